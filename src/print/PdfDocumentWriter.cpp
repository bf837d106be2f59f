/*
 * Writes the text and lines recorded on a PrintSurface as a PDF 1.4 file of its own, with the
 * fonts embedded as TrueType subsets. Writer draws each asked page into one content stream and
 * puts it out at once, while the Face objects collect which glyphs the pages use. Fonts, page
 * tree, title and the table of object offsets therefore follow after the last page. Simple text is
 * placed character by character; the rest goes through Qt's text layout. A font that cannot be
 * embedded faithfully raises NeedsPdfEngine, which ends the run with a result of that name,
 * possibly after bytes have reached the device. Pictures are not drawn, so recordedPdfDraws has to
 * be asked first.
 */
#include "print/PdfDocumentWriter.h"

#include "print/PrintSurface.h"

#include <QGlyphRun>
#include <QHash>
#include <QPainterPath>
#include <QIODevice>
#include <QImage>
#include <QPageSize>
#include <QRawFont>
#include <QTextLayout>

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lexicard {

namespace {

constexpr double TwipsPerPoint = 20;
// Measured on a 2,622-page document: the fastest level (1) takes no less time than
// the default (6) and writes 6 % more bytes.
constexpr int Compression = Z_DEFAULT_COMPRESSION;

// --- big-endian font data ---

quint16 u16(const QByteArray &t, qsizetype at)
{
    // Reading outside the table gives 0, so a missing or short font table reads as zeros and needs
    // no check at each use.
    return at >= 0 && at + 2 <= t.size() ? quint16((uchar(t[at]) << 8) | uchar(t[at + 1])) : 0;
}
qint16 s16(const QByteArray &t, qsizetype at)
{
    return qint16(u16(t, at));
}
quint32 u32(const QByteArray &t, qsizetype at)
{
    return (quint32(u16(t, at)) << 16) | u16(t, at + 2);
}
// Unlike the readers this does not check the position: the bytes must exist already.
void put16(QByteArray &t, qsizetype at, quint16 v)
{
    t[at] = char(v >> 8);
    t[at + 1] = char(v);
}
void put32(QByteArray &t, qsizetype at, quint32 v)
{
    put16(t, at, quint16(v >> 16));
    put16(t, at + 2, quint16(v));
}
void append32(QByteArray &t, quint32 v)
{
    t.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
}

// Sum of big-endian 32-bit words, wrapping at 2^32 as the font format defines it. Up to three
// bytes at the end would be left out, so the data must be padded to a multiple of four.
quint32 tableChecksum(const QByteArray &padded)
{
    quint32 sum = 0;
    for (qsizetype i = 0; i + 4 <= padded.size(); i += 4)
        sum += u32(padded, i);
    return sum;
}

// --- PDF text ---

// A number with at most `decimals` places and no trailing zeros.
void appendNumber(std::string &out, double value, int decimals = 2)
{
    // Indexed by the number of places, which must be 0 to 3.
    static constexpr long long Scale[] = {1, 10, 100, 1000};
    long long n = std::llround(value * double(Scale[decimals]));
    // The sign is taken after rounding: -0.001 at two places is 0 by now and prints "0", not "-0".
    if (n < 0) {
        out += '-';
        n = -n;
    }
    char buffer[24];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, n / Scale[decimals]).ptr;
    long long fraction = n % Scale[decimals];
    if (fraction != 0) {
        *end++ = '.';
        // Goes down one decimal place at a time and stops when nothing is left. 3.07 is 307:
        // fraction 7, digit 10 gives '0', digit 1 gives '7'. 12.5 is 1250: fraction 50 gives '5'
        // and the loop ends, so no zero trails.
        for (long long digit = Scale[decimals] / 10; digit > 0 && fraction != 0; digit /= 10) {
            *end++ = char('0' + fraction / digit);
            fraction %= digit;
        }
    }
    out.append(buffer, end);
}

void appendInt(std::string &out, long long value)
{
    char buffer[24];
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// Writes the low 16 bits; a larger value would lose its top, which is why appendUtf16Hex splits
// first.
void appendHex4(std::string &out, unsigned value)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += Digits[(value >> shift) & 0xF];
}

// A code point as UTF-16 in hex, as ToUnicode maps and text strings want it.
void appendUtf16Hex(std::string &out, char32_t c)
{
    // Beyond the basic plane a pair of surrogates is written: U+1F600 becomes D83DDE00.
    if (c > 0xFFFF) {
        appendHex4(out, QChar::highSurrogate(c));
        appendHex4(out, QChar::lowSurrogate(c));
    } else {
        appendHex4(out, unsigned(c));
    }
}

// A name token: only the characters a PDF name may hold without escapes.
std::string pdfName(const QString &text)
{
    // Characters that would need an escape are dropped: "My Serif-Bold" becomes "MySerif-Bold". A
    // name with nothing left becomes "Font", since the name ends up in the PDF and must not be
    // empty.
    std::string name;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u > 32 && u < 127 && std::string_view("()<>[]{}/%#").find(char(u)) == std::string_view::npos)
            name += char(u);
    }
    return name.empty() ? std::string("Font") : name;
}

// A stand-by device whose pixel is one twip: 56693 dots per metre × 0.0254 is 1440 dots per inch.
// Layouts made for it give positions in twips, and a font's pixel size there is 20 times its point
// size.
const QPaintDevice *twipDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(56693); // 1440 dpi: text laid out in twips
        image.setDotsPerMeterY(56693);
        return image;
    }();
    return &device;
}

// Thrown by the Face constructor and by faceOfFont when a font cannot be embedded as it should
// look; Writer::write catches it and returns the result of the same name.
struct NeedsPdfEngine
{
};

// One face as embedded: the glyphs used, their widths and the characters they show.
class Face
{
public:
    Face(const QRawFont &raw, int number);

    int number() const { return m_number; } // resource name /F<number>
    int object = 0; // the Type0 font's object number, given when first drawn

