/*
 * Works out how flash cards of one size sit on a page. Sizes are held in millimetres and come from
 * a fixed table of names or from typed text that is checked for range; they become whole twips
 * before any layout arithmetic. One cardLayout overload counts how many cards fit, the other tests
 * a grid the caller asks for. Both centre the block of cards and return nullopt when there is no
 * room, the case cardsDoNotFitText puts into words.
 */
#include "format/CardSize.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <array>
#include <cmath>

namespace lexicard::format {

namespace {

constexpr double Inch = 25.4;
// The inch names put the short side first, while the size puts the width first: 3x5in is 127 mm
// wide and 76.2 mm high.
constexpr std::array<NamedCardSize, 5> NamedSizes{{
    {"3x5in", QT_TRANSLATE_NOOP("lexicard::CardSize", "3 × 5 in"), {5 * Inch, 3 * Inch}},
    {"4x6in", QT_TRANSLATE_NOOP("lexicard::CardSize", "4 × 6 in"), {6 * Inch, 4 * Inch}},
    {"2x3.5in", QT_TRANSLATE_NOOP("lexicard::CardSize", "2 × 3.5 in"), {3.5 * Inch, 2 * Inch}},
    {"A7", QT_TRANSLATE_NOOP("lexicard::CardSize", "A7 (74 × 105 mm)"), {74, 105}},
    {"A6", QT_TRANSLATE_NOOP("lexicard::CardSize", "A6 (105 × 148 mm)"), {105, 148}},
}};

int twips(double mm)
{
    // An inch is 1440 twips, so 127 mm gives 7200, and 74 mm, at 4195.28, rounds to 4195.
    return int(std::lround(mm * 1440 / Inch));
}

} // namespace

std::span<const NamedCardSize> namedCardSizes()
{
    return NamedSizes;
}

QString cardSizeCaption(const NamedCardSize &size)
{
    return QCoreApplication::translate("lexicard::CardSize", size.caption);
}

std::optional<CardSize> checkedCardSize(double widthMm, double heightMm)
{
    // Smaller than a stamp or larger than any paper is no card.
    if (!(widthMm >= 10 && heightMm >= 10 && widthMm <= 1000 && heightMm <= 1000))
        return std::nullopt;
    return CardSize{widthMm, heightMm};
}

std::optional<CardSize> parseCardSize(const QString &text)
{
    QString t = text.trimmed().toLower();
    t.remove(QLatin1Char(' '));
    t.replace(QChar(0xD7), QLatin1Char('x')); // "3 × 5 in"
    for (const NamedCardSize &named : NamedSizes)
        if (t == QString::fromUtf8(named.name).toLower())
            return named.size;
    // Here the width comes first, unlike in the inch names: 80x50 and 80x50mm are both 80 mm wide.
    static const QRegularExpression mm(
        QStringLiteral("^(\\d+(?:\\.\\d+)?)x(\\d+(?:\\.\\d+)?)(?:mm)?$"));
    const QRegularExpressionMatch m = mm.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    return checkedCardSize(m.captured(1).toDouble(), m.captured(2).toDouble());
}

QString cardSizeText(const CardSize &size)
{
    for (const NamedCardSize &named : NamedSizes)
        if (named.size.widthMm == size.widthMm && named.size.heightMm == size.heightMm)
            return QString::fromUtf8(named.name);
    return QStringLiteral("%1x%2").arg(size.widthMm).arg(size.heightMm);
}

std::optional<CardLayout> cardLayout(QSize pageTwips, const CardSize &size)
{
    const int w = twips(size.widthMm);
    const int h = twips(size.heightMm);
    if (w <= 0 || h <= 0)
        return std::nullopt;
    CardLayout layout;
    // Division drops the part card: 5 × 3 in cards on a page of 12240 × 15840 twips give 11674 /
    // 7200 = 1 column and 15274 / 4320 = 3 rows.
    layout.cols = (pageTwips.width() - 2 * CardEdgeTwips) / w;
    layout.rows = (pageTwips.height() - 2 * CardEdgeTwips) / h;
    if (layout.cols < 1 || layout.rows < 1)
        return std::nullopt;
    layout.left = (pageTwips.width() - layout.cols * w) / 2;
    // The right margin is what remains, so margins and cards add up to the page width even when
    // halving drops a twip.
    layout.right = pageTwips.width() - layout.cols * w - layout.left;
    layout.top = (pageTwips.height() - layout.rows * h) / 2;
    layout.bottom = pageTwips.height() - layout.rows * h - layout.top;
    return layout;
}

std::optional<CardLayout> cardLayout(QSize pageTwips, const CardSize &size, int rows, int cols)
{
    const int w = twips(size.widthMm);
    const int h = twips(size.heightMm);
    // The products are widened so that a large count cannot overflow before the comparison; past
    // it, cols * w and rows * h fit an int.
    if (w <= 0 || h <= 0 || rows < 1 || cols < 1 ||
        qint64(cols) * w > pageTwips.width() - 2 * CardEdgeTwips ||
        qint64(rows) * h > pageTwips.height() - 2 * CardEdgeTwips)
        return std::nullopt;
    CardLayout layout;
    layout.rows = rows;
    layout.cols = cols;
    layout.left = (pageTwips.width() - cols * w) / 2;
    layout.right = pageTwips.width() - cols * w - layout.left;
    layout.top = (pageTwips.height() - rows * h) / 2;
    layout.bottom = pageTwips.height() - rows * h - layout.top;
    return layout;
}

QString cardsDoNotFitText(const CardSize &size, QSize pageTwips)
{
    return QCoreApplication::translate("lexicard::CardSize",
                                       "Cards of %1 × %2 mm do not fit on paper of %3 × %4 mm.")
        .arg(size.widthMm)
        .arg(size.heightMm)
        .arg(qRound(pageTwips.width() * Inch / 1440))
        .arg(qRound(pageTwips.height() * Inch / 1440));
}

} // namespace lexicard::format
