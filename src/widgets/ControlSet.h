#pragma once

#include <QHash>
#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>

namespace lexicard::controls {

enum class Kind {
    Label,      // text; word-wrapped, top-aligned when taller than one line
    Caption,    // one line of text as Qt aligns it; directly before a LineEdit, its buddy
    PlainLabel, // text from a file, never read as rich text; word-wrapped, from the top
    PathLabel,  // a path in one line, shortened in the middle (PathLabel)
    Frame,      // a captioned group box; later rows name it as their frame
    Line,       // a sunken horizontal line
    LineEdit,   // one-line text box
    TextEdit,   // several lines, vertical scroll bar
    List,       // list box
    ListView,   // list box over a model the window sets
    Tree,       // tree over a model the window sets
    ComboBox,   // drop-down list
    Button,
    Check,
    Option,
    Custom, // made by the row's `make`: a widget only the window knows
};

// How a control follows a window enlarged beyond its design size: the share, in
// percent, of the extra width added to its left and width, and of the extra height
// added to its top and height.
struct Follow
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// One row of a window's control table: place and size in twips, relative to its frame
// (or to the parent the table is built in when `frame` is empty).
struct Control
{
    Kind kind;
    QString name;    // object name, the name the window's code uses
    // With '&' before the key letter where it has one. A table built with a context
    // marks its captions and accessible names with QT_TRANSLATE_NOOP(context, "...").
    QString caption;
    int left;
    int top;
    int width;
    int height;
    QString accessibleName = {}; // empty: the caption without '&'
    Follow follow = {};
    QString frame = {}; // name of an earlier Frame row it sits in
    bool visible = true;
    std::function<QWidget *(QWidget *parent)> make = {}; // for Kind::Custom
};

// The controls a table made, by name, and their placing when the window grows.
class ControlSet
{
public:
    // Makes every control of `table` inside `parent`, in table order (which is the
    // tab order), and places it. With a `context` (the translation context the table
    // marks its texts in, one per window), captions and accessible names are shown in
    // the interface's language; a text with no translation stays as written.
    void build(QWidget *parent, const QList<Control> &table, const char *context = nullptr);

    template <class T> T *get(const QString &name) const
    {
        return qobject_cast<T *>(m_widgets.value(name));
    }
    QWidget *widget(const QString &name) const { return m_widgets.value(name); }

    // Places every control for `parent` being `extra` pixels larger than the design
    // size (never smaller than the design).
    void follow(QSize extra);

private:
    QList<Control> m_table;
    QHash<QString, QWidget *> m_widgets;
};

// The caption as shown, without the key letter mark.
QString plainCaption(const QString &caption);

} // namespace lexicard::controls
