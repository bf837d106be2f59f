// The picture list editor and the picture finder, driven offscreen with the scripted
// user interface; "Create Picture List" and the welcome dialog's picture list option.
#include "support/ScriptedUi.h"
#include "support/TestList.h"

#include "editors/ui/NewPictureList.h"
#include "editors/PictureFiles.h"
#include "editors/ui/PictureFinder.h"
#include "editors/ui/ListBoxes.h"
#include "editors/ui/PictureBox.h"
#include "editors/ui/PictureListEditor.h"
#include "lists/ListDocument.h"

#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QBuffer>
#include <QtTest>
#include <memory>

#include "editors/ui/MakePictureList.h"
#include "lists/ListLanguage.h"
#include "pictures/Pictures.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableWidget>

using namespace lexicard;
using namespace lexicard::test;

namespace {

// A file that cannot be opened gives empty bytes, just like an empty file. Where a test checks
// that a text is absent, it is worth checking first that the file has content, as
// saveWhileAddingLeavesThatEntryOut() does with the header.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A list file in the program's own format from caption/path (or word/definition) pairs.
QByteArray listFile(bool pictures, const QList<QPair<QString, QString>> &entries)
{
    // This first line is what marks a picture list; a word list has no such line and starts with
    // the numbers at once.
    QByteArray out = pictures ? "\"PicList\"\r\n" : "";
    // Two fixed numbers and the entry count come next, then two quoted lines for an entry. A word
    // list with the pair cat / an animal is thus 40, 200, 1, "cat", "an animal", with CR LF after
    // each line. Quotes inside a caption are not escaped, so fixtures must not contain them. Tests
    // compare whole files with this result, so the layout has to match to the byte.
    out += "40\r\n200\r\n" + QByteArray::number(entries.size()) + "\r\n";
    for (const auto &e : entries)
        out += '"' + e.first.toUtf8() + "\"\r\n\"" + e.second.toUtf8() + "\"\r\n";
    return out;
}

} // namespace

