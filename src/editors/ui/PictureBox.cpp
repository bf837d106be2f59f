/*
 * Shows one picture scaled and centred inside a frame; painting works outwards in, from
 * pictureArea() for the room to drawnArea() for the picture itself.
 */
#include "editors/ui/PictureBox.h"

#include <QFileInfo>
#include <QPainter>

namespace lexicard {

PictureBox::PictureBox(bool bordered, QWidget *parent) : QFrame(parent)
{
    if (bordered)
        setFrameStyle(QFrame::Box | QFrame::Plain);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void PictureBox::setPicture(PicturePtr picture, const QString &path)
{
    m_picture = std::move(picture);
    // Tests the member, as the parameter has just been moved from.
    m_path = m_picture ? path : QString();
    setAccessibleDescription(m_picture ? QFileInfo(path).fileName() : QString());
    update();
}

void PictureBox::clear()
{
    setPicture(nullptr, QString());
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (!m_picture)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_picture->draw(painter, drawnArea());
}

QRectF PictureBox::drawnArea() const
{
    const QRectF room = pictureArea();
    if (!m_picture || m_picture->naturalSizeTwips().isEmpty())
        return room;
    // Only the proportions of the natural size count: a square picture in a room of 200 by 100 is
    // drawn 100 by 100, starting 50 from the left.
    const QSizeF shown = QSizeF(m_picture->naturalSizeTwips()).scaled(room.size(), Qt::KeepAspectRatio);
    return QRectF(room.center() - QPointF(shown.width(), shown.height()) / 2, shown);
}

QRectF PictureBox::pictureArea() const
{
    const QRectF box(contentsRect());
    if (!m_designSize.isValid() ||
        (width() <= m_designSize.width() && height() <= m_designSize.height()))
        return box;
    // Takes the frame off the design size. With a one-pixel frame, a design of 102 by 102 and a
    // box now 302 by 202, the room is 200 by 200 within 300 by 200.
    const QSizeF design = QSizeF(m_designSize) - QSizeF(width(), height()) + box.size();
    const QSizeF shown = design.scaled(box.size(), Qt::KeepAspectRatio);
    return QRectF(box.center() - QPointF(shown.width(), shown.height()) / 2, shown);
}

} // namespace lexicard
