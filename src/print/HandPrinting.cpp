/*
 * Works out how a person puts a printed stack back for its second side, and words the instructions
 * to match. The output side of the printer decides whether the stack is turned over, and that in
 * turn decides the order of the backs. The number of sheets then picks between singular and plural
 * sentences. The order and the wording must agree, because the person follows the text while the
 * backs print by the flags.
 */
#include "print/HandPrinting.h"
#include <QCoreApplication>

namespace lexicard {

// For 3 sheets that come out face up, turning the stack brings sheet 1 to the top and the backs
// print 1, 2, 3. Face down, sheet 3 is on top already and they print 3, 2, 1.
HandPrintingSteps handPrintingSteps(const TwoSidedSetup &setup, int sheets)
{
    HandPrintingSteps steps;
    // A setup that doesn't say which way the sheets come out is treated as face down.
    steps.turnStackOver = setup.faceUp.value_or(false);
    steps.shortEdge = setup.shortEdge;
    // The sheet printed first must get its back first: it is on top after turning a
    // face-up stack over, at the bottom of a face-down one.
    steps.backsLastToFirst = !steps.turnStackOver && sheets > 1;
    // Whole sentences for each case, so that a translation can say each its own way.
    const char *take = nullptr;
    // These tests pick a marked sentence without translating it. The singular ones carry no %1, so
    // the test for one sheet here and the one before arg below must stay alike.
    if (steps.turnStackOver && sheets == 1)
        take = setup.shortEdge
                   ? QT_TRANSLATE_NOOP(
                         "lexicard::HandPrinting",
                         "Take the printed sheet from the printer, the last page on top, and turn "
                         "the stack over on its short edge, so that the first page lies on top. "
                         "Put it back into the paper tray so that the printer prints on the blank "
                         "sides. The backs print from the first page to the last.")
                   : QT_TRANSLATE_NOOP(
                         "lexicard::HandPrinting",
                         "Take the printed sheet from the printer, the last page on top, and turn "
                         "the stack over on its long edge, so that the first page lies on top. "
                         "Put it back into the paper tray so that the printer prints on the blank "
                         "sides. The backs print from the first page to the last.");
    else if (steps.turnStackOver)
        take = setup.shortEdge
                   ? QT_TRANSLATE_NOOP(
                         "lexicard::HandPrinting",
                         "Take the %1 printed sheets from the printer, the last page on top, and "
                         "turn the stack over on its short edge, so that the first page lies on "
                         "top. Put it back into the paper tray so that the printer prints on the "
                         "blank sides. The backs print from the first page to the last.")
                   : QT_TRANSLATE_NOOP(
                         "lexicard::HandPrinting",
                         "Take the %1 printed sheets from the printer, the last page on top, and "
                         "turn the stack over on its long edge, so that the first page lies on "
                         "top. Put it back into the paper tray so that the printer prints on the "
                         "blank sides. The backs print from the first page to the last.");
    else if (sheets == 1)
        take = QT_TRANSLATE_NOOP(
            "lexicard::HandPrinting",
            "Take the printed sheet from the printer as they lie, the last page on top, and put "
            "them back into the paper tray without changing their order, so that the printer "
            "prints on the blank sides. The backs print from the last page to the first.");
    else
        take = QT_TRANSLATE_NOOP(
            "lexicard::HandPrinting",
            "Take the %1 printed sheets from the printer as they lie, the last page on top, and "
            "put them back into the paper tray without changing their order, so that the printer "
            "prints on the blank sides. The backs print from the last page to the first.");
    // The context must be the one the sentences were marked with, or no translation is found.
    steps.instructions = QCoreApplication::translate("lexicard::HandPrinting", take);
    if (sheets != 1)
        steps.instructions = steps.instructions.arg(sheets);
    // Added in every case, as the face-down sentences above name no edge. The space at the start
    // parts it from the sentence before, so translations need it too.
    steps.instructions +=
        setup.shortEdge
            ? QCoreApplication::translate(
                  "lexicard::HandPrinting",
                  " The backs are laid out for sheets turned on their short edge: if they come "
                  "out upside down, choose the other edge in Printer Setup.")
            : QCoreApplication::translate(
                  "lexicard::HandPrinting",
                  " The backs are laid out for sheets turned on their long edge: if they come "
                  "out upside down, choose the other edge in Printer Setup.");
    return steps;
}

} // namespace lexicard
