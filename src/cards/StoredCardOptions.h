#pragma once

#include "cards/CardOptions.h"

namespace lexicard {

// The card options the main window starts with: the "Lexicard" store read in the
// main window's order (cards/MainWindowOptions.h), with its defaults. A stored number box text that
// is not a positive number shows "Please enter a positive number" and the box's default is used; a
// stored check state, option or font size that cannot be converted is reported through the
// "GetLexicardSettings" trap (Yes skips that setting, No stops reading).
CardOptions readStoredCardOptions();

} // namespace lexicard
