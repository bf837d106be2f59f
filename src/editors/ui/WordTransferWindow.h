#pragma once

#include "editors/WordTransfer.h"
#include "lists/ListDocument.h"
#include "widgets/ControlSet.h"

#include <QHash>
#include <QMainWindow>

class QAction;
class QListView;
class QPushButton;

namespace lexicard {

class ErrorTrap;
class ListModel;
class PathLabel;

// "Word Transfer": copies chosen entries of the open list (the source) into a second
// word list (the destination, a second list document that lasts for the whole run, so
// the transfer opens again on the last destination) and saves it. Created once, then
// shown and hidden; it keeps its lists while it is in the background.
class WordTransferWindow : public QMainWindow
{
    Q_OBJECT
public:
    WordTransferWindow(ListDocument &list, ListDocument &destination, QWidget *parent = nullptr);
    ~WordTransferWindow() override;

    // Shows the window. Coming from hidden, both lists are read again from their files;
    // when it is already up it is only brought forward, keeping what is not saved.
    void showTransfer();

    // Reads the order marks and both lists from their files.
    void readBothLists();
    void openSource();
    void openDestination();
    void addChosenWords();
    void deleteChosenWords();
    void chooseAlphabeticalOrder();
    void chooseEntryOrder();
    void save();
    void saveAndClose();
    void saveAndExit();
    void closeWithoutSaving();
    void showHelp();

    QListView *sourceList() const { return m_source; }
    QListView *destinationList() const { return m_destination; }
    const ListDocument &destination() const { return m_destinationList; }
    QString sourceName() const;
    QString destinationName() const;
    bool saveAlphabetical() const;

signals:
    // No list is open after the window went away: the welcome dialog is wanted.
    void welcomeRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // A picture list loaded hides the window; another list loaded from elsewhere
    // becomes the source.
    void leaveForPictureList();
    void takeOpenedSource(const QString &path);

private:
    enum class SaveResult { Saved, NothingToSave, Failed };

    void buildMenus();
    void convertOldList(const QString &path);
    // What the file at `path` holds; fails with File not found when there is none.
    static ListFileKind examineListFile(const QString &path);
    // Converts an older program's word list; false when the trap ended the work.
    bool convertIfOld(ErrorTrap &trap, ListFileKind kind, const QString &path);
    bool loadSource();
    void loadDestination();
    SaveResult saveDestination();
    void saveAndHide(const QString &label);
    // Asks before unsaved changes are dropped; true when the window may go.
    bool mayLeave();
    void leaveUnsaved();

    void emptySource();
    void emptyDestination();
    void showSource();
    void listSelectionChanged(QListView *chosen);
    void clearSelections();
    // The open list loaded again for this window: the loads it makes itself do not count as another
    // list opened elsewhere, and unsaved transfers stay marked for the program's end.
    void reloadOpenList();
    void layoutControls();

    ListDocument &m_document;
    ListDocument &m_destinationList;
    controls::ControlSet m_controls;
    QListView *m_source = nullptr;
    QListView *m_destination = nullptr;
    ListModel *m_sourceRows = nullptr;      // none while no source is shown
    ListModel *m_destinationRows = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_delete = nullptr;
    PathLabel *m_sourceName = nullptr;
    PathLabel *m_destinationName = nullptr;
    QAction *m_saveAlpha = nullptr;
    QAction *m_saveEntry = nullptr;
    // The source list shows the open list's rows.
    bool m_sourceShown = false;
    // Keeps each list's selection handling from acting on what the other one does.
    bool m_inClick = false;
    bool m_ownLoad = false;
};

} // namespace lexicard
