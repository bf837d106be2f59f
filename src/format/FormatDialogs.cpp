#include "format/FormatDialogs.h"

namespace lexicard {

// Scaffold: replaced by the real dialogs.
void showFormatDialog(QWidget *) {}
void showFontDialog(QWidget *) {}

} // namespace lexicard
