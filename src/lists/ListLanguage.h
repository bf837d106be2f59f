#pragma once

#include <QString>

namespace lexicard::listlanguage {

// The language a list's words are in, as a BCP 47 language code ("en", "fr", "pt-BR"):
// it picks the voice that says the words and the names pictures are searched by. The
// list file has no room for it, so it is remembered per list file in the "Lexicard"
// settings.

// The interface language: the language part of the default locale.
QString interfaceLanguage();
// The language chosen for the list at `listPath`, or the interface language when none
// was chosen (or the list has no file yet).
QString forList(const QString &listPath);
// Remembers `code` for the list at `listPath`; an empty code forgets the choice.
void remember(const QString &listPath, const QString &code);

} // namespace lexicard::listlanguage
