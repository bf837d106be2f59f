#pragma once

#include <QList>
#include <QString>

namespace lexicard {

// Ready-made word lists a teacher can print at once: the Dolch sight words by level,
// number words, colours, days and months (shipped with the program), and times tables
// (made by the math facts when first opened).
struct StarterList
{
    QString title;      // as menus show it, and the name of the teacher's copy
    QString file;       // the shipped file, in the program's "starter" folder; empty for a table
    int timesTable = 0; // 2..12: that table; 1: every table from 1 to 12; 0: none
};

QList<StarterList> starterLists();

// Where the teacher's copies go: a folder of their documents, so that what they change
// is theirs to keep.
QString starterListsFolder();

// The teacher's copy of `list` in `folder` (made if missing): an existing copy is kept
// with its changes; a missing one is copied from the shipped file or made from the math
// facts, written whole or not at all. Fails with a Failure saying what went wrong.
QString starterListCopy(const StarterList &list, const QString &folder);

} // namespace lexicard
