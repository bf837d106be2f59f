/*
 * Sends a range of a document's pages either to a PDF file in a folder the user picks or to a
 * system printer. makeJobPrinter chooses between the two from the stored settings and the printers
 * present. For PDF output, prepare has to succeed before print, because it sets the folder print
 * writes into; that folder is also remembered as the next dialog's starting point.
 */
#include "print/ui/JobPrinter.h"

#include "core/Failure.h"
#include "core/UserInterface.h"
#include "print/Output.h"
#include "print/PageSetup.h"
#include "print/PrintSurface.h"
#include "print/ui/PdfFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace lexicard {

namespace {
QString lastFolder; // the PDF folder chosen last in this run
} // namespace

void checkJobRange(const PrintJob &job, int pageCount)
{
    // Pages count from 1 and both ends are included: of 4 pages, 2 to 4 passes, while 0 to 2, 3 to
    // 5 and 3 to 2 fail. With no pages, every range fails.
    if (job.firstPage < 1 || job.lastPage > pageCount || job.firstPage > job.lastPage)
        fail(failure::InvalidProcedureCall,
             QStringLiteral("%1: pages %2 to %3 are not in the document of %4 pages")
                 .arg(job.name)
                 .arg(job.firstPage)
                 .arg(job.lastPage)
                 .arg(pageCount));
}

QString PdfJobPrinter::startFolder()
{
    // The remembered folder may have been removed since it was chosen, so it is checked again each
    // time.
    return !lastFolder.isEmpty() && QFileInfo(lastFolder).isDir() ? lastFolder : documentsFolder();
}

bool PdfJobPrinter::prepare(const QList<PrintJob> &)
{
    const std::optional<QString> folder =
        ui().chooseFolder(QStringLiteral("Choose a folder for the PDF files"), startFolder());
    // A cancelled dialog leaves both the job folder and the remembered one as they were.
    if (!folder || folder->isEmpty())
        return false;
    m_folder = *folder;
    lastFolder = m_folder;
    return true;
}

void PdfJobPrinter::print(const PrintSurface &surface, const PrintJob &job)
{
    const QString path = QDir(m_folder).filePath(job.name + QStringLiteral(".pdf"));
    if (!mayReplace(path))
        return;
    writePdf(surface, path, job.name, job.firstPage, job.lastPage);
}

void SystemJobPrinter::print(const PrintSurface &surface, const PrintJob &job)
{
    QPrinterInfo info = m_printerName.isEmpty() ? QPrinterInfo::defaultPrinter()
                                                : QPrinterInfo::printerInfo(m_printerName);
    // A stored name that matches no installed printer gives a null info.
    if (info.isNull())
        info = QPrinterInfo::defaultPrinter();
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(job.name);
    printer.setPageLayout(storedPageLayout());
    printer.setFullPage(true);
    printer.setCopyCount(job.copies);
    if (!m_outputFile.isEmpty())
        printer.setOutputFileName(m_outputFile);
    const QString failed = info.printerName().isEmpty()
                               ? QStringLiteral("The printer could not print %1.").arg(job.name)
                               : QStringLiteral("The printer %1 could not print %2.")
                                     .arg(info.printerName(), job.name);
    QPainter painter;
    if (!painter.begin(&printer))
        fail(failure::DeviceIoError, failed);
    // Device dots per twip: at 600 dpi, 600 / 1440 is about 0.417.
    const double scale = printer.resolution() / 1440.0;
    for (int page = job.firstPage; page <= job.lastPage; ++page) {
        // Starting the painter already opens the first page, so pages 2 to 4 need only two calls
        // here.
        if (page > job.firstPage && !printer.newPage())
            break;
        surface.renderPage(painter, page - 1, scale);
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        fail(failure::DeviceIoError, failed);
}

std::unique_ptr<JobPrinter> makeJobPrinter()
{
    if (pdfOutputChosen() || QPrinterInfo::availablePrinters().isEmpty())
        return std::make_unique<PdfJobPrinter>();
    return std::make_unique<SystemJobPrinter>(storedPrinterName());
}

} // namespace lexicard
