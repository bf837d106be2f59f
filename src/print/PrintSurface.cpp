#include "print/PrintSurface.h"

#include "core/Failure.h"
#include "core/SettingsStore.h"
#include "pictures/Pictures.h"
#include "print/ColourEmoji.h"
#include "print/Rounding.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QCoreApplication>
#include <QGlyphRun>
#include <QPainterPath>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace lexicard {

namespace {

// Fonts are measured against a device of 1440 dots per inch, so every length the
// metrics return is already in twips and does not depend on any screen.
const QPaintDevice *twipDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(56693); // 1440 dpi
        image.setDotsPerMeterY(56693);
        return image;
    }();
    return &device;
}

// `mismatch` is the message for a text that is no boolean, %1 the text.
bool storedBoolean(const QString &text, const char *mismatch)
{
    const auto value = settings::parseBoolean(text);
    if (!value)
        fail(failure::TypeMismatch, QCoreApplication::translate("lexicard::PrintSurface", mismatch).arg(text));
    return *value;
}

QFont makeFont(const QString &name, double size, bool bold, bool italic, bool underline)
{
    QFont font(name);
    font.setPointSizeF(size);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    // Unhinted outlines: the same widths at every size and on every device.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

constexpr double MaxFontPoints = 1638;
// Longer than any installed family's name: a settings file that holds more is damaged.
constexpr qsizetype MaxFontNameLength = 256;

// The outlines of a font's face, found at a size every face is made for: below a pixel
// the platform hands back a face without glyphs, and every character would then send
// the search for a fallback through all installed families.
QRawFont faceOf(const QFont &font)
{
    QFont probe = font;
    probe.setPointSizeF(12);
    return QRawFont::fromFont(probe);
}
const QString HeaderFontName = QStringLiteral("Arial");
constexpr double HeaderFontPoints = 8;

} // namespace

PrintSurface::PrintSurface()
{
    m_currentFont = internFont(QStringLiteral("Arial"), 12, false, false, false);
    m_headerFont = internFont(HeaderFontName, HeaderFontPoints, false, false, false);
    startDoc();
}

PrintSurface::~PrintSurface() = default;

int PrintSurface::pageCount() const
{
    return int(m_pages.size());
}

QSize PrintSurface::pageSizeTwips() const
{
    return m_pageSize;
}

void PrintSurface::setPageSizeTwips(QSize size)
{
    if (size.width() > 0 && size.height() > 0)
        m_pageSize = size;
}

void PrintSurface::startDoc()
{
    m_items.clear();
    m_pages.clear();
    m_strings.clear();
    m_pictures.clear();
    m_header.clear();
    m_placement = PagePlacement();
    m_columns = 1;
    m_align = 0;
    m_pages.push_back(Page{0, QString(), m_marginTop, m_placement, m_programRightToLeft});
    m_column = 0;
    m_x = m_marginLeft;
    m_y = m_marginTop;
}

void PrintSurface::newPage()
{
    m_pages.push_back(Page{m_items.size(), m_header, m_marginTop, m_placement, m_pages.back().headerRightToLeft});
    m_column = 0;
    m_x = m_marginLeft;
    m_y = m_marginTop;
}

void PrintSurface::setHeader(const QString &text)
{
    m_header = text;
    m_pages.back().header = text;
    m_pages.back().headerTop = m_marginTop;
    m_pages.back().headerRightToLeft = m_programRightToLeft;
}

void PrintSurface::setPagePlacement(const PagePlacement &placement)
{
    m_placement = placement;
    m_pages.back().placement = placement;
}

PagePlacement PrintSurface::pagePlacement(int index) const
{
    return m_pages[std::size_t(index)].placement;
}

QTransform PrintSurface::pageTransform(int index) const
{
    const PagePlacement &p = m_pages[std::size_t(index)].placement;
    QTransform t;
    if (p.turned) // about the page's centre: (x, y) goes to (width - x, height - y)
        t = QTransform(-1, 0, 0, -1, m_pageSize.width(), m_pageSize.height());
    // The offset is applied as the page is read, before it is turned.
    return QTransform::fromTranslate(p.offset.x(), p.offset.y()) * t;
}

