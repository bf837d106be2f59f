#pragma once

class QWidget;

namespace lexicard {

// Puts a window in the middle of its screen:
// left = (screen width - window width) / 2, top = (screen height - window height) / 2.
void centreOnScreen(QWidget *window);

} // namespace lexicard
