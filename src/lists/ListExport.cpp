/*
 * Writes a list in a form other tools can read, chosen by the lowercased extension of the target.
 * For apkg the entries go to the Anki writer, with picture paths looked up first. Other extensions
 * lead through exportDelimited() to writeListFile().
 */
#include "lists/ListExport.h"

#include "core/Failure.h"
#include "lists/AnkiDeck.h"
#include "lists/ListFileFormat.h"
#include "lists/ListImport.h"

#include <QFileInfo>

namespace lexicard {

QStringList exportExtensions()
{
    return {QStringLiteral("apkg"), QStringLiteral("csv"), QStringLiteral("tsv"), QStringLiteral("txt")};
}

void exportList(const QString &path, const ListContent &list, const PictureFinder &findPicture)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QStringLiteral("apkg")) {
        const QString name = QFileInfo(list.path).completeBaseName();
        // A copy, so the picture paths found below reach the deck while the open list keeps its
        // stored ones.
        QList<ListEntry> entries = list.entries;
        if (list.kind == PictureListKind && findPicture) {
            for (ListEntry &entry : entries) {
                const QString found = findPicture(trimSpaces(entry.definition));
                if (!found.isEmpty())
                    entry.definition = found;
            }
        }
        writeAnkiDeck(path, entries, list.kind == PictureListKind,
                      name.isEmpty() ? QStringLiteral("Lexicard") : name);
        return;
    }
    // The live entries in the order of the file (entries added since the load follow).
    QList<ImportedEntry> rows;
    for (const ListEntry &entry : list.entries) {
        // A word of spaces alone counts as empty and drops its row. The deck above gets the
        // entries unfiltered, deleted marks included.
        if (!entry.deleted && !trimSpaces(entry.word).isEmpty())
            rows << ImportedEntry{trimSpaces(entry.word), trimSpaces(entry.definition)};
    }
    writeListFile(path, exportDelimited(rows, suffix == QStringLiteral("csv") ? QChar(u',') : QChar(u'\t')));
}

} // namespace lexicard