    // The glyph of a character in this face itself (0 = the face lacks it).
    quint32 glyph(char16_t c)
    {
        // Each character is looked up once: -1 means not asked yet, 0 that the face lacks it.
        std::int32_t &slot = m_charGlyph[c];
        if (slot < 0) {
            const QChar ch(c);
            quint32 index = 0;
            int count = 1;
            // The count goes in as the room available and comes back as the number of glyphs;
            // anything but one glyph counts as lacking.
            slot = m_raw.glyphIndexesForChars(&ch, 1, &index, &count) && count == 1
                       ? std::int32_t(index)
                       : 0;
        }
        return quint32(slot);
    }
    // Width in thousandths of the em, as the PDF's widths say.
    double width(quint32 g) const { return g < m_widths.size() ? m_widths[g] : 0; }
    void use(quint32 g, char32_t c)
    {
        // Glyph ids past the face's count have no slot in the vectors and are passed over.
        if (g >= m_used.size())
            return;
        m_used[g] = 1;
        // The first character a glyph was used for stays. One noted as 0 (unknown) can still be
        // filled in by a later use.
        if (m_unicode[g] == 0)
            m_unicode[g] = c;
    }
    // A glyph the shaper chose: its characters come from the face's own map.
    void useShaped(quint32 g)
    {
        // Built on the first shaped glyph, so faces that draw simple text alone never pay for it.
        if (m_reverseMap.empty())
            readReverseMap();
        // A glyph no character maps to, such as a ligature, is noted with 0; it is drawn and
        // embedded but gets no entry in toUnicode.
        use(g, g < m_reverseMap.size() ? m_reverseMap[g] : 0);
    }

    std::string baseFont() const;
    std::string descriptor() const; // without the font file reference
    std::string widths() const;
    std::string toUnicode() const;
    QByteArray subset() const;

private:
    QByteArray glyphData(quint32 g) const;
    QByteArray convertedGlyph(quint32 g) const;
    void readReverseMap();

    QRawFont m_raw;
    // Faces with PostScript (CFF) outlines are embedded as TrueType: their outlines
    // taken at one pixel per font unit and turned into quadratic curves.
    QRawFont m_outlines;
    int m_number;
    // The face's own tables as read; m_loca or m_glyf is empty for a face with PostScript
    // outlines.
    QByteArray m_head, m_hhea, m_hmtx, m_maxp, m_loca, m_glyf;
    int m_unitsPerEm = 1000;
    quint32 m_glyphCount = 0;
    bool m_longLoca = false;
    std::string m_name;
    // One slot for each UTF-16 unit, so glyph() can index with any character unchecked.
    std::vector<std::int32_t> m_charGlyph = std::vector<std::int32_t>(65536, -1);
    // This and the vectors for use and characters have one entry per glyph id, m_glyphCount in
    // all.
    std::vector<double> m_widths;
    std::vector<char> m_used;
    std::vector<char32_t> m_unicode;
    std::vector<char32_t> m_reverseMap;
};

// The PostScript name from the 'name' table, or one made of family and style.
std::string postScriptName(const QRawFont &raw)
{
    const QByteArray name = raw.fontTable("name");
    const quint16 count = u16(name, 2);
    const quint16 strings = u16(name, 4);
    for (quint16 i = 0; i < count; ++i) {
        // Name records follow a 6-byte header, 12 bytes each: platform at 0, name id at 6 (6 is
        // the PostScript name), length at 8, and at 10 the offset into the string area.
        const qsizetype record = 6 + qsizetype(i) * 12;
        if (u16(name, record + 6) != 6)
            continue;
        const quint16 platform = u16(name, record);
        const qsizetype length = u16(name, record + 8);
        const qsizetype at = qsizetype(strings) + u16(name, record + 10);
        // A record pointing past the table's end is skipped; a later one may serve.
        if (at + length > name.size())
            continue;
        QString text;
        // Unicode (0) and Windows (3) names are UTF-16, high byte first; other platforms are read
        // one byte to a character.
        if (platform == 3 || platform == 0) {
            for (qsizetype k = 0; k + 1 < length; k += 2)
                text += QChar(u16(name, at + k));
        } else {
            text = QString::fromLatin1(name.constData() + at, length);
        }
        if (!text.isEmpty())
            return pdfName(text);
    }
    return pdfName(raw.familyName() + QLatin1Char('-') + raw.styleName());
}

// Reads what later steps need and refuses faces it cannot embed. The glyph count must be final
// before the vectors are sized, as they are indexed by glyph id up to that count.
Face::Face(const QRawFont &raw, int number)
    : m_raw(raw), m_number(number), m_head(raw.fontTable("head")), m_hhea(raw.fontTable("hhea")),
      m_hmtx(raw.fontTable("hmtx")), m_maxp(raw.fontTable("maxp")), m_loca(raw.fontTable("loca")),
      m_glyf(raw.fontTable("glyf"))
{
    // These lengths cover the fields read from the tables further on, up to the loca format at 50
    // in head and the metrics count at 34 in hhea.
    if (m_head.size() < 54 || m_hhea.size() < 36 || m_maxp.size() < 6 || m_hmtx.isEmpty())
        throw NeedsPdfEngine{}; // not an OpenType face
    // The lower limit keeps a damaged 0 from becoming a divisor in the widths and the descriptor.
    m_unitsPerEm = std::max<int>(16, u16(m_head, 18));
    m_longLoca = s16(m_head, 50) == 1;
    m_glyphCount = u16(m_maxp, 4);
    if (m_glyf.isEmpty() || m_loca.isEmpty()) {
        if (raw.fontTable("CFF ").isEmpty())
            throw NeedsPdfEngine{};
        // The valid m_outlines is also the mark by which glyphData and subset know that outlines
        // need converting. At this pixel size one pixel is one font unit.
        m_outlines = raw;
        m_outlines.setPixelSize(m_unitsPerEm);
    } else {
        const qsizetype locaEntries = m_loca.size() / (m_longLoca ? 4 : 2);
        // The loca table holds one entry more than there are glyphs, since a glyph ends where the
        // next begins: 1001 entries serve 1000 glyphs. The cut keeps offset(g + 1) inside the
        // table.
        m_glyphCount = quint32(
            std::min<qsizetype>(m_glyphCount, std::max<qsizetype>(0, locaEntries - 1)));
    }
    m_name = postScriptName(raw);

    // At least 1, or the metrics - 1 below would wrap around.
    const quint16 metrics = std::max<quint16>(1, u16(m_hhea, 34));
    m_widths.resize(m_glyphCount);
    for (quint32 g = 0; g < m_glyphCount; ++g) {
        // The last full entry holds for every later glyph, as in fixed-pitch fonts. An entry is 4
        // bytes: advance, then side bearing.
        const quint16 advance = u16(m_hmtx, qsizetype(std::min<quint32>(g, metrics - 1u)) * 4);
        // Rounded to hundredths, the precision widths() prints, so that the pen in Writer::glyphs
        // moves by the same amounts as a reader's. An advance of 1229 in an em of 2048 gives
        // 600.1.
        m_widths[g] = std::round(advance * 100000.0 / m_unitsPerEm) / 100;
    }
    m_used.assign(m_glyphCount, 0);
    m_unicode.assign(m_glyphCount, 0);
}

