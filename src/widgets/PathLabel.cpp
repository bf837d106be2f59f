#include "widgets/PathLabel.h"

#include <QPainter>
#include <QStyle>

namespace lexicard {

void PathLabel::setPath(const QString &path)
{
    setText(path);
    setToolTip(path);
}

void PathLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width());
    // A path reads left to right even in a right-to-left window; isolated, its
    // leading slash stays at its start.
    if (layoutDirection() == Qt::RightToLeft)
        shown = QChar(0x2066) + shown + QChar(0x2069);
    style()->drawItemText(&painter, area, int(alignment()), palette(), isEnabled(), shown,
                          foregroundRole());
}

} // namespace lexicard
