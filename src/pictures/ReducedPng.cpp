#include "pictures/ReducedPng.h"

#include <QImageReader>
#include <QtEndian>

#include <libdeflate.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <memory>
#include <new>
#include <vector>
#include <QCoreApplication>

namespace lexicard {

namespace {

// The sums of the file's pixels over each kept pixel, filled row by row. The rows of
// a file that is not interlaced come in order: only the kept row they fall in is summed
// at a time.
struct Reduction
{
    QSize source;
    QSize kept;
    bool interlaced = false;
    bool alpha = false;
    std::vector<int> keptColumn;  // of each column of the file
    std::vector<int> keptRow;     // of each row of the file
    std::vector<int> columnStart; // the first column of the file in each kept column
    std::vector<int> rowCount;    // rows of the file in each kept row
    std::vector<quint64> sums;    // premultiplied red, green, blue, then alpha
    int summedRow = 0;            // the kept row `sums` begins with
    qint64 rowsLeft = 0;          // to come from the file
    QImage image;
    QString error;
};

// Writes the means of the kept rows from `summedRow` on, `rows` of them, into the image.
void writeRows(Reduction &r, int rows)
{
    const quint64 *sum = r.sums.data();
    for (int y = r.summedRow; y < r.summedRow + rows; ++y) {
        auto *line = reinterpret_cast<QRgb *>(r.image.scanLine(y));
        for (int x = 0; x < r.kept.width(); ++x, sum += 4) {
            const int columns = r.columnStart[std::size_t(x) + 1] - r.columnStart[std::size_t(x)];
            const double share = 1.0 / (double(columns) * r.rowCount[std::size_t(y)]);
            const auto mean = [&](int i) { return int(double(sum[i]) * share + 0.5); };
            line[x] = qRgba(mean(0), mean(1), mean(2), r.alpha ? mean(3) : 255);
        }
    }
}

// The sums for kept row `y`.
quint64 *sumsOfRow(Reduction &r, int y)
{
    if (!r.interlaced && y != r.summedRow) {
        writeRows(r, 1);
        std::fill(r.sums.begin(), r.sums.end(), 0);
        r.summedRow = y;
    }
    return r.sums.data() + std::size_t(y - r.summedRow) * r.kept.width() * 4;
}

// Adds one pixel of 8-bit red, green, blue and alpha to `sum`, premultiplied.
inline void addPixel(quint64 *sum, const png_byte *pixel)
{
    const quint32 a = pixel[3];
    if (a == 255) {
        sum[0] += pixel[0];
        sum[1] += pixel[1];
        sum[2] += pixel[2];
    } else {
        sum[0] += (pixel[0] * a + 127) / 255;
        sum[1] += (pixel[1] * a + 127) / 255;
        sum[2] += (pixel[2] * a + 127) / 255;
    }
    sum[3] += a;
}

// A whole row: the pixels of each kept column are summed together first.
void addRow(Reduction &r, const png_byte *row, int y)
{
    quint64 *sum = sumsOfRow(r, r.keptRow[y]);
    const int *start = r.columnStart.data();
    const int channels = r.alpha ? 4 : 3;
    for (int x = 0; x < r.kept.width(); ++x, sum += 4) {
        const png_byte *pixel = row + start[x] * channels;
        const png_byte *end = row + start[x + 1] * channels;
        if (!r.alpha) {
            quint32 red = 0, green = 0, blue = 0;
            for (; pixel != end; pixel += 3) {
                red += pixel[0];
                green += pixel[1];
                blue += pixel[2];
            }
            sum[0] += red;
            sum[1] += green;
            sum[2] += blue;
        } else {
            for (; pixel != end; pixel += 4)
                addPixel(sum, pixel);
        }
    }
}

// A row of one pass of an interlaced file: every (1 << stepShift)th pixel from firstX.
void addPassRow(Reduction &r, const png_byte *row, int y, int firstX, int stepShift, int count)
{
    quint64 *sums = sumsOfRow(r, r.keptRow[y]);
    for (int i = 0; i < count; ++i) {
        quint64 *sum = sums + r.keptColumn[firstX + (i << stepShift)] * 4;
        if (r.alpha) {
            addPixel(sum, row);
            row += 4;
        } else {
            for (int c = 0; c < 3; ++c)
                sum[c] += *row++;
        }
    }
}

void onInfo(png_structp png, png_infop info)
{
    auto &r = *static_cast<Reduction *>(png_get_progressive_ptr(png));
    if (png_get_image_width(png, info) != png_uint_32(r.source.width()) ||
        png_get_image_height(png, info) != png_uint_32(r.source.height()))
        png_error(png, "the picture's size changed while it was read");
    const int type = png_get_color_type(png, info);
    // Every kind of PNG arrives as 8-bit red, green, blue, and alpha if it has any.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    r.alpha = (type & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
    r.interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    r.sums.assign(std::size_t(r.kept.width()) * (r.interlaced ? r.kept.height() : 1) * 4, 0);
    const auto width = png_uint_32(r.source.width()), height = png_uint_32(r.source.height());
    r.rowsLeft = height;
    if (r.interlaced) {
        r.rowsLeft = 0;
        for (int pass = 0; pass < 7; ++pass) {
            if (PNG_PASS_COLS(width, pass) > 0)
                r.rowsLeft += PNG_PASS_ROWS(height, pass);
        }
    }
    png_read_update_info(png, info);
}

void onRow(png_structp png, png_bytep row, png_uint_32 rowNumber, int pass)
{
    auto &r = *static_cast<Reduction *>(png_get_progressive_ptr(png));
    if (!row)
        return;
    --r.rowsLeft;
    if (!r.interlaced) {
        addRow(r, row, int(rowNumber));
        return;
    }
    // Without libpng's interlace handling each pass comes as a small picture of its own.
    const int y = int(PNG_ROW_FROM_PASS_ROW(rowNumber, pass));
    const int count = int(PNG_PASS_COLS(png_uint_32(r.source.width()), pass));
    if (y < r.source.height() && count > 0)
        addPassRow(r, row, y, PNG_PASS_START_COL(pass), PNG_PASS_COL_SHIFT(pass), count);
}

[[noreturn]] void onError(png_structp png, png_const_charp message)
{
    static_cast<Reduction *>(png_get_error_ptr(png))->error = QString::fromUtf8(message);
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// What libpng is handed, in order.
using Pieces = std::vector<std::pair<const char *, std::size_t>>;

// libpng reports errors by jumping back here: nothing with a destructor lives in it.
// Pieces after the first are our own, checked already: their sums are not checked again.
bool decode(png_structp png, png_infop info, const Pieces &pieces)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i == 1)
            png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
        png_process_data(png, info,
                         reinterpret_cast<png_bytep>(const_cast<char *>(pieces[i].first)),
                         pieces[i].second);
    }
    return true;
}

