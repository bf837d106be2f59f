#include "output/PdfDocumentWriter.h"

#include "output/FontSubset.h"
#include "pictures/Pictures.h"
#include "print/PrintSurface.h"

#include <QHash>
#include <QIODevice>
#include <QImage>
#include <QPageSize>
#include <QRawFont>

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
    return at >= 0 && at + 2 <= t.size() ? quint16((uchar(t[at]) << 8) | uchar(t[at + 1])) : 0;
}
qint16 s16(const QByteArray &t, qsizetype at)
{
    return qint16(u16(t, at));
}
// --- PDF text ---

// A number with at most `decimals` places and no trailing zeros.
void appendNumber(std::string &out, double value, int decimals = 2)
{
    static constexpr long long Scale[] = {1, 10, 100, 1000};
    long long n = std::llround(value * double(Scale[decimals]));
    if (n < 0) {
        out += '-';
        n = -n;
    }
    char buffer[24];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, n / Scale[decimals]).ptr;
    long long fraction = n % Scale[decimals];
    if (fraction != 0) {
        *end++ = '.';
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

void appendHex4(std::string &out, unsigned value)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += Digits[(value >> shift) & 0xF];
}

// A code point as UTF-16 in hex, as ToUnicode maps and text strings want it.
void appendUtf16Hex(std::string &out, char32_t c)
{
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
    std::string name;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u > 32 && u < 127 && std::string_view("()<>[]{}/%#").find(char(u)) == std::string_view::npos)
            name += char(u);
    }
    return name.empty() ? std::string("Font") : name;
}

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

    // Width in thousandths of the em, as the PDF's widths say.
    double width(quint32 g) const { return g < m_widths.size() ? m_widths[g] : 0; }
    void use(quint32 g)
    {
        if (g < m_used.size())
            m_used[g] = 1;
    }
    // Whether the glyph reads back as `chars` through the text map: it does when it
    // has no characters yet (then it gets these) or has these already.
    bool reads(quint32 g, QStringView chars)
    {
        // Glyph 0 is the box of every missing character: the text map gives it none.
        if (g == 0 || g >= m_single.size() || chars.isEmpty())
            return chars.isEmpty();
        char32_t &single = m_single[g];
        const bool one = chars.size() == 1 || (chars.size() == 2 && chars[0].isHighSurrogate());
        if (single == 0) {
            if (one) {
                single = codePoint(chars);
            } else {
                single = Several;
                m_several.insert(g, chars.toString());
            }
            return true;
        }
        if (single != Several)
            return one && single == codePoint(chars);
        return m_several.value(g) == chars;
    }

    // Whether the text map gives the glyph no characters yet.
    bool unmapped(quint32 g) const { return g > 0 && g < m_single.size() && m_single[g] == 0; }
    std::string baseFont() const;
    std::string descriptor() const; // without the font file reference
    // The glyphs used, in the face's own numbering: the codes of the page content.
    std::vector<std::uint32_t> usedGlyphs() const;
    // Widths by CID, for the subset's CIDs.
    std::string widths(const FontSubset &subset) const;
    std::string toUnicode() const;
    // The encoding from the codes (glyph ids of the whole face) to the subset's CIDs.
    std::string encoding(const FontSubset &subset) const;
    const QRawFont &raw() const { return m_raw; }

private:
    static constexpr char32_t Several = 0xFFFFFFFF; // characters kept in m_several
    static char32_t codePoint(QStringView chars)
    {
        return chars.size() == 2 ? QChar::surrogateToUcs4(chars[0], chars[1]) : chars[0].unicode();
    }

    QRawFont m_raw;
    int m_number;
    QByteArray m_head, m_hhea, m_hmtx, m_maxp;
    int m_unitsPerEm = 1000;
    quint32 m_glyphCount = 0;
    std::string m_name;
    std::vector<double> m_widths;
    std::vector<char> m_used;
    std::vector<char32_t> m_single; // what each glyph reads back as (0: nothing yet)
    QHash<quint32, QString> m_several;
};

