#pragma once

#include "cards/CardSet.h"

#include <QString>
#include <optional>

namespace lexicard {

// The value of a number box's text when the box accepts it: a number of at least 1
// (fractions pass). nullopt otherwise.
std::optional<double> numberBoxValue(const QString &text);
// The whole number a count is used as: halves go to the even number; values beyond
// the 16-bit range stay beyond it, so the generators report them as an overflow.
int wholeNumber(double value);

// The card options the main window starts with: the "Lexicard" store read in the
// main window's order, with its defaults. A stored number box text that is not a
// positive number shows "Please enter a positive number" and the box's default is
// used; a stored check state, option or font size that cannot be converted is reported
// through the "GetLexicardSettings" trap (Yes skips that setting, No stops reading).
CardOptions readStoredCardOptions();

} // namespace lexicard