void PrintSurface::setTextColumns(int columns)
{
    m_columns = std::max(1, columns);
    m_column = 0;
}

QString PrintSurface::pageHeader(int index) const
{
    return m_pages[std::size_t(index)].header;
}

bool PrintSurface::pageHeaderRightToLeft(int index) const
{
    return m_pages[std::size_t(index)].headerRightToLeft;
}

QPointF PrintSurface::pageHeaderOrigin(int index) const
{
    const Page &page = m_pages[std::size_t(index)];
    const SurfaceFont &hf = *m_fonts[std::size_t(m_headerFont)];
    const double width = hf.width(page.header);
    const double top = std::max(0.0, (page.headerTop - hf.height) / 2);
    return QPointF((m_pageSize.width() - width) / 2, top + hf.ascent);
}

std::size_t PrintSurface::pageEnd(int index) const
{
    return std::size_t(index) + 1 < m_pages.size() ? m_pages[std::size_t(index) + 1].firstItem
                                                   : m_items.size();
}

std::span<const SurfaceItem> PrintSurface::pageItems(int index) const
{
    const std::size_t first = m_pages[std::size_t(index)].firstItem;
    return std::span<const SurfaceItem>(m_items.data() + first, pageEnd(index) - first);
}

QString PrintSurface::itemPictureFile(const SurfaceItem &item) const
{
    return m_pictures[std::size_t(item.ref)].file;
}

QString PrintSurface::itemPictureText(const SurfaceItem &item) const
{
    const PictureRef &ref = m_pictures[std::size_t(item.ref)];
    return !ref.caption.isEmpty() ? ref.caption : QFileInfo(ref.file).completeBaseName();
}

const Picture &PrintSurface::itemPicture(const SurfaceItem &item) const
{
    return *m_pictures[std::size_t(item.ref)].picture;
}

// --- fonts ---

bool SurfaceFont::draws(char32_t c) const
{
    if (c < 256) {
        if (latinDrawn.empty())
            latinDrawn.assign(256, -1);
        std::int8_t &slot = latinDrawn[c];
        if (slot < 0)
            slot = measure->draws(c) ? 1 : 0;
        return slot != 0;
    }
    if (c <= 0xFFFF) {
        if (planeDrawn.empty())
            planeDrawn.assign(0x10000 / 4, 0);
        std::uint8_t &bits = planeDrawn[c / 4];
        const int shift = int(c % 4) * 2;
        if (((bits >> shift) & 3) == 0)
            bits |= std::uint8_t((measure->draws(c) ? 2 : 1) << shift);
        return ((bits >> shift) & 3) == 2;
    }
    auto it = drawn.constFind(c);
    if (it == drawn.constEnd())
        it = drawn.insert(c, measure->draws(c));
    return *it;
}

int PrintSurface::internFont(const QString &name, double size, bool bold, bool italic,
                             bool underline) const
{
    for (std::size_t i = 0; i < m_fonts.size(); ++i) {
        const SurfaceFont &f = *m_fonts[i];
        if (f.size == size && f.bold == bold && f.italic == italic && f.underline == underline &&
            f.name == name)
            return int(i);
    }
    const QFont qfont = makeFont(name, size, bold, italic, underline);
    QFontMetricsF metrics(qfont, twipDevice());
    QRawFont face = faceOf(qfont);
    const double em = size * 20;
    face.setPixelSize(em);
    // The face's own tables say what it is; Qt hands the regular face of a family
    // without the style asked for.
    const QByteArray head = face.fontTable("head"), os2 = face.fontTable("OS/2");
    const auto u16 = [](const QByteArray &t, int at) {
        return at + 2 <= t.size() ? (uchar(t[at]) << 8) | uchar(t[at + 1]) : 0;
    };
    const bool italicFace = (u16(head, 44) & 0x2) || (u16(os2, 62) & 0x201);
    const bool boldFace = (u16(head, 44) & 0x1) || u16(os2, 4) >= 600;
    if ((bold && !boldFace) || (italic && !italicFace)) {
        // The platform makes up the missing style in the outlines it hands over; every
        // output makes it up itself, alike, so the plain outlines are taken.
        face = faceOf(makeFont(name, size, bold && boldFace, italic && italicFace, underline));
        face.setPixelSize(em);
    }
    auto entry = std::make_unique<SurfaceFont>(
        SurfaceFont{name, size, bold, italic, underline, qfont, metrics, metrics.height(),
                    metrics.ascent(), face, bold && !boldFace, italic && !italicFace,
                    std::make_shared<TextMeasure>(face, em), {}, {}, {}});
    m_fonts.push_back(std::move(entry));
    return int(m_fonts.size() - 1);
}

