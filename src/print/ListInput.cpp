#include "print/DocumentBuilder.h"

namespace lexicard {

BuildInput listInput(const ListContent &list)
{
    BuildInput input;
    input.entries = list.ListEntries;
    input.entryCount = list.EntryCount;
    input.listKind = list.ListKind;
    input.listPath = list.CurrentListPath;
    return input;
}

} // namespace lexicard
