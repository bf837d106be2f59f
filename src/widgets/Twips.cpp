/*
 * Converts twips to pixels, separately for each axis because a screen's horizontal and vertical
 * DPI may differ. The DPI is read from the primary screen at each call, with 96 when there is no
 * screen.
 */
#include "widgets/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSize>
#include <QWidget>
#include <cmath>

namespace lexicard::twips {

namespace {

double dpi(bool horizontal)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 96.0;
    return horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
}

int convert(int twips, bool horizontal)
{
    // Rounds to the nearest pixel: 100 twips at 96 DPI are 6.67, so 7.
    return int(std::lround(twips * dpi(horizontal) / 1440.0));
}

} // namespace

int toPixelsX(int twips)
{
    return convert(twips, true);
}

int toPixelsY(int twips)
{
    return convert(twips, false);
}

QSize toPixels(QSize twips)
{
    return {toPixelsX(twips.width()), toPixelsY(twips.height())};
}

void place(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(toPixelsX(left), toPixelsY(top), toPixelsX(width), toPixelsY(height));
}

} // namespace lexicard::twips
