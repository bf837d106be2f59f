/*
 * Turns the bytes of a Windows metafile into an SVG drawing with a natural size in twips, by
 * playing its records through libwmf's SVG layer. checkedHeader walks the records first and tests
 * their sizes and counts, so the library opens the data only after that walk has succeeded. toSvg
 * then hands it a trimmed copy with corrected header sizes, inside a Session that supplies a
 * memory budget, font files and an escaping text callback. The library calls keep an order: open,
 * scan, set up the SVG output, play, close the stream. Failures found here leave through
 * malformed, which does not return. The font table and the saved text callback are static and
 * shared between sessions.
 */
#include "pictures/Wmf.h"

#include "core/Failure.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QtEndian>

#include <vector>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>

extern "C" {
#include <libwmf/api.h>
#include <libwmf/ipa.h>
#include <libwmf/svg.h>
}

namespace lexicard::wmf {

namespace {

constexpr quint32 PlaceableKey = 0x9AC6CDD7;
constexpr int PlaceableHeaderBytes = 22;
constexpr int StandardHeaderBytes = 18;
// Bounds the record walk in checkedHeader. The smallest record is 6 bytes, so without it a file of
// a few megabytes could ask for a million steps and more.
constexpr int MaxRecords = 1000000;
// Limit for each side of a bitmap, in pixels. It also keeps the size sums in checkDib small: 16384
// rows of 16384 pixels at 32 bits are 1 GB, far inside a qint64.
constexpr int MaxDibSide = 16384;

// Callers rely on this not returning: the code after a failed check goes on as if the check had
// held.
[[noreturn]] void malformed(const QString &why)
{
    fail(failure::InvalidPicture, why);
}

// Little-endian reads that never pass the end of the data.
class Reader
{
public:
    // Keeps a reference, not a copy, so the byte array must outlive the reader.
    explicit Reader(const QByteArray &bytes) : m_bytes(bytes) {}
    qsizetype size() const { return m_bytes.size(); }
    quint16 u16(qsizetype at) const
    {
        check(at, 2);
        return qFromLittleEndian<quint16>(m_bytes.constData() + at);
    }
    qint16 s16(qsizetype at) const { return qint16(u16(at)); }
    quint32 u32(qsizetype at) const
    {
        check(at, 4);
        return qFromLittleEndian<quint32>(m_bytes.constData() + at);
    }

private:
    // Guards the end of the whole file, not of the current record. checkRecord and checkDib
    // compare with the record's own end before they trust a count.
    void check(qsizetype at, qsizetype n) const
    {
        if (at < 0 || at + n > m_bytes.size())
            malformed(QCoreApplication::translate("lexicard::Pictures", "the metafile ends inside a record"));
    }
    const QByteArray &m_bytes;
};

struct Header
{
    bool placeable = false;
    // Filled by checkedHeader only for a placeable file, whose header gives a box and units per
    // inch. For other files toSvg works the size out from the scanned drawing.
    QSize naturalTwips;
    qsizetype standardAt = 0; // offset of the standard header
    qsizetype recordsEnd = 0; // offset just past the end-of-file record
    // Length of the longest record met, in 16-bit words; toSvg writes it into the header the
    // library reads.
    quint32 maxRecordWords = 0;
};

// Answers false for data that is too short instead of failing, because looksLikeMetafile also uses
// it to probe bytes that may be something else entirely.
bool standardHeaderAt(const QByteArray &bytes, qsizetype at)
{
    if (bytes.size() < at + StandardHeaderBytes)
        return false;
    const quint16 type = qFromLittleEndian<quint16>(bytes.constData() + at);
    const quint16 headerWords = qFromLittleEndian<quint16>(bytes.constData() + at + 2);
    const quint16 version = qFromLittleEndian<quint16>(bytes.constData() + at + 4);
    return (type == 1 || type == 2) && headerWords == 9 && (version == 0x0100 || version == 0x0300);
}

// An embedded device-independent bitmap must describe a sane picture whose bits fit
// in what is left of its record, read the way the metafile library reads it: its
// palette has as many entries as the header counts whatever the depth, and a record
// may give the picture's size in place of the header (`width`, `height`; 0: the
// header's).
void checkDib(const Reader &r, qsizetype at, qsizetype end, quint16 recordWidth = 0,
              quint16 recordHeight = 0)
{
    // The first 12 bytes hold the shorter header's fields, so this much must lie inside the record
    // before the header size is read and a layout chosen.
    if (at + 12 > end)
        malformed(QCoreApplication::translate("lexicard::Pictures", "a bitmap record is cut short"));
    const quint32 infoSize = r.u32(at);
    qint64 width = 0, height = 0;
    quint16 planes = 0, bits = 0;
    quint32 compression = 0, colours = 0;
    // The two header layouts differ in field width: the 12-byte one has 16-bit sides and no
    // compression or colour count, which therefore stay 0. The longer ones share their first 40
    // bytes, and whatever lies beyond those is covered by infoSize in the final sum.
    if (infoSize == 12) {
        width = r.u16(at + 4);
        height = r.s16(at + 6);
        planes = r.u16(at + 8);
        bits = r.u16(at + 10);
    } else if (infoSize >= 40 && infoSize <= 124) {
        if (at + 40 > end)
            malformed(QCoreApplication::translate("lexicard::Pictures", "a bitmap record is cut short"));
        width = qint32(r.u32(at + 4));
        height = qint32(r.u32(at + 8));
        planes = r.u16(at + 12);
        bits = r.u16(at + 14);
        compression = r.u32(at + 16);
        colours = r.u32(at + 32);
    } else {
        malformed(QCoreApplication::translate("lexicard::Pictures", "a bitmap record has an unknown header"));
    }
    // A negative height in a bitmap header tells the row order, not the size. The value is held in
    // 64 bits, so even the lowest 32-bit number has a valid absolute value.
    height = std::llabs(height);
    if (width <= 0 || height <= 0 || width > MaxDibSide || height > MaxDibSide || planes != 1)
        malformed(QCoreApplication::translate("lexicard::Pictures", "a bitmap record has an impossible size"));
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        malformed(QCoreApplication::translate("lexicard::Pictures", "a bitmap record has an impossible colour depth"));
    if (compression != 0 && compression != 3)
        malformed(QCoreApplication::translate("lexicard::Pictures", "a compressed bitmap record is not supported"));
    // The library sizes the pixels by the record's width and height where it gives them.
    if (recordWidth)
        width = recordWidth;
    if (recordHeight)
        height = recordHeight;
    // Tested again because the record's own sides are 16-bit and can reach 65535, past the limit
    // the header's sides have already met.
    if (width > MaxDibSide || height > MaxDibSide)
        malformed(QCoreApplication::translate("lexicard::Pictures", "a bitmap record has an impossible size"));
    // Up to 8 bits per pixel, a count of 0 means a full palette and a larger count is cut to what
    // the depth can address: 8 bits with a count of 0 or 300 gives 256 entries. At higher depths
    // the header's count stands as it is, 0 meaning no palette.
    qint64 palette = colours;
    if (bits <= 8)
        palette = colours ? std::min<qint64>(colours, 1LL << bits) : (1LL << bits);
    // Rows are padded to whole 4-byte units. A row of 10 pixels at 24 bits has 240 bits, and (240
    // + 31) / 32 = 8 units, so it takes 32 bytes, not 30.
    const qint64 stride = ((width * bits + 31) / 32) * 4;
    // Palette entries take 3 bytes after the 12-byte header and 4 bytes after the longer ones.
    const qint64 paletteBytes = palette * (infoSize == 12 ? 3 : 4);
    if (paletteBytes > end - at)
        malformed(QCoreApplication::translate("lexicard::Pictures", "a bitmap record has an impossible palette"));
    const qint64 need =
        qint64(infoSize) + paletteBytes + (compression == 3 ? 12 : 0) + stride * height;
    if (at + need > end)
        malformed(QCoreApplication::translate("lexicard::Pictures", "a bitmap record holds fewer bits than its picture needs"));
}

// Records whose counts say how much follows: the counts must fit the record.
void checkRecord(const Reader &r, quint16 function, qsizetype at, qsizetype end)
{
    // Parameters start after the 4-byte record size and the 2-byte function number. The need
    // helper counts its bytes from here, and each case that reads a count first makes sure the
    // count itself lies in the record.
    const qsizetype params = at + 6;
    const auto need = [&](qint64 bytes) {
        if (params + bytes > end)
            malformed(QCoreApplication::translate("lexicard::Pictures", "a record holds less than it says"));
    };
    const quint32 words = r.u32(at);
    switch (function) {
    case 0x0324: // polygon
    case 0x0325: // polyline
        need(2);
        // Two bytes of count and 4 bytes per point: 5 points need 2 + 20 = 22 bytes.
        need(2 + 4LL * std::max<qint16>(0, r.s16(params)));
        break;
    case 0x0538: { // polypolygon
        need(2);
        const int polygons = r.u16(params);
        need(2 + 2LL * polygons);
        // Summed in 64 bits, since 65535 polygons of 65535 points would overflow an int. Two
        // polygons of 3 and 4 points need 2 + 4 + 28 = 34 bytes.
        qint64 points = 0;
        for (int i = 0; i < polygons; ++i)
            points += r.u16(params + 2 + 2 * i);
        need(2 + 2LL * polygons + 4 * points);
        break;
    }
    case 0x0521: { // text out
        need(2);
        const int length = r.s16(params);
        if (length < 0)
            malformed(QCoreApplication::translate("lexicard::Pictures", "a text record has a negative length"));
        // The text is padded to an even length and followed by 4 more bytes. A length of 5 is
        // rounded up to 6, so the record needs 2 + 6 + 4 = 12 bytes.
        need(2 + ((length + 1) & ~1) + 4);
        break;
    }
    case 0x0A32: { // extended text out
        need(8);
        const int length = r.s16(params + 4);
        const int options = r.u16(params + 6);
        if (length < 0)
            malformed(QCoreApplication::translate("lexicard::Pictures", "a text record has a negative length"));
        // Either of the two option bits puts 8 more bytes between the fixed part and the text, so
        // a text of 10 characters needs 18 bytes without them and 26 with them.
        need(8 + ((options & 0x0006) ? 8 : 0) + length);
        break;
    }
    case 0x00F7: // create palette
    case 0x0037: // set palette entries
        need(4);
        need(4 + 4LL * r.u16(params + 2));
        break;
    // Every record the library reads a bitmap from, at the place it reads it: only a
    // bit block transfer of exactly 12 words goes without one.
    case 0x0940: // DIB bit block transfer
        if (words != 12)
            checkDib(r, params + 2 * 8, end);
        break;
    case 0x0B41: // DIB stretch block transfer
        checkDib(r, params + 2 * 10, end);
        break;
    case 0x0F43: // stretch DIB
        checkDib(r, params + 2 * 11, end);
        break;
    case 0x0d33: // set DIB to device: the record gives the picture's size
        // The width and height are read from the record itself, so its nine fixed words must be
        // there before checkDib is called. A side of 0 leaves the header's value in force.
        need(2 * 9);
        checkDib(r, params + 2 * 9, end, r.u16(params + 2 * 2), r.u16(params + 2 * 1));
        break;
    case 0x0142: // DIB pattern brush
        checkDib(r, params + 2 * 2, end);
        break;
    default:
        break;
    }
}

// Proves that the records form an unbroken chain from the standard header to an end record, and
// gathers what toSvg needs to rewrite the header. The header's own size fields are not consulted;
// both values are measured from the records.
Header checkedHeader(const QByteArray &bytes)
{
    const Reader r(bytes);
    Header h;
    if (bytes.size() >= 4 && r.u32(0) == PlaceableKey) {
        if (bytes.size() < PlaceableHeaderBytes + StandardHeaderBytes)
            malformed(QCoreApplication::translate("lexicard::Pictures", "the metafile header is cut short"));
        h.placeable = true;
        const int left = r.s16(6), top = r.s16(8), right = r.s16(10), bottom = r.s16(12);
        const int inch = r.u16(14);
        if (inch == 0)
            malformed(QCoreApplication::translate("lexicard::Pictures", "the metafile gives no units per inch"));
        // Box units become twips, 1440 to the inch: a box 2540 units wide at 1000 units per inch
        // is 3657.6, rounded to 3658 twips. The absolute difference accepts a box whose corners
        // are given in reverse.
        const double width = std::abs(right - left) * 1440.0 / inch;
        const double height = std::abs(bottom - top) * 1440.0 / inch;
        if (width < 1 || height < 1)
            malformed(QCoreApplication::translate("lexicard::Pictures", "the metafile's picture box is empty"));
        h.naturalTwips = QSize(int(std::lround(width)), int(std::lround(height)));
        h.standardAt = PlaceableHeaderBytes;
    }
    if (!standardHeaderAt(bytes, h.standardAt))
        malformed(QCoreApplication::translate("lexicard::Pictures", "no metafile header"));

    qsizetype at = h.standardAt + StandardHeaderBytes;
    for (int count = 0;; ++count) {
        if (count > MaxRecords)
            malformed(QCoreApplication::translate("lexicard::Pictures", "the metafile has too many records"));
        if (at + 6 > bytes.size())
            malformed(QCoreApplication::translate("lexicard::Pictures", "the metafile has no end record"));
        const quint32 words = r.u32(at);
        const quint16 function = r.u16(at + 4);
        // A record has at least 3 words, its size and function, which also guarantees that the
        // walk moves forward; a size of 0 would keep it in place. The size is doubled in 64 bits
        // so that a huge one cannot wrap.
        if (words < 3 || qint64(words) * 2 > bytes.size() - at)
            malformed(QCoreApplication::translate("lexicard::Pictures", "a record's size runs past the end of the file"));
        const qsizetype end = at + qsizetype(words) * 2;
        checkRecord(r, function, at, end);
        h.maxRecordWords = std::max(h.maxRecordWords, words);
        at = end;
        if (function == 0x0000) // end of file
            break;
    }
    h.recordsEnd = at;
    return h;
}

// The library measures text in the PostScript standard fonts it maps the Windows
// names to; it looks for them under file names this system does not have. Point
// them at the metric-compatible Liberation faces.
const wmfMapping *standardFontFiles()
{
    struct Face
    {
        const char *postScript;
        const char *file;
    };
    static const Face faces[] = {
        {"Helvetica", "LiberationSans-Regular.ttf"},
        {"Helvetica-Oblique", "LiberationSans-Italic.ttf"},
        {"Helvetica-Bold", "LiberationSans-Bold.ttf"},
        {"Helvetica-BoldOblique", "LiberationSans-BoldItalic.ttf"},
        {"Times-Roman", "LiberationSerif-Regular.ttf"},
        {"Times-Italic", "LiberationSerif-Italic.ttf"},
        {"Times-Bold", "LiberationSerif-Bold.ttf"},
        {"Times-BoldItalic", "LiberationSerif-BoldItalic.ttf"},
        {"Courier", "LiberationMono-Regular.ttf"},
        {"Courier-Oblique", "LiberationMono-Italic.ttf"},
        {"Courier-Bold", "LiberationMono-Bold.ttf"},
        {"Courier-BoldOblique", "LiberationMono-BoldItalic.ttf"},
    };
    static const char *const folders[] = {"/usr/share/fonts/truetype/liberation2",
                                          "/usr/share/fonts/truetype/liberation",
                                          "/usr/local/share/fonts", "/usr/share/fonts/liberation"};
    // Owns the characters that the mapping entries point to, so it must live as long as they do.
    // It is declared before the mapping because the mapping's initialiser fills it.
    static std::vector<QByteArray> storage;
    static std::vector<wmfMapping> mapping = [] {
        std::vector<wmfMapping> list;
        storage.reserve(2 * std::size(faces));
        for (const Face &face : faces) {
            // The first folder that has the file wins, and a face found in none gets no entry. The
            // search runs once, on the first call, so fonts installed later are not seen until the
            // program restarts.
            for (const char *folder : folders) {
                const QByteArray path = QByteArray(folder) + '/' + face.file;
                if (QFileInfo::exists(QString::fromLocal8Bit(path))) {
                    storage.push_back(face.postScript);
                    char *name = storage.back().data();
                    storage.push_back(path);
                    list.push_back(wmfMapping{name, storage.back().data(), FT_ENCODING_UNICODE});
                    break;
                }
            }
        }
        // The library gets a bare pointer without a length; this null entry marks the end of the
        // list.
        list.push_back(wmfMapping{nullptr, nullptr, FT_ENCODING_NONE});
        return list;
    }();
    return mapping.data();
}

// Every allocation of a session goes through this budget: whatever a record slips
// past the checks above, the library cannot take more than 256 MB for one picture.
class MemoryBudget
{
public:
    static constexpr size_t Limit = 256u * 1024 * 1024;

