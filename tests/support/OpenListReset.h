#pragma once

#include "lists/OpenList.h"

namespace lexicard::test {

// A fresh open list: nothing loaded, no list file chosen.
inline void resetOpenList()
{
    OpenList &list = openList();
    list.ListEntries = {ListEntry{}};
    list.EntryCount = 0;
    list.ListKind = WordListKind;
    list.CurrentListPath.clear();
    list.MaxWordLength = 0;
    list.MaxDefinitionLength = 0;
    list.ListChanged = 0;
}

} // namespace lexicard::test