void PrintSurface::setFont(const QString &name, const QString &size, const QString &bold,
                           const QString &italic, const QString &underline)
{
    if (name.size() > MaxFontNameLength)
        fail(failure::InvalidProcedureCall,
             QCoreApplication::translate("lexicard::PrintSurface",
                                         "Invalid property value: font name \"%1...\" (%2 characters)")
                 .arg(name.left(40))
                 .arg(name.size()));
    const auto points = settings::parseSingle(size);
    if (!points)
        fail(failure::TypeMismatch,
             QCoreApplication::translate("lexicard::PrintSurface", "Type mismatch: font size \"%1\"")
                 .arg(size));
    if (*points <= 0 || *points > MaxFontPoints)
        fail(failure::InvalidProcedureCall,
             QCoreApplication::translate("lexicard::PrintSurface", "Invalid property value: font size %1")
                 .arg(size));
    const bool b = storedBoolean(
        bold, QT_TRANSLATE_NOOP("lexicard::PrintSurface", "Type mismatch: font bold \"%1\""));
    const bool i = storedBoolean(
        italic, QT_TRANSLATE_NOOP("lexicard::PrintSurface", "Type mismatch: font italic \"%1\""));
    const bool u = storedBoolean(
        underline, QT_TRANSLATE_NOOP("lexicard::PrintSurface", "Type mismatch: font underline \"%1\""));
    setFont(name, *points, b, i, u);
}

void PrintSurface::setFont(const QString &name, double size, bool bold, bool italic, bool underline)
{
    m_currentFont =
        internFont(name.isEmpty() ? QStringLiteral("Arial") : name, size, bold, italic, underline);
}

namespace {

char32_t codePointAt(QStringView text, qsizetype i)
{
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(text[i], text[i + 1]);
    return text[i].unicode();
}

// Spaces, punctuation and marks stay in the font of the letters around them.
bool neutral(char32_t c)
{
    const QChar::Script script = QChar::script(c);
    return script == QChar::Script_Common || script == QChar::Script_Inherited;
}

// Controls and format characters have no glyph in any font; no font is sought for them.
bool invisible(char32_t c)
{
    if (c < 0x100) // asked of every character: Latin-1 answered without the tables
        return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xAD;
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Other_Format;
}

} // namespace

