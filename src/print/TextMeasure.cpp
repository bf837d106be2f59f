#include "print/TextMeasure.h"

#include <QChar>
#include <QString>

#include <hb.h>
#include <hb-ot.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace lexicard {

namespace {
constexpr double Unmeasured = std::numeric_limits<double>::quiet_NaN();
constexpr double Ligature = std::numeric_limits<double>::infinity();
constexpr int LatinCount = 256;

// The face's tables straight from Qt, as HarfBuzz asks for them: the outlines, which
// shaping does not need, are never copied.
hb_blob_t *referenceTable(hb_face_t *, hb_tag_t tag, void *userData)
{
    const auto *face = static_cast<const QRawFont *>(userData);
    const char name[4] = {char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag)};
    auto *table = new QByteArray(face->fontTable(name));
    if (table->isEmpty()) {
        delete table;
        return nullptr;
    }
    return hb_blob_create(table->constData(), unsigned(table->size()), HB_MEMORY_MODE_READONLY,
                          table, [](void *p) { delete static_cast<QByteArray *>(p); });
}

char32_t codePointAt(QStringView text, qsizetype i)
{
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(text[i], text[i + 1]);
    return text[i].unicode();
}

// A stretch of one direction and one script, in the order it is drawn.
struct Run
{
    qsizetype start, end;
    int level; // odd: right to left
    hb_script_t script;
};

// The text cut into runs of one direction and script, put in visual order. A plain
// form of the bidirectional algorithm: enough for a word, a line or a definition
// mixing left-to-right and right-to-left words and numbers (no explicit embeddings).
std::vector<Run> visualRuns(QStringView text)
{
    const qsizetype n = text.size();
    std::vector<int> level(std::size_t(n), -1);
    std::vector<hb_script_t> script(std::size_t(n), HB_SCRIPT_COMMON);
    hb_unicode_funcs_t *unicode = hb_unicode_funcs_get_default();
    int base = -1;
    for (qsizetype i = 0; i < n; ++i) {
        const char32_t c = codePointAt(text, i);
        const QChar::Direction d = QChar::direction(c);
        if (base < 0 && (d == QChar::DirL || d == QChar::DirR || d == QChar::DirAL))
            base = d == QChar::DirL ? 0 : 1;
        script[std::size_t(i)] = hb_unicode_script(unicode, c);
        if (c > 0xFFFF)
            script[std::size_t(++i)] = HB_SCRIPT_INHERITED; // the low surrogate
    }
    base = std::max(base, 0);
    for (qsizetype i = 0; i < n; ++i) {
        const char32_t c = codePointAt(text, i);
        const QChar::Direction d = QChar::direction(c);
        int l = -1;
        if (d == QChar::DirR || d == QChar::DirAL)
            l = 1;
        else if (d == QChar::DirL || d == QChar::DirEN || d == QChar::DirAN)
            l = base == 1 ? 2 : 0;
        else if (d == QChar::DirNSM && i > 0)
            l = level[std::size_t(i - 1)];
        level[std::size_t(i)] = l;
        if (c > 0xFFFF)
            level[std::size_t(++i)] = l;
    }
    // Neutrals between two stretches of one direction take it; others the line's own.
    for (qsizetype i = 0; i < n;) {
        if (level[std::size_t(i)] >= 0) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < n && level[std::size_t(j)] < 0)
            ++j;
        const int before = i > 0 ? level[std::size_t(i - 1)] : base;
        const int after = j < n ? level[std::size_t(j)] : base;
        const int l = (before % 2) == (after % 2) && before == after ? before : base;
        for (qsizetype k = i; k < j; ++k)
            level[std::size_t(k)] = l;
        i = j;
    }
    // Common and inherited characters take the script of the letters before them.
    hb_script_t current = HB_SCRIPT_COMMON;
    for (qsizetype i = 0; i < n; ++i) {
        hb_script_t &s = script[std::size_t(i)];
        if (s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN)
            s = current;
        else
            current = s;
    }
    current = HB_SCRIPT_COMMON;
    for (qsizetype i = n - 1; i >= 0; --i) { // leading ones take the script after them
        hb_script_t &s = script[std::size_t(i)];
        if (s == HB_SCRIPT_COMMON)
            s = current;
        else
            current = s;
    }

    std::vector<Run> runs;
    for (qsizetype i = 0; i < n;) {
        qsizetype j = i + 1;
        while (j < n && level[std::size_t(j)] == level[std::size_t(i)] &&
               script[std::size_t(j)] == script[std::size_t(i)])
            ++j;
        runs.push_back(Run{i, j, level[std::size_t(i)], script[std::size_t(i)]});
        i = j;
    }
    int highest = 0;
    for (const Run &r : runs)
        highest = std::max(highest, r.level);
    for (int l = highest; l >= 1; --l) {
        for (std::size_t i = 0; i < runs.size();) {
            if (runs[i].level < l) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < runs.size() && runs[j].level >= l)
                ++j;
            std::reverse(runs.begin() + std::ptrdiff_t(i), runs.begin() + std::ptrdiff_t(j));
            i = j;
        }
    }
    return runs;
}

} // namespace

