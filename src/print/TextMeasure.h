#pragma once

#include <QHash>
#include <QImage>
#include <QRawFont>
#include <QRectF>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <vector>

struct hb_font_t;
struct hb_buffer_t;

namespace lexicard {

// One glyph as shaped: its place in twips from the text's origin on the base line
// (y grows downwards, as on the page).
struct ShapedGlyph
{
    std::uint32_t glyph = 0;
    float x = 0;
    float y = 0;
};

// The glyphs that show a stretch of the text: the smallest unit that maps back to
// characters (a ligature, a conjunct, a letter with its marks).
struct ShapedCluster
{
    std::uint32_t firstGlyph = 0;
    std::uint32_t glyphCount = 0;
    std::uint32_t textStart = 0; // UTF-16 units
    std::uint32_t textLength = 0;
    bool rightToLeft = false;
};

// A text shaped in one face: glyphs and clusters left to right as drawn.
struct ShapedText
{
    std::vector<ShapedGlyph> glyphs;
    std::vector<ShapedCluster> clusters;
    double width = 0;
};

// Whether the face has outlines to print and subset (TrueType or CFF), told from small
// tables: a CJK face's outlines are some 16 MB to copy.
bool hasOutlines(const QRawFont &face);

// A glyph of a colour bitmap face (emoji): its picture and the box it fills, in twips
// from the glyph's origin on the base line (y grows downwards). A glyph without a
// picture has a null image and draws nothing.
struct ColourGlyph
{
    QImage image;
    QRectF box;
};

// Shapes and measures text in one face at one size, with HarfBuzz: the one shaping
// every output draws (preview, pictures, print and PDF). Standard ligatures are on.
// Text whose shaping is pair by pair (Latin, Greek, Cyrillic, CJK and the common signs,
// no ligature in it) is measured as the sum of its characters' advances and the kerning
// of each adjacent pair, both taken once from the shaper and kept; that sum is what
// the shaper itself gives, as fast as a document of thousands of pages needs.
class TextMeasure
{
public:
    // `face` is the face drawn (no fallbacks); `em` its size in twips.
    TextMeasure(const QRawFont &face, double em);
    ~TextMeasure();
    TextMeasure(const TextMeasure &) = delete;
    TextMeasure &operator=(const TextMeasure &) = delete;

    double width(QStringView text) const;
    // The same, always through the shaper (for comparison).
    double shapedWidth(QStringView text) const;
    ShapedText shape(QStringView text) const;

    static bool pairwise(char16_t c);
    static bool pairwise(QStringView text);
    // Whether the face itself has a glyph for `c`.
    bool draws(char32_t c) const;
    // The face's own glyph for `c` (its character map), 0 for none.
    std::uint32_t glyphFor(char32_t c) const;
    double em() const { return m_em; }
    // Whether the face's glyphs are colour pictures (emoji) rather than outlines.
    bool colour() const { return m_colour; }
    // The picture of glyph `g` of a colour face, decoded once.
    const ColourGlyph &colourGlyph(std::uint32_t g) const;

private:
    struct Hb;
    double advance(char16_t c) const;
    // Kerning between two adjacent characters; infinite where the two make a ligature.
    double kerning(char16_t a, char16_t b) const;
    std::uint32_t glyph(char16_t c) const;
    // Whether the face holds glyph `g`: a damaged character map may point past the
    // last one (nothing to draw, no width).
    bool real(std::uint32_t g) const { return m_glyphCount == 0 || g < m_glyphCount; }
    void shapeWhole(QStringView text, ShapedText &out) const;

    QRawFont m_face;
    double m_em;
    double m_scale; // twips per font unit
    unsigned m_glyphCount = 0; // 0: not known
    bool m_colour = false;
    std::unique_ptr<Hb> m_hb;
    // Latin-1 characters and their pairs in flat tables; NaN = not measured yet.
    mutable std::vector<double> m_latinAdvance;
    mutable std::vector<double> m_latinKerning;
    mutable std::vector<std::int32_t> m_latinGlyph;
    mutable QHash<char16_t, double> m_advance;
    mutable QHash<quint32, double> m_kerning;
    mutable QHash<char16_t, std::uint32_t> m_glyph;
    mutable QHash<std::uint32_t, ColourGlyph> m_colourGlyphs;
};

} // namespace lexicard
