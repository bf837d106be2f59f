#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Word lists written by other tools: spreadsheet CSV, tab-separated flash card exports,
// the plain-text export of spaced-repetition programs (with "#key:value" lines) and
// KDE's vocabulary documents (KVTML 2). One entry per row: word, then definition.
namespace lexicard {

enum class ImportForm { Csv, Tabbed, Annotated, Kvtml };

struct ImportedEntry
{
    QString word;
    QString definition;
};

// What a reader makes of a file's bytes before the person has chosen anything.
struct ImportSource
{
    ImportForm form = ImportForm::Csv;
    QString encoding;     // "UTF-8", "UTF-16", "Windows-1252"
    QChar separator;      // the field separator of the text forms
    bool html = false;    // fields hold simple HTML (tags removed, entities decoded)
    bool headerLikely = false; // the first row looks like column names
    QString text;         // the decoded text
};

struct ImportResult
{
    QList<ImportedEntry> entries;
    int emptyRows = 0;          // rows with nothing in them, left out
    int rowsWithoutWord = 0;    // rows with a definition but no word, left out
    int rowsWithoutDefinition = 0; // taken, with an empty definition
    bool headerSkipped = false;
};

// Whether `path` names a list of the program's own format (".DAT", any letter case);
// any other file is read as one of the import forms.
bool isListFileName(const QString &path);

// Human names of a form and a separator, as the import preview shows them.
QString importFormName(ImportForm form);
QString separatorName(QChar separator);

// Recognises the form by content (falling back to the file name's extension) and
// the encoding (UTF-8 with or without byte-order mark, UTF-16 with one, else
// Windows-1252). Fails with a message naming `fileName` when the bytes are none of
// the forms: a binary file, an empty file, XML that is not a vocabulary document.
ImportSource detectImport(const QByteArray &bytes, const QString &fileName);

// The entries of `source`. `skipHeader` leaves the first row out (text forms only).
// More entries than a list can hold fail and take none, as do a word or definition
// longer than a list holds, and a vocabulary document nested deeper than 256
// elements, with more than 256 attributes on an element or more than a million
// characters produced by its entities.
ImportResult readImport(const ImportSource &source, bool skipHeader);

// Splits delimited text into rows of fields (quoted fields, doubled quotes and line
// breaks inside quotes, CR LF, LF or CR line ends). A field of more than a million
// characters fails.
QList<QStringList> splitDelimited(const QString &text, QChar separator);

// The same, one row at a time as it is split: `take` returns false to stop.
void forEachDelimitedRow(QStringView text, QChar separator,
                         const std::function<bool(const QStringList &)> &take);

// Simple HTML to plain text: tags removed (a line break for <br> and block ends),
// entities decoded.
QString htmlToText(const QString &html);

// The open list's entries as UTF-8 comma- or tab-separated text, one row each,
// quoted where needed, rows ended by CR LF.
QByteArray exportDelimited(const QList<ImportedEntry> &entries, QChar separator);

} // namespace lexicard
