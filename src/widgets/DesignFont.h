#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

namespace lexicard {

// Names a window (the tests and the settings tables find it by that name), titles it,
// and gives it the font its layout table was measured in: Arial, 8.25 points.
inline void setUpWindow(QWidget *window, const QString &objectName, const QString &title)
{
    window->setObjectName(objectName);
    window->setWindowTitle(title);
    QFont designFont(QStringLiteral("Arial"));
    designFont.setPointSizeF(8.25);
    window->setFont(designFont);
}

} // namespace lexicard