// The tests work the editor through its real controls, found by object name. Answers to dialogs
// are put into m_ui before the step that asks for them (fileAnswers, questionAnswers,
// reportAnswers), and what the person would have seen or heard is read from it afterwards
// (messages, questions, reports, beeps). The open list is testList(), shared by the editor and the
// functions under test, so a test can check the rows shown and the entries stored separately.
class PictureListEditorTest : public QObject
{
    Q_OBJECT

private:
    // Held by pointers so that init() can build new objects for a test and cleanup() can release
    // them in an order of its own.
    std::unique_ptr<TempStore> m_store;
    std::unique_ptr<ScriptedUi> m_ui;
    std::unique_ptr<PictureListEditor> m_editor;
    std::unique_ptr<QTemporaryDir> m_dir;

    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Returns the full path, so a fixture can be written and loaded in one expression. A failure
    // ends the whole run, because the tests that follow would have no file to work on.
    QString write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write fixture");
        file.write(bytes);
        return path(name);
    }
    // The format is named in the call, so it does not depend on how the file name is written. A
    // failed QVERIFY leaves just this helper; the calling test goes on, but is already recorded as
    // failed.
    void picture(const QString &name, Qt::GlobalColor colour)
    {
        QImage image(6, 4, QImage::Format_RGB32);
        image.fill(colour);
        QVERIFY(image.save(path(name), "BMP"));
    }
    // Opens a picture list of fruit: apple (red), cherry (blue), banana (a missing
    // picture unless another is named).
    QString openFruit(const QString &bananaPicture = QStringLiteral("gone.bmp"))
    {
        // The file order, cherry, apple, banana, differs from the sorted order on the screen, so a
        // test can tell a row number from an entry index.
        const QString list = write(QStringLiteral("fruit.dat"),
                                   listFile(true, {{QStringLiteral("cherry"), path("blue.bmp")},
                                                   {QStringLiteral("apple"), path("red.bmp")},
                                                   {QStringLiteral("banana"), path(bananaPicture)}}));
        // The editor was given testList() in init(), so loading the list is enough to fill its
        // rows; nothing has to be called on the editor.
        load(list);
        return list;
    }
    void load(const QString &list)
    {
        // load() takes no path and reads the file named here, so the order of the two calls
        // matters.
        testList().setPath(list);
        testList().load();
    }

    PictureListEditor &editor() { return *m_editor; }
    // Both the object name and the type have to fit. A control that is not found ends the run with
    // its name, so callers can use the result without checking for null.
    template <class T> T *child(const char *name)
    {
        T *w = m_editor->findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QListView *box() { return child<QListView>("DatabaseBox"); }
    // Counts the rows shown. A deleted entry leaves the box but stays, marked, in
    // testList().entries() until a save, so the two counts can differ.
    int rows() { return box()->model()->rowCount(); }
    QLineEdit *wordBox() { return child<QLineEdit>("WordBox"); }
    QLineEdit *definitionBox() { return child<QLineEdit>("DefinitionBox"); }
    QLineEdit *search() { return child<QLineEdit>("DatabaseBoxText"); }
    PictureBox *preview() { return child<PictureBox>("Image1"); }
    // click() works on a button whose window is not shown, which is why many tests never call
    // show(). On a disabled button it does nothing.
    void click(const char *name) { child<QPushButton>(name)->click(); }
    QStringList captions()
    {
        QStringList out;
        for (int i = 0; i < rows(); ++i)
            out << box()->model()->index(i, 0).data().toString();
        return out;
    }
    // Turns a row into the index of its entry in testList().entries(). Sorting moves rows and
    // leaves indices alone, so this is how a test checks that a change reached the right entry.
    int indexAt(int row) { return box()->model()->index(row, 0).data(EntryIndexRole).toInt(); }
    void selectCaption(const QString &caption)
    {
        // findListItem() also selects the row it finds, which is what the callers rely on; a
        // negative result means that the caption is not in the box.
        QVERIFY(findListItem(caption, *box()) >= 0);
    }
    // Add or Edit, then the two boxes as the person types them, then OK.
    void store(const char *button, const QString &caption, const QString &location)
    {
        click(button);
        // setText() sends no key events and no textEdited signal, unlike a person typing. Tests
        // that depend on typing, such as those on the modified mark, use QTest::keyClicks()
        // instead.
        wordBox()->setText(caption);
        definitionBox()->setText(location);
        click("OKButton");
    }
    // Command1 opens the finder, so the tests press it before they come here.
    PictureFinder &finder() { return *editor().finder(); }
    // Waits until the finder's file list shows the folder's files.
    QStringList listedFiles()
    {
        QFileSystemModel *model = finder().fileModel();
        // QFileSystemModel reads a folder in the background, so rowCount() is 0 at first. The wait
        // ends with the first row or after 10 seconds. Its result is dropped: if nothing came, the
        // list of names is empty and the caller's comparison fails.
        const QModelIndex root = finder().fileList()->rootIndex();
        (void)QTest::qWaitFor([&] { return model->rowCount(root) > 0; }, 10000);
        QTest::qWait(50); // the rest of the folder's entries
        QStringList names;
        for (int row = 0; row < model->rowCount(root); ++row)
            names << model->index(row, 0, root).data().toString();
        // The sort is by character code, capitals before small letters, so GREEN.BMP comes before
        // blue.bmp whatever order the view uses.
        names.sort();
        return names;
    }
    void pickInFinder(const QString &name)
    {
        // Called for its waiting, not for its result: the folder has to be read before a file in
        // it is made current.
        listedFiles();
        QFileSystemModel *model = finder().fileModel();
        const QModelIndex index = model->index(path(name));
        QVERIFY(index.isValid());
        finder().fileList()->setCurrentIndex(index);
    }

private slots:
    // Qt Test calls this before each test and again for each data row, so no row sees changes made
    // by an earlier one. The editor comes last, when the store, the scripted interface, the reset
    // list and the pictures are in place.
    void init()
    {
        m_store = std::make_unique<TempStore>();
        m_ui = std::make_unique<ScriptedUi>();
        m_dir = std::make_unique<QTemporaryDir>();
        resetOpenList();
        picture(QStringLiteral("red.bmp"), Qt::red);
        picture(QStringLiteral("blue.bmp"), Qt::blue);
        // The capitals matter: a filter for *.bmp has to accept this file too, also where file
        // names are case-sensitive.
        picture(QStringLiteral("GREEN.BMP"), Qt::green);
        // Lies beside the pictures so that the finder has a file to leave out, and to show once
        // all files are asked for.
        write(QStringLiteral("note.txt"), "not a picture");
        m_editor = std::make_unique<PictureListEditor>(testList());
    }
    void cleanup()
    {
        // The editor goes first, while the interface and the store that it was made after still
        // exist. The folder goes last, after everything that may use files in it.
        m_editor.reset();
        m_ui.reset();
        m_store.reset();
        m_dir.reset();
    }

    void enlargedTheSearchBoxStaysLeftOfTheCaptions()
    {
        openFruit();
        editor().show();
        // Enlarging is where a collision would show, since controls may move or stretch by
        // different amounts when the window grows.
        editor().resize(editor().size() + QSize(600, 200));
        // This local variable hides the member function search(), so the box is looked up by its
        // name.
        const QRect search = child<QLineEdit>("DatabaseBoxText")->geometry();
        for (const char *caption : {"Label3", "Label4"}) {
            const QRect label = child<QLabel>(caption)->geometry();
            // QRect::right() is the last column inside the rectangle, so "less than" means that
            // the two share no column.
            QVERIFY2(search.right() < label.left(), caption);
        }
        QVERIFY(child<QLabel>("Label4")->geometry().right() <
                child<QPushButton>("OKCommand")->geometry().left());
    }

    void loadShowsSortedCaptionsWithTheirIndices()
    {
        openFruit();
        QCOMPARE(captions(), (QStringList{"apple", "banana", "cherry"}));
        // apple in row 0 is the second entry of the file, so its index is 1; banana has 2 and
        // cherry 0.
        QCOMPARE(QList<int>({indexAt(0), indexAt(1), indexAt(2)}), QList<int>({1, 2, 0}));
        // The first row is selected and shown with its picture.
        QCOMPARE(child<QLabel>("WordLabel")->text(), QStringLiteral("apple"));
        QCOMPARE(child<QLabel>("DefinitionLabel")->text(), path("red.bmp"));
        QCOMPARE(preview()->path(), path("red.bmp"));
        QCOMPARE(child<QLabel>("Label4")->text(), path("fruit.dat"));
    }

    void okWithABlankBoxStoresNothing_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("location");
        // Spaces alone count as blank; the box does not have to be empty.
        QTest::newRow("blank caption") << QStringLiteral("   ") << QStringLiteral("red.bmp");
        QTest::newRow("blank location") << QStringLiteral("plum") << QStringLiteral("  ");
    }
    void okWithABlankBoxStoresNothing()
    {
        QFETCH(QString, caption);
        QFETCH(QString, location);
        openFruit();
        // A blank location is passed on as it is. path() would put the folder in front of it, and
        // the box would no longer be blank.
        store("AddButton", caption, location.trimmed().isEmpty() ? location : path(location));
        QVERIFY(!editor().inEditLayout());
        QCOMPARE(captions(), (QStringList{"apple", "banana", "cherry"}));
        QCOMPARE(testList().entries().size(), 3);
        // A blank box is dropped silently, unlike a missing picture, which gets a message in the
        // next test.
        QVERIFY(m_ui->messages.isEmpty());
    }

    void okWithAMissingPictureStoresNothing()
    {
        openFruit();
        store("AddButton", QStringLiteral("plum"), path("plum.bmp"));
        QCOMPARE(m_ui->messages, QStringList{QStringLiteral("Picture doesn't exist.")});
        QVERIFY(m_ui->reports.isEmpty()); // logged only
        QVERIFY(!editor().inEditLayout());
        // A refused entry is not kept for correction: the boxes are emptied and the editor is back
        // in its browse layout.
        QVERIFY(wordBox()->text().isEmpty() && definitionBox()->text().isEmpty());
        QVERIFY(!preview()->picture());
        QCOMPARE(testList().entries().size(), 3);
    }

    // Typing that ends in a refused or cancelled entry stores nothing, so leaving the
    // window asks nothing.
    void entryNotStoredLeavesTheListUnchanged_data()
    {
        QTest::addColumn<bool>("missingPicture"); // else the entry's Cancel
        QTest::newRow("refused: missing picture") << true;
        QTest::newRow("cancelled") << false;
    }
    void entryNotStoredLeavesTheListUnchanged()
    {
        QFETCH(bool, missingPicture);
        openFruit();
        editor().show();
        click("AddButton");
        QTest::keyClicks(wordBox(), QStringLiteral("plum"));
        QTest::keyClicks(definitionBox(), path("plum.bmp"));
        // Typing marks the list as modified at once, before OK has stored anything.
        QVERIFY(testList().isModified());
        click(missingPicture ? "OKButton" : "CancelButton");
        QVERIFY(!editor().inEditLayout());
        // The mark has to be taken back together with the entry. If it stayed, CancelCommand below
        // would ask about changes that do not exist.
        QVERIFY(!testList().isModified());
        click("CancelCommand");
        QVERIFY(m_ui->questions.isEmpty());
        QVERIFY(editor().isHidden());
    }

    void addPutsTheCaptionInItsSortedPlace()
    {
        openFruit();
        store("AddButton", QStringLiteral("Blueberry"), path("blue.bmp"));
        // The order ignores letter case. By character code the capital B would put Blueberry
        // before apple.
        QCOMPARE(captions(), (QStringList{"apple", "banana", "Blueberry", "cherry"}));
        // The new entry goes to the end of the list, index 3 after 0 to 2, although its row is 2.
        // The indices of the older entries therefore stay as they were.
        QCOMPARE(indexAt(2), 3);
        QCOMPARE(box()->currentIndex().row(), 2);
        QCOMPARE(testList().entries().at(3).word, QStringLiteral("Blueberry"));
        QVERIFY(testList().isModified());
        // The new caption is found by the binary search like every other.
        search()->setText(QStringLiteral("blueberry"));
        click("EditButton");
        QVERIFY(editor().editing());
    }

    void editMovesTheCaptionAndKeepsItsIndex()
    {
        openFruit();
        selectCaption(QStringLiteral("apple"));
        click("EditButton");
        QCOMPARE(wordBox()->text(), QStringLiteral("apple"));
        wordBox()->setText(QStringLiteral("damson"));
        click("OKButton");
        QCOMPARE(captions(), (QStringList{"banana", "cherry", "damson"}));
        // The caption moved from row 0 to row 2, but the entry is still number 1, its place in the
        // file.
        QCOMPARE(indexAt(2), 1);
        QCOMPARE(testList().entries().at(1).word, QStringLiteral("damson"));
        // The entry is changed in place; an edit done as delete and add would leave four entries,
        // one of them marked.
        QCOMPARE(testList().entries().size(), 3);
        QCOMPARE(box()->currentIndex().row(), 2);
    }

    void selectingAnEntryWithoutItsPictureKeepsThePreview_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::newRow("missing file") << QStringLiteral("gone.bmp");
        QTest::newRow("damaged file") << QStringLiteral("broken.bmp");
    }
    void selectingAnEntryWithoutItsPictureKeepsThePreview()
    {
        QFETCH(QString, picture);
        // The file begins with BM like a real bitmap, but what follows is no usable header, so it
        // exists and still cannot be loaded. The length is given because the bytes contain zeros,
        // where a C string would end: 2 letters, 4 header bytes and the 7 of "garbage" make 13.
        write(QStringLiteral("broken.bmp"), QByteArray("BM\x10\0\0\0garbage", 13));
        openFruit(picture);
        // apple is first in sorted order and selected after loading, so its red picture is in the
        // preview before banana is chosen.
        QCOMPARE(preview()->path(), path("red.bmp"));
        selectCaption(QStringLiteral("banana"));
        QCOMPARE(child<QLabel>("WordLabel")->text(), QStringLiteral("banana"));
        // The caption follows the selection while the preview stays with the last picture that
        // could be loaded. Neither the missing nor the damaged file causes a message.
        QCOMPARE(preview()->path(), path("red.bmp"));
        QVERIFY(m_ui->messages.isEmpty() && m_ui->reports.isEmpty());
    }

    void deleteMarksTheEntryAndSelectsTheOneAbove()
    {
        openFruit();
        selectCaption(QStringLiteral("cherry"));
        click("DeleteButton");
        QCOMPARE(captions(), (QStringList{"apple", "banana"}));
        // Deleting just sets a mark. cherry is still entry 0 although its row is gone, so the
        // indices held by the other rows remain valid until a save drops the marked entries.
        QVERIFY(testList().entries().at(0).deleted);
        // cherry was in row 2, so the selection goes to row 1, banana.
        QCOMPARE(box()->currentIndex().row(), 1);
        QVERIFY(testList().isModified()); // the program-end question covers deletions
        click("DeleteButton");
        click("DeleteButton");
        QCOMPARE(rows(), 0);
        // With the last row gone there must be no selection left that points to a deleted entry.
        QVERIFY(box()->selectionModel()->selectedIndexes().isEmpty());
        click("DeleteButton");
        // One beep in all: the three deletions made none, and the fourth press, with nothing
        // selected, made this one.
        QCOMPARE(m_ui->beeps, 1);
    }

    void cancelAsksOnlyAfterChanges()
    {
        const QString list = openFruit();
        editor().show();
        click("CancelCommand");
        QVERIFY(m_ui->questions.isEmpty());
        QVERIFY(editor().isHidden());

        editor().show();
        click("AddButton");
        wordBox()->setFocus();
        QTest::keyClicks(wordBox(), QStringLiteral("plum"));
        QVERIFY(testList().isModified());
        // Answers are used in order. No to the first Cancel keeps the window open; Yes to the
        // second closes it and gives up the changes.
        m_ui->questionAnswers = {Answer::No, Answer::Yes};
        click("CancelCommand");
        QCOMPARE(m_ui->questions,
                 QStringList{QStringLiteral("Do you really want to exit without saving changes?")});
        QVERIFY(editor().isVisible());
        store("OKButton", QStringLiteral("plum"), path("red.bmp"));
        QCOMPARE(rows(), 4);
        click("CancelCommand"); // Yes: the list comes back from its file
        QVERIFY(editor().isHidden());
        QCOMPARE(captions(), (QStringList{"apple", "banana", "cherry"}));
        QVERIFY(!testList().isModified());
        // Leaving without saving writes nothing, so the file still has the very bytes that
        // openFruit() put there, and the plum is gone from the list as well.
        QCOMPARE(fileBytes(list), listFile(true, {{"cherry", path("blue.bmp")},
                                                  {"apple", path("red.bmp")},
                                                  {"banana", path("gone.bmp")}}));
    }

    void saveWhileAddingLeavesThatEntryOut()
    {
        const QString list = openFruit();
        selectCaption(QStringLiteral("banana"));
        click("DeleteButton");
        click("AddButton");
        wordBox()->setText(QStringLiteral("plum"));
        // Saves in the middle of an entry. The half-finished plum is not part of the list yet, and
        // the deleted banana is left out of the file.
        editor().save();
        const QByteArray saved = fileBytes(list);
        // Checked before the two absences below, which empty bytes would also satisfy.
        QVERIFY(saved.startsWith("\"PicList\"\r\n"));
        QVERIFY(!saved.contains("plum") && !saved.contains("banana"));
        // Three entries less the deleted one: after the save the list no longer holds banana, not
        // even marked.
        QCOMPARE(testList().entryCount(), short(2));
        // Still adding; OK stores the entry in the reloaded list.
        QVERIFY(editor().inEditLayout());
        // The caption typed before the save is still in its box, so just the location has to be
        // filled in before OK.
        definitionBox()->setText(path("red.bmp"));
        click("OKButton");
        QCOMPARE(captions(), (QStringList{"apple", "cherry", "plum"}));
    }

    void editSurvivesASaveInTheMiddle()
    {
        const QString list = openFruit();
        selectCaption(QStringLiteral("banana"));
        click("DeleteButton");
        selectCaption(QStringLiteral("apple")); // index 1, becomes 0 after the save
        click("EditButton");
        wordBox()->setText(QStringLiteral("apricot"));
        // The save reloads the list while an entry is open for editing, so the editor has to know
        // afterwards which entry OK belongs to.
        editor().save();
        click("OKButton");
        QCOMPARE(captions(), (QStringList{"apricot", "cherry"}));
        // The save drops banana, entry 2, which lies behind the other two. cherry therefore stays
        // entry 0 and the entry being edited stays entry 1, and OK has to write apricot there
        // without touching cherry.
        QCOMPARE(testList().entries().at(0).word, QStringLiteral("cherry"));
        QCOMPARE(testList().entries().at(1).word, QStringLiteral("apricot"));
    }

    void openThenCancelLeavesTheEditorEmpty()
    {
        const QString list = openFruit();
        selectCaption(QStringLiteral("banana"));
        click("DeleteButton");
        // std::nullopt stands for a file dialog that the person cancelled.
        m_ui->fileAnswers = {std::nullopt};
        editor().openAnotherList();
        QVERIFY(!fileBytes(list).contains("banana")); // saved first
        // Cancelling does not bring the old list back. With no path there is no list to add to or
        // delete from, so both buttons are disabled and the path label is empty.
        QVERIFY(!testList().hasPath());
        QCOMPARE(rows(), 0);
        QVERIFY(!child<QPushButton>("AddButton")->isEnabled());
        QVERIFY(!child<QPushButton>("DeleteButton")->isEnabled());
        QVERIFY(child<QLabel>("Label4")->text().isEmpty());
    }

    void openingAWordListClosesTheEditor()
    {
        openFruit();
        const QByteArray words = listFile(false, {{"cat", "an animal"}});
        const QString wordList = write(QStringLiteral("words.dat"), words);
        editor().show();
        m_ui->fileAnswers = {wordList};
        editor().openAnotherList();
        QCOMPARE(m_ui->messages, QStringList{QStringLiteral(
                                     "This is not a picture list. The picture list editor will "
                                     "be closed.")});
        QVERIFY(editor().isHidden());
        // The word list stays open in the shared list; it is just the editor that closes.
        QCOMPARE(testList().path(), wordList);
        QCOMPARE(testList().kind(), short(WordListKind));
        // Neither this command nor a later save writes the word list as pictures.
        editor().save();
        editor().saveAndExit();
        // Writing these entries as a picture list would add the header line and turn the file into
        // another kind, so its bytes are compared whole.
        QCOMPARE(fileBytes(wordList), words);
    }

    void keysInTheBrowseLayout()
    {
        openFruit();
        editor().show();
        // Keyboard focus is given within the active window, so the editor has to be active before
        // setFocus() can work.
        QApplication::setActiveWindow(&editor());
        child<QPushButton>("AddButton")->setFocus();
        // A letter typed while a button has the focus has no use in this layout and is answered
        // with a beep.
        QTest::keyClick(child<QPushButton>("AddButton"), Qt::Key_Q);
        QCOMPARE(m_ui->beeps, 1);
        search()->setFocus();
        QTest::keyClicks(search(), QStringLiteral("ch"));
        QCOMPARE(search()->text(), QStringLiteral("ch"));
        // Letters in the search box are text, so the count stays at the one beep from before.
        QCOMPARE(m_ui->beeps, 1);
    }

    // A word typed in "Select Image" shows the library's pictures, best first, in the
    // list's language; Enter takes the best, copied beside the list.
    void finderSearchesTheLibraryByWord()
    {
        const QString list = openFruit();
        // The language is remembered under the list's path. It is set before the finder opens,
        // because the finder starts in the language of the open list.
        listlanguage::remember(list, QStringLiteral("fr"));
        click("AddButton");
        click("Command1");
        QCOMPARE(finder().libraryLanguage(), QStringLiteral("fr"));
        // No Enter is sent before the results are read, so the search has to run while the word is
        // being typed.
        QTest::keyClicks(finder().librarySearch(), QStringLiteral("POMME"));
        // The same model is read again after the language and the word have changed, so a new
        // search has to refill it, not replace it.
        QStandardItemModel *results = finder().libraryResults();
        QVERIFY(results->rowCount() > 1);
        // The user role of a result holds the picture's code, and its display text the name in the
        // chosen language.
        QCOMPARE(results->index(0, 0).data(Qt::UserRole).toString(), QStringLiteral("1F34E"));
        QCOMPARE(results->index(0, 0).data().toString(), QStringLiteral("pomme rouge"));
        // Another language chosen: searched again, and remembered for the list.
        finder().setLibraryLanguage(QStringLiteral("de"));
        QCOMPARE(listlanguage::forList(list), QStringLiteral("de"));
        finder().librarySearch()->setText(QStringLiteral("apfel"));
        QCOMPARE(results->index(0, 0).data().toString(), QStringLiteral("roter Apfel"));
        // Down reaches the pictures, Right the second, Enter takes it.
        QTest::keyClick(finder().librarySearch(), Qt::Key_Down);
        QTest::keyClick(finder().libraryPictures(), Qt::Key_Right);
        // Read before Enter, because the name becomes the file name: the picture called %1 is
        // copied to pictures/%1.svg beside the list.
        const QString second = finder().libraryPictures()->currentIndex().data().toString();
        QVERIFY(second != QStringLiteral("roter Apfel"));
        QTest::keyClick(finder().libraryPictures(), Qt::Key_Return);
        QVERIFY(finder().isHidden());
        QCOMPARE(definitionBox()->text(), path(QStringLiteral("pictures/%1.svg").arg(second)));
        QVERIFY(loadPicture(definitionBox()->text()));
        QVERIFY(m_ui->messages.isEmpty());
    }

    // "Make a Picture List": swap, remove, pick a file by hand, save.
    void makePictureListReviewsAndSaves()
    {
        const QString words = write(QStringLiteral("animals.dat"),
                                    listFile(false, {{QStringLiteral("dog"), QString()},
                                                     {QStringLiteral("house"), QString()},
                                                     {QStringLiteral("zzyzx"), QString()},
                                                     {QStringLiteral("cat"), QString()}}));
        load(words);
        // Set before the pictures are matched, since the words are looked up in the language
        // remembered for their list.
        listlanguage::remember(words, QStringLiteral("en"));
        MakePictureList *review = makePictureListFrom(testList(), nullptr);
        QVERIFY(review);
        // The test owns the window that it got, and this deletes it at the end, also when a check
        // below fails and returns early.
        std::unique_ptr<MakePictureList> owner(review);
        QCOMPARE(review->items().size(), 4);
        QCOMPARE(review->items()[0].code, QStringLiteral("1F415"));
        QVERIFY(!review->items()[2].hasPicture());
        QCOMPARE(review->table()->rowCount(), 4);
        // The picture of row 0 and its first alternative are about to change places. The dog's
        // first code ends up among the alternatives, so a second swap would bring it back.
        const QString other = review->items()[0].alternatives.front();
        review->swapPicture(0, 0);
        QCOMPARE(review->items()[0].code, other);
        QCOMPARE(review->items()[0].alternatives.front(), QStringLiteral("1F415"));
        // The rows below a removed one move up: dog is 0, zzyzx 1 and cat 2. The calls that follow
        // count in this new order.
        review->removeWord(1); // house
        QCOMPARE(review->table()->rowCount(), 3);
        m_ui->fileAnswers << path(QStringLiteral("red.bmp"));
        review->choosePictureFile(2); // cat
        review->setWord(1, QStringLiteral("house")); // the word without a picture, changed
        // Changing the word searches again, so the row that had no picture now has the house.
        QCOMPARE(review->items()[1].code, QStringLiteral("1F3E0"));
        // The name is given without an extension; the list is saved as "animal pictures.DAT", and
        // the signal carries that full name.
        m_ui->saveFileAnswers << path(QStringLiteral("made/animal pictures"));
        // The folder for the list has to exist before save(); the "pictures" folder inside it is
        // made by the save, as the check further down shows.
        QDir().mkpath(path(QStringLiteral("made")));
        // The spy has to be connected before save(), or it would miss the signal.
        QSignalSpy saved(review, &MakePictureList::pictureListSaved);
        QVERIFY(review->save());
        QCOMPARE(saved.size(), 1);
        const QString made = path(QStringLiteral("made/animal pictures.DAT"));
        QCOMPARE(saved.front().front().toString(), made);
        load(made);
        QVERIFY(testList().isPictureList());
        QCOMPARE(testList().entries().size(), 3);
        QCOMPARE(testList().entries()[1].word, QStringLiteral("house"));
        // A picture chosen by hand is copied too. It takes the word as its name and keeps its own
        // extension, so red.bmp becomes cat.bmp with the same bytes.
        QCOMPARE(QFileInfo(testList().entries()[2].definition).fileName(), QStringLiteral("cat.bmp"));
        QCOMPARE(fileBytes(testList().entries()[2].definition), fileBytes(path("red.bmp")));
        QCOMPARE(QFileInfo(testList().entries()[0].definition).absolutePath(),
                 path(QStringLiteral("made/pictures")));
        // The new list inherits the language of the word list it was made from.
        QCOMPARE(listlanguage::forList(made), QStringLiteral("en"));
    }

    void finderPicksAPathAndCancelKeepsIt()
    {
        openFruit();
        click("AddButton");
        click("Command1");
        QVERIFY(finder().isVisible());
        QCOMPARE(finder().folder(), m_dir->path()); // the open list's folder
        // note.txt and fruit.dat lie in the same folder, so the three names also show that the
        // finder lists just pictures at first.
        QCOMPARE(listedFiles(), (QStringList{"GREEN.BMP", "blue.bmp", "red.bmp"}));
        // Previewing writes the path into the editor's location box at once. Cancel closes the
        // finder and does not take it back.
        finder().previewFile(QStringLiteral("blue.bmp"));
        QCOMPARE(definitionBox()->text(), path("blue.bmp"));
        QVERIFY(!testList().isModified()); // a picked path is not typed
        finder().cancel();
        QVERIFY(finder().isHidden());
        QCOMPARE(definitionBox()->text(), path("blue.bmp"));
        // The finder comes back where it was.
        click("Command1");
        QCOMPARE(finder().folder(), m_dir->path());
    }

    void finderOkHandsOverPathAndPicture()
    {
        openFruit();
        click("AddButton");
        click("Command1");
        pickInFinder(QStringLiteral("GREEN.BMP"));
        finder().pickChosenFile();
        QVERIFY(finder().isHidden());
        QCOMPARE(definitionBox()->text(), path("GREEN.BMP"));
        // Taking the file also loads the picture into the editor's preview, before the entry
        // itself is stored with OK.
        QCOMPARE(preview()->path(), path("GREEN.BMP"));
    }

    void allFilesAndAFileThatIsNoPicture()
    {
        openFruit();
        click("AddButton");
        click("Command1");
        finder().findChild<QRadioButton *>(QStringLiteral("AllFilesOption"))->setChecked(true);
        // The new filter need not have reached the model when listedFiles() returns, because the
        // old rows already satisfy its wait. The check is therefore repeated for up to 10 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(listedFiles().contains(QStringLiteral("note.txt")), 10000);
        QVERIFY(listedFiles().contains(QStringLiteral("fruit.dat")));
        pickInFinder(QStringLiteral("note.txt"));
        // A file that is no picture brings up a report with a question. No leaves the finder open
        // and the location box empty, so another file can be chosen.
        m_ui->reportAnswers = {Answer::No};
        finder().pickChosenFile();
        QCOMPARE(m_ui->reports.size(), 1);
        QVERIFY(m_ui->reports.front().contains(QStringLiteral("ImageFind.OKCommand_Click")));
        QVERIFY(finder().isVisible());
        QVERIFY(definitionBox()->text().isEmpty());
        // Yes to the same question takes the path although no picture could be loaded from it.
        m_ui->reportAnswers = {Answer::Yes};
        finder().pickChosenFile();
        QCOMPARE(definitionBox()->text(), path("note.txt"));
        QVERIFY(finder().isHidden());
    }

    void pickedFilePaths_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("path");
        // The root folder already ends in its separator; adding another would give //cat.bmp.
        QTest::newRow("root folder") << QStringLiteral("/") << QStringLiteral("/cat.bmp");
        QTest::newRow("folder") << QStringLiteral("/home/ann") << QStringLiteral("/home/ann/cat.bmp");
        QTest::newRow("folder ending in a separator")
            << QStringLiteral("/home/ann/") << QStringLiteral("/home/ann/cat.bmp");
    }
    void pickedFilePaths()
    {
        QFETCH(QString, folder);
        QFETCH(QString, path);
        QCOMPARE(pickedFilePath(folder, QStringLiteral("cat.bmp")), path);
    }

    void finderArrowKeysShowEachPicture()
    {
        openFruit();
        click("AddButton");
        click("Command1");
        // The finder has an Image1 of its own, apart from the one in the editor that preview()
        // returns.
        auto *shown = finder().findChild<PictureBox *>(QStringLiteral("Image1"));
        pickInFinder(QStringLiteral("GREEN.BMP"));
        QCOMPARE(shown->path(), path("GREEN.BMP"));
        // Listed in name order: GREEN.BMP, blue.bmp, red.bmp (then the rest).
        QListView *files = finder().fileList();
        files->setFocus();
        // Moves one row down with a real key press and gives the name of the row that is then
        // current.
        const auto next = [&] {
            QTest::keyClick(files, Qt::Key_Down);
            return files->currentIndex().data().toString();
        };
        // Five steps go past the end of the three pictures. Two of them lead from GREEN.BMP to
        // red.bmp; on the last row Down changes nothing, and the check has to hold there again.
        for (int step = 0; step < 5; ++step) {
            const QString name = next();
            QCOMPARE(shown->path(), name.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive)
                                        ? path(name)
                                        : QString()); // no picture: an empty box, no message
        }
        QVERIFY(m_ui->reports.isEmpty());
    }

    void finderPlacesAreThePersonsOwn_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<bool>("listed");
        QTest::newRow("memory stick") << "/media/ann/STICK" << QByteArray("vfat") << true;
        // Drives may be mounted under /run/media while /run/user below is refused, so /run as a
        // whole can be neither accepted nor rejected.
        QTest::newRow("desktop mount") << "/run/media/ann/Photos" << QByteArray("ext4") << true;
        QTest::newRow("mounted by hand") << "/mnt/school" << QByteArray("cifs") << true;
        QTest::newRow("system root") << "/" << QByteArray("ext4") << false;
        QTest::newRow("boot") << "/boot" << QByteArray("ext4") << false;
        // The memory stick above is vfat too, so the file system type alone cannot decide; the
        // place counts as well.
        QTest::newRow("boot firmware") << "/boot/efi" << QByteArray("vfat") << false;
        QTest::newRow("kernel") << "/proc" << QByteArray("proc") << false;
        QTest::newRow("devices") << "/dev" << QByteArray("devtmpfs") << false;
        QTest::newRow("runtime") << "/run/user/1000" << QByteArray("tmpfs") << false;
        QTest::newRow("snap package") << "/snap/core/123" << QByteArray("squashfs") << false;
        // The opposite case: the place fits, but a squashfs image is a package and not a person's
        // drive.
        QTest::newRow("package under media") << "/media/pkg" << QByteArray("squashfs") << false;
        // /media itself is the folder in which drives are mounted, so it does not count as a
        // drive, although ext4 is accepted below /run/media.
        QTest::newRow("bare /media") << "/media" << QByteArray("ext4") << false;
    }

    void finderPlacesAreThePersonsOwn()
    {
        QFETCH(QString, root);
        QFETCH(QByteArray, kind);
        QFETCH(bool, listed);
        QCOMPARE(isPersonalDrive(root, kind), listed);
    }

    void pictureGrownKeepsItsProportions_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("design size") << QSize(100, 50);
        QTest::newRow("taller") << QSize(100, 150);
        QTest::newRow("wider") << QSize(400, 50);
        QTest::newRow("wider and taller") << QSize(300, 100);
    }

    void pictureGrownKeepsItsProportions()
    {
        QFETCH(QSize, size);
        PictureBox box(true);
        box.resize(100, 50);
        // Fixes the proportions that later sizes have to keep, here those of a box of 100 by 50.
        // It has to be set before the box is resized.
        box.setDesignSize(box.size());
        const QRectF design = box.pictureArea();
        QCOMPARE(design, QRectF(box.contentsRect())); // stretched over the box, as designed
        box.resize(size);
        // Leaving a frame aside, a box of 300 by 100 has room for an area of 200 by 100 with 50
        // free at the left and right, and one of 100 by 150 for 100 by 50 with 50 free above and
        // below.
        const QRectF shown = box.pictureArea();
        const QRectF room(box.contentsRect());
        // The 0.01 allows for rounding, since the area is calculated in floating point.
        QVERIFY(room.adjusted(-0.01, -0.01, 0.01, 0.01).contains(shown));
        QVERIFY(qAbs(shown.width() / shown.height() - design.width() / design.height()) < 0.01);
        // The area has to fill the room in at least one direction. Without this check a tiny area
        // in the middle, with the right proportions, would pass.
        QVERIFY(qAbs(shown.width() - room.width()) < 0.01 ||
                qAbs(shown.height() - room.height()) < 0.01);
        QVERIFY(qAbs(shown.center().x() - room.center().x()) < 0.01 &&
                qAbs(shown.center().y() - room.center().y()) < 0.01);
    }

    // A picture keeps its own proportions in the box, as on the printed cards: a
    // square picture in a wide box is drawn square, centred.
    void pictureKeepsItsOwnProportions()
    {
        QImage square(40, 40, QImage::Format_RGB32);
        square.fill(Qt::green);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        // The picture is encoded into memory and read back through pictureFromBytes(), so the test
        // needs no file.
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(square.save(&buffer, "PNG"));
        PictureBox box(true);
        // The box is twice as wide as it is high. Leaving a frame aside, the square of 40 by 40
        // grows to 100 by 100 and leaves 50 free on both sides.
        box.resize(200, 100);
        box.setPicture(pictureFromBytes(bytes, QStringLiteral("png"), QStringLiteral("square")),
                       QStringLiteral("square.png"));
        // pictureArea() is the room that a picture may use, drawnArea() the part that this picture
        // fills; they differ when the proportions differ.
        const QRectF drawn = box.drawnArea();
        const QRectF room = box.pictureArea();
        QVERIFY(qAbs(drawn.width() - drawn.height()) < 0.01);
        QVERIFY(qAbs(drawn.height() - room.height()) < 0.01);
        QVERIFY(qAbs(drawn.center().x() - room.center().x()) < 0.01);
    }

    void createPictureList_data()
    {
        QTest::addColumn<QString>("existing"); // "", "pictures" or "words"
        QTest::addColumn<int>("outcome");
        // The outcome is kept as an int, which Qt Test can store in a column and print when a
        // comparison fails.
        QTest::newRow("new name") << QString() << int(NewPictureListOutcome::PictureList);
        QTest::newRow("existing picture list")
            << QStringLiteral("pictures") << int(NewPictureListOutcome::PictureList);
        QTest::newRow("existing word list")
            << QStringLiteral("words") << int(NewPictureListOutcome::WordList);
    }
    void createPictureList()
    {
        QFETCH(QString, existing);
        QFETCH(int, outcome);
        const QString name = path(QStringLiteral("new.dat"));
        QByteArray before;
        if (existing == QStringLiteral("pictures"))
            before = listFile(true, {{"kite", path("red.bmp")}});
        else if (existing == QStringLiteral("words"))
            before = listFile(false, {{"kite", "a toy that flies"}});
        // Empty bytes mean that the file is not there yet, so the "new name" row writes nothing
        // and starts without it.
        if (!before.isEmpty())
            write(QStringLiteral("new.dat"), before);

        m_ui->fileAnswers = {name};
        // The namespace is needed: inside this class the plain name createPictureList means the
        // test itself.
        const NewPictureListOutcome result = lexicard::createPictureList(testList());
        // The outcome decides whether the editor shows itself: it opens for a picture list and
        // stays closed for a word list.
        editor().openOn(result);
        QCOMPARE(int(result), outcome);
        QCOMPARE(testList().path(), name);
        QCOMPARE(m_ui->fileDialogTitles, QStringList{QString()});
        // Built in the order in which the messages appear. An existing word list gets both: first
        // that the file exists, then that it is not a picture list.
        QStringList messages;
        if (!existing.isEmpty())
            messages << name + QStringLiteral(" already exists. Opening existing file.");
        if (existing == QStringLiteral("words"))
            messages << QStringLiteral(
                "This is not a picture list. The picture list editor will be closed.");
        QCOMPARE(m_ui->messages, messages);
        QCOMPARE(editor().isVisible(), existing != QStringLiteral("words"));

        if (existing.isEmpty()) {
            // A picture list from the moment it is named: its first save writes one.
            QVERIFY(!QFileInfo::exists(name));
            QCOMPARE(testList().kind(), short(PictureListKind));
            QVERIFY(child<QPushButton>("AddButton")->isEnabled());
            store("AddButton", QStringLiteral("kite"), path("red.bmp"));
            editor().save();
            QVERIFY(fileBytes(name).startsWith("\"PicList\"\r\n"));
        } else {
            // Opening an existing file of either kind must leave its bytes as they were.
            QCOMPARE(fileBytes(name), before);
        }
    }

    void createPictureListSavesOnlyAnOpenPictureList()
    {
        // A picture list open with an unsaved addition is saved first.
        const QString fruit = openFruit();
        store("AddButton", QStringLiteral("plum"), path("red.bmp"));
        m_ui->fileAnswers = {path(QStringLiteral("next.dat"))};
        lexicard::createPictureList(testList());
        // The quotes are part of the search, so the caption is found as a stored line of its own.
        QVERIFY(fileBytes(fruit).contains("\"plum\""));

        // A word list open is never written.
        const QByteArray words = listFile(false, {{"cat", "an animal"}});
        const QString wordList = write(QStringLiteral("words.dat"), words);
        load(wordList);
        m_ui->fileAnswers = {path(QStringLiteral("other.dat"))};
        lexicard::createPictureList(testList());
        QCOMPARE(fileBytes(wordList), words);
    }

    void createPictureListCancelled()
    {
        openFruit();
        m_ui->fileAnswers = {std::nullopt};
        const NewPictureListOutcome result = lexicard::createPictureList(testList());
        editor().openOn(result);
        QCOMPARE(int(result), int(NewPictureListOutcome::NoList));
        // A list was open before, yet cancelling leaves none: path, rows and label are cleared, as
        // they are after a cancelled openAnotherList().
        QVERIFY(!testList().hasPath());
        QCOMPARE(rows(), 0);
        QVERIFY(child<QLabel>("Label4")->text().isEmpty());
        QVERIFY(m_ui->reports.isEmpty() && m_ui->messages.isEmpty());
        // NoList gives the editor nothing to show, so openOn() leaves it hidden.
        QVERIFY(editor().isHidden());
    }

    void welcomeStartsAPictureList()
    {
        // After a word list: the new list still becomes a picture list, without asking.
        load(write(QStringLiteral("words.dat"), listFile(false, {{"cat", "an animal"}})));
        m_ui->fileAnswers = {path(QStringLiteral("class.dat"))};
        editor().openOn(startPictureListFromWelcome(testList()));
        // The kind has to be set for the new list; the one loaded before was a word list, and its
        // kind must not carry over.
        QCOMPARE(testList().kind(), short(PictureListKind));
        QCOMPARE(testList().path(), path(QStringLiteral("class.dat")));
        QVERIFY(editor().isVisible());
        QVERIFY(m_ui->messages.isEmpty());
    }
};

// Supplies main() with a QApplication, which the widgets in these tests need.
QTEST_MAIN(PictureListEditorTest)
#include "tst_picturelisteditor.moc"
