#pragma once

#include "cards/CardSet.h"
#include "print/BuildInput.h"

namespace lexicard {

class PrintSurface;

// Builds the whole document of a card set on `surface` (cleared first), reading
// the page format and fonts from the settings store at every call. The list is the
// open list; the page size is the one chosen in the printer set-up.
BuildResult buildDocument(PrintSurface &surface, const CardSet &set, const CardOptions &options);

BuildResult buildDocument(PrintSurface &surface, const CardSet &set, const CardOptions &options,
                          const BuildInput &input);

// The input of a build from the open list.
BuildInput openListInput();

} // namespace lexicard
