#include "print/PicturePaths.h"

#include "core/ProgramDir.h"

#include <QDir>
#include <QFileInfo>

namespace lexicard {

namespace {

// A path written on the original platform: "C:/..." after the backslashes are turned.
bool hasDriveLetter(const QString &path)
{
    return path.size() >= 3 && path.at(0).isLetter() && path.at(1) == QLatin1Char(':') &&
           path.at(2) == QLatin1Char('/');
}

// The entry of `folder` called `name`, letter case ignored; the exact spelling wins.
QString findIgnoringCase(const QString &folder, const QString &name, QDir::Filters kind)
{
    if (folder.isEmpty() || name.isEmpty())
        return {};
    const QDir dir(folder);
    const QFileInfo exact(dir.filePath(name));
    if (exact.exists() && ((kind & QDir::Files) ? exact.isFile() : exact.isDir()))
        return exact.filePath();
    // Sorted, so the choice among names that differ only in case is always the same.
    const QStringList entries = dir.entryList(kind | QDir::Hidden | QDir::NoDotAndDotDot,
                                              QDir::Name);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

} // namespace

QString programPicturesDirectory()
{
    return QDir(programDirectory()).filePath(QStringLiteral("pictures"));
}

QString resolvePicturePath(const QString &stored, const QString &listPath)
{
    QString path = stored.trimmed();
    if (path.isEmpty())
        return {};
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString listFolder =
        listPath.isEmpty() ? QString() : QFileInfo(listPath).absolutePath();

    if (!hasDriveLetter(path)) {
        QString direct = path;
        if (QDir::isRelativePath(path) && !listFolder.isEmpty())
            direct = QDir(listFolder).filePath(path);
        if (QFileInfo(direct).isFile())
            return direct;
    }

    const QString name = path.section(QLatin1Char('/'), -1);
    if (name.isEmpty())
        return {};
    QString found = findIgnoringCase(listFolder, name, QDir::Files);
    if (found.isEmpty()) {
        const QString beside =
            findIgnoringCase(listFolder, QStringLiteral("pictures"), QDir::Dirs);
        found = findIgnoringCase(beside, name, QDir::Files);
    }
    if (found.isEmpty())
        found = findIgnoringCase(programPicturesDirectory(), name, QDir::Files);
    return found;
}

} // namespace lexicard
