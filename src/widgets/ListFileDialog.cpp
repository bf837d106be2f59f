/*
 * Asks for list files through ui() and supplies the filters and titles for those dialogs. Both
 * choose functions turn a cancel into a failure, so callers get a path back or do not get back at
 * all. Only the one for new files passes its result through withListExtension().
 */
#include "widgets/ListFileDialog.h"

#include "core/Failure.h"
#include "core/UserInterface.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace lexicard {

QStringList listFileFilters()
{
    return {QCoreApplication::translate("lexicard::ListFileDialog", "Data Files (*.DAT)"),
            QCoreApplication::translate("lexicard::ListFileDialog", "All Files (*.*)")};
}

QStringList openListFilters()
{
    return {QCoreApplication::translate("lexicard::ListFileDialog", "Data Files (*.DAT)"),
            QCoreApplication::translate("lexicard::ListFileDialog",
                                        "Anki Decks (*.apkg *.colpkg *.anki2 *.anki21 *.anki21b)"),
            QCoreApplication::translate("lexicard::ListFileDialog", "All Files (*.*)")};
}

QString newListDialogTitle()
{
    return QCoreApplication::translate("lexicard::ListFileDialog", "Enter a name for the new file");
}

QString chooseListFile(const QString &title, const QStringList &filters)
{
    const auto chosen = ui().chooseFile(title, filters);
    // The return below reads `chosen`, so this relies on fail() not coming back.
    if (!chosen)
        fail(failure::CancelError,
             QCoreApplication::translate("lexicard::ListFileDialog", "Cancel was selected."));
    return *chosen;
}

QString withListExtension(const QString &path)
{
    const QFileInfo info(path);
    // "words" becomes "words.DAT", while "words.txt" is kept, and so is "words" when a file of
    // that very name exists. An empty path stays empty.
    if (path.isEmpty() || !info.suffix().isEmpty() || info.exists())
        return path;
    return path + QStringLiteral(".DAT");
}

QString chooseNewListFile(const QString &title)
{
    const auto chosen = ui().chooseNewFile(title, listFileFilters());
    if (!chosen)
        fail(failure::CancelError,
             QCoreApplication::translate("lexicard::ListFileDialog", "Cancel was selected."));
    return withListExtension(*chosen);
}

} // namespace lexicard
