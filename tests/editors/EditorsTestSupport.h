#pragma once

// Files and fixtures shared by the editor window tests.

#include "support/TestList.h"
#include "support/TestFiles.h"

namespace lexicard::test {

// A copy of a fixture in `dir`, so a test may change it.
inline QString copyFixture(const QString &dir, const QString &name)
{
    return writeFile(dir, name, fileBytes(fixture(name)));
}

// One record of an old word list: word and definition space-filled to 11 and 120 bytes,
// then a 16-bit field.
inline QByteArray oldRecord(const QByteArray &word, const QByteArray &definition)
{
    return word.leftJustified(11, ' ', true) + definition.leftJustified(120, ' ', true) +
           QByteArray(2, '\0');
}

inline const QByteArray fruitWords = "6\r\n22\r\n3\r\n\"apple\"\r\n\"a red or green fruit\"\r\n"
                                     "\"banana\"\r\n\"a long yellow fruit\"\r\n"
                                     "\"cherry\"\r\n\"a small dark red fruit\"\r\n";

} // namespace lexicard::test
