#pragma once

#include "cards/CardOptions.h"

#include <QString>
#include <functional>

namespace lexicard {

// The card options the main window starts with: the "Lexicard" store read in the
// main window's order (cards/MainWindowOptions.h), with its defaults. A stored number box
// text that is not a positive number is told as "Please enter a positive number" (through
// `tell`) and the box's default is used; a stored check state, option or font size that
// cannot be converted is reported through the "GetLexicardSettings" trap (Yes skips that
// setting, No stops reading).
CardOptions readStoredCardOptions(const std::function<void(const QString &)> &tell);

} // namespace lexicard
