/*
 * Describes the main window's controls as one constant table, a row for each, and hands it out as
 * a read-only view. A row with an empty frame name sits directly on the window; the others name
 * their frame and count their position from its corner. Each frame's row stands before the rows
 * inside it, so a reader going from top to bottom has met the frame by the time it is needed.
 * Sizes and positions are in twips and agree with those LexicardForm::buildControls uses.
 */
#include "app/LexicardFormControls.h"

namespace lexicard::mainform {

namespace {

using K = ControlKind;

// Left edge shared by the frames, in step with FrameWidth: 120 + 6375 = 6495, which is also where
// the Preview button ends (5055 + 1440). Changing either number breaks that right-hand alignment.
constexpr int FrameLeft = 120;
constexpr int FrameWidth = 6375;
// Both Format frames start here because the two modes take turns in the same area. The type frame
// above ends at 720 + 810 = 1530, which leaves 30 twips between them.
constexpr int FormatFrameTop = 1560;

// Used by ReplaceCheck and BingoReplaceCheck, so the two modes cannot drift apart in wording.
constexpr const char *ReplaceCaption = "Replace word in definiton with \"___\"";

// frame, kind, name, caption, left, top, width, height
constexpr ControlRow table[] = {
    {"", K::Label, "FileLabel", "", 120, 60, 6400, 255},
    {"", K::Label, "CountLabel", "", 120, 330, 6400, 255},
    {"", K::Line, "Line1", "", 0, 630, FormWidth, 30},

    {"", K::Frame, "TypeFrame", "Select type", FrameLeft, 720, 3135, 810},
    {"TypeFrame", K::Option, "FlashOption", "Create flash cards", 150, 255, 2900, 285},
    {"TypeFrame", K::Option, "BingoOption", "Create bingo cards", 150, 495, 2900, 285},
    {"", K::Command, "CreateCommand", "Create Set", 3480, 870, 1440, 435},
    {"", K::Command, "PreviewCommand", "Preview", 5055, 870, 1440, 435},

    // Flash card mode.
    {"", K::Frame, "FlashFormatFrame", "Format", FrameLeft, FormatFrameTop, FrameWidth, 1215},
    {"FlashFormatFrame", K::Label, "", "Number of rows", 240, 375, 1620, 255},
    {"FlashFormatFrame", K::Text, "NumRowFlashText", "Number of rows", 1920, 330, 735, 315},
    {"FlashFormatFrame", K::Label, "", "Number of columns", 240, 780, 1620, 255},
    {"FlashFormatFrame", K::Text, "NumColFlashText", "Number of columns", 1920, 735, 735, 315},

    {"", K::Frame, "FlashOptionsFrame", "Options", FrameLeft, FlashOptionsTop, FrameWidth,
     FlashOptionsHeight},
    {"FlashOptionsFrame", K::Check, "FrontGridCheck", "Print grid lines on fronts of flash cards",
     240, 300, 6000, 285},
    {"FlashOptionsFrame", K::Check, "BackGridCheck", "Print grid lines on backs of flash cards",
     240, 645, 6000, 285},
    {"FlashOptionsFrame", K::Check, "ReplaceCheck", ReplaceCaption, 240, 990, 6000, 285},

    // Bingo card mode: bingo cards on the left, call cards on the right.
    {"", K::Frame, "BingoFormatFrame", "Format", FrameLeft, FormatFrameTop, FrameWidth, 2295},
    {"BingoFormatFrame", K::Label, "BingoLabel", "Bingo Cards:", 240, 270, 2800, 255},
    {"BingoFormatFrame", K::Label, "", "Number of rows", 240, 615, 1620, 255},
    {"BingoFormatFrame", K::Text, "NumRowBingoText", "Number of rows", 1920, 570, 735, 315},
    {"BingoFormatFrame", K::Label, "", "Number of columns", 240, 975, 1620, 255},
    {"BingoFormatFrame", K::Text, "NumColBingoText", "Number of columns", 1920, 930, 735, 315},
    {"BingoFormatFrame", K::Label, "", "Number of sheets", 240, 1335, 1620, 255},
    {"BingoFormatFrame", K::Text, "NumSheetsText", "Number of sheets", 1920, 1290, 735, 315},
    {"BingoFormatFrame", K::Option, "PrintWordsOption", "Print words on bingo cards", 240, 1680,
     2940, 285},
    {"BingoFormatFrame", K::Option, "PrintDefsOption", "Print definitions on bingo cards", 240,
     1950, 2940, 285},
    {"BingoFormatFrame", K::Label, "CallLabel", "Call Cards:", 3300, 270, 2800, 255},
    {"BingoFormatFrame", K::Check, "CallingCardsCheck", "Print call cards", 3300, 525, 2900, 285},
    {"BingoFormatFrame", K::Check, "CallListCheck", "Print call list", 3300, 780, 2900, 285},
    {"BingoFormatFrame", K::Label, "", "Number of rows", 3300, 1110, 1620, 255},
    {"BingoFormatFrame", K::Text, "NumRowCallText", "Number of rows", 4980, 1065, 735, 315},
    {"BingoFormatFrame", K::Label, "", "Number of columns", 3300, 1455, 1620, 255},
    {"BingoFormatFrame", K::Text, "NumColCallText", "Number of columns", 4980, 1410, 735, 315},
    {"BingoFormatFrame", K::Option, "PrintWordsCallOption", "Print words on call cards", 3300, 1725,
     2955, 285},
    {"BingoFormatFrame", K::Option, "PrintDefsCallOption", "Print definitions on call cards", 3300,
     1965, 2955, 285},

    {"", K::Frame, "BingoOptionsFrame", "Options", FrameLeft, BingoOptionsTop, FrameWidth,
     BingoOptionsHeight},
    {"BingoOptionsFrame", K::Check, "FreeCheck", "Put free space in the middle of bingo cards", 240,
     300, 6000, 285},
    {"BingoOptionsFrame", K::Check, "BingoReplaceCheck", ReplaceCaption, 240, 600, 6000, 285},
    {"BingoOptionsFrame", K::Check, "HeaderCheck",
     "Print a letter or number at the top of each column:", 240, 900, 4620, 285},
    {"BingoOptionsFrame", K::Text, "HeaderText", "Letters at the top of the columns", 4920, 885,
     1305, 315},
    {"BingoOptionsFrame", K::Label, "", "Print text at top of bingo cards:", 240, 1290, 6000, 255},
    {"BingoOptionsFrame", K::Text, "TitleText", "Print text at top of bingo cards:", 240, 1560,
     5985, 420},
};

} // namespace

// Gives the rows in table order. The view owns nothing, but the table lasts as long as the
// program, so callers may keep it.
std::span<const ControlRow> controls()
{
    // The length comes from the array itself, so a row can be added without changing a count.
    return table;
}

} // namespace lexicard::mainform
