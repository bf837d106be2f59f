/*
 * Brings lists in from text files, Anki decks and pasted text, and writes the open list out to
 * other formats. The ways in share one path: read the source, show a preview, ask for a new list
 * file, write it, and open it through the openListFile callback. That callback has to be set by
 * the owner before a list can be opened here. Failures in reading and writing lists are caught and
 * shown as messages, so the person stays in the main window with the list that was open.
 */
#include "app/ListExchange.h"

#include "core/Failure.h"
#include "core/FileAccess.h"
#include "core/UserInterface.h"
#include "editors/ui/DeckImportPreview.h"
#include "editors/ui/ImportPreview.h"
#include "editors/ui/PasteList.h"
#include "editors/ui/UnsavedList.h"
#include "lists/AnkiDeck.h"
#include "lists/ListExport.h"
#include "lists/ListFileFormat.h"
#include "lists/ListImport.h"
#include "lists/ListWriters.h"
#include "lists/ListDocument.h"
#include "lists/RecentLists.h"
#include "pictures/PicturePaths.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>

namespace lexicard {

namespace {

// A free name needs no question. For a taken one, No is the default answer, and only a clear Yes
// allows the replacement.
bool mayReplace(const QString &path)
{
    return !nameTaken(path) ||
           ui().questionDefaultNo(
               QCoreApplication::translate("lexicard::ListExchange",
                                           "The file \"%1\" already exists. Do you "
                                           "want to replace it?")
                   .arg(QDir::toNativeSeparators(path))) == Answer::Yes;
}

// A name typed without an extension gets `suffix`.
QString withSuffix(const QString &path, const QString &suffix)
{
    // With the suffix DAT, "animals" becomes "animals.DAT" and "animals.txt" stays as it is. A dot
    // inside the name counts too: "my.list" already has the suffix "list".
    return QFileInfo(path).suffix().isEmpty() ? path + u'.' + suffix : path;
}

} // namespace

ListExchange::ListExchange(ListDocument &list) : m_list(list)
{
    // The three default runners work alike. The dialog is a local object of the calling method, so
    // exec() has to finish before that method reads the result.
    runPreview = [](ImportPreview &preview) {
        // The dialog's own flags are passed again because setParent() without them would turn it
        // into a plain child inside the parent. The parent is whichever window is active now, and
        // may be null.
        preview.setParent(QApplication::activeWindow(), preview.windowFlags());
        return preview.exec() == QDialog::Accepted;
    };
    runDeckPreview = [](DeckImportPreview &preview) {
        preview.setParent(QApplication::activeWindow(), preview.windowFlags());
        return preview.exec() == QDialog::Accepted;
    };
    runPaste = [](PasteList &window) {
        window.setParent(QApplication::activeWindow(), window.windowFlags());
        return window.exec() == QDialog::Accepted;
    };
}

void ListExchange::importCommand()
{
    const std::optional<QString> chosen = ui().chooseFile(
        QCoreApplication::translate("lexicard::ListExchange", "Import List"),
        {QCoreApplication::translate("lexicard::ListExchange",
                                     "Word Lists (*.csv *.tsv *.txt *.kvtml *.apkg)"),
         QCoreApplication::translate("lexicard::ListExchange", "Comma-Separated Values (*.csv)"),
         QCoreApplication::translate("lexicard::ListExchange", "Tab-Separated Text (*.tsv *.txt)"),
         QCoreApplication::translate("lexicard::ListExchange", "Vocabulary Documents (*.kvtml)"),
         QCoreApplication::translate("lexicard::ListExchange",
                                     "Anki Decks (*.apkg *.colpkg *.anki2 *.anki21 *.anki21b)"),
         QCoreApplication::translate("lexicard::ListExchange", "All Files (*.*)")});
    if (chosen && !chosen->isEmpty())
        importFile(*chosen);
}

void ListExchange::importFile(const QString &path)
{
    // A name that marks a deck decides at once. A deck under some other name is recognised below
    // by its first 64 bytes, once the file has been read.
    if (isAnkiDeckName(path)) {
        importDeck(path);
        return;
    }
    ImportSource source;
    try {
        const QByteArray bytes = readListFile(path);
        if (looksLikeAnkiDeck(bytes.left(64), path)) {
            importDeck(path);
            return;
        }
        // The result of readImport() is dropped: it is called here for the failure it may throw.
        // The entries used later come from the preview, where the person may have changed how the
        // file is read.
        source = detectImport(bytes, path);
        // A file with more entries than a list holds is refused before anything is shown.
        readImport(source, source.headerLikely);
    } catch (const Failure &f) {
        ui().message(f.description);
        return;
    }

    ImportPreview preview(path, source);
    if (!runPreview(preview))
        return;
    const ImportResult &result = preview.result();
    // An accepted preview can still hold a problem or no entries. The problem's own text is
    // preferred to the general message.
    if (!preview.problem().isEmpty() || result.entries.isEmpty()) {
        ui().message(preview.problem().isEmpty()
                         ? QCoreApplication::translate("lexicard::ListExchange",
                                                       "No entries were found to take.")
                         : preview.problem());
        return;
    }

    const QFileInfo info(path);
    // The suggestion lies beside the source and keeps inner dots: "unit.1.csv" gives "unit.1.DAT".
    const QString listPath =
        chooseNewList(info.dir().filePath(info.completeBaseName() + QStringLiteral(".DAT")), path);
    if (listPath.isEmpty())
        return;

    QList<ListEntry> entries;
    entries.reserve(result.entries.size());
    for (const ImportedEntry &e : result.entries)
        entries << ListEntry{e.word, e.definition, 0};
    saveAndOpen(listPath, entries, false);
}

// The single place where every import settles its target. An empty result means stop, and by then
// the person has either cancelled or been told why, so callers return without a message.
QString ListExchange::chooseNewList(const QString &suggested, const QString &source)
{
    const std::optional<QString> target = ui().chooseSaveFile(
        QCoreApplication::translate("lexicard::ListExchange", "Save Imported List As"), suggested,
        QCoreApplication::translate("lexicard::ListExchange", "Data Files (*.DAT);;All Files (*)"));
    if (!target || target->isEmpty())
        return {};
    // The extension is added before the checks below, so that they test the name that will really
    // be written.
    const QString listPath = withSuffix(*target, QStringLiteral("DAT"));
    // Both paths are made absolute so that a relative and a full spelling of one file compare
    // equal. An empty source, as pasteCommand() leaves it, skips the test.
    if (!source.isEmpty() && QFileInfo(listPath).absoluteFilePath() == QFileInfo(source).absoluteFilePath()) {
        ui().message(QCoreApplication::translate(
            "lexicard::ListExchange", "The new list cannot replace the file it is imported from. "
                                      "Please choose another name."));
        return {};
    }
    // Two separate questions: whether the file on disk may be replaced, then whether the open list
    // may be. Refusing the first skips the second.
    if (!mayReplace(listPath) || !mayReplaceOpenList(m_list))
        return {};
    return listPath;
}

// Opens the new list only after it has been written in full. If writing fails, the message is
// shown and the list now open is left alone.
void ListExchange::saveAndOpen(const QString &listPath, const QList<ListEntry> &entries, bool pictures)
{
    try {
        if (pictures)
            writePictureListFile(listPath, entries);
        else
            writeWordListFile(listPath, entries);
    } catch (const Failure &f) {
        ui().message(f.description);
        return;
    }
    openListFile(listPath);
}

void ListExchange::importDeck(const QString &path)
{
    AnkiDeck deck;
    try {
        deck = readAnkiDeck(path);
    } catch (const Failure &f) {
        ui().message(f.description);
        return;
    }
    // An empty deck ends here, before a preview with nothing to choose from.
    if (deck.notes.isEmpty()) {
        ui().message(QCoreApplication::translate("lexicard::ListExchange", "\"%1\" holds no notes.")
                         .arg(QFileInfo(path).fileName()));
        return;
    }
    DeckImportPreview preview(path, deck);
    if (!runDeckPreview(preview))
        return;
    const DeckSelection &selection = preview.selection();
    if (!preview.problem().isEmpty() || selection.result.entries.isEmpty()) {
        ui().message(preview.problem().isEmpty()
                         ? QCoreApplication::translate("lexicard::ListExchange",
                                                       "No entries were found to take.")
                         : preview.problem());
        return;
    }
    const QFileInfo info(path);
    const QString listPath =
        chooseNewList(info.dir().filePath(info.completeBaseName() + QStringLiteral(".DAT")), path);
    if (listPath.isEmpty())
        return;
    // The entries are built only after the target is known, because the pictures of a picture deck
    // are placed beside the new list. A failure here stops before the list file is written.
    QList<ListEntry> entries;
    try {
        entries = deckListEntries(deck, selection, listPath);
    } catch (const Failure &f) {
        ui().message(f.description);
        return;
    }
    // The selection, not the deck's name, decides between a picture list and a word list.
    saveAndOpen(listPath, entries, selection.pictures);
}

void ListExchange::pasteCommand()
{
    // Lives until the end of the method, since the entries are copied out of its result after the
    // target has been chosen.
    PasteList window;
    if (!runPaste(window))
        return;
    if (!window.problem().isEmpty() || window.result().entries.isEmpty()) {
        ui().message(window.problem().isEmpty()
                         ? QCoreApplication::translate("lexicard::ListExchange",
                                                       "No entries were found to take.")
                         : window.problem());
        return;
    }
    // Saving starts in the folder of the open list, or in the Documents folder when no list is
    // open.
    const QString folder = m_list.hasPath()
                               ? QFileInfo(m_list.path()).absolutePath()
                               : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString listPath = chooseNewList(
        QDir(folder).filePath(QCoreApplication::translate("lexicard::ListExchange", "Pasted List") +
                              QStringLiteral(".DAT")));
    if (listPath.isEmpty())
        return;
    QList<ListEntry> entries;
    for (const ImportedEntry &e : window.result().entries)
        entries << ListEntry{e.word, e.definition, 0};
    saveAndOpen(listPath, entries, false);
}

void ListExchange::exportCommand()
{
    if (!m_list.hasPath()) {
        ui().message(QCoreApplication::translate(
            "lexicard::ListExchange", "No list is open. Open a list first, then export it."));
        return;
    }
    const QFileInfo info(m_list.path());
    const std::optional<QString> target =
        ui().chooseSaveFile(QCoreApplication::translate("lexicard::ListExchange", "Export List"),
                            info.dir().filePath(info.completeBaseName() + QStringLiteral(".csv")),
                            QCoreApplication::translate(
                                "lexicard::ListExchange",
                                "Comma-Separated Values (*.csv);;Tab-Separated Text (*.txt *.tsv);;"
                                "Anki Deck (*.apkg)"));
    if (!target || target->isEmpty())
        return;
    // A name without an extension is exported as .csv. A typed .txt, .tsv or .apkg is kept.
    const QString path = withSuffix(*target, QStringLiteral("csv"));
    if (!mayReplace(path))
        return;
    // A reason returned here stops the export, and its text completes the message.
    if (const auto why = linkAtName(path)) {
        ui().message(QCoreApplication::translate("lexicard::ListExchange",
                                                 "The list was not exported to \"%1\": %2.")
                         .arg(QDir::toNativeSeparators(path), *why));
        return;
    }

    try {
        // The list's path goes with each stored picture path, so that a picture is looked up in
        // relation to its list and not to the export file.
        const QString listPath = m_list.path();
        exportList(path, m_list.content(),
                   [&](const QString &stored) { return resolvePicturePath(stored, listPath); });
    } catch (const Failure &f) {
        ui().message(f.description);
    }
}

void ListExchange::openDropped(const QString &path)
{
    if (isListFileName(path))
        openListFile(path);
    else
        importFile(path);
}

void ListExchange::openRecent(const QString &path)
{
    // False for a folder as well, so a path now taken by a folder is also forgotten.
    if (!QFileInfo(path).isFile()) {
        recentlists::forget(path);
        ui().message(
            QCoreApplication::translate("lexicard::ListExchange",
                                        "The list \"%1\" no longer exists. It has been removed "
                                        "from Recent Lists.")
                .arg(QDir::toNativeSeparators(path)));
        return;
    }
    openListFile(path);
}

void ListExchange::fillRecentMenu(QMenu &menu)
{
    // The main window calls this each time the menu is about to show, so the old items have to go
    // first.
    menu.clear();
    const QStringList paths = recentlists::read();
    if (paths.isEmpty()) {
        menu.addAction(QCoreApplication::translate("lexicard::ListExchange", "(none)"))
            ->setEnabled(false);
        return;
    }
    const QFontMetrics metrics(menu.font());
    for (int i = 0; i < paths.size(); ++i) {
        const QString path = paths.at(i);
        // The visible text is cut in the middle to 420 pixels. The tooltip and the item's data
        // keep the whole path.
        const QString shown =
            metrics.elidedText(QDir::toNativeSeparators(path), Qt::ElideMiddle, 420);
        // The ampersand makes the digit the item's key: the first list shows as "1", two spaces
        // and its path, and answers to 1.
        QAction *item = menu.addAction(QStringLiteral("&%1  %2").arg(i + 1).arg(shown));
        item->setObjectName(QStringLiteral("RecentList%1").arg(i + 1));
        item->setToolTip(QDir::toNativeSeparators(path));
        item->setData(path);
        // The path is captured by value because the loop's copy is gone when the item is chosen.
        // With the item as context, the connection ends when clear() deletes it.
        QObject::connect(item, &QAction::triggered, item, [this, path] { openRecent(path); });
    }
}

} // namespace lexicard
