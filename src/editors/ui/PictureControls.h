#pragma once

#include <QHash>
#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

namespace lexicard::pictureui {

enum class Kind {
    Label,       // one line of text
    WrapLabel,   // text on several lines, from the top
    Line,        // horizontal separator
    TextBox,     // one-line text box
    Button,
    Option,      // option button of the window's one group
    EntryList,   // list of entries (QListWidget)
    Picture,     // PictureBox
    FramedPicture,
    PlaceList,   // drop-down list (QComboBox)
    FolderTree,  // QTreeView
    FileList,    // QListView
};

// One control of a window: place and size in twips as designed, and how much of the
// window's growth beyond its designed size it takes, in percent: moving right and down,
// growing wider and taller. So lists and previews grow when the window is enlarged.
struct Control
{
    Kind kind;
    const char *name;
    const char *caption;      // shown text; empty for none
    const char *accessible;   // accessible name; empty: the caption
    int left, top, width, height;
    bool visible = true;
    int moveX = 0, moveY = 0, growW = 0, growH = 0;
};

// The controls of one window built from its table, and their places as it resizes.
class ControlSet
{
public:
    // Builds every control of `table` in `parent`, whose designed size is `designTwips`;
    // `parent` will not be made smaller than that.
    ControlSet(QWidget *parent, const QList<Control> &table, QSize designTwips);

    QWidget *widget(const char *name) const;
    template <class T> T *get(const char *name) const
    {
        return static_cast<T *>(widget(name));
    }

    // Places every control for the parent's present size.
    void follow(QSize parentPixels);

private:
    struct Placed
    {
        Control control;
        QWidget *widget;
    };
    QList<Placed> m_placed;
    QHash<QString, QWidget *> m_byName;
    QSize m_design; // pixels
};

} // namespace lexicard::pictureui
