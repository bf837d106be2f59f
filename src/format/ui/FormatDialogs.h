#pragma once

class QWidget;

namespace lexicard {

// The modal "Format" dialog (margins, alignment shift, line widths, padding).
// Returns when it is closed; the store holds whatever was accepted.
void showFormatDialog(QWidget *parent);

// The modeless "Fonts" dialog. Created once, afterwards shown and hidden.
void showFontDialog(QWidget *parent);

} // namespace lexicard
