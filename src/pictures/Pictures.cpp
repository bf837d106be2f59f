#include "pictures/Pictures.h"

#include "core/FileAccess.h"
#include "core/MarkupLimits.h"
#include "core/ProgramDir.h"
#include "pictures/PicturePaths.h"
#include "pictures/ReducedPng.h"
#include "pictures/Wmf.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <optional>
#include <QCoreApplication>

namespace lexicard {

namespace {

// Nothing a teacher puts in a picture list comes near these; they keep a corrupt
// or hostile file from taking the machine's memory.
constexpr qint64 MaxPictureFileBytes = 64 * 1024 * 1024;
constexpr int MaxPicturePixels = 16384;    // per side
constexpr int MaxVectorTwips = 1440 * 200; // 200 inches per side
// The largest image a vector picture is turned into for a picture box.
constexpr int MaxVectorImageSide = 2048;

class RasterPicture : public Picture
{
public:
    // `pixels` is the size the file gives; `image` may have been decoded smaller.
    RasterPicture(QImage image, QSize pixels)
        : Picture(pixels * TwipsPerBitmapPixel), m_image(std::move(image))
    {
    }
    void draw(QPainter &painter, const QRectF &target) const override
    {
        painter.drawImage(target, m_image);
    }
    QImage toImage() const override { return m_image; }
    bool isBitmap() const override { return true; }
    qint64 keptPixels() const override { return qint64(m_image.width()) * m_image.height(); }

private:
    QImage m_image;
};

class VectorPicture : public Picture
{
public:
    // `embeddedPixels`: those of the pictures the drawing holds, which the renderer keeps.
    VectorPicture(QSize natural, const QByteArray &svg, qint64 embeddedPixels)
        : Picture(natural), m_renderer(svg), m_embeddedPixels(embeddedPixels)
    {
    }
    void draw(QPainter &painter, const QRectF &target) const override
    {
        // A drawing may reach outside its own box: it stays in its cell.
        painter.save();
        painter.setClipRect(target, Qt::IntersectClip);
        m_renderer.render(&painter, target);
        painter.restore();
    }
    QImage toImage() const override
    {
        QSize pixels = naturalSizeTwips() / TwipsPerBitmapPixel;
        if (pixels.width() > MaxVectorImageSide || pixels.height() > MaxVectorImageSide)
            pixels.scale(MaxVectorImageSide, MaxVectorImageSide, Qt::KeepAspectRatio);
        QImage image(pixels.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        m_renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
        return image;
    }
    bool isValid() const { return m_renderer.isValid(); }
    qint64 keptPixels() const override { return m_embeddedPixels; }

private:
    mutable QSvgRenderer m_renderer;
    qint64 m_embeddedPixels;
};

[[noreturn]] void invalidPicture(const QString &name, const QString &why)
{
    fail(failure::InvalidPicture, QCoreApplication::translate("lexicard::Pictures", "Invalid picture: %1 (%2)").arg(name, why));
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
    const QString cutShort = QCoreApplication::translate("lexicard::Pictures", "the bitmap file is cut short");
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
        return QCoreApplication::translate("lexicard::Pictures", "%1 × %2 pixels is too large").arg(width).arg(height);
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

// Decodes at most `maxPixels` pixels: a larger picture is decoded smaller, in the
// proportions of its file. `size` gets the size the file gives.
QImage readImage(const QByteArray &bytes, const QByteArray &format, qint64 maxPixels,
                 QSize *size, QString *error)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(format.isEmpty());
    *size = reader.size();
    // A header may give no size, or one with no area: the decoded picture tells then.
    const bool sized = !size->isEmpty();
    if (sized && (size->width() > MaxPicturePixels || size->height() > MaxPicturePixels)) {
        *error = QCoreApplication::translate("lexicard::Pictures", "%1 × %2 pixels is too large").arg(size->width()).arg(size->height());
        return {};
    }
    const qint64 pixels = sized ? qint64(size->width()) * size->height() : 0;
    QSize kept;
    if (pixels > maxPixels) {
        const double scale = std::sqrt(double(maxPixels) / double(pixels));
        kept = QSize(std::max(1, int(size->width() * scale)),
                     std::max(1, int(size->height() * scale)));
        // JPEG decodes smaller by itself, PNG row by row into the smaller picture; Qt's
        // other readers decode whole and scale slower than is done below.
        if (reader.format() == "jpeg")
            reader.setScaledSize(kept);
        if (reader.format() == "png")
            return readReducedPng(bytes, *size, kept, error);
    }
    QImage image = reader.read();
    if (image.isNull()) {
        *error = reader.errorString();
        return image;
    }
    if (!sized)
        *size = image.size();
    if (kept.isValid() && image.size() != kept) {
        // Smoothing over a picture many times larger costs seconds: halve quickly first.
        if (image.width() > 2 * kept.width() && image.height() > 2 * kept.height())
            image = image.scaled(kept * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        image = image.scaled(kept, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

// The picture an <image> holds, as the SVG renderer reads it: an address that starts with
// "data" never names a file, and its bytes follow the last "base64,". Nothing for an
// image that names a file or an address; empty bytes when it holds nothing readable.
std::optional<QByteArray> heldPicture(const QXmlStreamAttributes &attributes)
{
    std::optional<QByteArray> held;
    for (const QXmlStreamAttribute &attribute : attributes) {
        if (attribute.name() != QStringLiteral("href"))
            continue;
        const QStringView href = attribute.value();
        if (!href.startsWith(QStringLiteral("data")))
            return std::nullopt;
        const qsizetype start = href.lastIndexOf(QStringLiteral("base64,"));
        held = start < 0 ? QByteArray() : QByteArray::fromBase64(href.mid(start + 7).toLatin1());
    }
    return held ? held : QByteArray(); // no address at all: nothing is read
}

// The <image> element as the drawing keeps it, or nothing when it is left out. Its
// picture is read by the renderer whole, and a drawing inside it with none of the checks
// made here: what it holds is kept only while the drawing's pixels stay within
// `*pixelsLeft`; a larger picture, or a drawing, is read by the program's own rules
// and put back as a PNG of the size left.
std::optional<QXmlStreamAttributes> keptImage(const QXmlStreamAttributes &attributes,
                                              qint64 *pixelsLeft, const QString &name)
{
    const std::optional<QByteArray> held = heldPicture(attributes);
    if (!held)
        return std::nullopt;
    if (held->isEmpty())
        return attributes;
    QBuffer buffer;
    buffer.setData(*held);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    // Qt's SVG reader reads the whole drawing, unchecked, just to tell its size.
    const bool bitmap = !format.isEmpty() && !format.startsWith("svg");
    const QSize size = bitmap ? reader.size() : QSize();
    const qint64 pixels = size.isValid() ? qint64(size.width()) * size.height() : 0;
    if (bitmap && pixels > 0 && pixels <= *pixelsLeft) {
        *pixelsLeft -= pixels;
        return attributes;
    }
    if (*pixelsLeft < MinKeptPixels)
        return std::nullopt;
    QImage image;
    try {
        image = pictureFromBytes(*held, {}, name, *pixelsLeft)->toImage();
    } catch (const Failure &) {
        return std::nullopt;
    }
    const qint64 drawn = qint64(image.width()) * image.height();
    if (drawn > *pixelsLeft) { // a drawing turns into up to 2,048 × 2,048 pixels
        const double scale = std::sqrt(double(*pixelsLeft) / double(drawn));
        image = image.scaled((QSizeF(image.size()) * scale).toSize().expandedTo(QSize(1, 1)),
                             Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    if (image.isNull())
        return std::nullopt;
    *pixelsLeft -= qint64(image.width()) * image.height();
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "PNG");
    QXmlStreamAttributes kept;
    for (const QXmlStreamAttribute &attribute : attributes) {
        if (attribute.name() == QStringLiteral("href"))
            kept.append(attribute.namespaceUri().toString(), attribute.name().toString(),
                        QStringLiteral("data:image/png;base64,") +
                            QString::fromLatin1(png.toBase64()));
        else
            kept.append(attribute);
    }
    return kept;
}

// The drawing as the SVG renderer gets it: images that name a file or an address are
// left out (the renderer would open them with none of the checks the program's own
// files get, and a named pipe would keep it waiting for ever), and so are style sheets
// named by processing instructions (the renderer opens those too); pictures the drawing
// holds itself keep within `maxPixels` together (`*keptPixels` gets how many they are).
// Entities are expanded, and the limits on nesting, attributes and entity text are kept.
QByteArray drawingWithoutOutsideFiles(const QByteArray &svg, const QString &name, qint64 maxPixels,
                                      qint64 *keptPixels)
{
    if (svg.startsWith("\x1f\x8b"))
        invalidPicture(name, QCoreApplication::translate("lexicard::Pictures", "compressed drawings (SVGZ) are not read"));
    if (const auto problem = markupProblem(QString::fromUtf8(svg)))
        invalidPicture(name, QCoreApplication::translate("lexicard::Pictures", "the drawing holds %1")
                                 .arg(*problem));
    QXmlStreamReader in(svg);
    QByteArray result;
    QXmlStreamWriter out(&result);
    int depth = 0;
    int skipDepth = 0; // inside an image left out
    qint64 pixelsLeft = maxPixels;
    while (!in.atEnd()) {
        switch (in.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (++depth > MaxMarkupDepth)
                invalidPicture(name, QCoreApplication::translate("lexicard::Pictures", "elements nested more than %L1 deep")
                                         .arg(MaxMarkupDepth));
            if (skipDepth)
                break;
            if (in.name() != QStringLiteral("image")) {
                out.writeCurrentToken(in);
                break;
            }
            const auto kept = keptImage(in.attributes(), &pixelsLeft, name);
            if (!kept) {
                skipDepth = depth;
                break;
            }
            out.writeStartElement(in.namespaceUri().toString(), in.name().toString());
            for (const QXmlStreamNamespaceDeclaration &declaration : in.namespaceDeclarations())
                out.writeNamespace(declaration.namespaceUri().toString(),
                                   declaration.prefix().toString());
            out.writeAttributes(*kept);
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!skipDepth)
                out.writeCurrentToken(in);
            if (depth == skipDepth)
                skipDepth = 0;
            --depth;
            break;
        case QXmlStreamReader::StartDocument:
        case QXmlStreamReader::EndDocument:
        case QXmlStreamReader::Characters:
            if (!skipDepth)
                out.writeCurrentToken(in);
            break;
        default: // the DTD (its entities are expanded already), processing instructions,
                 // comments, unknown entities
            break;
        }
    }
    if (in.hasError())
        invalidPicture(name, QCoreApplication::translate("lexicard::Pictures", "not a readable SVG drawing"));
    if (keptPixels)
        *keptPixels = maxPixels - pixelsLeft;
    return result;
}

PicturePtr svgPicture(const QByteArray &file, const QString &name, qint64 maxPixels)
{
    qint64 embeddedPixels = 0;
    const QByteArray svg = drawingWithoutOutsideFiles(file, name, maxPixels, &embeddedPixels);
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        invalidPicture(name, QCoreApplication::translate("lexicard::Pictures", "not a readable SVG drawing"));
    // Multiplied out in 64 bits: a drawing may claim any size.
    const QSize pixels = renderer.defaultSize();
    const qint64 width = qint64(pixels.width()) * TwipsPerBitmapPixel;
    const qint64 height = qint64(pixels.height()) * TwipsPerBitmapPixel;
    if (width <= 0 || height <= 0 || width > MaxVectorTwips || height > MaxVectorTwips)
        invalidPicture(name, QCoreApplication::translate("lexicard::Pictures", "the drawing has no usable size"));
    return std::make_shared<VectorPicture>(QSize(int(width), int(height)), svg, embeddedPixels);
}

} // namespace

PicturePtr pictureFromBytes(const QByteArray &bytes, const QString &suffixIn, const QString &name,
                            qint64 maxPixels)
{
    const QString suffix = suffixIn.toLower();
    if (bytes.isEmpty())
        invalidPicture(name, QCoreApplication::translate("lexicard::Pictures", "the file is empty"));

    if (wmf::looksLikeMetafile(bytes)) {
        wmf::Drawing drawing;
        try {
            drawing = wmf::toSvg(bytes);
        } catch (const Failure &failure) {
            invalidPicture(name, failure.description);
        }
        if (drawing.naturalTwips.isEmpty() || drawing.naturalTwips.width() > MaxVectorTwips ||
            drawing.naturalTwips.height() > MaxVectorTwips)
            invalidPicture(name, QCoreApplication::translate("lexicard::Pictures", "the metafile has no usable size"));
        qint64 embeddedPixels = 0;
        const QByteArray svg =
            drawingWithoutOutsideFiles(drawing.svg, name, maxPixels, &embeddedPixels);
        auto picture = std::make_shared<VectorPicture>(drawing.naturalTwips, svg, embeddedPixels);
        if (!picture->isValid())
            invalidPicture(name, QCoreApplication::translate("lexicard::Pictures", "the metafile could not be drawn"));
        return picture;
    }
    if (suffix == QStringLiteral("wmf"))
        invalidPicture(name, QCoreApplication::translate("lexicard::Pictures", "not a Windows metafile"));

    if (looksLikeSvg(bytes, suffix))
        return svgPicture(bytes, name, maxPixels);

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
    QSize size;
    QImage image = readImage(bytes, QByteArray(), maxPixels, &size, &error);
    // Content did not tell: try by suffix, then as a bitmap without its file header.
    if (image.isNull() && !suffix.isEmpty()) {
        QString bySuffix;
        image = readImage(bytes, suffix.toLatin1(), maxPixels, &size, &bySuffix);
    }
    if (image.isNull() && looksLikeHeaderlessDib(bytes)) {
        QString asDib;
        image = readImage(bytes, QByteArrayLiteral("dib"), maxPixels, &size, &asDib);
    }
    if (image.isNull())
        invalidPicture(name, error.isEmpty() ? QCoreApplication::translate("lexicard::Pictures", "unknown format") : error);
    return std::make_shared<RasterPicture>(std::move(image), size);
}

QString readableFileName(const QString &path)
{
    QString shown = path;
    for (QChar &c : shown) {
        if (c.unicode() < 0x20)
            c = QChar(0x2400 + c.unicode()); // the control pictures: NUL shows as U+2400
    }
    return shown;
}

PicturePtr loadPicture(const QString &stored, const QString &listPath, qint64 maxPixels,
                       FolderListings *folders)
{
    // A name that holds a NUL would be cut there by the system: another file.
    if (stored.contains(QChar(0)))
        invalidPicture(readableFileName(stored),
                       QCoreApplication::translate("lexicard::Pictures", "the file name holds a NUL character"));
    // A list's pictures may have travelled with it from another computer.
    // When nothing is found elsewhere, the stored path itself is read (never from the
    // working folder), so a folder or a pipe under that name is reported as what it is.
    QString path = resolvePicturePath(stored, listPath, folders);
    if (path.isEmpty())
        path = storedPicturePath(stored, listPath);
    if (path.isEmpty())
        fail(failure::FileNotFound, QCoreApplication::translate("lexicard::Pictures", "File not found: %1").arg(stored));
    // The type is checked before anything is read: a pipe would keep the read waiting.
    auto read = readRegularFile(path, MaxPictureFileBytes);
    if (const auto *problem = std::get_if<FileProblem>(&read)) {
        switch (problem->kind) {
        case FileProblem::Missing:
            fail(failure::FileNotFound, QCoreApplication::translate("lexicard::Pictures", "File not found: %1").arg(stored));
        case FileProblem::TooLarge:
            invalidPicture(path, QCoreApplication::translate("lexicard::Pictures", "the file is too large"));
        case FileProblem::Denied:
            fail(failure::PermissionDenied,
                 QCoreApplication::translate("lexicard::Pictures", "Permission denied: %1 (%2)").arg(path, problem->reason));
        case FileProblem::NotRegular:
        case FileProblem::Unreadable:
            break;
        }
        fail(failure::PathFileAccessError,
             QCoreApplication::translate("lexicard::Pictures", "Path/File access error: %1 (%2)").arg(path, problem->reason));
    }
    return pictureFromBytes(std::get<QByteArray>(read), QFileInfo(path).suffix(), path,
                            maxPixels);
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
            // Once the build's budget is spent, further pictures are kept small.
            const qint64 limit = std::clamp(m_pixelsLeft, MinKeptPixels, MaxKeptPixels);
            PicturePtr picture = loadPicture(path, m_listPath, limit, &m_folders);
            m_pixelsLeft -= picture->keptPixels();
            it = m_entries.insert(path, std::move(picture));
        } catch (const Failure &failure) {
            it = m_entries.insert(path, failure);
        }
    }
    if (const auto *failure = std::get_if<Failure>(&*it))
        throw *failure;
    return std::get<PicturePtr>(*it);
}

} // namespace lexicard