struct TextMeasure::Hb
{
    hb_face_t *face = nullptr;
    hb_font_t *font = nullptr;
    hb_buffer_t *buffer = nullptr;
    // Characters past Latin-1 (text of other scripts has thousands of them) in flat
    // tables over the whole plane: looked up per character while a page is measured.
    std::vector<float> advance;      // NaN: not measured yet
    std::vector<std::int32_t> glyph; // -1: not looked up yet
    // Glyphs that a lookup of the features applied between neighbours (kerning,
    // ligatures, contextual forms, marks) takes in; a pair of glyphs neither of which
    // is one of them is drawn side by side as they are. Made when first needed.
    std::vector<bool> joining;
    bool joiningKnown = false;
    bool joins(unsigned glyphCount, std::uint32_t g);
    ~Hb()
    {
        hb_buffer_destroy(buffer);
        hb_font_destroy(font);
        hb_face_destroy(face);
    }
};

// Whether glyph `g` may change with its neighbours (kerning, ligatures, forms).
bool TextMeasure::Hb::joins(unsigned glyphCount, std::uint32_t g)
{
    Hb &hb = *this;
    if (!hb.joiningKnown) {
        hb.joiningKnown = true;
        // The features applied between neighbours in horizontal text; forms chosen
        // by language alone ('locl') keep their advances.
        static const hb_tag_t features[] = {
            HB_TAG('k', 'e', 'r', 'n'), HB_TAG('l', 'i', 'g', 'a'), HB_TAG('c', 'l', 'i', 'g'),
            HB_TAG('c', 'a', 'l', 't'), HB_TAG('r', 'l', 'i', 'g'), HB_TAG('r', 'c', 'l', 't'),
            HB_TAG('c', 'c', 'm', 'p'), HB_TAG('d', 'i', 's', 't'), HB_TAG('m', 'a', 'r', 'k'),
            HB_TAG('m', 'k', 'm', 'k'), HB_TAG('c', 'u', 'r', 's'), HB_TAG_NONE};
        hb_set_t *lookups = hb_set_create();
        hb_set_t *glyphs = hb_set_create();
        for (const hb_tag_t table : {HB_OT_TAG_GSUB, HB_OT_TAG_GPOS}) {
            hb_set_clear(lookups);
            hb_ot_layout_collect_lookups(hb.face, table, nullptr, nullptr, features, lookups);
            hb_codepoint_t lookup = HB_SET_VALUE_INVALID;
            while (hb_set_next(lookups, &lookup))
                // Only the glyphs a lookup takes in change: those it only looks at around
                // them stay as they are (Hangul syllables are the context of one
                // contextual form in the CJK faces), and what it puts out matters only
                // when another takes it in.
                hb_ot_layout_lookup_collect_glyphs(hb.face, table, lookup, nullptr, glyphs, nullptr,
                                                   nullptr);
        }
        // An old-style 'kern' table (no lookups) kerns any pair it lists.
        hb_blob_t *kern = hb_face_reference_table(hb.face, HB_TAG('k', 'e', 'r', 'n'));
        const bool kernTable = !hb_ot_layout_has_positioning(hb.face) && hb_blob_get_length(kern) > 0;
        hb_blob_destroy(kern);
        hb.joining.assign(std::max<std::size_t>(1, glyphCount), kernTable);
        hb_codepoint_t g = HB_SET_VALUE_INVALID;
        while (hb_set_next(glyphs, &g))
            if (g < hb.joining.size())
                hb.joining[g] = true;
        hb_set_destroy(glyphs);
        hb_set_destroy(lookups);
    }
    return g >= hb.joining.size() || hb.joining[g];
}