QVarLengthArray<PrintSurface::FontRun, 2> PrintSurface::fontRuns(int font, QStringView text) const
{
    QVarLengthArray<FontRun, 2> runs;
    int current = font;
    qsizetype start = 0;
    qsizetype letter = -1; // where the last character that is no mark starts
    bool inColour = false;  // whether `current` is a colour emoji face
    for (qsizetype i = 0; i < text.size();) {
        const char32_t c = codePointAt(text, i);
        const qsizetype units = c > 0xFFFF ? 2 : 1;
        // An emoji (with its skin tone, a family, a flag) goes whole to the colour face,
        // which draws it as one picture.
        if (const qsizetype end = mayBeginEmoji(c) ? colourEmojiEnd(text, i) : i; end > i) {
            const int colour = colourFont(font);
            if (colour >= 0 && m_fonts[std::size_t(colour)]->draws(c)) {
                if (colour != current && i > start) {
                    runs.append(FontRun{current, start, i - start});
                    start = i;
                }
                current = colour;
                inColour = true;
                letter = -1;
                i = end;
                continue;
            }
        }
        int wanted = current;
        // The colour face draws emoji only: its digits and spaces are pictures too.
        if (!invisible(c) &&
            (inColour || !m_fonts[std::size_t(current)]->draws(c) || (current != font && !neutral(c))))
            wanted = m_fonts[std::size_t(font)]->draws(c) ? font : fallbackFont(font, c);
        qsizetype cut = i;
        // A mark another face has goes there with its letter, when that face has the
        // letter too: drawn together, read back together.
        const bool mark = c >= 0x300 && QChar::isMark(c);
        if (wanted != current && mark && letter >= 0 && letter < i &&
            m_fonts[std::size_t(wanted)]->draws(codePointAt(text, letter)))
            cut = letter;
        if (wanted != current && cut > start) {
            runs.append(FontRun{current, start, cut - start});
            start = cut;
        } else if (wanted != current && cut < start) {
            // The letter began the run before: it moves to the new one.
            runs.back().length -= start - cut;
            start = cut;
            if (runs.back().length == 0)
                runs.pop_back();
        }
        if (!mark)
            letter = i;
        if (wanted != current)
            inColour = m_fonts[std::size_t(wanted)]->measure->colour();
        current = wanted;
        i += units;
    }
    runs.append(FontRun{current, start, text.size() - start});
    return runs;
}

int PrintSurface::fallbackFont(int font, char32_t c) const
{
    // Kept per script, but taken only when that face has the character: signs and marks
    // share a script and no one face has them all.
    const quint64 key = (quint64(font) << 32) | quint32(QChar::script(c));
    if (key == m_lastFallbackKey && m_fonts[std::size_t(m_lastFallback)]->draws(c))
        return m_lastFallback;
    if (auto it = m_fallbacks.constFind(key);
        it != m_fallbacks.constEnd() && m_fonts[std::size_t(*it)]->draws(c)) {
        m_lastFallbackKey = key;
        m_lastFallback = *it;
        return *it;
    }
    const quint64 characterKey = (quint64(font) << 32) | quint32(c);
    if (auto it = m_characterFallbacks.constFind(characterKey); it != m_characterFallbacks.constEnd())
        return *it;
    // A face already chosen for this font that has it, before any search.
    for (const int chosen : m_fallbackFaces.value(font)) {
        if (m_fonts[std::size_t(chosen)]->draws(c)) {
            m_characterFallbacks.insert(characterKey, chosen);
            return chosen;
        }
    }
    const SurfaceFont &base = *m_fonts[std::size_t(font)]; // owned: stays put as fonts are added
    int chosen = font;
    const auto tryFont = [&](const QString &name, bool bold, bool italic) {
        // Asked before the font joins the table: most candidates do not have it.
        const QFont candidate = makeFont(name, base.size, bold, italic, base.underline);
        const QRawFont face = faceOf(candidate);
        // Faces of coloured bitmaps (emoji) have no outlines to print: a face with a
        // plain glyph is taken first.
        if (!face.supportsCharacter(c) || !hasOutlines(face))
            return false;
        chosen = internFont(name, base.size, bold, italic, base.underline);
        return true;
    };
    // The same face upright and regular first (its own fallbacks may have the script),
    // then the first installed family that has the character, in the same style if it can.
    const QString name = base.name;
    bool found = (base.italic || base.bold) && tryFont(name, false, false);
    if (!found) {
        const QStringList families = QFontDatabase::families();
        for (int pass = 0; pass < 2 && !found; ++pass) {
            for (const QString &family : families) {
                if (pass == 0 ? tryFont(family, base.bold, base.italic)
                              : tryFont(family, false, false)) {
                    found = true;
                    break;
                }
            }
        }
    }
    // Last, a colour emoji face: a symbol no other face has is drawn as its picture.
    if (!found) {
        const int colour = colourFont(font);
        if (colour >= 0 && m_fonts[std::size_t(colour)]->draws(c))
            chosen = colour;
    }
    if (!m_fallbacks.contains(key))
        m_fallbacks.insert(key, chosen);
    if (chosen != font && !m_fallbackFaces[font].contains(chosen))
        m_fallbackFaces[font].append(chosen);
    m_characterFallbacks.insert(characterKey, chosen);
    return chosen;
}

