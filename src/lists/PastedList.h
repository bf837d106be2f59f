#pragma once

#include "lists/ListImport.h"

#include <QString>

// Lists copied as text out of flash-card web sites: a term and its definition on each
// row, with a separator between them (tab, comma or one of the person's own) and
// between rows (a line end, a semicolon or one of the person's own). Nothing is quoted.
namespace lexicard {

struct PasteSeparators
{
    enum class Term { Tab, Comma, Custom };
    enum class Row { NewLine, Semicolon, Custom };
    Term term = Term::Tab;
    QString customTerm;
    Row row = Row::NewLine;
    QString customRow;

    bool operator==(const PasteSeparators &) const = default;
};

// The separators the text most likely uses: rows by line ends when it has more than
// one line, else by semicolons; the separator found in most rows between term and
// definition (tab, then a custom " - ", " = " or ":", then comma).
PasteSeparators guessPasteSeparators(const QString &text);

// The entries of `text` read with `separators`: each row split at the first term
// separator, spaces around both parts removed. Fails when a custom separator is empty,
// a field is longer than a list holds, or the rows are more than a list holds.
ImportResult readPastedList(const QString &text, const PasteSeparators &separators);

} // namespace lexicard
