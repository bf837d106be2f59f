#pragma once

#include "print/HandPrinting.h"
#include "print/ui/JobPrinter.h"

#include <QDialog>

class QPushButton;

namespace lexicard {

// "Print the Backs": shown between the fronts and the backs of printing by hand. A
// drawing and a few lines say how to put the printed stack back into the printer;
// Continue prints the backs, Cancel prints nothing more.
class PrintTheBacks : public QDialog
{
    Q_OBJECT
public:
    PrintTheBacks(const HandPrintingSteps &steps, QWidget *parent = nullptr);

private:
    QPushButton *m_continue;
};

// Prints `fronts`, asks the person to put the stack back (first asking whether the
// printer lays pages face up, when `setup` does not know; the answer is kept for
// `output`), and on Continue prints `backs` in the order that puts each behind its
// front. False when the person cancelled or `beforePage` stopped it.
bool printByHand(JobPrinter &printer, const PrintSurface &surface, const PrintJob &fronts,
                 PrintJob backs, const QString &output, TwoSidedSetup setup,
                 const PageGate &beforePage, QWidget *parent = nullptr);

} // namespace lexicard