int PrintSurface::colourFont(int font) const
{
    if (auto it = m_colourFonts.constFind(font); it != m_colourFonts.constEnd())
        return *it;
    // The first installed family whose glyphs are colour pictures, looked for once.
    static const QString family = [] {
        for (const QString &name : QFontDatabase::families()) {
            const QRawFont face = faceOf(makeFont(name, 12, false, false, false));
            // The bitmaps' index (CBLC, small to read) or Apple's pictures (sbix).
            if (face.familyName() == name &&
                (!face.fontTable("CBLC").isEmpty() || !face.fontTable("sbix").isEmpty()))
                return name;
        }
        return QString();
    }();
    const SurfaceFont &base = *m_fonts[std::size_t(font)];
    int colour = -1;
    if (!family.isEmpty()) {
        colour = internFont(family, base.size, false, false, base.underline);
        if (!m_fonts[std::size_t(colour)]->measure->colour())
            colour = -1;
    }
    m_colourFonts.insert(font, colour);
    return colour;
}

double PrintSurface::widthIn(int font, QStringView text) const
{
    return m_fonts[std::size_t(font)]->width(text);
}

double PrintSurface::textWidthF(const QString &text) const
{
    double width = 0;
    for (const FontRun &run : fontRuns(m_currentFont, text))
        width += widthIn(run.font, QStringView(text).mid(run.start, run.length));
    return width;
}

int PrintSurface::textWidth(const QString &text) const
{
    // Cell texts are measured word by word while a page is built: most have one line.
    if (!text.contains(QLatin1Char('\n')))
        return qRound(std::max(0.0, textWidthF(text)));
    double widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, textWidthF(line));
    return qRound(widest);
}

int PrintSurface::textHeight(const QString &text) const
{
    const qsizetype lines = text.count(QLatin1Char('\n')) + 1;
    return qRound(double(lines) * currentFont().height);
}

// --- recording ---

void PrintSurface::addTextItem(int font, int x, int y, const QString &text)
{
    m_strings.append(text);
    m_items.push_back(SurfaceItem{SurfaceItem::Text, std::uint16_t(font), x, y, 0, 0,
                                  std::int32_t(m_strings.size() - 1)});
}

void PrintSurface::addText(int x, int y, const QString &text, bool rightToLeft)
{
    const auto runs = placedRuns(m_currentFont, text, rightToLeft);
    if (runs.size() == 1 && runs[0].font == m_currentFont) {
        addTextItem(m_currentFont, x, y, text);
        return;
    }
    // One item per run, side by side, on the base line of the text's own font.
    const double baseline = y + currentFont().ascent;
    for (const PlacedRun &run : runs)
        addTextItem(run.font, qRound(x + run.x), qRound(baseline - font(run.font).ascent),
                    text.mid(run.start, run.length));
}

namespace {

// Where a stretch of left-to-right words and numbers begins and ends inside a
// right-to-left line: from its first such character to its last before the next
// right-to-left letter, the neutrals between them included.
struct LeftToRightSpan
{
    qsizetype start, end;
};

QVarLengthArray<LeftToRightSpan, 4> leftToRightSpans(QStringView text)
{
    QVarLengthArray<LeftToRightSpan, 4> spans;
    qsizetype start = -1, last = -1;
    for (qsizetype i = 0; i < text.size();) {
        const char32_t c = codePointAt(text, i);
        const qsizetype units = c > 0xFFFF ? 2 : 1;
        const QChar::Direction d = QChar::direction(c);
        if (d == QChar::DirR || d == QChar::DirAL) {
            if (start >= 0)
                spans.append(LeftToRightSpan{start, last});
            start = -1;
        } else if (d == QChar::DirL || d == QChar::DirEN || d == QChar::DirAN) {
            if (start < 0)
                start = i;
            last = i + units;
        }
        i += units;
    }
    if (start >= 0)
        spans.append(LeftToRightSpan{start, last});
    return spans;
}

} // namespace

