// Every command that puts another list in place of the open one asks first when the open
// list has unsaved changes; "Cancel" keeps the list, its changes and its file as they were.

#include "support/ScriptedUi.h"
#include "AppTestSupport.h"

#include "app/MainWindow.h"
#include "app/Welcome.h"
#include "editors/ui/ImportPreview.h"
#include "editors/ui/NewListDialog.h"
#include "editors/ui/WordListEditor.h"
#include "editors/ui/WordTransferWindow.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

using namespace lexicard;
using namespace lexicard::test;

namespace {

// One way of replacing the open list, with the answers its dialogs need.
struct Road
{
    // Names the data rows, so it shows which road failed.
    const char *name;
    // Queues the answers first and then gives the command, because the dialogs take their answers
    // while the command runs. The folder of `other` also receives any new file a road makes.
    std::function<void(MainWindow &, ScriptedUi &, const QString &other)> take;
};

// Finds an action by its object name. The result is null when no action has that name, and the
// callers use it unchecked, so a renamed action must be renamed in the table too.
QAction *action(MainWindow &form, const char *name)
{
    return form.findChild<QAction *>(QString::fromLatin1(name));
}

// The data rows carry only an index into this table, so everyRoadAsksFirst_data() and
// everyRoadAsksFirst() must see the same order; a new road is covered by adding an entry here.
const QList<Road> &roads()
{
    static const QList<Road> table{
        {"Open List",
         [](MainWindow &form, ScriptedUi &ui, const QString &other) {
             ui.fileAnswers << other;
             action(form, "OpenWLMenu")->trigger();
         }},
        {"Create Word List by entering words",
         [](MainWindow &form, ScriptedUi &ui, const QString &other) {
             // The new name lies beside `other` and differs from fruit.DAT, so the path check
             // after a discard can tell the lists apart.
             ui.fileAnswers << QFileInfo(other).dir().filePath(QStringLiteral("new.dat"));
             action(form, "CreateWLMenu")->trigger();
             // The menu command alone does not finish this road: option 0 has to be checked before
             // OK is clicked, since the click acts on the choice made.
             NewListDialog *dialog = form.windows().createNewList();
             dialog->createOption(0)->setChecked(true);
             dialog->findChild<QPushButton *>(QStringLiteral("OKCommand"))->click();
         }},
        {"Create Picture List",
         [](MainWindow &form, ScriptedUi &ui, const QString &other) {
             ui.fileAnswers << QFileInfo(other).dir().filePath(QStringLiteral("new.dat"));
             action(form, "CreatePLMenu")->trigger();
         }},
        {"Import List",
         [](MainWindow &form, ScriptedUi &ui, const QString &other) {
             const QString csv = QFileInfo(other).dir().filePath(QStringLiteral("birds.csv"));
             // The CSV is written and closed before the import is triggered, as buffered bytes
             // might otherwise not be on disk yet. A failure ends the whole run through qFatal().
             QFile file(csv);
             if (!file.open(QIODevice::WriteOnly) || file.write("owl,hoots\r\nwren,small\r\n") < 0)
                 qFatal("cannot write the CSV");
             file.close();
             // Stands in for the preview window and accepts at once, so the import does not wait
             // for a click.
             form.listExchange().runPreview = [](ImportPreview &) { return true; };
             ui.fileAnswers << csv;
             // The import takes two names from two queues: the CSV to read from fileAnswers, the
             // list to create from saveFileAnswers.
             ui.saveFileAnswers << QFileInfo(other).dir().filePath(QStringLiteral("birds.DAT"));
             action(form, "ImportListMenu")->trigger();
         }},
        {"dropped list file",
         [](MainWindow &form, ScriptedUi &, const QString &other) {
             // The path is passed directly, with no file dialog in between, so no answer is
             // queued. The same holds for the recent list below.
             form.listExchange().openDropped(other);
         }},
        {"Recent Lists",
         [](MainWindow &form, ScriptedUi &, const QString &other) {
             form.listExchange().openRecent(other);
         }},
        {"Open Starter List",
         [](MainWindow &form, ScriptedUi &, const QString &) {
             action(form, "StarterList8")->trigger(); // colours
         }},
        {"word transfer's source",
         [](MainWindow &form, ScriptedUi &ui, const QString &other) {
             ui.fileAnswers << other;
             form.windows().wordTransfer()->openSource();
         }},
        {"welcome: sample list",
         [](MainWindow &form, ScriptedUi &, const QString &) {
             // openChosen() acts on the option that is checked, so the check has to come first.
             form.windows().welcome()->option(1)->setChecked(true);
             form.windows().welcome()->openChosen();
         }},
        {"welcome: a file",
         [](MainWindow &form, ScriptedUi &ui, const QString &other) {
             ui.fileAnswers << other;
             form.windows().welcome()->option(2)->setChecked(true);
             form.windows().welcome()->openChosen();
         }},
    };
    return table;
}

} // namespace

class UnsavedListTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempStore> m_store;
    std::unique_ptr<ScriptedUi> m_ui;
    std::unique_ptr<ProgramWindows> m_windows; // outlives the main window
    std::unique_ptr<MainWindow> m_form;
    std::unique_ptr<QTemporaryDir> m_dir;

private slots:
    // The main window is built last because it takes the ProgramWindows by reference. HOME is set
    // again for every data row and points to that row's own folder before any command can copy a
    // starter list.
    void init()
    {
        m_store = std::make_unique<TempStore>();
        m_ui = std::make_unique<ScriptedUi>();
        m_dir = std::make_unique<QTemporaryDir>();
        // The starter lists' copies go to the documents of this test's home.
        qputenv("HOME", m_dir->path().toUtf8());
        resetOpenList();
        m_windows = std::make_unique<ProgramWindows>(testList());
        m_form = std::make_unique<MainWindow>(*m_windows);
    }

    // Takes things down in an order of its own: the main window goes before the windows it refers
    // to, and the temporary folder goes last, when nothing that may use its files is left.
    void cleanup()
    {
        m_form.reset();
        m_windows.reset();
        m_ui.reset();
        m_store.reset();
        m_dir.reset();
    }

    // Makes two rows for each road, so ten roads give twenty rows. The discard column is the
    // answer given to the question: false for Cancel, true for Discard Changes.
    void everyRoadAsksFirst_data()
    {
        QTest::addColumn<int>("road");
        QTest::addColumn<bool>("discard");
        for (int i = 0; i < roads().size(); ++i) {
            QTest::addRow("%s, Cancel", roads()[i].name) << i << false;
            QTest::addRow("%s, Discard Changes", roads()[i].name) << i << true;
        }
    }

    void everyRoadAsksFirst()
    {
        QFETCH(int, road);
        QFETCH(bool, discard);
        // Works on copies, so a command that wrote to the open list by mistake would not change
        // the fixtures.
        const QString fruit = m_dir->filePath(QStringLiteral("fruit.DAT"));
        QVERIFY(QFile::copy(fixture(QStringLiteral("fruit.DAT")), fruit));
        const QString other = m_dir->filePath(QStringLiteral("animals.dat"));
        QVERIFY(QFile::copy(fixture(QStringLiteral("animals.dat")), other));
        m_form->formLoad({fruit});
        // A word added in the word list editor and not saved.
        m_form->windows().wordListEditor()->showEditor();
        // An index equal to the number of entries is one past the last, so the entry is appended;
        // that is why last() must still be kiwi after a Cancel.
        testList().putEntry(int(testList().entries().size()), ListEntry{"kiwi", "furry", 0});
        QVERIFY(testList().isModified());
        // Holds the file as it was before kiwi was added. The lambda's QFile is closed on return,
        // so no handle stays open while the road runs.
        const QByteArray before = [&] {
            QFile f(fruit);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();

        m_ui->discardAnswers << discard;
        roads()[road].take(*m_form, *m_ui, other);

        // Exactly one question is right: none would lose the changes silently, and two would ask
        // about the same changes again.
        QCOMPARE(m_ui->discardQuestions.size(), 1);
        QVERIFY2(m_ui->discardQuestions.first().contains(QStringLiteral("fruit.DAT")),
                 qPrintable(m_ui->discardQuestions.first()));
        if (!discard) {
            QCOMPARE(testList().path(), fruit);
            QVERIFY(testList().isModified());
            QCOMPARE(testList().entries().last().word, QStringLiteral("kiwi"));
            QVERIFY(m_form->windows().wordListEditor()->isVisible());
        } else {
            // The roads end at different files, such as animals.dat, new.dat or birds.DAT, so only
            // leaving fruit.DAT is common to them all.
            QVERIFY(testList().path() != fruit);
        }
        QFile f(fruit);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Compared for both answers: discarding must not save kiwi into the old file either.
        QCOMPARE(f.readAll(), before);
    }

    // Nothing unsaved: nothing is asked.
    void savedListIsReplacedWithoutAQuestion()
    {
        // The fixtures are opened in place here, as nothing is changed in them.
        m_form->formLoad({fixture(QStringLiteral("fruit.DAT"))});
        m_ui->fileAnswers << fixture(QStringLiteral("animals.dat"));
        action(*m_form, "OpenWLMenu")->trigger();
        QVERIFY(m_ui->discardQuestions.isEmpty());
        QCOMPARE(testList().path(), fixture(QStringLiteral("animals.dat")));
    }
};

QTEST_MAIN(UnsavedListTest)
#include "tst_unsavedlist.moc"