// Turns the font's character map round, from glyph to character.
void Face::readReverseMap()
{
    m_reverseMap.assign(m_glyphCount, 0);
    const QByteArray cmap = m_raw.fontTable("cmap");
    const auto assign = [&](char32_t c, quint32 g) {
        // When several characters share a glyph the lowest code point wins, whatever order the
        // subtables come in. Glyph 0 is the missing-glyph shape and gets no character.
        if (g != 0 && g < m_glyphCount && (m_reverseMap[g] == 0 || c < m_reverseMap[g]))
            m_reverseMap[g] = c;
    };
    // The Unicode subtables: format 4 (the basic plane) and 12 (all planes).
    for (quint16 i = 0, n = u16(cmap, 2); i < n; ++i) {
        const quint16 platform = u16(cmap, 4 + i * 8);
        const quint16 encoding = u16(cmap, 6 + i * 8);
        // Accepts each Unicode platform (0) subtable, and from Windows (3) the encodings 1 (basic
        // plane) and 10 (full range).
        if (!(platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10))))
            continue;
        const qsizetype at = u32(cmap, 8 + i * 8);
        const quint16 format = u16(cmap, at);
        if (format == 4) {
            const qsizetype segments = u16(cmap, at + 6) / 2;
            // Four arrays in a row: ends, starts, deltas, range offsets. The extra 2 skips the
            // padding word after the ends.
            const qsizetype ends = at + 14, starts = ends + segments * 2 + 2;
            const qsizetype deltas = starts + segments * 2, ranges = deltas + segments * 2;
            for (qsizetype s = 0; s < segments; ++s) {
                const quint32 start = u16(cmap, starts + s * 2), end = u16(cmap, ends + s * 2);
                const quint16 delta = u16(cmap, deltas + s * 2);
                const quint16 range = u16(cmap, ranges + s * 2);
                // The 32-bit counter keeps a segment ending at 0xFFFF from looping forever; that
                // value merely closes the table and is left out.
                for (quint32 c = start; c <= end && c < 0xFFFF; ++c) {
                    quint32 g = c;
                    if (range != 0) {
                        // The range offset counts from the place where it is itself stored, hence
                        // ranges + s * 2 in the sum. A 0 found there means no glyph and must not
                        // have the delta added.
                        g = u16(cmap, ranges + s * 2 + range + qsizetype(c - start) * 2);
                        if (g == 0)
                            continue;
                    }
                    // The delta works modulo 65536: character 0x41 with delta 0xFFE2 gives
                    // 0x10023, cut to glyph 0x23.
                    assign(c, (g + delta) & 0xFFFF);
                }
            }
        } else if (format == 12) {
            const quint32 groups = u32(cmap, at + 12);
            // Also bounded by the table's size, so a damaged group count cannot run on.
            for (quint32 k = 0; k < groups && at + 16 + qsizetype(k) * 12 + 12 <= cmap.size(); ++k) {
                const qsizetype group = at + 16 + qsizetype(k) * 12;
                const quint32 start = u32(cmap, group), end = std::min(u32(cmap, group + 4), 0x10FFFFu);
                const quint32 first = u32(cmap, group + 8);
                // Ends at the face's last glyph, which bounds the work for a group with an absurd
                // range.
                for (quint32 c = start; c <= end && first + (c - start) < m_glyphCount; ++c)
                    assign(c, first + (c - start));
            }
        }
    }
}

std::string Face::baseFont() const
{
    // A subset is named with a tag of six capital letters of its own.
    std::string tag = "AAAAAA+";
    // The face number in base 26, last letter first: 0 gives AAAAAA, 27 gives AAAABB. Two subsets
    // in the file that share a font name thus stay distinct.
    for (int i = 5, n = m_number; i >= 0; --i, n /= 26)
        tag[std::size_t(i)] = char('A' + n % 26);
    return tag + m_name;
}

std::string Face::descriptor() const
{
    // Font units to thousandths of the em, the measure PDF font metrics use.
    const auto scaled = [&](double units) { return units * 1000.0 / m_unitsPerEm; };
    // The dictionary is left open; Writer::write adds the font file and the closing brackets.
    std::string d = "<</Type/FontDescriptor/FontName/" + baseFont() + "/Flags 4/FontBBox[";
    for (int k = 0; k < 4; ++k) {
        appendNumber(d, scaled(s16(m_head, 36 + k * 2)), 0);
        d += k < 3 ? " " : "]";
    }
    const QByteArray post = m_raw.fontTable("post");
    const QByteArray os2 = m_raw.fontTable("OS/2");
    const double ascent = scaled(s16(m_hhea, 4));
    d += "/ItalicAngle ";
    // A 16.16 fixed-point number: signed whole part plus an unsigned fraction. -12.5 is stored as
    // -13 and 0.5.
    appendNumber(d, s16(post, 4) + u16(post, 6) / 65536.0, 1);
    d += "/Ascent ";
    appendNumber(d, ascent, 0);
    d += "/Descent ";
    appendNumber(d, scaled(s16(m_hhea, 6)), 0);
    d += "/CapHeight ";
    // The OS/2 table has a capital height from version 2 on; before that the ascent stands in.
    appendNumber(d, u16(os2, 0) >= 2 && os2.size() >= 90 ? scaled(s16(os2, 88)) : ascent, 0);
    d += "/StemV 80";
    return d;
}

std::string Face::widths() const
{
    std::string w = "[";
    // Neighbouring used glyphs share one list. Glyphs 3, 4 and 7 with widths 500, 600 and 250 give
    // [3[500 600]7[250]].
    for (quint32 g = 0; g < m_glyphCount;) {
        if (!m_used[g]) {
            ++g;
            continue;
        }
        appendInt(w, g);
        w += '[';
        for (; g < m_glyphCount && m_used[g]; ++g) {
            appendNumber(w, m_widths[g]);
            w += ' ';
        }
        // Overwrites the blank after the last width; there is one, as the run holds at least the
        // glyph that started it.
        w.back() = ']';
    }
    return w + "]";
}

std::string Face::toUnicode() const
{
    std::string map = "/CIDInit/ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                      "/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)/Supplement 0>>def\n"
                      "/CMapName/Adobe-Identity-UCS def\n/CMapType 2 def\n"
                      "1 begincodespacerange\n<0000><FFFF>\nendcodespacerange\n";
    std::vector<quint32> mapped;
    // Used glyphs without a known character are left out: they print, but copying or searching the
    // text finds nothing for them.
    for (quint32 g = 0; g < m_glyphCount; ++g)
        if (m_used[g] && m_unicode[g] != 0)
            mapped.push_back(g);
    // At most 100 entries in one block.
    for (std::size_t first = 0; first < mapped.size(); first += 100) {
        // 250 glyphs make blocks of 100, 100 and 50, each headed by its own count.
        const std::size_t last = std::min(mapped.size(), first + 100);
        appendInt(map, static_cast<long long>(last - first));
        map += " beginbfchar\n";
        for (std::size_t k = first; k < last; ++k) {
            map += '<';
            appendHex4(map, mapped[k]);
            map += "><";
            appendUtf16Hex(map, m_unicode[mapped[k]]);
            map += ">\n";
        }
        map += "endbfchar\n";
    }
    return map + "endcmap\nCMapName currentdict/CMap defineresource pop\nend\nend\n";
}

