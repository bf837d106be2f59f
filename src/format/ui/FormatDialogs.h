#pragma once

#include "format/ui/FormatDialog.h"

class QDialog;
class QWidget;

namespace lexicard {

// The modal "Format" dialog (margins, alignment shift, line widths, padding, card
// size on `paper`). Returns when it is closed; the store holds whatever was accepted.
void showFormatDialog(QWidget *parent, const FlashCardPaper &paper = {});

// The modeless "Fonts" dialog. Created once, afterwards shown and hidden; it says
// finished() when it is closed, by OK or otherwise, with the choices stored.
QDialog *showFontDialog(QWidget *parent);

} // namespace lexicard
