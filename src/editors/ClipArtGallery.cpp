/*
 * Finds the public domain drawings in a folder tree of SVG files and answers which of them fit a
 * category or some search words. scanClipArt() reads the head of each file once,
 * readDrawingMetadata() takes the licences and title from it, and saysPublicDomain() decides
 * whether the drawing is listed. The drawings are then sorted and the categories derived from
 * them. drawingsIn() and search() return indexes into that sorted list, so their results hold only
 * while the list stays unchanged.
 */
#include "editors/ClipArtGallery.h"

#include "core/MarkupLimits.h"
#include "editors/PictureLibrary.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStandardPaths>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>

namespace lexicard {

namespace {

// A drawing may use either of these two namespaces for its licence; isCc() treats them as one.
const QString CcNamespace = QStringLiteral("http://web.resource.org/cc/");
const QString CcNewNamespace = QStringLiteral("http://creativecommons.org/ns#");
const QString RdfNamespace = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
const QString DcNamespace = QStringLiteral("http://purl.org/dc/elements/1.1/");

// Drawings put their metadata first; a file that has not finished it by here is not
// read further (the gallery's largest metadata ends within 6 KB).
constexpr qint64 MaxHeadBytes = 256 * 1024;
constexpr qint64 HeadChunk = 4 * 1024;

bool isCc(QStringView ns)
{
    return ns == CcNamespace || ns == CcNewNamespace;
}

// The start of the file, up to the end of its metadata when that comes soon enough.
QByteArray headOf(QFile &file)
{
    QByteArray head;
    // Metadata ending at 6 KB takes two reads of 4 KB; without an end tag, reading stops at 256 KB
    // or at the end of the file.
    while (head.size() < MaxHeadBytes) {
        const QByteArray chunk = file.read(HeadChunk);
        if (chunk.isEmpty())
            break;
        // Looked for from a little before the new chunk: the end tag may straddle two.
        const qsizetype from = std::max<qsizetype>(0, head.size() - 16);
        head += chunk;
        // "</metadata>" or "</svg:metadata>": a drawing with empty metadata is read on.
        const qsizetype at = head.indexOf("/metadata>", from);
        if (at >= 0) {
            // The 10 bytes of the tag are kept, so that the parser still meets the end of the
            // metadata element.
            head.truncate(at + 10);
            return head;
        }
    }
    return head;
}

// Orders categories so that a folder comes right before its subfolders.
bool categoryBefore(const QString &a, const QString &b)
{
    // Compared folder by folder, "animals/birds" comes before "animals old", because "animals" is
    // the shorter first part. As plain texts the space would sort before the slash and part the
    // folder from its subfolder.
    const QStringList left = a.split(u'/');
    const QStringList right = b.split(u'/');
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end());
}

} // namespace

// Walks the XML with a stack of open elements and stops at the end of the first metadata element,
// so nothing after it counts. On a problem the result keeps what was gathered so far, and
// saysPublicDomain() refuses it because the problem is set.
DrawingMetadata readDrawingMetadata(const QByteArray &head)
{
    DrawingMetadata result;
    if (const auto problem = markupProblem(QString::fromUtf8(head))) {
        result.problem = QStringLiteral("the drawing holds ") + *problem;
        return result;
    }
    QXmlStreamReader in(head);
    QList<QString> open;   // names of the elements we are in, as namespace + local name
    int metadataDepth = 0; // depth of the metadata element, 0 outside it
    while (!in.atEnd()) {
        const QXmlStreamReader::TokenType token = in.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (open.size() >= MaxMarkupDepth) {
                result.problem = QStringLiteral("elements nested too deep");
                return result;
            }
            const QStringView name = in.name();
            const QStringView ns = in.namespaceUri();
            if (!metadataDepth && name == QStringLiteral("metadata")) {
                open << name.toString();
                // The depth counts this element itself: directly inside the svg element it is 2,
                // and the end tag met with two elements open is the one that closes it.
                metadataDepth = int(open.size());
                continue;
            }
            if (metadataDepth && isCc(ns) && name == QStringLiteral("license")) {
                // A licence element without the resource attribute adds an empty text.
                // isPublicDomainLicence() refuses that, so the drawing is left out even when its
                // other licences are public domain ones.
                result.licences << in.attributes()
                                       .value(RdfNamespace, QStringLiteral("resource"))
                                       .toString()
                                       .trimmed();
            } else if (metadataDepth && ns == DcNamespace && name == QStringLiteral("title") &&
                       !open.isEmpty() && open.back() == QStringLiteral("cc:Work") &&
                       result.title.isEmpty()) {
                // Only a title directly inside the Work element is taken; one nested deeper, such
                // as a creator's, has another parent. The first title that is not empty wins.
                result.title =
                    in.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
                continue; // its end is read
            }
            open << (isCc(ns) ? QStringLiteral("cc:") + name.toString() : name.toString());
        } else if (token == QXmlStreamReader::EndElement) {
            if (metadataDepth && open.size() == metadataDepth)
                return result; // all there is to know
            if (!open.isEmpty())
                open.removeLast();
        }
    }
    // The head ends before the drawing does: that alone is no error, unless the
    // metadata was still open.
    if (in.hasError() && in.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        result.problem = QStringLiteral("not readable XML: ") + in.errorString();
    else if (in.hasError() && metadataDepth)
        result.problem = QStringLiteral("the metadata does not end");
    return result;
}

