#pragma once

class QSize;
class QWidget;

namespace lexicard::twips {

// Window and control sizes are given in twips (1440 per inch) and shown at the
// screen's logical DPI: 15 twips per pixel at 96 DPI.
int toPixelsX(int twips);
int toPixelsY(int twips);

// A size in twips in pixels.
QSize toPixels(QSize twips);

// Places `w` inside its parent; all four values in twips.
void place(QWidget *w, int left, int top, int width, int height);

} // namespace lexicard::twips
