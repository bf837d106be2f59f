/*
 * Decides whether a procedure goes on after a failed step. handle() marks the trap as failed, lets
 * the special case take the failure first and otherwise follows the style, while tell() passes the
 * failure to the handler. The handler's answer counts under Ask alone.
 */
#include "core/StepTrap.h"

#include <QCoreApplication>

namespace lexicard {

StepTrap::StepTrap(QString label, FailureHandler handler, TrapStyle style, TrapSpecialCase special)
    : m_label(std::move(label)), m_handler(std::move(handler)), m_style(style),
      m_special(std::move(special))
{
}

Failure StepTrap::internalError(const std::exception &e)
{
    return Failure{failure::InternalError,
                   QCoreApplication::translate("lexicard::StepTrap", "Internal error: %1")
                       .arg(QString::fromLocal8Bit(e.what()))};
}

bool StepTrap::tell(const Failure &failure, FailureReport report) const
{
    return m_handler ? m_handler(m_label, failure, report) : false;
}

bool StepTrap::handle(const Failure &failure)
{
    // Set before the special case is asked, so anyFailed() is true even for a failure that is
    // taken and passed over.
    m_anyFailed = true;
    if (m_special) {
        if (const auto action = m_special(failure)) {
            tell(failure,
                 *action == TrapAction::LogAndLeave ? FailureReport::Log : FailureReport::None);
            return *action == TrapAction::GoOn;
        }
    }
    switch (m_style) {
    case TrapStyle::Ask:
        return tell(failure, FailureReport::Ask);
    case TrapStyle::AskGoOn:
        tell(failure, FailureReport::Ask);
        return true;
    case TrapStyle::QuietGoOn:
        tell(failure, FailureReport::Log);
        return true;
    case TrapStyle::QuietLeave:
        tell(failure, FailureReport::Log);
        return false;
    }
    return false;
}

} // namespace lexicard
