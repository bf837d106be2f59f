#include "print/Pictures.h"

#include "core/FileAccess.h"
#include "core/ProgramDir.h"
#include "print/PicturePaths.h"
#include "print/Wmf.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

namespace lexicard {

namespace {

// Nothing a teacher puts in a picture list comes near these; they keep a corrupt
// or hostile file from taking the machine's memory.
constexpr qint64 MaxPictureFileBytes = 64 * 1024 * 1024;
constexpr int MaxPicturePixels = 16384;    // per side
constexpr int MaxVectorTwips = 1440 * 200; // 200 inches per side

class RasterPicture : public Picture
{
public:
    explicit RasterPicture(QImage image)
        : Picture(image.size() * TwipsPerBitmapPixel), m_image(std::move(image))
    {
    }
    void draw(QPainter &painter, const QRectF &target) const override
    {
        painter.drawImage(target, m_image);
    }
    QImage toImage() const override { return m_image; }

private:
    QImage m_image;
};

class VectorPicture : public Picture
{
public:
    VectorPicture(QSize natural, const QByteArray &svg) : Picture(natural), m_renderer(svg) {}
    void draw(QPainter &painter, const QRectF &target) const override
    {
        m_renderer.render(&painter, target);
    }
    QImage toImage() const override
    {
        const QSize pixels = naturalSizeTwips() / TwipsPerBitmapPixel;
        QImage image(pixels.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        m_renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
        return image;
    }
    bool isValid() const { return m_renderer.isValid(); }

private:
    mutable QSvgRenderer m_renderer;
};

[[noreturn]] void invalidPicture(const QString &name, const QString &why)
{
    fail(failure::InvalidPicture, QStringLiteral("Invalid picture: %1 (%2)").arg(name, why));
}

bool looksLikeSvg(const QByteArray &bytes, const QString &suffix)
{
    if (suffix == QStringLiteral("svg") || suffix == QStringLiteral("svgz"))
        return true;
    const QByteArray head = bytes.left(512).trimmed();
    return head.startsWith("<svg") || (head.startsWith("<?xml") && head.contains("<svg"));
}

// A bitmap without its file header starts with the size of its info header.
bool looksLikeHeaderlessDib(const QByteArray &bytes)
{
    if (bytes.size() < 16)
        return false;
    const quint32 headerSize = qFromLittleEndian<quint32>(bytes.constData());
    return headerSize == 12 || headerSize == 40 || headerSize == 52 || headerSize == 56 ||
           headerSize == 108 || headerSize == 124;
}

// Why an uncompressed bitmap cannot be read as it stands (cut short, or larger than
// any picture we take), or an empty text. `info` is where its info header starts
// (after the file header, if any).
QString bitmapProblem(const QByteArray &bytes, qsizetype info)
{
    const QString cutShort = QStringLiteral("the bitmap file is cut short");
    if (bytes.size() < info + 16)
        return cutShort;
    const auto u16 = [&](qsizetype at) {
        return qFromLittleEndian<quint16>(bytes.constData() + at);
    };
    const auto u32 = [&](qsizetype at) {
        return qFromLittleEndian<quint32>(bytes.constData() + at);
    };
    const quint32 infoSize = u32(info);
    qint64 width = 0, height = 0, bits = 0, compression = 0, colours = 0;
    if (infoSize == 12) {
        width = u16(info + 4);
        height = qint16(u16(info + 6));
        bits = u16(info + 10);
    } else {
        if (infoSize < 40 || bytes.size() < info + 40)
            return cutShort;
        width = qint32(u32(info + 4));
        height = qint32(u32(info + 8));
        bits = u16(info + 14);
        compression = u32(info + 16);
        colours = u32(info + 32);
    }
    height = height < 0 ? -height : height;
    // Checked before any size is multiplied out.
    if (width > MaxPicturePixels || height > MaxPicturePixels)
        return QStringLiteral("%1 × %2 pixels is too large").arg(width).arg(height);
    if (compression != 0 && compression != 3)
        return {}; // run-length data: the reader checks it as it goes
    if (width <= 0 || height <= 0 || bits <= 0 || bits > 32)
        return cutShort;
    const qint64 stride = ((width * bits + 31) / 32) * 4;
    qint64 start = 0;
    if (info == 14) {
        start = u32(10); // the file header says where the bits start
    } else {
        const qint64 palette = bits <= 8 ? (colours ? colours : (1LL << bits)) : 0;
        start = infoSize + palette * (infoSize == 12 ? 3 : 4) +
                (compression == 3 && infoSize == 40 ? 12 : 0);
    }
    return start + stride * height <= bytes.size() ? QString() : cutShort;
}

QImage readImage(const QByteArray &bytes, const QByteArray &format, QString *error)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(format.isEmpty());
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > MaxPicturePixels || size.height() > MaxPicturePixels)) {
        *error = QStringLiteral("%1 × %2 pixels is too large").arg(size.width()).arg(size.height());
        return {};
    }
    QImage image = reader.read();
    if (image.isNull())
        *error = reader.errorString();
    return image;
}

