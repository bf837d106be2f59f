#include "cards/StoredCardOptions.h"

#include "cards/MainWindowOptions.h"
#include "core/ErrorTrap.h"

namespace lexicard {

CardOptions readStoredCardOptions()
{
    CardOptions o;
    ErrorTrap trap(QStringLiteral("GetLexicardSettings"), TrapStyle::Ask);
    for (const mainwindow::StoredOption &s : mainwindow::storedOptions()) {
        if (!trap.step([&] { mainwindow::fill(o, s, mainwindow::readChecked(s)); }))
            break;
    }
    return o;
}

} // namespace lexicard
