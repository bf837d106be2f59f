/*
 * Runs the application's main window, where the user picks a card type, sets its options, makes a
 * card set and previews it. The constructor builds the controls and gives them defaults, then
 * formLoad lays the stored settings over them and opens a list or the welcome window. Controls are
 * found again by object name, so those names tie together settings, captions and currentOptions. A
 * create run copies the controls into a CardOptions, fills m_set through the generator and enables
 * Preview. Later changes to many of the options disable that button again. Both ways of ending the
 * program save the options once.
 */
#include "app/LexicardForm.h"

#include "app/AboutForm.h"
#include "cards/MainWindowSettings.h"
#include "widgets/NotAvailable.h"
#include "print/ui/PrinterSetup.h"
#include "widgets/Twips.h"
#include "app/Welcome.h"
#include "app/WordListEditorLink.h"
#include "core/ErrorReporter.h"
#include "core/ErrorTrap.h"
#include "core/HelpTopics.h"
#include "core/ListFileDialog.h"
#include "core/SettingsStore.h"
#include "cards/StoredCardOptions.h"
#include "lists/RecentLists.h"
#include "editors/ui/CreateNewList.h"
#include "editors/ui/CustomWordListEditor.h"
#include "print/ui/Preview.h"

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
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace lexicard {

using mainwindow::Form;
using mainwindow::Setting;

namespace {

// Frame tops and heights, in twips; the window height follows from them.
constexpr int FormatFrameTop = 1560;
// Each mode has its own pair of frames in the same area of the window. The flash format frame ends
// at 1560 + 1215 = 2775, just above its options at 2940. The bingo one ends at 1560 + 2295 = 3855,
// above 3960. A taller format frame needs its options top moved down as well.
constexpr int FlashFormatHeight = 1215;
constexpr int FlashOptionsTop = 2940;
constexpr int FlashOptionsHeight = 1395;
constexpr int BingoFormatHeight = 2295;
constexpr int BingoOptionsTop = 3960;
constexpr int BingoOptionsHeight = 2055;
// Space kept under the lower frame. It makes the window 2940 + 1395 + 1000 = 5335 twips high in
// flash mode and 3960 + 2055 + 1000 = 7015 in bingo mode.
constexpr int BelowFrames = 1000;
constexpr int FormWidth = 6735;
constexpr int FrameLeft = 120;
constexpr int FrameWidth = 6375;

// Shared by the flash and the bingo replace check, so both modes show the same wording.
const QString replaceCaption = QStringLiteral("Replace word in definiton with \"___\"");

// A count for the generators, as the box's value is used.
int countIn(const QLineEdit *box)
{
    // Text that gives no number counts as 1.0, so a caller gets a usable count without a check of
    // its own.
    return wholeNumber(numberBoxValue(box->text()).value_or(1.0));
}

// Turns a stored 0, 1 or 2 into a check state and is the inverse of storedCheckState. Other
// numbers would read as unchecked, but applySetting rejects them before calling this.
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

// The numbers go into the settings store and must stay in step with checkStateFor, or a saved
// option would come back in another state.
int storedCheckState(const QCheckBox *box)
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
    // An option that is already off needs no work. Leaving here also keeps a False for one button
    // from touching its selected partner.
    if (!option->isChecked())
        return;
    // Qt refuses to uncheck the selected button of an exclusive set, so both kinds of exclusivity
    // are lifted around the change: the one of the QButtonGroup, if there is one, and the one
    // between buttons with the same parent. Both are restored afterwards, and the set stays empty
    // until a button is picked.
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

// Leaves a complete window with default values, not yet shown and without stored settings, which
// formLoad reads later. The one generator made here serves every set this window creates.
LexicardForm::LexicardForm(QWidget *parent) : QMainWindow(parent), m_generator(makeClockRandom())
{
    setObjectName(QStringLiteral("LexicardForm"));
    setWindowTitle(QStringLiteral("Lexicard"));
    QFont designFont(QStringLiteral("Arial"));
    designFont.setPointSizeF(8.25);
    setFont(designFont);

    // The order matters: the menus and the defaults both use members and named controls that must
    // exist by then, and applyDesignValues finds its controls by object name.
    buildControls();
    buildMenus();
    applyDesignValues();
    setAcceptDrops(true);
    // Lists opened through m_exchange come back to this window's openListFile, so they get the
    // same reset to flash mode as a list chosen from the menu.
    m_exchange.openListFile = [this](const QString &path) { openListFile(path); };
    resize(twips::toPixelsX(FormWidth),
           twips::toPixelsY(FlashOptionsTop + FlashOptionsHeight + BelowFrames));
    stretchLine();
    // Registered last, because the open list may then call the view methods below, and those look
    // up controls without checking that they exist.
    openList().addView(this);
}

LexicardForm::~LexicardForm()
{
    // The list outlives this window's use of it, so the view is taken off before the controls are
    // destroyed.
    openList().removeView(this);
    // The preview is made without a parent, so Qt does not delete it with this window. It also
    // works with m_set and a callback into this object, and so must go first. Deleting null is
    // harmless when no preview is open.
    delete m_preview.data();
}

// Makes a caption and its edit box as a pair. The caption sits 45 twips lower to line up with the
// text, and the box starts 1680 twips to the right: left 240 puts the box at 1920. The name must
// belong to a stored setting, because numberBoxChanged looks up the default by it.
QLineEdit *LexicardForm::addNumberBox(QWidget *frame, const QString &name, const QString &label,
                                      int left, int top)
{
    auto *caption = new QLabel(label, frame);
    twips::place(caption, left, top + 45, 1620, 255);
    auto *box = new QLineEdit(frame);
    box->setObjectName(name);
    box->setAccessibleName(label);
    caption->setBuddy(box);
    twips::place(box, left + 1680, top, 735, 315);
    // Connected before any text is set, so defaults and stored values pass the same check as typed
    // ones.
    connect(box, &QLineEdit::textChanged, this, [this, box] { numberBoxChanged(box); });
    return box;
}

QCheckBox *LexicardForm::addCheck(QWidget *frame, const QString &name, const QString &caption,
                                  int left, int top, int width)
{
    auto *box = new QCheckBox(caption, frame);
    box->setObjectName(name);
    twips::place(box, left, top, width, 285);
    return box;
}

// Options made in one frame exclude each other through their shared parent. Where a frame holds
// more than one choice, the caller has to add button groups.
QRadioButton *LexicardForm::addOption(QWidget *frame, const QString &name, const QString &caption,
                                      int left, int top, int width)
{
    auto *option = new QRadioButton(caption, frame);
    option->setObjectName(name);
    twips::place(option, left, top, width, 285);
    return option;
}

// Creates every control at its fixed place, with positions inside a frame counted from that frame.
// Both modes' frames are built here and overlap; PositionControls decides which pair shows. Values
// are left to applyDesignValues, and signals are connected at the end, when the controls they act
// on exist.
void LexicardForm::buildControls()
{
    m_central = new QWidget(this);
    setCentralWidget(m_central);
    QWidget *c = m_central;

    m_fileLabel = new QLabel(c);
    m_fileLabel->setObjectName(QStringLiteral("FileLabel"));
    twips::place(m_fileLabel, 120, 60, 6400, 255);
    m_countLabel = new QLabel(c);
    m_countLabel->setObjectName(QStringLiteral("CountLabel"));
    twips::place(m_countLabel, 120, 330, 6400, 255);
    m_line = new QFrame(c);
    m_line->setObjectName(QStringLiteral("Line1"));
    m_line->setFrameShape(QFrame::HLine);
    m_line->setFrameShadow(QFrame::Sunken);
    twips::place(m_line, 0, 630, FormWidth, 30);

    auto *typeFrame = new QGroupBox(QStringLiteral("Select type"), c);
    typeFrame->setObjectName(QStringLiteral("TypeFrame"));
    twips::place(typeFrame, FrameLeft, 720, 3135, 810);
    m_flashOption = addOption(typeFrame, QStringLiteral("FlashOption"),
                              QStringLiteral("Create flash cards"), 150, 255, 2900);
    m_bingoOption = addOption(typeFrame, QStringLiteral("BingoOption"),
                              QStringLiteral("Create bingo cards"), 150, 495, 2900);

    m_createCommand = new QPushButton(QStringLiteral("Create Set"), c);
    m_createCommand->setObjectName(QStringLiteral("CreateCommand"));
    m_createCommand->setDefault(true);
    twips::place(m_createCommand, 3480, 870, 1440, 435);
    m_previewCommand = new QPushButton(QStringLiteral("Preview"), c);
    m_previewCommand->setObjectName(QStringLiteral("PreviewCommand"));
    twips::place(m_previewCommand, 5055, 870, 1440, 435);

    // Flash card mode.
    m_flashFormat = new QGroupBox(QStringLiteral("Format"), c);
    m_flashFormat->setObjectName(QStringLiteral("FlashFormatFrame"));
    twips::place(m_flashFormat, FrameLeft, FormatFrameTop, FrameWidth, FlashFormatHeight);
    addNumberBox(m_flashFormat, QStringLiteral("NumRowFlashText"), QStringLiteral("Number of rows"),
                 240, 330);
    addNumberBox(m_flashFormat, QStringLiteral("NumColFlashText"),
                 QStringLiteral("Number of columns"), 240, 735);

    m_flashOptions = new QGroupBox(QStringLiteral("Options"), c);
    m_flashOptions->setObjectName(QStringLiteral("FlashOptionsFrame"));
    twips::place(m_flashOptions, FrameLeft, FlashOptionsTop, FrameWidth, FlashOptionsHeight);
    addCheck(m_flashOptions, QStringLiteral("FrontGridCheck"),
             QStringLiteral("Print grid lines on fronts of flash cards"), 240, 300, 6000);
    addCheck(m_flashOptions, QStringLiteral("BackGridCheck"),
             QStringLiteral("Print grid lines on backs of flash cards"), 240, 645, 6000);
    addCheck(m_flashOptions, QStringLiteral("ReplaceCheck"), replaceCaption, 240, 990, 6000);

    // Bingo card mode: bingo cards on the left, call cards on the right.
    m_bingoFormat = new QGroupBox(QStringLiteral("Format"), c);
    m_bingoFormat->setObjectName(QStringLiteral("BingoFormatFrame"));
    twips::place(m_bingoFormat, FrameLeft, FormatFrameTop, FrameWidth, BingoFormatHeight);
    auto *bingoLabel = new QLabel(QStringLiteral("Bingo Cards:"), m_bingoFormat);
    bingoLabel->setObjectName(QStringLiteral("BingoLabel"));
    twips::place(bingoLabel, 240, 270, 2800, 255);
    addNumberBox(m_bingoFormat, QStringLiteral("NumRowBingoText"), QStringLiteral("Number of rows"),
                 240, 570);
    addNumberBox(m_bingoFormat, QStringLiteral("NumColBingoText"),
                 QStringLiteral("Number of columns"), 240, 930);
    addNumberBox(m_bingoFormat, QStringLiteral("NumSheetsText"), QStringLiteral("Number of sheets"),
                 240, 1290);
    auto *printWords = addOption(m_bingoFormat, QStringLiteral("PrintWordsOption"),
                                 QStringLiteral("Print words on bingo cards"), 240, 1680, 2940);
    auto *printDefs =
        addOption(m_bingoFormat, QStringLiteral("PrintDefsOption"),
                  QStringLiteral("Print definitions on bingo cards"), 240, 1950, 2940);

    auto *callLabel = new QLabel(QStringLiteral("Call Cards:"), m_bingoFormat);
    callLabel->setObjectName(QStringLiteral("CallLabel"));
    twips::place(callLabel, 3300, 270, 2800, 255);
    addCheck(m_bingoFormat, QStringLiteral("CallingCardsCheck"), QStringLiteral("Print call cards"),
             3300, 525, 2900);
    addCheck(m_bingoFormat, QStringLiteral("CallListCheck"), QStringLiteral("Print call list"),
             3300, 780, 2900);
    addNumberBox(m_bingoFormat, QStringLiteral("NumRowCallText"), QStringLiteral("Number of rows"),
                 3300, 1065);
    addNumberBox(m_bingoFormat, QStringLiteral("NumColCallText"),
                 QStringLiteral("Number of columns"), 3300, 1410);
    auto *printWordsCall = addOption(m_bingoFormat, QStringLiteral("PrintWordsCallOption"),
                                     QStringLiteral("Print words on call cards"), 3300, 1725, 2955);
    auto *printDefsCall =
        addOption(m_bingoFormat, QStringLiteral("PrintDefsCallOption"),
                  QStringLiteral("Print definitions on call cards"), 3300, 1965, 2955);
    // Two independent pairs inside one frame.
    auto *printGroup = new QButtonGroup(this);
    // Without groups Qt would treat the four buttons, which share a parent, as one exclusive set,
    // and choosing an option for the call cards would clear the one for the bingo cards.
    printGroup->addButton(printWords);
    printGroup->addButton(printDefs);
    auto *printCallGroup = new QButtonGroup(this);
    printCallGroup->addButton(printWordsCall);
    printCallGroup->addButton(printDefsCall);

    m_bingoOptions = new QGroupBox(QStringLiteral("Options"), c);
    m_bingoOptions->setObjectName(QStringLiteral("BingoOptionsFrame"));
    twips::place(m_bingoOptions, FrameLeft, BingoOptionsTop, FrameWidth, BingoOptionsHeight);
    addCheck(m_bingoOptions, QStringLiteral("FreeCheck"),
             QStringLiteral("Put free space in the middle of bingo cards"), 240, 300, 6000);
    addCheck(m_bingoOptions, QStringLiteral("BingoReplaceCheck"), replaceCaption, 240, 600, 6000);
    addCheck(m_bingoOptions, QStringLiteral("HeaderCheck"),
             QStringLiteral("Print a letter or number at the top of each column:"), 240, 900, 4620);
    auto *headerText = new QLineEdit(m_bingoOptions);
    headerText->setObjectName(QStringLiteral("HeaderText"));
    headerText->setAccessibleName(QStringLiteral("Letters at the top of the columns"));
    twips::place(headerText, 4920, 885, 1305, 315);
    auto *titleLabel =
        new QLabel(QStringLiteral("Print text at top of bingo cards:"), m_bingoOptions);
    twips::place(titleLabel, 240, 1290, 6000, 255);
    auto *titleText = new QLineEdit(m_bingoOptions);
    titleText->setObjectName(QStringLiteral("TitleText"));
    titleText->setAccessibleName(titleLabel->text());
    titleLabel->setBuddy(titleText);
    twips::place(titleText, 240, 1560, 5985, 420);

    // A card set made with other values than these no longer matches them.
    for (QRadioButton *option :
         {m_flashOption, m_bingoOption, printWords, printDefs, printWordsCall, printDefsCall}) {
        // A switch makes two buttons emit toggled, one going off and one going on. Acting on the
        // second alone runs the work once per switch.
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                disablePreview();
        });
    }
    // The number boxes have their own connection from addNumberBox. The grid, free space, call
    // card and call list checks and the title are not connected, so changing them leaves the
    // Preview button as it is.
    for (const char *name : {"ReplaceCheck", "BingoReplaceCheck", "HeaderCheck"}) {
        connect(findChild<QCheckBox *>(QString::fromLatin1(name)), &QCheckBox::stateChanged, this,
                &LexicardForm::disablePreview);
    }
    connect(headerText, &QLineEdit::textChanged, this, &LexicardForm::disablePreview);

    // The layout follows the option button however it gets selected, by a click, a stored setting
    // or code. A button that is already selected emits nothing, so code that needs the layout for
    // certain calls PositionControls itself.
    connect(m_flashOption, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            PositionControls(false);
    });
    connect(m_bingoOption, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            PositionControls(true);
    });
    connect(m_createCommand, &QPushButton::clicked, this, &LexicardForm::CreateCommand_Click);
    connect(m_previewCommand, &QPushButton::clicked, this, &LexicardForm::PreviewCommand_Click);
}

