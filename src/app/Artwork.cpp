/*
 * Renders SVG files from the program directory, afresh on each call, into a multi-size icon or
 * onto a caller's painter, giving a null icon or false when the file cannot be loaded.
 */
#include "app/Artwork.h"

#include "core/ProgramDir.h"

#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace lexicard::artwork {

namespace {

QString dataFile(const char *name)
{
    return QDir(programDirectory()).filePath(QString::fromLatin1(name));
}

} // namespace

QIcon programIcon()
{
    // Rendered here rather than through an icon plugin, which may not be installed.
    QSvgRenderer svg(dataFile("lexicard.svg"));
    if (!svg.isValid())
        return {};
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pm(size, size);
        // A new pixmap holds undefined pixels, which would show around the drawing.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p, QRectF(0, 0, size, size));
        // Painting must end before the icon takes the pixmap.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

bool drawTitlePicture(QPainter &painter, const QRectF &target)
{
    QSvgRenderer svg(dataFile("title.svg"));
    if (!svg.isValid())
        return false;
    svg.render(&painter, target);
    return true;
}

} // namespace lexicard::artwork
