#pragma once

#include <QString>
#include <functional>

class QMenu;

namespace lexicard {

class DeckImportPreview;
class ImportPreview;
class ListDocument;
class PasteList;
struct ImportedEntry;
struct ListEntry;

// The main window's ways in and out for lists of other tools: "Import List...",
// "Export List...", files dropped on the window and "Recent Lists".
class ListExchange
{
public:
    // Opens a list file exactly as "Open List" does once a file is chosen.
    std::function<void(const QString &path)> openListFile;
    // Shows the import preview and says whether the person went on; tests replace it.
    std::function<bool(ImportPreview &preview)> runPreview;
    // The same for a flash-card deck's preview and for "Paste a List".
    std::function<bool(DeckImportPreview &preview)> runDeckPreview;
    std::function<bool(PasteList &window)> runPaste;

    explicit ListExchange(ListDocument &list);

    void importCommand();
    // Reads `path` in one of the import forms; after the preview and the choice of a
    // new list file, writes that list and opens it. Nothing is written before that.
    void importFile(const QString &path);
    // Reads a flash-card deck; after the choice of deck and of a new list file, writes
    // that list (a picture deck's pictures beside it) and opens it.
    void importDeck(const QString &path);
    void exportCommand();
    // "Paste a List": a list from pasted text, saved as a new list file and opened.
    void pasteCommand();
    // A file dropped on the main window: a list file opens, anything else is imported.
    void openDropped(const QString &path);
    // A "Recent Lists" item: opens the list, or says it is gone and forgets it.
    void openRecent(const QString &path);
    // Fills the "Recent Lists" menu from the store.
    void fillRecentMenu(QMenu &menu);

private:
    // Asks for the new list's file, suggesting `suggested`; empty when the person
    // cancels or may not replace it. `source` may not be chosen.
    QString chooseNewList(const QString &suggested, const QString &source = QString());
    void saveAndOpen(const QString &listPath, const QList<ListEntry> &entries, bool pictures);

    ListDocument &m_list;
};

} // namespace lexicard
