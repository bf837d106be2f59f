#include "core/ProgramDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace lexicard {

namespace {

bool holdsProgramData(const QString &dir)
{
    return !dir.isEmpty() && QFileInfo::exists(QDir(dir).filePath(QStringLiteral("words.dat")));
}

bool isWritableDir(const QString &dir)
{
    const QFileInfo info(dir);
    return info.isDir() && info.isWritable();
}

} // namespace

QString programDirectory()
{
    const QString fromEnv = qEnvironmentVariable("LEXICARD_DATA_DIR");
    if (!fromEnv.isEmpty())
        return fromEnv;
    // Beside the executable (a relocated install, or data copied next to it).
    if (QCoreApplication::instance()) {
        const QString exeDir = QCoreApplication::applicationDirPath();
        if (holdsProgramData(exeDir))
            return exeDir;
        const QString shareDir = QDir(exeDir).filePath(QStringLiteral("../share/lexicard"));
        if (holdsProgramData(shareDir))
            return QDir::cleanPath(shareDir);
    }
#ifdef LEXICARD_SOURCE_DATA_DIR
    const QString source = QStringLiteral(LEXICARD_SOURCE_DATA_DIR);
    if (holdsProgramData(source))
        return source;
#endif
    return QStringLiteral(LEXICARD_INSTALL_DATA_DIR);
}

QString pictureLibraryDirectory()
{
    const auto holdsLibrary = [](const QString &dir) {
        return QFileInfo::exists(QDir(dir).filePath(QStringLiteral("index/en.index")));
    };
    const QString fromEnv = qEnvironmentVariable("LEXICARD_LIBRARY_DIR");
    if (!fromEnv.isEmpty())
        return holdsLibrary(fromEnv) ? fromEnv : QString();
    const QString installed = QDir(programDirectory()).filePath(QStringLiteral("library"));
    if (holdsLibrary(installed))
        return installed;
#ifdef LEXICARD_LIBRARY_BUILD_DIR
    if (holdsLibrary(QStringLiteral(LEXICARD_LIBRARY_BUILD_DIR)))
        return QStringLiteral(LEXICARD_LIBRARY_BUILD_DIR);
#endif
    const QString shared = QDir(QStringLiteral(LEXICARD_INSTALL_DATA_DIR)).filePath(QStringLiteral("library"));
    return holdsLibrary(shared) ? shared : QString();
}

QString writableDirectory()
{
    // The log and the legacy backup are per-user run files: they never go into an
    // installed (shared, read-only) data folder nor into a source checkout, nor into
    // a folder every user writes to, where another user's link could wait for them.
    const QString fromEnv = qEnvironmentVariable("LEXICARD_WRITE_DIR");
    const QString dir = !fromEnv.isEmpty()
                            ? fromEnv
                            : QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (dir.isEmpty())
        return {};
    QDir().mkpath(dir);
    return isWritableDir(dir) ? dir : QString();
}

QString programVersion()
{
    return QStringLiteral(LEXICARD_VERSION);
}

} // namespace lexicard
