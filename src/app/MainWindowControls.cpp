/*
 * Supplies the main window's layout as data: a row gives a control's kind, place and size and,
 * where it has them, an object name, a caption and the name of the frame it sits in. The table is
 * built on the first call of controls(), and later calls hand out the same list. MainWindow looks
 * controls up by object name, so the names in the rows and the names it asks for have to agree. No
 * widget is created and no text translated here; the rows hold only source strings and numbers.
 */
#include "app/MainWindowControls.h"

namespace lexicard::mainform {

namespace {

using K = controls::Kind;

// Left edge shared by the frames of both modes, in the same unit as the places in the table.
// Moving it shifts what is inside the frames too, but not the file and count labels or the Create
// Set and Preview buttons, which have window places of their own.
constexpr int FrameLeft = 120;
// Together with FrameLeft this puts the right edge of the wide frames at 120 + 6375 = 6495, the
// same as that of the Preview button (5055 + 1440). Change one and the other has to follow to keep
// the edges in line.
constexpr int FrameWidth = 6375;
// Both Format frames start here, so the flash card one and the bingo one lie over each other and
// only one mode's frames can be shown at a time. The type frame above ends at 720 + 810 = 1530,
// which leaves a gap of 30.
constexpr int FormatFrameTop = 1560;

} // namespace

// Rows of a frame come after it; places inside a frame are relative to it. Texts are
// marked in the main window's translation context.
const QList<controls::Control> &controls()
{
    // Each of these names is used twice over: as the object name in the frame's own row and as the
    // last value in the rows of the controls inside it. Sharing one variable keeps the two equal;
    // a differing spelling would leave a control pointing at a frame that no row defines.
    const QString typeFrame = QStringLiteral("TypeFrame");
    const QString flashFormat = QStringLiteral("FlashFormatFrame");
    const QString flashOptions = QStringLiteral("FlashOptionsFrame");
    // This frame holds two separate choices, words or definitions for the bingo cards and the same
    // for the call cards. Qt treats radio buttons under one parent as a single exclusive group, so
    // the parent name alone does not keep the two pairs apart.
    const QString bingoFormat = QStringLiteral("BingoFormatFrame");
    const QString bingoOptions = QStringLiteral("BingoOptionsFrame");
    // Shared by ReplaceCheck and BingoReplaceCheck, so both modes show the same wording. The macro
    // only marks the text for extraction and yields it unchanged; the text is also the key for
    // finding its translation, so editing it here means updating the translation files.
    const QString replaceCaption = QT_TRANSLATE_NOOP("lexicard::MainWindow", "Replace word in definiton with \"___\"");
    // Values are matched by position: after the caption come left, top, width and height, and the
    // tenth value is the frame's name. The empty braces before it hold the places of values a row
    // does not use, so dropping one would shift the frame name into the wrong field. Line edits
    // and the forecast label have no caption and give a descriptive text as the eighth value
    // instead. For a place inside a frame, NumRowFlashText at 1920, 330 lies at 120 + 1920 = 2040
    // and 1560 + 330 = 1890 in the window.
    static const QList<controls::Control> table = {
        {K::Caption, QStringLiteral("FileLabel"), {}, 120, 60, 6400, 255},
        {K::Caption, QStringLiteral("CountLabel"), {}, 120, 330, 6400, 255},
        {K::Line, QStringLiteral("Line1"), {}, 0, 630, FormWidth, 30},

        {K::Frame, typeFrame, QT_TRANSLATE_NOOP("lexicard::MainWindow", "Select type"), FrameLeft, 720, 3135, 810},
        {K::Option, QStringLiteral("FlashOption"), QT_TRANSLATE_NOOP("lexicard::MainWindow", "Create flash cards"), 150, 255,
         2900, 285, {}, {}, typeFrame},
        {K::Option, QStringLiteral("BingoOption"), QT_TRANSLATE_NOOP("lexicard::MainWindow", "Create bingo cards"), 150, 495,
         2900, 285, {}, {}, typeFrame},
        {K::Button, QStringLiteral("CreateCommand"), QT_TRANSLATE_NOOP("lexicard::MainWindow", "Create Set"), 3480, 870, 1440,
         435},
        {K::Button, QStringLiteral("PreviewCommand"), QT_TRANSLATE_NOOP("lexicard::MainWindow", "Preview"), 5055, 870, 1440,
         435},

        // Flash card mode.
        {K::Frame, flashFormat, QT_TRANSLATE_NOOP("lexicard::MainWindow", "Format"), FrameLeft, FormatFrameTop, FrameWidth,
         1215},
        {K::Caption, {}, QT_TRANSLATE_NOOP("lexicard::MainWindow", "Number of rows"), 240, 375, 1620, 255, {}, {},
         flashFormat},
        {K::LineEdit, QStringLiteral("NumRowFlashText"), {}, 1920, 330, 735, 315,
         QT_TRANSLATE_NOOP("lexicard::MainWindow", "Number of rows"), {}, flashFormat},
        {K::Caption, {}, QT_TRANSLATE_NOOP("lexicard::MainWindow", "Number of columns"), 240, 780, 1620, 255, {}, {},
         flashFormat},
        {K::LineEdit, QStringLiteral("NumColFlashText"), {}, 1920, 735, 735, 315,
         QT_TRANSLATE_NOOP("lexicard::MainWindow", "Number of columns"), {}, flashFormat},

        {K::Frame, flashOptions, QT_TRANSLATE_NOOP("lexicard::MainWindow", "Options"), FrameLeft, FlashOptionsTop, FrameWidth,
         FlashOptionsHeight},
        {K::Check, QStringLiteral("FrontGridCheck"),
         QT_TRANSLATE_NOOP("lexicard::MainWindow", "Print grid lines on fronts of flash cards"), 240, 300, 6000, 285, {}, {},
         flashOptions},
        {K::Check, QStringLiteral("BackGridCheck"),
         QT_TRANSLATE_NOOP("lexicard::MainWindow", "Print grid lines on backs of flash cards"), 240, 645, 6000, 285, {}, {},
         flashOptions},
        {K::Check, QStringLiteral("ReplaceCheck"), replaceCaption, 240, 990, 6000, 285, {}, {},
         flashOptions},

        // Bingo card mode: bingo cards on the left, call cards on the right.
        {K::Frame, bingoFormat, QT_TRANSLATE_NOOP("lexicard::MainWindow", "Format"), FrameLeft, FormatFrameTop, FrameWidth,
         2295},
        {K::Caption, QStringLiteral("BingoLabel"), QT_TRANSLATE_NOOP("lexicard::MainWindow", "Bingo Cards:"), 240, 270, 2800,
         255, {}, {}, bingoFormat},
        {K::Caption, {}, QT_TRANSLATE_NOOP("lexicard::MainWindow", "Number of rows"), 240, 615, 1620, 255, {}, {},
         bingoFormat},
        {K::LineEdit, QStringLiteral("NumRowBingoText"), {}, 1920, 570, 735, 315,
         QT_TRANSLATE_NOOP("lexicard::MainWindow", "Number of rows"), {}, bingoFormat},
        {K::Caption, {}, QT_TRANSLATE_NOOP("lexicard::MainWindow", "Number of columns"), 240, 975, 1620, 255, {}, {},
         bingoFormat},
        {K::LineEdit, QStringLiteral("NumColBingoText"), {}, 1920, 930, 735, 315,
         QT_TRANSLATE_NOOP("lexicard::MainWindow", "Number of columns"), {}, bingoFormat},
        {K::Caption, {}, QT_TRANSLATE_NOOP("lexicard::MainWindow", "Number of sheets"), 240, 1335, 1620, 255, {}, {},
         bingoFormat},
        {K::LineEdit, QStringLiteral("NumSheetsText"), {}, 1920, 1290, 735, 315,
         QT_TRANSLATE_NOOP("lexicard::MainWindow", "Number of sheets"), {}, bingoFormat},
        {K::Option, QStringLiteral("PrintWordsOption"),
         QT_TRANSLATE_NOOP("lexicard::MainWindow", "Print words on bingo cards"), 240, 1680, 2940, 285, {}, {}, bingoFormat},
        {K::Option, QStringLiteral("PrintDefsOption"),
         QT_TRANSLATE_NOOP("lexicard::MainWindow", "Print definitions on bingo cards"), 240, 1950, 2940, 285, {}, {},
         bingoFormat},
        {K::Caption, QStringLiteral("CallLabel"), QT_TRANSLATE_NOOP("lexicard::MainWindow", "Call Cards:"), 3300, 270, 2800,
         255, {}, {}, bingoFormat},
        {K::Check, QStringLiteral("CallingCardsCheck"), QT_TRANSLATE_NOOP("lexicard::MainWindow", "Print call cards"), 3300,
         525, 2900, 285, {}, {}, bingoFormat},
        {K::Check, QStringLiteral("CallListCheck"), QT_TRANSLATE_NOOP("lexicard::MainWindow", "Print call list"), 3300, 780,
         2900, 285, {}, {}, bingoFormat},
        {K::Caption, {}, QT_TRANSLATE_NOOP("lexicard::MainWindow", "Number of rows"), 3300, 1110, 1620, 255, {}, {},
         bingoFormat},
        {K::LineEdit, QStringLiteral("NumRowCallText"), {}, 4980, 1065, 735, 315,
         QT_TRANSLATE_NOOP("lexicard::MainWindow", "Number of rows"), {}, bingoFormat},
        {K::Caption, {}, QT_TRANSLATE_NOOP("lexicard::MainWindow", "Number of columns"), 3300, 1455, 1620, 255, {}, {},
         bingoFormat},
        {K::LineEdit, QStringLiteral("NumColCallText"), {}, 4980, 1410, 735, 315,
         QT_TRANSLATE_NOOP("lexicard::MainWindow", "Number of columns"), {}, bingoFormat},
        {K::Option, QStringLiteral("PrintWordsCallOption"),
         QT_TRANSLATE_NOOP("lexicard::MainWindow", "Print words on call cards"), 3300, 1725, 2955, 285, {}, {}, bingoFormat},
        {K::Option, QStringLiteral("PrintDefsCallOption"),
         QT_TRANSLATE_NOOP("lexicard::MainWindow", "Print definitions on call cards"), 3300, 1965, 2955, 285, {}, {},
         bingoFormat},

        {K::Frame, bingoOptions, QT_TRANSLATE_NOOP("lexicard::MainWindow", "Options"), FrameLeft, BingoOptionsTop, FrameWidth,
         BingoOptionsHeight},
        {K::Check, QStringLiteral("FreeCheck"),
         QT_TRANSLATE_NOOP("lexicard::MainWindow", "Put free space in the middle of bingo cards"), 240, 300, 6000, 285, {}, {},
         bingoOptions},
        {K::Check, QStringLiteral("BingoReplaceCheck"), replaceCaption, 240, 600, 6000, 285, {}, {},
         bingoOptions},
        {K::Check, QStringLiteral("HeaderCheck"),
         QT_TRANSLATE_NOOP("lexicard::MainWindow", "Print a letter or number at the top of each column:"), 240, 900, 4620, 285,
         {}, {}, bingoOptions},
        {K::LineEdit, QStringLiteral("HeaderText"), {}, 4920, 885, 1305, 315,
         QT_TRANSLATE_NOOP("lexicard::MainWindow", "Letters at the top of the columns"), {}, bingoOptions},
        {K::Caption, {}, QT_TRANSLATE_NOOP("lexicard::MainWindow", "Print text at top of bingo cards:"), 240, 1290, 6000, 255,
         {}, {}, bingoOptions},
        {K::LineEdit, QStringLiteral("TitleText"), {}, 240, 1560, 5985, 420,
         QT_TRANSLATE_NOOP("lexicard::MainWindow", "Print text at top of bingo cards:"), {}, bingoOptions},
        {K::Check, QStringLiteral("NumberCardsCheck"), QT_TRANSLATE_NOOP("lexicard::MainWindow", "Number the cards"), 240,
         2100, 6000, 285, {}, {}, bingoOptions},

        // Playing the set just made.
        {K::Frame, QStringLiteral("BingoPlayFrame"), QT_TRANSLATE_NOOP("lexicard::MainWindow", "Play"), FrameLeft,
         BingoPlayTop, FrameWidth, BingoPlayHeight},
        {K::Button, QStringLiteral("CallWordsCommand"), QT_TRANSLATE_NOOP("lexicard::MainWindow", "Call Words"), 240, 300,
         1440, 375, {}, {}, QStringLiteral("BingoPlayFrame")},
        {K::Button, QStringLiteral("CheckCardCommand"), QT_TRANSLATE_NOOP("lexicard::MainWindow", "Check a Card"), 1800, 300,
         1440, 375, {}, {}, QStringLiteral("BingoPlayFrame")},
        {K::Label, QStringLiteral("ForecastLabel"), {}, 240, 765, 6000, 480,
         QT_TRANSLATE_NOOP("lexicard::MainWindow", "Game forecast"), {}, QStringLiteral("BingoPlayFrame")},
    };
    // The list is static and const, so the reference stays valid after the call and callers cannot
    // alter the rows. It keeps the source texts, not translated ones, so a language chosen after
    // the first call does not make it out of date.
    return table;
}

} // namespace lexicard::mainform