// Compares host and path only, so a query or fragment does not matter. The match is exact after
// lowering and trimming: a path ending in "/Zero/1.0/" becomes "/zero/1.0", but a longer path
// below it is refused.
bool isPublicDomainLicence(const QString &uri)
{
    const QUrl url(uri.trimmed());
    if (!url.isValid() || url.host().isEmpty())
        return false;
    QString host = url.host().toLower();
    if (host.startsWith(QStringLiteral("www.")))
        host.remove(0, 4);
    QString path = url.path().toLower();
    while (path.endsWith(u'/'))
        path.chop(1);
    const QString address = host + path;
    static const QStringList publicDomain{
        QStringLiteral("web.resource.org/cc/publicdomain"),
        QStringLiteral("creativecommons.org/licenses/publicdomain"),
        QStringLiteral("creativecommons.org/publicdomain/zero/1.0"),
        QStringLiteral("creativecommons.org/publicdomain/mark/1.0"),
    };
    return publicDomain.contains(address);
}

bool saysPublicDomain(const DrawingMetadata &metadata)
{
    // all_of() is true for an empty list, so the separate test for no licences is needed to refuse
    // a drawing that names none.
    return metadata.problem.isEmpty() && !metadata.licences.isEmpty() &&
           std::all_of(metadata.licences.begin(), metadata.licences.end(), isPublicDomainLicence);
}

