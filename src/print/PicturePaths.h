#pragma once

#include <QString>

namespace lexicard {

// "pictures" in the program directory: the sample pictures delivered with the program.
QString programPicturesDirectory();

// The file a picture list's stored path names on this computer. Lists travel between
// computers and keep paths written elsewhere ("C:\LEXICARD\PICS\APPLE.BMP", another
// user's home folder), so when the stored path names no file, the same file name,
// letter case ignored, is looked for in the list's own folder, then in a "pictures"
// folder beside the list, then in the program's pictures folder. Backslashes count as
// separators; a relative path is taken from the list's folder. Returns an empty text
// when nothing is found. `listPath` is the list file's path (may be empty).
QString resolvePicturePath(const QString &stored, const QString &listPath);

} // namespace lexicard
