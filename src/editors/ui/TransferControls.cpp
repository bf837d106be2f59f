/*
 * Holds the control tables of the new list dialog and the word transfer window, and the builder
 * that turns such a table into widgets. The builder walks the rows once, makes a widget for each,
 * names and places it, and records it by name so that later rows can sit inside an earlier frame.
 * PathLabel is the one widget type defined here; it keeps the whole path and shortens it only
 * while painting.
 */
#include "editors/ui/TransferControls.h"

#include "widgets/Twips.h"

#include <QAbstractItemView>
#include <QFrame>
#include <QGroupBox>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace lexicard::controls {

const QList<Control> &newListControls()
{
    static const QList<Control> table = {
        {Kind::Option, QStringLiteral("CreateOption0"), QStringLiteral("Create by entering words"),
         480, 420, 3975, 285},
        {Kind::Option, QStringLiteral("CreateOption1"),
         QStringLiteral("Create by transferring words from another word list"), 480, 720, 4140,
         285},
        {Kind::Button, QStringLiteral("OKCommand"), QStringLiteral("OK"), 4740, 120, 1200, 375},
        {Kind::Button, QStringLiteral("CancelCommand"), QStringLiteral("Cancel"), 4740, 600, 1200,
         375},
    };
    return table;
}

const QList<Control> &transferControls()
{
    // The columns fill the design width exactly: 120 + 3390 + 240 + 3390 + 120 = 7260. The list
    // captions end at 1200 + 255 = 1455, where the lists begin, and the lists end 120 above the
    // Add and Delete buttons. Frame1 has to come before the four rows that name it.
    static const QList<Control> table = {
        {Kind::Line, QStringLiteral("Line1"), {}, 0, 0, TransferWidth, 30},
        {Kind::Frame, QStringLiteral("Frame1"), {}, 120, 90, 5520, 900},
        {Kind::Label, QStringLiteral("SourceCaption"), QStringLiteral("Source Word List:"), 120,
         180, 1860, 255, QStringLiteral("Frame1")},
        {Kind::PathLabel, QStringLiteral("SourceName"), QStringLiteral("Source word list file"),
         2040, 180, 3360, 255, QStringLiteral("Frame1")},
        {Kind::Label, QStringLiteral("DestinationCaption"), QStringLiteral("Destination Word List:"),
         120, 540, 1860, 255, QStringLiteral("Frame1")},
        {Kind::PathLabel, QStringLiteral("DestinationName"),
         QStringLiteral("Destination word list file"), 2040, 540, 3360, 255,
         QStringLiteral("Frame1")},
        {Kind::Button, QStringLiteral("OKCommand"), QStringLiteral("Save and Exit"), 5700, 120,
         TransferCommandWidth, TransferButtonHeight},
        {Kind::Button, QStringLiteral("CancelCommand"), QStringLiteral("Cancel"), 5700, 600,
         TransferCommandWidth, TransferButtonHeight},
        {Kind::Label, QStringLiteral("SourceLabel"), QStringLiteral("Source"), 120, 1200, 3390,
         255},
        {Kind::List, QStringLiteral("DatabaseListBox"), QStringLiteral("Source"), 120,
         TransferListTop, 3390, 3000},
        {Kind::Button, QStringLiteral("AddButton"), QStringLiteral("Add"), 120, 4575, 1095,
         TransferButtonHeight},
        {Kind::Label, QStringLiteral("DestinationLabel"), QStringLiteral("Destination"), 3750,
         1200, 3390, 255},
        {Kind::List, QStringLiteral("CustomWordListBox"), QStringLiteral("Destination"), 3750,
         TransferListTop, 3390, 3000},
        {Kind::Button, QStringLiteral("DeleteButton"), QStringLiteral("Delete"), 3750, 4575, 1095,
         TransferButtonHeight},
    };
    return table;
}

QHash<QString, QWidget *> build(const QList<Control> &table, QWidget *form)
{
    QHash<QString, QWidget *> made;
    for (const Control &c : table) {
        // Places count from the parent's corner, so SourceCaption at 120, 180 inside Frame1 at
        // 120, 90 appears at 240, 270 on the form. A frame name not built yet falls back to the
        // form, and the control would then land at the wrong place.
        QWidget *parent = c.frame.isEmpty() ? form : made.value(c.frame, form);
        QWidget *w = nullptr;
        // Each Kind needs a case here, because w is used right after the switch without a null
        // check.
        switch (c.kind) {
        case Kind::Label:
            w = new QLabel(c.caption, parent);
            break;
        case Kind::PathLabel: {
            auto *label = new PathLabel(parent);
            label->setAccessibleName(c.caption);
            w = label;
            break;
        }
        case Kind::Frame: {
            auto *frame = new QGroupBox(c.caption, parent);
            w = frame;
            break;
        }
        case Kind::Line: {
            auto *line = new QFrame(parent);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            w = line;
            break;
        }
        case Kind::List: {
            auto *list = new QListWidget(parent);
            list->setSelectionMode(QAbstractItemView::ExtendedSelection);
            list->setAccessibleName(c.caption);
            list->setUniformItemSizes(true); // long lists stay quick to fill
            w = list;
            break;
        }
        case Kind::Button:
            w = new QPushButton(c.caption, parent);
            break;
        // Radio buttons with the same parent exclude each other, so the two create options need no
        // button group. Neither is checked here.
        case Kind::Option:
            w = new QRadioButton(c.caption, parent);
            break;
        }
        w->setObjectName(c.name);
        twips::place(w, c.left, c.top, c.width, c.height);
        // Names must be unique within a table: a second control of the same name would replace the
        // first in the hash, though both would stay on the form.
        made.insert(c.name, w);
    }
    return made;
}

// Stores the full path as the label's text, so text() still returns it whole when the display is
// shortened.
void PathLabel::setPath(const QString &path)
{
    setText(path);
    setToolTip(path);
}

void PathLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    // Shortening is worked out afresh at each paint from the current width, so a resized label
    // needs no extra handling.
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width());
    // This replaces QLabel's own painting, so alignment, palette and the disabled look have to be
    // passed on by hand.
    style()->drawItemText(&painter, area, int(alignment()), palette(), isEnabled(), shown,
                          foregroundRole());
}

} // namespace lexicard::controls