bool hasOutlines(const QRawFont &face)
{
    // TrueType outlines have an index ('loca'); only CFF faces have a 'maxp' of version
    // 0.5, unless they hold bitmaps alone.
    if (!face.fontTable("loca").isEmpty())
        return true;
    const QByteArray maxp = face.fontTable("maxp");
    const bool versionHalf = maxp.startsWith(QByteArrayView("\x00\x00\x50\x00", 4));
    return versionHalf && face.fontTable("CBLC").isEmpty() && face.fontTable("EBLC").isEmpty();
}

TextMeasure::TextMeasure(const QRawFont &face, double em)
    : m_face(face), m_em(em), m_hb(std::make_unique<Hb>())
{
    m_hb->face = hb_face_create_for_tables(referenceTable, &m_face, nullptr);
    const unsigned upem = std::max(16u, hb_face_get_upem(m_hb->face));
    hb_face_set_upem(m_hb->face, upem);
    m_hb->font = hb_font_create(m_hb->face);
    hb_font_set_scale(m_hb->font, int(upem), int(upem));
    m_hb->buffer = hb_buffer_create();
    m_glyphCount = hb_face_get_glyph_count(m_hb->face);
    m_scale = em / upem;
    m_colour = hb_ot_color_has_png(m_hb->face);
}

TextMeasure::~TextMeasure() = default;

const ColourGlyph &TextMeasure::colourGlyph(std::uint32_t g) const
{
    auto it = m_colourGlyphs.constFind(g);
    if (it != m_colourGlyphs.constEnd())
        return *it;
    ColourGlyph glyph;
    // The largest picture the face has: it is scaled down to the text's size.
    hb_blob_t *png = hb_ot_color_glyph_reference_png(m_hb->font, g);
    unsigned length = 0;
    const char *data = hb_blob_get_data(png, &length);
    hb_glyph_extents_t extents{};
    if (length > 0 && hb_font_get_glyph_extents(m_hb->font, g, &extents) &&
        glyph.image.loadFromData(reinterpret_cast<const uchar *>(data), int(length), "PNG"))
        glyph.box = QRectF(extents.x_bearing * m_scale, -extents.y_bearing * m_scale,
                           extents.width * m_scale, -extents.height * m_scale);
    if (glyph.box.isEmpty())
        glyph.image = QImage();
    hb_blob_destroy(png);
    return *m_colourGlyphs.insert(g, glyph);
}

bool TextMeasure::pairwise(char16_t c)
{
    if (c < 0x20)
        return false; // tabs and controls are laid out specially
    if (c < 0x7F)
        return true;
    if (c >= 0xAC00 && c <= 0xD7A3)
        return true; // Hangul syllables, whole (the jamo that make them up join)
    const QChar ch(c);
    if (ch.isSurrogate() || ch.isMark() || ch.category() == QChar::Other_Format ||
        ch.category() == QChar::Other_Control)
        return false;
    switch (ch.script()) {
    case QChar::Script_Common:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
        // Letters that mirror or join by direction go whole.
        return ch.direction() == QChar::DirL || ch.direction() == QChar::DirWS ||
               ch.direction() == QChar::DirON || ch.direction() == QChar::DirEN ||
               ch.direction() == QChar::DirES || ch.direction() == QChar::DirET ||
               ch.direction() == QChar::DirCS;
    default:
        return false;
    }
}

