// Builds from the program's open list; kept apart so that code building from its
// own entries does not need the open list.
#include "print/DocumentBuilder.h"

namespace lexicard {

BuildInput openListInput()
{
    const OpenList &list = openList();
    BuildInput input;
    input.entries = list.ListEntries;
    input.entryCount = list.EntryCount;
    input.listKind = list.ListKind;
    return input;
}

BuildResult buildDocument(PrintSurface &surface, const CardSet &set, const CardOptions &options)
{
    return buildDocument(surface, set, options, openListInput());
}

} // namespace lexicard
