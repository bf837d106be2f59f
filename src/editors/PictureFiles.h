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

} // namespace lexicard
