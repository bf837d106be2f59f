#pragma once

#include <span>

class QWidget;

namespace lexicard {

// What a row of a control table makes.
enum class ControlKind {
    Frame,   // a captioned group box; later rows name it as their frame
    Label,   // a label; directly before a Text row it is that box's buddy
    Line,    // a sunken horizontal line
    Option,  // a radio button
    Check,   // a check box
    Command, // a push button
    Text,    // a one-line text box; the caption is its accessible name
};

// One control of a window: where it sits and what it shows. Places and sizes are in
// twips, relative to the frame (or to the window's central widget when `frame` is empty).
struct ControlRow
{
    const char *frame;
    ControlKind kind;
    const char *name; // object name; empty for a label nobody looks up
    const char *caption;
    int left;
    int top;
    int width;
    int height;
};

// Makes every row's control inside `parent`, in the table's order (which is also the
// tab order). Behaviour (signals, default buttons, button groups) stays with the window.
void buildControls(QWidget *parent, std::span<const ControlRow> rows);

} // namespace lexicard