bool TextMeasure::pairwise(QStringView text)
{
    for (const QChar c : text)
        if (!pairwise(c.unicode()))
            return false;
    return true;
}

bool TextMeasure::draws(char32_t c) const
{
    hb_codepoint_t g = 0;
    return hb_font_get_nominal_glyph(m_hb->font, c, &g) && real(g);
}

std::uint32_t TextMeasure::glyphFor(char32_t c) const
{
    hb_codepoint_t g = 0;
    return hb_font_get_nominal_glyph(m_hb->font, c, &g) && real(g) ? std::uint32_t(g) : 0;
}

std::uint32_t TextMeasure::glyph(char16_t c) const
{
    const auto lookUp = [&] {
        hb_codepoint_t g = 0;
        hb_font_get_nominal_glyph(m_hb->font, c, &g);
        return std::uint32_t(real(g) ? g : 0);
    };
    if (c < LatinCount) {
        if (m_latinGlyph.empty())
            m_latinGlyph.assign(LatinCount, -1);
        std::int32_t &slot = m_latinGlyph[c];
        if (slot < 0)
            slot = std::int32_t(lookUp());
        return std::uint32_t(slot);
    }
    if (m_hb->glyph.empty())
        m_hb->glyph.assign(0x10000, -1);
    std::int32_t &slot = m_hb->glyph[c];
    if (slot < 0)
        slot = std::int32_t(lookUp());
    return std::uint32_t(slot);
}

double TextMeasure::advance(char16_t c) const
{
    const auto measure = [&] {
        return hb_font_get_glyph_h_advance(m_hb->font, glyph(c)) * m_scale;
    };
    if (c < LatinCount) {
        if (m_latinAdvance.empty())
            m_latinAdvance.assign(LatinCount, Unmeasured);
        double &slot = m_latinAdvance[c];
        if (std::isnan(slot))
            slot = measure();
        return slot;
    }
    if (m_hb->advance.empty())
        m_hb->advance.assign(0x10000, std::numeric_limits<float>::quiet_NaN());
    float &slot = m_hb->advance[c];
    if (std::isnan(slot))
        slot = float(measure());
    return slot;
}


double TextMeasure::kerning(char16_t a, char16_t b) const
{
    const auto measure = [&] {
        const char16_t pair[2] = {a, b};
        ShapedText shaped;
        shapeWhole(QStringView(pair, 2), shaped);
        if (shaped.glyphs.size() != 2)
            return Ligature;
        return shaped.width - advance(a) - advance(b);
    };
    if (a < LatinCount && b < LatinCount) {
        if (m_latinKerning.empty())
            m_latinKerning.assign(LatinCount * LatinCount, Unmeasured);
        double &slot = m_latinKerning[std::size_t(a) * LatinCount + b];
        if (std::isnan(slot))
            slot = measure();
        return slot;
    }
    if (!m_hb->joins(m_glyphCount, glyph(a)) && !m_hb->joins(m_glyphCount, glyph(b)))
        return 0.0;
    const quint32 key = (quint32(a) << 16) | b;
    auto it = m_kerning.constFind(key);
    if (it == m_kerning.constEnd())
        it = m_kerning.insert(key, measure());
    return *it;
}

double TextMeasure::width(QStringView text) const
{
    if (!pairwise(text))
        return shapedWidth(text);
    double total = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        total += advance(c);
        if (i > 0) {
            const double k = kerning(text[i - 1].unicode(), c);
            if (std::isinf(k))
                return shapedWidth(text);
            total += k;
        }
    }
    return total;
}

double TextMeasure::shapedWidth(QStringView text) const
{
    ShapedText shaped;
    shapeWhole(text, shaped);
    return shaped.width;
}