// The PostScript name from the 'name' table, or one made of family and style.
std::string postScriptName(const QRawFont &raw)
{
    const QByteArray name = raw.fontTable("name");
    const quint16 count = u16(name, 2);
    const quint16 strings = u16(name, 4);
    for (quint16 i = 0; i < count; ++i) {
        const qsizetype record = 6 + qsizetype(i) * 12;
        if (u16(name, record + 6) != 6)
            continue;
        const quint16 platform = u16(name, record);
        const qsizetype length = u16(name, record + 8);
        const qsizetype at = qsizetype(strings) + u16(name, record + 10);
        if (at + length > name.size())
            continue;
        QString text;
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

Face::Face(const QRawFont &raw, int number)
    : m_raw(raw), m_number(number), m_head(raw.fontTable("head")), m_hhea(raw.fontTable("hhea")),
      m_hmtx(raw.fontTable("hmtx")), m_maxp(raw.fontTable("maxp"))
{
    if (m_head.size() < 54 || m_hhea.size() < 36 || m_maxp.size() < 6 || m_hmtx.isEmpty())
        throw NeedsPdfEngine{}; // not an OpenType face
    m_unitsPerEm = std::max<int>(16, u16(m_head, 18));
    m_glyphCount = u16(m_maxp, 4);
    if (!hasOutlines(raw))
        throw NeedsPdfEngine{}; // outlines HarfBuzz cannot subset
    m_name = postScriptName(raw);

    const quint16 metrics = std::max<quint16>(1, u16(m_hhea, 34));
    m_widths.resize(m_glyphCount);
    for (quint32 g = 0; g < m_glyphCount; ++g) {
        const quint16 advance = u16(m_hmtx, qsizetype(std::min<quint32>(g, metrics - 1u)) * 4);
        m_widths[g] = std::round(advance * 100000.0 / m_unitsPerEm) / 100;
    }
    m_used.assign(m_glyphCount, 0);
    m_single.assign(m_glyphCount, 0);
}

std::string Face::baseFont() const
{
    // A subset is named with a tag of six capital letters of its own.
    std::string tag = "AAAAAA+";
    for (int i = 5, n = m_number; i >= 0; --i, n /= 26)
        tag[std::size_t(i)] = char('A' + n % 26);
    return tag + m_name;
}

std::string Face::descriptor() const
{
    const auto scaled = [&](double units) { return units * 1000.0 / m_unitsPerEm; };
    std::string d = "<</Type/FontDescriptor/FontName/" + baseFont() + "/Flags 4/FontBBox[";
    for (int k = 0; k < 4; ++k) {
        appendNumber(d, scaled(s16(m_head, 36 + k * 2)), 0);
        d += k < 3 ? " " : "]";
    }
    const QByteArray post = m_raw.fontTable("post");
    const QByteArray os2 = m_raw.fontTable("OS/2");
    const double ascent = scaled(s16(m_hhea, 4));
    d += "/ItalicAngle ";
    appendNumber(d, s16(post, 4) + u16(post, 6) / 65536.0, 1);
    d += "/Ascent ";
    appendNumber(d, ascent, 0);
    d += "/Descent ";
    appendNumber(d, scaled(s16(m_hhea, 6)), 0);
    d += "/CapHeight ";
    appendNumber(d, u16(os2, 0) >= 2 && os2.size() >= 90 ? scaled(s16(os2, 88)) : ascent, 0);
    d += "/StemV 80";
    return d;
}

std::vector<std::uint32_t> Face::usedGlyphs() const
{
    std::vector<std::uint32_t> glyphs;
    for (quint32 g = 0; g < m_glyphCount; ++g)
        if (m_used[g])
            glyphs.push_back(g);
    return glyphs;
}

std::string Face::widths(const FontSubset &subset) const
{
    std::string w = "[";
    for (const auto &[glyph, cid] : subset.cids) {
        appendInt(w, cid);
        w += '[';
        appendNumber(w, width(glyph));
        w += ']';
    }
    return w + "]";
}

std::string Face::encoding(const FontSubset &subset) const
{
    std::string map = "/CIDInit/ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                      "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>def\n"
                      "/CMapName/" + baseFont().substr(0, 6) + "-Glyphs def\n/CMapType 1 def\n"
                      "1 begincodespacerange\n<0000><FFFF>\nendcodespacerange\n";
    const auto &cids = subset.cids;
    // At most 100 entries in one block.
    for (std::size_t first = 0; first < cids.size(); first += 100) {
        const std::size_t last = std::min(cids.size(), first + 100);
        appendInt(map, static_cast<long long>(last - first));
        map += " begincidchar\n";
        for (std::size_t k = first; k < last; ++k) {
            map += '<';
            appendHex4(map, cids[k].first);
            map += "> ";
            appendInt(map, cids[k].second);
            map += '\n';
        }
        map += "endcidchar\n";
    }
    return map + "endcmap\nCMapName currentdict/CMap defineresource pop\nend\nend\n";
}

std::string Face::toUnicode() const
{
    std::string map = "/CIDInit/ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                      "/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)/Supplement 0>>def\n"
                      "/CMapName/Adobe-Identity-UCS def\n/CMapType 2 def\n"
                      "1 begincodespacerange\n<0000><FFFF>\nendcodespacerange\n";
    std::vector<quint32> mapped;
    for (quint32 g = 0; g < m_glyphCount; ++g)
        if (m_used[g] && m_single[g] != 0)
            mapped.push_back(g);
    // At most 100 entries in one block.
    for (std::size_t first = 0; first < mapped.size(); first += 100) {
        const std::size_t last = std::min(mapped.size(), first + 100);
        appendInt(map, static_cast<long long>(last - first));
        map += " beginbfchar\n";
        for (std::size_t k = first; k < last; ++k) {
            map += '<';
            appendHex4(map, mapped[k]);
            map += "><";
            if (m_single[mapped[k]] == Several) {
                for (const char32_t c : m_several.value(mapped[k]).toUcs4())
                    appendUtf16Hex(map, c);
            } else {
                appendUtf16Hex(map, m_single[mapped[k]]);
            }
            map += ">\n";
        }
        map += "endbfchar\n";
    }
    return map + "endcmap\nCMapName currentdict/CMap defineresource pop\nend\nend\n";
}

class Writer
{
public:
    Writer(const PrintSurface &surface, QIODevice &out) : m_surface(surface), m_out(out)
    {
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
        m_buffer.append(text);
        if (m_buffer.size() >= 1 << 18)
            flush();
    }
    void flush()
    {
        m_out.write(m_buffer.data(), qint64(m_buffer.size()));
        m_offset += qint64(m_buffer.size());
        m_buffer.clear();
    }
    int reserve()
    {
        m_objects.push_back(-1);
        return int(m_objects.size() - 1);
    }
    void begin(int object)
    {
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
    void plainStream(int number, std::string_view data, std::string_view dictionary);
    std::string reference(int object) const
    {
        std::string r;
        appendInt(r, object);
        return r + " 0 R";
    }

    // --- page drawing ---
    void page(int index);
    void text(int font, double x, double baseline, QStringView text);
    // Text of a colour emoji face: each glyph's picture, an image object written once.
    void colourText(int font, double x, double baseline, QStringView text);
    // A glyph that shows nothing, `width` twips wide: where readers find the text of
    // a span that only draws pictures.
    void invisibleGlyph(double x, double baseline, double size, double width);
    // Glyphs of one face at x positions (twips) on one base line.
    void glyphs(int face, const SurfaceFont &font, double baseline);
    void underline(const SurfaceFont &font, double x, double width, double baseline);
    // A bitmap stretched into the item's rectangle: an image object, written once.
    void picture(const SurfaceItem &item);
    int image(const QImage &image);
    void beginText()
    {
        if (!m_inText)
            m_content += "BT\n";
        m_inText = true;
    }
    void endText()
    {
        if (m_inText)
            m_content += "ET\n";
        m_inText = false;
    }
    void lineWidth(double points)
    {
        if (points == m_lineWidth)
            return;
        m_lineWidth = points;
        appendNumber(m_content, points, 3);
        m_content += " w\n";
    }
    void point(double x, double y) // twips from the top left
    {
        appendNumber(m_content, x / TwipsPerPoint);
        m_content += ' ';
        appendNumber(m_content, m_pageHeight - y / TwipsPerPoint);
    }
    int faceOf(const QRawFont &raw);
    int faceOfFont(int font);
    void textMapFallback(Face &face, const SurfaceFont &font, const std::vector<ShapedGlyph> &glyphs,
                         QStringView chars);

    const PrintSurface &m_surface;
    QIODevice &m_out;
    std::string m_buffer;
    qint64 m_offset = 0;
    std::vector<qint64> m_objects{0}; // offsets; object 0 is the free list's head
    z_stream m_zip{};
    std::string m_compressed;

    std::vector<std::unique_ptr<Face>> m_faces;
    QHash<QString, int> m_faceByName;
    std::vector<int> m_surfaceFace; // face of each surface font, -1 not asked yet

    double m_pageHeight = 0; // points
    std::string m_content;
    bool m_inText = false;
    int m_textFace = -1;
    double m_textSize = 0;
    // The tagged structure: each text item a paragraph, each picture a figure, in the
    // order they were recorded (the cards' reading order); lines and headers are
    // artifacts. Elements are written page by page, so memory stays small.
    struct Marked
    {
        bool figure = false;
        QString alt;
    };
    std::vector<Marked> m_marked; // the current page's marked items, by MCID
    bool m_inArtifact = false;
    int m_documentElement = 0;
    std::string m_documentKids;
    std::string m_parentTree; // "page-index array-reference ..."
    int m_structParents = 0;
    void beginMarked(bool figure, const QString &alt = QString())
    {
        endArtifact();
        endText();
        m_content += figure ? "/Figure<</MCID " : "/P<</MCID ";
        appendInt(m_content, static_cast<long long>(m_marked.size()));
        m_content += ">>BDC\n";
        m_marked.push_back(Marked{figure, alt});
    }
    void endMarked()
    {
        endText();
        m_content += "EMC\n";
    }
    void beginArtifact()
    {
        if (m_inArtifact)
            return;
        endText();
        m_content += "/Artifact BMC\n";
        m_inArtifact = true;
    }
    void endArtifact()
    {
        if (!m_inArtifact)
            return;
        endText();
        m_content += "EMC\n";
        m_inArtifact = false;
    }
    // The structure elements of the page just written, and its entry of the parent tree.
    void pageStructure(int pageObject);
    bool m_strokedText = false; // text rendering mode: filled and stroked (made-up bold)
    double m_lineWidth = -1;    // points; -1: not set on this page yet
    std::vector<quint32> m_glyphs;
    std::vector<double> m_x;
    QHash<const Picture *, int> m_images; // object numbers, named /Im<number>
    QHash<QString, int> m_glyphImages;     // colour glyphs by face and glyph: one for every size
};

void Writer::plainStream(int number, std::string_view data, std::string_view dictionary)
{
    // Uncompressed: metadata stays readable to tools that do not inflate streams.
    begin(number);
    std::string head = "<</Length ";
    appendInt(head, static_cast<long long>(data.size()));
    head += dictionary;
    head += ">>stream\n";
    put(head);
    put(data);
    put("\nendstream\nendobj\n");
}

void Writer::stream(int number, std::string_view data, std::string_view dictionary)
{
    // One compressor for every stream: its state is made once.
    deflateReset(&m_zip);
    m_compressed.resize(deflateBound(&m_zip, uLong(data.size())));
    m_zip.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    m_zip.avail_in = uInt(data.size());
    m_zip.next_out = reinterpret_cast<Bytef *>(m_compressed.data());
    m_zip.avail_out = uInt(m_compressed.size());
    deflate(&m_zip, Z_FINISH);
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
    m_faces.push_back(std::make_unique<Face>(raw, index));
    m_faceByName.insert(key, index);
    return index;
}

int Writer::faceOfFont(int font)
{
    if (std::size_t(font) >= m_surfaceFace.size())
        m_surfaceFace.resize(std::size_t(font) + 1, -1);
    int &slot = m_surfaceFace[std::size_t(font)];
    if (slot < 0)
        slot = faceOf(m_surface.font(font).face);
    return slot;
}

void Writer::glyphs(int face, const SurfaceFont &font, double baseline)
{
    if (m_glyphs.empty())
        return;
    const double size = font.size;
    Face &f = *m_faces[std::size_t(face)];
    if (f.object == 0)
        f.object = reserve();
    beginText();
    // A made-up bold: the outlines filled and stroked, as thick as on the other outputs.
    // The line width is the page's one state, shared with the grid lines: each run
    // sets what it needs whatever was drawn before it.
    const double stroke = font.madeUpBold ? size * MadeUpBoldStroke : 0;
    if (stroke > 0)
        lineWidth(stroke);
    if ((stroke > 0) != m_strokedText) {
        m_content += stroke > 0 ? "2 Tr\n" : "0 Tr\n";
        m_strokedText = stroke > 0;
    }
    if (face != m_textFace || size != m_textSize) {
        m_textFace = face;
        m_textSize = size;
        m_content += "/F";
        appendInt(m_content, f.number());
        m_content += ' ';
        appendNumber(m_content, size, 3);
        m_content += " Tf\n";
    }
    m_content += font.madeUpItalic ? "1 0 0.2126 1 " : "1 0 0 1 ";
    point(m_x[0], baseline);
    m_content += " Tm[(";
    const double em = size * TwipsPerPoint; // twips
    double pen = m_x[0];
    for (std::size_t k = 0; k < m_glyphs.size(); ++k) {
        // Kerning and the measured advances: move to where the text was measured.
        const double shift = (pen - m_x[k]) * 1000 / em;
        if (std::abs(shift) >= 0.05) {
            m_content += ')';
            appendNumber(m_content, shift, 1);
            m_content += '(';
            pen = m_x[k];
        }
        const quint32 g = m_glyphs[k];
        for (const char byte : {char(g >> 8), char(g)}) {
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
    endText();
    const double thickness = std::max(1.0, font.metrics.lineWidth());
    point(x, baseline + font.metrics.underlinePos() + thickness / 2);
    m_content += ' ';
    appendNumber(m_content, width / TwipsPerPoint);
    m_content += ' ';
    appendNumber(m_content, thickness / TwipsPerPoint);
    m_content += " re f\n";
}

// Moves the cluster's marks (glyphs the face's map gives for a non-spacing mark of its
// characters) after its other glyphs, which keep their order; returns where the marks
// begin (the size when there are none, or nothing else).
std::size_t marksLast(const SurfaceFont &font, std::vector<ShapedGlyph> &glyphs, QStringView chars)
{
    std::vector<std::uint32_t> markGlyphs;
    for (const uint c : chars.toUcs4()) {
        const QChar::Category category = QChar::category(char32_t(c));
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing)
            if (const std::uint32_t g = font.measure->glyphFor(c))
                markGlyphs.push_back(g);
    }
    const auto isMark = [&](const ShapedGlyph &g) {
        return std::find(markGlyphs.begin(), markGlyphs.end(), g.glyph) != markGlyphs.end();
    };
    const auto firstMark = std::stable_partition(glyphs.begin(), glyphs.end(),
                                                 [&](const ShapedGlyph &g) { return !isMark(g); });
    if (firstMark == glyphs.begin())
        return glyphs.size();
    return std::size_t(firstMark - glyphs.begin());
}

// Readers that ignore a span's text read its glyphs through the text map: each glyph
// of the cluster that has none yet gets the character the face's own map gives it,
// the first one left gets the characters left over, and any other nothing visible.
void Writer::textMapFallback(Face &face, const SurfaceFont &font, const std::vector<ShapedGlyph> &glyphs,
                             QStringView chars)
{
    const QList<uint> codePoints = chars.toUcs4();
    std::vector<bool> taken(std::size_t(codePoints.size()), false);
    std::vector<quint32> unmapped;
    for (const ShapedGlyph &g : glyphs) {
        if (!face.unmapped(g.glyph))
            continue;
        bool mapped = false;
        for (qsizetype k = 0; k < codePoints.size() && !mapped; ++k) {
            if (taken[std::size_t(k)] || font.measure->glyphFor(codePoints[k]) != g.glyph)
                continue;
            const QString one = QString::fromUcs4(reinterpret_cast<const char32_t *>(&codePoints[k]), 1);
            mapped = taken[std::size_t(k)] = face.reads(g.glyph, one);
        }
        if (!mapped)
            unmapped.push_back(g.glyph);
    }
    QString rest;
    for (qsizetype k = 0; k < codePoints.size(); ++k)
        if (!taken[std::size_t(k)])
            rest += QString::fromUcs4(reinterpret_cast<const char32_t *>(&codePoints[k]), 1);
    if (!unmapped.empty() && !rest.isEmpty())
        face.reads(unmapped.front(), rest);
    // Any other is a part of what those show: it reads as nothing to see.
    for (std::size_t k = rest.isEmpty() ? 0 : 1; k < unmapped.size(); ++k)
        face.reads(unmapped[k], QStringView(u"\u200B"));
}

// The glyphs the surface's shaper gives, at its places. Each cluster reads back as the
// characters that made it: through the face's text map where its one glyph maps to
// them, otherwise in a span that says what it stands for.
void Writer::text(int font, double x, double baseline, QStringView text)
{
    const SurfaceFont &f = m_surface.font(font);
    if (f.measure->colour()) {
        colourText(font, x, baseline, text);
        return;
    }
    const int face = faceOfFont(font);
    Face &ff = *m_faces[std::size_t(face)];
    const ShapedText shaped = f.measure->shape(text);
    m_glyphs.clear();
    m_x.clear();
    double y = 0;
    const auto flush = [&] {
        glyphs(face, f, baseline + y);
        m_glyphs.clear();
        m_x.clear();
    };
    QString reversed;
    std::vector<ShapedGlyph> order;
    bool rightToLeft = false; // the cluster before, to the left of this one
    for (const ShapedCluster &cluster : shaped.clusters) {
        QStringView chars = text.mid(cluster.textStart, cluster.textLength);
        bool marked = false;
        if (cluster.rightToLeft && chars.size() > 1) {
            // Readers turn right-to-left text around character by character, those of
            // one glyph too: given in drawing order, they come back as typed.
            QList<uint> codePoints = chars.toUcs4();
            std::reverse(codePoints.begin(), codePoints.end());
            reversed = QString::fromUcs4(reinterpret_cast<const char32_t *>(codePoints.constData()),
                                         codePoints.size());
            // The left end of a right-to-left stretch (its last letter) now begins with
            // that letter's marks, which have no direction: readers take them for the
            // left-to-right text before it and set them apart from the word. A
            // right-to-left mark first keeps them in.
            const QChar::Direction d = QChar::direction(codePoints.first());
            if (!rightToLeft && d != QChar::DirR && d != QChar::DirAL) {
                reversed.prepend(QChar(0x200F));
                marked = true;
            }
            chars = reversed;
        }
        rightToLeft = cluster.rightToLeft;
        const ShapedGlyph *first = shaped.glyphs.data() + cluster.firstGlyph;
        const bool plain = !marked && cluster.glyphCount == 1 && ff.reads(first->glyph, chars);
        order.assign(first, first + cluster.glyphCount);
        std::size_t spacing = order.size(); // the glyphs before it carry the span's text
        if (!plain) {
            flush();
            beginText();
            m_content += "/Span<</ActualText<FEFF";
            for (const QChar c : chars)
                appendHex4(m_content, c.unicode());
            m_content += ">>>BDC\n";
            const QStringView typed = text.mid(cluster.textStart, cluster.textLength);
            textMapFallback(ff, f, order, typed);
            spacing = marksLast(f, order, typed);
        }
        for (std::size_t k = 0; k < order.size(); ++k) {
            const ShapedGlyph &g = order[k];
            if (k == spacing) {
                // The marks over or under those glyphs in a span of no text of its own:
                // a reader that places the span's text between its first glyph and the
                // end of its last then finds it where the letters are, on their line.
                flush();
                m_content += "EMC\n/Span<</ActualText<FEFF>>>BDC\n";
            }
            // Marks placed above or below the base line go in a run of their own.
            if (!m_glyphs.empty() && g.y != y)
                flush();
            y = g.y;
            ff.use(g.glyph);
            m_glyphs.push_back(g.glyph);
            m_x.push_back(x + g.x);
        }
        if (!plain) {
            flush();
            m_content += "EMC\n";
        }
    }
    flush();
    underline(f, x, shaped.width, baseline);
}

void Writer::invisibleGlyph(double x, double baseline, double size, double width)
{
    // The running head's face is on every page that has text.
    const int font = m_surface.headerFont();
    const SurfaceFont &hf = m_surface.font(font);
    const int face = faceOfFont(font);
    Face &ff = *m_faces[std::size_t(face)];
    const quint32 space = hf.measure->glyphFor(U' ');
    if (ff.object == 0)
        ff.object = reserve();
    ff.use(space);
    ff.reads(space, QStringView(u" "));
    beginText();
    m_content += "3 Tr\n";
    if (face != m_textFace || size != m_textSize) {
        m_textFace = face;
        m_textSize = size;
        m_content += "/F";
        appendInt(m_content, ff.number());
        m_content += ' ';
        appendNumber(m_content, size, 3);
        m_content += " Tf\n";
    }
    // Stretched across the pictures, so that a selection covers them.
    const double natural = ff.width(space) * size * TwipsPerPoint / 1000;
    appendNumber(m_content, natural > 0 ? width / natural * 100 : 100, 1);
    m_content += " Tz 1 0 0 1 ";
    point(x, baseline);
    m_content += " Tm<";
    appendHex4(m_content, space);
    m_content += ">Tj 100 Tz ";
    m_content += m_strokedText ? "2 Tr\n" : "0 Tr\n";
}

void Writer::colourText(int font, double x, double baseline, QStringView text)
{
    const SurfaceFont &f = m_surface.font(font);
    const ShapedText shaped = f.measure->shape(text);
    for (std::size_t c = 0; c < shaped.clusters.size(); ++c) {
        const ShapedCluster &cluster = shaped.clusters[c];
        const ShapedGlyph *first = shaped.glyphs.data() + cluster.firstGlyph;
        const double right = c + 1 < shaped.clusters.size()
                                 ? shaped.glyphs[shaped.clusters[c + 1].firstGlyph].x
                                 : shaped.width;
        // The pictures read back as the characters they show.
        beginText();
        m_content += "/Span<</ActualText<FEFF";
        for (const QChar ch : text.mid(cluster.textStart, cluster.textLength))
            appendHex4(m_content, ch.unicode());
        m_content += ">>>BDC\n";
        invisibleGlyph(x + first->x, baseline, f.size, std::abs(right - first->x));
        endText();
        for (const ShapedGlyph *g = first; g != first + cluster.glyphCount; ++g) {
            const ColourGlyph &picture = f.measure->colourGlyph(g->glyph);
            if (picture.image.isNull())
                continue;
            const QString key = f.face.familyName() + QLatin1Char('\n') + QString::number(g->glyph);
            auto it = m_glyphImages.constFind(key);
            if (it == m_glyphImages.constEnd())
                it = m_glyphImages.insert(key, image(picture.image));
            const QRectF box = picture.box.translated(x + g->x, baseline + g->y);
            m_content += "q ";
            appendNumber(m_content, box.width() / TwipsPerPoint, 3);
            m_content += " 0 0 ";
            appendNumber(m_content, box.height() / TwipsPerPoint, 3);
            m_content += ' ';
            point(box.left(), box.bottom());
            m_content += " cm/Im";
            appendInt(m_content, *it);
            m_content += " Do Q\n";
        }
        m_content += "EMC\n";
    }
    underline(f, x, shaped.width, baseline);
}

int Writer::image(const QImage &source)
{
    const QImage rgb = source.convertToFormat(QImage::Format_RGB888);
    std::string pixels;
    pixels.reserve(std::size_t(rgb.width()) * 3 * std::size_t(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y)
        pixels.append(reinterpret_cast<const char *>(rgb.constScanLine(y)), std::size_t(rgb.width()) * 3);
    std::string size = "/Width ";
    appendInt(size, rgb.width());
    size += "/Height ";
    appendInt(size, rgb.height());
    size += "/BitsPerComponent 8/Interpolate true";
    std::string mask;
    if (source.hasAlphaChannel()) {
        // Transparency as a soft mask beside the colours.
        const QImage alpha = source.convertToFormat(QImage::Format_ARGB32);
        std::string levels;
        bool opaque = true;
        for (int y = 0; y < alpha.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(alpha.constScanLine(y));
            for (int x = 0; x < alpha.width(); ++x) {
                levels += char(qAlpha(line[x]));
                opaque = opaque && qAlpha(line[x]) == 255;
            }
        }
        if (!opaque) {
            const int maskObject = reserve();
            stream(maskObject, levels, "/Type/XObject/Subtype/Image/ColorSpace/DeviceGray" + size);
            mask = "/SMask " + reference(maskObject);
        }
    }
    const int number = reserve();
    stream(number, pixels, "/Type/XObject/Subtype/Image/ColorSpace/DeviceRGB" + size + mask);
    return number;
}

void Writer::picture(const SurfaceItem &item)
{
    // A cell too small for its picture leaves no room to draw it in.
    if (item.c <= item.a || item.d <= item.b)
        return;
    endText();
    const Picture &p = m_surface.itemPicture(item);
    auto it = m_images.constFind(&p);
    if (it == m_images.constEnd())
        it = m_images.insert(&p, image(p.toImage()));
    m_content += "q ";
    appendNumber(m_content, (item.c - item.a) / TwipsPerPoint, 3);
    m_content += " 0 0 ";
    appendNumber(m_content, (item.d - item.b) / TwipsPerPoint, 3);
    m_content += ' ';
    point(item.a, item.d);
    m_content += " cm/Im";
    appendInt(m_content, *it);
    m_content += " Do Q\n";
}

void Writer::page(int index)
{
    m_content.clear();
    m_inText = false;
    m_textFace = -1;
    m_strokedText = false;
    m_lineWidth = -1;
    m_marked.clear();
    m_inArtifact = false;
    m_content += "2 J\n"; // square caps, mitred joins: as the preview draws lines
    const bool placed = index >= 0 && !m_surface.pagePlacement(index).isNeutral();
    if (placed) {
        // The page's placement as a matrix of PDF space (points, y upwards).
        const QTransform t = m_surface.pageTransform(index);
        m_content += "q ";
        for (const double v : {t.m11(), -t.m12(), -t.m21(), t.m22(),
                               t.m21() * m_pageHeight + t.dx() / TwipsPerPoint,
                               m_pageHeight * (1 - t.m22()) - t.dy() / TwipsPerPoint}) {
            appendNumber(m_content, v);
            m_content += ' ';
        }
        m_content += "cm\n";
    }
    const SurfaceItem *line = nullptr; // the last line of the paragraph being written
    const auto endParagraph = [&] {
        if (line)
            endMarked();
        line = nullptr;
    };
    if (index >= 0) {
        const QString header = m_surface.pageHeader(index);
        if (!header.isEmpty()) {
            beginArtifact(); // the page's running head, not its content
            const QPointF origin = m_surface.pageHeaderOrigin(index);
            for (const auto &run : m_surface.placedRuns(m_surface.headerFont(), header,
                                                        m_surface.pageHeaderRightToLeft(index)))
                text(run.font, origin.x() + run.x, origin.y(),
                     QStringView(header).mid(run.start, run.length));
        }
        for (const SurfaceItem &item : m_surface.pageItems(index)) {
            if (item.kind != SurfaceItem::Text)
                endParagraph();
            if (item.kind == SurfaceItem::Text) {
                // The lines of one card follow each other down the page, each about a
                // line below the last and near it across: one paragraph.
                // A line in several faces is several items on one base line.
                const SurfaceFont &font = m_surface.font(item.font);
                const bool sameLine =
                    line && item.a > line->a &&
                    std::abs(item.b + font.ascent - line->b - m_surface.font(line->font).ascent) < 1 &&
                    std::abs(line->a + m_surface.font(line->font).width(m_surface.itemText(*line)) -
                             item.a) < 20;
                const bool nextLine = line && item.b > line->b &&
                                      item.b - line->b <= 1.6 * font.height &&
                                      std::abs(item.a - line->a) < 1440;
                if (!sameLine && !nextLine) {
                    endParagraph();
                    beginMarked(false);
                }
                line = &item;
                text(item.font, item.a, item.b + m_surface.font(item.font).ascent,
                     m_surface.itemText(item));
            } else if (item.kind == SurfaceItem::Picture) {
                if (item.c > item.a && item.d > item.b) {
                    beginMarked(true, m_surface.itemPictureText(item));
                    picture(item);
                    endMarked();
                }
            } else if (item.kind == SurfaceItem::Line) {
                beginArtifact();
                lineWidth(std::max(1, item.ref) / TwipsPerPoint);
                point(item.a, item.b);
                m_content += " m ";
                point(item.c, item.d);
                m_content += " l S\n";
            }
        }
    }
    endParagraph();
    endArtifact();
    endText();
    if (placed)
        m_content += "Q\n";
}

namespace {

// A text string of the PDF: UTF-16 in hex.
std::string textString(const QString &text)
{
    std::string out = "<FEFF";
    for (const char32_t c : text.toUcs4())
        appendUtf16Hex(out, c);
    return out + '>';
}

// Text for the XMP packet, its markup characters escaped.
std::string xmlText(const QString &text)
{
    return text.toHtmlEscaped().toStdString();
}

} // namespace

void Writer::pageStructure(int pageObject)
{
    if (m_marked.empty())
        return;
    std::string kids = "[";
    for (std::size_t mcid = 0; mcid < m_marked.size(); ++mcid) {
        const Marked &m = m_marked[mcid];
        const int element = reserve();
        std::string body = m.figure ? "<</S/Figure/P " : "<</S/P/P ";
        body += reference(m_documentElement) + "/Pg " + reference(pageObject) + "/K ";
        appendInt(body, static_cast<long long>(mcid));
        if (m.figure)
            body += "/Alt" + textString(m.alt);
        object(element, body + ">>");
        kids += reference(element) + ' ';
        m_documentKids += reference(element) + ' ';
    }
    kids.back() = ']';
    const int array = reserve();
    object(array, kids);
    appendInt(m_parentTree, m_structParents);
    m_parentTree += ' ' + reference(array) + ' ';
}

RecordedPdf Writer::write(const QString &title, const QList<int> &pages,
                          const std::function<bool()> &beforePage)
{
    const int catalog = reserve(), pageTree = reserve(), resources = reserve(), info = reserve();
    const int structTree = reserve(), metadata = reserve();
    m_documentElement = reserve();
    put("%PDF-1.6\n%\xE2\xE3\xCF\xD3\n");
    // The paper size a printer knows by name when there is one (A4 is 595 x 842 points,
    // not the 595.3 x 841.9 of its twips), as Qt's engine has always written it.
    const QSize twips = m_surface.pageSizeTwips();
    const QSize size = QPageSize(QSizeF(twips.width() / TwipsPerPoint, twips.height() / TwipsPerPoint),
                                 QPageSize::Point, QString(), QPageSize::FuzzyMatch)
                           .sizePoints();
    m_pageHeight = size.height();
    std::string pageDictionary = "<</Type/Page/Parent " + reference(pageTree) + "/MediaBox[0 0 ";
    appendInt(pageDictionary, size.width());
    pageDictionary += ' ';
    appendInt(pageDictionary, size.height());
    pageDictionary += "]/Resources " + reference(resources) + "/Contents ";

    std::string kids;
    try {
        for (const int number : pages) {
            if (beforePage && !beforePage())
                return RecordedPdf::Stopped;
            page(number - 1);
            const int content = reserve();
            stream(content, m_content);
            const int pageObject = reserve();
            std::string parents;
            if (!m_marked.empty()) {
                parents = "/StructParents ";
                appendInt(parents, m_structParents);
            }
            object(pageObject, pageDictionary + reference(content) + parents + ">>");
            pageStructure(pageObject);
            if (!m_marked.empty())
                ++m_structParents;
            kids += reference(pageObject) + ' ';
        }
    } catch (const NeedsPdfEngine &) {
        return RecordedPdf::NeedsPdfEngine;
    }

    std::string fonts = "<</Font<<";
    for (const auto &face : m_faces) {
        if (face->object == 0)
            continue; // looked at, never drawn
        const FontSubset subset = subsetFont(face->raw(), face->usedGlyphs());
        if (subset.file.isEmpty())
            return RecordedPdf::NeedsPdfEngine;
        const int descendant = reserve(), descriptor = reserve(), file = reserve(),
                  toUnicode = reserve(), encoding = reserve();
        const std::string_view bytes(subset.file.constData(), std::size_t(subset.file.size()));
        if (!subset.cidKeyedCff.isEmpty()) {
            stream(file,
                   std::string_view(subset.cidKeyedCff.constData(),
                                    std::size_t(subset.cidKeyedCff.size())),
                   "/Subtype/CIDFontType0C");
        } else if (subset.cff) {
            stream(file, bytes, "/Subtype/OpenType");
        } else {
            std::string length1 = "/Length1 ";
            appendInt(length1, subset.file.size());
            stream(file, bytes, length1);
        }
        object(descriptor, face->descriptor() + (subset.cff ? "/FontFile3 " : "/FontFile2 ") +
                               reference(file) + ">>");
        stream(toUnicode, face->toUnicode());
        const std::string cmapName = face->baseFont().substr(0, 6) + "-Glyphs";
        stream(encoding, face->encoding(subset),
               "/Type/CMap/CMapName/" + cmapName +
                   "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>");
        object(descendant, std::string("<</Type/Font/Subtype/") +
                               (subset.cff ? "CIDFontType0" : "CIDFontType2") + "/BaseFont/" +
                               face->baseFont() +
                               "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>"
                               "/FontDescriptor " +
                               reference(descriptor) +
                               (subset.cff ? "" : "/CIDToGIDMap/Identity") + "/W " +
                               face->widths(subset) + ">>");
        object(face->object, "<</Type/Font/Subtype/Type0/BaseFont/" + face->baseFont() +
                                 "/Encoding " + reference(encoding) + "/DescendantFonts[" +
                                 reference(descendant) + "]/ToUnicode " + reference(toUnicode) +
                                 ">>");
        fonts += "/F";
        appendInt(fonts, face->number());
        fonts += ' ' + reference(face->object);
    }
    fonts += ">>";
    if (!m_images.isEmpty() || !m_glyphImages.isEmpty()) {
        fonts += "/XObject<<";
        for (const QList<int> &images : {m_images.values(), m_glyphImages.values()}) {
            for (const int number : images) {
                fonts += "/Im";
                appendInt(fonts, number);
                fonts += ' ' + reference(number);
            }
        }
        fonts += ">>";
    }
    object(resources, fonts + ">>");
    if (!kids.empty())
        kids.pop_back();
    std::string tree = "<</Type/Pages/Kids[" + kids + "]/Count ";
    appendInt(tree, pages.size());
    object(pageTree, tree + ">>");
    std::string infoText = "<</Title<FEFF";
    for (const char32_t c : title.toUcs4())
        appendUtf16Hex(infoText, c);
    object(info, infoText + ">/Creator(Lexicard)/Producer(Lexicard)>>");

    if (!m_documentKids.empty())
        m_documentKids.pop_back();
    object(m_documentElement, "<</Type/StructElem/S/Document/P " + reference(structTree) + "/K[" +
                                  m_documentKids + "]>>");
    if (!m_parentTree.empty())
        m_parentTree.pop_back();
    std::string root = "<</Type/StructTreeRoot/K " + reference(m_documentElement) +
                       "/ParentTree<</Nums[" + m_parentTree + "]>>/ParentTreeNextKey ";
    appendInt(root, m_structParents);
    object(structTree, root + ">>");
    const QString language = m_surface.language();
    const std::string xmp =
        "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
        "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
        "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
        "xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" "
        "xmlns:pdfuaid=\"http://www.aiim.org/pdfua/ns/id/\">\n"
        "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">" + xmlText(title) +
        "</rdf:li></rdf:Alt></dc:title>\n"
        "<dc:format>application/pdf</dc:format>\n"
        + (language.isEmpty() ? std::string()
                              : "<dc:language><rdf:Bag><rdf:li>" + xmlText(language) +
                                    "</rdf:li></rdf:Bag></dc:language>\n") +
        "<pdf:Producer>Lexicard</pdf:Producer><xmp:CreatorTool>Lexicard</xmp:CreatorTool>\n"
        "<pdfuaid:part>1</pdfuaid:part>\n"
        "</rdf:Description></rdf:RDF></x:xmpmeta>\n<?xpacket end=\"w\"?>";
    plainStream(metadata, xmp, "/Type/Metadata/Subtype/XML");
    std::string catalogText = "<</Type/Catalog/Pages " + reference(pageTree) +
                              "/MarkInfo<</Marked true>>/StructTreeRoot " + reference(structTree) +
                              "/Metadata " + reference(metadata) +
                              "/ViewerPreferences<</DisplayDocTitle true>>";
    if (!language.isEmpty())
        catalogText += "/Lang" + textString(language);
    object(catalog, catalogText + ">>");

    const qint64 xref = m_offset + qint64(m_buffer.size());
    std::string table = "xref\n0 ";
    appendInt(table, static_cast<long long>(m_objects.size()));
    table += "\n0000000000 65535 f \n";
    for (std::size_t i = 1; i < m_objects.size(); ++i) {
        char entry[24];
        std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", static_cast<long long>(m_objects[i]));
        table += entry;
    }
    table += "trailer\n<</Size ";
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
        if (number <= 0)
            continue;
        for (const SurfaceItem &item : surface.pageItems(number - 1))
            if (item.kind == SurfaceItem::Picture && !surface.itemPicture(item).isBitmap())
                return false;
    }
    return true;
}

RecordedPdf writeRecordedPdf(const PrintSurface &surface, QIODevice &out, const QString &title,
                             const QList<int> &pages, const std::function<bool()> &beforePage)
{
    Writer writer(surface, out);
    return writer.write(title, pages, beforePage);
}

} // namespace lexicard
