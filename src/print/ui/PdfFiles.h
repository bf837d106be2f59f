#pragma once

#include <QString>

namespace lexicard {

class FileChooser;
class PrintSurface;

// "Save PDF": asks for a file (suggesting one in Documents) and writes the whole
// document to it, showing its progress page by page. Cancel, in the file dialog or
// while it writes, leaves no file; a file that cannot be written fails.
void savePdfAs(FileChooser &chooser, const PrintSurface &surface, bool flash);

// Whether `path` may be written: no such file yet, or the person says to replace it.
bool mayReplace(const QString &path);

// The folder a person keeps documents in (their home when there is none).
QString documentsFolder();

} // namespace lexicard