ShapedText TextMeasure::shape(QStringView text) const
{
    ShapedText shaped;
    if (!pairwise(text)) {
        shapeWhole(text, shaped);
        return shaped;
    }
    shaped.glyphs.reserve(std::size_t(text.size()));
    shaped.clusters.reserve(std::size_t(text.size()));
    double pen = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (i > 0) {
            const double k = kerning(text[i - 1].unicode(), c);
            if (std::isinf(k)) { // a ligature: the shaper lays out the whole text
                shapeWhole(text, shaped);
                return shaped;
            }
            pen += k;
        }
        shaped.glyphs.push_back(ShapedGlyph{glyph(c), float(pen), 0});
        shaped.clusters.push_back(ShapedCluster{std::uint32_t(i), 1, std::uint32_t(i), 1});
        pen += advance(c);
    }
    shaped.width = pen;
    return shaped;
}

void TextMeasure::shapeWhole(QStringView text, ShapedText &out) const
{
    out.glyphs.clear();
    out.clusters.clear();
    double pen = 0;
    hb_buffer_t *buffer = m_hb->buffer;
    const auto *utf16 = reinterpret_cast<const uint16_t *>(text.utf16());
    for (const Run &run : visualRuns(text)) {
        hb_buffer_clear_contents(buffer);
        // Only what can be drawn or changes the drawing goes to the shaper, in pieces
        // that keep their places in the text (the clusters): format characters draw
        // nothing, and a long run of them costs the shaper time that grows with its
        // square.
        qsizetype piece = run.start;
        bool joinerBefore = false;
        for (qsizetype i = run.start; i < run.end; ++i) {
            const char16_t c = text[i].unicode();
            const bool joiner = c == 0x200C || c == 0x200D;
            const bool dropped =
                joiner ? joinerBefore : QChar::category(c) == QChar::Other_Format;
            if (dropped) {
                if (i > piece)
                    hb_buffer_add_utf16(buffer, utf16, int(text.size()), unsigned(piece),
                                        int(i - piece));
                piece = i + 1;
            }
            // A run of joiners joins as one does.
            if (!dropped || !joiner)
                joinerBefore = joiner;
        }
        if (run.end > piece || hb_buffer_get_length(buffer) == 0)
            hb_buffer_add_utf16(buffer, utf16, int(text.size()), unsigned(piece),
                                int(run.end - piece));
        hb_buffer_set_direction(buffer, run.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, run.script);
        hb_buffer_guess_segment_properties(buffer); // the language
        hb_shape(m_hb->font, buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t *info = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t *position = hb_buffer_get_glyph_positions(buffer, nullptr);
        const bool rtl = run.level % 2;
        const std::size_t firstCluster = out.clusters.size();
        for (unsigned k = 0; k < count; ++k) {
            const auto glyphIndex = std::uint32_t(out.glyphs.size());
            out.glyphs.push_back(ShapedGlyph{real(info[k].codepoint) ? info[k].codepoint : 0,
                                             float(pen + position[k].x_offset * m_scale),
                                             float(-position[k].y_offset * m_scale)});
            pen += position[k].x_advance * m_scale;
            if (k > 0 && info[k].cluster == info[k - 1].cluster) {
                ++out.clusters.back().glyphCount;
                continue;
            }
            out.clusters.push_back(ShapedCluster{glyphIndex, 1, info[k].cluster, 0, rtl});
        }
        // A cluster's characters reach to the next cluster in the text's own order.
        for (std::size_t c = firstCluster; c < out.clusters.size(); ++c) {
            ShapedCluster &cluster = out.clusters[c];
            std::uint32_t end = std::uint32_t(run.end);
            if (!rtl && c + 1 < out.clusters.size())
                end = out.clusters[c + 1].textStart;
            else if (rtl && c > firstCluster)
                end = out.clusters[c - 1].textStart;
            cluster.textLength = end > cluster.textStart ? end - cluster.textStart : 0;
        }
    }
    out.width = pen;
}

} // namespace lexicard