// Builds the menu bar and connects each command. Actions whose state changes later are kept in
// members: the log switch, and the list editing entries that showListMenus shows or hides.
void LexicardForm::buildMenus()
{
    // The object name identifies the action apart from its text, which carries the shortcut marks.
    auto add = [this](QMenu *menu, const char *name, const QString &text) {
        QAction *a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };

    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    file->setToolTipsVisible(true);
    QAction *open = add(file, "OpenWLMenu", QStringLiteral("&Open List"));
    QAction *createWL = add(file, "CreateWLMenu", QStringLiteral("Create &Word List"));
    QAction *createPL = add(file, "CreatePLMenu", QStringLiteral("Create &Picture List"));
    file->addSeparator();
    QAction *importList = add(file, "ImportListMenu", QStringLiteral("&Import List..."));
    QAction *exportList = add(file, "ExportListMenu", QStringLiteral("Expor&t List..."));
    QMenu *recent = file->addMenu(QStringLiteral("Rece&nt Lists"));
    recent->setObjectName(QStringLiteral("RecentListsMenu"));
    recent->setToolTipsVisible(true);
    file->addSeparator();
    QAction *printSetup = add(file, "FileMenuPrintSetup", QStringLiteral("P&rinter Setup"));
    file->addSeparator();
    m_logErrors = add(file, "FileMenuLogErrors", QStringLiteral("&Log Errors"));
    m_logErrors->setCheckable(true);
    file->addSeparator();
    QAction *exit = add(file, "ExitMenu", QStringLiteral("E&xit"));

    QMenu *lists = menuBar()->addMenu(QStringLiteral("&Edit List"));
    lists->setObjectName(QStringLiteral("WordListMenu"));
    lists->setToolTipsVisible(true);
    m_editWordList = add(lists, "EditWordListMenu", QStringLiteral("Edit &Word List"));
    m_transfer = add(lists, "TransferMenu", QStringLiteral("&Transfer Words"));
    m_editPictureList = add(lists, "EditMenuPL", QStringLiteral("Edit &Picture List"));

    QMenu *helpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    helpMenu->setObjectName(QStringLiteral("HelpMenu"));
    QAction *welcomeHelp = add(helpMenu, "HelpMenuWelcome", QStringLiteral("&Welcome to Lexicard"));
    QAction *index = add(helpMenu, "HelpMenuIndex", QStringLiteral("Help &Index"));
    helpMenu->addSeparator();
    QAction *techSupport = add(helpMenu, "HelpMenuTechSup", QStringLiteral("&Technical Support"));
    helpMenu->addSeparator();
    QAction *aboutItem = add(helpMenu, "AboutMenu", QStringLiteral("&About Lexicard"));

    // The list editors come in a later version.
    for (QAction *a : {createPL, m_editWordList, m_editPictureList})
        markNotAvailable(a);

    connect(open, &QAction::triggered, this, &LexicardForm::OpenWLMenu_Click);
    connect(importList, &QAction::triggered, this, [this] { m_exchange.importCommand(); });
    connect(exportList, &QAction::triggered, this, [this] { m_exchange.exportCommand(); });
    // The recent lists are filled in each time the submenu is about to open, so it reflects files
    // remembered since the last time.
    connect(recent, &QMenu::aboutToShow, this, [this, recent] { m_exchange.fillRecentMenu(*recent); });
    connect(createWL, &QAction::triggered, this, [this] { createNewList()->showDialog(); });
    connect(m_transfer, &QAction::triggered, this, [this] { wordTransfer()->showTransfer(); });
    connect(printSetup, &QAction::triggered, this, &LexicardForm::FileMenuPrintSetup_Click);
    // Connected to triggered and not to toggled, so setting the check mark from code, as formLoad
    // does, does not write the setting back.
    connect(m_logErrors, &QAction::triggered, this, &LexicardForm::FileMenuLogErrors_Click);
    connect(exit, &QAction::triggered, this, &LexicardForm::ExitMenu_Click);
    connect(welcomeHelp, &QAction::triggered, this, [] { ui().showHelpTopic(help::Welcome); });
    connect(index, &QAction::triggered, this, [] { ui().showHelpIndex(); });
    connect(techSupport, &QAction::triggered, this,
            [] { ui().showHelpTopic(help::TechnicalSupport); });
    connect(aboutItem, &QAction::triggered, this, [this] {
        about()->show();
        about()->raise();
        about()->activateWindow();
    });
}

