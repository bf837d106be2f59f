/*
 * Runs the main window: it shows the open list, holds the card options, makes card sets and leads
 * to the other windows. The constructor builds controls and menus with default options; formLoad()
 * then reads the stored ones and opens a list or the welcome. The list's reset signal brings a
 * load back to showLoadedList(). createSet() fills m_set, and for bingo startGame() builds the
 * m_game shared by the caller and checker windows. Changes to the list or to card options turn
 * Preview off until a matching set is made.
 */
#include "app/MainWindow.h"

#include "app/AboutForm.h"
#include "app/LanguageWindow.h"
#include "app/MainWindowControls.h"
#include "app/Welcome.h"
#include "cards/MainWindowOptions.h"
#include "cards/ui/CallerWindow.h"
#include "speech/ui/SaveWordsAsAudio.h"
#include "cards/ui/CardCheckWindow.h"
#include "core/RandomSource.h"
#include "core/ErrorReporter.h"
#include "core/ErrorTrap.h"
#include "widgets/HelpTopics.h"
#include "widgets/ListFileDialog.h"
#include "core/SettingsStore.h"
#include "editors/ui/NewListDialog.h"
#include "editors/ui/WordTransferWindow.h"
#include "lists/AnkiDeck.h"
#include "lists/RecentLists.h"
#include "print/ui/Preview.h"
#include "editors/ui/MakePictureList.h"
#include "editors/ui/NewPictureList.h"
#include "editors/ui/PictureListEditor.h"
#include "editors/ui/UnsavedList.h"
#include "editors/StarterLists.h"
#include "print/ui/PrinterSetup.h"
#include "widgets/DesignFont.h"
#include "widgets/NamedAction.h"
#include "widgets/FocusFrameStyle.h"
#include "widgets/Twips.h"
#include "editors/ui/WordListEditor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

