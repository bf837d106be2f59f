#pragma once

#include <QWidget>

namespace lexicard {

class PrintSurface;

// Shows one page of a recorded document on a sheet of paper with a shadow, centred in
// its area. At 100 percent a page has its real size at the screen's logical DPI.
// Only the page shown is painted.
class PageView : public QWidget
{
    Q_OBJECT
public:
    explicit PageView(QWidget *parent = nullptr);

    void setSurface(const PrintSurface *surface);
    void setPage(int index); // 0-based
    void setZoom(int percent);
    int page() const { return m_page; }
    int zoom() const { return m_zoom; }

    // Size of the paper on screen in pixels at the current zoom.
    QSize paperSize() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateSize();
    QRect paperRect() const;
    double pixelsPerTwip() const;

    const PrintSurface *m_surface = nullptr;
    int m_page = 0;
    int m_zoom = 100;
};

} // namespace lexicard
