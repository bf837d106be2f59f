/*
 * Builds a window's controls from a table of rows and places them again when the window grows.
 * ControlSet::build translates its copy of the table, makes each widget, and links labels and tab
 * order; follow computes new places from that same table. Both place through setPlace, which
 * mirrors in right-to-left holders and leaves a Mirror filter to repeat this on resize. Widgets
 * belong to their Qt parents; the set keeps plain pointers by name.
 */
#include "widgets/ControlSet.h"

#include "widgets/PathLabel.h"
#include "widgets/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>

namespace lexicard::controls {

// A doubled "&&" stands for a real ampersand, so it is parked as \x01 while the single marks are
// removed: "Save && &Close" becomes "Save & Close".
QString plainCaption(const QString &caption)
{
    QString plain = caption;
    plain.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    plain.remove(QLatin1Char('&'));
    plain.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return plain;
}

namespace {

QWidget *make(const Control &c, QWidget *parent)
{
    switch (c.kind) {
    case Kind::Label: {
        auto *label = new QLabel(c.caption, parent);
        // The height is in twips, as in the table: a label of 300 or less stays on one line.
        label->setWordWrap(c.height > 300);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case Kind::Caption:
        return new QLabel(c.caption, parent);
    case Kind::PlainLabel: {
        auto *label = new QLabel(c.caption, parent);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case Kind::PathLabel:
        return new PathLabel(c.caption, parent);
    case Kind::Frame:
        return new QGroupBox(c.caption, parent);
    case Kind::Line: {
        auto *line = new QFrame(parent);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    }
    case Kind::LineEdit: {
        auto *edit = new QLineEdit(parent);
        edit->setText(c.caption);
        return edit;
    }
    case Kind::TextEdit: {
        auto *edit = new QPlainTextEdit(parent);
        edit->setPlainText(c.caption);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Tab moves on to the next control instead of typing a tab into the text.
        edit->setTabChangesFocus(true);
        return edit;
    }
    case Kind::List: {
        auto *list = new QListWidget(parent);
        list->setUniformItemSizes(true);
        return list;
    }
    case Kind::ListView: {
        auto *list = new QListView(parent);
        list->setUniformItemSizes(true);
        return list;
    }
    case Kind::Tree:
        return new QTreeView(parent);
    case Kind::ComboBox:
        return new QComboBox(parent);
    case Kind::Button:
        return new QPushButton(c.caption, parent);
    case Kind::Check:
        return new QCheckBox(c.caption, parent);
    case Kind::Option:
        return new QRadioButton(c.caption, parent);
    case Kind::Custom:
        // A Custom row must bring its `make`, which has to create the widget inside the given
        // parent.
        Q_ASSERT_X(c.make, "controls::make", qPrintable(c.name));
        return c.make(parent);
    }
    return nullptr;
}

// Kinds whose caption is a text of the program; the others' is content (a box's first
// text, a path, a file's text), never translated.
bool showsCaption(Kind kind)
{
    switch (kind) {
    case Kind::Label:
    case Kind::Caption:
    case Kind::Frame:
    case Kind::Button:
    case Kind::Check:
    case Kind::Option:
        return true;
    default:
        return false;
    }
}

// Right to left (Arabic), a table's controls are placed as in a mirror: a row's left
// is its distance from the holder's right edge. Each control keeps the place the table
// gives it from the left; when its holder changes width the mirror places it again,
// unless the window's own code has placed it since (that code places it itself).
const char *const TablePlace = "lexicardTablePlace";
const char *const MirroredPlace = "lexicardMirroredPlace";
const char *const HasMirror = "lexicardHasMirror";

// In a holder 400 wide, a control at 10 with width 100 moves to 400 - 10 - 100 = 290; top and size
// stay.
QRect mirrored(const QRect &fromLeft, int holderWidth)
{
    return QRect(holderWidth - fromLeft.x() - fromLeft.width(), fromLeft.y(), fromLeft.width(),
                 fromLeft.height());
}

// Mirrors a holder's controls again at each resize. It is a child of the holder and goes with it;
// the HasMirror property keeps setPlace from adding a second one.
class Mirror : public QObject
{
public:
    explicit Mirror(QWidget *holder) : QObject(holder) { holder->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            auto *holder = static_cast<QWidget *>(watched);
            for (QObject *child : holder->children()) {
                auto *w = qobject_cast<QWidget *>(child);
                // Skips children without a table place, and those no longer where the mirror last
                // put them.
                if (!w || !w->property(TablePlace).isValid() ||
                    w->geometry() != w->property(MirroredPlace).toRect())
                    continue;
                w->setGeometry(mirrored(w->property(TablePlace).toRect(), holder->width()));
                w->setProperty(MirroredPlace, w->geometry());
            }
        }
        // The event is only watched, so the holder still handles its own resize.
        return false;
    }
};

// Left to right, this is a plain setGeometry. Right to left, it also records the unmirrored place
// and the resulting one, which Mirror needs at the next resize.
void setPlace(QWidget *w, const QRect &fromLeft)
{
    QWidget *holder = w->parentWidget();
    if (!holder || !holder->isRightToLeft()) {
        w->setGeometry(fromLeft);
        return;
    }
    if (!holder->property(HasMirror).toBool()) {
        new Mirror(holder);
        holder->setProperty(HasMirror, true);
    }
    w->setGeometry(mirrored(fromLeft, holder->width()));
    w->setProperty(TablePlace, fromLeft);
    // As placed: a control's minimum size may have made it larger than asked.
    w->setProperty(MirroredPlace, w->geometry());
}

} // namespace

void ControlSet::build(QWidget *parent, const QList<Control> &table, const char *context)
{
    // Translation changes this copy, not the caller's table, which may be shared.
    m_table = table;
    if (context) {
        for (Control &c : m_table) {
            if (!c.caption.isEmpty() && showsCaption(c.kind))
                c.caption = QCoreApplication::translate(context, c.caption.toUtf8().constData());
            if (!c.accessibleName.isEmpty())
                c.accessibleName =
                    QCoreApplication::translate(context, c.accessibleName.toUtf8().constData());
        }
    }
    QWidget *previous = nullptr;
    QLabel *pendingBuddy = nullptr;
    for (const Control &c : std::as_const(m_table)) {
        // A frame is looked up among the widgets made so far, so its row must come before the rows
        // inside it.
        QWidget *holder = c.frame.isEmpty() ? parent : m_widgets.value(c.frame);
        Q_ASSERT_X(holder, "ControlSet::build", qPrintable(c.frame));
        QWidget *w = make(c, holder);
        w->setObjectName(c.name);
        w->setAccessibleName(c.accessibleName.isEmpty() ? plainCaption(c.caption)
                                                        : c.accessibleName);
        setPlace(w, QRect(twips::toPixelsX(c.left), twips::toPixelsY(c.top),
                          twips::toPixelsX(c.width), twips::toPixelsY(c.height)));
        if (!c.visible)
            w->hide();
        // A caption becomes the buddy of a line edit in the very next row, so its key letter moves
        // the focus there. Any row in between breaks the link.
        if (pendingBuddy && c.kind == Kind::LineEdit)
            pendingBuddy->setBuddy(w);
        pendingBuddy = c.kind == Kind::Caption ? static_cast<QLabel *>(w) : nullptr;
        // Widgets that take no focus are passed over, so the tab chain joins the focusable ones in
        // table order.
        if (w->focusPolicy() != Qt::NoFocus) {
            if (previous)
                QWidget::setTabOrder(previous, w);
            previous = w;
        }
        m_widgets.insert(c.name, w);
    }
}

// Computes from the table's design places, not the current ones, so repeated calls do not add up.
// `extra` is the whole growth since the design size.
void ControlSet::follow(QSize extra)
{
    // A window smaller than its design counts as no growth, so controls do not shrink or move
    // inwards.
    const int dw = std::max(0, extra.width());
    const int dh = std::max(0, extra.height());
    for (const Control &c : std::as_const(m_table)) {
        QWidget *w = m_widgets.value(c.name);
        const Follow &f = c.follow;
        // With 90 extra pixels of width, a left share of 50 moves a control 45 pixels and a width
        // share of 100 widens it by 90. Integer division drops fractions of a pixel.
        setPlace(w, QRect(twips::toPixelsX(c.left) + dw * f.left / 100,
                          twips::toPixelsY(c.top) + dh * f.top / 100,
                          twips::toPixelsX(c.width) + dw * f.width / 100,
                          twips::toPixelsY(c.height) + dh * f.height / 100));
    }
}

} // namespace lexicard::controls