QByteArray Face::glyphData(quint32 g) const
{
    if (m_outlines.isValid())
        return convertedGlyph(g);
    const auto offset = [&](quint32 i) -> qsizetype {
        // The short form of the table stores half the offset, the long form the offset itself.
        return m_longLoca ? qsizetype(u32(m_loca, qsizetype(i) * 4))
                          : qsizetype(u16(m_loca, qsizetype(i) * 2)) * 2;
    };
    const qsizetype start = offset(g), end = offset(g + 1);
    // Equal offsets are how a font marks a blank glyph such as the space. Offsets that run
    // backwards or past the table are treated the same way.
    if (start >= end || end > m_glyf.size())
        return {};
    return m_glyf.mid(start, end - start);
}

// A glyph as TrueType data: one contour per closed figure, cubic curves as two
// quadratic ones each (close enough at font units: CFF faces have 1,000 to the em).
QByteArray Face::convertedGlyph(quint32 g) const
{
    const QPainterPath path = m_outlines.pathForGlyph(g);
    struct Point
    {
        qint16 x, y;
        bool on;
    };
    std::vector<Point> points;
    std::vector<quint16> ends;
    const auto add = [&](QPointF p, bool on) {
        // The path's y axis points down, the font's up, hence the minus.
        points.push_back(Point{qint16(std::lround(p.x())), qint16(-std::lround(p.y())), on});
    };
    // Called before each new figure and once after the last; `first` is the index where the figure
    // begins.
    const auto closeContour = [&](std::size_t first) {
        // The figure's last point repeats its first: TrueType closes contours itself.
        if (points.size() > first + 1 && points.back().on && points.back().x == points[first].x &&
            points.back().y == points[first].y)
            points.pop_back();
        // A contour is recorded by the index of its last point. With no points since `first`
        // nothing is recorded, which makes the call ahead of the very first figure harmless.
        if (points.size() > first)
            ends.push_back(quint16(points.size() - 1));
    };
    std::size_t first = 0;
    QPointF current;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            closeContour(first);
            first = points.size();
            add(e, true);
            current = e;
        } else if (e.isLineTo()) {
            add(e, true);
            current = e;
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            // A cubic curve takes three path elements: this one with the first control point, then
            // the second control point and the end.
            const QPointF c1 = e, c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
            // Split at the middle; each half as the quadratic through its ends.
            const QPointF a = (current + c1) / 2, b = (c1 + c2) / 2, c = (c2 + end) / 2;
            const QPointF ab = (a + b) / 2, bc = (b + c) / 2, mid = (ab + bc) / 2;
            // The control point of the quadratic nearest to a cubic half is (3 × (sum of its two
            // control points) - both ends) / 4. In one dimension, 0, 20, 40, 60 gives a = 10, ab =
            // 20, mid = 30 and a control of (90 - 0 - 30) / 4 = 15; the second half gives 45. Both
            // are the middles of their halves, as a straight line should give.
            add((3 * (a + ab) - current - mid) / 4, false);
            add(mid, true);
            add((3 * (bc + c) - mid - end) / 4, false);
            add(end, true);
            current = end;
            // Steps over the two elements already used.
            i += 2;
        }
    }
    closeContour(first);
    // Contour ends are 16-bit point indexes, so an outline with more points cannot be stored and
    // becomes a blank glyph, like one with no points.
    if (points.empty() || points.size() > 0xFFFF)
        return {};
    qint16 xMin = points[0].x, xMax = xMin, yMin = points[0].y, yMax = yMin;
    for (const Point &p : points) {
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    QByteArray data;
    const auto add16 = [&](qint32 v) { data.append(char(v >> 8)).append(char(v)); };
    // The header of a simple glyph: number of contours, then the bounding box.
    for (const qint32 v : {qint32(ends.size()), qint32(xMin), qint32(yMin), qint32(xMax), qint32(yMax)})
        add16(v);
    for (const quint16 end : ends)
        add16(end);
    add16(0); // no instructions
    // One flag byte per point, holding the on-curve bit alone. Without the short and repeat bits a
    // reader expects two bytes for each coordinate, which is what follows.
    for (const Point &p : points)
        data.append(char(p.on ? 1 : 0)); // full 16-bit coordinates
    // All x values come first, then all y values, each as the difference from the point before,
    // starting at 0: 100, 150, 120 is stored as 100, 50, -30.
    for (int axis = 0; axis < 2; ++axis) {
        qint32 previous = 0;
        for (const Point &p : points) {
            const qint32 v = axis == 0 ? p.x : p.y;
            add16(v - previous);
            previous = v;
        }
    }
    return data;
}

