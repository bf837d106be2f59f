#include "print/ReducedPng.h"

#include <QImageReader>

#include <png.h>

#include <csetjmp>
#include <vector>

namespace lexicard {

namespace {

// The sums of the file's pixels over each kept pixel, filled row by row.
struct Reduction
{
    QSize source;
    QSize kept;
    bool interlaced = false;
    bool alpha = false;
    std::vector<int> keptColumn; // of each column of the file
    std::vector<int> keptRow;    // of each row of the file
    std::vector<int> columnStart; // the first column of the file in each kept column
    std::vector<quint64> sums;   // premultiplied red, green, blue, then alpha
    qint64 rowsLeft = 0; // to come from the file
    QString error;
};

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
    quint64 *sum = r.sums.data() + std::size_t(r.keptRow[y]) * r.kept.width() * 4;
    const int *start = r.columnStart.data();
    for (int x = 0; x < r.kept.width(); ++x, sum += 4) {
        const png_byte *pixel = row + start[x] * 4;
        const png_byte *end = row + start[x + 1] * 4;
        if (!r.alpha) {
            quint32 red = 0, green = 0, blue = 0;
            for (; pixel != end; pixel += 4) {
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
    quint64 *sums = r.sums.data() + std::size_t(r.keptRow[y]) * r.kept.width() * 4;
    for (int i = 0; i < count; ++i, row += 4)
        addPixel(sums + r.keptColumn[firstX + (i << stepShift)] * 4, row);
}

void onInfo(png_structp png, png_infop info)
{
    auto &r = *static_cast<Reduction *>(png_get_progressive_ptr(png));
    if (png_get_image_width(png, info) != png_uint_32(r.source.width()) ||
        png_get_image_height(png, info) != png_uint_32(r.source.height()))
        png_error(png, "the picture's size changed while it was read");
    const int type = png_get_color_type(png, info);
    // Qt's reader refuses what it would take more memory than its limit to hold:
    // the same pictures are refused here, where they are never held whole.
    const int bytesPerPixel = png_get_bit_depth(png, info) == 16 ? 8 : 4;
    if (qint64(r.source.width()) * r.source.height() * bytesPerPixel >
        qint64(QImageReader::allocationLimit()) * 1024 * 1024)
        png_error(png, "too large");
    // Every kind of PNG arrives as 8-bit red, green, blue and alpha.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    r.alpha = (type & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
    if (!(type & PNG_COLOR_MASK_ALPHA))
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    r.interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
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

// libpng reports errors by jumping back here: nothing with a destructor lives in it.
bool decode(png_structp png, png_infop info, const QByteArray &bytes)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_process_data(png, info, reinterpret_cast<png_bytep>(const_cast<char *>(bytes.constData())),
                     png_size_t(bytes.size()));
    return true;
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
    Reduction r;
    r.source = source;
    r.kept = kept;
    r.keptColumn = spread(source.width(), kept.width());
    r.keptRow = spread(source.height(), kept.height());
    r.columnStart.assign(std::size_t(kept.width()) + 1, source.width());
    for (int x = source.width() - 1; x >= 0; --x)
        r.columnStart[std::size_t(r.keptColumn[std::size_t(x)])] = x;
    r.sums.assign(std::size_t(kept.width()) * kept.height() * 4, 0);

    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &r, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        *error = QStringLiteral("out of memory");
        return {};
    }
    // The chunk checksums guard the data already; the second sum over every
    // decompressed byte costs a tenth of the time.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_set_user_limits(png, png_uint_32(source.width()), png_uint_32(source.height()));
    png_set_progressive_read_fn(png, &r, onInfo, onRow, nullptr);
    const bool read = decode(png, info, bytes);
    png_destroy_read_struct(&png, &info, nullptr);
    // A file cut short leaves its last rows unread (the end marker is not needed).
    if (!read || r.rowsLeft != 0) {
        *error = r.error.isEmpty() ? QStringLiteral("the file is cut short") : r.error;
        return {};
    }

    QImage image(kept, r.alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (image.isNull()) {
        *error = QStringLiteral("out of memory");
        return {};
    }
    std::vector<quint64> columnCount(std::size_t(kept.width()), 0);
    std::vector<quint64> rowCount(std::size_t(kept.height()), 0);
    for (int c : r.keptColumn)
        ++columnCount[std::size_t(c)];
    for (int c : r.keptRow)
        ++rowCount[std::size_t(c)];
    const quint64 *sum = r.sums.data();
    for (int y = 0; y < kept.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < kept.width(); ++x, sum += 4) {
            const double share = 1.0 / double(columnCount[std::size_t(x)] * rowCount[std::size_t(y)]);
            const auto mean = [&](int i) { return int(double(sum[i]) * share + 0.5); };
            line[x] = qRgba(mean(0), mean(1), mean(2), r.alpha ? mean(3) : 255);
        }
    }
    return image;
}

} // namespace lexicard
