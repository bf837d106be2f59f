#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QString>

namespace lexicard {

// A menu entry named for the tests and the settings tables that find it by name.
inline QAction *addNamedAction(QMenu *menu, const char *name, const QString &text,
                               const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

} // namespace lexicard
