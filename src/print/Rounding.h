#pragma once

#include <cmath>

namespace lexicard {

// Nearest whole number, halves to the even one: the rounding every layout rule uses.
inline int roundEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

} // namespace lexicard
