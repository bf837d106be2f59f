#pragma once

namespace lexicard {

class ListDocument;

// Every command that puts another list in place of the open one asks here first: with
// unsaved changes the person chooses to lose them or to keep everything as it is.
// True when the open list may be replaced; its changes then count as given up, so
// the next step of the same command does not ask again.
bool mayReplaceOpenList(ListDocument &list);

} // namespace lexicard
