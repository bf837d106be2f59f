#pragma once

#include <QLocale>
#include <QString>

namespace lexicard {

// The one alphabetical order of the program: the user's locale, letter case ignored;
// without a locale (C, POSIX) the language-neutral root order. The list writers sort
// with it and the editors' search relies on it, so a list saved in alphabetical order
// can be searched.
int compareListTexts(const QString &a, const QString &b);

// The locale whose collation compareListTexts uses for a user's locale.
QLocale listCollationLocale(const QLocale &user);

} // namespace lexicard