    static void *allocate(void *context, size_t size)
    {
        return static_cast<MemoryBudget *>(context)->resize(nullptr, size);
    }
    static void *reallocate(void *context, void *memory, size_t size)
    {
        return static_cast<MemoryBudget *>(context)->resize(memory, size);
    }
    static void release(void *context, void *memory)
    {
        if (!memory)
            return;
        // The library holds the address just past the Block, so one step back gives the stored
        // size and the pointer that realloc returned.
        Block *block = static_cast<Block *>(memory) - 1;
        static_cast<MemoryBudget *>(context)->m_used -= block->size;
        std::free(block);
    }

private:
    // Each allocation carries its size in front of it.
    struct alignas(std::max_align_t) Block
    {
        size_t size;
    };

    // Serves both a new block (null memory) and a resized one. With 200 MB in use, growing a 50 MB
    // block to 100 MB gives 250 MB and passes; growing it to 110 MB gives 260 MB and is refused.
    // On refusal or a failed realloc the old block and the count stay as they were.
    void *resize(void *memory, size_t size)
    {
        Block *old = memory ? static_cast<Block *>(memory) - 1 : nullptr;
        const size_t oldSize = old ? old->size : 0;
        // The test of size alone comes first: it keeps a huge request from wrapping round in the
        // second sum, or later when the Block is added.
        if (size > Limit || m_used - oldSize + size > Limit)
            return nullptr; // the library reports it as out of memory
        auto *block = static_cast<Block *>(std::realloc(old, sizeof(Block) + size));
        if (!block)
            return nullptr;
        block->size = size;
        m_used = m_used - oldSize + size;
        return block + 1;
    }

