#pragma once

#include "output/Output.h"
#include "print/ui/PrintPlan.h"

#include <QList>

namespace lexicard {

class PrintSurface;

// The output a Print would use, without asking anything: PdfOutputKey for PDF files,
// else the printer's name. Two-sided settings are kept under it.
QString chosenOutput();

// Where the print options send their jobs. Tests use a double that records them.
class JobPrinter
{
public:
    virtual ~JobPrinter() = default;
    // Called once per Print before its first job. False: the person backed out and
    // nothing is printed.
    virtual bool prepare(const QList<PrintJob> &jobs) = 0;
    // Prints one job of `surface`'s document, its pages in printOrder, asking
    // `beforePage` before each. When that says stop, the job is cancelled (nothing of it
    // stays in the print system or on disk) and print returns false. A job that cannot
    // be printed or written fails (throws Failure) so the caller's trap reports it.
    virtual bool print(const PrintSurface &surface, const PrintJob &job,
                       const PageGate &beforePage) = 0;
    // Whether a double-sided job comes out on both sides of the paper.
    virtual bool printsBothSides() const = 0;
    // The output whose two-sided settings apply (PdfOutputKey or a printer's name).
    virtual QString output() const { return chosenOutput(); }
    // Called once after the last job of a Print has gone through.
    virtual void finish() {}
};

} // namespace lexicard
