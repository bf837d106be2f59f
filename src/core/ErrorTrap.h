#pragma once

#include "core/StepTrap.h"

namespace lexicard {

// The windows' trap: its failures reach the person through the error report (see
// reportToPerson()). Work below the windows uses a StepTrap with the handler it was
// handed instead.
class ErrorTrap : public StepTrap
{
public:
    explicit ErrorTrap(QString label, TrapStyle style = TrapStyle::Ask,
                       TrapSpecialCase special = {});
};

} // namespace lexicard
