#pragma once

#include <QList>
#include <QString>

namespace lexicard {

struct ListEntry
{
    QString Word;       // the word, or a picture's caption
    QString Definition; // the definition, or the picture file's full path
    short Deleted = 0;  // 0 live, -1 deleted by an editor
};

enum ListKindValue : short { WordListKind = 0, PictureListKind = 1 };

// What a list holds, as a plain value: what card sets and pages are made from.
struct ListContent
{
    QList<ListEntry> ListEntries;
    short EntryCount = 0; // the count the file gave; deleted entries count until a save
    short ListKind = WordListKind;
    QString CurrentListPath;
    short MaxWordLength = 0;
    short MaxDefinitionLength = 0;

    // The entry at `index`; fails with "Subscript out of range" outside ListEntries.
    const ListEntry &entryAt(int index) const;
};

} // namespace lexicard
