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

} // namespace lexicard
