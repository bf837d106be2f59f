#pragma once

#include <QString>
#include <QStringList>

namespace lexicard {

// Name patterns of every picture kind the picture loader reads, for the picture
// finder's "Show supported files"; they match names in any letter case.
QStringList supportedPicturePatterns();

// The path of a file picked in the picture finder: its folder, the platform's
// separator unless the folder already ends with one (a root folder), and its name.
QString pickedFilePath(const QString &folder, const QString &fileName);

// Whether a mounted volume is a drive a person put there (a memory stick, a second
// disk, a share mounted by hand) rather than one of the system's own mounts, by where
// it is mounted and its kind of file system. The picture finder lists only these.
bool isPersonalDrive(const QString &rootPath, const QByteArray &fileSystemType);

} // namespace lexicard
