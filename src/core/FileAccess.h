#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>

class QFile;
class QFileDevice;

// Opening files whose paths come from outside (lists, pictures, settings, the log).
// A named pipe or a device can keep an open or a read waiting forever, so these open
// without waiting and look at what they opened before reading a byte. A name that
// holds a NUL is refused (the system would cut it there).
namespace lexicard {

struct FileProblem
{
    enum Kind {
        Missing,    // nothing there (or a dangling link)
        NotRegular, // a folder, a pipe, a device, a socket
        Denied,     // no permission
        TooLarge,   // more bytes than the caller takes
        Unreadable  // anything else: a link loop, an I/O error, ...
    };
    Kind kind = Unreadable;
    // What the path is ("a folder", "a named pipe") or the system's own reason.
    QString reason;
};

// The whole content of the regular file at `path`, at most `maxBytes` long; the
// buffer is sized by the file, not by the limit.
std::variant<QByteArray, FileProblem> readRegularFile(const QString &path, qint64 maxBytes);

// The same checks without reading, for readers that open the file themselves.
// nullopt when the file is a regular one of at most `maxBytes`; a missing file is
// FileProblem::Missing.
std::optional<FileProblem> regularFileProblem(const QString &path, qint64 maxBytes);

// Opens `file` (not yet open) on `path` for appending, creating it when missing (for
// its owner only), but only when it is a regular file: a pipe with no reader would
// block the open. A symbolic link is not followed.
std::optional<FileProblem> openRegularForAppend(QFile &file, const QString &path);

// Creates `path`, which must not exist yet (not even as a symbolic link), readable by
// its owner only, and writes `bytes` into it; on failure nothing is left there.
std::optional<FileProblem> writeNewFile(const QString &path, const QByteArray &bytes);

// Whether anything is at `path` itself, a link that points nowhere included.
bool nameTaken(const QString &path);

// Why a file must not be written at `path`: a symbolic link there would send the
// write to the file it points at (in a shared folder, another person's). nullopt when
// the name is free or holds something other than a link.
std::optional<QString> linkAtName(const QString &path);

// Why a write or save through `file` failed: the device's own reason, or the system's
// for the last failed call where the device has none ("Unknown error": a full disk
// found only when a buffered save is committed). Call it right after the failure.
QString writeFailureReason(const QFileDevice &file);

} // namespace lexicard
