#pragma once

#include <QAction>
#include <QWidget>

namespace lexicard {

// Commands whose windows this version does not have yet: shown with their
// captions, but disabled and saying why.
inline QString notAvailableText()
{
    return QStringLiteral("Not available in this version");
}

inline void markNotAvailable(QAction *action)
{
    action->setEnabled(false);
    action->setToolTip(notAvailableText());
    action->setStatusTip(notAvailableText());
}

inline void markNotAvailable(QWidget *widget)
{
    widget->setEnabled(false);
    widget->setToolTip(notAvailableText());
}

} // namespace lexicard
