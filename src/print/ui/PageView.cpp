/*
 * Paints one page of a PrintSurface on a white sheet over a grey ground. A change of surface or
 * zoom recomputes the minimum size, which lets a surrounding scroll area know when it needs scroll
 * bars, while a change of page only repaints. Sizes come from the surface in twips and pass
 * through pixelsPerTwip, so the sheet and its contents scale together. The surface is borrowed and
 * has to outlive its use here.
 */
#include "print/ui/PageView.h"

#include "print/PrintSurface.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace lexicard {

namespace {
constexpr int Border = 16; // grey space around the paper
constexpr int Shadow = 5;
} // namespace

PageView::PageView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PageView"));
    setAccessibleName(tr("Page"));
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PageView::setSurface(const PrintSurface *surface)
{
    m_surface = surface;
    updateSize();
    update();
}

void PageView::setPage(int index)
{
    m_page = index;
    update();
}

void PageView::setZoom(int percent)
{
    m_zoom = percent;
    updateSize();
    update();
}

double PageView::pixelsPerTwip() const
{
    // A twip is 1/1440 inch: at 96 DPI and 50 percent, paper 12240 twips wide becomes 408 pixels.
    return m_zoom / 100.0 * logicalDpiX() / 1440.0;
}

QSize PageView::paperSize() const
{
    if (!m_surface)
        return {};
    const QSize twips = m_surface->pageSizeTwips();
    const double scale = pixelsPerTwip();
    return QSize(int(std::lround(twips.width() * scale)), int(std::lround(twips.height() * scale)));
}

QSize PageView::sizeHint() const
{
    return paperSize() + QSize(2 * Border + Shadow, 2 * Border + Shadow);
}

void PageView::updateSize()
{
    setMinimumSize(sizeHint());
    updateGeometry();
}

QRect PageView::paperRect() const
{
    const QSize paper = paperSize();
    // Centred when there is room, otherwise from the border so scrolling reaches every edge.
    const int x = std::max(Border, (width() - Shadow - paper.width()) / 2);
    const int y = std::max(Border, (height() - Shadow - paper.height()) / 2);
    return QRect(QPoint(x, y), paper);
}

void PageView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor(0x80, 0x80, 0x80));
    // With no surface or a page out of range, only the grey ground is left; it must be filled
    // first, since WA_OpaquePaintEvent makes Qt erase nothing.
    if (!m_surface || m_page < 0 || m_page >= m_surface->pageCount())
        return;
    const QRect paper = paperRect();
    painter.fillRect(paper.translated(Shadow, Shadow), QColor(0x40, 0x40, 0x40));
    painter.fillRect(paper, Qt::white);
    if (!event->rect().intersects(paper))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(paper.intersected(event->rect()));
    painter.translate(paper.topLeft());
    m_surface->renderPage(painter, m_page, pixelsPerTwip());
    painter.restore();
    painter.setPen(QColor(0x20, 0x20, 0x20));
    // Drawn after restore() has lifted the clip, because this outline runs just outside the paper.
    painter.drawRect(paper.adjusted(-1, -1, 0, 0));
}

} // namespace lexicard
