#pragma once

#include "core/Failure.h"

#include <QString>
#include <exception>
#include <functional>
#include <new>
#include <optional>
#include <utility>

namespace lexicard {

// How a trap handles a failure that no special case takes.
enum class TrapStyle {
    Ask,       // report and ask; Yes goes on with the next step, No leaves
    AskGoOn,   // report and ask; go on whatever the answer
    QuietGoOn, // log only; go on
    QuietLeave // log only; leave
};

// What a special case decides for a failure: go on or leave without any report, or
// leave after logging it (as QuietLeave would).
enum class TrapAction { GoOn, Leave, LogAndLeave };

// A special case looks at a failure and either takes it (returns an action, no
// report) or lets the style handle it (returns nullopt). It may also run its own
// side effects first, such as marking a list missing.
using TrapSpecialCase = std::function<std::optional<TrapAction>(const Failure &)>;

// What the one who hears a failure is to do with it.
enum class FailureReport {
    None, // a special case took it: nothing to show or log
    Log,  // log it, ask nothing
    Ask   // show it and ask whether to go on
};

// Hears the failures of work done below the windows. The window or tool that starts
// the work hands one in and decides what the person sees; `label` names the procedure
// that failed. Returns whether to go on (read only for FailureReport::Ask).
using FailureHandler =
    std::function<bool(const QString &label, const Failure &failure, FailureReport report)>;

// The trap of one procedure. The procedure runs its steps through it:
//
//   StepTrap trap(QStringLiteral("Lexicard.LoadDatabase"), handler, TrapStyle::Ask, special);
//   if (!trap.run([&] { ... }, [&] { ... }))
//       return;
//
// A step fails by throwing Failure (directly or from any callee without a trap of its
// own). The trap applies the special case, hands the failure to its handler and
// decides by its style. Without a handler nothing is shown and Ask means No.
class StepTrap
{
public:
    StepTrap(QString label, FailureHandler handler, TrapStyle style = TrapStyle::Ask,
             TrapSpecialCase special = {});

    // Runs one step. Returns true when the procedure goes on with its next step,
    // false when it must return at once.
    template <typename Step> bool step(Step &&work)
    {
        try {
            std::forward<Step>(work)();
            return true;
        } catch (const Failure &failure) {
            return handle(failure);
        } catch (const std::bad_alloc &) {
            return handle(Failure{failure::OutOfMemory, QStringLiteral("Out of memory")});
        } catch (const std::exception &e) {
            return handle(internalError(e));
        }
    }

    // Runs the steps in order and stops at the first one after which the procedure
    // must return; true when every step went on.
    template <typename... Steps> bool run(Steps &&...steps)
    {
        return (step(std::forward<Steps>(steps)) && ...);
    }

    // Handles a failure caught elsewhere, as step() would; same result.
    bool handle(const Failure &failure);

    // Whether any step of this trap has failed so far.
    bool anyFailed() const { return m_anyFailed; }
    const QString &label() const { return m_label; }

private:
    static Failure internalError(const std::exception &e);
    bool tell(const Failure &failure, FailureReport report) const;

    QString m_label;
    FailureHandler m_handler;
    TrapStyle m_style;
    TrapSpecialCase m_special;
    bool m_anyFailed = false;
};

} // namespace lexicard