QVarLengthArray<PrintSurface::PlacedRun, 4> PrintSurface::placedRuns(int font, QStringView text,
                                                                      bool rightToLeft) const
{
    QVarLengthArray<PlacedRun, 4> placed;
    if (!rightToLeft) {
        // Most texts are one run: measured only when another run follows.
        double left = 0;
        const auto runs = fontRuns(font, text);
        for (qsizetype i = 0; i < runs.size(); ++i) {
            if (i > 0)
                left += widthIn(runs[i - 1].font, text.mid(runs[i - 1].start, runs[i - 1].length));
            placed.append(PlacedRun{runs[i].font, runs[i].start, runs[i].length, left});
        }
        return placed;
    }
    // Right to left: pieces in logical order from the right end. A left-to-right span is
    // one piece whose font runs go left to right inside it; elsewhere each font run is
    // a piece of its own.
    const auto spans = leftToRightSpans(text);
    double right = 0;
    for (const FontRun &run : fontRuns(font, text))
        right += widthIn(run.font, text.mid(run.start, run.length));
    const auto placeRuns = [&](qsizetype from, qsizetype to, bool inOrder) {
        if (to <= from)
            return;
        const QStringView piece = text.mid(from, to - from);
        const auto runs = fontRuns(font, piece);
        if (inOrder) {
            double width = 0;
            for (const FontRun &run : runs)
                width += widthIn(run.font, piece.mid(run.start, run.length));
            double left = right - width;
            for (const FontRun &run : runs) {
                placed.append(PlacedRun{run.font, from + run.start, run.length, left});
                left += widthIn(run.font, piece.mid(run.start, run.length));
            }
            right -= width;
            return;
        }
        for (const FontRun &run : runs) {
            right -= widthIn(run.font, piece.mid(run.start, run.length));
            placed.append(PlacedRun{run.font, from + run.start, run.length, right});
        }
    };
    qsizetype at = 0;
    for (const LeftToRightSpan &span : spans) {
        placeRuns(at, span.start, false);
        placeRuns(span.start, span.end, true);
        at = span.end;
    }
    placeRuns(at, text.size(), false);
    return placed;
}

void PrintSurface::text(const QString &text)
{
    if (!text.isEmpty())
        addText(m_x, m_y, text);
    m_x += textWidth(text);
}

void PrintSurface::programText(const QString &text)
{
    if (!text.isEmpty())
        addText(m_x, m_y, text, m_programRightToLeft);
    m_x += textWidth(text);
}

int PrintSurface::columnWidth() const
{
    const int usable = m_pageSize.width() - m_marginLeft - m_marginRight;
    return std::max(1, (usable - (m_columns - 1) * ColumnSpacing) / m_columns);
}

int PrintSurface::columnLeft(int column) const
{
    return m_marginLeft + column * (columnWidth() + ColumnSpacing);
}

