#include "core/ErrorTrap.h"

#include "core/ErrorReporter.h"

namespace lexicard {

ErrorTrap::ErrorTrap(QString label, TrapStyle style, TrapSpecialCase special)
    : m_label(std::move(label)), m_style(style), m_special(std::move(special))
{
}

Failure ErrorTrap::internalError(const std::exception &e)
{
    return Failure{failure::InternalError,
                   QStringLiteral("Internal error: %1").arg(QString::fromLocal8Bit(e.what()))};
}

bool ErrorTrap::handle(const Failure &failure)
{
    m_anyFailed = true;
    errorState().errorSource = m_label;
    if (m_special) {
        if (const auto action = m_special(failure)) {
            if (*action == TrapAction::LogAndLeave)
                ReportError(failure, false);
            return *action == TrapAction::GoOn;
        }
    }
    switch (m_style) {
    case TrapStyle::Ask:
        return ReportError(failure, true) == Answer::Yes;
    case TrapStyle::AskGoOn:
        ReportError(failure, true);
        return true;
    case TrapStyle::QuietGoOn:
        ReportError(failure, false);
        return true;
    case TrapStyle::QuietLeave:
        ReportError(failure, false);
        return false;
    }
    return false;
}

} // namespace lexicard
