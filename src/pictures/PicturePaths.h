#pragma once

#include <QDir>
#include <QHash>
#include <QString>

namespace lexicard {

// "pictures" in the program directory: the sample pictures delivered with the program.
QString programPicturesDirectory();

// Folder contents listed once and kept (for one build): looking for many pictures by
// name, letter case ignored, then costs one listing per folder, not one per picture.
class FolderListings
{
public:
    // The entry of `folder` called `name`, letter case ignored; the exact spelling
    // wins, then the first in sorted order. Empty when there is none.
    QString findIgnoringCase(const QString &folder, const QString &name, QDir::Filters kind);

private:
    // Per folder and kind: case-folded name to the entry's own name.
    QHash<QString, QHash<QString, QString>> m_listings;
};

// The file a picture list's stored path names on this computer. Lists travel between
// computers and keep paths written elsewhere ("C:\LEXICARD\PICS\APPLE.BMP", another
// user's home folder), so when the stored path names no file, the same file name,
// letter case ignored, is looked for in the list's own folder, then in a "pictures"
// folder beside the list, then in the program's pictures folder. Backslashes count as
// separators; a relative path is taken from the list's folder, never from the working
// folder. Returns an empty text when nothing is found, or when the path holds a NUL.
// `listPath` is the list file's path (may be empty); `folders` keeps the listings
// (nullptr: listed for this call only).
QString resolvePicturePath(const QString &stored, const QString &listPath,
                           FolderListings *folders = nullptr);

// The stored path itself as a file of this computer: absolute, or taken from the
// list's folder. Empty for a relative path without a list, a path of another
// computer's drive, or one that holds a NUL.
QString storedPicturePath(const QString &stored, const QString &listPath);

} // namespace lexicard
