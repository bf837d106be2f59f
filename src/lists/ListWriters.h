#pragma once

#include "lists/ListDocument.h"

#include <QList>
#include <QString>

namespace lexicard {

// One row of the word list editor's list: the text it shows and the index of its
// entry in ListEntries.
struct EditorRow
{
    QString text;
    int index = -1;
};

// The editor's rows in alphabetical order of their texts: case ignored, the user's
// locale, rows that compare equal kept in their order.
QList<EditorRow> alphabeticalRows(const QList<EditorRow> &rows);

enum class SaveOutcome {
    Saved,         // written; the list is what the file holds now
    NoFile,        // the list has no file name; nothing happened
    NothingToSave, // no word or picture to write; the file is left as it was
    Stopped        // a failure ended the save; the edits stay in memory, unsaved
};

// Writes `list` as a word list to its file, taking the entries through `rows` (the
// word list editor's list, in its order) alphabetically or in row order. The list
// becomes what the file holds (in the file's order, deleted and empty entries gone)
// without reading it back, and counts as saved.
SaveOutcome saveWordList(ListDocument &list, const QList<EditorRow> &rows, bool alphabetical);

// Writes the live entries of `list` as a picture list to its file and keeps the list as
// written, as saveWordList does.
SaveOutcome savePictureList(ListDocument &list);

// Writes `entries` as a new word list file at `path` (through a temporary file, so an
// old file stays whole when writing fails). Fails with the writer's failures: an entry
// or a list too long for the format, a file that cannot be written.
void writeWordListFile(const QString &path, const QList<ListEntry> &entries);
// The same for a new picture list: each entry's caption and picture path.
void writePictureListFile(const QString &path, const QList<ListEntry> &entries);

} // namespace lexicard