quint32 bigEndian32(const char *at)
{
    return qFromBigEndian<quint32>(at);
}

void appendBigEndian32(std::vector<char> &to, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    to.insert(to.end(), bytes, bytes + 4);
}

// The bytes of image data (filter bytes and rows) a PNG of this header decompresses to,
// or 0 when the header is not a valid one.
qint64 imageDataBytes(quint32 width, quint32 height, int depth, int type, int interlace)
{
    const int channels = type == 0   ? 1
                         : type == 2 ? 3
                         : type == 3 ? 1
                         : type == 4 ? 2
                         : type == 6 ? 4
                                     : 0;
    const bool depthFits =
        type == 0   ? (depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16)
        : type == 3 ? (depth == 1 || depth == 2 || depth == 4 || depth == 8)
                    : (depth == 8 || depth == 16);
    if (!channels || !depthFits || interlace > 1 || width == 0 || height == 0 ||
        width > 0x7fffffffu || height > 0x7fffffffu)
        return 0;
    const auto rows = [&](quint32 w, quint32 h) {
        return w && h ? qint64(h) * (1 + (qint64(w) * channels * depth + 7) / 8) : 0;
    };
    if (!interlace)
        return rows(width, height);
    qint64 total = 0;
    for (int pass = 0; pass < 7; ++pass)
        total += rows(PNG_PASS_COLS(width, pass), PNG_PASS_ROWS(height, pass));
    return total;
}

