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
    // The picture as an image of its natural size at 96 dpi (for picture boxes).
    virtual QImage toImage() const = 0;

protected:
    explicit Picture(QSize natural) : m_natural(natural) {}

private:
    QSize m_natural;
};

using PicturePtr = std::shared_ptr<const Picture>;

// Loads a picture file of any kind the program reads: BMP, DIB (with or without the
// file header), ICO, CUR, WMF (placeable or not), PNG, JPEG, GIF, SVG. A missing,
// unreadable or malformed file fails with a description; no bytes make it hang.
// The stored path is found as resolvePicturePath finds it for the list at `listPath`.
PicturePtr loadPicture(const QString &stored, const QString &listPath = {});

// Picture made from bytes already read (the suffix helps when content does not tell).
PicturePtr pictureFromBytes(const QByteArray &bytes, const QString &suffix,
                            const QString &nameForMessages);

// The free space picture: FREE in black capitals on white, 89 × 25 pixels.
PicturePtr freeSpacePicture();
QString freeSpacePicturePath();

// Loads each path once within a build; a failure is remembered and thrown again.
class PictureCache
{
public:
    // Pictures are looked for beside the list at `listPath` too.
    explicit PictureCache(QString listPath = {}) : m_listPath(std::move(listPath)) {}
    PicturePtr load(const QString &path);

private:
    QString m_listPath;
    QHash<QString, std::variant<PicturePtr, Failure>> m_entries;
};

// Bitmaps and icons are 96 pixels per inch.
inline constexpr int TwipsPerBitmapPixel = 15;

} // namespace lexicard
