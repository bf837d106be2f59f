#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares: an offscreen application (fonts, image readers), a
// silent user interface that answers every error report with Yes so traps go on, and
// a private folder for the files a target writes.
namespace lexicard::fuzz {

// Once per process, from LLVMFuzzerInitialize.
void initialise(int *argc, char ***argv);

// The target's own folder (the program's write folder points there too).
QString folder();

// Writes `bytes` to `name` in the folder and returns its path.
QString writeFile(const QString &name, const QByteArray &bytes);

inline QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// Stops the run with a message: an invariant of a reader does not hold.
[[noreturn]] void broken(const char *what);

} // namespace lexicard::fuzz