// libdeflate inflates several times faster than zlib, which libpng uses, but only a
// whole stream at once. So the image data is inflated here, and libpng is handed the
// file with its data as stored (uncompressed) deflate blocks, which zlib merely copies:
// libpng still does all the rest. `pieces` is left empty when the file is not one this
// can take apart (libpng is then handed the file as it is, and says what is wrong).
class InflatedFile
{
public:
    // A failure's description, or empty.
    QString prepare(const QByteArray &bytes, qint64 maxImageBytes);
    const Pieces &pieces() const { return m_pieces; }

private:
    std::vector<char> m_glue;
    std::unique_ptr<char[]> m_data; // the image data inflated
    std::size_t m_dataSize = 0;
    Pieces m_pieces;
};

QString InflatedFile::prepare(const QByteArray &bytes, qint64 maxImageBytes)
{
    const char *file = bytes.constData();
    const qsizetype size = bytes.size();
    if (size < 8 + 25 || bytes.left(8) != QByteArray("\x89PNG\r\n\x1a\n", 8) ||
        bigEndian32(file + 8) != 13 || bytes.mid(12, 4) != "IHDR")
        return {};
    const quint32 width = bigEndian32(file + 16), height = bigEndian32(file + 20);
    const int depth = quint8(file[24]);
    const qint64 dataBytes =
        imageDataBytes(width, height, depth, quint8(file[25]), quint8(file[28]));
    if (dataBytes == 0)
        return {};
    // As large as Qt's reader would hold the picture (its image data is no larger).
    if (qint64(width) * height * (depth == 16 ? 8 : 4) > maxImageBytes)
        return QCoreApplication::translate("lexicard::Pictures", "too large");

    // The compressed image data: the IDAT chunks, one after the other.
    QByteArray compressed;
    qsizetype at = 8, firstData = -1;
    while (at + 12 <= size) {
        const quint32 length = bigEndian32(file + at);
        const QByteArray type(file + at + 4, 4);
        if (type != "IDAT" && firstData >= 0)
            break;
        if (length > quint32(size - at - 12))
            return QCoreApplication::translate("lexicard::Pictures", "the file is cut short");
        if (type == "IDAT") {
            if (firstData < 0)
                firstData = at;
            if (libdeflate_crc32(0, file + at + 4, length + 4) !=
                bigEndian32(file + at + 8 + length))
                return QCoreApplication::translate("lexicard::Pictures", "the picture's data is damaged");
            compressed.append(file + at + 8, length);
        }
        at += 12 + qsizetype(length);
    }
    if (firstData < 0)
        return {};

    m_dataSize = std::size_t(dataBytes);
    m_data.reset(new (std::nothrow) char[m_dataSize]);
    if (!m_data)
        return QCoreApplication::translate("lexicard::Pictures", "out of memory");
    libdeflate_decompressor *inflater = libdeflate_alloc_decompressor();
    if (!inflater)
        return QCoreApplication::translate("lexicard::Pictures", "out of memory");
    const libdeflate_result result =
        libdeflate_zlib_decompress(inflater, compressed.constData(), std::size_t(compressed.size()),
                                   m_data.get(), m_dataSize, nullptr);
    libdeflate_free_decompressor(inflater);
    switch (result) {
    case LIBDEFLATE_SUCCESS:
        break;
    case LIBDEFLATE_SHORT_OUTPUT:
        return QCoreApplication::translate("lexicard::Pictures", "the file is cut short");
    case LIBDEFLATE_INSUFFICIENT_SPACE:
        return QCoreApplication::translate("lexicard::Pictures", "the picture holds more data than its size needs");
    default:
        return QCoreApplication::translate("lexicard::Pictures", "the picture's data is damaged");
    }

    // One IDAT chunk of stored blocks, at most 65,535 bytes each, then the end.
    constexpr std::size_t Block = 65535;
    const std::size_t blocks = std::max<std::size_t>(1, (m_dataSize + Block - 1) / Block);
    const std::size_t chunkLength = 2 + 5 * blocks + m_dataSize + 4;
    if (chunkLength > 0x7fffffffu)
        return QCoreApplication::translate("lexicard::Pictures", "too large");
    m_glue.reserve(10 + 5 * blocks + 8 + 12);
    appendBigEndian32(m_glue, quint32(chunkLength));
    m_glue.insert(m_glue.end(), {'I', 'D', 'A', 'T', '\x78', '\x01'});
    // (offset into the glue, or -1 for a piece of the data) and its length.
    std::vector<std::pair<qint64, std::size_t>> order{{0, 10}};
    for (std::size_t b = 0; b < blocks; ++b) {
        const std::size_t from = b * Block;
        const auto length = quint16(std::min(Block, m_dataSize - from));
        const std::size_t header = m_glue.size();
        m_glue.push_back(b + 1 == blocks ? '\x01' : '\x00');
        const char lengths[4] = {char(length & 0xff), char(length >> 8), char(~length & 0xff),
                                 char((~length >> 8) & 0xff)};
        m_glue.insert(m_glue.end(), lengths, lengths + 4);
        order.emplace_back(qint64(header), 5);
        order.emplace_back(-1 - qint64(from), length);
    }
    const std::size_t tail = m_glue.size();
    // The stream's and the chunk's sums: libpng is told to check neither.
    appendBigEndian32(m_glue, 0);
    appendBigEndian32(m_glue, 0);
    m_glue.insert(m_glue.end(),
                  {'\0', '\0', '\0', '\0', 'I', 'E', 'N', 'D', '\xae', '\x42', '\x60', '\x82'});
    order.emplace_back(qint64(tail), m_glue.size() - tail);

    m_pieces.emplace_back(file, std::size_t(firstData)); // the chunks before the data, as they are
    for (const auto &[offset, length] : order) {
        m_pieces.emplace_back(offset >= 0 ? m_glue.data() + offset : m_data.get() + (-1 - offset),
                              length);
    }
    return {};
}

