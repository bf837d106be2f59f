#pragma once

#include <QString>
#include <functional>

class QMenu;

namespace lexicard {

class ImportPreview;
class ListDocument;

// The main window's ways in and out for lists of other tools: "Import List...",
// "Export List...", files dropped on the window and "Recent Lists".
class ListExchange
{
public:
    // Opens a list file exactly as "Open List" does once a file is chosen.
    std::function<void(const QString &path)> openListFile;
    // Shows the import preview and says whether the person went on; tests replace it.
    std::function<bool(ImportPreview &preview)> runPreview;

    explicit ListExchange(ListDocument &list);

    void importCommand();
    // Reads `path` in one of the import forms; after the preview and the choice of a
    // new list file, writes that list and opens it. Nothing is written before that.
    void importFile(const QString &path);
    void exportCommand();
    // A file dropped on the main window: a list file opens, anything else is imported.
    void openDropped(const QString &path);
    // A "Recent Lists" item: opens the list, or says it is gone and forgets it.
    void openRecent(const QString &path);
    // Fills the "Recent Lists" menu from the store.
    void fillRecentMenu(QMenu &menu);

private:
    ListDocument &m_list;
};

} // namespace lexicard