namespace lexicard {

using mainwindow::CheckedValue;
using mainwindow::OptionField;
using settings::Form;

namespace {

// Any number other than 1 or 2 shows as unticked, so a stored 7 appears as off and would be read
// back from the box as 0.
Qt::CheckState checkStateFor(short stored)
{
    switch (stored) {
    case 1:
        return Qt::Checked;
    case 2:
        return Qt::PartiallyChecked;
    default:
        return Qt::Unchecked;
    }
}

// The reverse of checkStateFor(). The numbers in both have to stay paired, or a saved tick would
// come back as another state.
short storedCheckState(const QCheckBox *box)
{
    switch (box->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

// Sets one option button of a group. Setting the selected one to false leaves the
// group with none selected, as a stored pair of False values asks for.
void setOptionValue(QRadioButton *option, bool value)
{
    if (value) {
        option->setChecked(true);
        return;
    }
    // An option that is already off needs no change, and leaving early keeps the rest of its group
    // untouched.
    if (!option->isChecked())
        return;
    // Qt will not uncheck the selected button of an exclusive group, so exclusiveness is lifted
    // for the change and put back after it. The group covers buttons in a QButtonGroup;
    // autoExclusive covers those that are exclusive only by sharing a parent.
    QButtonGroup *group = option->group();
    if (group)
        group->setExclusive(false);
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
    if (group)
        group->setExclusive(true);
}

} // namespace

MainWindow::MainWindow(ProgramWindows &windows, QWidget *parent)
    : QMainWindow(parent), m_windows(windows), m_list(windows.list()), m_generator(makeClockRandom()), m_exchange(m_list)
{
    setUpWindow(this, QStringLiteral("LexicardForm"), QStringLiteral("Lexicard"));

    // The order matters: applyDesignValues() writes into the controls and the Log Errors item, so
    // both builders have to run before it.
    buildControls();
    buildMenus();
    applyDesignValues();
    FocusFrameStyle::applyTo(m_central);
    setAcceptDrops(true);
    // Imports, pasted lists and recent lists all open through here, so the question about the list
    // now open is asked in one place.
    m_exchange.openListFile = [this](const QString &path) {
        if (mayReplaceOpenList(m_list))
            openListFile(path);
    };
    // The generator reaches the person through these hooks: messages, a chance to handle events
    // during long work, and failure reports.
    m_generator.tell = [](const QString &message) { ui().message(message); };
    m_generator.keepResponsive = [] { ui().processEvents(); };
    m_generator.failures = reportToPerson();
    resize(twips::toPixelsX(mainform::FormWidth), twips::toPixelsY(mainform::FlashFormHeight));
    stretchLine();
    // Connected before formLoad() runs, so that the first list opened already updates the labels
    // and menus.
    connect(&m_list, &ListDocument::reset, this, &MainWindow::showLoadedList);
    m_windows.setMainWindow(this);
    connect(&m_windows, &ProgramWindows::starterListChosen, this, &MainWindow::openStarterList);
}

MainWindow::~MainWindow()
{
    // The preview is created without a parent, so Qt does not delete it with this window. It has
    // to go first because it uses this window's set and options. Once it has closed and deleted
    // itself the pointer is null, and deleting null does nothing.
    delete m_preview.data();
}

void MainWindow::buildControls()
{
    m_central = new QWidget(this);
    setCentralWidget(m_central);
    // The controls come from a table and are then looked up by name, so the names used below have
    // to match the table's.
    controls::ControlSet().build(m_central, mainform::controls(), mainform::ControlsContext);

    m_fileLabel = control<QLabel>("FileLabel");
    m_countLabel = control<QLabel>("CountLabel");
    m_line = control<QFrame>("Line1");
    m_flashOption = control<QRadioButton>("FlashOption");
    m_bingoOption = control<QRadioButton>("BingoOption");
    m_createCommand = control<QPushButton>("CreateCommand");
    m_createCommand->setDefault(true);
    m_previewCommand = control<QPushButton>("PreviewCommand");
    m_flashFormat = control<QGroupBox>("FlashFormatFrame");
    m_flashOptions = control<QGroupBox>("FlashOptionsFrame");
    m_bingoFormat = control<QGroupBox>("BingoFormatFrame");
    m_bingoOptions = control<QGroupBox>("BingoOptionsFrame");
    m_callWordsCommand = control<QPushButton>("CallWordsCommand");
    m_checkCardCommand = control<QPushButton>("CheckCardCommand");
    m_forecastLabel = control<QLabel>("ForecastLabel");
    // Both buttons wait for a bingo game; startGame() enables them.
    m_callWordsCommand->setEnabled(false);
    m_checkCardCommand->setEnabled(false);
    // callWords() only supplies the window, and null when there is no game. Showing it is done
    // here.
    connect(m_callWordsCommand, &QPushButton::clicked, this, [this] {
        if (CallerWindow *w = callWords()) {
            w->show();
            w->raise();
            w->activateWindow();
        }
    });
    connect(m_checkCardCommand, &QPushButton::clicked, this, [this] {
        if (CardCheckWindow *w = checkCard()) {
            w->show();
            w->raise();
            w->activateWindow();
        }
    });
    auto *printWords = control<QRadioButton>("PrintWordsOption");
    auto *printDefs = control<QRadioButton>("PrintDefsOption");
    auto *printWordsCall = control<QRadioButton>("PrintWordsCallOption");
    auto *printDefsCall = control<QRadioButton>("PrintDefsCallOption");

    // Two independent pairs inside one frame.
    auto *printGroup = new QButtonGroup(this);
    // Sibling radio buttons exclude each other as one set. Without the two groups, choosing what
    // the call cards print would clear the choice for the bingo cards.
    printGroup->addButton(printWords);
    printGroup->addButton(printDefs);
    auto *printCallGroup = new QButtonGroup(this);
    printCallGroup->addButton(printWordsCall);
    printCallGroup->addButton(printDefsCall);

    // Only the options of the Count form are checked as numbers. Other text boxes accept anything.
    for (const OptionField &s : mainwindow::storedOptions()) {
        if (s.form != Form::Count)
            continue;
        auto *box = control<QLineEdit>(s.control);
        connect(box, &QLineEdit::textChanged, this, [this, box] { numberBoxChanged(box); });
    }

    // A card set made with other values than these no longer matches them.
    for (QRadioButton *option :
         {m_flashOption, m_bingoOption, printWords, printDefs, printWordsCall, printDefsCall}) {
        // Switching a pair toggles two buttons, one off and one on. Acting on the one turned on
        // handles each switch once.
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                disablePreview();
        });
    }
    for (const char *name : {"ReplaceCheck", "BingoReplaceCheck", "HeaderCheck"}) {
        connect(findChild<QCheckBox *>(QString::fromLatin1(name)), &QCheckBox::stateChanged, this,
                &MainWindow::disablePreview);
    }
    connect(control<QLineEdit>("HeaderText"), &QLineEdit::textChanged, this,
            &MainWindow::disablePreview);

    // The signal comes only when the button really changes, so code that needs the layout
    // regardless, such as openListFile(), calls placeControls() itself.
    connect(m_flashOption, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            placeControls(false);
    });
    connect(m_bingoOption, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            placeControls(true);
    });
    connect(m_createCommand, &QPushButton::clicked, this, &MainWindow::createSet);
    connect(m_previewCommand, &QPushButton::clicked, this, &MainWindow::showPreview);
}

