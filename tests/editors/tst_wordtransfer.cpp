/*
 * Drives a word transfer window through its menu entries, buttons, keys and mouse, and checks what
 * it shows, what it writes to disk and which messages it raises. A test puts a source and a
 * destination path on the shared documents behind testList() and testDestination(), shows the
 * window, moves words, then compares list rows and file bytes. ScriptedUi stands in for the user:
 * file and question answers are queued before the action that asks for them, and messages,
 * questions, beeps and help topics are read back afterwards. Unsaved transfers are marked on the
 * open source list, so many checks look at testList().isModified().
 */
#include "EditorsTestSupport.h"
#include "support/ScriptedUi.h"

#include "core/ErrorReporter.h"
#include "core/SettingsStore.h"
#include "editors/EditorSettings.h"
#include "editors/WordTransfer.h"
#include "editors/ui/WordTransferWindow.h"
#include "editors/ui/ListBoxes.h"
#include "lists/LegacyConversion.h"

#include <QAction>
#include <QApplication>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace lexicard;
using namespace lexicard::test;

namespace {

// Expected when a picture list is chosen as the source, which also closes the window. The
// destination case has a shorter message and leaves the window up, so it is spelled out in its own
// data row.
const QString pictureRefusal =
    QStringLiteral("This is not a word list. The word list editor will be closed.");
const QString noWords =
    QStringLiteral("This word list does not contain any words. It will not be saved.");
const QString leaveQuestion = QStringLiteral("Do you really want to exit without saving changes?");

// Reads the display text in model order, so a comparison with this result also checks the order of
// the rows, not just which words are there.
QStringList texts(const QListView *box)
{
    QStringList out;
    for (int i = 0; i < box->model()->rowCount(); ++i)
        out << box->model()->index(i, 0).data().toString();
    return out;
}

int rowCount(const QListView *box)
{
    return box->model()->rowCount();
}

// Both list boxes are read as one-column models, hence the fixed column 0. A row outside the model
// gives an invalid index, which selects nothing and has no data.
QModelIndex rowIndex(const QListView *box, int row)
{
    return box->model()->index(row, 0);
}

bool noneSelected(const QListView *box)
{
    return !box->selectionModel()->hasSelection();
}

// Leaves exactly `rows` selected. The old selection must be cleared first, because the Select flag
// only adds to what is already there. Going through the selection model needs neither focus nor a
// laid-out window, unlike the real clicks in keyboardAndMouse.
void select(QListView *box, const QList<int> &rows)
{
    box->clearSelection();
    for (int row : rows)
        box->selectionModel()->select(rowIndex(box, row), QItemSelectionModel::Select);
}

} // namespace

// Qt Test runs init and cleanup around each test slot and each of its data rows, so a row starts
// with a new window, directory and scripted user. The two list documents are not members: they are
// reached through testList() and testDestination() and have to be reset by hand in init.
class TestWordTransfer : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ScriptedUi> m_ui;
    std::unique_ptr<TempStore> m_store;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WordTransferWindow> m_window;
    // Path of this test's own copy of fruit.dat, which holds apple, banana and cherry as entries
    // 0, 1 and 2. The row numbers passed to addRows on this source refer to that order.
    QString m_source;

    WordTransferWindow &window() { return *m_window; }
    ScriptedUi &ui() { return *m_ui; }
    // Only builds a name inside the temporary directory and creates nothing. Tests use it for a
    // destination that does not exist yet, and cancel relies on the file still being absent at the
    // end.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Finds a menu entry by object name. findChild returns null for an unknown name and callers
    // use the result directly, so renaming an action in the window means changing the strings here
    // too.
    QAction *item(const char *name)
    {
        return window().findChild<QAction *>(QString::fromLatin1(name));
    }
    QPushButton *button(const char *name)
    {
        return window().findChild<QPushButton *>(QString::fromLatin1(name));
    }

    // The window shown on `source` as the open list and `destination`.
    void showOn(const QString &source, const QString &destination)
    {
        // The source needs both its path and a load. An empty path stands for "no list open", and
        // then there is nothing to load.
        ListDocument &list = testList();
        list.setPath(source);
        if (!source.isEmpty())
            list.load();
        // The destination gets only a path. Tests with an existing file expect its words in the
        // window once showTransfer has run, while a name with no file behind it gives an empty
        // list.
        testDestination().setPath(destination);
        window().showTransfer();
    }

    // Selects source rows and adds them.
    void addRows(const QList<int> &rows)
    {
        // Goes the way a user would: the selection has to enable the button before the click can
        // do anything. Repeated calls append, so adding {2} and then {0, 1} gives cherry, apple,
        // banana.
        select(window().sourceList(), rows);
        QVERIFY(button("AddButton")->isEnabled());
        button("AddButton")->click();
    }

