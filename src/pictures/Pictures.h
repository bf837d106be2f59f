#pragma once

#include <QHash>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <memory>
#include <utility>
#include <variant>

#include "core/Failure.h"
#include "pictures/PicturePaths.h"

class QPainter;

namespace lexicard {

// A loaded picture: its natural size and a way to draw it into any rectangle.
// Bitmaps and icons draw as images, metafiles and SVG as vectors.
class Picture
{
public:
    virtual ~Picture() = default;
    QSize naturalSizeTwips() const { return m_natural; }
    virtual void draw(QPainter &painter, const QRectF &target) const = 0;
    // The picture as an image of its natural size at 96 dpi (for picture boxes); a
    // vector picture at most 2,048 pixels a side.
    virtual QImage toImage() const = 0;
    // Whether the picture is made of pixels (toImage() is the picture itself).
    virtual bool isBitmap() const { return false; }
    // The pixels kept in memory for drawing (none for vector pictures).
    virtual qint64 keptPixels() const { return 0; }

protected:
    explicit Picture(QSize natural) : m_natural(natural) {}

private:
    QSize m_natural;
};

using PicturePtr = std::shared_ptr<const Picture>;

// A bitmap of more pixels than this is decoded smaller (about 1,400 × 1,400, over
// 4 inches at 300 dpi): what is kept is what a card cell shows, not the file.
inline constexpr qint64 MaxKeptPixels = 2'000'000;
// The smallest a bitmap is kept once a build's budget is spent (256 × 256).
inline constexpr qint64 MinKeptPixels = 65'536;
// The pixels one build keeps for all its bitmaps (128 MB) before it keeps them small.
inline constexpr qint64 BuildPixelBudget = 32'000'000;

class FolderListings;

// Loads a picture file of any kind the program reads: BMP, DIB (with or without the
// file header), ICO, CUR, WMF (placeable or not), PNG, JPEG, GIF, SVG. A missing,
// unreadable or malformed file fails with a description; no bytes make it hang, and
// nothing outside the file is opened (images an SVG drawing names by address are left
// out). The stored path is found as resolvePicturePath finds it for the list at
// `listPath`, listing folders through `folders` when given. A bitmap is kept at most
// `maxPixels` large; its natural size stays that of the file.
PicturePtr loadPicture(const QString &stored, const QString &listPath = {},
                       qint64 maxPixels = MaxKeptPixels, FolderListings *folders = nullptr);

// Picture made from bytes already read (the suffix helps when content does not tell).
PicturePtr pictureFromBytes(const QByteArray &bytes, const QString &suffix,
                            const QString &nameForMessages, qint64 maxPixels = MaxKeptPixels);

// `path` with control characters shown as their pictures (a NUL as U+2400), for messages.
QString readableFileName(const QString &path);

// The free space picture: FREE in black capitals on white, 89 × 25 pixels.
PicturePtr freeSpacePicture();
QString freeSpacePicturePath();

// Loads each path once within a build; a failure is remembered and thrown again.
// Folders are listed once for the build, and its bitmaps share one memory budget.
class PictureCache
{
public:
    // Pictures are looked for beside the list at `listPath` too.
    explicit PictureCache(QString listPath = {}) : m_listPath(std::move(listPath)) {}
    PicturePtr load(const QString &path);

private:
    QString m_listPath;
    QHash<QString, std::variant<PicturePtr, Failure>> m_entries;
    FolderListings m_folders;
    qint64 m_pixelsLeft = BuildPixelBudget;
};

// Bitmaps and icons are 96 pixels per inch.
inline constexpr int TwipsPerBitmapPixel = 15;

} // namespace lexicard