// Builds the whole menu bar first and connects the items at the end. Items kept in members are
// those changed later: the three edit items follow the list's kind, and Log Errors carries a tick.
// The others are needed only for their connections.
void MainWindow::buildMenus()
{

    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    file->setToolTipsVisible(true);
    QAction *open =
        addNamedAction(file, "OpenWLMenu",
                       QCoreApplication::translate("lexicard::MainWindow/FileMenu", "&Open List"));
    QMenu *starters = file->addMenu(
        QCoreApplication::translate("lexicard::MainWindow/FileMenu", "Open &Starter List"));
    starters->setObjectName(QStringLiteral("StarterListMenu"));
    const QList<StarterList> starterList = starterLists();
    // Object names count from 1, so the first item is StarterList1. Each connection holds its own
    // copy of the starter list, as the local list is gone when the item is chosen.
    for (qsizetype i = 0; i < starterList.size(); ++i) {
        QAction *item = starters->addAction(starterList[i].title);
        item->setObjectName(QStringLiteral("StarterList%1").arg(i + 1));
        connect(item, &QAction::triggered, this, [this, s = starterList[i]] { openStarterList(s); });
    }
    QAction *createWL = addNamedAction(
        file, "CreateWLMenu",
        QCoreApplication::translate("lexicard::MainWindow/FileMenu", "Create &Word List"));
    QAction *createPL = addNamedAction(
        file, "CreatePLMenu",
        QCoreApplication::translate("lexicard::MainWindow/FileMenu", "Create &Picture List"));
    file->addSeparator();
    QAction *importList = addNamedAction(
        file, "ImportListMenu",
        QCoreApplication::translate("lexicard::MainWindow/FileMenu", "&Import List..."));
    QAction *exportList = addNamedAction(
        file, "ExportListMenu",
        QCoreApplication::translate("lexicard::MainWindow/FileMenu", "Expor&t List..."));
    QAction *pasteList = addNamedAction(
        file, "PasteListMenu",
        QCoreApplication::translate("lexicard::MainWindow/FileMenu", "P&aste a List..."));
    QMenu *recent = file->addMenu(
        QCoreApplication::translate("lexicard::MainWindow/FileMenu", "Rece&nt Lists"));
    recent->setObjectName(QStringLiteral("RecentListsMenu"));
    recent->setToolTipsVisible(true);
    file->addSeparator();
    QAction *printSetup = addNamedAction(
        file, "FileMenuPrintSetup",
        QCoreApplication::translate("lexicard::MainWindow/FileMenu", "P&rinter Setup"));
    file->addSeparator();
    m_logErrors =
        addNamedAction(file, "FileMenuLogErrors",
                       QCoreApplication::translate("lexicard::MainWindow/FileMenu", "&Log Errors"));
    // A checkable item changes its tick before triggered is sent, so switchErrorLog() reads the
    // new state.
    m_logErrors->setCheckable(true);
    file->addSeparator();
    QAction *exit = addNamedAction(
        file, "ExitMenu", QCoreApplication::translate("lexicard::MainWindow/FileMenu", "E&xit"));

    QMenu *lists = menuBar()->addMenu(tr("&Edit List"));
    lists->setObjectName(QStringLiteral("WordListMenu"));
    lists->setToolTipsVisible(true);
    m_editWordList = addNamedAction(
        lists, "EditWordListMenu",
        QCoreApplication::translate("lexicard::MainWindow/EditListMenu", "Edit &Word List"));
    m_transfer = addNamedAction(
        lists, "TransferMenu",
        QCoreApplication::translate("lexicard::MainWindow/EditListMenu", "&Transfer Words"));
    m_editPictureList = addNamedAction(
        lists, "EditMenuPL",
        QCoreApplication::translate("lexicard::MainWindow/EditListMenu", "Edit &Picture List"));

    // Pictures found by word: a picture list made from a word list in one step.
    QMenu *pictures = menuBar()->addMenu(tr("&Pictures"));
    pictures->setObjectName(QStringLiteral("PicturesMenu"));
    QAction *makePL =
        addNamedAction(pictures, "MakePLMenu",
                       QCoreApplication::translate("lexicard::MainWindow/PicturesMenu",
                                                   "&Make a Picture List..."));

    QMenu *sound = menuBar()->addMenu(tr("&Sound"));
    sound->setObjectName(QStringLiteral("SoundMenu"));
    QAction *saveAudio =
        addNamedAction(sound, "SaveAudioMenu",
                       QCoreApplication::translate("lexicard::MainWindow/SoundMenu",
                                                   "Save the Words as &Audio..."));

    // The program's own settings. Each menu's items are one translation context: their
    // key letters must differ.
    QMenu *options = menuBar()->addMenu(tr("&Options"));
    options->setObjectName(QStringLiteral("OptionsMenu"));
    QAction *languageItem = addNamedAction(
        options, "LanguageMenu",
        QCoreApplication::translate("lexicard::MainWindow/OptionsMenu", "&Language..."));

    QMenu *helpMenu = menuBar()->addMenu(tr("&Help"));
    helpMenu->setObjectName(QStringLiteral("HelpMenu"));
    QAction *welcomeHelp = addNamedAction(
        helpMenu, "HelpMenuWelcome",
        QCoreApplication::translate("lexicard::MainWindow/HelpMenu", "&Welcome to Lexicard"));
    QAction *index =
        addNamedAction(helpMenu, "HelpMenuIndex",
                       QCoreApplication::translate("lexicard::MainWindow/HelpMenu", "Help &Index"));
    helpMenu->addSeparator();
    QAction *techSupport = addNamedAction(
        helpMenu, "HelpMenuTechSup",
        QCoreApplication::translate("lexicard::MainWindow/HelpMenu", "&Technical Support"));
    helpMenu->addSeparator();
    QAction *aboutItem = addNamedAction(
        helpMenu, "AboutMenu",
        QCoreApplication::translate("lexicard::MainWindow/HelpMenu", "&About Lexicard"));

    connect(open, &QAction::triggered, this, &MainWindow::openList);
    connect(importList, &QAction::triggered, this, [this] { m_exchange.importCommand(); });
    connect(exportList, &QAction::triggered, this, [this] { m_exchange.exportCommand(); });
    connect(saveAudio, &QAction::triggered, this, [this] { saveWordsAsAudio(this, m_list.content()); });
    connect(pasteList, &QAction::triggered, this, [this] { m_exchange.pasteCommand(); });
    // Refilled at every opening, so lists remembered or forgotten since the last time show
    // correctly.
    connect(recent, &QMenu::aboutToShow, this, [this, recent] { m_exchange.fillRecentMenu(*recent); });
    connect(createWL, &QAction::triggered, this, [this] { m_windows.createNewList()->showDialog(); });
    connect(m_transfer, &QAction::triggered, this, [this] { m_windows.wordTransfer()->showTransfer(); });
    connect(createPL, &QAction::triggered, this, &MainWindow::newPictureList);
    // The picture list made is opened, ready for a picture bingo.
    connect(makePL, &QAction::triggered, this, [this] {
        // No dialog may come back, and then there is nothing to connect. Otherwise its signal
        // passes the saved list's path straight to openListFile().
        if (auto *dialog = makePictureListFrom(m_list, this))
            connect(dialog, &MakePictureList::pictureListSaved, this, &MainWindow::openListFile);
    });
    connect(m_editPictureList, &QAction::triggered, this,
            [this] { m_windows.pictureListEditor()->openOn(NewPictureListOutcome::PictureList); });
    connect(m_editWordList, &QAction::triggered, this, [this] { m_windows.wordListEditor()->showEditor(); });
    connect(printSetup, &QAction::triggered, this, &MainWindow::printerSetup);
    connect(languageItem, &QAction::triggered, this, [this] {
        auto *window = new LanguageWindow(this);
        // open() returns at once, so the window cannot be deleted here. It deletes itself when it
        // finishes, however it was closed.
        connect(window, &QDialog::finished, window, &QObject::deleteLater);
        window->open();
    });
    connect(m_logErrors, &QAction::triggered, this, &MainWindow::switchErrorLog);
    connect(exit, &QAction::triggered, this, &MainWindow::exitProgram);
    connect(welcomeHelp, &QAction::triggered, this, [] { ui().showHelpTopic(help::Welcome); });
    connect(index, &QAction::triggered, this, [] { ui().showHelpIndex(); });
    connect(techSupport, &QAction::triggered, this,
            [] { ui().showHelpTopic(help::TechnicalSupport); });
    connect(aboutItem, &QAction::triggered, &m_windows, &ProgramWindows::showAbout);
}

