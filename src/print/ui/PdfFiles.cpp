#include "print/ui/PdfFiles.h"

#include "core/Failure.h"
#include "core/UserInterface.h"
#include "print/Output.h"
#include "print/PrintSurface.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace lexicard {

QString documentsFolder()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !docs.isEmpty() && QFileInfo(docs).isDir() ? docs : QDir::homePath();
}

bool mayReplace(const QString &path)
{
    return !QFileInfo::exists(path) ||
           ui().question(
               QStringLiteral("The file \"%1\" already exists. Do you want to replace it?")
                   .arg(QDir::toNativeSeparators(path))) == Answer::Yes;
}

void savePdfAs(const PrintSurface &surface, bool flash)
{
    const QString suggested = QDir(documentsFolder())
                                  .filePath(flash ? QStringLiteral("Lexicard flash cards.pdf")
                                                  : QStringLiteral("Lexicard bingo cards.pdf"));
    const std::optional<QString> chosen = ui().chooseSaveFile(
        QStringLiteral("Save PDF"), suggested, QStringLiteral("PDF Files (*.pdf)"));
    if (!chosen || chosen->isEmpty())
        return;
    QString path = *chosen;
    if (QFileInfo(path).suffix().isEmpty()) {
        // The dialog asked about the name as typed, not about the one we complete.
        path += QStringLiteral(".pdf");
        if (!mayReplace(path))
            return;
    }
    writePdf(surface, path, QFileInfo(path).completeBaseName());
}

} // namespace lexicard
