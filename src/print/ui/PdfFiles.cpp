#include "print/ui/PdfFiles.h"

#include "core/Failure.h"
#include "core/FileAccess.h"
#include "core/UserInterface.h"
#include "print/BuildInput.h"
#include "output/Output.h"
#include "print/PrintSurface.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>
#include <QStandardPaths>

namespace lexicard {

QString documentsFolder()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !docs.isEmpty() && QFileInfo(docs).isDir() ? docs : QDir::homePath();
}

bool mayReplace(const QString &path)
{
    return !nameTaken(path) ||
           ui().questionDefaultNo(
               QStringLiteral("The file \"%1\" already exists. Do you want to replace it?")
                   .arg(QDir::toNativeSeparators(path))) == Answer::Yes;
}

void tellWherePdfFilesWent(const QString &folder, const QStringList &files)
{
    if (files.isEmpty())
        return;
    constexpr int Listed = 12; // a long Print names the first ones and counts the rest
    QStringList lines = files.mid(0, Listed);
    if (files.size() > Listed)
        lines << QStringLiteral("and %1 more").arg(files.size() - Listed);
    const QString text =
        QStringLiteral("%1 saved in the folder\n%2\n\n%3\n\nDo you want to open the folder?")
            .arg(files.size() == 1 ? QStringLiteral("The PDF file was")
                                   : QStringLiteral("The PDF files were"),
                 QDir::toNativeSeparators(folder), lines.join(QLatin1Char('\n')));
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
                                  .filePath(flash ? QStringLiteral("Lexicard flash cards.pdf")
                                                  : QStringLiteral("Lexicard bingo cards.pdf"));
    const std::optional<QString> chosen = ui().chooseSaveFile(
        QStringLiteral("Save PDF"), suggested, QStringLiteral("PDF Files (*.pdf)"));
    if (!chosen || chosen->isEmpty())
        return;
    QString path = *chosen;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    // The save dialog leaves the question about an existing file to us.
    if (!mayReplace(path))
        return;
    // A long document shows how far it is and can be stopped; stopped, it leaves no file.
    QProgressDialog progress(QStringLiteral("Saving PDF..."), QStringLiteral("Cancel"), 0,
                             surface.pageCount());
    progress.setWindowTitle(QStringLiteral("Save PDF"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(1000);
    const QList<int> pages = documentPageOrder(document, flash);
    const int total = int(pages.size());
    progress.setMaximum(total);
    int done = 0;
    const bool written = writePdf(surface, path, QFileInfo(path).completeBaseName(), pages, [&] {
        progress.setLabelText(
            QStringLiteral("Saving PDF: page %1 of %2").arg(std::min(done + 1, total)).arg(total));
        progress.setValue(done++);
        return !progress.wasCanceled();
    });
    progress.reset();
    if (!written)
        return;
    lastSaveFolder = QFileInfo(path).absolutePath();
    tellWherePdfFilesWent(lastSaveFolder, {QFileInfo(path).fileName()});
}

} // namespace lexicard
