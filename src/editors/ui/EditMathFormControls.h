#pragma once

#include "widgets/ControlSet.h"

namespace lexicard {

// The math fact dialog's size in twips.
inline constexpr int EditMathFormWidth = 6900;
inline constexpr int EditMathFormHeight = 3180;

// The math fact dialog's controls: the operations on the left, the range and the two
// ways of choosing pairs on the right, the two answer options and the buttons below.
const QList<controls::Control> &editMathFormControls();

} // namespace lexicard