namespace {

// A line as it shows: the spaces it ends with take no room.
QString withoutTrailingSpaces(QString line)
{
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    return line;
}

// How many characters from the start of `line` fit (at least one, never half of a
// surrogate pair). Found by doubling and then halving the measured length, so cutting
// a long word measures about as much text as the word holds, not the rest of the word
// again for every cut.
template <typename Fits>
qsizetype fittingStart(const QString &line, const Fits &fits)
{
    // A line of ordinary length is measured whole first: most need no cut.
    constexpr qsizetype Ordinary = 256;
    if (line.size() <= Ordinary && fits(line))
        return line.size();
    const auto whole = [&](qsizetype n) { // no cut inside a surrogate pair
        return n < line.size() && line[n].isLowSurrogate() ? n + 1 : n;
    };
    qsizetype good = whole(1), bad = -1;
    for (qsizetype probe = 2; bad < 0; probe *= 2) {
        const qsizetype n = whole(std::min(probe, line.size()));
        if (n <= good)
            continue;
        if (!fits(line.left(n)))
            bad = n;
        else if (n >= line.size())
            return line.size();
        else
            good = n;
    }
    while (bad - good > 1) {
        const qsizetype mid = whole(good + (bad - good) / 2);
        if (mid >= bad)
            break;
        if (fits(line.left(mid)))
            good = mid;
        else
            bad = mid;
    }
    return good;
}

// Breaks one line of text into lines no wider than `width`, at spaces; a word wider
// than a line on its own is broken between characters.
template <typename Measure>
QStringList wrapLine(const QString &text, double width, const Measure &measure)
{
    QStringList lines;
    QString line;
    const auto fits = [&](const QString &candidate) {
        return measure(withoutTrailingSpaces(candidate)) <= width;
    };
    const QStringList words = text.split(QLatin1Char(' '));
    for (qsizetype w = 0; w < words.size(); ++w) {
        const QString word = words[w];
        const QString candidate = w == 0 ? word : line + QLatin1Char(' ') + word;
        if (w == 0 || fits(candidate)) {
            line = candidate;
        } else {
            lines.append(line);
            line = word;
        }
        // A word too wide for any line: cut it where it stops fitting.
        while (line.size() > 1) {
            const qsizetype cut = fittingStart(line, fits);
            if (cut >= line.size())
                break;
            lines.append(line.left(cut));
            line = line.mid(cut);
        }
    }
    lines.append(line);
    return lines;
}

} // namespace

void PrintSurface::paragraph(const QString &text)
{
    flowParagraph(text, false);
}

void PrintSurface::programParagraph(const QString &text)
{
    flowParagraph(text, m_programRightToLeft);
}

void PrintSurface::flowParagraph(const QString &text, bool rightToLeft)
{
    const SurfaceFont &f = currentFont();
    const int lineHeight = std::max(1, qRound(f.height));
    const double width = columnWidth();
    QStringList lines;
    const auto measure = [this](const QString &line) { return textWidthF(line); };
    for (const QString &hardLine : text.split(QLatin1Char('\n')))
        lines += wrapLine(hardLine, width, measure);

    for (const QString &line : std::as_const(lines)) {
        const int bottom = m_pageSize.height() - m_marginBottom;
        // A line that fits nowhere is still printed once at the top of a column.
        if (m_y + lineHeight > bottom && m_y > m_marginTop) {
            if (++m_column >= m_columns) {
                newPage();
                m_column = 0;
            }
            m_y = m_marginTop;
        }
        int x = columnLeft(m_column);
        if (m_align == 1)
            x += roundEven((width - textWidthF(withoutTrailingSpaces(line))) / 2);
        else if (rightToLeft) // at the right, the spaces it ends with at its left
            x += qRound(width - textWidthF(withoutTrailingSpaces(line)));
        if (!line.isEmpty())
            addText(x, m_y, line, rightToLeft);
        m_y += lineHeight;
    }
    m_x = columnLeft(m_column);
}

void PrintSurface::line(int x1, int y1, int x2, int y2)
{
    m_items.push_back(SurfaceItem{SurfaceItem::Line, 0, x1, y1, x2, y2, m_penWidth});
}

void PrintSurface::setPictureRect(int left, int top, int right, int bottom)
{
    m_picLeft = left;
    m_picTop = top;
    m_picRight = right;
    m_picBottom = bottom;
}

void PrintSurface::picture(const std::shared_ptr<const Picture> &picture, const QString &file,
                           const QString &caption)
{
    if (!picture || m_picRight <= m_picLeft || m_picBottom <= m_picTop)
        return; // no room to draw it in
    // Consecutive cells showing the same picture share one entry.
    if (m_pictures.empty() || m_pictures.back().picture != picture ||
        m_pictures.back().caption != caption)
        m_pictures.push_back(PictureRef{picture, file, caption});
    m_items.push_back(SurfaceItem{SurfaceItem::Picture, 0, m_picLeft, m_picTop, m_picRight,
                                  m_picBottom, std::int32_t(m_pictures.size() - 1)});
}

// --- rendering ---

