/*
 * Drives the word list editor and the math fact dialog through their real controls, found by
 * object name, and then looks at the rows shown, the open list, the settings and the saved file. A
 * new editor, settings store, scripted user and folder are made for every case and data row, while
 * testList() is shared by the whole run and so is reset first. A typical case opens a copy of a
 * fixture, clicks or types, and compares. Answers to questions and file dialogs must be queued in
 * the scripted user before the click that asks for them.
 */
#include "support/ScriptedUi.h"
#include "support/TestFiles.h"
#include "support/TestList.h"

#include "core/RandomSource.h"
#include "core/SettingsStore.h"
#include "editors/EditorSettings.h"
#include "editors/ui/WordListEditor.h"
#include "editors/ui/MathFactsDialog.h"
#include "editors/ui/ListBoxes.h"
#include "lists/ListDocument.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace lexicard;
using namespace lexicard::test;

namespace {

QStringList fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<unreadable>")};
    QString text = QString::fromUtf8(file.readAll());
    // Without the chop, split() would add an empty string after the last line, and last() and the
    // whole-file comparisons would be off by one.
    if (text.endsWith(QStringLiteral("\r\n")))
        text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

} // namespace

class TestWordListEditor : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so that init() and cleanup() can choose the order in which these are made
    // and destroyed for each case.
    std::unique_ptr<TempStore> m_store;
    std::unique_ptr<ScriptedUi> m_ui;
    std::unique_ptr<WordListEditor> m_editor;
    std::unique_ptr<QTemporaryDir> m_dir;

    ScriptedUi &ui() { return *m_ui; }
    WordListEditor &editor() { return *m_editor; }
    // Does not return null: a misspelled or renamed control stops the whole run with its name, so
    // callers can use the result at once. It searches below the editor, so the controls of a math
    // dialog, which gets no parent here, must be looked up on the dialog itself.
    template <class T> T *child(const char *name)
    {
        T *w = m_editor->findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QListView *list() { return child<QListView>("DatabaseBox"); }
    int count() { return list()->model()->rowCount(); }
    QModelIndex row(int position) { return list()->model()->index(position, 0); }
    QLineEdit *wordBox() { return child<QLineEdit>("WordBox"); }
    QPlainTextEdit *definitionBox() { return child<QPlainTextEdit>("DefinitionBox"); }
    QPushButton *button(const char *name) { return child<QPushButton>(name); }
    QAction *item(const char *name) { return child<QAction>(name); }
    QString wordShown() { return child<QLabel>("WordLabel")->text(); }
    QString definitionShown() { return child<QLabel>("DefinitionLabel")->text(); }
    // isHidden() tells whether the box itself was hidden, whereas isVisible() would also be false
    // whenever the editor window is not on screen.
    bool editLayout() { return !wordBox()->isHidden(); }
    // The rows as displayed, in box order. Deleted entries are absent, and an unsaved word keeps
    // its outer spaces, as "Avocado " does.
    QStringList items()
    {
        QStringList texts;
        for (int i = 0; i < count(); ++i)
            texts << row(i).data().toString();
        return texts;
    }
    QString selectedText()
    {
        const auto selected = list()->selectionModel()->selectedIndexes();
        return selected.isEmpty() ? QStringLiteral("<none>") : selected.front().data().toString();
    }

    // Copies a fixture to a folder of the test's own and opens it, as a load does.
    QString open(const char *fixture)
    {
        const QString path = m_dir->filePath(QString::fromLatin1(fixture));
        // QFile::copy() refuses to overwrite, so a copy left by an earlier open() in the same case
        // has to go first.
        QFile::remove(path);
        QFile::copy(
            QDir(QStringLiteral(LEXICARD_TEST_FIXTURES)).filePath(QString::fromLatin1(fixture)),
            path);
        // The copy takes over the permissions of the fixture; from a read-only source tree it
        // would be read-only too, and saving to it would fail.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        testList().setPath(path);
        testList().load();
        editor().showEditor();
        return path;
    }
    // The word must match exactly, case and spaces included. If it is not found, QVERIFY2 leaves
    // this helper alone: the case is marked as failed but carries on in the caller.
    void select(const QString &word)
    {
        const auto found =
            list()->model()->match(row(0), Qt::DisplayRole, word, 1, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(word));
        list()->setCurrentIndex(found.front());
    }
    void typeEntry(const QString &word, const QString &definition)
    {
        wordBox()->setText(word);
        definitionBox()->setPlainText(definition);
    }
    // Takes the whole way through the add layout and ends back in the browse layout, provided the
    // word is not blank.
    void addEntry(const QString &word, const QString &definition)
    {
        button("AddButton")->click();
        typeEntry(word, definition);
        button("OKButton")->click();
    }

    // The math dialog as the editor's menu opens it.
    std::unique_ptr<MathFactsDialog> mathDialog()
    {
        // The editor's next entry index is read here, so words must be typed in before the dialog
        // is made if the facts are to come after them.
        auto dialog = std::make_unique<MathFactsDialog>(testList(), editor().nextEntryIndex());
        QObject::connect(dialog.get(), &MathFactsDialog::factsAdded, &editor(),
                         &WordListEditor::showAddedFacts);
        return dialog;
    }

private slots:
    // Qt Test runs this before each case and each data row. The list outlives them, so it is reset
    // before the new editor is attached to it, and the store is made before anything that might
    // read a setting.
    void init()
    {
        m_store = std::make_unique<TempStore>();
        m_ui = std::make_unique<ScriptedUi>();
        m_dir = std::make_unique<QTemporaryDir>();
        resetOpenList();
        m_editor = std::make_unique<WordListEditor>(testList());
    }

    // The editor goes first, while the scripted user, the folder and the store it worked with
    // still exist. This also runs after a failed case, so nothing is carried into the next one.
    void cleanup()
    {
        m_editor.reset();
        m_ui.reset();
        m_dir.reset();
        m_store.reset();
    }

    void designCaptionsAndMenus()
    {
        QCOMPARE(editor().windowTitle(), QStringLiteral("Word List Editor"));
        // Captions carry an ampersand that marks the access key; it is dropped so that moving the
        // key to another letter does not break the comparison.
        const auto plain = [](QString s) { return s.remove(QLatin1Char('&')); };
        QCOMPARE(plain(button("OKCommand")->text()), QStringLiteral("Save and Exit"));
        QCOMPARE(plain(button("EditButton")->text()), QStringLiteral("Edit"));
        QCOMPARE(plain(item("SaveAlphaMenu")->text()),
                 QStringLiteral("Save In Alphabetical Order"));
        QCOMPARE(item("SaveMenu")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(item("EditMenuUndo")->shortcut(), QKeySequence(QStringLiteral("Ctrl+U")));
        QCOMPARE(plain(item("AddMathMenu")->text()), QStringLiteral("Add Math Functions"));
        QVERIFY(item("AddMathMenu")->isVisible());
        // A sweep over whatever the editor contains, so a new control that takes the focus must be
        // given an accessible name. Menus, scroll bars and the inner widgets that Qt names with
        // "qt_" are left out.
        for (QWidget *w : editor().findChildren<QWidget *>()) {
            if (w->focusPolicy() != Qt::NoFocus && !w->inherits("QMenu") &&
                !w->inherits("QMenuBar") && !w->inherits("QScrollBar") &&
                w->parentWidget() != nullptr && !w->objectName().startsWith(QLatin1String("qt_")))
                QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        }
    }

    void addEditDeleteThenSave_data()
    {
        QTest::addColumn<bool>("alphabetical");
        QTest::addColumn<QStringList>("entries");
        // The expected lines are joined with "|" and split again, so no text here may contain that
        // character. The two rows differ just in where the added word goes: sorted to the front,
        // or last as it was typed.
        const QString avocado = QStringLiteral("\"Avocado\"|\"green and creamy\"");
        const QString rest = QStringLiteral("\"Banana\"|\"a long yellow fruit\"|"
                                            "\"cherries\"|\"small and 'dark' red\"|"
                                            "\"date\"|\"a sweet brown fruit\"");
        QTest::newRow("alphabetical") << true << (avocado + QLatin1Char('|') + rest).split('|');
        QTest::newRow("entry order") << false << (rest + QLatin1Char('|') + avocado).split('|');
    }

    void addEditDeleteThenSave()
    {
        QFETCH(bool, alphabetical);
        QFETCH(QStringList, entries);
        const QString path = open("fruit_sorted.dat");
        QCOMPARE(items(), (QStringList{"apple", "Banana", "cherry", "date"}));
        QCOMPARE(wordShown(), QStringLiteral("apple"));

        select(QStringLiteral("cherry"));
        QCOMPARE(definitionShown(), QStringLiteral("a small dark red fruit"));
        button("EditButton")->click();
        QVERIFY(editLayout());
        // With its two quotes and the line break this definition has 20 characters, the 20 in the
        // saved header. In the file the quotes have become apostrophes and the break a space.
        typeEntry(QStringLiteral("cherries"), QStringLiteral("small and \"dark\"\nred"));
        button("OKButton")->click();
        QVERIFY(!editLayout());
        QCOMPARE(items(), (QStringList{"apple", "Banana", "cherries", "date"}));

        addEntry(QStringLiteral("Avocado "), QStringLiteral("green and creamy"));
        // A new word goes to the end of the box, unsorted and with its trailing space, and becomes
        // the selected row. Sorting and trimming wait until the save.
        QCOMPARE(items().last(), QStringLiteral("Avocado "));
        QCOMPARE(selectedText(), QStringLiteral("Avocado "));

        select(QStringLiteral("apple"));
        button("DeleteButton")->click();
        QVERIFY(testList().isModified());

        // Alphabetical order is the default, so just the entry order row has to use the menu.
        if (!alphabetical)
            item("SaveEntryMenu")->trigger();
        QCOMPARE(item("SaveAlphaMenu")->isChecked(), alphabetical);
        item("SaveMenu")->trigger();
        // Lengths of the stored texts, before trimming and cleaning; apple is gone.
        QCOMPARE(fileLines(path), (QStringList{"8", "20", "4"} + entries));
        QVERIFY(!testList().isModified());
        QCOMPARE(items().size(), 4);
        // After the save the box shows "Avocado" without the space, so the rows now match what was
        // written and no longer what was typed.
        QCOMPARE(items().contains(QStringLiteral("Avocado")), true);
        QVERIFY(ui().messages.isEmpty() && ui().reports.isEmpty());
    }

    // Edit, Undo and Redo name the step they take back or do again; "changed" follows
    // them back to the saved list. None of them acts while an entry is being edited.
    void undoAndRedoSteps()
    {
        open("fruit_sorted.dat");
        // There are two kinds of undo in the menu: this item goes back over whole steps of the
        // list with Ctrl+Z, while EditMenuUndo, on Ctrl+U, restores the two boxes during an edit.
        QAction *undo = item("EditMenuUndoStep");
        QAction *redo = item("EditMenuRedoStep");
        QCOMPARE(undo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(redo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
        QVERIFY(!undo->isEnabled() && !redo->isEnabled());

        addEntry(QStringLiteral("fig"), QStringLiteral("purple"));
        select(QStringLiteral("apple"));
        button("DeleteButton")->click();
        QCOMPARE(items(), (QStringList{"Banana", "cherry", "date", "fig"}));
        QCOMPARE(undo->text(), QStringLiteral("Und&o Delete Entry"));

        undo->trigger();
        // apple comes back in its old first place and not at the end, so undoing a delete leaves
        // the order as it was.
        QCOMPARE(items(), (QStringList{"apple", "Banana", "cherry", "date", "fig"}));
        QCOMPARE(undo->text(), QStringLiteral("Und&o Add Entry"));
        QCOMPARE(redo->text(), QStringLiteral("&Redo Delete Entry"));
        // One step is back but "fig" is still added, so the list differs from the saved one. The
        // next undo reaches the saved state and clears the mark without a save.
        QVERIFY(testList().isModified());
        undo->trigger();
        QCOMPARE(items(), (QStringList{"apple", "Banana", "cherry", "date"}));
        QVERIFY(!testList().isModified());
        redo->trigger();
        QCOMPARE(items().last(), QStringLiteral("fig"));
        QVERIFY(testList().isModified());

        // At this point the add can be undone and the delete can still be redone. Opening the add
        // layout turns both items off, and Cancel must bring both back, which shows that leaving
        // without storing drops no step.
        button("AddButton")->click();
        QVERIFY(!undo->isEnabled() && !redo->isEnabled());
        button("CancelButton")->click();
        QVERIFY(undo->isEnabled() && redo->isEnabled());
    }

    void entryOrderKeepsTheListOrder()
    {
        const QString path = open("animals.dat");
        addEntry(QStringLiteral("bee"), QStringLiteral("it buzzes"));
        item("SaveEntryMenu")->trigger();
        item("SaveMenu")->trigger();
        // Skips the 3 header lines and takes 4 entries of 2 lines each. The file stays unsorted,
        // with the new word after the loaded ones.
        QCOMPARE(fileLines(path).mid(3, 8).join(QLatin1Char('|')),
                 QStringLiteral("\"zebra\"|\"a striped horse\"|\"ant\"|\"a small insect\"|"
                                "\"moth\"|\"a night insect\"|\"bee\"|\"it buzzes\""));
    }

    void selectionAfterDelete_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QString>("selected");
        // With the first row gone the selection moves to the new first row; otherwise it moves to
        // the row above. Deleting cherry in row 2 selects Banana in row 1.
        QTest::newRow("first") << "fruit_sorted.dat"
                               << "apple"
                               << "Banana";
        QTest::newRow("middle") << "fruit_sorted.dat"
                                << "cherry"
                                << "Banana";
        QTest::newRow("last") << "fruit_sorted.dat"
                              << "date"
                              << "cherry";
        QTest::newRow("only") << "one.dat"
                              << "apple"
                              << "<none>";
    }

    void selectionAfterDelete()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, deleted);
        QFETCH(QString, selected);
        // The temporary byte array lives until open() has returned, so the pointer passed stays
        // valid throughout the call.
        open(fixture.toLatin1().constData());
        select(deleted);
        // The entry index has to be fetched before the click, since the row disappears. The entry
        // itself stays at that index and is just marked deleted.
        const int index = list()->currentIndex().data(EntryIndexRole).toInt();
        button("DeleteButton")->click();
        QVERIFY(!items().contains(deleted));
        QVERIFY(testList().entries().at(index).deleted);
        QCOMPARE(selectedText(), selected);
        QCOMPARE(wordShown(), selected == QStringLiteral("<none>") ? QString() : selected);
    }

    void loadCutShortShowsTheRowsRead()
    {
        // The second entry has no definition; No ends the reading before any row is
        // selected, and the row read before it is shown all the same.
        const QString path = m_dir->filePath(QStringLiteral("cut.dat"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("1\r\n1\r\n2\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n");
        file.close();
        ui().defaultAnswer = Answer::No;
        // No showEditor() follows: the editor made in init() has to fill its box from the load
        // alone, even from one that ends early.
        testList().setPath(path);
        testList().load();
        QCOMPARE(items(), QStringList{"a"});
        QCOMPARE(selectedText(), QStringLiteral("<none>"));
    }

    void deleteWithoutSelectionBeeps()
    {
        open("fruit_sorted.dat");
        // Opening a list selects its first row, so the selection must be cleared to get to this
        // state.
        list()->setCurrentIndex(QModelIndex());
        button("DeleteButton")->click();
        QCOMPARE(ui().beeps, 1);
        QCOMPARE(items().size(), 4);
    }

    void cancel_data()
    {
        QTest::addColumn<QString>("change"); // "", "typing", "delete"
        QTest::addColumn<Answer>("answer");
        QTest::newRow("nothing changed") << "" << Answer::Yes;
        QTest::newRow("typed, No") << "typing" << Answer::No;
        QTest::newRow("typed, Yes") << "typing" << Answer::Yes;
        QTest::newRow("deleted, No") << "delete" << Answer::No;
        QTest::newRow("deleted, Yes") << "delete" << Answer::Yes;
    }

    void cancel()
    {
        QFETCH(QString, change);
        QFETCH(Answer, answer);
        open("fruit_sorted.dat");
        if (change == QStringLiteral("typing")) {
            select(QStringLiteral("Banana"));
            button("EditButton")->click();
            wordBox()->setText(QStringLiteral("Bananas"));
            button("OKButton")->click();
        } else if (change == QStringLiteral("delete")) {
            select(QStringLiteral("Banana"));
            button("DeleteButton")->click();
        }
        // Keeps the rows after the edit, so the No branch can show that refusing to leave loses
        // nothing.
        const QStringList edited = items();
        // Queued for the unchanged list as well, where it must stay unused: with nothing to lose,
        // the editor closes without a question.
        ui().questionAnswers << answer;
        button("CancelCommand")->click();

        if (change.isEmpty()) {
            QVERIFY(ui().questions.isEmpty());
            QVERIFY(!editor().isVisible());
            return;
        }
        QCOMPARE(ui().questions, QStringList{"Do you really want to exit without saving changes?"});
        if (answer == Answer::No) {
            QVERIFY(editor().isVisible());
            QCOMPARE(items(), edited);
            QVERIFY(testList().isModified());
        } else {
            // Yes puts the saved rows back into the shared list, so the dropped edit is gone from
            // the document too and not just from the window.
            QVERIFY(!editor().isVisible());
            QCOMPARE(items(), (QStringList{"apple", "Banana", "cherry", "date"}));
            QVERIFY(!testList().isModified());
        }
    }

    void closeBoxAsksLikeCancel()
    {
        open("fruit_sorted.dat");
        select(QStringLiteral("date"));
        button("DeleteButton")->click();
        ui().questionAnswers << Answer::No;
        // close() returns false when the editor refuses to go. After the Yes below, 4 rows mean
        // that the deleted "date" is back.
        QVERIFY(!editor().close());
        QVERIFY(editor().isVisible());
        ui().questionAnswers << Answer::Yes;
        QVERIFY(editor().close());
        QCOMPARE(items().size(), 4);
    }

    void saveKeepsThePosition()
    {
        open("animals.dat"); // zebra, ant, moth
        select(QStringLiteral("ant"));
        item("SaveMenu")->trigger(); // alphabetical: ant, moth, zebra
        QCOMPARE(items(), (QStringList{"ant", "moth", "zebra"}));
        // The row number is kept, not the word: sorting moved "ant" to row 0, and row 1 now holds
        // "moth".
        QCOMPARE(list()->currentIndex().row(), 1);
        QCOMPARE(wordShown(), QStringLiteral("moth"));
    }

    // The list writer only tells that nothing could be saved; the editor says why, in the
    // words the person has always seen, and the file stays as it was.
    void emptyListIsRefusedByTheEditor()
    {
        const QString path = open("animals.dat");
        const QByteArray before = fileBytes(path);
        // The entries are not removed but given words of spaces, so the list has entries and yet
        // no word to save.
        QList<ListEntry> blank = testList().entries();
        for (ListEntry &entry : blank)
            entry.word = QStringLiteral("   ");
        setTestEntries(blank);
        item("SaveMenu")->trigger();
        QCOMPARE(m_ui->messages,
                 QStringList{QStringLiteral(
                     "This word list does not contain any words. It will not be saved.")});
        QCOMPARE(fileBytes(path), before);
    }

    void saveOrderTicks()
    {
        open("fruit_sorted.dat");
        item("SaveEntryMenu")->trigger();
        QVERIFY(!item("SaveAlphaMenu")->isChecked() && item("SaveEntryMenu")->isChecked());
        // Choosing the ticked item again switches to the other order, so one of the two stays
        // ticked.
        item("SaveEntryMenu")->trigger();
        QVERIFY(item("SaveAlphaMenu")->isChecked() && !item("SaveEntryMenu")->isChecked());

        // Left by Cancel: the tick is lost at the next activation.
        item("SaveEntryMenu")->trigger();
        button("CancelCommand")->click();
        editor().showEditor();
        QVERIFY(item("SaveAlphaMenu")->isChecked() && !item("SaveEntryMenu")->isChecked());

        // Kept by Save and Exit.
        item("SaveEntryMenu")->trigger();
        button("OKCommand")->click();
        QVERIFY(!editor().isVisible());
        // The ticks are stored as the texts "True" and "False", one for each menu item, under the
        // item's object name.
        QCOMPARE(settings::read(settings::WordListApp, QStringLiteral("SaveOptions"),
                                QStringLiteral("SaveEntryMenu"), QString()),
                 QStringLiteral("True"));
        QCOMPARE(settings::read(settings::WordListApp, QStringLiteral("SaveOptions"),
                                QStringLiteral("SaveAlphaMenu"), QString()),
                 QStringLiteral("False"));
        editor().showEditor();
        QVERIFY(!item("SaveAlphaMenu")->isChecked() && item("SaveEntryMenu")->isChecked());
    }

    void saveAndExitButtonFollowsTheListKind()
    {
        const QString path = open("fruit_sorted.dat");
        const QStringList before = fileLines(path);
        select(QStringLiteral("apple"));
        button("DeleteButton")->click();
        testList().setKind(PictureListKind); // a new list that carries the other kind
        // With a picture list open this button closes the editor without writing the word list, so
        // the file must still have its old lines. ExitMenu, tried next, does write.
        button("OKCommand")->click();
        QCOMPARE(fileLines(path), before);
        editor().showEditor();
        item("ExitMenu")->trigger();
        QVERIFY(fileLines(path) != before);
    }

    void openPictureListOrCancel()
    {
        const QString path = open("fruit_sorted.dat");
        select(QStringLiteral("apple"));
        button("DeleteButton")->click();

        // Cancelled: the list has been saved and stays open.
        ui().fileAnswers << std::nullopt;
        item("OpenMenu")->trigger();
        QCOMPARE(fileLines(path).at(2), QStringLiteral("3"));
        QCOMPARE(testList().path(), path);
        QVERIFY(ui().messages.isEmpty() && ui().reports.isEmpty());

        const QString pictures =
            QDir(QStringLiteral(LEXICARD_TEST_FIXTURES)).filePath(QStringLiteral("pictures.dat"));
        ui().fileAnswers << pictures;
        item("OpenMenu")->trigger();
        QCOMPARE(ui().messages,
                 QStringList{"This is not a word list. The word list editor will be closed."});
        QVERIFY(!editor().isVisible());
        // QCOMPARE wants the same type on both sides, hence the cast to short. The picture list
        // stays open although the editor has closed on it.
        QCOMPARE(testList().kind(), short(PictureListKind));
        QCOMPARE(testList().path(), pictures);
    }

    void undo()
    {
        open("fruit_sorted.dat");
        select(QStringLiteral("Banana"));
        button("EditButton")->click();
        typeEntry(QStringLiteral("Plantain"), QStringLiteral("a cooking banana"));
        QVERIFY(item("EditMenuUndo")->isEnabled());
        // One undo restores both boxes to the stored entry, after which there is nothing left to
        // take back and the item goes off.
        item("EditMenuUndo")->trigger();
        QCOMPARE(wordBox()->text(), QStringLiteral("Banana"));
        QCOMPARE(definitionBox()->toPlainText(), QStringLiteral("a long yellow fruit"));
        QVERIFY(!item("EditMenuUndo")->isEnabled());
        button("CancelButton")->click();

        // Add with a typed word that is not in the list: the word box starts with it.
        auto *search = child<QLineEdit>("DatabaseBoxText");
        // Typing a word with no match clears the selection, and the text is then carried over into
        // the add layout.
        QTest::keyClicks(search, QStringLiteral("kiwi"));
        QCOMPARE(selectedText(), QStringLiteral("<none>"));
        button("AddButton")->click();
        QCOMPARE(wordBox()->text(), QStringLiteral("kiwi"));
        definitionBox()->setPlainText(QStringLiteral("green inside"));
        // Undo goes back to two blank boxes, not to the "kiwi" that was filled in, because a new
        // entry has no stored text to return to.
        item("EditMenuUndo")->trigger();
        QVERIFY(wordBox()->text().isEmpty() && definitionBox()->toPlainText().isEmpty());
    }

    // Enter in the definition starts a new line; Ctrl+Enter stores the entry.
    void ctrlEnterInTheDefinitionStores()
    {
        open("fruit_sorted.dat");
        button("AddButton")->click();
        QTest::keyClicks(wordBox(), QStringLiteral("kiwi"));
        QTest::keyClicks(definitionBox(), QStringLiteral("green"));
        QTest::keyClick(definitionBox(), Qt::Key_Return);
        QVERIFY(editLayout());
        QVERIFY(definitionBox()->toPlainText().contains(QLatin1Char('\n')));
        QVERIFY(definitionBox()->toolTip().contains(QStringLiteral("Ctrl+Enter")));
        QTest::keyClick(definitionBox(), Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(!editLayout());
        // Looks into the document itself, since a closed edit layout alone would not show that the
        // entry was stored.
        bool stored = false;
        for (const ListEntry &e : testList().entries())
            stored = stored || e.word == QStringLiteral("kiwi");
        QVERIFY(stored);
    }

    void typedWordAndEnterEdits()
    {
        open("fruit_sorted.dat");
        auto *search = child<QLineEdit>("DatabaseBoxText");
        // The outer spaces and the capitals must not matter: "  CHERRY " finds "cherry", and Enter
        // opens it for editing.
        QTest::keyClicks(search, QStringLiteral("  CHERRY "));
        QTest::keyClick(search, Qt::Key_Return);
        QVERIFY(editLayout());
        QCOMPARE(selectedText(), QStringLiteral("cherry"));
        QCOMPARE(wordBox()->text(), QStringLiteral("cherry"));
        // Escape leaves the add/edit layout.
        QTest::keyClick(wordBox(), Qt::Key_Escape);
        QVERIFY(!editLayout());

        // A word added since the load, out of order, is still found.
        addEntry(QStringLiteral("avocado"), QStringLiteral("green"));
        select(QStringLiteral("apple"));
        // Typing moves the selection from apple to avocado, and Delete follows it. The new word
        // sits after "date", so a search that relied on sorted rows would miss it.
        QTest::keyClicks(search, QStringLiteral("Avocado"));
        button("DeleteButton")->click();
        QVERIFY(!items().contains(QStringLiteral("avocado")));
        QVERIFY(items().contains(QStringLiteral("apple")));
    }

    void blankWordIsNotStored()
    {
        open("fruit_sorted.dat");
        button("AddButton")->click();
        typeEntry(QStringLiteral("   "), QStringLiteral("nothing"));
        button("OKButton")->click();
        // The refusal stays in the add layout, where the person can still type a word, and saving
        // remains off until that layout is left.
        QVERIFY(editLayout());
        QCOMPARE(items().size(), 4);
        QVERIFY(!item("EditMenuUndo")->isEnabled());
        QVERIFY(!button("OKCommand")->isEnabled() && !item("SaveMenu")->isEnabled());
    }

    void keysOnButtonsBeepInBrowseLayout()
    {
        open("fruit_sorted.dat");
        // Q is a key that the button has no use for; the browse layout answers it with a beep. The
        // count adds up over the case, so 1 after the second key means that no further beep came.
        QTest::keyClick(button("AddButton"), Qt::Key_Q);
        QCOMPARE(ui().beeps, 1);
        button("AddButton")->click();
        QTest::keyClick(button("OKButton"), Qt::Key_Q);
        QCOMPARE(ui().beeps, 1); // the add/edit layout lets every key pass
    }

    void noListDisablesTheButtons()
    {
        // No list has been opened yet, as init() has just reset it; the opening below must turn
        // the buttons on.
        editor().showEditor();
        QVERIFY(!button("AddButton")->isEnabled() && !button("DeleteButton")->isEnabled());
        open("fruit_sorted.dat");
        QVERIFY(button("AddButton")->isEnabled() && button("EditButton")->isEnabled());
        QCOMPARE(child<QLabel>("Label4")->text(), testList().path());
        // Named for what it is, the whole path for screen readers.
        QCOMPARE(child<QLabel>("Label4")->accessibleName(), QStringLiteral("List file"));
        QCOMPARE(child<QLabel>("Label4")->accessibleDescription(), testList().path());
    }

    void enlargingGrowsTheListAndBoxes()
    {
        open("fruit_sorted.dat");
        // The sizes are noted before the resize. The list must take at least the whole 200 of
        // extra height, and the exit button must move by exactly the 300 of extra width, keeping
        // its distance from the right edge.
        const QSize listBefore = list()->size();
        const QSize definitionBefore = child<QLabel>("DefinitionLabel")->size();
        const QPoint exitBefore = button("OKCommand")->pos();
        editor().resize(editor().size() + QSize(300, 200));
        QVERIFY(list()->height() >= listBefore.height() + 200);
        QVERIFY(list()->width() > listBefore.width());
        QVERIFY(child<QLabel>("DefinitionLabel")->width() > definitionBefore.width());
        QCOMPARE(button("OKCommand")->x(), exitBefore.x() + 300);
        QVERIFY(child<QLabel>("DefinitionLabel")->geometry().right() <
                button("DeleteButton")->geometry().right() + 300);
    }

    // --- the math fact dialog ---

    void factDialogDefaultsWithNothingStored()
    {
        auto made = mathDialog();
        MathFactsDialog &dialog = *made;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Add Math Funtions To List"));
        for (const char *name : {"AddCheck", "SubCheck", "MultCheck", "DivCheck"})
            QVERIFY2(dialog.findChild<QCheckBox *>(QString::fromLatin1(name))->isChecked(), name);
        QCOMPARE(dialog.findChild<QCheckBox *>(QStringLiteral("AddCheck"))->text(),
                 QStringLiteral("Additon"));
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("FromText"))->text(),
                 QStringLiteral("1"));
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("ToText"))->text(),
                 QStringLiteral("10"));
        auto *all = dialog.findChild<QRadioButton *>(QStringLiteral("AllOption"));
        QVERIFY(all->isChecked());
        QCOMPARE(all->text(), QStringLiteral("Include all possible combinations in this range.."));
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("RandomText"))->text(),
                 QStringLiteral("10"));
        QVERIFY(!dialog.findChild<QCheckBox *>(QStringLiteral("NegCheck"))->isChecked());
        QVERIFY(ui().messages.isEmpty());

        // Setting the text is enough to start the check, without leaving the box. The bad text is
        // replaced by "1", not by the starting value of 10.
        dialog.findChild<QLineEdit *>(QStringLiteral("RandomText"))->setText(QStringLiteral("a"));
        QCOMPARE(ui().messages, QStringList{"Please enter a number"});
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("RandomText"))->text(),
                 QStringLiteral("1"));
    }

    // A stored setting whose control was renamed would silently stop being kept.
    void storedSettingsHaveTheirControls()
    {
        auto made = mathDialog();
        // Goes through the same tables that name the stored settings, so a setting added there is
        // covered without a change here. The save order fields are menu items, which are QAction
        // objects and not widgets.
        for (const auto &f : mathsettings::fields())
            QVERIFY2(made->findChild<QWidget *>(QString::fromLatin1(f.control)), f.control);
        for (const auto &f : saveorder::fields(saveorder::EditorSection))
            QVERIFY2(editor().findChild<QAction *>(QString::fromLatin1(f.control)), f.control);
    }

    void factsComeAfterTypedWords()
    {
        const QString path = open("fruit_sorted.dat");
        addEntry(QStringLiteral("zebra"), QStringLiteral("a striped horse"));
        {
            auto made = mathDialog();
            MathFactsDialog &dialog = *made;
            for (const char *name : {"SubCheck", "MultCheck", "DivCheck"})
                dialog.findChild<QCheckBox *>(QString::fromLatin1(name))->setChecked(false);
            // The range is given backwards on purpose. From 3 to 1 is turned round, so the box
            // then shows 1 and the stored upper end is 3.
            dialog.findChild<QLineEdit *>(QStringLiteral("FromText"))->setText(QStringLiteral("3"));
            dialog.findChild<QLineEdit *>(QStringLiteral("ToText"))->setText(QStringLiteral("1"));
            dialog.addFacts();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("FromText"))->text(),
                     QStringLiteral("1"));
        }
        // The first 4 rows are the fixture's. After zebra come the sums of 1 to 3 with 1 to 3,
        // nine facts from 1 + 1 = 2 to 3 + 3 = 6, with the answer as the word and the problem as
        // the definition. That makes 4 + 1 + 9 = 14 entries, the count in the saved header.
        QCOMPARE(items().mid(4),
                 (QStringList{"zebra", "2", "3", "4", "3", "4", "5", "4", "5", "6"}));
        QCOMPARE(list()->currentIndex().row(), count() - 1);
        QCOMPARE(definitionShown(), QStringLiteral("3 + 3"));
        QCOMPARE(settings::read(settings::MathListApp, QStringLiteral("Range"),
                                QStringLiteral("To"), QString()),
                 QStringLiteral("3"));
        for (int i = 0; i < count(); ++i) // every item refers to its own entry
            QCOMPARE(row(i).data(EntryIndexRole).toInt(), i);

        item("SaveEntryMenu")->trigger();
        item("SaveMenu")->trigger();
        QCOMPARE(fileLines(path).at(2), QStringLiteral("14"));
        QCOMPARE(fileLines(path).last(), QStringLiteral("\"3 + 3\""));
    }

    void factsAreUnsavedWork()
    {
        open("fruit_sorted.dat");
        // A fixed seed makes the random facts the same in each run.
        MathFactsDialog::setRandomFactory([] { return makeSeededRandom(5); });
        {
            auto made = mathDialog();
            MathFactsDialog &dialog = *made;
            dialog.findChild<QRadioButton *>(QStringLiteral("RandomOption"))->setChecked(true);
            dialog.findChild<QLineEdit *>(QStringLiteral("RandomText"))
                ->setText(QStringLiteral("2"));
            dialog.addFacts();
        }
        // The factory is set on the class, not on one dialog, so it has to be cleared or later
        // cases would get the seeded numbers too.
        MathFactsDialog::setRandomFactory({});
        // Two random facts for each of the four operations, all ticked by default, give 8 on top
        // of the 4 loaded words.
        QCOMPARE(items().size(), 4 + 8);
        QVERIFY(testList().isModified());
        ui().questionAnswers << Answer::Yes;
        button("CancelCommand")->click();
        QCOMPARE(ui().questions.size(), 1);
        QCOMPARE(items().size(), 4);
    }

    void refusedOrCancelledFactsAddNothing()
    {
        open("fruit_sorted.dat");
        auto made = mathDialog();
        MathFactsDialog &dialog = *made;
        // All pairs from 1 to 200 would be 200 x 200 = 40,000 additions alone. The request is
        // refused as a whole, with one message, and not filled up to some limit.
        dialog.findChild<QLineEdit *>(QStringLiteral("ToText"))->setText(QStringLiteral("200"));
        dialog.addFacts();
        QCOMPARE(ui().messages.size(), 1);
        QVERIFY(ui().messages.front().contains(QStringLiteral("No facts were added.")));
        QVERIFY(dialog.result() != QDialog::Accepted);
        QCOMPARE(items().size(), 4);
        // The rows leave out deleted entries, so the entries are counted as well to show that
        // nothing was added and then hidden.
        QCOMPARE(testList().entries().size(), 4);

        // A range that would be accepted, so it is the cancelling and not the size that keeps the
        // facts out.
        dialog.findChild<QLineEdit *>(QStringLiteral("ToText"))->setText(QStringLiteral("3"));
        dialog.cancel();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(items().size(), 4);
        QVERIFY(!testList().isModified());
        // Nothing is stored unless facts were added.
        QCOMPARE(settings::read(settings::MathListApp, QStringLiteral("Range"),
                                QStringLiteral("To"), QStringLiteral("<absent>")),
                 QStringLiteral("<absent>"));
    }
};

// Makes a full QApplication, which widgets need before the first of them is created.
QTEST_MAIN(TestWordListEditor)
#include "tst_wordlisteditor.moc"
