#pragma once

#include <QString>

namespace lexicard {

// The one alphabetical order of the program: the user's locale, letter case ignored.
// The list writers sort with it and the editors' search relies on it, so a list saved
// in alphabetical order can be searched.
int compareListTexts(const QString &a, const QString &b);

} // namespace lexicard
