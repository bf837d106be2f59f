#include "widgets/ListFileDialog.h"

#include "core/Failure.h"
#include "core/UserInterface.h"

#include <QFileInfo>

namespace lexicard {

QStringList listFileFilters()
{
    return {QStringLiteral("Data Files (*.DAT)"), QStringLiteral("All Files (*.*)")};
}

QStringList openListFilters()
{
    return {QStringLiteral("Data Files (*.DAT)"),
            QStringLiteral("Anki Decks (*.apkg *.colpkg *.anki2 *.anki21 *.anki21b)"),
            QStringLiteral("All Files (*.*)")};
}

QString newListDialogTitle()
{
    return QStringLiteral("Enter a name for the new file");
}

QString chooseListFile(const QString &title, const QStringList &filters)
{
    const auto chosen = ui().chooseFile(title, filters);
    if (!chosen)
        fail(failure::CancelError, QStringLiteral("Cancel was selected."));
    return *chosen;
}

QString withListExtension(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.suffix().isEmpty() || info.exists())
        return path;
    return path + QStringLiteral(".DAT");
}

QString chooseNewListFile(const QString &title)
{
    const auto chosen = ui().chooseNewFile(title, listFileFilters());
    if (!chosen)
        fail(failure::CancelError, QStringLiteral("Cancel was selected."));
    return withListExtension(*chosen);
}

} // namespace lexicard
