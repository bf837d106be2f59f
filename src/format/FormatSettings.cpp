/*
 * Turns the page format between the texts kept in the settings store and the values a build or a
 * dialog needs. The single readers parse one group each and replace unusable text by a default,
 * and readPageFormat gathers their results into one value, holding a caught Failure in place of a
 * setting that threw. The dialog side works on unparsed texts instead: readFormatTexts and
 * writeFormatTexts both follow the table from formatFields. Defaults in that table are taken from
 * the same structs and functions the readers use, so the two sides agree on what a missing entry
 * means.
 */
#include "format/FormatSettings.h"

#include "core/SettingsStore.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace lexicard::format {

namespace {

QString read(const QString &section, const QString &key, const QString &defaultText)
{
    return settings::read(settings::Lexicard, section, key, defaultText);
}

// A stored length the Format dialog would accept (a number, not below 0), or the default.
float readLength(const QString &section, const QString &key, float defaultValue)
{
    // A missing entry reads as empty text, which parseNumber refuses, so it ends at the default
    // just as -1 or a word does.
    const auto v = parseNumber(read(section, key, QString()));
    return v && *v >= 0 ? *v : defaultValue;
}

int readUnit(const QString &section)
{
    return parseUnitIndex(read(section, MeasKey, QStringLiteral("0")));
}

std::optional<float> toFloat(const QLocale &locale, const QString &text)
{
    bool ok = false;
    const float v = locale.toFloat(text, &ok);
    // QLocale can accept inf and nan as numbers, and neither can serve as a length or width.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace

int unitFactor(int unitIndex)
{
    // Any index other than 1 counts as inches, matching parseUnitIndex, which maps unknown text to
    // 0.
    return unitIndex == 1 ? CentimetreTwips : InchTwips;
}

std::optional<float> parseNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Grouping is refused in both: "1,5" must never read as 15.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    // The C locale goes first, so 1.5 means the same whatever the user's locale. Only text it
    // refuses reaches that locale: 1,5 then reads as 1.5 where the comma is the decimal separator,
    // and is no number elsewhere.
    if (const auto v = toFloat(c, t))
        return v;
    QLocale own;
    own.setNumberOptions(QLocale::RejectGroupSeparator);
    return toFloat(own, t);
}

std::optional<int> checkLineWidth(const QString &text)
{
    const auto v = parseNumber(text);
    if (!v || !(*v > 0))
        return std::nullopt;
    const double rounded = std::nearbyint(double(*v)); // halves to even
    // The range is tested after rounding: 0.5 rounds to 0 and is refused, 0.6 gives 1, and 2.5
    // gives 2. The test also ensures that the cast to int below is in range.
    if (rounded < 1 || rounded > 32767)
        return std::nullopt;
    return int(rounded);
}

int parseUnitIndex(const QString &text)
{
    const QString t = text.trimmed();
    // The match is on text, not on value, so 01 and 1.0 both count as inches.
    return t == QLatin1String("1") ? 1 : 0;
}

QString singleText(float value)
{
    std::array<char, 32> buf{};
    // to_chars gives the fewest digits that read back as the same float, always with a point
    // whatever the locale. Passing the value through double would show 0.1f as 0.10000000149.
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return QString::fromLatin1(buf.data(), r.ptr - buf.data());
}

QString lineKey(LineKind kind)
{
    switch (kind) {
    case FlashFrontLine:
        return QStringLiteral("Flashcard Front");
    case FlashBackLine:
        return QStringLiteral("Flashcard Back");
    case BingoLine:
        return QStringLiteral("Bingo Card");
    case CallLine:
        return QStringLiteral("Call Card");
    }
    // Reached only by a value outside the enumerators; readLineWidth tests the range before it
    // asks for a key.
    return {};
}

QString lineDefault(LineKind kind)
{
    return kind == BingoLine ? QStringLiteral("5") : QStringLiteral("1");
}

Margins readMargins()
{
    // The struct's own defaults serve as fallbacks, each length on its own, so one bad entry
    // leaves the others as stored. Lengths stay in the stored unit: 0.5 with unit 0 is 720 twips
    // once multiplied by unitFactor.
    Margins m;
    m.unit = readUnit(MarginsSection);
    m.top = readLength(MarginsSection, TopKey, m.top);
    m.bottom = readLength(MarginsSection, BottomKey, m.bottom);
    m.left = readLength(MarginsSection, LeftKey, m.left);
    m.right = readLength(MarginsSection, RightKey, m.right);
    return m;
}

Alignment readAlignment()
{
    Alignment a;
    a.unit = readUnit(AlignSection);
    // Both a missing entry and text that is no boolean mean a shift to the left.
    a.left =
        settings::parseBoolean(read(AlignSection, LeftKey, QStringLiteral("True"))).value_or(true);
    a.shift = readLength(AlignSection, ShiftKey, a.shift);
    return a;
}

Padding readPadding()
{
    Padding p;
    p.unit = readUnit(PaddingSection);
    p.amount = readLength(PaddingSection, AmountKey, p.amount);
    return p;
}

int readLineWidth(LineKind kind)
{
    if (kind < 0 || kind >= LineKindCount)
        return 1;
    // The default of the kind applies only when nothing is stored: a missing bingo width is 5, but
    // a stored one that fails the check is 1. A width such as 5000 passes the check and is then
    // cut to 2184.
    const int width =
        checkLineWidth(read(LinesSection, lineKey(kind), lineDefault(kind))).value_or(1);
    return std::min(width, MaxLineWidthPixels);
}

bool readShrinkText()
{
    return settings::parseBoolean(read(TextSection, ShrinkKey, QStringLiteral("False")))
        .value_or(false);
}

bool readCropMarks()
{
    return settings::parseBoolean(read(TextSection, CropMarksKey, QStringLiteral("False")))
        .value_or(false);
}

QString fontSection(int index)
{
    // The order must follow FontIndex, since the index picks the entry directly: 2 is BingoFont in
    // both. An index out of range gives an empty name, which readFont takes as the sign to return
    // plain defaults without reading the store.
    static const std::array<QString, FontCount> sections = {
        QStringLiteral("FrontFont"),      QStringLiteral("BackFont"),
        QStringLiteral("BingoFont"),      QStringLiteral("TitleFont"),
        QStringLiteral("CallCardFont"),   QStringLiteral("CallListFont"),
        QStringLiteral("BingoHeaderFont")};
    return index >= 0 && index < FontCount ? sections[size_t(index)] : QString();
}

std::array<settings::Field<StoredFont>, 5> fontFields(int index)
{
    const QString section = fontSection(index);
    const StoredFont defaults;
    // One member pointer supplies both the default text and the place the stored text goes, so a
    // part cannot be paired with another part's default.
    const auto part = [&](const char *key, QString StoredFont::*member) {
        return settings::Field<StoredFont>{.section = section,
                                           .key = QString::fromLatin1(key),
                                           .defaultText = defaults.*member,
                                           .text = member};
    };
    auto fields = std::array{part("Name", &StoredFont::name), part("Size", &StoredFont::size),
                             part("Bold", &StoredFont::bold), part("Italic", &StoredFont::italic),
                             part("Underline", &StoredFont::underline)};
    // Position 4 is Underline in the array above; a change of order there must move this index
    // too.
    fields[4].written = false;
    return fields;
}

StoredFont readFont(int index)
{
    if (fontSection(index).isEmpty())
        return StoredFont{};
    const auto fields = fontFields(index);
    return settings::readFields<StoredFont>(settings::Lexicard, fields);
}

FormatFields formatFields()
{
    using F = settings::Field<FormatTexts>;
    using settings::Form;
    using T = FormatTexts;
    // These three helpers differ in the form of the entry: typed text, a list index kept as text,
    // or a boolean that goes to a flag instead of a text member.
    const auto text = [](const QString &section, const QString &key, const QString &defaultText,
                         QString T::*member, const char *control) {
        return F{.section = section,
                 .key = key,
                 .form = Form::Text,
                 .defaultText = defaultText,
                 .text = member,
                 .control = control};
    };
    const auto unit = [](const QString &section, QString T::*member, const char *control) {
        return F{.section = section,
                 .key = MeasKey,
                 .form = Form::Index,
                 .defaultText = QStringLiteral("0"),
                 .text = member,
                 .control = control};
    };
    const auto mark = [](const QString &section, const QString &key, const char *defaultText,
                         bool T::*member, const char *control) {
        return F{.section = section,
                 .key = key,
                 .form = Form::Boolean,
                 .defaultText = QString::fromLatin1(defaultText),
                 .flag = member,
                 .control = control};
    };
    // Being static, the table outlives the call, so the returned span stays valid. The row count
    // is fixed: one row too many does not compile, while a count set too high leaves blank rows at
    // the end that would be read and written like the others.
    static const std::array<F, 19> table{
        unit(MarginsSection, &T::marginUnit, "MarginMeas"),
        text(MarginsSection, TopKey, singleText(Margins{}.top), &T::marginTop, "MarginTopText"),
        text(MarginsSection, BottomKey, singleText(Margins{}.bottom), &T::marginBottom,
             "MarginBottomText"),
        text(MarginsSection, LeftKey, singleText(Margins{}.left), &T::marginLeft, "MarginLeftText"),
        text(MarginsSection, RightKey, singleText(Margins{}.right), &T::marginRight,
             "MarginRightText"),
        F{.section = MarginsSection,
          .key = CardSizeKey,
          .form = Form::Text,
          .text = &T::cardSize,
          .renderFlag = "card-size",
          .renderHelp = QT_TRANSLATE_NOOP(
              "lexicard::FormatSettings",
              "flash cards of this size (millimetres, or 3x5in, 4x6in,\n"
              "2x3.5in, A7, A6), centred on the paper: rows, columns\n"
              "and margins follow from it"),
          .renderValue = "WxH|NAME"},
        unit(AlignSection, &T::alignUnit, "AlignMeas"),
        mark(AlignSection, LeftKey, "True", &T::alignLeft, "LeftOption"),
        mark(AlignSection, RightKey, "False", &T::alignRight, "RightOption"),
        text(AlignSection, ShiftKey, singleText(Alignment{}.shift), &T::shift, "ShiftText"),
        text(LinesSection, lineKey(FlashFrontLine), lineDefault(FlashFrontLine), &T::frontLine,
             "LineWidthText0"),
        text(LinesSection, lineKey(FlashBackLine), lineDefault(FlashBackLine), &T::backLine,
             "LineWidthText1"),
        text(LinesSection, lineKey(BingoLine), lineDefault(BingoLine), &T::bingoLine,
             "LineWidthText2"),
        text(LinesSection, lineKey(CallLine), lineDefault(CallLine), &T::callLine,
             "LineWidthText3"),
        unit(PaddingSection, &T::padUnit, "PadMeas"),
        text(PaddingSection, AmountKey, singleText(Padding{}.amount), &T::padAmount, "PadText"),
        mark(TextSection, ShrinkKey, "False", &T::shrinkText, "ShrinkCheck"),
        F{.section = TextSection,
          .key = CropMarksKey,
          .form = Form::Boolean,
          .defaultText = QStringLiteral("False"),
          .flag = &T::cropMarks,
          .control = "CropMarksCheck",
          .renderFlag = "crop-marks",
          .renderHelp = QT_TRANSLATE_NOOP(
              "lexicard::FormatSettings",
              "crop marks outside the flash card grid")},
        F{.section = BingoLayoutSection,
          .key = CardsPerSheetKey,
          .form = Form::Index,
          .defaultText = QStringLiteral("0"),
          .text = &T::bingoCards,
          .control = "BingoCardsBox",
          .renderFlag = "cards-per-sheet",
          .renderHelp = QT_TRANSLATE_NOOP(
              "lexicard::FormatSettings",
              "bingo cards to a sheet: 1 (one card filling the sheet),\n"
              "2 or 4; default: one card as the usual layout has it"),
          .renderValue = "1|2|4"},
    };
    return table;
}

FormatTexts readFormatTexts()
{
    FormatTexts texts = settings::readFields(settings::Lexicard, formatFields());
    // Keeps the two marks opposite even when the store holds True for both.
    texts.alignRight = !texts.alignLeft;
    return texts;
}

bool writeFormatTexts(const FormatTexts &texts)
{
    return settings::writeFields(settings::Lexicard, formatFields(), texts);
}

namespace {

// Only a Failure is kept as a value; any other exception passes through. T has to be named by the
// caller because it appears only in the return type.
template <typename T, typename Reader> PageFormat::Read<T> readOrFailure(Reader read)
{
    try {
        return read();
    } catch (const Failure &failure) {
        return failure;
    }
}

} // namespace

int cardsPerSheetOf(int index)
{
    static constexpr int cards[] = {0, 1, 2, 4};
    // Index 3 gives 4 cards. An index outside the list gives 0, the same as the usual layout.
    return index >= 1 && index <= 3 ? cards[index] : 0;
}

int cardsPerSheetIndex(int cards)
{
    // Not a full inverse of cardsPerSheetOf: index 0 gives 0 cards, but 0 cards gives -1 here, so
    // a caller must handle the usual layout itself.
    return cards == 1 ? 1 : cards == 2 ? 2 : cards == 4 ? 3 : -1;
}

PageFormat readPageFormat()
{
    PageFormat f;
    // Each setting is wrapped on its own, so a failed read of the margins does not stop the fonts
    // from being read, and matters only to a build that takes the margins.
    f.margins = readOrFailure<Margins>([] { return readMargins(); });
    f.alignment = readOrFailure<Alignment>([] { return readAlignment(); });
    f.padding = readOrFailure<Padding>([] { return readPadding(); });
    for (int kind = 0; kind < LineKindCount; ++kind)
        f.lineWidths[std::size_t(kind)] =
            readOrFailure<int>([kind] { return readLineWidth(LineKind(kind)); });
    for (int font = 0; font < FontCount; ++font)
        f.fonts[std::size_t(font)] = readOrFailure<StoredFont>([font] { return readFont(font); });
    f.shrinkText = readOrFailure<bool>([] { return readShrinkText(); });
    f.cropMarks = readOrFailure<bool>([] { return readCropMarks(); });
    // Empty or unreadable text gives no card size, which leaves the layout to the margins.
    f.cardSize = parseCardSize(read(MarginsSection, CardSizeKey, QString()));
    // The store holds the list index, not the number of cards: a stored 3 means 4 cards. Text that
    // is no number becomes index 0.
    f.cardsPerSheet =
        cardsPerSheetOf(read(BingoLayoutSection, CardsPerSheetKey, QStringLiteral("0")).toInt());
    return f;
}

} // namespace lexicard::format