private slots:
    void init()
    {
        // The scripted user comes first and the window last, so the window is built when the
        // answers, settings store, directory and cleared documents are all in place.
        m_ui = std::make_unique<ScriptedUi>();
        m_store = std::make_unique<TempStore>();
        m_dir = std::make_unique<QTemporaryDir>();
        // Set again for each test, because the directory is new each time, and before the window
        // exists. Environment values are bytes, hence the conversion from QString.
        qputenv("LEXICARD_WRITE_DIR", m_dir->path().toLocal8Bit());
        // Both documents outlive a single test, so paths, entries or a modified mark left by the
        // previous one would otherwise show up in the new window.
        resetOpenList();
        testDestination().clear();
        m_source = copyFixture(m_dir->path(), QStringLiteral("fruit.dat"));
        m_window = std::make_unique<WordTransferWindow>(testList(), testDestination());
    }

    void cleanup()
    {
        // The exact reverse of the order in init. The window goes while everything it was built on
        // is still alive.
        m_window.reset();
        m_dir.reset();
        m_store.reset();
        m_ui.reset();
    }

    void showsBothLists()
    {
        // The file starts with three numbers: the longest word, the longest definition and the
        // count of entries. Here "plum" gives 4, "stone" gives 5, and there is 1 entry. The quoted
        // word and definition follow, with CRLF after each line.
        const QString dest = writeFile(m_dir->path(), QStringLiteral("dest.dat"),
                                       "4\r\n5\r\n1\r\n\"plum\"\r\n\"stone\"\r\n");
        showOn(m_source, dest);
        QCOMPARE(window().windowTitle(), QStringLiteral("Word Transfer"));
        QCOMPARE(texts(window().sourceList()),
                 (QStringList{QStringLiteral("apple"), QStringLiteral("banana"),
                              QStringLiteral("cherry")}));
        // Besides its text, a row carries the index of its entry in the document. Cherry is the
        // third entry, so its row must report 2.
        QCOMPARE(rowIndex(window().sourceList(), 2).data(EntryIndexRole).toInt(), 2);
        QCOMPARE(texts(window().destinationList()), QStringList{QStringLiteral("plum")});
        QCOMPARE(window().sourceName(), m_source);
        QCOMPARE(window().destinationName(), dest);
        // Nothing is selected right after showing, so neither button may be enabled.
        QVERIFY(!button("AddButton")->isEnabled());
        QVERIFY(!button("DeleteButton")->isEnabled());
        QVERIFY(ui().messages.isEmpty());
    }

    void sameFileIsRefused_data()
    {
        QTest::addColumn<bool>("asSource");
        QTest::newRow("chosen as source") << true;
        QTest::newRow("chosen as destination") << false;
    }

    // A stored tick whose menu entry was renamed would silently stop being kept.
    void storedTicksHaveTheirMenuEntries()
    {
        // Looks up the control name of each field in the transfer section of the save order.
        // Passing f.control as the message makes a failure name the missing entry.
        for (const auto &f : saveorder::fields(saveorder::TransferSection))
            QVERIFY2(window().findChild<QAction *>(QString::fromLatin1(f.control)), f.control);
    }

    void sameFileIsRefused()
    {
        QFETCH(bool, asSource);
        const QString other = writeFile(m_dir->path(), QStringLiteral("other.dat"), fruitWords);
        showOn(m_source, other);
        // Picks the file already in use on the other side: the destination's file when opening a
        // source, the source's file when opening a destination.
        ui().fileAnswers << (asSource ? other : m_source);
        if (asSource)
            item("OpenSourceMenu")->trigger();
        else
            item("OpenDestinationMenu")->trigger();

        // The side being chosen ends up with no file at all, an empty path, name and list, instead
        // of going back to its earlier one. The other side keeps its path.
        if (asSource) {
            QCOMPARE(ui().messages, QStringList{QStringLiteral(
                                        "Source file name must be different than destination "
                                        "file name.")});
            QCOMPARE(testList().path(), QString());
            QCOMPARE(window().sourceName(), QString());
            QCOMPARE(rowCount(window().sourceList()), 0);
            QCOMPARE(testDestination().path(), other);
        } else {
            QCOMPARE(ui().messages, QStringList{QStringLiteral(
                                        "Destination file name must be different than source "
                                        "file name.")});
            QCOMPARE(testDestination().path(), QString());
            QCOMPARE(window().destinationName(), QString());
            QCOMPARE(rowCount(window().destinationList()), 0);
            QCOMPARE(testList().path(), m_source);
        }
    }

    void saveAndExit_data()
    {
        QTest::addColumn<QList<int>>("added");
        QTest::addColumn<bool>("becomesOpen");
        // The number of words saved decides which list is open afterwards. With three, the new
        // file takes the place of the source; with one, the source remains.
        QTest::newRow("three words: the new list is opened") << QList<int>{0, 1, 2} << true;
        QTest::newRow("one word: the source stays open") << QList<int>{1} << false;
    }

    void saveAndExit()
    {
        QFETCH(QList<int>, added);
        QFETCH(bool, becomesOpen);
        const QString dest = path(QStringLiteral("new.dat"));
        showOn(m_source, dest);
        addRows(added);
        // The mark is set on the source document although the words went to the destination.
        // Adding also drops the source selection, which in turn disables the Add button.
        QCOMPARE(testList().isModified(), true);
        QVERIFY(!button("AddButton")->isEnabled());
        QVERIFY(noneSelected(window().sourceList()));

        button("OKCommand")->click();

        QVERIFY(!window().isVisible());
        // Reads the file back into a separate document, so the count comes from disk and not from
        // what the window still holds in memory.
        ListDocument saved;
        readTransferList(saved, dest);
        QCOMPARE(saved.entries().size(), added.size());
        QCOMPARE(testList().path(), becomesOpen ? dest : m_source);
        // Three is the size of fruit.dat, which stays open in the one-word case. The cast gives
        // QCOMPARE the same type on both sides.
        QCOMPARE(testList().entryCount(), short(becomesOpen ? added.size() : 3));
        QCOMPARE(testList().isModified(), false);
        // Save and Exit stores the order marks. No order was chosen in this test, so "True" shows
        // that alphabetical is the one ticked at the start; the empty default could not pass for a
        // stored value.
        QCOMPARE(settings::read(settings::WordListApp, QStringLiteral("TransferOptions"),
                                QStringLiteral("SaveAlphaMenu"), QString()),
                 QStringLiteral("True"));
        QVERIFY(ui().messages.isEmpty());
        QVERIFY(ui().reports.isEmpty());
    }

    void deleteThenSaveInEntryOrder()
    {
        const QString dest = path(QStringLiteral("new.dat"));
        showOn(m_source, dest);
        // The two order entries exclude each other: ticking entry order must untick alphabetical.
        // The file compared below has cherry before banana, which alphabetical order would
        // reverse.
        item("SaveEntryMenu")->trigger();
        QVERIFY(!item("SaveAlphaMenu")->isChecked());
        addRows({2});
        addRows({0, 1});
        QCOMPARE(texts(window().destinationList()),
                 (QStringList{QStringLiteral("cherry"), QStringLiteral("apple"),
                              QStringLiteral("banana")}));
        // Selecting in one list clears the other, so just one of the two buttons is enabled at a
        // time. Row 1 is apple, which leaves cherry and banana.
        select(window().destinationList(), {1});
        QVERIFY(noneSelected(window().sourceList()));
        QVERIFY(button("DeleteButton")->isEnabled() && !button("AddButton")->isEnabled());
        button("DeleteButton")->click();

        item("SaveMenu")->trigger();
        QVERIFY(window().isVisible());
        // The header is worked out from the remaining words: "cherry" and "banana" have 6 letters,
        // "a small dark red fruit" has 22 characters against 19 for the other definition, and 2
        // entries are left.
        QCOMPARE(fileBytes(dest),
                 QByteArray("6\r\n22\r\n2\r\n\"cherry\"\r\n\"a small dark red fruit\"\r\n"
                            "\"banana\"\r\n\"a long yellow fruit\"\r\n"));
        // Saving clears the mark; the order marks wait for Save and Exit.
        QCOMPARE(testList().isModified(), false);
        // The default "unset" comes back only if nothing was stored, which tells a missing value
        // apart from a stored one.
        QCOMPARE(settings::read(settings::WordListApp, QStringLiteral("TransferOptions"),
                                QStringLiteral("SaveEntryMenu"), QStringLiteral("unset")),
                 QStringLiteral("unset"));
    }

    void allDeletedIsNotSaved()
    {
        const QString dest = writeFile(m_dir->path(), QStringLiteral("dest.dat"),
                                       "4\r\n5\r\n1\r\n\"plum\"\r\n\"stone\"\r\n");
        // Kept to show that a refused save leaves the old file alone: plum must still be on disk
        // after both rows, plum and the added apple, were deleted from the window.
        const QByteArray before = fileBytes(dest);
        showOn(m_source, dest);
        addRows({0});
        select(window().destinationList(), {0, 1});
        button("DeleteButton")->click();
        QCOMPARE(rowCount(window().destinationList()), 0);

        item("SaveMenu")->trigger();
        QCOMPARE(ui().messages, QStringList{noWords});
        QCOMPARE(fileBytes(dest), before);
    }

    void quotesInADefinition()
    {
        // Double quotes delimit the fields, so those inside a definition are written as single
        // quotes. The source header claims 20 for the longest definition, but the saved one says
        // 17, the real length of: say 'hello' twice. The number is therefore measured on saving,
        // not copied.
        const QString source = writeFile(m_dir->path(), QStringLiteral("quotes.dat"),
                                         "5\r\n20\r\n1\r\n\"greet\"\r\n\"say \"hello\" twice\"\r\n");
        const QString dest = path(QStringLiteral("new.dat"));
        showOn(source, dest);
        addRows({0});
        item("SaveMenu")->trigger();
        QCOMPARE(fileBytes(dest), QByteArray("5\r\n17\r\n1\r\n\"greet\"\r\n\"say 'hello' twice\"\r\n"));
    }

    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("asSource");
        // The not-a-list message is built from the path of the chosen file, which is not known
        // until the test has its directory, so the row can only leave a blank for it.
        QTest::addColumn<QString>("message"); // empty: the not-a-list message
        QTest::addColumn<bool>("windowStays");

        const QByteArray pictures = fileBytes(fixture(QStringLiteral("pictures.dat")));
        // The length is given explicitly because the data contains zero bytes, and without it the
        // array would end at the first one.
        QByteArray photo("\xff\xd8\xff\xe0\0\x10JFIF\0\x01\x01\0\0\x01", 16);
        photo += QByteArray(400, '\x02');
        QTest::newRow("picture list as source") << pictures << true << pictureRefusal << false;
        QTest::newRow("picture list as destination")
            << pictures << false << QStringLiteral("This is not a word list.") << true;
        QTest::newRow("photo as source") << photo << true << QString() << true;
        QTest::newRow("photo as destination") << photo << false << QString() << true;
    }

    void refusedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, asSource);
        QFETCH(QString, message);
        QFETCH(bool, windowStays);
        const QString chosen = writeFile(m_dir->path(), QStringLiteral("chosen.dat"), bytes);
        const QString dest = writeFile(m_dir->path(), QStringLiteral("dest.dat"),
                                       "4\r\n5\r\n1\r\n\"plum\"\r\n\"stone\"\r\n");
        showOn(m_source, dest);
        // Makes the destination differ from its file before the menu is used, so the destination
        // cases can check that the added apple survives a refused choice.
        addRows({0});
        ui().fileAnswers << chosen;
        if (asSource)
            item("OpenSourceMenu")->trigger();
        else
            item("OpenDestinationMenu")->trigger();

        QCOMPARE(ui().messages, QStringList{message.isEmpty() ? notAListMessage(chosen) : message});
        // A refused file must be left byte for byte as it was. With no backup file either, it was
        // not taken for an old record file and converted.
        QCOMPARE(fileBytes(chosen), bytes);
        QCOMPARE(window().isVisible(), windowStays);
        QVERIFY(!QFile::exists(legacyBackupPath()));
        if (!asSource) {
            // The destination stays as it was: saved before the choice, still shown.
            QCOMPARE(testDestination().path(), dest);
            QCOMPARE(window().destinationName(), dest);
            QCOMPARE(texts(window().destinationList()),
                     (QStringList{QStringLiteral("plum"), QStringLiteral("apple")}));
        } else if (windowStays) {
            QCOMPARE(testList().path(), QString());
            QCOMPARE(rowCount(window().sourceList()), 0);
        }
    }

    void oldRecordFilesAreConverted_data()
    {
        QTest::addColumn<bool>("asSource");
        QTest::newRow("as source") << true;
        QTest::newRow("as destination") << false;
    }

    void oldRecordFilesAreConverted()
    {
        QFETCH(bool, asSource);
        // Two old-style records back to back. The quotes in the first definition show that
        // conversion turns them into single quotes, as an ordinary save does.
        const QByteArray old = oldRecord("plum", "a \"stone\" fruit") + oldRecord("fig", "sweet");
        const QString chosen = writeFile(m_dir->path(), QStringLiteral("old.dat"), old);
        // Covers two ways in: the source is picked through the menu with no list open, while the
        // destination is already set when the window is shown. Both must convert the file.
        if (asSource) {
            showOn(QString(), path(QStringLiteral("new.dat")));
            ui().fileAnswers << chosen;
            item("OpenSourceMenu")->trigger();
        } else {
            showOn(m_source, chosen);
        }

        QCOMPARE(ui().messages.size(), 1);
        QVERIFY(ui().messages.front().startsWith(
            QStringLiteral("This file does not appear to be in the current word list format.")));
        // The original bytes go to the backup, and the chosen file is rewritten in place under its
        // own name. The header numbers 11 and 120 are not measured here: the longest word has 4
        // letters and the longest definition 15 characters.
        QCOMPARE(fileBytes(legacyBackupPath()), old);
        QCOMPARE(fileBytes(chosen), QByteArray("11\r\n120\r\n2\r\n\"plum\"\r\n\"a 'stone' fruit\"\r\n"
                                               "\"fig\"\r\n\"sweet\"\r\n"));
        QListView *box = asSource ? window().sourceList() : window().destinationList();
        QCOMPARE(texts(box), (QStringList{QStringLiteral("plum"), QStringLiteral("fig")}));
        if (asSource) {
            QCOMPARE(testList().path(), chosen);
            QCOMPARE(testList().entryCount(), short(2));
        }
        QVERIFY(ui().reports.isEmpty());
    }

    void cancel_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<bool>("stays");
        // The question is asked only when there are unsaved transfers, so the unchanged row queues
        // no answer. Yes means leave and No means stay, and the close box must behave like the
        // Cancel button.
        QTest::newRow("nothing changed") << false << QList<Answer>{} << false << false;
        QTest::newRow("changed, leave") << true << QList<Answer>{Answer::Yes} << false << false;
        QTest::newRow("changed, stay") << true << QList<Answer>{Answer::No} << false << true;
        QTest::newRow("close box, changed, stay") << true << QList<Answer>{Answer::No} << true << true;
        QTest::newRow("close box, changed, leave")
            << true << QList<Answer>{Answer::Yes} << true << false;
    }

    void cancel()
    {
        QFETCH(bool, changed);
        QFETCH(QList<Answer>, answers);
        QFETCH(bool, closeBox);
        QFETCH(bool, stays);
        const QString dest = path(QStringLiteral("new.dat"));
        showOn(m_source, dest);
        if (changed)
            addRows({0, 2});
        ui().questionAnswers = answers;
        if (closeBox)
            window().close();
        else
            button("CancelCommand")->click();

        QCOMPARE(ui().questions, changed ? QStringList{leaveQuestion} : QStringList{});
        QCOMPARE(window().isVisible(), stays);
        // Leaving does not empty the destination box: the two added rows are still in its model
        // after the window is hidden. Only the run without changes ends with 0 rows.
        QCOMPARE(rowCount(window().destinationList()), stays ? 2 : changed ? 2 : 0);
        // Leaving gives up the transfers and clears the mark, while staying keeps it. In neither
        // case may the destination file have been created.
        QCOMPARE(testList().isModified(), stays);
        QVERIFY(!QFile::exists(dest));
        // The answer is also recorded in the shared error state as a number. When no question was
        // asked there is nothing to compare.
        if (!answers.isEmpty())
            QCOMPARE(errorState().errorResponse, short(answers.front()));
    }

    void cancelWithNoListBringsWelcome()
    {
        // The spy has to be connected before the click, since it records only signals emitted
        // after its creation. Exactly one request is expected when leaving with no source list
        // open.
        QSignalSpy welcome(&window(), &WordTransferWindow::welcomeRequested);
        showOn(QString(), path(QStringLiteral("new.dat")));
        button("CancelCommand")->click();
        QCOMPARE(welcome.size(), 1);
    }

    void windowSwitchKeepsUnsavedTransfers()
    {
        const QString dest = path(QStringLiteral("new.dat"));
        showOn(m_source, dest);
        addRows({0, 1});
        // Another window takes over the activation, so the next showTransfer meets a window that
        // is visible but not necessarily in front. It must not read the lists again, because that
        // would drop the unsaved apple and banana.
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        // Choosing "Transfer Words" again while the window is up brings it forward.
        window().showTransfer();
        QCOMPARE(texts(window().destinationList()),
                 (QStringList{QStringLiteral("apple"), QStringLiteral("banana")}));
        QCOMPARE(testList().isModified(), true);

        // Another source opened meanwhile keeps the unsaved destination marked.
        const QString second = writeFile(m_dir->path(), QStringLiteral("second.dat"),
                                         "4\r\n5\r\n1\r\n\"plum\"\r\n\"stone\"\r\n");
        ui().fileAnswers << second;
        item("OpenSourceMenu")->trigger();
        QCOMPARE(texts(window().sourceList()), QStringList{QStringLiteral("plum")});
        QCOMPARE(rowCount(window().destinationList()), 2);
        QCOMPARE(testList().isModified(), true);

        // Coming back from hidden reads both lists from their files again.
        window().hide();
        window().showTransfer();
        QCOMPARE(rowCount(window().destinationList()), 0);
    }

    void listOpenedElsewhereBecomesTheSource()
    {
        showOn(m_source, path(QStringLiteral("new.dat")));
        addRows({0});
        const QString second = writeFile(m_dir->path(), QStringLiteral("second.dat"),
                                         "4\r\n5\r\n1\r\n\"plum\"\r\n\"stone\"\r\n");
        // As the main window's Open List does it.
        testList().setPath(second);
        testList().load();
        QCOMPARE(texts(window().sourceList()), QStringList{QStringLiteral("plum")});
        QCOMPARE(window().sourceName(), second);
        QCOMPARE(texts(window().destinationList()), QStringList{QStringLiteral("apple")});
        // The load clears the mark; the unsaved destination sets it again.
        QTRY_COMPARE(testList().isModified(), true);
    }

    void keyboardAndMouse()
    {
        showOn(m_source, path(QStringLiteral("new.dat")));
        QListView *source = window().sourceList();
        QListView *dest = window().destinationList();
        // Sends a real click to the middle of a row. The event goes to the viewport because
        // visualRect is given in viewport coordinates.
        auto clickRow = [](QListView *box, int row, Qt::KeyboardModifiers mods = {}) {
            QTest::mouseClick(box->viewport(), Qt::LeftButton, mods,
                              box->visualRect(rowIndex(box, row)).center());
        };
        // Row positions are needed for the clicks, so the window has to be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&window()));

        // Plain click, then Ctrl-click, selects rows 0 and 2 without row 1. Return must then do
        // what the Add button does, giving apple and cherry.
        clickRow(source, 0);
        clickRow(source, 2, Qt::ControlModifier);
        QCOMPARE(source->selectionModel()->selectedRows().size(), 2);
        QTest::keyClick(source, Qt::Key_Return);
        QCOMPARE(texts(dest), (QStringList{QStringLiteral("apple"), QStringLiteral("cherry")}));

        // A double-click: the press and release of its first click, then the second.
        clickRow(source, 1);
        QTest::mouseDClick(source->viewport(), Qt::LeftButton, {},
                           source->visualRect(rowIndex(source, 1)).center());
        QCOMPARE(rowCount(dest), 3);

        // The destination now holds apple, cherry and banana. Click and Shift-click take the first
        // two, so Delete leaves banana.
        clickRow(dest, 0);
        clickRow(dest, 1, Qt::ShiftModifier);
        QCOMPARE(dest->selectionModel()->selectedRows().size(), 2);
        QVERIFY(noneSelected(source));
        dest->setFocus();
        QTest::keyClick(dest, Qt::Key_Delete);
        QCOMPARE(texts(dest), QStringList{QStringLiteral("banana")});

        // Nothing selected: Delete only beeps.
        QTest::keyClick(dest, Qt::Key_Delete);
        // Counts beeps over the whole test, so it also shows that none of the earlier keys and
        // clicks caused one.
        QCOMPARE(ui().beeps, 1);
        QCOMPARE(source->accessibleName(), QStringLiteral("Source"));
        QCOMPARE(dest->accessibleName(), QStringLiteral("Destination"));
    }

    void listsGrowWithTheWindow()
    {
        showOn(m_source, path(QStringLiteral("new.dat")));
        const QSize before = window().sourceList()->size();
        window().resize(window().width() + 200, window().height() + 100);
        // The two lists share the extra width equally, 200 / 2 = 100 each, while the full extra
        // height of 100 goes to both because they stand side by side. The Delete button has to
        // move down with them.
        QCOMPARE(window().sourceList()->width(), before.width() + 100);
        QCOMPARE(window().sourceList()->height(), before.height() + 100);
        QCOMPARE(window().destinationList()->size(), window().sourceList()->size());
        QVERIFY(button("DeleteButton")->geometry().top() > window().destinationList()->geometry().bottom());
    }

    void addNeedsBothLists_data()
    {
        QTest::addColumn<bool>("source");
        QTest::addColumn<bool>("destination");
        QTest::addColumn<QString>("message");
        // One row for each reason to refuse. The last has both lists but no selected row, so it
        // gets past the two list checks and ends at the message about the word.
        QTest::newRow("no destination") << true << false
                                        << "You must select a destination word list.";
        QTest::newRow("no source") << false << true << "You must select a source word list.";
        QTest::newRow("nothing selected") << true << true << "This word is not in the source database.";
    }

    void addNeedsBothLists()
    {
        QFETCH(bool, source);
        QFETCH(bool, destination);
        QFETCH(QString, message);
        showOn(source ? m_source : QString(), destination ? path(QStringLiteral("new.dat")) : QString());
        // Called directly because the Add button is disabled while nothing is selected, so a click
        // could never reach these messages.
        window().addChosenWords();
        QCOMPARE(ui().messages, QStringList{message});
        QCOMPARE(rowCount(window().destinationList()), 0);
    }

    void helpShowsItsTopic()
    {
        item("HelpMenuTopic")->trigger();
        // The topic number is fixed by the help entry. The scripted user records it instead of
        // opening help.
        QCOMPARE(ui().helpTopics, QList<int>{630});
    }
};

QTEST_MAIN(TestWordTransfer)
#include "tst_wordtransfer.moc"