// Puts the window into its starting state: flash mode, the default of each stored option, and no
// set to preview. Defaults go through applySetting like stored values, so a setting table entry
// must have a default that its own kind accepts.
void LexicardForm::applyDesignValues()
{
    m_flashOption->setChecked(true);
    for (const Setting &s : mainwindow::storedOptions())
        applySetting(s, s.defaultText);
    // Comes after the settings, although their change handlers disable the button too, because a
    // default equal to the present value emits no signal.
    m_previewCommand->setEnabled(false);
    m_logErrors->setChecked(errorState().logErrorsOn);
}

// Second stage of start-up, run after construction. Each stage is a step of the trap, and a step
// that returns false ends the load, so no list is opened on top of a failed start. The stored
// settings come first, since the layout stage then has the last word on which frames show.
void LexicardForm::formLoad(const QStringList &arguments)
{
    ErrorTrap trap(QStringLiteral("LexicardForm.Form_Load"));
    if (!trap.step([&] { GetLexicardSettings(); }))
        return;
    if (!trap.step([&] {
            setWindowTitle(QStringLiteral("Lexicard"));
            m_logErrors->setChecked(errorState().logErrorsOn);
            stretchLine();
        }))
        return;
    if (!trap.step([&] { PositionControls(false); }))
        return;
    OpenList &list = openList();
    // With a list path already set, neither the command line nor the welcome window is used.
    if (!list.CurrentListPath.isEmpty())
        return;
    trap.step([&] {
        if (!arguments.isEmpty()) {
            // The whole command line names the list, spaces and all.
            list.CurrentListPath = arguments.join(QLatin1Char(' '));
            list.LoadDatabase();
        } else {
            welcome()->exec();
        }
    });
}

