#pragma once

#include <QIcon>
#include <QString>

class QPainter;
class QRectF;

namespace lexicard::artwork {

// The program icon, drawn from lexicard.svg in the program directory.
QIcon programIcon();
// Draws the title picture (title.svg) over `target`; false when it is missing.
bool drawTitlePicture(QPainter &painter, const QRectF &target);

} // namespace lexicard::artwork
