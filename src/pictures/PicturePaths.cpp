/*
 * Finds the picture file that a stored path refers to. The stored path is first turned into a
 * usable path without touching the disk; if no file is there, only its last component is searched
 * for, ignoring case, in the list's folder, in a "pictures" folder beside the list, then in the
 * program's own. These searches share a cache of folder names, so a caller resolving many pictures
 * should pass one FolderListings to them all.
 */
#include "pictures/PicturePaths.h"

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

} // namespace

QString programPicturesDirectory()
{
    return QDir(programDirectory()).filePath(QStringLiteral("pictures"));
}

QString FolderListings::findIgnoringCase(const QString &folder, const QString &name,
                                         QDir::Filters kind)
{
    if (folder.isEmpty() || name.isEmpty())
        return {};
    const QDir dir(folder);
    const QFileInfo exact(dir.filePath(name));
    // The disk is asked before the cache, so an exactly spelled name is found even if it appeared
    // after the folder was listed.
    if (exact.exists() && ((kind & QDir::Files) ? exact.isFile() : exact.isDir()))
        return exact.filePath();
    // The suffix keeps a folder's file names and subfolder names in separate cache entries.
    const QString key = folder + (kind & QDir::Files ? u'\x01' : u'\x02');
    auto listing = m_listings.constFind(key);
    if (listing == m_listings.constEnd()) {
        QHash<QString, QString> names;
        // Sorted, so the choice among names that differ only in case is always the same.
        const QStringList entries =
            dir.entryList(kind | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &entry : entries) {
            const QString folded = entry.toCaseFolded();
            if (!names.contains(folded))
                names.insert(folded, entry);
        }
        listing = m_listings.insert(key, names);
    }
    const auto found = listing->constFind(name.toCaseFolded());
    return found == listing->constEnd() ? QString() : dir.filePath(*found);
}

QString storedPicturePath(const QString &stored, const QString &listPath)
{
    QString path = stored.trimmed();
    if (path.isEmpty() || path.contains(QChar(0)))
        return {};
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (hasDriveLetter(path))
        return {};
    // An absolute path is returned without checking that it exists; the caller must do so.
    if (!QDir::isRelativePath(path))
        return path;
    if (listPath.isEmpty())
        return {};
    return QDir(QFileInfo(listPath).absolutePath()).filePath(path);
}

QString resolvePicturePath(const QString &stored, const QString &listPath,
                           FolderListings *folders)
{
    QString path = stored.trimmed();
    if (path.isEmpty() || path.contains(QChar(0)))
        return {};
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString listFolder =
        listPath.isEmpty() ? QString() : QFileInfo(listPath).absolutePath();

    const QString direct = storedPicturePath(stored, listPath);
    if (!direct.isEmpty() && QFileInfo(direct).isFile())
        return direct;

    // A path with a drive letter gets here too: "C:\Photos\Cat.JPG" leaves "Cat.JPG", which also
    // matches "cat.jpg". A trailing slash leaves nothing to search for.
    const QString name = path.section(QLatin1Char('/'), -1);
    if (name.isEmpty())
        return {};
    FolderListings once;
    FolderListings &listings = folders ? *folders : once;
    QString found = listings.findIgnoringCase(listFolder, name, QDir::Files);
    if (found.isEmpty()) {
        const QString beside =
            listings.findIgnoringCase(listFolder, QStringLiteral("pictures"), QDir::Dirs);
        // With no such folder, `beside` is empty and the search returns empty.
        found = listings.findIgnoringCase(beside, name, QDir::Files);
    }
    if (found.isEmpty())
        found = listings.findIgnoringCase(programPicturesDirectory(), name, QDir::Files);
    return found;
}

} // namespace lexicard
