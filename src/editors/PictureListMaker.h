#pragma once

#include "editors/PictureLibrary.h"
#include "lists/ListEntry.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lexicard {

// One entry of a picture list being made from a word list: the word, which becomes the
// caption, and its picture.
struct PictureListItem
{
    QString word;
    QString code;              // the library picture chosen; empty for none or a file
    QString file;              // a picture file picked by hand, in place of a library one
    QStringList alternatives;  // other library pictures for the word, best first

    bool hasPicture() const { return !code.isEmpty() || !file.isEmpty(); }
};

// What was written for one entry.
struct WrittenPicture
{
    QString word;
    QString picture; // the file in the "pictures" folder; empty when the word had none
    QString emoji;   // the emoji the picture draws, when it is a library picture
    bool matched = false;
};

// The words of a word list's live entries, in their order, blanks left out.
QStringList wordsOfList(const QList<ListEntry> &entries);

// Each word with its best library picture in `language` and up to `alternatives` more.
QList<PictureListItem> matchPictures(PictureLibrary &library, const QStringList &words,
                                     const QString &language, int alternatives = 5);

// A file name a person can read for a picture of `word`: the word without the
// characters file systems refuse, "picture" when nothing is left.
QString readablePictureName(const QString &word);

// The library picture `code` for a list at `listPath`: copied into the "pictures" folder
// beside it under `name` (as writePictureList names its pictures); the library's own
// file when the list has no path yet.
QString placeLibraryPicture(PictureLibrary &library, const QString &code, PictureStyle style,
                            const QString &listPath, const QString &name);

// Writes the picture list at `listPath`: each chosen picture is copied into a
// "pictures" folder beside it under the word's name ("apple.svg", "apple (2).svg"
// when another picture has that name already), and the list keeps the copy's path, so
// it opens on another computer by the usual lookup. Words without a picture keep their
// caption. The list file is written last and whole. Fails like the list writers.
QList<WrittenPicture> writePictureList(PictureLibrary &library, const QString &listPath,
                                       const QList<PictureListItem> &items, PictureStyle style);

} // namespace lexicard
