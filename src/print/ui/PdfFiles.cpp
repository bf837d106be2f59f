/*
 * Writes a document to one PDF file and holds the questions and messages that go with PDF output.
 * savePdfAs runs from the file dialog through the question about replacing to the writing with
 * progress, and ends by telling where the file went. mayReplace and tellWherePdfFilesWent also
 * stand alone for callers that write several files. The folder of the last successful save is kept
 * for the run of the program and offered next time.
 */
#include "print/ui/PdfFiles.h"

#include "core/Failure.h"
#include "core/FileAccess.h"
#include "core/UserInterface.h"
#include "print/BuildInput.h"
#include "output/Output.h"
#include "print/PrintSurface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>
#include <QStandardPaths>

namespace lexicard {

QString documentsFolder()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The system can name a documents folder that does not exist, hence the test before it is
    // used.
    return !docs.isEmpty() && QFileInfo(docs).isDir() ? docs : QDir::homePath();
}

bool mayReplace(const QString &path)
{
    // The question is reached only when the name is taken, and anything but Yes keeps the file.
    return !nameTaken(path) ||
           ui().questionDefaultNo(
               QCoreApplication::translate(
                   "lexicard::PdfFiles", "The file \"%1\" already exists. Do you want to replace it?")
                   .arg(QDir::toNativeSeparators(path))) == Answer::Yes;
}

void tellWherePdfFilesWent(const QString &folder, const QStringList &files)
{
    if (files.isEmpty())
        return;
    constexpr int Listed = 12; // a long Print names the first ones and counts the rest
    QStringList lines = files.mid(0, Listed);
    // With 15 files the list shows 12 names and then "and 3 more".
    if (files.size() > Listed)
        lines << QCoreApplication::translate("lexicard::PdfFiles", "and %1 more")
                     .arg(files.size() - Listed);
    const char *const sentence =
        files.size() == 1
            ? QT_TRANSLATE_NOOP("lexicard::PdfFiles", "The PDF file was saved in the folder\n%1"
                                                      "\n\n%2\n\nDo you want to open the folder?")
            : QT_TRANSLATE_NOOP("lexicard::PdfFiles", "The PDF files were saved in the folder\n%1"
                                                      "\n\n%2\n\nDo you want to open the folder?");
    // Both values go into one arg() call, so a "%2" inside a folder name is not taken for a
    // placeholder.
    const QString text = QCoreApplication::translate("lexicard::PdfFiles", sentence)
                             .arg(QDir::toNativeSeparators(folder), lines.join(QLatin1Char('\n')));
    if (ui().question(text) == Answer::Yes)
        ui().openFolder(folder);
}

namespace {
QString lastSaveFolder; // where Save PDF wrote last in this run
} // namespace

void savePdfAs(const PrintSurface &surface, const BuildResult &document, bool flash)
{
    const QString folder = !lastSaveFolder.isEmpty() && QFileInfo(lastSaveFolder).isDir()
                               ? lastSaveFolder
                               : documentsFolder();
    const QString suggested = QDir(folder)
                                  .filePath(flash ? QCoreApplication::translate("lexicard::PdfFiles", "Lexicard flash cards.pdf")
                                                  : QCoreApplication::translate("lexicard::PdfFiles", "Lexicard bingo cards.pdf"));
    const std::optional<QString> chosen = ui().chooseSaveFile(
        QCoreApplication::translate("lexicard::PdfFiles", "Save PDF"), suggested, QCoreApplication::translate("lexicard::PdfFiles", "PDF Files (*.pdf)"));
    if (!chosen || chosen->isEmpty())
        return;
    QString path = *chosen;
    // The suffix is added before mayReplace, so the question is about the file that will really be
    // written: "cards" is checked as "cards.pdf".
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    // The save dialog leaves the question about an existing file to us.
    if (!mayReplace(path))
        return;
    // A long document shows how far it is and can be stopped; stopped, it leaves no file.
    QProgressDialog progress(QCoreApplication::translate("lexicard::PdfFiles", "Saving PDF..."), QCoreApplication::translate("lexicard::PdfFiles", "Cancel"), 0,
                             surface.pageCount());
    progress.setWindowTitle(QCoreApplication::translate("lexicard::PdfFiles", "Save PDF"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(1000);
    const QList<int> pages = documentPageOrder(document, flash);
    const int total = int(pages.size());
    // The range follows the page order actually written, replacing the page count given to the
    // constructor.
    progress.setMaximum(total);
    int done = 0;
    // Runs before each page: ahead of the first of 10 pages the label says 1 of 10 and the value
    // is 0. In an application-modal dialog setValue also processes events, which is how a click on
    // Cancel gets through to wasCanceled.
    const bool written = writePdf(surface, path, QFileInfo(path).completeBaseName(), pages, [&] {
        progress.setLabelText(
            QCoreApplication::translate("lexicard::PdfFiles", "Saving PDF: page %1 of %2").arg(std::min(done + 1, total)).arg(total));
        progress.setValue(done++);
        return !progress.wasCanceled();
    });
    progress.reset();
    if (!written)
        return;
    // Remembered only after a complete save, so a cancelled one does not change the folder offered
    // next.
    lastSaveFolder = QFileInfo(path).absolutePath();
    tellWherePdfFilesWent(lastSaveFolder, {QFileInfo(path).fileName()});
}

} // namespace lexicard