// The font file with every glyph slot kept but only the used glyphs (and the parts
// composite glyphs are made of) filled: glyph ids stay as they were.
QByteArray Face::subset() const
{
    // Works on a copy: parts pulled in by composite glyphs are embedded but do not count as used,
    // so they get no widths or characters.
    std::vector<char> keep(m_used);
    if (!keep.empty())
        keep[0] = 1; // the missing-glyph shape
    std::vector<quint32> pending;
    for (quint32 g = 0; g < m_glyphCount; ++g)
        if (keep[g])
            pending.push_back(g);
    // A part may be composite itself, so newly kept glyphs are queued in turn. Glyphs already kept
    // are not queued again, which ends the loop even if parts refer to each other.
    while (!pending.empty()) {
        const QByteArray data = glyphData(pending.back());
        pending.pop_back();
        // A contour count below zero marks a composite glyph; ten bytes are the header it needs.
        if (data.size() < 10 || s16(data, 0) >= 0)
            continue;
        // Composite: flags, glyph id, arguments and transform per component.
        for (qsizetype at = 10; at + 4 <= data.size();) {
            const quint16 flags = u16(data, at);
            const quint16 component = u16(data, at + 2);
            if (component < m_glyphCount && !keep[component]) {
                keep[component] = 1;
                pending.push_back(component);
            }
            // The step to the next part depends on the flags: 0x1 makes the two arguments words (4
            // bytes, not 2), then 0x8 adds one scale (2 bytes), 0x40 two scales (4) or 0x80 a full
            // matrix (8). Flag 0x20 says that another part follows.
            at += 4 + ((flags & 0x1) ? 4 : 2);
            at += (flags & 0x8) ? 2 : (flags & 0x40) ? 4 : (flags & 0x80) ? 8 : 0;
            if (!(flags & 0x20))
                break;
        }
    }

    QByteArray glyf, loca;
    quint16 points = 0, contours = 0; // the largest simple glyph
    for (quint32 g = 0; g < m_glyphCount; ++g) {
        // Written before the keep test: a dropped glyph gets the same offset as its successor,
        // thus length zero, and the ids after it do not move.
        append32(loca, quint32(glyf.size()));
        if (!keep[g])
            continue;
        const QByteArray data = glyphData(g);
        const qint16 count = s16(data, 0);
        // Ten header bytes, two for each contour end and two for the instruction length must be
        // there before the last end is read.
        if (count > 0 && data.size() >= 12 + 2 * count) {
            contours = std::max(contours, quint16(count));
            // The last contour end is the index of the last point, so the number of points is one
            // more.
            points = std::max<quint16>(points, quint16(u16(data, 10 + 2 * (count - 1)) + 1));
        }
        glyf += data;
        while (glyf.size() % 4)
            glyf += '\0';
    }
    // The closing entry gives the last glyph its end.
    append32(loca, quint32(glyf.size()));
    QByteArray head = m_head;
    // Must be zero while the checksums of this table and of the whole file are taken.
    put32(head, 8, 0); // checksum adjustment, set below
    // The loca table built above has 32-bit offsets whatever the source font used.
    put16(head, 50, 1); // long offsets
    QByteArray maxp = m_maxp;
    // A face with PostScript outlines comes with the short form of maxp, which lacks the limits
    // TrueType readers look for.
    if (m_outlines.isValid()) {
        // TrueType's longer profile: the largest glyph, and nothing else needed.
        maxp = QByteArray(32, '\0');
        put32(maxp, 0, 0x00010000);
        put16(maxp, 4, quint16(m_glyphCount));
        put16(maxp, 6, points);
        put16(maxp, 8, contours);
        put16(maxp, 14, 2); // zones
    }

    struct Table
    {
        const char *tag;
        QByteArray data;
    };
    // In tag order, as the table directory wants them.
    std::vector<Table> tables{{"cvt ", m_raw.fontTable("cvt ")}, {"fpgm", m_raw.fontTable("fpgm")},
                              {"glyf", glyf},  {"head", head}, {"hhea", m_hhea},
                              {"hmtx", m_hmtx}, {"loca", loca}, {"maxp", maxp},
                              {"prep", m_raw.fontTable("prep")}};
    // Tables the font lacks are dropped before counting, since the directory size and the offsets
    // depend on the count.
    std::erase_if(tables, [](const Table &t) { return t.data.isEmpty(); });
    const quint16 count = quint16(tables.size());
    quint16 power = 1, log = 0;
    // The directory header wants the largest power of two not above the count. Nine tables give
    // power 8 and log 3, so the three values are 128, 3 and 16.
    while (power * 2 <= count) {
        power *= 2;
        ++log;
    }
    QByteArray file;
    append32(file, 0x00010000);
    file.append(char(count >> 8)).append(char(count));
    for (quint16 v : {quint16(power * 16), log, quint16(count * 16 - power * 16)})
        file.append(char(v >> 8)).append(char(v));
    // The tables begin after 12 header bytes and 16 for each directory entry: at 156 with nine
    // tables.
    qsizetype offset = 12 + 16 * qsizetype(count);
    QByteArray body;
    qsizetype headAt = 0;
    for (Table &t : tables) {
        // The directory states the length without padding, so it is taken first; the checksum
        // needs the padded data.
        const qsizetype length = t.data.size();
        while (t.data.size() % 4)
            t.data += '\0';
        file.append(t.tag, 4);
        append32(file, tableChecksum(t.data));
        append32(file, quint32(offset + body.size()));
        append32(file, quint32(length));
        if (qstrcmp(t.tag, "head") == 0)
            headAt = offset + body.size();
        body += t.data;
    }
    file += body;
    // The last step, as it sums the finished file with this field still zero. The format asks that
    // the sum of the file and this value come to 0xB1B0AFBA.
    put32(file, headAt + 8, 0xB1B0AFBAu - tableChecksum(file));
    return file;
}

// Makes one document and is then done: object offsets, faces and the byte count gather over its
// life. It holds references to the surface and the device, so both must outlive it.
class Writer
{
public:
    Writer(const PrintSurface &surface, QIODevice &out) : m_surface(surface), m_out(out)
    {
        // Paired with the deflateEnd in the destructor; m_zip starts zeroed, which has zlib use
        // its own allocator.
        deflateInit(&m_zip, Compression);
        m_surfaceFace.assign(std::size_t(surface.fontCount()), -1);
    }
    ~Writer() { deflateEnd(&m_zip); }

    RecordedPdf write(const QString &title, const QList<int> &pages,
                      const std::function<bool()> &beforePage);

private:
    // --- file ---
    void put(std::string_view text)
    {
        // Output gathers up to 256 KB before it goes to the device; write() has to flush the rest
        // at the end.
        m_buffer.append(text);
        if (m_buffer.size() >= 1 << 18)
            flush();
    }
    void flush()
    {
        m_out.write(m_buffer.data(), qint64(m_buffer.size()));
        // Kept in step with the buffer: offset plus buffer size is the place of the next byte,
        // which begin() and the xref position rely on.
        m_offset += qint64(m_buffer.size());
        m_buffer.clear();
    }
    // Hands out a number before the object exists, so that others can refer to it. The number must
    // reach begin() before the offset table is written, since the -1 put here is no offset.
    int reserve()
    {
        m_objects.push_back(-1);
        return int(m_objects.size() - 1);
    }
    void begin(int object)
    {
        // Must be noted before the head is put, as the table of offsets points at the object
        // number itself.
        m_objects[std::size_t(object)] = m_offset + qint64(m_buffer.size());
        std::string head;
        appendInt(head, object);
        head += " 0 obj\n";
        put(head);
    }
    void object(int number, std::string_view body)
    {
        begin(number);
        put(body);
        put("\nendobj\n");
    }
    // A compressed stream object; `dictionary` holds any other entries.
    void stream(int number, std::string_view data, std::string_view dictionary = {});
    std::string reference(int object) const
    {
        std::string r;
        appendInt(r, object);
        return r + " 0 R";
    }

