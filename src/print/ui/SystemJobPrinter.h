#pragma once

#include "print/ui/JobPrinter.h"

#include <QPrinterInfo>
#include <QString>

namespace lexicard {

// Sends every job to one printer of the print system: the named one, else the default
// printer, else the first one installed.
class SystemJobPrinter : public JobPrinter
{
public:
    explicit SystemJobPrinter(const QString &printerName);
    bool prepare(const QList<PrintJob> &) override { return true; }
    bool print(const PrintSurface &surface, const PrintJob &job,
               const PageGate &beforePage) override;
    // Whether the printer reports long-edge duplex printing.
    bool printsBothSides() const override;
    QString printerName() const { return m_info.printerName(); }
    QString output() const override { return m_info.printerName(); }
    // Prints into this PDF file instead of on paper (the printer's own print-to-file).
    void setOutputFile(const QString &path) { m_outputFile = path; }

private:
    QPrinterInfo m_info;
    QString m_outputFile;
};

} // namespace lexicard