// Shows the frames of one mode, sets the window height to fit them and centres the window. It
// leaves the option buttons alone, so callers that change the mode have to select the button too.
void LexicardForm::PositionControls(bool bingo)
{
    m_bingoFormat->setVisible(bingo);
    m_bingoOptions->setVisible(bingo);
    m_flashFormat->setVisible(!bingo);
    m_flashOptions->setVisible(!bingo);

    const int bingoHeight = BingoOptionsTop + BingoOptionsHeight + BelowFrames;
    const int height = bingo ? bingoHeight : FlashOptionsTop + FlashOptionsHeight + BelowFrames;
    resize(width(), twips::toPixelsY(height));

    // A window may have no screen yet, so the primary screen stands in, and a fixed 1024 by 768
    // area if there is none either.
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect s = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const int outerWidth = frameGeometry().width();
    // The top edge is placed for the taller bingo window in both modes, so switching
    // modes changes only the height.
    move(s.x() + (s.width() - outerWidth) / 2,
         s.y() + (s.height() - twips::toPixelsY(bingoHeight)) / 2);
}

// Runs at each text change, typed or set by code, and puts the default back when the text is no
// valid number. The default itself must be valid, or the reset would call this method again
// without end. The box name must be known to settingFor, whose result is used unchecked.
void LexicardForm::numberBoxChanged(QLineEdit *box)
{
    if (!numberBoxValue(box->text())) {
        ui().message(QStringLiteral("Please enter a positive number"));
        // Setting the default runs this check again, which it passes.
        box->setText(mainwindow::settingFor(box->objectName())->defaultText);
    }
    disablePreview();
}