    // --- page drawing ---
    void page(int index);
    void text(int font, double x, double baseline, QStringView text);
    void shapedText(int font, double x, double baseline, QStringView text);
    // Glyphs of one face at x positions (twips) on one base line.
    void glyphs(int face, double size, double baseline);
    void underline(const SurfaceFont &font, double x, double width, double baseline);
    // Text may follow text without closing the text object; m_inText keeps the begin and end
    // operators in pairs.
    void beginText()
    {
        if (!m_inText)
            m_content += "BT\n";
        m_inText = true;
    }
    // Has to be called before a path is drawn or the page ends, as PDF allows no path operators
    // inside a text object.
    void endText()
    {
        if (m_inText)
            m_content += "ET\n";
        m_inText = false;
    }
    void point(double x, double y) // twips from the top left
    {
        appendNumber(m_content, x / TwipsPerPoint);
        m_content += ' ';
        // PDF counts y upwards from the bottom: 1440 twips down on a page 842 points high is 842 -
        // 72 = 770.
        appendNumber(m_content, m_pageHeight - y / TwipsPerPoint);
    }
    int faceOf(const QRawFont &raw);
    int faceOfFont(int font);

    const PrintSurface &m_surface;
    QIODevice &m_out;
    std::string m_buffer;
    // Bytes already handed to the device, not counting the buffer.
    qint64 m_offset = 0;
    std::vector<qint64> m_objects{0}; // offsets; object 0 is the free list's head
    z_stream m_zip{};
    std::string m_compressed;

    // A face's place here is also its number and so its resource name; entries are added at the
    // end and not removed.
    std::vector<std::unique_ptr<Face>> m_faces;
    QHash<QString, int> m_faceByName;
    std::vector<int> m_surfaceFace; // face of each surface font, -1 not asked yet

    double m_pageHeight = 0; // points
    std::string m_content;
    bool m_inText = false;
    // The font, size and pen last set in the current page's content, kept so that the operators
    // are written on a change alone.
    int m_textFace = -1;
    double m_textSize = 0;
    int m_pen = -1;
    // Glyphs of the run being drawn and their x positions in twips, entry for entry; text() and
    // shapedText() fill them for glyphs().
    std::vector<quint32> m_glyphs;
    std::vector<double> m_x;
};

void Writer::stream(int number, std::string_view data, std::string_view dictionary)
{
    // One compressor for every stream: its state is made once.
    deflateReset(&m_zip);
    // With room for the worst case, one deflate call with Z_FINISH takes all the data; no loop is
    // needed.
    m_compressed.resize(deflateBound(&m_zip, uLong(data.size())));
    m_zip.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    m_zip.avail_in = uInt(data.size());
    m_zip.next_out = reinterpret_cast<Bytef *>(m_compressed.data());
    m_zip.avail_out = uInt(m_compressed.size());
    deflate(&m_zip, Z_FINISH);
    // What was provided less what was left over. The length goes into the dictionary ahead of the
    // data, so compression has to be done before the object begins.
    const std::size_t length = m_compressed.size() - m_zip.avail_out;
    begin(number);
    std::string head = "<</Filter/FlateDecode/Length ";
    appendInt(head, static_cast<long long>(length));
    head += dictionary;
    head += ">>stream\n";
    put(head);
    put(std::string_view(m_compressed.data(), length));
    put("\nendstream\nendobj\n");
}

int Writer::faceOf(const QRawFont &raw)
{
    // Two files may share a family and style name, never their header table too.
    const QString key = raw.familyName() + QLatin1Char('\n') + raw.styleName() +
                        QLatin1Char('\n') + QString::fromLatin1(raw.fontTable("head").toHex());
    if (auto it = m_faceByName.constFind(key); it != m_faceByName.constEnd())
        return *it;
    const int index = int(m_faces.size());
    // The constructor may throw NeedsPdfEngine; nothing has been recorded for the face by then.
    m_faces.push_back(std::make_unique<Face>(raw, index));
    m_faceByName.insert(key, index);
    return index;
}

int Writer::faceOfFont(int font)
{
    // The surface may have more fonts now than when this writer was made.
    if (std::size_t(font) >= m_surfaceFace.size())
        m_surfaceFace.resize(std::size_t(font) + 1, -1);
    int &slot = m_surfaceFace[std::size_t(font)];
    if (slot < 0) {
        const SurfaceFont &f = m_surface.font(font);
        const QRawFont raw = QRawFont::fromFont(f.font);
        // A family without the style is slanted or emboldened by Qt's engine as it
        // draws; the face's own tables say what it is.
        const QByteArray head = raw.fontTable("head"), os2 = raw.fontTable("OS/2");
        // Bit 1 of the style word in head, or the italic and oblique bits (0x1 and 0x200) in OS/2,
        // mark a face that is slanted by design.
        const bool italicFace = (u16(head, 44) & 0x2) || (u16(os2, 62) & 0x201);
        // Bold by the style bit in head, or by a weight of 600 and more in OS/2.
        const bool boldFace = (u16(head, 44) & 0x1) || u16(os2, 4) >= 600;
        // Embedding the plain face here would lose the slant or weight that Qt adds in drawing, so
        // the whole document is handed back. A bold font resolved to a face of weight 400 ends
        // here.
        if ((f.italic && !italicFace) || (f.bold && !boldFace))
            throw NeedsPdfEngine{};
        slot = faceOf(raw);
    }
    return slot;
}

void Writer::glyphs(int face, double size, double baseline)
{
    if (m_glyphs.empty())
        return;
    Face &f = *m_faces[std::size_t(face)];
    // The number is given at the first drawing; a face still at 0 after the last page is not
    // written.
    if (f.object == 0)
        f.object = reserve();
    beginText();
    // The font setting outlives a text object, so it is repeated only on a change; page() resets
    // it for each new content stream.
    if (face != m_textFace || size != m_textSize) {
        m_textFace = face;
        m_textSize = size;
        m_content += "/F";
        appendInt(m_content, f.number());
        m_content += ' ';
        appendNumber(m_content, size, 3);
        m_content += " Tf\n";
    }
    m_content += "1 0 0 1 ";
    point(m_x[0], baseline);
    m_content += " Tm[(";
    // The font size in twips, to match the positions.
    const double em = size * TwipsPerPoint; // twips
    // Where a reader's pen stands, going by the embedded widths; m_x says where the glyph belongs.
    double pen = m_x[0];
    for (std::size_t k = 0; k < m_glyphs.size(); ++k) {
        // Kerning and the measured advances: move to where the text was measured.
        const double shift = (pen - m_x[k]) * 1000 / em;
        // A smaller shift would print as 0 at one decimal place. The pen is not corrected then, so
        // small differences add up until they are large enough to be written.
        if (std::abs(shift) >= 0.05) {
            m_content += ')';
            appendNumber(m_content, shift, 1);
            m_content += '(';
            pen = m_x[k];
        }
        const quint32 g = m_glyphs[k];
        // Two bytes a glyph, high byte first, as the Identity-H encoding reads them.
        for (const char byte : {char(g >> 8), char(g)}) {
            // Brackets and backslashes would upset the string's limits, and a bare carriage return
            // would be read as a line feed, which is a different glyph id.
            switch (byte) {
            case '(': case ')': case '\\': m_content += '\\'; m_content += byte; break;
            case '\r': m_content += "\\r"; break;
            case '\n': m_content += "\\n"; break;
            default: m_content += byte;
            }
        }
        pen += f.width(g) * em / 1000;
    }
    m_content += ")]TJ\n";
}

