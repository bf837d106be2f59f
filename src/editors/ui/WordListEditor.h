#pragma once

#include "lists/ListWriters.h"
#include "lists/ListDocument.h"
#include "widgets/ControlSet.h"

#include <QMainWindow>

class QAction;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;

namespace lexicard {

class ErrorTrap;
class ListModel;
class UndoActions;

// The word list editor: browses, adds, changes and deletes the entries of the open word
// list in place, and saves it. Its entry list is the one the list writer takes the live
// entries and their order from; each item carries its entry's index (EntryIndexRole).
// Created once, then shown and hidden; controls carry their names as object names.
class WordListEditor : public QMainWindow
{
    Q_OBJECT
public:
    explicit WordListEditor(ListDocument &list, QWidget *parent = nullptr);
    ~WordListEditor() override;

    // Shows the window, or brings it forward when it is shown already.
    void showEditor();

    // What the window does each time it becomes active: save order ticks from the
    // store, buttons for the open list, the search field emptied.
    void formActivate();

    void disableButtons();
    void enableButtons();

    // The entry list's items as the list writer takes them.
    QList<EditorRow> rows() const;
    // Index a new entry takes: one past the entries, or 0 when the entry list is empty.
    int nextEntryIndex() const;
    // Selects the last of the facts the math dialog added (the list shows them already).
    void showAddedFacts(int first, int count);

    bool saveAlphabetically() const;

    // Handlers, named as the controls and menu items they serve.
    void showChosenEntry();
    void addEntry();
    void editEntry();
    void storeEntry();
    void cancelEntry();
    void deleteEntry();
    void undoTyping();
    void save();
    void saveAndClose();
    void saveAndExit();
    void closeWithoutSaving();
    void openAnotherList();
    void addMathFacts();

    // Back to the browse state with nothing shown.
    void resetToBrowse();
    ListDocument &document() const { return m_document; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followList();
    void showLoadedPath(const QString &path);
    // After a load or a save: the rows from the top, the path.
    void showLoadedList();
    // The entry list shows the list's rows, or none while no list file is chosen.
    void showRows(bool shown);
    void buildMenus();
    void connectControls();

    void clearBoxes();
    void storeEntryAt(int index);
    void showEntry(int index);
    void showEditControls();
    void showBrowseControls();
    void setLayout(bool editing);

    int selectedPosition() const;
    // The row chosen after looking up the typed word; -1 (with a beep) for none.
    int searchedPosition(ErrorTrap &trap);
    void selectPosition(int position);
    // Makes `row` (-1: none) the chosen row, as a click does, without the selection
    // handling running.
    void setCurrentRowQuietly(int row);
    void findTyped();
    void setBoxText(QLineEdit *box, const QString &text);
    void setBoxText(QPlainTextEdit *box, const QString &text);
    void textBoxChanged(bool word);
    // Asks before dropping unsaved edits; true when the window may go.
    bool leaveWithoutSaving();
    void saveTicks();
    // Saves in the order the ticks ask for; an empty list is refused with a message.
    void saveList();
    void showWelcomeIfEmpty();
    void clipboardAction(QAction *action);
    QWidget *focusedTextBox() const;

    ListDocument &m_document;
    controls::ControlSet m_controls;
    QWidget *m_central = nullptr;
    QLineEdit *m_search = nullptr;
    QListView *m_list = nullptr;
    ListModel *m_model = nullptr;
    QLabel *m_wordLabel = nullptr;
    QLabel *m_definitionLabel = nullptr;
    QLabel *m_path = nullptr;
    QLineEdit *m_wordBox = nullptr;
    QPlainTextEdit *m_definitionBox = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_edit = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_okCommand = nullptr;
    QPushButton *m_cancelCommand = nullptr;

    QMenu *m_fileMenu = nullptr;
    QAction *m_saveAlpha = nullptr;
    QAction *m_saveEntry = nullptr;
    QAction *m_save = nullptr;
    QAction *m_exit = nullptr;
    QAction *m_undo = nullptr;
    QAction *m_addMath = nullptr;
    UndoActions *m_steps = nullptr;

    bool m_editing = false;      // Editing: the add/edit layout changes an existing entry
    int m_editedEntry = -1;      // EditedEntry
    int m_selectedPosition = -1; // SelectedPosition
    bool m_byProgram = false;    // texts put into the boxes by the program, not typed
    bool m_inEditLayout = false;
    bool m_lostToMessage = false;
    bool m_quietSelection = false; // a change of the chosen row made by the program alone
};

} // namespace lexicard
