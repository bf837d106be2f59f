#pragma once

#include <QString>

namespace lexicard {

// Deletes `path` if it exists; failures go through the "ComSWProcedures.KillFile" trap.
void deleteFile(const QString &path);

} // namespace lexicard
