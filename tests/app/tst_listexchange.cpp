/*
 * Takes word lists in and out of the program the way a person would: CSV and text files, Anki
 * decks, pasted text, dropped files and the list of recent files. Each test gets a main window, a
 * temporary folder and scripted answers for the dialogs; the preview and paste windows are
 * replaced by functions that act on the window and say whether it was accepted. An import runs
 * from reading the file through the preview to naming the new list, and then to the open list that
 * the tests read back. That open list is shared by the process, so it is emptied before and after
 * each test.
 */
#include "support/ScriptedUi.h"
#include "AppTestSupport.h"

#include "app/MainWindow.h"
#include "editors/ui/DeckImportPreview.h"
#include "editors/ui/ImportPreview.h"
#include "editors/ui/PasteList.h"
#include "lists/AnkiDeck.h"
#include "lists/ListFileFormat.h"
#include "lists/RecentLists.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <memory>

using namespace lexicard;
using namespace lexicard::test;

namespace {

// Returns the path so that a fixture can be written inside the call that uses it. The file is
// closed, and so flushed, when the local QFile goes out of scope, before the caller reads it. A
// short write ends the whole run, since results based on half a fixture would mean nothing.
QString write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture");
    return path;
}

// A file that cannot be opened gives a marker and not an empty array, so a missing export cannot
// be mistaken for an empty one.
QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Joins each entry of the open list as word=definition, for example "dog=barks", so that one
// comparison covers the texts, their pairing and their order.
QStringList words()
{
    QStringList out;
    for (const ListEntry &e : testList().entries())
        out << e.word + u'=' + e.definition;
    return out;
}

// One header line and two entries. The quoted definition holds a comma, so splitting the line at
// plain commas would cut "a pet, small" in two.
const QByteArray animalsCsv = "Word,Definition\r\ncat,\"a pet, small\"\r\ndog,barks\r\n";

} // namespace

class ListExchangeTest : public QObject
{
    Q_OBJECT

private:
    // The order matters where objects refer to each other: members are destroyed from the last to
    // the first, so the main window goes before the windows it was given.
    std::unique_ptr<TempStore> m_store;
    std::unique_ptr<ScriptedUi> m_ui;
    std::unique_ptr<ProgramWindows> m_windows; // outlives the main window
    std::unique_ptr<MainWindow> m_form;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Filled by the preview function set in init(): how often a preview was shown, and the first
    // column of all rows it showed.
    int m_previews = 0;
    QStringList m_previewRows;

    QString path(const char *name) const { return m_dir->filePath(QString::fromLatin1(name)); }
    ListExchange &exchange() { return m_form->listExchange(); }

private slots:
    // The open list is emptied before the windows are built on it, so they start without the list
    // of the previous test. The preview function belongs to the new main window's exchange and has
    // to be set again each time.
    void init()
    {
        m_store = std::make_unique<TempStore>();
        m_ui = std::make_unique<ScriptedUi>();
        m_dir = std::make_unique<QTemporaryDir>();
        resetOpenList();
        m_windows = std::make_unique<ProgramWindows>(testList());
        m_form = std::make_unique<MainWindow>(*m_windows);
        m_previews = 0;
        m_previewRows.clear();
        // Returning true stands for accepting the preview. The counter lets tests tell a file that
        // was refused or opened directly from one that went through the preview.
        exchange().runPreview = [this](ImportPreview &preview) {
            ++m_previews;
            auto *table = preview.findChild<QTableWidget *>(QStringLiteral("PreviewTable"));
            for (int r = 0; r < table->rowCount(); ++r)
                m_previewRows << table->item(r, 0)->text();
            return true;
        };
    }

    // The main window holds a reference to the program windows and has to go first. The temporary
    // folder is left alone here; the next init() replaces it, which removes the old one.
    void cleanup()
    {
        m_form.reset();
        m_windows.reset();
        m_ui.reset();
        m_store.reset();
        resetOpenList();
    }

