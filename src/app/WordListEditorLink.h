#pragma once

class QWidget;

namespace lexicard {

// Where "Create by entering words" hands the new word list over to the word list editor.
void showWordListEditor(QWidget *mainWindow);

} // namespace lexicard