namespace {

// A text in one font, its base line starting at `origin` (twips): the glyphs the
// font's shaper gives, which every output draws.
void drawShaped(QPainter &painter, const SurfaceFont &f, QPointF origin, QStringView text)
{
    const ShapedText shaped = f.measure->shape(text);
    if (f.measure->colour()) {
        // Emoji: each glyph's picture scaled into its box, as the PDF places it.
        for (const ShapedGlyph &g : shaped.glyphs) {
            const ColourGlyph &picture = f.measure->colourGlyph(g.glyph);
            if (!picture.image.isNull())
                painter.drawImage(picture.box.translated(origin.x() + g.x, origin.y() + g.y),
                                  picture.image);
        }
    } else if (!f.madeUpBold && !f.madeUpItalic) {
        QList<quint32> indexes;
        QList<QPointF> positions;
        indexes.reserve(qsizetype(shaped.glyphs.size()));
        positions.reserve(qsizetype(shaped.glyphs.size()));
        for (const ShapedGlyph &g : shaped.glyphs) {
            indexes.append(g.glyph);
            positions.append(QPointF(origin.x() + g.x, origin.y() + g.y));
        }
        QGlyphRun run;
        run.setRawFont(f.face);
        run.setGlyphIndexes(indexes);
        run.setPositions(positions);
        painter.drawGlyphRun(QPointF(0, 0), run);
    } else {
        QPainterPath outlines;
        for (const ShapedGlyph &g : shaped.glyphs)
            outlines.addPath(f.face.pathForGlyph(g.glyph).translated(g.x, g.y));
        outlines.setFillRule(Qt::WindingFill);
        painter.save();
        painter.translate(origin);
        if (f.madeUpItalic)
            painter.shear(-MadeUpSlant, 0);
        painter.fillPath(outlines, painter.pen().color());
        if (f.madeUpBold)
            painter.strokePath(outlines, QPen(painter.pen().color(), f.measure->em() * MadeUpBoldStroke,
                                              Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.restore();
    }
    if (f.underline) {
        const double thickness = std::max(1.0, f.metrics.lineWidth());
        painter.fillRect(QRectF(origin.x(), origin.y() + f.metrics.underlinePos() - thickness / 2,
                                shaped.width, thickness),
                         painter.pen().color());
    }
}

} // namespace

void PrintSurface::renderPage(QPainter &painter, int index, double scale) const
{
    if (index < 0 || index >= pageCount() || scale <= 0)
        return;
    painter.save();
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.fillRect(QRect(QPoint(0, 0), m_pageSize), Qt::white);
    const Page &page = m_pages[std::size_t(index)];
    if (!page.placement.isNeutral())
        painter.setTransform(pageTransform(index), true);

    painter.setPen(Qt::black);
    if (!page.header.isEmpty()) {
        const QPointF origin = pageHeaderOrigin(index);
        for (const PlacedRun &run : placedRuns(m_headerFont, page.header, page.headerRightToLeft))
            drawShaped(painter, font(run.font), origin + QPointF(run.x, 0),
                       QStringView(page.header).mid(run.start, run.length));
    }

    QPen pen(Qt::black);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    int currentPen = -1;
    for (const SurfaceItem &item : pageItems(index)) {
        switch (item.kind) {
        case SurfaceItem::Text: {
            const SurfaceFont &f = *m_fonts[item.font];
            drawShaped(painter, f, QPointF(item.a, item.b + f.ascent), m_strings[item.ref]);
            break;
        }
        case SurfaceItem::Line:
            if (item.ref != currentPen) {
                currentPen = item.ref;
                pen.setWidthF(std::max(1, item.ref));
                painter.setPen(pen);
            }
            painter.drawLine(QPointF(item.a, item.b), QPointF(item.c, item.d));
            break;
        case SurfaceItem::Picture: {
            // A cell too small for its picture leaves no room to draw it in.
            if (item.c <= item.a || item.d <= item.b)
                break;
            const QRectF target(QPointF(item.a, item.b), QPointF(item.c, item.d));
            painter.save();
            m_pictures[std::size_t(item.ref)].picture->draw(painter, target);
            painter.restore();
            break;
        }
        }
    }
    painter.restore();
}

} // namespace lexicard
