#pragma once

#include <QString>

namespace lexicard {

class PrintSurface;

// "Save PDF": asks for a file (suggesting one in Documents) and writes the whole
// document to it. Cancel writes nothing; a file that cannot be written fails.
void savePdfAs(const PrintSurface &surface, bool flash);

// Whether `path` may be written: no such file yet, or the person says to replace it.
bool mayReplace(const QString &path);

// The folder a person keeps documents in (their home when there is none).
QString documentsFolder();

} // namespace lexicard
