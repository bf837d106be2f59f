#pragma once

#include <QString>
#include <QStringList>

namespace lexicard {

class PrintSurface;
struct BuildResult;

// "Save PDF": asks for a file (suggesting one in the folder saved in last, else in
// Documents) and writes the whole document to it, a flash card set sheet by sheet (front
// 1, back 1, front 2, ...) for two-sided printing, showing its progress page by page,
// then says where the file went. Cancel, in the file dialog or while it writes, leaves
// no file; a file that cannot be written fails.
void savePdfAs(const PrintSurface &surface, const BuildResult &document, bool flash);

// Whether `path` may be written: no such file yet, or the person says to replace it.
bool mayReplace(const QString &path);

// Says which PDF files a Print wrote into `folder` and offers to open the folder.
// Nothing written: says nothing.
void tellWherePdfFilesWent(const QString &folder, const QStringList &files);

// The folder a person keeps documents in (their home when there is none).
QString documentsFolder();

} // namespace lexicard