    // The whole way of an import that succeeds. The source "animals.csv" leads to the suggestion
    // "animals.DAT" in the same folder, and the typed name "animals" gets the same extension
    // added.
    void importWritesTheNamedListAndOpensIt()
    {
        const QString csv = write(path("animals.csv"), animalsCsv);
        m_ui->fileAnswers << csv;
        m_ui->saveFileAnswers << path("animals"); // no extension typed
        exchange().importCommand();

        QCOMPARE(m_previews, 1);
        // The header line "Word,Definition" is recognised and does not appear among the rows to be
        // taken.
        QCOMPARE(m_previewRows, (QStringList{QStringLiteral("cat"), QStringLiteral("dog")}));
        QCOMPARE(m_ui->saveDialogSuggestions, QStringList{path("animals.DAT")});
        const QString saved = path("animals.DAT");
        QCOMPARE(testList().path(), saved);
        QCOMPARE(words(), (QStringList{QStringLiteral("cat=a pet, small"), QStringLiteral("dog=barks")}));
        // QCOMPARE wants the same type on both sides, and the count is a short.
        QCOMPARE(testList().entryCount(), short(2));
        QVERIFY(m_ui->messages.isEmpty());
        QCOMPARE(recentlists::read().value(0), saved);
    }

    // Each row breaks off the import at a different step while the other step would go through.
    void nothingIsWrittenUntilTheListIsNamed_data()
    {
        QTest::addColumn<bool>("previewAccepted");
        QTest::addColumn<bool>("saveChosen");
        QTest::newRow("preview cancelled") << false << true;
        QTest::newRow("save dialog cancelled") << true << false;
    }

    void nothingIsWrittenUntilTheListIsNamed()
    {
        QFETCH(bool, previewAccepted);
        QFETCH(bool, saveChosen);
        // Replaces the function from init() so that the answer comes from the data row. It holds
        // references to locals, which is fine because the import runs and ends within this
        // function.
        exchange().runPreview = [&](ImportPreview &) { return previewAccepted; };
        if (saveChosen)
            m_ui->saveFileAnswers << path("new.DAT");
        else
            m_ui->saveFileAnswers << std::nullopt;
        exchange().importFile(write(path("a.csv"), animalsCsv));
        QVERIFY(!QFile::exists(path("new.DAT")));
        // The open list must have no path either: an import that was broken off may not leave a
        // half-made list open.
        QVERIFY(!testList().hasPath());
    }

    // The same import is run twice onto an existing file, first answered with No and then with
    // Yes. The bytes read before the first run prove that No changes nothing.
    void anExistingFileIsReplacedOnlyAfterYes()
    {
        const QString target = write(path("old.DAT"), "1\r\n1\r\n1\r\n\"x\"\r\n\"y\"\r\n");
        const QByteArray before = read(target);
        m_ui->saveFileAnswers << target;
        m_ui->questionAnswers << Answer::No;
        exchange().importFile(write(path("a.csv"), animalsCsv));
        QCOMPARE(m_ui->questions.size(), 1);
        QVERIFY(m_ui->questions.front().contains(QStringLiteral("already exists")));
        // Both lists must hold the same question, which means that it was asked with No as the
        // default button.
        QCOMPARE(m_ui->questionsDefaultNo, m_ui->questions); // Enter keeps the file
        QCOMPARE(read(target), before);

        m_ui->saveFileAnswers << target;
        m_ui->questionAnswers << Answer::Yes;
        // The CSV file is still there from the first run, so only its path is needed. The target's
        // single old entry is replaced by the two from the CSV file.
        exchange().importFile(path("a.csv"));
        QCOMPARE(testList().path(), target);
        QCOMPARE(testList().entryCount(), short(2));
    }

    void refusalsSayWhyAndTakeNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // The length is given because the bytes end in two zeros. Without it the array would stop
        // at the first zero and lose the very bytes that mark the file as binary.
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1A\n\0\0", 10) << QStringLiteral("p.png")
                                << QStringLiteral("\"p.png\" cannot be imported: it is not a text file.");
        // 32,768 lines of one entry each are one more than the 32,767 named in the message, so
        // this is the smallest file that must be refused.
        QByteArray big;
        for (int i = 0; i < 32768; ++i)
            big += "w,d\n";
        QTest::newRow("too many") << big << QStringLiteral("big.csv")
                                  << QStringLiteral("The file holds more than 32,767 entries, more "
                                                    "than a word list can hold. No entries were taken.");
    }

    // A refusal comes before anything else is shown: one message, no preview and no save dialog. A
    // file over the limit is refused whole and not cut down to the entries that would fit.
    void refusalsSayWhyAndTakeNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(QString, message);
        exchange().importFile(write(m_dir->filePath(name), bytes));
        QCOMPARE(m_ui->messages, QStringList{message});
        QCOMPARE(m_previews, 0);
        QVERIFY(m_ui->saveDialogTitles.isEmpty());
    }

    // Works on the preview directly, without the main window. The file has three lines: with the
    // header skipped two entries are left, without skipping there are three and "Word" becomes the
    // first cell. The table and the result both have to follow the switch.
    void headerChoiceChangesWhatIsTaken()
    {
        const QString csv = write(path("h.csv"), animalsCsv);
        const ImportSource source = detectImport(read(csv), csv);
        ImportPreview preview(csv, source);
        QVERIFY(preview.skipHeader()); // "Word" in the first cell looks like a header
        QCOMPARE(preview.result().entries.size(), 2);
        preview.setSkipHeader(false);
        QCOMPARE(preview.result().entries.size(), 3);
        QCOMPARE(preview.findChild<QTableWidget *>(QStringLiteral("PreviewTable"))->item(0, 0)->text(),
                 QStringLiteral("Word"));
    }

    // The words stand out of alphabetical order in the list text, "zebra" before "ant", so an
    // export that sorted them would fail. The last number before the entries is in each row the
    // number of entries that follow.
    void exportWritesTheOpenListInFileOrder_data()
    {
        QTest::addColumn<QString>("listText");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("expected");
        // A CSV export starts with the UTF-8 byte order mark, by which spreadsheet programs
        // recognise the encoding. Only the field with a comma in it is quoted.
        QTest::newRow("word list as CSV")
            << QStringLiteral("5\r\n9\r\n2\r\n\"zebra\"\r\n\"striped, wild\"\r\n\"ant\"\r\n\"small\"\r\n")
            << QStringLiteral("out.csv")
            << QByteArray("\xEF\xBB\xBFzebra,\"striped, wild\"\r\nant,small\r\n");
        // The suffix of the chosen file name decides the format: ".txt" gives tabs between the
        // fields and no byte order mark.
        QTest::newRow("word list as tab-separated text")
            << QStringLiteral("5\r\n9\r\n1\r\n\"zebra\"\r\n\"striped\"\r\n")
            << QStringLiteral("out.txt") << QByteArray("zebra\tstriped\r\n");
        // The expected bytes are written as two literals because a hex escape takes in all hex
        // digits that follow. In one literal the "ca" of "cat" would become part of the escape;
        // the "z" of "zebra" above is no hex digit and needs no split.
        QTest::newRow("picture list: captions and paths")
            << QStringLiteral("\"PicList\"\r\n3\r\n10\r\n1\r\n\"cat\"\r\n\"/pics/cat.bmp\"\r\n")
            << QStringLiteral("pics.csv") << QByteArray("\xEF\xBB\xBF" "cat,/pics/cat.bmp\r\n");
    }

    void exportWritesTheOpenListInFileOrder()
    {
        QFETCH(QString, listText);
        QFETCH(QString, target);
        QFETCH(QByteArray, expected);
        m_form->openListFile(write(path("list.dat"), listText.toUtf8()));
        m_ui->saveFileAnswers << m_dir->filePath(target);
        exchange().exportCommand();
        QCOMPARE(read(m_dir->filePath(target)), expected);
        // Proposed: the list's own name, with the export's suffix, in the list's folder.
        QCOMPARE(m_ui->saveDialogSuggestions, QStringList{path("list.csv")});
    }

    // Without an open list the command ends at its message and must not go on to ask for a file
    // name.
    void exportWithNoListSaysSo()
    {
        exchange().exportCommand();
        QCOMPARE(m_ui->messages.size(), 1);
        QVERIFY(m_ui->saveDialogTitles.isEmpty());
    }

    // A deck opened from "Open List" goes through its preview, where a deck is chosen;
    // a picture deck becomes a picture list with its pictures beside it.
    void decksOpenThroughTheirPreview()
    {
        // A deck of two plain text notes, opened through the menu item and not through the import
        // command, to show that "Open List" knows decks too.
        const QString wordDeck = path("fruit.apkg");
        writeAnkiDeck(wordDeck,
                      {{QStringLiteral("apple"), QStringLiteral("pomme"), 0},
                       {QStringLiteral("pear"), QStringLiteral("poire"), 0}},
                      false, QStringLiteral("Fruit"));
        QStringList summaries;
        // Takes the place of the deck preview and notes its summary line. The texts collect over
        // both good decks, so last() below is the summary of the second one.
        exchange().runDeckPreview = [&](DeckImportPreview &preview) {
            summaries << preview.findChild<QLabel *>(QStringLiteral("SummaryLabel"))->text();
            return true;
        };
        m_ui->fileAnswers << wordDeck;
        m_ui->saveFileAnswers << path("fruit.DAT");
        m_form->findChild<QAction *>(QStringLiteral("OpenWLMenu"))->trigger();
        QCOMPARE(summaries, QStringList{QStringLiteral("2 entries will be taken.")});
        QCOMPARE(testList().path(), path("fruit.DAT"));
        QCOMPARE(words(), (QStringList{QStringLiteral("apple=pomme"), QStringLiteral("pear=poire")}));

        // These bytes only begin like a PNG file. That is enough here, since the test follows them
        // through the deck and compares them byte for byte at the end.
        const QString picture = write(path("cat.png"), QByteArray("\x89PNG-cat"));
        const QString pictureDeck = path("pets.apkg");
        writeAnkiDeck(pictureDeck, {{QStringLiteral("cat"), picture, 0}}, true, QStringLiteral("Pets"));
        // The list is saved in a folder other than the picture's own, so a copy found there can
        // only have come out of the deck.
        QDir().mkpath(path("class"));
        m_ui->saveFileAnswers << path("class/pets.DAT");
        exchange().importFile(pictureDeck);
        QVERIFY(summaries.last().contains(QStringLiteral("as a picture list")));
        QVERIFY(testList().isPictureList());
        // The definition of a picture entry is the path of its copy, in a "pictures" folder next
        // to the saved list and written with the platform's separators.
        QCOMPARE(words(), QStringList{QStringLiteral("cat=") + QDir::toNativeSeparators(path("class/pictures/cat.png"))});
        QCOMPARE(read(path("class/pictures/cat.png")), QByteArray("\x89PNG-cat"));

        // A deck that is not one says why and opens nothing.
        const QString broken = write(path("broken.apkg"), "PK\x03\x04 not really");
        exchange().importFile(broken);
        // Exactly one message in the whole test, so neither of the two good decks raised one.
        QCOMPARE(m_ui->messages.size(), 1);
        QVERIFY2(m_ui->messages.front().contains(QStringLiteral("\"broken.apkg\" cannot be opened as a deck")),
                 qPrintable(m_ui->messages.front()));
        // The failed import must leave the list from the deck before it open.
        QCOMPARE(testList().path(), path("class/pets.DAT"));
    }

    // "Paste a List": the separators are guessed from the pasted text until the person
    // picks one; the entries become a new list.
    void pastedListsBecomeNewLists()
    {
        // The first text has commas within the entries and semicolons between them, and both must
        // be guessed. The two options can be checked together because they belong to different
        // questions: what parts word and definition, and what parts the entries. Returning false
        // cancels the window, so a wrong guess shows up as a missing list below.
        exchange().runPaste = [](PasteList &window) {
            window.findChild<QPlainTextEdit *>(QStringLiteral("PastedText"))
                ->setPlainText(QStringLiteral("cat, chat;dog, chien"));
            if (!window.findChild<QRadioButton *>(QStringLiteral("CommaOption"))->isChecked()
                || !window.findChild<QRadioButton *>(QStringLiteral("SemicolonOption"))->isChecked())
                return false;
            // Picked by the person: kept when the text changes.
            window.findChild<QRadioButton *>(QStringLiteral("TabOption"))->click();
            // The new text still has a comma in it, which a fresh guess might take up. The Tab
            // option must stay, because it was clicked by hand.
            window.findChild<QPlainTextEdit *>(QStringLiteral("PastedText"))
                ->setPlainText(QStringLiteral("cow\tvache;horse\tcheval, m."));
            return window.findChild<QRadioButton *>(QStringLiteral("TabOption"))->isChecked();
        };
        m_ui->saveFileAnswers << path("pasted");
        exchange().pasteCommand();
        QCOMPARE(m_ui->saveDialogSuggestions.size(), 1);
        QVERIFY(m_ui->saveDialogSuggestions.front().endsWith(QStringLiteral("Pasted List.DAT")));
        QCOMPARE(testList().path(), path("pasted.DAT"));
        // With Tab as the separator the comma in "cheval, m." is plain text and stays in the
        // definition.
        QCOMPARE(words(), (QStringList{QStringLiteral("cow=vache"), QStringLiteral("horse=cheval, m.")}));
    }

    // The kind of file decides the way: a list file opens at once, a CSV file goes through the
    // preview and the save dialog like any other import.
    void droppedFilesOpenOrImport()
    {
        const QString list = write(path("drop.DAT"), "1\r\n1\r\n1\r\n\"a\"\r\n\"b\"\r\n");
        // Builds the drop of one local file by hand. The mime data lives on the stack and has to
        // last until the event has been handled, which is the case as event() runs directly.
        const auto drop = [this](const QString &file) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(file)});
            QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            // Straight to the window: the application does not route drops without a
            // platform drag in progress.
            static_cast<QObject *>(m_form.get())->event(&event);
        };
        drop(list);
        QCOMPARE(testList().path(), list);
        // The list file was opened without any preview, so the count of one further down belongs
        // to the CSV file alone.
        QCOMPARE(m_previews, 0);

        m_ui->saveFileAnswers << path("dropped.DAT");
        drop(write(path("drop.csv"), animalsCsv));
        QCOMPARE(m_previews, 1);
        QCOMPARE(testList().path(), path("dropped.DAT"));
    }

    // Opening a, b and a again leaves two entries and not three: a file already in the list moves
    // to the front.
    void recentListsKeepTheNewestAndForgetTheGone()
    {
        const QString a = write(path("a.dat"), "1\r\n1\r\n1\r\n\"a\"\r\n\"b\"\r\n");
        const QString b = write(path("b.dat"), "1\r\n1\r\n1\r\n\"c\"\r\n\"d\"\r\n");
        m_form->openListFile(a);
        m_form->openListFile(b);
        m_form->openListFile(a);
        QCOMPARE(recentlists::read(), (QStringList{a, b}));

        // Adds eight more paths without opening them, which is why their content does not matter.
        // Together with a and b that makes ten, enough to fill the list as long as its limit is
        // not above ten.
        for (int i = 0; i < 8; ++i)
            recentlists::remember(write(m_dir->filePath(QStringLiteral("x%1.dat").arg(i)), "x"));
        QCOMPARE(recentlists::read().size(), recentlists::MaxRecentLists);

        // x7 was remembered last and so is surely still in the list when its file goes away.
        // Choosing it gives a message and takes the entry out.
        QFile::remove(path("x7.dat"));
        exchange().openRecent(path("x7.dat"));
        QCOMPARE(m_ui->messages.size(), 1);
        QVERIFY(m_ui->messages.front().contains(QStringLiteral("no longer exists")));
        QVERIFY(!recentlists::read().contains(path("x7.dat")));

        exchange().openRecent(b);
        // After the failed choice a file that does exist still opens as usual.
        QCOMPARE(testList().path(), b);
    }
};

QTEST_MAIN(ListExchangeTest)
#include "tst_listexchange.moc"
