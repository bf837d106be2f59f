#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace lexicard {

// One drawing of the clip art gallery.
struct ClipArtDrawing
{
    QString path;      // the file as listed: a link keeps its own folder and name
    QString target;    // the file it is (a link's target), for leaving out duplicates
    QString category;  // its folder under the gallery's root, '/' between folders; "" at the root
    QString title;     // the title its metadata gives, else its file name made readable
    QStringList words; // folded words of the title and the file name, for searching
};

// What a drawing's metadata says of its licence: the licence addresses of its
// Creative Commons `license` elements, and its title.
struct DrawingMetadata
{
    QStringList licences;
    QString title;
    QString problem; // why the metadata could not be read; empty when it was
};

// Reads the metadata at the start of an SVG drawing (`head`: the file's bytes up to
// and including its metadata element, or more).
DrawingMetadata readDrawingMetadata(const QByteArray &head);
// Whether a licence address is a public domain dedication or mark (the Creative
// Commons Public Domain dedication, CC0, the Public Domain Mark), whatever its scheme,
// "www." or closing '/'.
bool isPublicDomainLicence(const QString &uri);
// Whether the metadata says public domain: it names licences, and every one of them is
// a public domain one. No licence, or an empty one, says nothing.
bool saysPublicDomain(const DrawingMetadata &metadata);

// "signs_and_symbols" → "signs and symbols": a folder or file name as a person reads it.
QString readableClipArtName(const QString &name);

// The drawings of a clip art gallery: a folder of SVG drawings in category folders.
// Only drawings whose metadata says public domain are listed.
class ClipArtContents
{
public:
    QString root;
    QList<ClipArtDrawing> drawings; // by category, then file name
    // The categories that hold drawings, with the folders above them: "animals",
    // "animals/birds", ... sorted so that a folder comes right before its subfolders;
    // first "" when the gallery's own folder holds drawings.
    QStringList categories;
    int leftOut = 0; // files whose metadata does not say public domain, or cannot be read
    qint64 bytesRead = 0;

    // The drawings of `category` and its subfolders (all for ""), each file once, as
    // indexes into `drawings`.
    QList<int> drawingsIn(const QString &category) const;
    // The drawings with every word of `words` beginning a word of their title or file
    // name: those where the words are whole words first. At most `limit`.
    QList<int> search(const QString &words, int limit = 60) const;
};

// Reads the gallery under `root`: the metadata of every SVG drawing, links included
// when they lead to a file inside it. Reads only the start of each file. Safe to run
// off the GUI thread.
ClipArtContents scanClipArt(const QString &root);

// The folder of the clip art gallery: $LEXICARD_CLIPART_DIR if set, else the svg
// folder of the openclipart-svg package among the system's data folders. Empty when
// there is none.
QString clipArtDirectory();

} // namespace lexicard