QString readableClipArtName(const QString &name)
{
    QString readable = name;
    if (readable.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        readable.chop(4);
    // "Red__Fox.SVG" has lost its ending by now; the two underscores become two spaces, which
    // simplified() makes one: "Red Fox".
    readable.replace(u'_', u' ');
    return readable.simplified();
}

QList<int> ClipArtContents::drawingsIn(const QString &category) const
{
    QList<int> found;
    QSet<QString> seen;
    // The slash keeps "animals" from taking in a neighbour such as "animals2".
    const QString below = category + u'/';
    for (int i = 0; i < drawings.size(); ++i) {
        const ClipArtDrawing &d = drawings.at(i);
        if (!category.isEmpty() && d.category != category && !d.category.startsWith(below))
            continue;
        // Tested after the category, so a link inside the category stands for its file even when
        // the file itself lies elsewhere.
        if (seen.contains(d.target))
            continue;
        seen.insert(d.target);
        found << i;
    }
    return found;
}

QList<int> ClipArtContents::search(const QString &words, int limit) const
{
    const QStringList wanted = searchWords(foldForSearch(words));
    // Without any words, every drawing would pass the tests below.
    if (wanted.isEmpty() || limit <= 0)
        return {};
    QList<int> whole;
    QList<int> begun;
    QSet<QString> seen;
    // Only whole-word matches end the loop early: once they fill the limit, no other match could
    // be returned. Matches on beginnings cannot end it, since a better one may still follow.
    for (int i = 0; i < drawings.size() && whole.size() < limit; ++i) {
        const ClipArtDrawing &d = drawings.at(i);
        bool allWhole = true;
        bool allBegin = true;
        for (const QString &w : wanted) {
            const bool isWhole = d.words.contains(w);
            allWhole = allWhole && isWhole;
            if (!isWhole && std::none_of(d.words.begin(), d.words.end(), [&w](const QString &word) {
                    return word.startsWith(w);
                })) {
                allBegin = false;
                break;
            }
        }
        if (!allBegin || seen.contains(d.target))
            continue;
        // Marked only on a match, so a file whose first entry does not fit can still be found
        // under a link's name.
        seen.insert(d.target);
        (allWhole ? whole : begun) << i;
    }
    whole += begun;
    // With a limit of 3, two whole-word matches and five others give the two and the first of the
    // five.
    return whole.mid(0, limit);
}

ClipArtContents scanClipArt(const QString &root)
{
    ClipArtContents contents;
    contents.root = root;
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    // The canonical path is empty when the root does not exist; the result then holds no drawings.
    if (canonicalRoot.isEmpty())
        return contents;
    const QDir rootDir(canonicalRoot);
    QHash<QString, DrawingMetadata> read; // by target: links share their file's reading
    QSet<QString> leftOut;
    // Folder links are not followed (they could lead round in circles); file links are
    // taken when they lead to a file in the gallery.
    QDirIterator it(canonicalRoot, {QStringLiteral("*.svg")}, QDir::Files | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // Folders are listed from the canonical root without following links, so only
        // a link's path can differ from the file it is.
        const QString target = info.isSymLink() ? info.canonicalFilePath() : info.filePath();
        // A broken link has an empty target. The added slash keeps out a folder beside the root
        // whose name merely starts with the root's, and the last test drops entries that are no
        // regular files, which QDir::System can list.
        if (target.isEmpty() || !target.startsWith(canonicalRoot + u'/') ||
            !(info.isSymLink() ? QFileInfo(target).isFile() : info.isFile()))
            continue;
        auto known = read.constFind(target);
        if (known == read.constEnd()) {
            DrawingMetadata metadata;
            QFile file(target);
            if (file.open(QIODevice::ReadOnly)) {
                const QByteArray head = headOf(file);
                contents.bytesRead += head.size();
                metadata = readDrawingMetadata(head);
            } else {
                metadata.problem = file.errorString();
            }
            known = read.insert(target, metadata);
        }
        if (!saysPublicDomain(*known)) {
            // A set of targets, so a file reached by three links counts once. Files that could not
            // be opened end here too, as their problem is set.
            leftOut.insert(target);
            continue;
        }
        ClipArtDrawing drawing;
        drawing.path = info.filePath();
        drawing.target = target;
        // The folder of the link, not of its target, decides the category. For the root itself
        // relativeFilePath() gives ".", which is stored as an empty text.
        const QString folder = rootDir.relativeFilePath(info.path());
        drawing.category = folder == QStringLiteral(".") ? QString() : folder;
        drawing.title =
            known->title.isEmpty() ? readableClipArtName(info.fileName()) : known->title;
        // Folded the same way as the words in search(), which compares the two directly. A drawing
        // without a title has its file name in this text twice, hence the removal of duplicates.
        drawing.words =
            searchWords(foldForSearch(drawing.title + u' ' + readableClipArtName(info.fileName())));
        drawing.words.removeDuplicates();
        contents.drawings << drawing;
    }
    contents.leftOut = int(leftOut.size());
    // The iterator promises no order, and drawingsIn() and search() keep the first fitting entry
    // of a file, so this order decides which of its links they return.
    std::sort(contents.drawings.begin(), contents.drawings.end(),
              [](const ClipArtDrawing &a, const ClipArtDrawing &b) {
                  if (a.category != b.category)
                      return categoryBefore(a.category, b.category);
                  return QString::compare(a.path, b.path, Qt::CaseInsensitive) < 0;
              });
    QSet<QString> categories;
    bool atRoot = false;
    for (const ClipArtDrawing &d : std::as_const(contents.drawings)) {
        atRoot = atRoot || d.category.isEmpty();
        QString category = d.category;
        // "animals/birds/owls" adds itself, "animals/birds" and "animals". A category already in
        // the set has its parents there too, so the climb can stop at it.
        while (!category.isEmpty() && !categories.contains(category)) {
            categories.insert(category);
            const qsizetype slash = category.lastIndexOf(u'/');
            category = slash < 0 ? QString() : category.left(slash);
        }
    }
    contents.categories = QStringList(categories.begin(), categories.end());
    std::sort(contents.categories.begin(), contents.categories.end(), categoryBefore);
    // The climb never adds the empty name, so the root's own entry is put in front here, after
    // sorting.
    if (atRoot)
        contents.categories.prepend(QString());
    return contents;
}

QString clipArtDirectory()
{
    // Once set, the variable decides alone: if it is empty or names no folder, the result is empty
    // and the data folders are not searched.
    if (qEnvironmentVariableIsSet("LEXICARD_CLIPART_DIR")) {
        const QString fromEnv = qEnvironmentVariable("LEXICARD_CLIPART_DIR");
        return QFileInfo(fromEnv).isDir() ? fromEnv : QString();
    }
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                  QStringLiteral("openclipart/svg"),
                                  QStandardPaths::LocateDirectory);
}

} // namespace lexicard
