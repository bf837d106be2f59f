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
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width());
    style()->drawItemText(&painter, area, int(alignment()), palette(), isEnabled(), shown,
                          foregroundRole());
}

} // namespace lexicard
