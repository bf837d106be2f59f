/*
 * Keeps the printer set-up and the two-sided settings in the settings store and turns paper sizes
 * and offsets into twips. Reading is forgiving: page layout and PDF choice fall back to defaults
 * when the stored text is absent or does not parse. The two-sided settings have one section per
 * output, named by the key that chosenOutputKey gives. A single table of fields serves their
 * loading and storing, with the face-up answer handled beside it. Typed offsets and paper names go
 * through parsers that refuse what they do not know instead of falling back.
 */
#include "print/PageSetup.h"

#include "core/SettingsStore.h"
#include "print/PrintSurface.h"

#include <QPageSize>

#include <algorithm>
#include <cmath>

namespace lexicard {

namespace {

// Values are found in the store by these names; under a changed name the saved value is no longer
// read and the fallback applies.
const QString PrinterSection = QStringLiteral("Printer");
const QString PaperKey = QStringLiteral("Paper");
const QString PaperWidthKey = QStringLiteral("PaperWidth");
const QString PaperHeightKey = QStringLiteral("PaperHeight");
const QString OrientationKey = QStringLiteral("Orientation");
const QString NameKey = QStringLiteral("Name");
const QString PdfKey = QStringLiteral("PdfOutput");

QString read(const QString &key, const QString &fallback)
{
    return settings::read(settings::Lexicard, PrinterSection, key, fallback);
}

void write(const QString &key, const QString &value)
{
    settings::write(settings::Lexicard, PrinterSection, key, value);
}

// Margins are zero because the builders keep their own; a layout made here carries paper and
// orientation alone.
QPageLayout portrait(const QPageSize &size)
{
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

} // namespace

QPageLayout storedPageLayout()
{
    // Stays in force when the stored name is unknown or the custom size is unusable.
    QPageSize size(QPageSize::Letter);
    const QString paper = read(PaperKey, QStringLiteral("Letter"));
    // A named size is kept by its key; a custom one by its width and height in points.
    if (paper == QStringLiteral("Custom")) {
        const auto w = settings::parseSingle(read(PaperWidthKey, QString()));
        const auto h = settings::parseSingle(read(PaperHeightKey, QString()));
        // Both numbers must have parsed before they are looked at. The range is 1 to 200 inches a
        // side (72 to 14400 points). ExactMatch keeps a size close to a standard one as it was
        // entered; a fuzzy match would snap to the standard paper.
        if (w && h && *w >= 72 && *h >= 72 && *w <= 14400 && *h <= 14400)
            size = QPageSize(QSizeF(*w, *h), QPageSize::Point, QString(), QPageSize::ExactMatch);
    } else {
        for (int i = 0; i <= QPageSize::LastPageSize; ++i) {
            const auto candidate = QPageSize::PageSizeId(i);
            // Keys are compared with case, in the form storePageLayout writes them.
            if (QPageSize::key(candidate) == paper) {
                size = QPageSize(candidate);
                break;
            }
        }
    }
    QPageLayout layout = portrait(size);
    // Any other text counts as portrait.
    if (read(OrientationKey, QStringLiteral("Portrait")) == QStringLiteral("Landscape"))
        layout.setOrientation(QPageLayout::Landscape);
    return layout;
}

// The page size of a layout does not turn with its orientation, so the two are stored apart. For a
// named paper an earlier custom width and height stay in the store, unread as long as the name is
// not "Custom".
void storePageLayout(const QPageLayout &layout)
{
    const QPageSize size = layout.pageSize();
    if (size.id() == QPageSize::Custom) {
        const QSizeF points = size.size(QPageSize::Point);
        write(PaperKey, QStringLiteral("Custom"));
        write(PaperWidthKey, QString::number(points.width()));
        write(PaperHeightKey, QString::number(points.height()));
    } else {
        write(PaperKey, QPageSize::key(size.id()));
    }
    write(OrientationKey, layout.orientation() == QPageLayout::Landscape
                              ? QStringLiteral("Landscape")
                              : QStringLiteral("Portrait"));
}

QString storedPrinterName()
{
    return read(NameKey, QString());
}

void storePrinterName(const QString &name)
{
    write(NameKey, name);
}

bool pdfOutputChosen()
{
    // Text that is no boolean counts as false, so output goes to a printer.
    return settings::parseBoolean(read(PdfKey, QStringLiteral("False"))).value_or(false);
}

void storePdfOutputChosen(bool pdf)
{
    write(PdfKey, settings::booleanText(pdf));
}

QSize pageSizeTwips(const QPageLayout &layout)
{
    // From the paper's own definition: whole points would put A4 6 twips off.
    const QPageSize size = layout.pageSize();
    const QSizeF defined = size.definitionSize();
    double perUnit = 20; // points
    switch (size.definitionUnits()) {
    case QPageSize::Millimeter:
        // A4 is 210 × 297 mm: 210 × 1440 / 25.4 = 11905.5 and 297 × 1440 / 25.4 = 16837.8, rounded
        // to 11906 × 16838. From 595 whole points the width would be 11900.
        perUnit = 1440 / 25.4;
        break;
    case QPageSize::Inch:
        perUnit = 1440;
        break;
    case QPageSize::Pica:
        perUnit = 240;
        break;
    case QPageSize::Didot:
        // 67.55 didots make an inch; a cicero is twelve of them, hence 5.63 to the inch below.
        perUnit = 1440 / 67.55;
        break;
    case QPageSize::Cicero:
        perUnit = 1440 / 5.63;
        break;
    case QPageSize::Point:
        break;
    }
    QSize twips(int(std::lround(defined.width() * perUnit)),
                int(std::lround(defined.height() * perUnit)));
    // A side of zero or less, as an invalid page size gives, is replaced by Letter. This comes
    // before the turn, so a landscape layout gets Letter turned as well.
    if (twips.isEmpty())
        twips = QSize(LetterWidthTwips, LetterHeightTwips);
    return layout.orientation() == QPageLayout::Landscape ? twips.transposed() : twips;
}

QSize storedPageSizeTwips()
{
    return pageSizeTwips(storedPageLayout());
}

QString chosenOutputKey()
{
    // The choice of PDF wins even while a printer name is stored.
    return pdfOutputChosen() ? PdfOutputKey : storedPrinterName();
}

namespace {

const QString OffsetXKey = QStringLiteral("BackOffsetX");
const QString OffsetYKey = QStringLiteral("BackOffsetY");
const QString BindingKey = QStringLiteral("Binding");
const QString OutputKey = QStringLiteral("Output");

QString twoSidedSection(const QString &outputKey)
{
    // "Floor2/Laser" becomes the section "Two-Sided Floor2_Laser"; left in, the slash would split
    // the name into two groups.
    QString name = outputKey;
    name.replace(QLatin1Char('/'), QLatin1Char('_')); // a group separator in the store
    return QStringLiteral("Two-Sided ") + name;
}

} // namespace

// Used for reading and for writing, so keys, defaults and limits cannot drift apart. The option
// for the offsets hangs on the X entry alone, because its one value "DX,DY" covers both. For the
// binding, false is the word "Long" and true is "Short".
std::array<settings::Field<TwoSidedSetup>, 3> twoSidedFields(const QString &outputKey)
{
    using settings::Form;
    const QString section = twoSidedSection(outputKey);
    return {{
        {.section = section,
         .key = OffsetXKey,
         .form = Form::Number,
         .defaultText = QStringLiteral("0"),
         .number = &TwoSidedSetup::offsetX,
         .check = clampedOffset,
         .control = "OffsetXBox",
         .renderFlag = "back-offset",
         .renderHelp = QT_TRANSLATE_NOOP(
             "lexicard::PageSetup",
             "move every back page DX mm right and DY mm down as\n"
             "the back is read (-10 to 10 each; default: stored\n"
             "for the output chosen in Printer Setup)"),
         .renderValue = "DX,DY"},
        {.section = section,
         .key = OffsetYKey,
         .form = Form::Number,
         .defaultText = QStringLiteral("0"),
         .number = &TwoSidedSetup::offsetY,
         .check = clampedOffset,
         .control = "OffsetYBox"},
        {.section = section,
         .key = BindingKey,
         .form = Form::Words,
         .defaultText = QStringLiteral("Long"),
         .flag = &TwoSidedSetup::shortEdge,
         .offWord = "Long",
         .onWord = "Short",
         .control = "ShortEdgeOption",
         .partner = "LongEdgeOption",
         .renderFlag = "flip",
         .renderHelp = QT_TRANSLATE_NOOP(
             "lexicard::PageSetup",
             "the edge the sheets turn on; short turns every back\n"
             "page half round (default: stored as above)"),
         .renderValue = "long|short"},
    }};
}

double clampedOffset(double mm)
{
    // Rounded first, then limited: 0.25 becomes 0.3, 12 becomes 10.
    return std::clamp(std::round(mm * 10) / 10, -MaxBackOffsetMm, MaxBackOffsetMm);
}

TwoSidedSetup storedTwoSided(const QString &outputKey)
{
    const QString section = twoSidedSection(outputKey);
    const auto fields = twoSidedFields(outputKey);
    TwoSidedSetup setup = settings::readFields<TwoSidedSetup>(settings::Lexicard, fields);
    // Read apart from the fields because it has three states; any other text, or none, leaves
    // faceUp as it is.
    const QString output = settings::read(settings::Lexicard, section, OutputKey, QString());
    if (output == QStringLiteral("FaceUp"))
        setup.faceUp = true;
    else if (output == QStringLiteral("FaceDown"))
        setup.faceUp = false;
    return setup;
}

void storeTwoSided(const QString &outputKey, const TwoSidedSetup &setup)
{
    const auto fields = twoSidedFields(outputKey);
    settings::writeFields<TwoSidedSetup>(settings::Lexicard, fields, setup);
    // An unknown answer is not written, so one stored earlier stays.
    if (setup.faceUp)
        settings::write(settings::Lexicard, twoSidedSection(outputKey), OutputKey,
                        *setup.faceUp ? QStringLiteral("FaceUp") : QStringLiteral("FaceDown"));
}

int millimetreTwips(double mm)
{
    // A tenth of a millimetre is 5.67 twips and becomes 6; -10 mm becomes -567.
    return int(std::lround(mm * 1440 / 25.4));
}

PagePlacement backPagePlacement(const TwoSidedSetup &setup)
{
    return PagePlacement{QPoint(millimetreTwips(setup.offsetX), millimetreTwips(setup.offsetY)),
                         setup.shortEdge};
}

// "2.54, -3" gives 2.5 and -3. "11,0" is refused, not limited to 10, and so is "1,2,3". The comma
// parts the two numbers, so decimals need a point.
std::optional<QPointF> parseBackOffset(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return std::nullopt;
    double values[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        bool ok = false;
        values[i] = parts[i].trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(values[i]) || std::fabs(values[i]) > MaxBackOffsetMm)
            return std::nullopt;
    }
    return QPointF(clampedOffset(values[0]), clampedOffset(values[1]));
}

// Letter gives 12240 × 15840 twips, A4 11906 × 16838.
std::optional<QSize> paperSizeTwips(const QString &paperName)
{
    const QString name = paperName.trimmed().toLower();
    if (name == QStringLiteral("letter"))
        return pageSizeTwips(portrait(QPageSize(QPageSize::Letter)));
    if (name == QStringLiteral("a4"))
        return pageSizeTwips(portrait(QPageSize(QPageSize::A4)));
    return std::nullopt;
}

} // namespace lexicard
