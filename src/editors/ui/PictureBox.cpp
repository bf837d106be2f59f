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
    m_picture->draw(painter, QRectF(contentsRect()));
}

} // namespace lexicard