// Puts one setting's text into its control, for defaults and stored values alike. Bad text raises
// a failure before the control is touched. The code relies on fail not returning, as the parsed
// value is read straight after it. The named control must exist and be of the type the setting's
// form implies.
void LexicardForm::applySetting(const Setting &s, const QString &text)
{
    switch (s.form) {
    case Form::Text:
        // For a number box this fires numberBoxChanged, so an unusable stored number is reported
        // and replaced by the default.
        findChild<QLineEdit *>(s.control)->setText(text);
        return;
    case Form::CheckState: {
        const auto state = settings::parseShort(text);
        if (!state)
            fail(failure::TypeMismatch, QStringLiteral("Type mismatch"));
        // Text that is no number and a number outside 0 to 2 are different failures: "3" parses
        // but names no check state.
        if (*state < 0 || *state > 2)
            fail(failure::InvalidPropertyValue, QStringLiteral("Invalid property value"));
        findChild<QCheckBox *>(s.control)->setCheckState(checkStateFor(*state));
        return;
    }
    case Form::Boolean: {
        const auto value = settings::parseBoolean(text);
        if (!value)
            fail(failure::TypeMismatch, QStringLiteral("Type mismatch"));
        // A pair of options is stored as two separate values. With False for both, the selected
        // one is cleared and the other is left off, so neither ends up selected.
        setOptionValue(findChild<QRadioButton *>(s.control), *value);
        return;
    }
    case Form::FontName:
    case Form::FontSize:
    case Form::FontBold:
    case Form::FontItalic: {
        auto *title = findChild<QLineEdit *>(s.control);
        // Works on a copy of the present font and changes one attribute, so the name, size, bold
        // and italic settings add up whatever order they come in.
        QFont font = title->font();
        if (s.form == Form::FontName) {
            font.setFamily(text);
        } else if (s.form == Form::FontSize) {
            const auto size = settings::parseSingle(text);
            if (!size)
                fail(failure::TypeMismatch, QStringLiteral("Type mismatch"));
            // Qt needs a point size above zero, so zero and negative sizes are refused here.
            if (*size <= 0)
                fail(failure::InvalidPropertyValue, QStringLiteral("Invalid property value"));
            font.setPointSizeF(*size);
        } else {
            const auto value = settings::parseBoolean(text);
            if (!value)
                fail(failure::TypeMismatch, QStringLiteral("Type mismatch"));
            if (s.form == Form::FontBold)
                font.setBold(*value);
            else
                font.setItalic(*value);
        }
        title->setFont(font);
        return;
    }
    }
}