// The kept index of each of `from` places spread evenly over `to`.
std::vector<int> spread(int from, int to)
{
    std::vector<int> map(static_cast<std::size_t>(from));
    for (int i = 0; i < from; ++i)
        map[std::size_t(i)] = int(qint64(i) * to / from);
    return map;
}

} // namespace

QImage readReducedPng(const QByteArray &bytes, QSize source, QSize kept, QString *error)
{
    Q_ASSERT(!kept.isEmpty() && kept.width() <= source.width() && kept.height() <= source.height());
    // Qt's reader refuses what it would take more memory than its limit to hold: the
    // same pictures are refused here, where they are never held whole.
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    InflatedFile file;
    if (const QString problem = file.prepare(bytes, limit); !problem.isEmpty()) {
        *error = problem;
        return {};
    }
    Reduction r;
    r.source = source;
    r.kept = kept;
    r.keptColumn = spread(source.width(), kept.width());
    r.keptRow = spread(source.height(), kept.height());
    r.columnStart.assign(std::size_t(kept.width()) + 1, source.width());
    for (int x = source.width() - 1; x >= 0; --x)
        r.columnStart[std::size_t(r.keptColumn[std::size_t(x)])] = x;
    r.rowCount.assign(std::size_t(kept.height()), 0);
    for (int row : r.keptRow)
        ++r.rowCount[std::size_t(row)];
    r.image = QImage(kept, QImage::Format_ARGB32_Premultiplied);
    if (r.image.isNull()) {
        *error = QCoreApplication::translate("lexicard::Pictures", "out of memory");
        return {};
    }

    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &r, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        *error = QCoreApplication::translate("lexicard::Pictures", "out of memory");
        return {};
    }
    // The chunk checksums guard the data already; the second sum over every
    // decompressed byte costs a tenth of the time.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_set_user_limits(png, png_uint_32(source.width()), png_uint_32(source.height()));
    png_set_progressive_read_fn(png, &r, onInfo, onRow, nullptr);
    const Pieces whole{{bytes.constData(), std::size_t(bytes.size())}};
    const bool read = decode(png, info, file.pieces().empty() ? whole : file.pieces());
    png_destroy_read_struct(&png, &info, nullptr);
    // A file cut short leaves its last rows unread (the end marker is not needed).
    if (!read || r.rowsLeft != 0) {
        *error = r.error.isEmpty() ? QCoreApplication::translate("lexicard::Pictures", "the file is cut short") : r.error;
        return {};
    }

    writeRows(r, r.interlaced ? kept.height() : 1);
    // Opaque pictures as Qt's reader gives them.
    if (!r.alpha)
        r.image.reinterpretAsFormat(QImage::Format_RGB32);
    return std::move(r.image);
}

} // namespace lexicard