void Writer::underline(const SurfaceFont &font, double x, double width, double baseline)
{
    if (!font.underline || width <= 0)
        return;
    // The underline is a filled rectangle, a path, so the text object has to be closed.
    endText();
    const double thickness = std::max(1.0, font.metrics.lineWidth());
    // A PDF rectangle grows upwards from this corner. Half the thickness below the underline
    // position puts the bar's middle on it.
    point(x, baseline + font.metrics.underlinePos() + thickness / 2);
    m_content += ' ';
    appendNumber(m_content, width / TwipsPerPoint);
    m_content += ' ';
    appendNumber(m_content, thickness / TwipsPerPoint);
    m_content += " re f\n";
}

// Takes the quick way when TextMeasure calls the text pairwise and the face has every character;
// otherwise the shaper lays out the whole string anew.
void Writer::text(int font, double x, double baseline, QStringView text)
{
    const SurfaceFont &f = m_surface.font(font);
    if (TextMeasure::pairwise(text)) {
        const int face = faceOfFont(font);
        Face &ff = *m_faces[std::size_t(face)];
        m_glyphs.clear();
        m_x.clear();
        double pen = x;
        bool complete = true;
        for (qsizetype i = 0; i < text.size() && complete; ++i) {
            const char16_t c = text[i].unicode();
            const quint32 g = ff.glyph(c);
            complete = g != 0; // Qt draws it from a fallback face: shaped below
            // Kerning moves the pen before the glyph is placed, the advance after it.
            if (i > 0)
                pen += f.measure->kerning(text[i - 1].unicode(), c);
            m_glyphs.push_back(g);
            m_x.push_back(pen);
            pen += f.measure->advance(c);
        }
        if (complete) {
            // Marked as used only once the whole string is known to work; an attempt given up
            // leaves no unneeded glyphs in the subset.
            for (qsizetype i = 0; i < text.size(); ++i)
                ff.use(m_glyphs[std::size_t(i)], text[i].unicode());
            glyphs(face, f.size, baseline);
            underline(f, x, pen - x, baseline);
            return;
        }
    }
    shapedText(font, x, baseline, text);
}

// Text the shaper lays out (joining scripts, marks, characters from fallback faces):
// its glyphs, in the faces Qt chose, at the places it gives them.
void Writer::shapedText(int font, double x, double baseline, QStringView text)
{
    const SurfaceFont &f = m_surface.font(font);
    // Laid out for the twip device, so that positions come in twips like those of the surface.
    QTextLayout layout(text.toString(), f.font, const_cast<QPaintDevice *>(twipDevice()));
    QTextOption option; // direction from the text itself, as a painter draws it
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return;
    }
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    // Glyph positions count from the top of the line. With an ascent of 200, a glyph at y 200 sits
    // on the base line and one at 180 is raised by 20.
    const double lineBaseline = line.ascent();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        // Not faceOfFont: Qt may have chosen another face for this run, and that one is to be
        // embedded.
        const int face = faceOf(raw);
        Face &ff = *m_faces[std::size_t(face)];
        // On the twip device a pixel is a twip, so this gives points.
        const double size = raw.pixelSize() / TwipsPerPoint;
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        m_glyphs.clear();
        m_x.clear();
        double y = 0;
        for (qsizetype k = 0; k < indexes.size() && k < positions.size(); ++k) {
            // Marks placed above or below the base line start a run of their own.
            if (!m_glyphs.empty() && positions[k].y() != y) {
                glyphs(face, size, baseline + y - lineBaseline);
                m_glyphs.clear();
                m_x.clear();
            }
            y = positions[k].y();
            // Must come for each glyph drawn, or the subset would hold an empty shape in its
            // place.
            ff.useShaped(indexes[k]);
            m_glyphs.push_back(indexes[k]);
            m_x.push_back(x + positions[k].x());
        }
        glyphs(face, size, baseline + y - lineBaseline);
    }
    underline(f, x, line.naturalTextWidth(), baseline);
}

void Writer::page(int index)
{
    // Each content stream starts with a fresh graphics state, so what is remembered of font and
    // pen has to be forgotten with it.
    m_content.clear();
    m_inText = false;
    m_textFace = -1;
    m_pen = -1;
    m_content += "2 J\n"; // square caps, mitred joins: as the preview draws lines
    // Index -1, from a page number of 0, gives a page without items.
    const bool placed = index >= 0 && !m_surface.pagePlacement(index).isNeutral();
    if (placed) {
        // The page's placement as a matrix of PDF space (points, y upwards).
        const QTransform t = m_surface.pageTransform(index);
        m_content += "q ";
        // With y = H - Y put into the surface's transform, the mixed terms change sign and H
        // enters the offsets. A plain move by 57 twips right and down gives 1 0 0 1 2.85 -2.85.
        // For a half turn, m22 = -1 and a dy of the full height make the last value 2H - H = H.
        for (const double v : {t.m11(), -t.m12(), -t.m21(), t.m22(),
                               t.m21() * m_pageHeight + t.dx() / TwipsPerPoint,
                               m_pageHeight * (1 - t.m22()) - t.dy() / TwipsPerPoint}) {
            appendNumber(m_content, v);
            m_content += ' ';
        }
        m_content += "cm\n";
    }
    if (index >= 0) {
        const QString header = m_surface.pageHeader(index);
        if (!header.isEmpty()) {
            const QPointF origin = m_surface.pageHeaderOrigin(index);
            text(m_surface.headerFont(), origin.x(), origin.y(), header);
        }
        for (const SurfaceItem &item : m_surface.pageItems(index)) {
            if (item.kind == SurfaceItem::Text) {
                // The item holds the top of the text; the font's ascent leads down to the base
                // line.
                text(item.font, item.a, item.b + m_surface.font(item.font).ascent,
                     m_surface.itemText(item));
            } else if (item.kind == SurfaceItem::Line) {
                endText();
                // For a line `ref` is the pen width in twips. Width 0 is drawn one twip wide,
                // since a PDF width of 0 means the thinnest line the device has.
                if (item.ref != m_pen) {
                    m_pen = item.ref;
                    appendNumber(m_content, std::max(1, item.ref) / TwipsPerPoint);
                    m_content += " w\n";
                }
                point(item.a, item.b);
                m_content += " m ";
                point(item.c, item.d);
                m_content += " l S\n";
            }
        }
    }
    endText();
    if (placed)
        m_content += "Q\n";
}

