#pragma once

#include <QString>

namespace lexicard {

// The folder the program reads its delivered data from (words.dat, help book,
// pictures): $LEXICARD_DATA_DIR if set, else the source tree's data/ when running
// from the build tree, else the installed data folder.
QString programDirectory();
// The picture library's folder (pictures and their names, made at build time):
// $LEXICARD_LIBRARY_DIR if set, else "library" in the program directory, else the
// build tree's when running from it. Empty when there is no library.
QString pictureLibraryDirectory();
// The folder the program writes to (the log, the legacy backup DB.TMP): a per-user
// data folder ($LEXICARD_WRITE_DIR overrides it). Empty when it cannot be made or
// written to; then there is no log, and the backup is kept beside the list.
QString writableDirectory();
// "1.3.0"
QString programVersion();

} // namespace lexicard
