#include "print/HandPrinting.h"

namespace lexicard {

HandPrintingSteps handPrintingSteps(const TwoSidedSetup &setup, int sheets)
{
    HandPrintingSteps steps;
    steps.turnStackOver = setup.faceUp.value_or(false);
    steps.shortEdge = setup.shortEdge;
    // The sheet printed first must get its back first: it is on top after turning a
    // face-up stack over, at the bottom of a face-down one.
    steps.backsLastToFirst = !steps.turnStackOver && sheets > 1;
    const QString edge = setup.shortEdge ? QStringLiteral("short") : QStringLiteral("long");
    const QString sheetText = sheets == 1 ? QStringLiteral("the printed sheet")
                                          : QStringLiteral("the %1 printed sheets").arg(sheets);
    if (steps.turnStackOver)
        steps.instructions =
            QStringLiteral("Take %1 from the printer, the last page on top, and turn the stack "
                           "over on its %2 edge, so that the first page lies on top. Put it back "
                           "into the paper tray so that the printer prints on the blank sides. "
                           "The backs print from the first page to the last.")
                .arg(sheetText, edge);
    else
        steps.instructions =
            QStringLiteral("Take %1 from the printer as they lie, the last page on top, and put "
                           "them back into the paper tray without changing their order, so that "
                           "the printer prints on the blank sides. The backs print from the last "
                           "page to the first.")
                .arg(sheetText);
    steps.instructions +=
        QStringLiteral(" The backs are laid out for sheets turned on their %1 edge: if they come "
                       "out upside down, choose the other edge in Printer Setup.")
            .arg(edge);
    return steps;
}

} // namespace lexicard
