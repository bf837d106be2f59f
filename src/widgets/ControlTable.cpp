/*
 * Turns a table of rows into child widgets in a single pass. For each row, make() picks the widget
 * class and buildControls() names the widget, places it in twips and files it by name if it is a
 * frame, so that later rows can be put inside it. A frame's row therefore has to stand above the
 * rows that name it.
 */
#include "widgets/ControlTable.h"

#include "widgets/Twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace lexicard {

namespace {

QWidget *make(const ControlRow &row, QWidget *parent)
{
    const QString caption = QString::fromUtf8(row.caption);
    switch (row.kind) {
    case ControlKind::Frame:
        return new QGroupBox(caption, parent);
    case ControlKind::Label:
        return new QLabel(caption, parent);
    case ControlKind::Line: {
        auto *line = new QFrame(parent);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    }
    case ControlKind::Option:
        return new QRadioButton(caption, parent);
    case ControlKind::Check:
        return new QCheckBox(caption, parent);
    case ControlKind::Command:
        return new QPushButton(caption, parent);
    case ControlKind::Text: {
        auto *box = new QLineEdit(parent);
        box->setAccessibleName(caption);
        return box;
    }
    }
    return nullptr;
}

} // namespace

void buildControls(QWidget *parent, std::span<const ControlRow> rows)
{
    QHash<QString, QWidget *> frames;
    QLabel *pendingBuddy = nullptr;
    for (const ControlRow &row : rows) {
        const QString frameName = QString::fromLatin1(row.frame);
        QWidget *holder = frameName.isEmpty() ? parent : frames.value(frameName);
        // A frame name not yet filed looks up as null; an empty name means the window's own
        // `parent`.
        Q_ASSERT(holder);
        QWidget *control = make(row, holder);
        const QString name = QString::fromLatin1(row.name);
        if (!name.isEmpty())
            control->setObjectName(name);
        twips::place(control, row.left, row.top, row.width, row.height);
        if (row.kind == ControlKind::Frame)
            frames.insert(name, control);
        if (pendingBuddy && row.kind == ControlKind::Text)
            pendingBuddy->setBuddy(control);
        // Any row but a label clears this, so in the order Label, Line, Text the label gets no
        // buddy.
        pendingBuddy = row.kind == ControlKind::Label ? static_cast<QLabel *>(control) : nullptr;
    }
}

} // namespace lexicard
