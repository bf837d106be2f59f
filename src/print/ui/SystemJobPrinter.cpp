/*
 * Prints a job by drawing it whole into a PDF file and then handing that file to CUPS. The
 * constructor settles on a printer once, and print uses it for the messages, the job options and
 * the destination. drawJob does the drawing for both routes: into the file set with setOutputFile,
 * where the work ends, or into a temporary file that is sent on. A false result means that the
 * page gate stopped the job; errors go through fail.
 */
#include "print/ui/SystemJobPrinter.h"

#include "core/Failure.h"
#include "print/PageSetup.h"
#include "print/PrintSurface.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <cups/cups.h>

namespace lexicard {

namespace {

// Draws the job's pages into a PDF file laid out as Printer Setup says. Qt's own
// printer output hands a half-drawn job to the print system even when aborted, so
// the job is drawn to a file first and sent only once it is whole.
bool drawJob(const PrintSurface &surface, const PrintJob &job, const QString &file,
             const PageGate &beforePage, const QString &failed)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setDocName(job.name);
    printer.setCreator(QStringLiteral("Lexicard"));
    printer.setPageLayout(storedPageLayout());
    // Puts the origin at the corner of the paper instead of the margins, so positions on the
    // surface count from the sheet's edge.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        fail(failure::DeviceIoError, failed);
    // The surface measures in twips, 1440 to the inch. At 1200 dots an inch the scale is 0.833,
    // and 12240 twips (8.5 inches) become 10200 dots.
    const double scale = printer.resolution() / 1440.0;
    const QList<int> pages = printOrder(job);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (beforePage && !beforePage()) {
            // The painter must let go of the file before it is removed; a stopped job leaves no
            // partial PDF behind.
            painter.end();
            QFile::remove(file);
            return false;
        }
        // begin() has already opened the first page, so a new one is started only from the second
        // on.
        if (i > 0 && !printer.newPage())
            fail(failure::DeviceIoError, failed);
        // Page numbers count from 1 and renderPage from 0. An entry of 0 or less draws nothing but
        // still takes up its page, which leaves that side blank.
        if (pages[i] > 0)
            surface.renderPage(painter, pages[i] - 1, scale);
    }
    // Ending the painter completes the PDF, so a write error may show only now.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        fail(failure::DeviceIoError, failed);
    return true;
}

} // namespace

SystemJobPrinter::SystemJobPrinter(const QString &printerName)
{
    if (!printerName.isEmpty())
        m_info = QPrinterInfo::printerInfo(printerName);
    // An empty name, or one that no longer matches a printer, falls through to the default and
    // then to the first installed. With none installed m_info stays null, and print can then only
    // write to an output file.
    if (m_info.isNull())
        m_info = QPrinterInfo::defaultPrinter();
    if (m_info.isNull() && !QPrinterInfo::availablePrinters().isEmpty())
        m_info = QPrinterInfo::availablePrinters().constFirst();
}

bool SystemJobPrinter::printsBothSides() const
{
    return !m_info.isNull() && m_info.supportedDuplexModes().contains(QPrinter::DuplexLongSide);
}

bool SystemJobPrinter::print(const PrintSurface &surface, const PrintJob &job,
                             const PageGate &beforePage)
{
    // The two-argument arg() fills both places in one pass, so a "%2" inside a printer's name is
    // not taken for a place to fill.
    const QString failed = m_info.printerName().isEmpty()
                               ? QCoreApplication::translate("lexicard::SystemJobPrinter", "The printer could not print %1.").arg(job.name)
                               : QCoreApplication::translate("lexicard::SystemJobPrinter", "The printer %1 could not print %2.")
                                     .arg(m_info.printerName(), job.name);
    if (!m_outputFile.isEmpty())
        return drawJob(surface, job, m_outputFile, beforePage, failed);
    if (m_info.isNull())
        fail(failure::DeviceIoError, QCoreApplication::translate("lexicard::SystemJobPrinter", "No printer is installed."));

    // The folder and the PDF in it are deleted when print returns, by which time cupsPrintFile2
    // has passed the contents on.
    QTemporaryDir dir;
    if (!dir.isValid())
        fail(failure::DeviceIoError, failed);
    const QString file = dir.filePath(QStringLiteral("job.pdf"));
    if (!drawJob(surface, job, file, beforePage, failed))
        return false; // nothing was sent

    const QPageLayout layout = storedPageLayout();
    const QByteArray media = layout.pageSize().key().toUtf8();
    const QByteArray copies = QByteArray::number(std::max(1, job.copies));
    cups_option_t *options = nullptr;
    int count = 0;
    // cupsAddOption may move the array and returns the new count, so both must be carried from
    // call to call.
    count = cupsAddOption("media", media.constData(), count, &options);
    count = cupsAddOption("copies", copies.constData(), count, &options);
    // The backs were laid out for the edge stored for this printer: mirrored across
    // the page for the long edge, and turned as well for the short one.
    const char *sides = !job.doubleSided()                               ? "one-sided"
                        : storedTwoSided(m_info.printerName()).shortEdge ? "two-sided-short-edge"
                                                                         : "two-sided-long-edge";
    count = cupsAddOption("sides", sides, count, &options);
    const int id = cupsPrintFile2(CUPS_HTTP_DEFAULT, m_info.printerName().toLocal8Bit().constData(),
                                  QFile::encodeName(file).constData(), job.name.toUtf8().constData(),
                                  count, options);
    cupsFreeOptions(count, options);
    // CUPS job numbers start above 0; 0 means that the job was not accepted, and the CUPS reason
    // is added to the message.
    if (id == 0)
        fail(failure::DeviceIoError,
             QStringLiteral("%1 (%2)").arg(failed, QString::fromUtf8(cupsLastErrorString())));
    return true;
}

} // namespace lexicard
