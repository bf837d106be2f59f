/*
 * Builds a window's widgets from a table and keeps them in place as the window is resized. The
 * constructor creates, names and records each widget, then places them for the designed size;
 * follow() later recomputes the geometry from the same table entries. The parent widget owns the
 * widgets, and ControlSet only keeps pointers to them, so it must not be used after the parent is
 * gone.
 */
#include "editors/ui/PictureControls.h"

#include "editors/ui/PictureBox.h"
#include "widgets/Twips.h"

#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>

namespace lexicard::pictureui {

namespace {

QWidget *create(const Control &c, QWidget *parent)
{
    const QString caption = QString::fromUtf8(c.caption);
    switch (c.kind) {
    case Kind::Label:
    case Kind::WrapLabel: {
        auto *label = new QLabel(caption, parent);
        if (c.kind == Kind::WrapLabel) {
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        // Texts from the list are shown as they are, never as rich text.
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case Kind::Line: {
        auto *line = new QFrame(parent);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    }
    case Kind::TextBox:
        return new QLineEdit(caption, parent);
    case Kind::Button:
        return new QPushButton(caption, parent);
    case Kind::Option:
        return new QRadioButton(caption, parent);
    case Kind::EntryList:
        return new QListWidget(parent);
    case Kind::Picture:
    case Kind::FramedPicture:
        return new PictureBox(c.kind == Kind::FramedPicture, parent);
    case Kind::PlaceList:
        return new QComboBox(parent);
    case Kind::FolderTree:
        return new QTreeView(parent);
    case Kind::FileList:
        return new QListView(parent);
    }
    // The switch covers each Kind and has no default, so compilers can warn when a new one is not
    // handled.
    return new QWidget(parent);
}

} // namespace

ControlSet::ControlSet(QWidget *parent, const QList<Control> &table, QSize designTwips)
    : m_design(twips::toPixelsX(designTwips.width()), twips::toPixelsY(designTwips.height()))
{
    // Table order matters: widgets created earlier come first in the default tab order and lie
    // beneath later ones.
    for (const Control &c : table) {
        QWidget *w = create(c, parent);
        const QString name = QString::fromLatin1(c.name);
        w->setObjectName(name);
        // Both texts are read as C strings, so the table must use "" and not null for none.
        const char *accessible = *c.accessible ? c.accessible : c.caption;
        if (*accessible)
            w->setAccessibleName(QString::fromUtf8(accessible).remove(QLatin1Char('&')));
        w->setVisible(c.visible);
        m_placed.append({c, w});
        // Names should differ within a table, as a repeated one replaces the earlier entry here.
        m_byName.insert(name, w);
    }
    parent->setMinimumSize(m_design);
    follow(m_design);
}

// The name must be in the table; the assertion checks this only in builds that have assertions.
// get() casts without a check, so its type must suit the control's Kind.
QWidget *ControlSet::widget(const char *name) const
{
    QWidget *w = m_byName.value(QString::fromLatin1(name));
    Q_ASSERT_X(w, "ControlSet::widget", name);
    return w;
}

void ControlSet::follow(QSize parentPixels)
{
    const int dx = std::max(0, parentPixels.width() - m_design.width());
    const int dy = std::max(0, parentPixels.height() - m_design.height());
    for (const Placed &p : std::as_const(m_placed)) {
        const Control &c = p.control;
        // Computed from the design each time, so rounding does not add up over many resizes. If
        // the window is 200 pixels wider, moveX 50 shifts a control by 100 and growW 50 widens it
        // by 100. The height is at least one pixel, so a thin line does not vanish.
        p.widget->setGeometry(twips::toPixelsX(c.left) + dx * c.moveX / 100,
                              twips::toPixelsY(c.top) + dy * c.moveY / 100,
                              twips::toPixelsX(c.width) + dx * c.growW / 100,
                              std::max(1, twips::toPixelsY(c.height)) + dy * c.growH / 100);
    }
}

} // namespace lexicard::pictureui
