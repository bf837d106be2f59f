#pragma once

#include "editors/WordTransfer.h"
#include "lists/ListDocument.h"
#include "widgets/ControlSet.h"

#include <QHash>
#include <QMainWindow>

class QAction;
class QListWidget;
class QPushButton;

namespace lexicard {

class PathLabel;

// "Word Transfer": copies chosen entries of the open list (the source) into a second
// word list (the destination, DestinationListPath) and saves it. Created once, then
// shown and hidden; it keeps its lists while it is in the background.
class WordTransferWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit WordTransferWindow(ListDocument &list, QWidget *parent = nullptr);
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

    QListWidget *sourceList() const { return m_source; }
    QListWidget *destinationList() const { return m_destination; }
    const WordTransfer &transfer() const { return m_transfer; }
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
    bool LoadSourceDatabase();
    void LoadDestDatabase();
    SaveResult SaveDestFile();
    void saveAndHide(const QString &label);
    // Asks before unsaved changes are dropped; true when the window may go.
    bool mayLeave();
    void leaveUnsaved();

    void emptySource();
    void emptyDestination();
    void showSourceRows();
    void showDestinationRows();
    void appendDestinationRows();
    void listSelectionChanged(QListWidget *chosen);
    void clearSelections();
    void markChanged();
    // The open list loaded again for this window: the loads it makes itself do not count as another
    // list opened elsewhere, and unsaved transfers stay marked for the program's end.
    void reloadOpenList();
    void layoutControls();
    void dropUnsavedMark();

    ListDocument &m_document;
    WordTransfer m_transfer;
    controls::ControlSet m_controls;
    QListWidget *m_source = nullptr;
    QListWidget *m_destination = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_delete = nullptr;
    PathLabel *m_sourceName = nullptr;
    PathLabel *m_destinationName = nullptr;
    QAction *m_saveAlpha = nullptr;
    QAction *m_saveEntry = nullptr;
    // Added or deleted since the destination was read or saved.
    bool m_destinationChanged = false;
    // Keeps each list's selection handling from acting on what the other one does.
    bool m_inClick = false;
    bool m_ownLoad = false;
};

} // namespace lexicard
