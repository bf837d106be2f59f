#pragma once

#include "print/PageSetup.h"

#include <QString>

namespace lexicard {

// Printing both sides on a printer without a duplexer: the fronts go through once, the
// person puts the printed stack back, and the backs go through in the order that puts
// each behind its front.
struct HandPrintingSteps
{
    // Face-up output leaves the last front on top, printed side up: the stack is turned
    // over before it goes back, which puts the first sheet on top. Face-down output
    // lies turned over already, the last sheet on top.
    bool turnStackOver = false;
    bool shortEdge = false;         // the edge the stack is turned on
    bool backsLastToFirst = false;  // the order the backs print in
    QString instructions;           // what the window says
};

HandPrintingSteps handPrintingSteps(const TwoSidedSetup &setup, int sheets);

} // namespace lexicard