    size_t m_used = 0;
};

// The SVG layer writes a text record's characters into the drawing as they are: a
// '<' or '&' would break the drawing, or add elements of the file's choosing. They are
// escaped before it sees them.
void (*svgDrawText)(wmfAPI *, wmfDrawText_t *) = nullptr;

// Stands in for the SVG layer's text callback and passes the call on through svgDrawText, which
// the Session constructor sets before a record can be played. A null string is passed on as an
// empty one.
void drawEscapedText(wmfAPI *api, wmfDrawText_t *drawText)
{
    QByteArray escaped;
    for (const char *c = drawText->str; c && *c; ++c) {
        switch (*c) {
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '&':
            escaped += "&amp;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&apos;";
            break;
        default:
            escaped += *c;
        }
    }
    // The record is lent the escaped copy only for the length of the call. That copy dies with
    // this function, so the original pointer must be back in place before it returns.
    char *original = drawText->str;
    drawText->str = escaped.data();
    svgDrawText(api, drawText);
    drawText->str = original;
}

// Owns one libwmf session.
class Session
{
public:
    Session()
    {
        wmfAPI_Options options;
        // Options not set below stay zero; the flags passed to wmf_api_create say which groups of
        // them the library should heed.
        std::memset(&options, 0, sizeof options);
        options.context = &m_budget;
        options.malloc = &MemoryBudget::allocate;
        options.realloc = &MemoryBudget::reallocate;
        options.free = &MemoryBudget::release;
        options.function = wmf_svg_function;
        // Both lists hold nothing but their end entry. They are static so that the pointers given
        // to the library stay valid after the constructor returns.
        static wmfFontMap noFontNames[] = {{nullptr, nullptr, nullptr, nullptr, nullptr}};
        static wmfMapping noSubstitutes[] = {{nullptr, nullptr, FT_ENCODING_NONE}};
        options.font.wmf = noFontNames;
        options.font.sub = noSubstitutes;
        options.font.ps = const_cast<wmfMapping *>(standardFontFiles());
        const unsigned long flags = WMF_OPT_ALLOC | WMF_OPT_FUNCTION | WMF_OPT_FONTMAP |
                                    WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
        if (wmf_api_create(&api, flags, &options) != wmf_E_None) {
            // A session that failed to start may still have been partly built. It is destroyed
            // here because the destructor does not run for an object whose constructor did not
            // finish.
            if (api)
                wmf_api_destroy(api);
            api = nullptr;
            malformed(QCoreApplication::translate("lexicard::Pictures", "the metafile reader could not start"));
        }
        auto *functions = static_cast<wmfFunctionReference *>(api->function_reference);
        // Saving the callback when it is already drawEscapedText would make that function call
        // itself without end.
        if (functions->draw_text != &drawEscapedText) {
            svgDrawText = functions->draw_text;
            functions->draw_text = &drawEscapedText;
        }
    }
    ~Session()
    {
        if (api)
            wmf_api_destroy(api);
    }
    // The library keeps the address of m_budget as its allocation context, and the destructor
    // destroys api, so a copy would share and destroy the same session twice.
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    wmfAPI *api = nullptr;

private:
    MemoryBudget m_budget; // destroyed after the destructor has given everything back
};

} // namespace

// A cheap test of the first bytes. The key alone is enough for true, so toSvg can still fail on
// data accepted here.
bool looksLikeMetafile(const QByteArray &bytes)
{
    if (bytes.size() >= 4 && qFromLittleEndian<quint32>(bytes.constData()) == PlaceableKey)
        return true;
    return standardHeaderAt(bytes, 0);
}

Drawing toSvg(const QByteArray &bytes)
{
    const Header header = checkedHeader(bytes);

    // The library gets only the checked part, with the sizes in its header made true.
    QByteArray data = bytes.left(header.recordsEnd);
    const qsizetype standard = header.standardAt;
    // The file size is counted in words from the standard header. With that header at 22 and the
    // records ending at 122, it is (122 - 22) / 2 = 50. Writing through data() detaches the copy,
    // so the caller's bytes stay unchanged.
    qToLittleEndian<quint32>(quint32((header.recordsEnd - standard) / 2),
                             data.data() + standard + 6);
    qToLittleEndian<quint32>(header.maxRecordWords, data.data() + standard + 12);

    // Declared after data, so it is destroyed first and the buffer outlives the library's use of
    // it.
    Session session;
    wmfAPI *api = session.api;
    if (wmf_mem_open(api, reinterpret_cast<unsigned char *>(data.data()), long(data.size())) !=
        wmf_E_None)
        malformed(QCoreApplication::translate("lexicard::Pictures", "the metafile could not be opened"));

    wmfD_Rect box;
    if (wmf_scan(api, 0, &box) != wmf_E_None)
        malformed(QCoreApplication::translate("lexicard::Pictures", "the metafile could not be read"));

    Drawing drawing;
    if (header.placeable) {
        // Without the header's own box the library stretches the drawing to fill it.
        const wmfPlaceableMetaHeader &p = api->PlaceableMetaHeader;
        // Units per point, with 72 points to the inch: at 1440 units per inch it is 20, and an
        // edge at 2880 lies at 144 points. checkedHeader has refused an inch of 0, and min and max
        // put reversed corners in order.
        const double perPoint = double(p.Inch) / 72.0;
        box.TL.x = float(std::min(p.Left, p.Right) / perPoint);
        box.TL.y = float(std::min(p.Top, p.Bottom) / perPoint);
        box.BR.x = float(std::max(p.Left, p.Right) / perPoint);
        box.BR.y = float(std::max(p.Top, p.Bottom) / perPoint);
        drawing.naturalTwips = header.naturalTwips;
    } else {
        // Device units are points.
        const double w = double(box.BR.x) - box.TL.x;
        const double h = double(box.BR.y) - box.TL.y;
        // Written as a negated test so that a NaN side fails too. The lower bound of 0.05 points
        // is exactly 1 twip, so the rounded size below cannot be 0; the upper bound of 14400
        // points is 200 inches.
        if (!(w >= 0.05 && h >= 0.05) || w > 14400 || h > 14400)
            malformed(QCoreApplication::translate("lexicard::Pictures", "the metafile draws nothing of any size"));
        drawing.naturalTwips = QSize(int(std::lround(w * 20)), int(std::lround(h * 20)));
    }

    wmf_svg_t *svg = WMF_SVG_GetData(api);
    // With no file name the stream collects the SVG in memory, and closing it below hands over the
    // text and its length.
    svg->out = wmf_stream_create(api, nullptr);
    svg->Description = const_cast<char *>("Lexicard picture");
    svg->bbox = box;
    unsigned int width = 0, height = 0;
    wmf_display_size(api, &width, &height, 72, 72);
    svg->width = width ? width : 1;
    svg->height = height ? height : 1;
    // Bitmaps are written into the SVG itself, so the drawing needs no image files beside it.
    svg->flags |= WMF_SVG_INLINE_IMAGES;

    // The result is only kept for now, so that the stream is closed whether or not playing
    // succeeded.
    const wmf_error_t played = wmf_play(api, 0, &box);
    char *text = nullptr;
    unsigned long length = 0;
    wmf_stream_destroy(api, svg->out, &text, &length);
    svg->out = nullptr;
    if (played != wmf_E_None || !text || length == 0)
        malformed(QCoreApplication::translate("lexicard::Pictures", "the metafile could not be drawn"));
    // Copies the text, so the drawing does not depend on the library's buffer once the session
    // ends.
    drawing.svg = QByteArray(text, qsizetype(length));
    return drawing;
}

} // namespace lexicard::wmf
