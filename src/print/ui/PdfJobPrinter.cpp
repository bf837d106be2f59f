#include "print/ui/PdfJobPrinter.h"

#include "core/UserInterface.h"
#include "print/Output.h"
#include "print/ui/PdfFiles.h"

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

bool PdfJobPrinter::prepare(const QList<PrintJob> &)
{
    const std::optional<QString> folder =
        ui().chooseFolder(QStringLiteral("Choose a folder for the PDF files"), startFolder());
    if (!folder || folder->isEmpty())
        return false;
    m_folder = *folder;
    lastFolder = m_folder;
    m_written.clear();
    return true;
}

bool PdfJobPrinter::print(const PrintSurface &surface, const PrintJob &job,
                          const PageGate &beforePage)
{
    const QString path = QDir(m_folder).filePath(job.name + QStringLiteral(".pdf"));
    if (!mayReplace(path))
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
