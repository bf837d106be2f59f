#pragma once

#include "cards/CardSet.h"

namespace lexicard {

class PrintSurface;

// Counts the print job needs to cut the recorded document into its parts.
struct BuildResult
{
    int pageCount = 0;
    int FrontPageCount = 0;    // flash: front pages; bingo: bingo sheets
    int CallCardPageCount = 0; // bingo: call card pages (0 without call cards)
};

// Builds the whole document of a card set on `surface` (cleared first), reading
// the page format and fonts from the settings store at every call.
BuildResult buildDocument(PrintSurface &surface, const CardSet &set, const CardOptions &options);

} // namespace lexicard
