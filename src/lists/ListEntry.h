#pragma once

#include <QList>
#include <QString>

namespace lexicard {

struct ListEntry
{
    QString word;       // the word, or a picture's caption
    QString definition; // the definition, or the picture file's full path
    bool deleted = false; // deleted by an editor; gone at the next save
};

enum ListKindValue : short { WordListKind = 0, PictureListKind = 1 };

// What a list holds, as a plain value: what card sets and pages are made from.
struct ListContent
{
    QList<ListEntry> entries;
    short entryCount = 0; // the count the file gave; deleted entries count until a save
    short kind = WordListKind;
    QString path;
    short maxWordLength = 0;
    short maxDefinitionLength = 0;

    // The entry at `index`; fails with "Subscript out of range" outside entries.
    const ListEntry &entryAt(int index) const;
};

} // namespace lexicard