void MainWindow::applyDesignValues()
{
    // Chosen before the options are filled in, so the window starts in flash card mode.
    m_flashOption->setChecked(true);
    // Defaults take the same way through applySetting() as stored values do in readSettings(). An
    // option that cannot be read later therefore still shows its default.
    for (const OptionField &s : mainwindow::storedOptions())
        applySetting(s, mainwindow::check(s, s.defaultText));
    // No set has been made yet, so there is nothing to preview.
    m_previewCommand->setEnabled(false);
    m_logErrors->setChecked(errorState().logErrorsOn);
}

// Runs once the window object exists and before it is shown. The stored options are read first,
// then a list is opened from the command line or the welcome dialog is offered.
void MainWindow::formLoad(const QStringList &arguments)
{
    ErrorTrap trap(QStringLiteral("LexicardForm.Form_Load"));
    // The steps run in order: options, then title and log tick, then the flash card layout. The
    // result tells whether loading may continue.
    const bool goOn = trap.run([&] { readSettings(); },
                               [&] {
                                   setWindowTitle(QStringLiteral("Lexicard"));
                                   m_logErrors->setChecked(errorState().logErrorsOn);
                                   stretchLine();
                               },
                               [&] { placeControls(false); });
    if (!goOn)
        return;
    // A list that already has a path is kept: neither the command line nor the welcome replaces
    // it.
    if (m_list.hasPath())
        return;
    trap.step([&] {
        // The shell splits a name at its spaces, so the arguments "my" and "words.DAT" are joined
        // again as "my words.DAT".
        if (!arguments.isEmpty()) {
            // The whole command line names the list, spaces and all.
            m_list.setPath(arguments.join(QLatin1Char(' ')));
            m_list.load();
        } else {
            // exec() waits until the dialog closes. Only then is it known which windows the person
            // opened from it.
            m_windows.welcome()->exec();
            // A window the welcome opened comes before the main window, which the
            // closing dialog (or the window manager after it) hands the focus back to.
            for (QWidget *started : m_windows.openedByWelcome()) {
                // With several windows, the last one in the list is the one that changeEvent()
                // hands the focus to.
                m_passFocusTo = started;
                // Only the activation that follows the dialog at once.
                QTimer::singleShot(1000, this, [this] { m_passFocusTo = nullptr; });
                // A zero delay postpones this until control is back in the event loop. With the
                // window as context, the call is dropped if the window is destroyed first.
                QTimer::singleShot(0, started, [started] {
                    started->raise();
                    started->activateWindow();
                });
            }
        }
    });
}

// Switches between the two layouts: shows the frames of one mode, hides those of the other, sets
// the height and centres the window on its screen.
void MainWindow::placeControls(bool bingo)
{
    m_bingoFormat->setVisible(bingo);
    m_bingoOptions->setVisible(bingo);
    control<QGroupBox>("BingoPlayFrame")->setVisible(bingo);
    m_flashFormat->setVisible(!bingo);
    m_flashOptions->setVisible(!bingo);

    const int bingoHeight = mainform::BingoFormHeight;
    // Only the height depends on the mode; a width the person has chosen is kept.
    resize(width(), twips::toPixelsY(bingo ? bingoHeight : mainform::FlashFormHeight));

    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // Without any screen, a size of 1024 by 768 is assumed so that the sums below still work.
    const QRect s = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    // Includes the window frame. A window 820 wide on a screen 1920 wide gets its left edge 550
    // from the screen's.
    const int outerWidth = frameGeometry().width();
    // The top edge is placed for the taller bingo window in both modes, so switching
    // modes changes only the height.
    move(s.x() + (s.width() - outerWidth) / 2,
         s.y() + (s.height() - twips::toPixelsY(bingoHeight)) / 2);
}

