#pragma once

#include <QHash>
#include <QLabel>
#include <QList>
#include <QString>

// The layouts of the new list dialog and the word transfer window: one table of
// controls each, places and sizes in twips, read by a small builder.
namespace lexicard::controls {

enum class Kind { Label, PathLabel, Frame, Line, List, Button, Option };

struct Control
{
    Kind kind;
    QString name;    // object name
    QString caption; // shown text; a list's or path label's accessible name
    int left, top, width, height;
    QString frame = {}; // name of the frame it sits in, empty for the window itself
};

// Builds every control of `table` on `form`, in table order (a frame before what it
// holds), and returns them by name.
QHash<QString, QWidget *> build(const QList<Control> &table, QWidget *form);

// "Create a New Word List".
inline constexpr int NewListWidth = 6270;
inline constexpr int NewListHeight = 1620;
const QList<Control> &newListControls();

// "Word Transfer": the design size of its client area below the menu bar. The two
// lists take what the window grows by; the command buttons keep to the right edge.
inline constexpr int TransferWidth = 7260;
inline constexpr int TransferHeight = 5190;
inline constexpr int TransferMargin = 120;
inline constexpr int TransferListGap = 240;
inline constexpr int TransferListTop = 1455;
inline constexpr int TransferButtonHeight = 375;
inline constexpr int TransferCommandWidth = 1440;
const QList<Control> &transferControls();

// A path shown in one line: shortened in the middle when it does not fit, so the file
// name stays in view; the whole path is its tool tip.
class PathLabel : public QLabel
{
public:
    using QLabel::QLabel;
    void setPath(const QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace lexicard::controls
