/*
 * Turns the words of a list into a picture list with its pictures stored beside it. Words are
 * taken from live entries and matched against the library, and the resulting items are then
 * written out. Writing places the pictures first and the list file last, so a failure on the way
 * leaves no new list that names missing pictures. Pictures reach the folder through one helper
 * that does not overwrite a file already there, and failures end the call through fail().
 */
#include "editors/PictureListMaker.h"

#include "core/Failure.h"
#include "lists/ListFileFormat.h"
#include "lists/ListWriters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace lexicard {

QStringList wordsOfList(const QList<ListEntry> &entries)
{
    QStringList words;
    for (const ListEntry &entry : entries) {
        const QString word = trimSpaces(entry.word);
        if (!entry.deleted && !word.isEmpty())
            words << word;
    }
    return words;
}

// Asks for one picture more than `alternatives`, since the first one found becomes the item's own:
// with 5 alternatives the search is limited to 6. Items stay in step with `words`, and a word with
// no match still gets an item, with an empty code.
QList<PictureListItem> matchPictures(PictureLibrary &library, const QStringList &words,
                                     const QString &language, int alternatives)
{
    QList<PictureListItem> items;
    items.reserve(words.size());
    for (const QString &word : words) {
        PictureListItem item{word, {}, {}, {}};
        const QList<LibraryPicture> found = library.search(word, language, alternatives + 1);
        for (const LibraryPicture &p : found) {
            if (item.code.isEmpty())
                item.code = p.code;
            else
                item.alternatives << p.code;
        }
        items << item;
    }
    return items;
}

// Characters refused in file names become spaces, which simplified() then merges: "and/or" gives
// "and or". Leading dots go too, as they would hide the file on Unix, so "..." ends empty and
// gives "picture".
QString readablePictureName(const QString &word)
{
    QString name;
    for (const QChar c : word.simplified()) {
        if (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c))
            name += u' ';
        else
            name += c;
    }
    name = name.simplified();
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    // Room for " (99).svgz" within the 255 bytes most file systems allow.
    while (name.toUtf8().size() > 200)
        name.chop(1);
    return name.isEmpty() ? QStringLiteral("picture") : name;
}

namespace {

QByteArray readPictureFile(const QString &path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        fail(failure::FileNotFound,
             QCoreApplication::translate("lexicard::PictureListMaker",
                                         "The picture \"%1\" cannot be read: %2")
                 .arg(path, in.errorString()));
    return in.readAll();
}

// Puts `bytes` in `folder` as `base` + `suffix`, or under a numbered name when another
// picture has that name; the same picture already there is used as it is.
QString placePicture(const QDir &folder, const QString &base, const QString &suffix,
                     const QByteArray &bytes)
{
    // Tries "apple.svg", then "apple (2).svg", "apple (3).svg" and so on until a name is free or
    // holds the same bytes. Writing the same list again therefore reuses its files instead of
    // adding numbered copies.
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? base + suffix : QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix);
        const QString path = folder.filePath(name);
        QFile existing(path);
        if (existing.exists()) {
            // Sizes are compared first so that a file of another length is not read. A file that
            // cannot be opened counts as different and moves on to the next number.
            if (existing.open(QIODevice::ReadOnly) && existing.size() == bytes.size() &&
                existing.readAll() == bytes)
                return path;
            continue;
        }
        // QSaveFile writes to a temporary file and renames it on commit(), so a failed write
        // leaves no partial picture under the final name.
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
            fail(failure::PathFileAccessError,
                 QCoreApplication::translate("lexicard::PictureListMaker",
                                             "The picture \"%1\" cannot be written: %2")
                     .arg(path, out.errorString()));
        return path;
    }
}

} // namespace

QString placeLibraryPicture(PictureLibrary &library, const QString &code, PictureStyle style,
                            const QString &listPath, const QString &name)
{
    const QString file = library.pictureFile(code, style);
    if (listPath.isEmpty())
        return file;
    const QString picturesPath =
        QFileInfo(listPath).absoluteDir().filePath(QStringLiteral("pictures"));
    if (!QDir().mkpath(picturesPath))
        fail(failure::PathFileAccessError,
             QCoreApplication::translate("lexicard::PictureListMaker",
                                         "The folder \"%1\" cannot be made.")
                 .arg(picturesPath));
    return placePicture(QDir(picturesPath), readablePictureName(name), QStringLiteral(".svg"),
                        readPictureFile(file));
}

QList<WrittenPicture> writePictureList(PictureLibrary &library, const QString &listPath,
                                       const QList<PictureListItem> &items, PictureStyle style)
{
    const QDir listFolder = QFileInfo(listPath).absoluteDir();
    const QString picturesPath = listFolder.filePath(QStringLiteral("pictures"));
    bool anyPicture = false;
    for (const PictureListItem &item : items)
        anyPicture = anyPicture || item.hasPicture();
    // Made only when some item has a picture, so a list of bare words leaves no empty folder
    // behind.
    if (anyPicture && !QDir().mkpath(picturesPath))
        fail(failure::PathFileAccessError,
             QCoreApplication::translate("lexicard::PictureListMaker",
                                         "The folder \"%1\" cannot be made.")
                 .arg(picturesPath));
    const QDir pictures(picturesPath);

    QList<WrittenPicture> written;
    QList<ListEntry> entries;
    for (const PictureListItem &item : items) {
        WrittenPicture w{item.word, {}, {}, item.hasPicture()};
        // A file picked by hand wins over a library code and keeps its own suffix; only a library
        // picture is given an emoji.
        if (!item.file.isEmpty()) {
            const QString suffix = QFileInfo(item.file).suffix();
            w.picture = placePicture(pictures, readablePictureName(item.word),
                                     suffix.isEmpty() ? QString() : u'.' + suffix,
                                     readPictureFile(item.file));
        } else if (!item.code.isEmpty()) {
            w.picture = placePicture(pictures, readablePictureName(item.word), QStringLiteral(".svg"),
                                     readPictureFile(library.pictureFile(item.code, style)));
            w.emoji = LibraryPicture{item.code, {}, {}}.emoji();
        }
        written << w;
        entries << ListEntry{item.word, QDir::toNativeSeparators(w.picture), 0};
    }
    writePictureListFile(listPath, entries);
    return written;
}

} // namespace lexicard
