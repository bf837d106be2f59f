#pragma once

#include "core/ErrorReporter.h"
#include "lists/ListDocument.h"

namespace lexicard::test {

// The list document a test program's windows share, as the application object owns
// one for the program's windows.
inline ListDocument &testList()
{
    static ListDocument list;
    list.setFailureHandler(reportToPerson());
    return list;
}

// A word list holding `entries`, as a list made in memory.
inline ListContent contentOf(const QList<ListEntry> &entries)
{
    ListContent content;
    content.entries = entries;
    content.entryCount = short(entries.size());
    return content;
}

// The word transfer's destination list the test program's windows share.
inline ListDocument &testDestination()
{
    static ListDocument list;
    return list;
}

// A fresh open list: nothing loaded, no list file chosen.
inline void resetOpenList()
{
    testList().clear();
}

// Puts `entries` in the test list as an editor leaves them: path and kind unchanged.
inline void setTestEntries(const QList<ListEntry> &entries)
{
    ListContent content = testList().content();
    content.entries = entries;
    testList().setContent(content);
}

} // namespace lexicard::test
