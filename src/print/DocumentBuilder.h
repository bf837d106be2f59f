#pragma once

#include "cards/CardSet.h"
#include "print/BuildInput.h"

namespace lexicard {

// The note about text that runs over its card; empty when all text fits.
QString overflowNote(const BuildResult &result);

class PrintSurface;

// Builds the whole document of a card set on `surface` (cleared first), reading
// the page format and fonts from the settings store at every call.
BuildResult buildDocument(PrintSurface &surface, const CardSet &set, const CardOptions &options,
                          const BuildInput &input);

// The input of a build from the list the set was made from.
BuildInput listInput(const ListContent &list);

} // namespace lexicard
