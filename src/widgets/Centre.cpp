/*
 * Centres a window, its frame included, on its screen or else the primary one; with no screen it
 * does nothing.
 */
#include "widgets/Centre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace lexicard {

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Starting from the screen's own origin matters with several screens: at x = 1920 and 1920
    // wide, an 800-wide window goes to 2480.
    const QRect s = screen->geometry();
    const QSize size = window->frameGeometry().size();
    window->move(s.x() + (s.width() - size.width()) / 2, s.y() + (s.height() - size.height()) / 2);
}

} // namespace lexicard
