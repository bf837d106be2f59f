/*
 * Hands its arguments to StepTrap, with reportToPerson() as the handler for failures.
 */
#include "core/ErrorTrap.h"

#include "core/ErrorReporter.h"

namespace lexicard {

ErrorTrap::ErrorTrap(QString label, TrapStyle style, TrapSpecialCase special)
    : StepTrap(std::move(label), reportToPerson(), style, std::move(special))
{
}

} // namespace lexicard