void MainWindow::numberBoxChanged(QLineEdit *box)
{
    // Runs at each change of the text, whether typed or set by applySetting() or useFlashGrid(),
    // so a refused number does not stay in the box.
    if (!numberBoxValue(box->text())) {
        ui().message(tr("Please enter a positive number"));
        // Setting the default runs this check again, which it passes.
        box->setText(mainwindow::optionShownBy(box->objectName())->defaultText);
    }
    // After a refusal this is reached twice, once in the nested call. That does no harm, as it
    // only switches Preview off.
    disablePreview();
}

// Puts one option into its control. The form decides which field of the value is used: text,
// state, on or size; the others are ignored.
void MainWindow::applySetting(const OptionField &s, const CheckedValue &value)
{
    switch (s.form) {
    case Form::Count:
    case Form::Text:
        control<QLineEdit>(s.control)->setText(value.text);
        return;
    case Form::CheckState:
        control<QCheckBox>(s.control)->setCheckState(checkStateFor(value.state));
        return;
    case Form::Boolean:
        // Not a plain setChecked(), because a stored False has to be able to clear the selected
        // button of a pair.
        setOptionValue(control<QRadioButton>(s.control), value.on);
        return;
    case Form::FontName:
    case Form::FontSize:
    case Form::FontBold:
    case Form::FontItalic: {
        // Four separate settings act on this one font. Each changes a copy of the present font in
        // a single respect, so the order in which they are read does not matter.
        auto *title = control<QLineEdit>(s.control);
        QFont font = title->font();
        if (s.form == Form::FontName)
            font.setFamily(value.text);
        else if (s.form == Form::FontSize)
            font.setPointSizeF(value.size);
        else if (s.form == Form::FontBold)
            font.setBold(value.on);
        else
            font.setItalic(value.on);
        title->setFont(font);
        return;
    }
    default:
        return; // forms other owners use
    }
}

// The reverse of applySetting() for counts, texts, ticks and option buttons. For other forms it
// returns an untouched value, so a new form has to be added in both methods.
CheckedValue MainWindow::shownValue(const OptionField &s) const
{
    CheckedValue value;
    switch (s.form) {
    case Form::Count:
    case Form::Text:
        value.text = control<QLineEdit>(s.control)->text();
        break;
    case Form::CheckState:
        value.state = storedCheckState(control<QCheckBox>(s.control));
        break;
    case Form::Boolean:
        value.on = control<QRadioButton>(s.control)->isChecked();
        break;
    default:
        break; // the title font belongs to the font dialog
    }
    return value;
}

// Each option is read in a step of its own. When a step says stop, the options after it keep the
// defaults set by applyDesignValues().
void MainWindow::readSettings()
{
    ErrorTrap trap(QStringLiteral("GetLexicardSettings"));
    for (const OptionField &s : mainwindow::storedOptions()) {
        if (!trap.step([&] {
                const CheckedValue value = mainwindow::readChecked(s);
                // A refused count is reported, and the value handed back is still applied, so the
                // box is filled either way.
                if (value.countRefused)
                    ui().message(mainwindow::countRefusedMessage());
                applySetting(s, value);
            }))
            return;
    }
}

void MainWindow::storeSettings()
{
    bool saved = true;
    for (const OptionField &s : mainwindow::storedOptions()) {
        // Some options are read at the start but never saved from here.
        if (!s.written)
            continue;
        const QString text = mainwindow::storedText(s, shownValue(s));
        // The write stands before "&& saved" on purpose. The other way round, one failed write
        // would stop all later options from being written.
        saved = settings::write(settings::Lexicard, s.section, s.key, text) &&
                saved;
    }
    if (!saved)
        tellOptionsNotSaved();
}

void MainWindow::tellOptionsNotSaved()
{
    // Nothing is lost for this session, but the person should know the next one
    // will not start with these options.
    ui().message(tr("Your options could not be saved in %1.")
                     .arg(QDir::toNativeSeparators(settings::storeDirectory())));
}

// Reads the controls afresh at each call, so the result is a copy of what is shown at that moment.
// The preview calls it again whenever it needs the options and so follows later changes.
CardOptions MainWindow::currentOptions() const
{
    CardOptions o;
    o.flash = m_flashOption->isChecked();
    for (const OptionField &s : mainwindow::storedOptions())
        mainwindow::fill(o, s, shownValue(s));
    // Shown but not stored.
    o.title = control<QLineEdit>("TitleText")->text();
    // A half-ticked box counts as off here.
    o.callList = control<QCheckBox>("CallListCheck")->checkState() == Qt::Checked;
    return o;
}

