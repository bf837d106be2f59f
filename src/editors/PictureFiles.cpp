#include "editors/PictureFiles.h"

#include <QDir>

namespace lexicard {

QStringList supportedPicturePatterns()
{
    return {QStringLiteral("*.bmp"), QStringLiteral("*.dib"), QStringLiteral("*.wmf"),
            QStringLiteral("*.ico"), QStringLiteral("*.cur"), QStringLiteral("*.png"),
            QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.gif"),
            QStringLiteral("*.svg")};
}

QString pickedFilePath(const QString &folder, const QString &fileName)
{
    const QString native = QDir::toNativeSeparators(folder);
    if (native.endsWith(QDir::separator()))
        return native + fileName;
    return native + QDir::separator() + fileName;
}

bool isPersonalDrive(const QString &rootPath, const QByteArray &fileSystemType)
{
    // Desktops mount drives under /media/<user>/ or /run/media/<user>/; by hand they
    // go under /mnt. Everything else (/, /boot, /proc, /run, /snap, ...) is the system's.
    const QString root = QDir::cleanPath(rootPath);
    const bool placed = root.startsWith(QStringLiteral("/media/")) ||
                        root.startsWith(QStringLiteral("/run/media/")) ||
                        root.startsWith(QStringLiteral("/mnt/"));
    // Packaged programs and memory-backed folders mounted there are no drives.
    static const QList<QByteArray> systemKinds{"squashfs", "tmpfs", "overlay", "proc",
                                               "sysfs", "devtmpfs", "autofs"};
    return placed && !systemKinds.contains(fileSystemType);
}

} // namespace lexicard
