/*
 * Turns the jobs of one Print into PDF files in a folder chosen once. prepare has to run first: it
 * sets the folder that pathOf builds on and settles which existing files stay, then print writes
 * job by job and finish reports the names. The folder is also remembered beyond this object for
 * the next Print.
 */
#include "print/ui/PdfJobPrinter.h"

#include "core/UserInterface.h"
#include "output/Output.h"
#include "print/ui/PdfFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace lexicard {

namespace {
QString lastFolder; // the PDF folder chosen last in this run
} // namespace

QString PdfJobPrinter::startFolder()
{
    return !lastFolder.isEmpty() && QFileInfo(lastFolder).isDir() ? lastFolder : documentsFolder();
}

bool PdfJobPrinter::prepare(const QList<PrintJob> &jobs)
{
    const std::optional<QString> folder =
        ui().chooseFolder(QCoreApplication::translate("lexicard::PdfJobPrinter",
                                                      "Choose a folder for the PDF files"),
                          startFolder());
    if (!folder || folder->isEmpty())
        return false;
    m_folder = *folder;
    lastFolder = m_folder;
    m_written.clear();
    // Every question comes before the first page, never over the progress.
    m_kept.clear();
    for (const PrintJob &job : jobs) {
        if (!mayReplace(pathOf(job)))
            m_kept << job.name;
    }
    return true;
}

QString PdfJobPrinter::pathOf(const PrintJob &job) const
{
    return QDir(m_folder).filePath(job.name + QStringLiteral(".pdf"));
}

bool PdfJobPrinter::print(const PrintSurface &surface, const PrintJob &job,
                          const PageGate &beforePage)
{
    const QString path = pathOf(job);
    // A kept file counts as done, so the Print goes on with the next job, but it is not added to
    // m_written and finish does not name it.
    if (m_kept.contains(job.name))
        return true;
    if (!writePdf(surface, path, job.name, printOrder(job), beforePage))
        return false;
    m_written << QFileInfo(path).fileName();
    return true;
}

void PdfJobPrinter::finish()
{
    tellWherePdfFilesWent(m_folder, m_written);
}

} // namespace lexicard