// Reads each stored option, with its default when the store has none, and applies it. The loop
// ends at the first step that returns false: options before it keep their stored values, and those
// after it stay as the constructor set them.
void LexicardForm::GetLexicardSettings()
{
    ErrorTrap trap(QStringLiteral("GetLexicardSettings"));
    for (const Setting &s : mainwindow::storedOptions()) {
        const QString text = settings::read(settings::Lexicard, s.section, s.key, s.defaultText);
        if (!trap.step([&] { applySetting(s, text); }))
            return;
    }
}

// Writes the options back in the form applySetting reads. A failed write does not stop the rest,
// and the user gets one message at the end however many failed.
void LexicardForm::SaveLexicardSettings()
{
    bool saved = true;
    for (const Setting &s : mainwindow::storedOptions()) {
        QString text;
        switch (s.form) {
        case Form::Text:
            // Saved as typed, not as a parsed number, so the box shows the same text next time.
            text = findChild<QLineEdit *>(s.control)->text();
            break;
        case Form::CheckState:
            text = QString::number(storedCheckState(findChild<QCheckBox *>(s.control)));
            break;
        case Form::Boolean:
            text = settings::booleanText(findChild<QRadioButton *>(s.control)->isChecked());
            break;
        default:
            continue; // the title font belongs to the font dialog
        }
        // The write stands before the && on purpose. The other way round, one failure would skip
        // the writes of all later options.
        saved = settings::write(settings::Lexicard, s.section, s.key, text) && saved;
    }
    if (!saved)
        tellOptionsNotSaved();
}

void LexicardForm::tellOptionsNotSaved()
{
    // Nothing is lost for this session, but the person should know the next one
    // will not start with these options.
    ui().message(QStringLiteral("Your options could not be saved in %1.")
                     .arg(QDir::toNativeSeparators(settings::storeDirectory())));
}

// Takes a snapshot of the controls for the generator and the preview, without changing anything.
// Options of both modes are read whichever is showing, and the flash flag tells which half
// applies.
CardOptions LexicardForm::currentOptions() const
{
    auto text = [this](const char *name) {
        return findChild<QLineEdit *>(QString::fromLatin1(name));
    };
    auto checked = [this](const char *name) {
        return findChild<QAbstractButton *>(QString::fromLatin1(name))->isChecked();
    };
    // A partly checked box counts as off here, although it is saved as 2 and restored as such.
    auto fullyChecked = [this](const char *name) {
        return findChild<QCheckBox *>(QString::fromLatin1(name))->checkState() == Qt::Checked;
    };
    CardOptions o;
    o.flash = m_flashOption->isChecked();
    o.flashRows = countIn(text("NumRowFlashText"));
    o.flashCols = countIn(text("NumColFlashText"));
    o.frontGrid = fullyChecked("FrontGridCheck");
    o.backGrid = fullyChecked("BackGridCheck");
    o.replace = fullyChecked("ReplaceCheck");
    // The rows and columns of the bingo cards are passed on both as typed and as counts.
    o.bingoRowsText = text("NumRowBingoText")->text();
    o.bingoColsText = text("NumColBingoText")->text();
    o.bingoRows = countIn(text("NumRowBingoText"));
    o.bingoCols = countIn(text("NumColBingoText"));
    o.sheets = countIn(text("NumSheetsText"));
    o.callCards = fullyChecked("CallingCardsCheck");
    o.callRows = countIn(text("NumRowCallText"));
    o.callCols = countIn(text("NumColCallText"));
    o.printWords = checked("PrintWordsOption");
    o.printWordsCall = checked("PrintWordsCallOption");
    o.bingoReplace = fullyChecked("BingoReplaceCheck");
    o.freeSpace = fullyChecked("FreeCheck");
    o.headerCheck = fullyChecked("HeaderCheck");
    o.headerText = text("HeaderText")->text();
    o.title = text("TitleText")->text();
    o.callList = fullyChecked("CallListCheck");
    return o;
}

