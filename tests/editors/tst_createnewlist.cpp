/*
 * Drives the dialog for creating a list through its own buttons and checks which messages
 * appeared, which window was asked for and which list ended up open. A ScriptedUi stands in for
 * the file dialog and the message boxes: a test queues its answer first, clicks, then reads what
 * was recorded. The open list and the transfer destination are shared objects reached through
 * testList() and testDestination(), so both are emptied before every row. Files live in a
 * temporary folder per test, which lets a row decide whether the chosen name already exists.
 */
#include "EditorsTestSupport.h"
#include "support/ScriptedUi.h"

#include "editors/WordTransfer.h"
#include "editors/ui/NewListDialog.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace lexicard;
using namespace lexicard::test;

namespace {

// Keeps a cancelled file dialog apart from an accepted empty name. Both leave the chosen path
// empty in ok(), but this one queues std::nullopt as the answer and the other queues an empty
// string.
const QString cancelled = QStringLiteral("<cancel>");

// What the main window was asked for: "editor", "transfer", "welcome".
class Requests
{
public:
    // The spies connect here, so the object has to exist before the click under test; a signal
    // emitted earlier is not counted.
    explicit Requests(NewListDialog &dialog)
        : m_editor(&dialog, &NewListDialog::wordListEditorRequested),
          m_transfer(&dialog, &NewListDialog::wordTransferRequested),
          m_welcome(&dialog, &NewListDialog::welcomeRequested)
    {
    }
    // Lists each request at most once and in this fixed order, whatever the order or number of
    // emissions, so it can be compared with a plain list from the data table.
    QStringList made() const
    {
        QStringList out;
        if (!m_editor.isEmpty())
            out << QStringLiteral("editor");
        if (!m_transfer.isEmpty())
            out << QStringLiteral("transfer");
        if (!m_welcome.isEmpty())
            out << QStringLiteral("welcome");
        return out;
    }

private:
    QSignalSpy m_editor;
    QSignalSpy m_transfer;
    QSignalSpy m_welcome;
};

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus "_data", and calls
// init() before each of those runs.
class TestCreateNewList : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Path, kind and entries left by the row before would otherwise decide the outcome of this
        // one.
        resetOpenList();
        testDestination().clear();
    }

    void ok_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("name");    // in the test folder; <cancel> cancels
        QTest::addColumn<QByteArray>("file"); // its content; empty: no such file
        QTest::addColumn<QStringList>("messages"); // "%1" stands for the full path
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<bool>("stillShown");
        // Values for this column need the short() cast, because the column type is checked at run
        // time and a plain 0 is an int.
        QTest::addColumn<short>("entryCount");

        // The fixture is only read; the rows write its bytes into their own folder. The expected
        // count of 2 below is the number of entries in it.
        const QByteArray pictures = fileBytes(fixture(QStringLiteral("pictures.dat")));
        const QString exists = QStringLiteral("%1 already exists. Opening existing file.");
        const QString noName = QStringLiteral("You must enter the name for the new file.");

        QTest::newRow("entering, new name")
            << 0 << "new.dat" << QByteArray() << QStringList{} << QStringList{"editor"} << false
            << short(0);
        QTest::newRow("entering, existing word list")
            << 0 << "fruit.dat" << fruitWords << QStringList{exists} << QStringList{"editor"}
            << false << short(3);
        // Two messages in this order, and the dialog closes without an editor request, yet the
        // picture list stays loaded with its 2 entries.
        QTest::newRow("entering, existing picture list")
            << 0 << "pictures.dat" << pictures
            << QStringList{exists, "This is not a word list. The word list editor will be closed."}
            << QStringList{} << false << short(2);
        QTest::newRow("entering, dialog cancelled")
            << 0 << cancelled << QByteArray() << QStringList{} << QStringList{} << true << short(0);
        QTest::newRow("entering, empty name")
            << 0 << "" << QByteArray() << QStringList{noName} << QStringList{} << true << short(0);
        QTest::newRow("transfer, new name")
            << 1 << "new.dat" << QByteArray() << QStringList{} << QStringList{"transfer"} << false
            << short(0);
        // The count is compared only for option 0, so the 0 here says nothing about the three
        // words of the file.
        QTest::newRow("transfer, existing word list")
            << 1 << "fruit.dat" << fruitWords << QStringList{exists} << QStringList{"transfer"}
            << false << short(0);
        // Unlike entering, a transfer refuses a picture list without first announcing that the
        // file exists, and keeps the dialog up for another choice.
        QTest::newRow("transfer, existing picture list")
            << 1 << "pictures.dat" << pictures << QStringList{"This is not a word list."}
            << QStringList{} << true << short(0);
        QTest::newRow("transfer, dialog cancelled")
            << 1 << cancelled << QByteArray() << QStringList{} << QStringList{} << true << short(0);
        QTest::newRow("transfer, empty name")
            << 1 << "" << QByteArray() << QStringList{noName} << QStringList{} << true << short(0);
    }

    void ok()
    {
        QFETCH(int, option);
        QFETCH(QString, name);
        QFETCH(QByteArray, file);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, requests);
        QFETCH(bool, stillShown);
        QFETCH(short, entryCount);

        ScriptedUi ui;
        TempStore store;
        QTemporaryDir dir;
        // filePath() would put the folder in front of these two special names, and the checks
        // below rely on an empty string meaning that no file was chosen.
        const QString chosen = name.isEmpty() || name == cancelled ? QString() : dir.filePath(name);
        // Whether the file is on disk is what separates the "existing" rows from the "new name"
        // rows.
        if (!file.isEmpty())
            writeFile(dir.path(), name, file);
        // A list is open before: the source of a transfer.
        const QString before = writeFile(dir.path(), QStringLiteral("before.dat"), fruitWords);
        testList().setPath(before);
        testList().load();
        testList().setKind(PictureListKind); // a new word list must not inherit this

        NewListDialog dialog(testList(), testDestination());
        Requests made(dialog);
        dialog.showDialog();
        dialog.createOption(option)->setChecked(true);
        if (name == cancelled)
            ui.fileAnswers << std::nullopt;
        else
            ui.fileAnswers << chosen;
        // click() runs the connected slots before it returns, so the answer must be queued by now
        // and the results can be compared straight after.
        dialog.findChild<QPushButton *>(QStringLiteral("OKCommand"))->click();

        QStringList expected;
        // "%1 already exists." becomes the full path followed by " already exists."; a message
        // without "%1" comes through unchanged.
        for (const QString &m : std::as_const(messages))
            expected << m.arg(chosen);
        QCOMPARE(ui.messages, expected);
        QCOMPARE(made.made(), requests);
        QCOMPARE(dialog.isVisible(), stillShown);
        // Comparing the whole list also proves that the file dialog opened exactly once, in the
        // cancelled and empty rows as well.
        QCOMPARE(ui.fileDialogTitles, QStringList{QStringLiteral("Enter a name for the new file")});
        QVERIFY(ui.reports.isEmpty()); // a cancel is only logged
        if (!chosen.isEmpty())
            QCOMPARE(QFile::exists(chosen), !file.isEmpty()); // nothing is written yet

        if (option == 0) {
            // The list open before is closed, whatever follows.
            QCOMPARE(testList().path(), chosen);
            if (!chosen.isEmpty()) {
                QCOMPARE(testList().entryCount(), entryCount);
                // A new name has no bytes, so it expects WordListKind, although PictureListKind
                // was set on the list before the click.
                QCOMPARE(testList().kind(),
                         short(file.startsWith("\"PicList\"") ? PictureListKind : WordListKind));
            }
        } else {
            QCOMPARE(testList().path(), before);
            // A refused or cancelled transfer must leave the destination as init() left it, with
            // no path.
            QCOMPARE(testDestination().path(), requests.isEmpty() ? QString() : chosen);
        }
    }

    void newNameWithoutExtension_data()
    {
        QTest::addColumn<int>("option");
        QTest::newRow("entering") << 0;
        QTest::newRow("transfer") << 1;
    }

    // Runs for both options because the completed name lands in a different list: the open one
    // when entering, the destination in a transfer.
    void newNameWithoutExtension()
    {
        // A name typed bare gets ".DAT", so the list shows under "Data Files" later.
        QFETCH(int, option);
        ScriptedUi ui;
        TempStore store;
        QTemporaryDir dir;
        testList().setPath(writeFile(dir.path(), QStringLiteral("a.dat"), fruitWords));
        testList().load();
        NewListDialog dialog(testList(), testDestination());
        Requests made(dialog);
        dialog.showDialog();
        dialog.createOption(option)->setChecked(true);
        ui.fileAnswers << dir.filePath(QStringLiteral("animals"));
        dialog.findChild<QPushButton *>(QStringLiteral("OKCommand"))->click();
        QVERIFY(ui.messages.isEmpty());
        // The comparison is case sensitive, so "animals.dat" would fail.
        QCOMPARE(option == 0 ? testList().path() : testDestination().path(),
                 dir.filePath(QStringLiteral("animals.DAT")));
    }

    void cancel_data()
    {
        QTest::addColumn<bool>("listOpen");
        QTest::newRow("no list open: welcome comes back") << false;
        QTest::newRow("a list open") << true;
    }

    void cancel()
    {
        QFETCH(bool, listOpen);
        ScriptedUi ui;
        QTemporaryDir dir;
        // Without this branch the list stays as resetOpenList() left it, which is the case where
        // the welcome window has to return.
        if (listOpen) {
            testList().setPath(writeFile(dir.path(), QStringLiteral("a.dat"), fruitWords));
            testList().load();
        }
        NewListDialog dialog(testList(), testDestination());
        Requests made(dialog);
        dialog.showDialog();
        // Set before the cancel so that the second showing has a choice to keep.
        dialog.createOption(1)->setChecked(true);
        dialog.findChild<QPushButton *>(QStringLiteral("CancelCommand"))->click();
        QVERIFY(!dialog.isVisible());
        // Read before the dialog is shown again, so it covers the cancel alone.
        QCOMPARE(made.made(), listOpen ? QStringList{} : QStringList{QStringLiteral("welcome")});
        // The choice stays for the next showing.
        dialog.showDialog();
        QVERIFY(dialog.createOption(1)->isChecked());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Create a New Word List"));
    }
};

QTEST_MAIN(TestCreateNewList)
#include "tst_createnewlist.moc"
