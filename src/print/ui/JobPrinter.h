#pragma once

#include "print/ui/PrintPlan.h"

#include <QString>
#include <memory>

namespace lexicard {

class PrintSurface;

// Where the print options send their jobs. Tests use a double that records them.
class JobPrinter
{
public:
    virtual ~JobPrinter() = default;
    // Called once per Print before its first job. False: the person backed out and
    // nothing is printed.
    virtual bool prepare(const QList<PrintJob> &jobs) = 0;
    // Prints one job of `surface`'s document; a job that cannot be printed or written
    // fails (throws Failure) so the caller's trap reports it.
    virtual void print(const PrintSurface &surface, const PrintJob &job) = 0;
};

// Writes every job as a PDF file named after the job into one folder the person
// chooses once per Print. A file that exists is replaced only when the person says so.
class PdfJobPrinter : public JobPrinter
{
public:
    bool prepare(const QList<PrintJob> &jobs) override;
    void print(const PrintSurface &surface, const PrintJob &job) override;
    QString folder() const { return m_folder; }

    // Where the folder dialog opens: the last folder chosen in this run, else Documents.
    static QString startFolder();

private:
    QString m_folder;
};

// Sends every job to the printer chosen in Printer Setup (else the default printer).
class SystemJobPrinter : public JobPrinter
{
public:
    explicit SystemJobPrinter(QString printerName) : m_printerName(std::move(printerName)) {}
    bool prepare(const QList<PrintJob> &) override { return true; }
    void print(const PrintSurface &surface, const PrintJob &job) override;
    // Prints into this PDF file instead of on paper (the printer's own print-to-file).
    void setOutputFile(const QString &path) { m_outputFile = path; }

private:
    QString m_printerName;
    QString m_outputFile;
};

// The printer for one Print: PDF files when PDF output was chosen in Printer Setup or
// no printer is installed, otherwise the chosen (or default) printer.
std::unique_ptr<JobPrinter> makeJobPrinter();

// Checks a job's range against a document of `pageCount` pages; fails when it holds
// no page of it.
void checkJobRange(const PrintJob &job, int pageCount);

} // namespace lexicard