PicturePtr svgPicture(const QByteArray &svg, const QString &name)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        invalidPicture(name, QStringLiteral("not a readable SVG drawing"));
    // Multiplied out in 64 bits: a drawing may claim any size.
    const QSize pixels = renderer.defaultSize();
    const qint64 width = qint64(pixels.width()) * TwipsPerBitmapPixel;
    const qint64 height = qint64(pixels.height()) * TwipsPerBitmapPixel;
    if (width <= 0 || height <= 0 || width > MaxVectorTwips || height > MaxVectorTwips)
        invalidPicture(name, QStringLiteral("the drawing has no usable size"));
    return std::make_shared<VectorPicture>(QSize(int(width), int(height)), svg);
}

} // namespace

PicturePtr pictureFromBytes(const QByteArray &bytes, const QString &suffixIn, const QString &name)
{
    const QString suffix = suffixIn.toLower();
    if (bytes.isEmpty())
        invalidPicture(name, QStringLiteral("the file is empty"));

    if (wmf::looksLikeMetafile(bytes)) {
        wmf::Drawing drawing;
        try {
            drawing = wmf::toSvg(bytes);
        } catch (const Failure &failure) {
            invalidPicture(name, failure.description);
        }
        if (drawing.naturalTwips.isEmpty() || drawing.naturalTwips.width() > MaxVectorTwips ||
            drawing.naturalTwips.height() > MaxVectorTwips)
            invalidPicture(name, QStringLiteral("the metafile has no usable size"));
        auto picture = std::make_shared<VectorPicture>(drawing.naturalTwips, drawing.svg);
        if (!picture->isValid())
            invalidPicture(name, QStringLiteral("the metafile could not be drawn"));
        return picture;
    }
    if (suffix == QStringLiteral("wmf"))
        invalidPicture(name, QStringLiteral("not a Windows metafile"));

    if (looksLikeSvg(bytes, suffix))
        return svgPicture(bytes, name);

    // The bitmap reader takes a file cut short and leaves the missing rows undefined.
    if (bytes.startsWith("BM")) {
        if (const QString problem = bitmapProblem(bytes, 14); !problem.isEmpty())
            invalidPicture(name, problem);
    }
    if (looksLikeHeaderlessDib(bytes) &&
        (suffix == QStringLiteral("dib") || suffix == QStringLiteral("bmp"))) {
        if (const QString problem = bitmapProblem(bytes, 0); !problem.isEmpty())
            invalidPicture(name, problem);
    }

    QString error;
    QImage image = readImage(bytes, QByteArray(), &error);
    // Content did not tell: try by suffix, then as a bitmap without its file header.
    if (image.isNull() && !suffix.isEmpty()) {
        QString bySuffix;
        image = readImage(bytes, suffix.toLatin1(), &bySuffix);
    }
    if (image.isNull() && looksLikeHeaderlessDib(bytes)) {
        QString asDib;
        image = readImage(bytes, QByteArrayLiteral("dib"), &asDib);
    }
    if (image.isNull())
        invalidPicture(name, error.isEmpty() ? QStringLiteral("unknown format") : error);
    return std::make_shared<RasterPicture>(std::move(image));
}

PicturePtr loadPicture(const QString &stored, const QString &listPath)
{
    // A list's pictures may have travelled with it from another computer.
    // When nothing is found elsewhere, the stored path itself is read, so a folder or a
    // pipe under that name is reported as what it is.
    QString path = resolvePicturePath(stored, listPath);
    if (path.isEmpty())
        path = stored;
    // The type is checked before anything is read: a pipe would keep the read waiting.
    auto read = readRegularFile(path, MaxPictureFileBytes);
    if (const auto *problem = std::get_if<FileProblem>(&read)) {
        switch (problem->kind) {
        case FileProblem::Missing:
            fail(failure::FileNotFound, QStringLiteral("File not found: %1").arg(stored));
        case FileProblem::TooLarge:
            invalidPicture(path, QStringLiteral("the file is too large"));
        case FileProblem::Denied:
            fail(failure::PermissionDenied,
                 QStringLiteral("Permission denied: %1 (%2)").arg(path, problem->reason));
        case FileProblem::NotRegular:
        case FileProblem::Unreadable:
            break;
        }
        fail(failure::PathFileAccessError,
             QStringLiteral("Path/File access error: %1 (%2)").arg(path, problem->reason));
    }
    return pictureFromBytes(std::get<QByteArray>(read), QFileInfo(path).suffix(), path);
}

QString freeSpacePicturePath()
{
    return QDir(programDirectory()).filePath(QStringLiteral("free.bmp"));
}

PicturePtr freeSpacePicture()
{
    // Loaded once for the whole run: it never changes.
    static PicturePtr picture;
    if (!picture)
        picture = loadPicture(freeSpacePicturePath());
    return picture;
}

PicturePtr PictureCache::load(const QString &path)
{
    auto it = m_entries.constFind(path);
    if (it == m_entries.constEnd()) {
        try {
            it = m_entries.insert(path, loadPicture(path, m_listPath));
        } catch (const Failure &failure) {
            it = m_entries.insert(path, failure);
        }
    }
    if (const auto *failure = std::get_if<Failure>(&*it))
        throw *failure;
    return std::get<PicturePtr>(*it);
}

} // namespace lexicard
