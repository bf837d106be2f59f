#pragma once

#include <QFontMetricsF>
#include <QHash>
#include <QStringView>

#include <memory>
#include <vector>

namespace lexicard {

// Text widths in one font, as fast as a document of thousands of pages needs.
// Text whose shaping is pair by pair (Latin, Greek, Cyrillic, CJK and the common
// signs) is measured as the sum of its characters' advances and the kerning of each
// adjacent pair, both taken once from the font metrics and kept; that sum is what
// the shaper itself gives. Any other text goes to the font metrics whole.
class TextMeasure
{
public:
    explicit TextMeasure(const QFontMetricsF &metrics);
    ~TextMeasure();

    double width(QStringView text) const;
    // The same, always through the font metrics (for comparison).
    double shapedWidth(QStringView text) const;

    // The pieces of a pair-wise width, for drawing glyph by glyph at the places
    // width() measures: whether `c` is laid out pair by pair, its advance, and the
    // kerning between two adjacent characters (all in the metrics' units).
    static bool pairwise(char16_t c);
    static bool pairwise(QStringView text);
    double advance(char16_t c) const;
    double kerning(char16_t a, char16_t b) const;

private:

    QFontMetricsF m_metrics;
    // Latin-1 characters and their pairs in flat tables; NaN = not measured yet.
    mutable std::vector<double> m_latinAdvance;
    mutable std::vector<double> m_latinKerning;
    mutable QHash<char16_t, double> m_advance;
    mutable QHash<quint32, double> m_kerning;
};

} // namespace lexicard
