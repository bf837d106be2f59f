#pragma once

#include <QString>

class QComboBox;

namespace lexicard {

// Fills `box` with the languages the picture library names pictures in, the interface
// language first, and chooses the one remembered for the list at `listPath`.
void fillLibraryLanguages(QComboBox *box, const QString &listPath);

// Remembers the language chosen in `box` for the list at `listPath`, as a language code
// ("pt-PT"), the form every window keeps it in.
void rememberLibraryLanguage(const QComboBox *box, const QString &listPath);

} // namespace lexicard
