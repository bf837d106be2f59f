#include "app/WordListEditorLink.h"

#include "core/UserInterface.h"

namespace lexicard {

void showWordListEditor(QWidget *)
{
    // This version has no word list editor yet: the new list is open, and the person
    // learns why no editor comes up.
    ui().message(QStringLiteral("The word list editor is not available in this version."));
}

} // namespace lexicard