// Made at first use and then kept, with this window as its parent. The connection belongs inside
// the test: made at each call, it would pile up and open the new list dialog several times for one
// request.
Welcome *LexicardForm::welcome()
{
    if (!m_welcome) {
        m_welcome = new Welcome(this);
        connect(m_welcome, &Welcome::newWordListRequested, this,
                [this] { createNewList()->showDialog(); });
    }
    return m_welcome;
}

// Also made at first use. The dialog asks for other windows by signal, and this form opens them,
// so the dialogs need not know each other.
CreateNewList *LexicardForm::createNewList()
{
    if (!m_createNewList) {
        m_createNewList = new CreateNewList(this);
        connect(m_createNewList, &CreateNewList::wordListEditorRequested, this,
                [this] { showWordListEditor(this); });
        connect(m_createNewList, &CreateNewList::wordTransferRequested, this,
                [this] { wordTransfer()->showTransfer(); });
        connect(m_createNewList, &CreateNewList::welcomeRequested, this,
                &LexicardForm::showWelcome);
    }
    return m_createNewList;
}

CustomWordListEditor *LexicardForm::wordTransfer()
{
    if (!m_wordTransfer) {
        m_wordTransfer = new CustomWordListEditor(this);
        connect(m_wordTransfer, &CustomWordListEditor::welcomeRequested, this,
                &LexicardForm::showWelcome);
    }
    return m_wordTransfer;
}

// Null until a preview is opened, and again once it is closed, since the window deletes itself and
// m_preview follows that.
Preview *LexicardForm::preview() const
{
    return m_preview;
}

AboutForm *LexicardForm::about()
{
    if (!m_about)
        m_about = new AboutForm(this);
    return m_about;
}

// --- what a load tells the window ---

void LexicardForm::setReplaceChecksEnabled(bool enabled)
{
    // The check marks themselves stay as they are, so currentOptions still reports a ticked box
    // that is disabled.
    findChild<QCheckBox *>(QStringLiteral("ReplaceCheck"))->setEnabled(enabled);
    findChild<QCheckBox *>(QStringLiteral("BingoReplaceCheck"))->setEnabled(enabled);
}

// Any kind other than WordListKind is treated as a picture list, here and in showCountAndCaptions.
void LexicardForm::showListMenus(short kind)
{
    m_editWordList->setVisible(kind == WordListKind);
    m_transfer->setVisible(kind == WordListKind);
    m_editPictureList->setVisible(kind != WordListKind);
}

void LexicardForm::setPathLabels(const QString &path)
{
    // A path that is no existing file still shows in the label but does not enter the recent
    // lists.
    if (QFileInfo(path).isFile())
        recentlists::remember(path);
    m_fileLabel->setText(QStringLiteral("File: ") + path);
}

// Fits the wording to the kind of list: a picture list of 12 entries gives "12 pictures" and the
// options speak of captions and pictures. Object names stay the same, so lookups and stored
// settings keep working.
void LexicardForm::showCountAndCaptions(short kind, short entryCount)
{
    const bool pictures = kind != WordListKind;
    m_countLabel->setText(QString::number(entryCount) +
                          (pictures ? QStringLiteral(" pictures") : QStringLiteral(" words")));
    const QString front = pictures ? QStringLiteral("captions") : QStringLiteral("words");
    const QString back = pictures ? QStringLiteral("pictures") : QStringLiteral("definitions");
    auto caption = [this](const char *name, const QString &text) {
        findChild<QRadioButton *>(QString::fromLatin1(name))->setText(text);
    };
    caption("PrintWordsOption", QStringLiteral("Print %1 on bingo cards").arg(front));
    caption("PrintDefsOption", QStringLiteral("Print %1 on bingo cards").arg(back));
    caption("PrintWordsCallOption", QStringLiteral("Print %1 on call cards").arg(front));
    caption("PrintDefsCallOption", QStringLiteral("Print %1 on call cards").arg(back));
}

// Turns off the button alone. The set in m_set and a preview window that is already open remain.
void LexicardForm::disablePreview()
{
    m_previewCommand->setEnabled(false);
}

// Shows the window without waiting for it, unlike formLoad, which runs it with exec.
void LexicardForm::showWelcome()
{
    welcome()->show();
    welcome()->raise();
    welcome()->activateWindow();
}

// --- commands ---

void LexicardForm::OpenWLMenu_Click()
{
    // Failures other than a cancelled dialog are passed over; the next step runs.
    auto ignoringFailures = [](const std::function<void()> &work) {
        try {
            work();
        } catch (const Failure &) {
        }
    };
    OpenList &list = openList();
    disablePreview();
    // Cleared before the dialog opens, so after a cancel no list path is set.
    list.CurrentListPath.clear();
    ignoringFailures([&] { list.ResetWordListEditor(); });
    QString chosen;
    try {
        chosen = chooseListFile();
    } catch (const Failure &f) {
        if (f.number == failure::CancelError)
            return; // no list chosen; the labels keep showing the previous one
    }
    // After a failure other than a cancel the chosen path is still empty. openListFile then loads
    // nothing but still returns the window to flash mode.
    openListFile(chosen);
}

