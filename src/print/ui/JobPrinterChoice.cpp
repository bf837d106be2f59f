/*
 * Decides where one Print sends its jobs: to PDF files or to a printer. makeJobPrinter may ask the
 * person and may give back nothing, while chosenOutput answers without a question. Both read the
 * same stored choice and the printers installed at the moment of the call, so their order of tests
 * has to stay in step.
 */
#include "print/ui/JobPrinterChoice.h"

#include "core/UserInterface.h"
#include "print/PageSetup.h"
#include "print/ui/PdfJobPrinter.h"
#include "print/ui/SystemJobPrinter.h"

#include <QCoreApplication>
#include <QPrinterInfo>

namespace lexicard {

std::unique_ptr<JobPrinter> makeJobPrinter()
{
    if (pdfOutputChosen())
        return std::make_unique<PdfJobPrinter>();
    const QString stored = storedPrinterName();
    // An empty stored name means no printer was chosen, so nothing can be gone and no question
    // follows.
    const bool gone = !stored.isEmpty() && QPrinterInfo::printerInfo(stored).isNull();
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        if (gone && ui().question(QCoreApplication::translate(
                                      "lexicard::JobPrinterChoice",
                                      "The printer \"%1\" chosen in Printer Setup is "
                                      "not available, and no other printer is "
                                      "installed. Do you want to save the pages as "
                                      "PDF files instead?")
                                      .arg(stored)) != Answer::Yes)
            return nullptr;
        return std::make_unique<PdfJobPrinter>();
    }
    // Built before the question because its printerName() supplies the "%2" the person is asked
    // about.
    auto printer = std::make_unique<SystemJobPrinter>(stored);
    if (gone && ui().question(QCoreApplication::translate(
                                  "lexicard::JobPrinterChoice",
                                  "The printer \"%1\" chosen in Printer Setup is not "
                                  "available. Do you want to print on \"%2\" instead?")
                                  .arg(stored, printer->printerName())) != Answer::Yes)
        return nullptr;
    return printer;
}

QString chosenOutput()
{
    if (pdfOutputChosen() || QPrinterInfo::availablePrinters().isEmpty())
        return PdfOutputKey;
    // A stored printer that is gone falls through to the name SystemJobPrinter reports for an
    // empty choice.
    const QString stored = storedPrinterName();
    if (!stored.isEmpty() && !QPrinterInfo::printerInfo(stored).isNull())
        return stored;
    return SystemJobPrinter(QString()).printerName();
}

} // namespace lexicard
