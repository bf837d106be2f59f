/*
 * Turns pasted text into list entries in two separate steps. guessPasteSeparators samples the
 * first rows and proposes how they are cut; readPastedList cuts the whole text with the separators
 * it is handed and counts the rows it skipped or found incomplete. Both get their rows from
 * splitRows, though the guess trims the text first. No state is kept between the calls, so a guess
 * can be changed before the reading.
 */
#include "lists/PastedList.h"

#include "core/Failure.h"
#include "lists/ListFileFormat.h"

#include <QRegularExpression>
#include <QCoreApplication>

namespace lexicard {

namespace {

// Compared with QString::size, so it counts UTF-16 units; a field of exactly 32767 still passes.
constexpr qsizetype MaxFieldChars = 32767;
constexpr int GuessRows = 20;

// Empty only when the custom separator is empty. readPastedList refuses that, since indexOf finds
// an empty string at 0 and every word would come out empty.
QString termText(const PasteSeparators &s)
{
    switch (s.term) {
    case PasteSeparators::Term::Tab:
        return QStringLiteral("\t");
    case PasteSeparators::Term::Comma:
        return QStringLiteral(",");
    case PasteSeparators::Term::Custom:
        break;
    }
    return s.customTerm;
}

QStringList splitRows(const QString &text, const PasteSeparators &s)
{
    // The two-character line end stands first among the alternatives, so it counts as one break;
    // otherwise each such line end would add an empty row.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    switch (s.row) {
    case PasteSeparators::Row::NewLine:
        return text.split(lineEnd);
    case PasteSeparators::Row::Semicolon:
        return text.split(u';');
    case PasteSeparators::Row::Custom:
        break;
    }
    return text.split(s.customRow);
}

} // namespace

PasteSeparators guessPasteSeparators(const QString &text)
{
    PasteSeparators guess;
    const QString trimmed = text.trimmed();
    const bool manyLines = trimmed.contains(u'\n') || trimmed.contains(u'\r');
    // A line end outranks a semicolon: "a,b;c,d" is cut at the semicolon, but "a;b" and "c;d" on
    // two lines are cut by line. The trimmed text is tested, so a line end after a single line
    // does not count.
    guess.row = manyLines || !trimmed.contains(u';') ? PasteSeparators::Row::NewLine
                                                     : PasteSeparators::Row::Semicolon;

    QStringList rows;
    for (const QString &row : splitRows(trimmed, guess)) {
        // Blank rows would lower the share of rows that hold a separator.
        if (!row.trimmed().isEmpty())
            rows << row;
        if (rows.size() >= GuessRows)
            break;
    }
    const auto inMostRows = [&](const QString &separator) {
        qsizetype with = 0;
        for (const QString &row : rows)
            with += row.contains(separator) ? 1 : 0;
        // Half is enough: of 3 rows, 2 must hold the separator (4 >= 3), of 4 rows also 2. Without
        // rows nothing matches and the guess ends as a tab.
        return !rows.isEmpty() && with * 2 >= rows.size();
    };
    if (inMostRows(QStringLiteral("\t"))) {
        guess.term = PasteSeparators::Term::Tab;
        return guess;
    }
    // The first one to reach half wins, even if a later one is in more rows. The spaces belong to
    // the dash, so a hyphenated word does not match, and "cat - small, furry" is settled here
    // before the comma is tried.
    for (const QString &custom : {QStringLiteral(" - "), QStringLiteral(" = "), QStringLiteral(" \u2013 "),
                                 QStringLiteral(":")}) {
        if (inMostRows(custom)) {
            guess.term = PasteSeparators::Term::Custom;
            guess.customTerm = custom;
            return guess;
        }
    }
    guess.term = inMostRows(QStringLiteral(",")) ? PasteSeparators::Term::Comma : PasteSeparators::Term::Tab;
    return guess;
}

ImportResult readPastedList(const QString &text, const PasteSeparators &separators)
{
    const QString term = termText(separators);
    if (term.isEmpty())
        fail(failure::InvalidPropertyValue,
             QCoreApplication::translate("lexicard::PastedList", "Type the separator between term and definition."));
    if (separators.row == PasteSeparators::Row::Custom && separators.customRow.isEmpty())
        fail(failure::InvalidPropertyValue, QCoreApplication::translate("lexicard::PastedList", "Type the separator between rows."));

    ImportResult result;
    const QStringList rows = splitRows(text, separators);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString &row = rows.at(i);
        // Only the first separator cuts: with ":" the row "a:b:c" gives "a" and "b:c". A row
        // without one is a word with no definition.
        const qsizetype at = row.indexOf(term);
        const QString word = (at < 0 ? row : row.left(at)).trimmed();
        const QString definition = at < 0 ? QString() : row.mid(at + term.size()).trimmed();
        if (word.size() > MaxFieldChars || definition.size() > MaxFieldChars)
            fail(failure::Overflow, QCoreApplication::translate("lexicard::PastedList", "The text holds a field of more than %L1 characters, "
                                                   "more than a word list can hold.")
                                        .arg(MaxFieldChars));
        if (word.isEmpty()) {
            // The end of the text, after its last separator, is no row.
            if (definition.isEmpty()) {
                // Two rows with a blank line between them and a line end after the last split into
                // four parts; only the blank one in the middle is counted.
                if (i + 1 < rows.size())
                    ++result.emptyRows;
            } else {
                ++result.rowsWithoutWord;
            }
            continue;
        }
        // Only counted: the entry is still kept, with an empty definition.
        if (definition.isEmpty())
            ++result.rowsWithoutDefinition;
        // Tested before adding, so a list of exactly MaxListEntries passes; skipped rows do not
        // count towards it.
        if (result.entries.size() >= MaxListEntries)
            fail(failure::Overflow, QCoreApplication::translate("lexicard::PastedList", "The text holds more than %L1 entries, more than a "
                                                   "word list can hold.")
                                        .arg(MaxListEntries));
        result.entries << ImportedEntry{word, definition};
    }
    return result;
}

} // namespace lexicard
