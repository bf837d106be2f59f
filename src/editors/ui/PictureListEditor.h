#pragma once

#include "editors/ui/NewPictureList.h"
#include "lists/ListDocument.h"
#include "pictures/Pictures.h"
#include "widgets/ControlSet.h"

#include <QMainWindow>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace lexicard {

class UndoActions;
class CaptionOrder;

class PictureFinder;
class PictureBox;

// "Picture List Editor": browses, adds, changes and deletes the entries of the open
// picture list with a preview of each picture, saves the list and opens another.
// Its entry list is kept in alphabetical order; each item carries its entry's index.
class PictureListEditor : public QMainWindow
{
    Q_OBJECT
public:
    explicit PictureListEditor(ListDocument &list, QWidget *parent = nullptr);
    ~PictureListEditor() override;

    void disableButtons();
    void enableButtons();

    // Buttons and menu items.
    void addEntry();
    void editEntry();
    void deleteEntry();
    void storeEntry();
    void cancelEntry();
    void browse(); // Browse
    void save();
    void saveAndExit(); // Save and Exit, also the "OK" button
    void closeWithoutSaving();
    void openAnotherList();

    bool editing() const { return m_editing; }
    bool inEditLayout() const;
    PictureFinder *finder();
    QListView *entryList() const { return m_list; }

    // What the picture finder hands over: the picked path and its picture.
    void takeLocation(const QString &path);
    void takePicture(const PicturePtr &picture, const QString &path);

    ListDocument &document() const { return m_document; }

    // Emptied after a cancelled "Create Picture List": no list, nothing shown.
    void showNoList();
    // After a command that starts a picture list: shows the editor on a picture list,
    // says why it stays closed on a word list, shows no list otherwise.
    void openOn(NewPictureListOutcome outcome);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followList();
    // Shows the list's path, whole for screen readers too.
    void setPathLabels(const QString &path);
    void clearBoxes();
    // Makes `row` the current, selected row.
    void chooseRow(int row);
    // Chooses the entry's row (if shown) without the selection handling running.
    void chooseEntryQuietly(int entry);
    void storeEntryAt(int index);
    void showEntry(int index);
    void showEditControls();
    void showBrowseControls();
    void selectionChanged();
    void activated();
    // Whether the open list may be written as a picture list; tells the person and
    // hides the editor when it is a word list.
    bool pictureListIsOpen();
    // Cancel and the close box: false when the person keeps the window open.
    bool leaveWithoutSaving();
    void textEdited();
    // Saves through the picture list writer; an entry being edited keeps its place
    // although the save numbers the entries afresh.
    void savePictureList();
    int selectedRow() const;

    controls::ControlSet m_controls;
    ListDocument &m_document;
    QListView *m_list = nullptr;
    CaptionOrder *m_rows = nullptr;
    QLineEdit *m_search = nullptr;
    QLineEdit *m_wordBox = nullptr;
    QLineEdit *m_definitionBox = nullptr;
    QLabel *m_wordLabel = nullptr;
    QLabel *m_definitionLabel = nullptr;
    QLabel *m_pathLabel = nullptr;
    PictureBox *m_preview = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_edit = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_browse = nullptr;
    PictureFinder *m_finder = nullptr;

    bool m_editing = false; // Editing
    int m_editedEntry = -1; // EditedEntry
    bool m_modifiedBeforeEntry = false; // the list's state before the entry began
    bool m_ownSave = false;
    UndoActions *m_steps = nullptr;
};

} // namespace lexicard
