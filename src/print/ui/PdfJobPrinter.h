#pragma once

#include "print/ui/JobPrinter.h"

#include <QString>
#include <QStringList>

namespace lexicard {

// Writes every job as a PDF file named after the job into one folder the person
// chooses once per Print. A file that exists is replaced only when the person says so.
class PdfJobPrinter : public JobPrinter
{
public:
    bool prepare(const QList<PrintJob> &jobs) override;
    bool print(const PrintSurface &surface, const PrintJob &job,
               const PageGate &beforePage) override;
    // A double-sided job is one file with its pages in print order.
    bool printsBothSides() const override { return true; }
    QString output() const override { return PdfOutputKey; }
    // Says where the files went.
    void finish() override;
    QString folder() const { return m_folder; }

    // Where the folder dialog opens: the last folder chosen in this run, else Documents.
    static QString startFolder();

private:
    QString pathOf(const PrintJob &job) const;

    QString m_folder;
    QStringList m_kept; // jobs whose existing file the person keeps
    QStringList m_written; // file names, in the order written
};

} // namespace lexicard