// Numbers of shared objects are handed out first, pages are written as they are drawn, and what
// depends on the pages comes last.
RecordedPdf Writer::write(const QString &title, const QList<int> &pages,
                          const std::function<bool()> &beforePage)
{
    // These get the numbers 1 to 4; the pages refer to the tree and the resources long before
    // those are written.
    const int catalog = reserve(), pageTree = reserve(), resources = reserve(), info = reserve();
    put("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    // The paper size a printer knows by name when there is one (A4 is 595 x 842 points,
    // not the 595.3 x 841.9 of its twips), as Qt's engine has always written it.
    const QSize twips = m_surface.pageSizeTwips();
    const QSize size = QPageSize(QSizeF(twips.width() / TwipsPerPoint, twips.height() / TwipsPerPoint),
                                 QPageSize::Point, QString(), QPageSize::FuzzyMatch)
                           .sizePoints();
    // Needed by point() and the placement matrix, so it is set before the first page is drawn.
    m_pageHeight = size.height();
    std::string pageDictionary = "<</Type/Page/Parent " + reference(pageTree) + "/MediaBox[0 0 ";
    appendInt(pageDictionary, size.width());
    pageDictionary += ' ';
    appendInt(pageDictionary, size.height());
    pageDictionary += "]/Resources " + reference(resources) + "/Contents ";

    std::string kids;
    try {
        for (const int number : pages) {
            // Asked before each page. A stop leaves the device with a beginning that has no offset
            // table.
            if (beforePage && !beforePage())
                return RecordedPdf::Stopped;
            // Page numbers count from 1, the surface's pages from 0.
            page(number - 1);
            const int content = reserve();
            stream(content, m_content);
            const int pageObject = reserve();
            object(pageObject, pageDictionary + reference(content) + ">>");
            kids += reference(pageObject) + ' ';
        }
    } catch (const NeedsPdfEngine &) {
        return RecordedPdf::NeedsPdfEngine;
    }

    // Only now is it known which glyphs the faces must hold, so subset, widths and character map
    // are made here.
    std::string fonts = "<</Font<<";
    for (const auto &face : m_faces) {
        if (face->object == 0)
            continue; // looked at, never drawn
        const int descendant = reserve(), descriptor = reserve(), file = reserve(),
                  toUnicode = reserve();
        const QByteArray subset = face->subset();
        std::string length1 = "/Length1 ";
        // Length1 is the size of the font before compression; the stream's own Length is the
        // compressed one.
        appendInt(length1, subset.size());
        stream(file, std::string_view(subset.constData(), std::size_t(subset.size())), length1);
        object(descriptor, face->descriptor() + "/FontFile2 " + reference(file) + ">>");
        stream(toUnicode, face->toUnicode());
        // Identity maps a character code straight to a glyph id, which works because the subset
        // keeps the font's glyph numbering.
        object(descendant, "<</Type/Font/Subtype/CIDFontType2/BaseFont/" + face->baseFont() +
                               "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>"
                               "/FontDescriptor " +
                               reference(descriptor) + "/CIDToGIDMap/Identity/W " +
                               face->widths() + ">>");
        object(face->object, "<</Type/Font/Subtype/Type0/BaseFont/" + face->baseFont() +
                                 "/Encoding/Identity-H/DescendantFonts[" +
                                 reference(descendant) + "]/ToUnicode " + reference(toUnicode) +
                                 ">>");
        fonts += "/F";
        appendInt(fonts, face->number());
        fonts += ' ' + reference(face->object);
    }
    // Closes the font list and the resources.
    object(resources, fonts + ">>>>");
    if (!kids.empty())
        kids.pop_back();
    std::string tree = "<</Type/Pages/Kids[" + kids + "]/Count ";
    // Equals the number of entries in Kids: each page asked for has been written once the loop
    // ends normally.
    appendInt(tree, pages.size());
    object(pageTree, tree + ">>");
    // FEFF marks the hex digits as UTF-16, so titles in any script come through.
    std::string infoText = "<</Title<FEFF";
    for (const char32_t c : title.toUcs4())
        appendUtf16Hex(infoText, c);
    object(info, infoText + ">/Creator(Lexicard)/Producer(Lexicard)>>");
    object(catalog, "<</Type/Catalog/Pages " + reference(pageTree) + ">>");

    // Taken before the table is put, as this is where the table will begin.
    const qint64 xref = m_offset + qint64(m_buffer.size());
    std::string table = "xref\n0 ";
    appendInt(table, static_cast<long long>(m_objects.size()));
    table += "\n0000000000 65535 f \n";
    for (std::size_t i = 1; i < m_objects.size(); ++i) {
        char entry[24];
        // Entries must be exactly 20 bytes, as readers find them by counting: ten digits, blank,
        // five digits, blank, letter, blank, line feed.
        std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", static_cast<long long>(m_objects[i]));
        table += entry;
    }
    table += "trailer\n<</Size ";
    // Counts object 0 as well, so it is one more than the highest number.
    appendInt(table, static_cast<long long>(m_objects.size()));
    table += "/Root " + reference(catalog) + "/Info " + reference(info) + ">>\nstartxref\n";
    appendInt(table, xref);
    table += "\n%%EOF\n";
    put(table);
    flush();
    return RecordedPdf::Written;
}

} // namespace

bool recordedPdfDraws(const PrintSurface &surface, const QList<int> &pages)
{
    for (const int number : pages) {
        // Numbers of 0 or less stand for pages without items, which hold no pictures.
        if (number <= 0)
            continue;
        for (const SurfaceItem &item : surface.pageItems(number - 1))
            if (item.kind == SurfaceItem::Picture)
                return false;
    }
    return true;
}

// The page numbers count from 1, with 0 for an empty page. Where the result is not Written, the
// device may hold part of a document, which the caller has to discard.
RecordedPdf writeRecordedPdf(const PrintSurface &surface, QIODevice &out, const QString &title,
                             const QList<int> &pages, const std::function<bool()> &beforePage)
{
    Writer writer(surface, out);
    return writer.write(title, pages, beforePage);
}

} // namespace lexicard