// Builds the complete game for a new bingo set, with caller and forecast, before anything else
// sees it. createSet() calls it only after the set has been made, since the cards come from m_set.
void MainWindow::startGame(const CardOptions &options, const ListContent &list)
{
    auto game = std::make_unique<BingoGame>(m_set, options, list);
    // The calls of each game are new; the cards are what the set number makes.
    game->caller = WordCaller(game->words.firsts(), makeClockRandom()->below(1 << 30));
    // Seeded by the set number, so a set shows the same forecast every time.
    const auto random = makeSeededRandom(quint64(m_set.number));
    const std::vector<PlayCard> cards = playCards(m_set, options);
    // Fewer games for a set so large that ten thousand would keep the window waiting.
    const int games = std::min(10000, forecastGameLimit(cards.size(), game->words.firsts().size()));
    // A limit of 2500 means 2500 simulated games, while a limit of 50000 is cut to 10000.
    game->forecast = simulateGames(cards, game->words.firsts(), games, *random);
    m_forecastLabel->setText(forecastText(*game->forecast));
    // Open windows are pointed at the new game while the old one still exists, because they are
    // given plain pointers. The move below destroys the old game, so it has to come after both
    // calls.
    if (m_callWords)
        m_callWords->setGame(game.get());
    if (m_checkCard)
        m_checkCard->setGame(game.get());
    m_game = std::move(game);
    m_callWordsCommand->setEnabled(true);
    m_checkCardCommand->setEnabled(true);
}

// Null until a bingo set has been made. The pointer stays owned by m_game and is good only until
// startGame() replaces it.
BingoGame *MainWindow::currentGame()
{
    if (!m_game)
        return nullptr;
    // The free space is the preview's to print: follow what it prints now.
    m_game->options.freeSpace = currentOptions().freeSpace;
    return m_game.get();
}

CallerWindow *MainWindow::callWords()
{
    BingoGame *game = currentGame();
    if (!game)
        return nullptr;
    // Made on first use and then kept, so closing and reopening it gives the same window.
    // startGame() supplies each later game.
    if (!m_callWords) {
        // The connection looks up the checker each time the calls change, so the checker may be
        // created later than the caller, or not at all.
        m_callWords = new CallerWindow(game, this);
        // Shown or not, the checker follows the calls: it is opened to check them.
        connect(m_callWords, &CallerWindow::callsChanged, this, [this] {
            if (m_checkCard)
                m_checkCard->takeCallsFromCaller();
        });
    }
    return m_callWords;
}

CardCheckWindow *MainWindow::checkCard()
{
    BingoGame *game = currentGame();
    if (!game)
        return nullptr;
    if (!m_checkCard)
        m_checkCard = new CardCheckWindow(game, this); // kept, ticks and all, until the next set
    return m_checkCard;
}

Preview *MainWindow::preview() const
{
    return m_preview;
}

// --- what a load tells the window ---

void MainWindow::showLoadedList()
{
    // Runs after each reset of the list. The kind decides which options, menu items and captions
    // apply; everything shown is taken again from the list itself.
    const short kind = m_list.kind();
    setReplaceChecksEnabled(kind == WordListKind);
    showListMenus(kind);
    setPathLabels(m_list.path());
    showCountAndCaptions(kind, m_list.entryCount());
    // A card set made from the list before no longer matches.
    disablePreview();
}

// The boxes are disabled but not cleared, so the person's choice is still there when the next word
// list is opened.
void MainWindow::setReplaceChecksEnabled(bool enabled)
{
    findChild<QCheckBox *>(QStringLiteral("ReplaceCheck"))->setEnabled(enabled);
    findChild<QCheckBox *>(QStringLiteral("BingoReplaceCheck"))->setEnabled(enabled);
}

// Any kind that is not a word list is treated as a picture list, so the editors of the two kinds
// are never offered together.
void MainWindow::showListMenus(short kind)
{
    m_editWordList->setVisible(kind == WordListKind);
    m_transfer->setVisible(kind == WordListKind);
    m_editPictureList->setVisible(kind != WordListKind);
}

