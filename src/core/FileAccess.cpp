/*
 * Opens, reads and writes files by descriptor, so that a pipe, device, folder or unwanted link at
 * a name gives a FileProblem instead of a hang or a wrong file. A Descriptor opens the name
 * without waiting and then examines what it opened; the reading and appending functions go on
 * after that check has passed. Problems come back as values with a reason ready to show, and
 * nullopt means success. Descriptors are closed by their owner on each way out, unless release()
 * has handed them on.
 */
#include "core/FileAccess.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lexicard {

namespace {

// strerror() gives text in the locale's encoding, hence fromLocal8Bit().
QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

FileProblem problemFromErrno(int error)
{
    switch (error) {
    case ENOENT:
    // A part of the path is a file and not a folder, so nothing can exist at that name.
    case ENOTDIR:
        return {FileProblem::Missing, systemReason(error)};
    case EACCES:
    case EPERM:
        return {FileProblem::Denied, systemReason(error)};
    case ENXIO: // a pipe without a reader, a device without its hardware
        return {FileProblem::NotRegular,
                QCoreApplication::translate("lexicard::FileAccess", "a named pipe or device")};
    default:
        // Opening a folder for writing ends here with EISDIR. Opened for reading it succeeds, and
        // check() then names it as a folder.
        return {FileProblem::Unreadable, systemReason(error)};
    }
}

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QCoreApplication::translate("lexicard::FileAccess", "a folder, not a file");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("lexicard::FileAccess",
                                           "a named pipe, not a regular file");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("lexicard::FileAccess", "a socket, not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("lexicard::FileAccess", "a device, not a regular file");
    return QCoreApplication::translate("lexicard::FileAccess", "not a regular file");
}

// Owns a descriptor opened without waiting.
class Descriptor
{
public:
    Descriptor(const QString &path, int flags, mode_t mode = 0666)
    {
        // The system would take the name only up to a NUL: another file.
        if (path.contains(QChar(0))) {
            m_error = NulInName;
            return;
        }
        // O_NONBLOCK keeps the open of a pipe from waiting for its other end, O_CLOEXEC keeps
        // programs started later from inheriting the descriptor, and O_NOCTTY keeps a terminal
        // from becoming the controlling one. The mode counts when O_CREAT makes the file, less the
        // umask.
        m_fd = ::open(QFile::encodeName(path).constData(),
                      flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, mode);
        // errno is saved at once, because later calls may overwrite it before check() is asked.
        m_error = m_fd < 0 ? errno : 0;
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor a second time, by then perhaps another file's.
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    // The problem with what was opened, or nullopt for a regular file within `maxBytes`.
    std::optional<FileProblem> check(qint64 maxBytes, qint64 *size = nullptr) const
    {
        // This comes before problemFromErrno(), since NulInName is not a system error number.
        if (m_fd < 0 && m_error == NulInName)
            return FileProblem{FileProblem::Unreadable,
                               QCoreApplication::translate("lexicard::FileAccess",
                                                           "the name holds a NUL character")};
        if (m_fd < 0)
            return problemFromErrno(m_error);
        // Asks about the open descriptor and not the path, so the answer holds for the file in
        // hand even if the name has been given to another one since.
        struct stat st;
        if (::fstat(m_fd, &st) != 0)
            return problemFromErrno(errno);
        if (!S_ISREG(st.st_mode))
            return FileProblem{FileProblem::NotRegular, kindOf(st.st_mode)};
        // A negative limit means none; a file of exactly maxBytes passes.
        if (maxBytes >= 0 && st.st_size > maxBytes)
            return FileProblem{
                FileProblem::TooLarge,
                QCoreApplication::translate("lexicard::FileAccess", "%1 bytes, more than %2")
                    .arg(qint64(st.st_size))
                    .arg(maxBytes)};
        if (size)
            *size = qint64(st.st_size);
        return std::nullopt;
    }
    int fd() const { return m_fd; }
    // For files opened without following links: the link is named as the reason.
    std::optional<FileProblem> linkProblem() const
    {
        if (m_fd < 0 && m_error == ELOOP)
            return FileProblem{FileProblem::Unreadable,
                               QCoreApplication::translate("lexicard::FileAccess",
                                                           "a symbolic link, not followed")};
        return std::nullopt;
    }
    // Gives up ownership: the destructor then finds -1 and closes nothing.
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    static constexpr int NulInName = -1;
    int m_fd = -1;
    int m_error = 0;
};

} // namespace

// maxBytes must not be negative here: check() would take that as no limit, but the loop would
// reject the first bytes read.
std::variant<QByteArray, FileProblem> readRegularFile(const QString &path, qint64 maxBytes)
{
    if (path.isEmpty())
        return FileProblem{FileProblem::Missing,
                           QCoreApplication::translate("lexicard::FileAccess", "no file name")};
    const Descriptor file(path, O_RDONLY);
    qint64 size = 0;
    if (auto problem = file.check(maxBytes, &size))
        return *problem;
    // One byte past the size tells whether the file grew meanwhile.
    QByteArray bytes(qsizetype(size + 1), Qt::Uninitialized);
    qint64 done = 0;
    for (;;) {
        // For a file of 10 bytes the buffer holds 11: the first read usually brings 10, and the
        // next has one byte of room and returns 0 at the end of the file.
        const ssize_t n = ::read(file.fd(), bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0) {
            // A signal interrupted the read before it brought anything, so it is tried again.
            if (errno == EINTR)
                continue;
            return problemFromErrno(errno);
        }
        if (n == 0)
            break;
        done += n;
        if (done > maxBytes)
            return FileProblem{
                FileProblem::TooLarge,
                QCoreApplication::translate("lexicard::FileAccess", "more than %1 bytes")
                    .arg(maxBytes)};
        // The file has grown. The buffer doubles, from 11 to 22 bytes say, but stops at maxBytes +
        // 1, enough to notice a file over the limit. Growing it before the next read matters: a
        // read with no room returns 0 and would pass for the end.
        if (done == bytes.size())
            bytes.resize(std::min<qint64>(bytes.size() * 2, maxBytes + 1));
    }
    // Cuts off the spare byte, and more if the file became shorter meanwhile.
    bytes.truncate(qsizetype(done));
    return bytes;
}

// Opens the file for reading and closes it again, so a file without read permission is a problem
// too. The answer holds for the moment of the call.
std::optional<FileProblem> regularFileProblem(const QString &path, qint64 maxBytes)
{
    if (path.isEmpty())
        return FileProblem{FileProblem::Missing,
                           QCoreApplication::translate("lexicard::FileAccess", "no file name")};
    return Descriptor(path, O_RDONLY).check(maxBytes);
}

// Makes the file, readable and writable by its owner alone, if there is none; an existing file
// keeps its permissions.
std::optional<FileProblem> openRegularForAppend(QFile &file, const QString &path)
{
    // Never through a link: in a shared folder it could point at another's file.
    Descriptor fd(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW, 0600);
    // Asked before check(), which would give just the system's general text for ELOOP.
    if (auto problem = fd.linkProblem())
        return problem;
    if (auto problem = fd.check(-1))
        return problem;
    // Writes to a regular file never wait; the flag only guarded the open.
    ::fcntl(fd.fd(), F_SETFL, ::fcntl(fd.fd(), F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd.fd(), QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle))
        return FileProblem{FileProblem::Unreadable, file.errorString()};
    // From here the QFile closes the descriptor. On the returns above, the Descriptor still owns
    // it and closes it.
    fd.release();
    return std::nullopt;
}

std::optional<FileProblem> writeNewFile(const QString &path, const QByteArray &bytes)
{
    // O_EXCL makes the open fail if the name is taken, so an existing file is not overwritten.
    Descriptor fd(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    if (auto problem = fd.linkProblem())
        return problem;
    if (fd.fd() < 0)
        return fd.check(-1);
    qint64 done = 0;
    while (done < bytes.size()) {
        // write() may take fewer bytes than asked, so the loop goes on from where it stopped.
        // Empty input skips the loop and leaves an empty file.
        const ssize_t n = ::write(fd.fd(), bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of 0 bytes is reported as a full disk, as repeating it could loop forever.
            // The problem is built before unlink(), which may change errno, and the half-written
            // file is then removed.
            const FileProblem problem = problemFromErrno(n < 0 ? errno : ENOSPC);
            ::unlink(QFile::encodeName(path).constData());
            return problem;
        }
        done += n;
    }
    return std::nullopt;
}

// lstat() looks at a link itself, so a link whose target is gone still counts as taken. An empty
// name or one with a NUL does not.
bool nameTaken(const QString &path)
{
    struct stat st;
    return !path.isEmpty() && !path.contains(QChar(0)) &&
           ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

std::optional<QString> linkAtName(const QString &path)
{
    struct stat st;
    if (path.isEmpty() || path.contains(QChar(0)) ||
        ::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISLNK(st.st_mode))
        return std::nullopt;
    return QCoreApplication::translate(
        "lexicard::FileAccess", "a symbolic link is at that name; nothing is written through it");
}

QString writeFailureReason(const QFileDevice &file)
{
    // Taken before the calls below can change errno, so call this right after the write that
    // failed.
    const int error = errno;
    const QString said = file.errorString();
    // Qt's own text, in the interface language once Qt's translation is installed.
    static const char *const qtDevice = "QIODevice";
    const QString unknown = QCoreApplication::translate(qtDevice, "Unknown error");
    // Qt's "Unknown error" says nothing useful, in English or translated, so the system's reason
    // is preferred to it. With no errno either, Qt's text is returned as it is.
    if (file.error() != QFileDevice::NoError && !said.isEmpty() &&
        said != QLatin1String("Unknown error") && said != unknown)
        return said;
    return error != 0 ? systemReason(error) : said;
}

} // namespace lexicard
