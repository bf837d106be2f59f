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
// side effects first, such as marking a list missing or showing a message.
using TrapSpecialCase = std::function<std::optional<TrapAction>(const Failure &)>;

// The error trap of one procedure. The procedure runs its steps through it:
//
//   ErrorTrap trap(QStringLiteral("Lexicard.LoadDatabase"), TrapStyle::Ask, special);
//   if (!trap.run([&] { ... }, [&] { ... }))
//       return;
//
// A step fails by throwing Failure (directly or from any callee without a trap of
// its own). The trap sets ErrorSource to its label, applies the special case, and
// otherwise reports through ReportError and decides by its style.
class ErrorTrap
{
public:
    explicit ErrorTrap(QString label, TrapStyle style = TrapStyle::Ask,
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

    QString m_label;
    TrapStyle m_style;
    TrapSpecialCase m_special;
    bool m_anyFailed = false;
};

} // namespace lexicard
