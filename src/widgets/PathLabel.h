#pragma once

#include <QLabel>

namespace lexicard {

// A path shown in one line: shortened in the middle when it does not fit, so the file
// name stays in view; the whole path is its tool tip.
class PathLabel : public QLabel
{
public:
    using QLabel::QLabel;
    void setPath(const QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace lexicard
