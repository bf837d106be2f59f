#pragma once

#include "cards/MainWindowOptions.h"
#include "app/ListExchange.h"
#include "app/ProgramWindows.h"
#include "cards/CardSet.h"
#include "cards/BingoGame.h"
#include "cards/CardGenerator.h"
#include "lists/ListDocument.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lexicard {

struct StarterList;
class AboutForm;
class CallerWindow;
class CardCheckWindow;
class WordListEditor;
class NewListDialog;
class WordTransferWindow;
class PictureListEditor;
class Preview;
class Welcome;

// The main window: list, card type and options, Create Set and Preview, menus.
// Controls and menu items carry their names as object names.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(ProgramWindows &windows, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Loads the window: stored options, layout in flash card mode, then the list named
    // on the command line or, with none, the welcome dialog (modal).
    void formLoad(const QStringList &arguments);

    // Shows the frames of one mode, sizes the window for it and places it.
    void placeControls(bool bingo);

    void readSettings();
    void storeSettings();

    // The card options as the controls show them now.
    CardOptions currentOptions() const;
    const CardSet &cardSet() const { return m_set; }

    Preview *preview() const;

    // What the window shows of the open list.
    void setReplaceChecksEnabled(bool enabled);
    // After a load or a save: menus, labels and captions for the list as it is now.
    void showLoadedList();
    void showListMenus(short kind);
    void setPathLabels(const QString &path);
    void showCountAndCaptions(short kind, short entryCount);
    void disablePreview();
    ListDocument &list() const { return m_list; }
    // The other windows of the program.
    ProgramWindows &windows() const { return m_windows; }

    // Opens `path` as the open list, as "Open List" does once a file is chosen.
    void openListFile(const QString &path);
    // "Open Starter List": the teacher's copy of a ready-made list, made at its first
    // opening.
    void openStarterList(const StarterList &starter);
    ListExchange &listExchange() { return m_exchange; }

    // Menu and button handlers.
    void openList();
    void newPictureList();
    void printerSetup();
    void switchErrorLog();
    void exitProgram();
    void createSet();
    void showPreview();
    // Takes the rows and columns a flash card size gives; a flash set shown in the
    // preview is made again for them.
    void useFlashGrid(int rows, int cols);
    // "Call Words" and "Check a Card" for the bingo set made last; nullptr before one.
    CallerWindow *callWords();
    CardCheckWindow *checkCard();
    const BingoGame *bingoGame() const { return m_game.get(); }

signals:
    // The program ends now: every window goes without further questions.
    void programEnding();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    // The control the table names `name`.
    template <typename T> T *control(const char *name) const
    {
        return findChild<T *>(QString::fromLatin1(name));
    }
    void numberBoxChanged(QLineEdit *box);
    void applySetting(const mainwindow::OptionField &option,
                      const mainwindow::CheckedValue &value);
    mainwindow::CheckedValue shownValue(const mainwindow::OptionField &option) const;
    void applyDesignValues();
    void stretchLine();
    void tellOptionsNotSaved();
    // Keeps the bingo set just made for playing, and forecasts its games.
    void startGame(const CardOptions &options, const ListContent &list);
    // The game with the options the preview prints it with now.
    BingoGame *currentGame();
    void endProgram();
    // Unsaved edits of any list window are never dropped without asking.
    bool mayEndProgram();

    ProgramWindows &m_windows;
    ListDocument &m_list;
    // The word transfer's destination: named by the new list dialog or the transfer
    // itself, it lasts for the whole run.
    QWidget *m_central = nullptr;
    QLabel *m_fileLabel = nullptr;
    QLabel *m_countLabel = nullptr;
    QFrame *m_line = nullptr;
    QRadioButton *m_flashOption = nullptr;
    QRadioButton *m_bingoOption = nullptr;
    QPushButton *m_createCommand = nullptr;
    QPushButton *m_previewCommand = nullptr;
    QGroupBox *m_flashFormat = nullptr;
    QGroupBox *m_flashOptions = nullptr;
    QGroupBox *m_bingoFormat = nullptr;
    QGroupBox *m_bingoOptions = nullptr;
    QAction *m_editWordList = nullptr;
    QAction *m_transfer = nullptr;
    QAction *m_editPictureList = nullptr;
    QAction *m_logErrors = nullptr;

    CardGenerator m_generator;
    CardSet m_set;
    std::unique_ptr<BingoGame> m_game;
    QPointer<CallerWindow> m_callWords;
    QPointer<CardCheckWindow> m_checkCard;
    QPushButton *m_callWordsCommand = nullptr;
    QPushButton *m_checkCardCommand = nullptr;
    QLabel *m_forecastLabel = nullptr;
    QPointer<Preview> m_preview;
    bool m_ending = false;
    // The window the welcome dialog started, which takes the focus the main window gets
    // back when the dialog closes.
    QPointer<QWidget> m_passFocusTo;
    ListExchange m_exchange;
};

} // namespace lexicard
