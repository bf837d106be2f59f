/*
 * Fills a default CardOptions from the store, one option per trapped step, so an option that fails
 * its check leaves its member at the default.
 */
#include "cards/StoredCardOptions.h"

#include "cards/MainWindowOptions.h"
#include "core/StepTrap.h"

namespace lexicard {

CardOptions readStoredCardOptions(const std::function<void(const QString &)> &tell,
                                  const FailureHandler &failures)
{
    CardOptions o;
    StepTrap trap(QStringLiteral("GetLexicardSettings"), failures, TrapStyle::Ask);
    for (const mainwindow::OptionField &s : mainwindow::storedOptions()) {
        if (!trap.step([&] {
                const mainwindow::CheckedValue value = mainwindow::readChecked(s);
                if (value.countRefused && tell)
                    tell(mainwindow::countRefusedMessage());
                mainwindow::fill(o, s, value);
            }))
            break;
    }
    // Also reached after an early stop, with the options filled until then.
    return o;
}

} // namespace lexicard
