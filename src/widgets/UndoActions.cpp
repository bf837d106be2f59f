#include "widgets/UndoActions.h"

#include "widgets/NamedAction.h"

#include <QUndoStack>

namespace lexicard {

UndoActions::UndoActions(QMenu *menu, QUndoStack *stack)
    : QObject(menu), m_stack(stack),
      m_undo(addNamedAction(menu, "EditMenuUndoStep", QString(), QKeySequence(Qt::CTRL | Qt::Key_Z))),
      m_redo(addNamedAction(menu, "EditMenuRedoStep", QString(),
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)))
{
    connect(m_undo, &QAction::triggered, stack, [this] {
        if (m_allowed)
            m_stack->undo();
    });
    connect(m_redo, &QAction::triggered, stack, [this] {
        if (m_allowed)
            m_stack->redo();
    });
    for (auto signal : {&QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged})
        connect(stack, signal, this, &UndoActions::refresh);
    for (auto signal : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
        connect(stack, signal, this, &UndoActions::refresh);
    refresh();
}

void UndoActions::setAllowed(bool allowed)
{
    m_allowed = allowed;
    refresh();
}

void UndoActions::refresh()
{
    // One sentence with the step's name in it, so the key letter stays one; without a
    // step the place for the name is dropped.
    const auto named = [](QString sentence, const QString &step) {
        return step.isEmpty() ? sentence.remove(QStringLiteral("%1")).trimmed()
                              : sentence.arg(step);
    };
    //: %1 is the name of the step to undo, or nothing: the text must read well without it.
    m_undo->setText(named(tr("Und&o %1"), m_stack->canUndo() ? m_stack->undoText() : QString()));
    //: %1 is the name of the step to redo, or nothing: the text must read well without it.
    m_redo->setText(named(tr("&Redo %1"), m_stack->canRedo() ? m_stack->redoText() : QString()));
    m_undo->setEnabled(m_allowed && m_stack->canUndo());
    m_redo->setEnabled(m_allowed && m_stack->canRedo());
}

} // namespace lexicard
