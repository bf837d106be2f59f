#pragma once

#include "core/Failure.h"
#include "core/SettingsRegistry.h"
#include "format/CardSize.h"

#include <QString>
#include <array>
#include <optional>
#include <span>
#include <variant>

namespace lexicard {

// Widget-free reader of the page format kept in the "Lexicard" store. The Format
// dialog fills its boxes from it; a build takes it as one PageFormat value.
namespace format {

inline constexpr int InchTwips = 1440;
inline constexpr int CentimetreTwips = 567;

// Twips per unit of a stored unit index (0 inches, 1 centimetres).
int unitFactor(int unitIndex);

struct Margins
{
    int unit = 0;
    float top = 1, bottom = 1, left = 0.5f, right = 0.5f;
};
struct Alignment
{
    int unit = 0;
    bool left = true; // shift to the left
    float shift = 0;
};
struct Padding
{
    int unit = 0;
    float amount = 0.1f;
};
enum LineKind { FlashFrontLine = 0, FlashBackLine = 1, BingoLine = 2, CallLine = 3 };
enum FontIndex {
    FrontFont = 0,
    BackFont,
    BingoFont,
    TitleFont,
    CallCardFont,
    CallListFont,
    BingoHeaderFont
};
struct StoredFont // texts as stored, handed unchanged to the surface
{
    QString name = QStringLiteral("Arial");
    QString size = QStringLiteral("12");
    QString bold = QStringLiteral("False");
    QString italic = QStringLiteral("False");
    QString underline = QStringLiteral("False");
};

Margins readMargins();
Alignment readAlignment();
Padding readPadding();
// The widest grid line drawn, in pixels: at 15 twips a pixel, the widest pen Qt
// draws (below 32768 units).
inline constexpr int MaxLineWidthPixels = 2184;

// Pixels; a stored width failing the line width check reads as 1, one wider than
// MaxLineWidthPixels as that width.
int readLineWidth(LineKind kind);
QString fontSection(int index);
// Where the store keeps each part of the font of `index` (a FontIndex), with the
// defaults of StoredFont. The Fonts dialog offers no underline: that part is only read.
std::array<settings::Field<StoredFont>, 5> fontFields(int index);
StoredFont readFont(int index);
// Whether text that does not fit its card is drawn smaller; off when nothing is stored.
bool readShrinkText();
// Whether flash card pages get crop marks outside the grid; off when nothing is stored.
bool readCropMarks();

// --- Shared with the Format and Fonts dialogs ---

inline constexpr int UnitCount = 2;
inline constexpr int LineKindCount = 4;
inline constexpr int FontCount = 7;

// Sections and keys of the store.
inline const QString MarginsSection = QStringLiteral("Margins");
inline const QString AlignSection = QStringLiteral("Align");
inline const QString LinesSection = QStringLiteral("Lines");
inline const QString PaddingSection = QStringLiteral("Padding");
inline const QString MeasKey = QStringLiteral("Meas");
inline const QString TopKey = QStringLiteral("Top");
inline const QString BottomKey = QStringLiteral("Bottom");
inline const QString LeftKey = QStringLiteral("Left");
inline const QString RightKey = QStringLiteral("Right");
inline const QString ShiftKey = QStringLiteral("Shift");
inline const QString AmountKey = QStringLiteral("Amount");
inline const QString TextSection = QStringLiteral("Text");
inline const QString ShrinkKey = QStringLiteral("Shrink");
inline const QString CropMarksKey = QStringLiteral("Crop Marks"); // in TextSection
// In MarginsSection: the flash card size the margins were worked out for, as
// cardSizeText writes it; empty for none.
inline const QString CardSizeKey = QStringLiteral("Card Size");
// How many bingo cards a sheet holds, by the index of the Format dialog's list: 0 one
// card as laid out, 1 one card filling the sheet, 2 two cards, 3 four cards.
inline const QString BingoLayoutSection = QStringLiteral("Bingo Layout");
inline const QString CardsPerSheetKey = QStringLiteral("Cards Per Sheet");
// The cards to a sheet an index of that list stands for (0 for the usual one card).
int cardsPerSheetOf(int index);
// The index that stands for `cards` to a sheet (1, 2 or 4); -1 for any other number.
int cardsPerSheetIndex(int cards);
QString lineKey(LineKind kind);     // "Flashcard Front", ...
QString lineDefault(LineKind kind); // "1", "1", "5", "1"

// The Format dialog's settings as the store keeps them: texts as typed (units by their
// number) and marks. The readers above turn them into lengths, units and widths.
struct FormatTexts
{
    QString marginUnit, marginTop, marginBottom, marginLeft, marginRight;
    QString cardSize; // empty: none; else as --card-size takes it
    QString alignUnit;
    bool alignLeft = true, alignRight = false;
    QString shift;
    QString frontLine, backLine, bingoLine, callLine;
    QString padUnit, padAmount;
    bool shrinkText = false, cropMarks = false;
    QString bingoCards; // index of the list of cards to a sheet
};

// Every setting of the Format dialog, in the order it is read and stored: where the
// store keeps it, its default, the control that shows it and the lexicard-render
// option that sets it. The card size has no one control (the dialog composes it).
using FormatFields = std::span<const settings::Field<FormatTexts>>;
FormatFields formatFields();
// The stored texts; only "Left" decides the side, "Right" is its mirror.
FormatTexts readFormatTexts();
// Returns false when the store could not be written.
bool writeFormatTexts(const FormatTexts &texts);

// A number as a teacher types it: "." or the locale's decimal separator, no
// grouping, finite. nullopt when the text is no number.
std::optional<float> parseNumber(const QString &text);

// The line width check: the whole number of pixels a text asks for (halves to
// even), or nullopt when the text is no number, or its width is below 1 or beyond
// the 16-bit range.
std::optional<int> checkLineWidth(const QString &text);

// A stored unit index text; 0 (inches) unless it is exactly a known index.
int parseUnitIndex(const QString &text);

// The shortest decimal text of a single-precision number ("12", "10.5", "0.1"),
// the form font sizes are stored in.
QString singleText(float value);

// The whole page format as a plain value, read once for a build. A setting that could
// not be read keeps its failure, thrown again (taken()) where the build uses it, so the
// build reports it at the same step as a read of the store there would.
struct PageFormat
{
    template <typename T> using Read = std::variant<T, Failure>;
    Read<Margins> margins;
    Read<Alignment> alignment;
    Read<Padding> padding;
    std::array<Read<int>, LineKindCount> lineWidths;
    std::array<Read<StoredFont>, FontCount> fonts;
    Read<bool> shrinkText;
    Read<bool> cropMarks;
    // Flash cards of this size, laid out for the paper of each build; none: the margins.
    std::optional<CardSize> cardSize;
    // Bingo cards to a sheet: 0 one card as laid out, 1 one filling the sheet, 2, 4.
    int cardsPerSheet = 0;
};

PageFormat readPageFormat();

template <typename T> const T &taken(const PageFormat::Read<T> &read)
{
    if (const Failure *failure = std::get_if<Failure>(&read))
        throw *failure;
    return std::get<T>(read);
}

} // namespace format
} // namespace lexicard