// Common end of opening a list, for the menu and for m_exchange. Whether or not the load succeeds,
// the window comes to the front in flash mode with Preview disabled.
void LexicardForm::openListFile(const QString &path)
{
    OpenList &list = openList();
    disablePreview();
    list.CurrentListPath = path;
    if (!path.isEmpty()) {
        try {
            list.LoadDatabase();
        } catch (const Failure &) {
            // The loader has reported it.
        }
    }
    raise();
    activateWindow();
    m_flashOption->setChecked(true);
    // Needed besides setChecked, which emits nothing when flash mode was already selected.
    PositionControls(false);
    disablePreview();
}

namespace {

// The one local file of a drag, or empty when it carries anything else.
QString droppedFile(const QMimeData *data)
{
    // Text, several files and web addresses are refused, and the test below refuses folders.
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return {};
    const QString path = data->urls().front().toLocalFile();
    return QFileInfo(path).isFile() ? path : QString();
}

} // namespace

void LexicardForm::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void LexicardForm::dropEvent(QDropEvent *event)
{
    // Tested again at the drop, since the file may have gone since the drag entered the window.
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    m_exchange.openDropped(path);
}

void LexicardForm::FileMenuPrintSetup_Click()
{
    try {
        showPrinterSetup(this);
    } catch (const Failure &) {
        // Printer set-up failures are passed over.
    }
}

void LexicardForm::FileMenuLogErrors_Click()
{
    // Qt flips a checkable action before it emits triggered, so this is already the new state.
    const bool on = m_logErrors->isChecked();
    // The switch applies from the next report on, stored or not.
    errorState().logErrorsOn = on;
    if (!mainwindow::writeLogOn(on))
        tellOptionsNotSaved();
}

// Makes a card set from the present options and offers to show it. Preview is off from the start,
// so a failed run leaves it disabled.
void LexicardForm::CreateCommand_Click()
{
    disablePreview();
    ui().setBusy(true);
    CardOptions options = currentOptions();
    bool made = false;
    ErrorTrap trap(QStringLiteral("LexicardForm.CreateCommand_Click"));
    // The result starts as false and is assigned inside the step, so a failure that interrupts
    // CreateSet counts as not made.
    trap.step([&] { made = m_generator.CreateSet(openList(), options, m_set); });
    auto *header = findChild<QCheckBox *>(QStringLiteral("HeaderCheck"));
    // The generator can clear headerCheck in the options it is given, and the box is then brought
    // into line. Unticking it fires disablePreview, so this has to come before the button is
    // enabled below.
    if (!options.headerCheck && header->checkState() == Qt::Checked)
        header->setChecked(false);
    ui().setBusy(false);
    if (!made)
        return;
    m_previewCommand->setEnabled(true);
    const Answer answer =
        ui().question(QStringLiteral("The set has been created. Would you like to view it now?"));
    errorState().errorResponse = short(answer);
    if (answer == Answer::Yes)
        PreviewCommand_Click();
}

// Keeps to one preview window: an open one is brought forward, otherwise a new one is made.
void LexicardForm::PreviewCommand_Click()
{
    if (m_preview) {
        m_preview->showMaximized();
        m_preview->raise();
        m_preview->activateWindow();
        return;
    }
    // The preview gets a callback and not a copy of the options, so it reads the controls as they
    // are whenever it asks. It has no parent and is a window of its own, which the destructor
    // deletes if it is still open.
    m_preview = new Preview(
        m_set, [this] { return currentOptions(); }, nullptr);
    m_preview->setAttribute(Qt::WA_DeleteOnClose);
    m_preview->showMaximized();
}

// Saves first, because endProgram sets the flag that makes closeEvent skip its own save.
void LexicardForm::ExitMenu_Click()
{
    SaveLexicardSettings();
    endProgram();
}

void LexicardForm::endProgram()
{
    if (m_ending)
        return;
    // Set before the signal goes out, so a slot that closes this window finds the end already
    // under way and nothing is saved or announced twice.
    m_ending = true;
    emit programEnding();
}

// --- window events ---

void LexicardForm::closeEvent(QCloseEvent *event)
{
    // Closing by the title bar arrives here without ExitMenu_Click, so it has to save and end the
    // program itself.
    if (!m_ending) {
        SaveLexicardSettings();
        endProgram();
    }
    event->accept();
}

void LexicardForm::resizeEvent(QResizeEvent *event)
{
    // The base class comes first, so the central widget has its new width when the line is
    // stretched.
    QMainWindow::resizeEvent(event);
    stretchLine();
}

void LexicardForm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // When the window becomes active with its focus on a disabled control, the keyboard would have
    // no effect, so the focus moves to the Create button.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        QWidget *focused = focusWidget();
        if (focused && !focused->isEnabled())
            m_createCommand->setFocus();
    }
}

// Keeps the separator as wide as the window, at its own height and position. Resize events can
// arrive before the controls exist, hence the test. While the central widget has no width yet, the
// window's width is used.
void LexicardForm::stretchLine()
{
    if (m_line && m_central)
        m_line->setGeometry(0, m_line->y(), m_central->width() > 0 ? m_central->width() : width(),
                            m_line->height());
}

} // namespace lexicard
