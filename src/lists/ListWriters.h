#pragma once

#include "lists/OpenList.h"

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

// Writes the open list as a word list to CurrentListPath, taking the entries through
// `rows` (the word list editor's list, in its order) alphabetically or in row order,
// then loads it again. A list with no words is refused with a message.
void SaveDatabase(const QList<EditorRow> &rows, bool alphabetical);

// Writes the live entries of the open list as a picture list to CurrentListPath,
// then loads it again. A list with no pictures is refused with a message.
void SavePictureList();

// Writes `entries` as a new word list file at `path` (through a temporary file, so an
// old file stays whole when writing fails). Fails with the writer's failures: an entry
// or a list too long for the format, a file that cannot be written.
void writeWordListFile(const QString &path, const QList<ListEntry> &entries);

} // namespace lexicard