void MainWindow::setPathLabels(const QString &path)
{
    // An empty path or one whose file does not exist is kept out of Recent Lists.
    if (QFileInfo(path).isFile())
        recentlists::remember(path);
    // A long path is shortened in the middle, where it says least; the tooltip holds it whole.
    const QString sentence = tr("File: %1");
    const QFontMetrics metrics = m_fileLabel->fontMetrics();
    // What the label has left once the sentence is in it: a label 400 wide with 30 taken by the
    // words leaves 370 for the path.
    const int room = m_fileLabel->width() - metrics.horizontalAdvance(sentence.arg(QString()));
    // Shortened before the direction marks are added, so that neither mark can be cut away.
    QString shown = metrics.elidedText(path, Qt::ElideMiddle, room);
    // Right to left, the path keeps its own left-to-right order inside the sentence
    // (isolated, or its leading slash would move to its end).
    if (isRightToLeft())
        shown = QChar(0x2066) + shown + QChar(0x2069);
    m_fileLabel->setText(sentence.arg(shown));
    m_fileLabel->setToolTip(path);
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // Enter runs Create Set wherever the focus is, except on a button, which takes it.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter together with a modifier key is left to the base class.
    if (enter && event->modifiers() == Qt::NoModifier) {
        // When nothing has the focus the cast gives null, and Create Set is pressed.
        auto *button = qobject_cast<QPushButton *>(focusWidget());
        (button ? button : m_createCommand)->animateClick();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// The same four option buttons serve both kinds of list: words become captions and definitions
// become pictures. Only the wording changes; the selection and its stored setting stay.
void MainWindow::showCountAndCaptions(short kind, short entryCount)
{
    const bool pictures = kind != WordListKind;
    m_countLabel->setText((pictures ? tr("%1 pictures") : tr("%1 words")).arg(entryCount));
    auto caption = [this](const char *name, const QString &text) {
        auto *option = findChild<QRadioButton *>(QString::fromLatin1(name));
        option->setText(text);
        // The table named it by its first caption.
        option->setAccessibleName(text);
    };
    // Whole sentences, so that each language words them its own way.
    caption("PrintWordsOption",
            pictures ? tr("Print captions on bingo cards") : tr("Print words on bingo cards"));
    caption("PrintDefsOption", pictures ? tr("Print pictures on bingo cards")
                                        : tr("Print definitions on bingo cards"));
    caption("PrintWordsCallOption",
            pictures ? tr("Print captions on call cards") : tr("Print words on call cards"));
    caption("PrintDefsCallOption",
            pictures ? tr("Print pictures on call cards") : tr("Print definitions on call cards"));
}

// createSet() and useFlashGrid() turn it on again after making a set. The set itself is kept, so a
// preview that is already open can go on using it.
void MainWindow::disablePreview()
{
    m_previewCommand->setEnabled(false);
}

// --- commands ---

void MainWindow::openList()
{
    // Failures other than a cancelled dialog are passed over; the next step runs.
    auto ignoringFailures = [](const std::function<void()> &work) {
        try {
            work();
        } catch (const Failure &) {
        }
    };
    // Asked before anything else, since the steps after it let go of the open list.
    if (!mayReplaceOpenList(m_list))
        return;
    disablePreview();
    m_list.setPath(QString());
    ignoringFailures([&] { m_list.releaseEditors(); });
    QString chosen;
    try {
        chosen = chooseListFile(QString(), openListFilters());
    } catch (const Failure &f) {
        // Only a cancel ends the command here. After another failure the name is still empty, and
        // openListFile() then sets the empty path without loading.
        if (f.number == failure::CancelError)
            return; // no list chosen; the labels keep showing the previous one
    }
    // A flash-card deck becomes a list of our own through the import preview.
    if (isAnkiDeckName(chosen)) {
        m_exchange.importDeck(chosen);
        return;
    }
    openListFile(chosen);
}

void MainWindow::openStarterList(const StarterList &starter)
{
    // Asked before the copy is made, so a refusal leaves the disk untouched.
    if (!mayReplaceOpenList(m_list))
        return;
    QString path;
    try {
        // What opens is a copy in the starter lists folder. If it cannot be made, the present list
        // stays open.
        path = starterListCopy(starter, starterListsFolder());
    } catch (const Failure &f) {
        ui().message(f.description);
        return;
    }
    openListFile(path);
}

// Asks nothing about unsaved changes itself: openList(), openStarterList() and the exchange
// callback put that question before calling it.
void MainWindow::openListFile(const QString &path)
{
    disablePreview();
    m_list.setPath(path);
    if (!path.isEmpty()) {
        try {
            m_list.load();
        } catch (const Failure &) {
            // The loader has reported it.
        }
    }
    raise();
    activateWindow();
    // Each opened list starts in flash card mode, even if bingo was chosen for the one before.
    m_flashOption->setChecked(true);
    // Needed besides the line above, because no signal comes when the flash option was already
    // selected.
    placeControls(false);
    disablePreview();
}

void MainWindow::newPictureList()
{
    // createPictureList() runs to its end first, and its outcome tells the editor what to open on.
    m_windows.pictureListEditor()->openOn(createPictureList(m_list));
}

namespace {

// The one local file of a drag, or empty when it carries anything else.
QString droppedFile(const QMimeData *data)
{
    // Two files at once, a web address or plain text are all turned down; the check on the next
    // step turns down folders.
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return {};
    const QString path = data->urls().front().toLocalFile();
    return QFileInfo(path).isFile() ? path : QString();
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Left unaccepted, the drag shows as refused and Qt sends no drop for it.
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    // Looked up again, as the file may have gone since the drag entered the window.
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    m_exchange.openDropped(path);
}

void MainWindow::printerSetup()
{
    try {
        showPrinterSetup(this);
    } catch (const Failure &) {
        // Printer set-up failures are passed over.
    }
}

void MainWindow::switchErrorLog()
{
    // Triggered comes when the item is chosen, not from setChecked(), so the ticks set by
    // applyDesignValues() and formLoad() do not write the setting.
    const bool on = m_logErrors->isChecked();
    // The switch applies from the next report on, stored or not.
    errorState().logErrorsOn = on;
    if (!mainwindow::writeLogOn(on))
        tellOptionsNotSaved();
}

void MainWindow::createSet()
{
    // Switched off at the start, so an attempt that fails leaves no Preview for a set that does
    // not match.
    disablePreview();
    ui().setBusy(true);
    // A copy of its own, handed to the generator, which may alter it: the header option is
    // compared with its box afterwards.
    CardOptions options = currentOptions();
    bool made = false;
    ErrorTrap trap(QStringLiteral("LexicardForm.CreateCommand_Click"));
    const ListContent &list = m_list.content();
    // The flag stays false if the step fails, so a trapped failure is handled like a set that was
    // not made.
    trap.step([&] { made = m_generator.createSet(list, options, m_set); });
    auto *header = findChild<QCheckBox *>(QStringLiteral("HeaderCheck"));
    // When the header option has been turned off during the making, its box is cleared to show
    // what the set really has.
    if (!options.headerCheck && header->checkState() == Qt::Checked)
        header->setChecked(false);
    if (made && !m_set.flash)
        startGame(options, list);
    // Cleared on every path, and before the question below appears.
    ui().setBusy(false);
    if (!made)
        return;
    // Has to come after the header box is cleared, because that change runs disablePreview().
    m_previewCommand->setEnabled(true);
    const Answer answer =
        ui().question(tr("The set has been created. Would you like to view it now?"));
    errorState().errorResponse = short(answer);
    if (answer == Answer::Yes)
        showPreview();
}

void MainWindow::showPreview()
{
    // One preview at most: an open one is brought to the front instead of making a second.
    if (m_preview) {
        m_preview->showMaximized();
        m_preview->raise();
        m_preview->activateWindow();
        return;
    }
    // It gets the live set and a way to ask for the current options, not copies. Having no parent,
    // it is a separate window, which the destructor has to delete.
    m_preview = new Preview(
        m_list, m_set, [this] { return currentOptions(); }, nullptr);
    // Calling words from the preview presses this window's own button, so both ways do the same
    // and a disabled button stays without effect.
    if (!m_set.flash && m_game) {
        m_preview->setPlay([this] { m_callWordsCommand->click(); },
                           m_game->forecast ? forecastText(*m_game->forecast) : QString());
    }
    m_preview->setFlashGridTaker([this](int rows, int cols) { useFlashGrid(rows, cols); });
    // Closing the preview deletes it and empties m_preview, so the next request builds a new one.
    m_preview->setAttribute(Qt::WA_DeleteOnClose);
    m_preview->showMaximized();
}

// Takes over a card grid chosen in the preview. The boxes here are changed first, and the set is
// made again only if it matched them before.
void MainWindow::useFlashGrid(int rows, int cols)
{
    // Noted before the boxes change, because the change itself switches Preview off.
    const bool setMatched = m_set.flash && m_previewCommand->isEnabled();
    // Through the boxes, as if typed: a changed grid turns Preview off.
    control<QLineEdit>(mainwindow::optionFilling(&CardOptions::flashRows)->control)
        ->setText(QString::number(rows));
    control<QLineEdit>(mainwindow::optionFilling(&CardOptions::flashCols)->control)
        ->setText(QString::number(cols));
    // Preview still being on means the grid did not change: choosing 3 by 3 again sends no signal
    // and needs no new set. Going from 3 by 3 to 4 by 2 switches it off and goes on below.
    if (!setMatched || m_previewCommand->isEnabled())
        return;
    // The backs are mirrored across the columns: the set the preview shows is made
    // again for the new grid, from the same list, so it keeps matching.
    ui().setBusy(true);
    // Read after the boxes were set, so it carries the new grid.
    CardOptions options = currentOptions();
    bool made = false;
    ErrorTrap trap(QStringLiteral("LexicardForm.CreateCommand_Click"));
    trap.step([&] { made = m_generator.createSet(m_list.content(), options, m_set); });
    ui().setBusy(false);
    // If the set could not be made, Preview stays off until Create Set succeeds.
    if (made)
        m_previewCommand->setEnabled(true);
}

// Same order as closeEvent(): ask, save the options, then end. The options are saved even when the
// changes to the list are given up.
void MainWindow::exitProgram()
{
    if (!mayEndProgram())
        return;
    storeSettings();
    endProgram();
}

// Asks only when the list has unsaved changes. Any answer but Yes keeps the program running.
bool MainWindow::mayEndProgram()
{
    if (!m_list.isModified())
        return true;
    return ui().question(tr("Do you really want to exit without saving changes?")) == Answer::Yes;
}

void MainWindow::endProgram()
{
    // Lets the ending signal go out once, whether the menu or the window's close button came
    // first.
    if (m_ending)
        return;
    m_ending = true;
    emit programEnding();
}

// --- window events ---

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Once the end has begun, closing neither asks nor saves a second time. A refusal has to
    // ignore the event, or the window would close anyway.
    if (!m_ending) {
        if (!mayEndProgram()) {
            event->ignore();
            return;
        }
        storeSettings();
        endProgram();
    }
    event->accept();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    stretchLine();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Serves the focus that formLoad() promised to a window opened from the welcome, at the first
    // activation after that dialog.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_passFocusTo) {
        QWidget *started = m_passFocusTo;
        // Cleared before the other window is activated, so that the next activation of this one
        // does not pass the focus on again.
        m_passFocusTo = nullptr;
        if (started->isVisible()) {
            started->raise();
            started->activateWindow();
            return;
        }
    }
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // A control that was disabled while it had the focus, such as Preview, would leave the
        // keyboard without a target, so Create Set takes over.
        QWidget *focused = focusWidget();
        if (focused && !focused->isEnabled())
            m_createCommand->setFocus();
    }
}

void MainWindow::stretchLine()
{
    // Keeps the line's place and height and changes only its width. While the central widget has
    // no width yet, the window's own is used.
    if (m_line && m_central)
        m_line->setGeometry(0, m_line->y(), m_central->width() > 0 ? m_central->width() : width(),
                            m_line->height());
}

} // namespace lexicard
