#include "format/CardSize.h"

#include <QRegularExpression>
#include <array>
#include <cmath>

namespace lexicard::format {

namespace {

struct NamedSize
{
    const char *name;
    double widthMm, heightMm;
};

constexpr double Inch = 25.4;
constexpr std::array<NamedSize, 5> NamedSizes{{
    {"3x5in", 5 * Inch, 3 * Inch},
    {"4x6in", 6 * Inch, 4 * Inch},
    {"2x3.5in", 3.5 * Inch, 2 * Inch},
    {"a7", 74, 105},
    {"a6", 105, 148},
}};

int twips(double mm)
{
    return int(std::lround(mm * 1440 / Inch));
}

} // namespace

std::optional<CardSize> parseCardSize(const QString &text)
{
    QString t = text.trimmed().toLower();
    t.remove(QLatin1Char(' '));
    t.replace(QChar(0xD7), QLatin1Char('x')); // "3 × 5 in"
    for (const NamedSize &named : NamedSizes)
        if (t == QLatin1String(named.name))
            return CardSize{named.widthMm, named.heightMm};
    static const QRegularExpression mm(
        QStringLiteral("^(\\d+(?:\\.\\d+)?)x(\\d+(?:\\.\\d+)?)(?:mm)?$"));
    const QRegularExpressionMatch m = mm.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    const CardSize size{m.captured(1).toDouble(), m.captured(2).toDouble()};
    // Smaller than a stamp or larger than any paper is no card.
    if (size.widthMm < 10 || size.heightMm < 10 || size.widthMm > 1000 || size.heightMm > 1000)
        return std::nullopt;
    return size;
}

std::optional<CardLayout> cardLayout(QSize pageTwips, const CardSize &size)
{
    const int w = twips(size.widthMm);
    const int h = twips(size.heightMm);
    if (w <= 0 || h <= 0)
        return std::nullopt;
    CardLayout layout;
    layout.cols = (pageTwips.width() - 2 * CardEdgeTwips) / w;
    layout.rows = (pageTwips.height() - 2 * CardEdgeTwips) / h;
    if (layout.cols < 1 || layout.rows < 1)
        return std::nullopt;
    layout.left = (pageTwips.width() - layout.cols * w) / 2;
    layout.right = pageTwips.width() - layout.cols * w - layout.left;
    layout.top = (pageTwips.height() - layout.rows * h) / 2;
    layout.bottom = pageTwips.height() - layout.rows * h - layout.top;
    return layout;
}

} // namespace lexicard::format
