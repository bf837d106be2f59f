#pragma once

#include <QObject>

class QAction;
class QMenu;
class QUndoStack;

namespace lexicard {

// Undo and Redo of a list's steps in an editor's Edit menu (Ctrl+Z, Ctrl+Shift+Z),
// each saying which step it takes back or does again. They act only while the editor
// allows it: not while an entry is being added or edited.
class UndoActions : public QObject
{
    Q_OBJECT
public:
    UndoActions(QMenu *menu, QUndoStack *stack);

    void setAllowed(bool allowed);
    QAction *undoAction() const { return m_undo; }
    QAction *redoAction() const { return m_redo; }

private:
    void refresh();

    QUndoStack *m_stack;
    QAction *m_undo;
    QAction *m_redo;
    bool m_allowed = true;
};

} // namespace lexicard
