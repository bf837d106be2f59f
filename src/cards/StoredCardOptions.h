#pragma once

#include "cards/CardOptions.h"
#include "core/StepTrap.h"

#include <QString>
#include <functional>

namespace lexicard {

// The card options the main window starts with: the "Lexicard" store read in the
// main window's order (cards/MainWindowOptions.h), with its defaults. A stored number box
// text that is not a positive number is told as "Please enter a positive number" (through
// `tell`) and the box's default is used; a stored check state, option or font size that
// cannot be converted goes to `failures` as the "GetLexicardSettings" procedure's (go
// on: that setting is skipped; otherwise reading stops).
CardOptions readStoredCardOptions(const std::function<void(const QString &)> &tell,
                                  const FailureHandler &failures);

} // namespace lexicard
