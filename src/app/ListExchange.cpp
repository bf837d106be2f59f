#include "app/ListExchange.h"

#include "core/Failure.h"
#include "core/FileAccess.h"
#include "core/UserInterface.h"
#include "editors/ui/ImportPreview.h"
#include "editors/ui/UnsavedList.h"
#include "lists/ListFileFormat.h"
#include "lists/ListImport.h"
#include "lists/ListWriters.h"
#include "lists/ListDocument.h"
#include "lists/RecentLists.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace lexicard {

namespace {

bool mayReplace(const QString &path)
{
    return !nameTaken(path)
           || ui().questionDefaultNo(QStringLiteral("The file \"%1\" already exists. Do you "
                                                    "want to replace it?")
                                         .arg(QDir::toNativeSeparators(path)))
                  == Answer::Yes;
}

// A name typed without an extension gets `suffix`.
QString withSuffix(const QString &path, const QString &suffix)
{
    return QFileInfo(path).suffix().isEmpty() ? path + u'.' + suffix : path;
}

} // namespace

ListExchange::ListExchange(ListDocument &list) : m_list(list)
{
    runPreview = [](ImportPreview &preview) {
        preview.setParent(QApplication::activeWindow(), preview.windowFlags());
        return preview.exec() == QDialog::Accepted;
    };
}

void ListExchange::importCommand()
{
    const std::optional<QString> chosen = ui().chooseFile(
        QStringLiteral("Import List"),
        {QStringLiteral("Word Lists (*.csv *.tsv *.txt *.kvtml)"),
         QStringLiteral("Comma-Separated Values (*.csv)"),
         QStringLiteral("Tab-Separated Text (*.tsv *.txt)"),
         QStringLiteral("Vocabulary Documents (*.kvtml)"), QStringLiteral("All Files (*.*)")});
    if (chosen && !chosen->isEmpty())
        importFile(*chosen);
}

void ListExchange::importFile(const QString &path)
{
    ImportSource source;
    try {
        source = detectImport(readListFile(path), path);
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
    if (!preview.problem().isEmpty() || result.entries.isEmpty()) {
        ui().message(preview.problem().isEmpty()
                         ? QStringLiteral("No entries were found to take.")
                         : preview.problem());
        return;
    }

    const QFileInfo info(path);
    const std::optional<QString> target = ui().chooseSaveFile(
        QStringLiteral("Save Imported List As"),
        info.dir().filePath(info.completeBaseName() + QStringLiteral(".DAT")),
        QStringLiteral("Data Files (*.DAT);;All Files (*)"));
    if (!target || target->isEmpty())
        return;
    const QString listPath = withSuffix(*target, QStringLiteral("DAT"));
    if (QFileInfo(listPath).absoluteFilePath() == info.absoluteFilePath()) {
        ui().message(QStringLiteral("The new list cannot replace the file it is imported from. "
                                    "Please choose another name."));
        return;
    }
    if (!mayReplace(listPath) || !mayReplaceOpenList(m_list))
        return;

    QList<ListEntry> entries;
    entries.reserve(result.entries.size());
    for (const ImportedEntry &e : result.entries)
        entries << ListEntry{e.word, e.definition, 0};
    try {
        writeWordListFile(listPath, entries);
    } catch (const Failure &f) {
        ui().message(f.description);
        return;
    }
    openListFile(listPath);
}

void ListExchange::exportCommand()
{
    if (!m_list.hasPath()) {
        ui().message(QStringLiteral("No list is open. Open a list first, then export it."));
        return;
    }
    const QFileInfo info(m_list.path());
    const std::optional<QString> target = ui().chooseSaveFile(
        QStringLiteral("Export List"),
        info.dir().filePath(info.completeBaseName() + QStringLiteral(".csv")),
        QStringLiteral("Comma-Separated Values (*.csv);;Tab-Separated Text (*.txt *.tsv)"));
    if (!target || target->isEmpty())
        return;
    const QString path = withSuffix(*target, QStringLiteral("csv"));
    const QChar separator =
        QFileInfo(path).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0
            ? QChar(u',')
            : QChar(u'\t');
    if (!mayReplace(path))
        return;
    if (const auto why = linkAtName(path)) {
        ui().message(QStringLiteral("The list was not exported to \"%1\": %2.")
                         .arg(QDir::toNativeSeparators(path), *why));
        return;
    }

    // The live entries in the order of the file (entries added since the load follow).
    QList<ImportedEntry> rows;
    for (const ListEntry &entry : m_list.entries()) {
        if (entry.Deleted == 0 && !trimSpaces(entry.Word).isEmpty())
            rows << ImportedEntry{trimSpaces(entry.Word), trimSpaces(entry.Definition)};
    }
    try {
        writeListFile(path, exportDelimited(rows, separator));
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
    if (!QFileInfo(path).isFile()) {
        recentlists::forget(path);
        ui().message(QStringLiteral("The list \"%1\" no longer exists. It has been removed "
                                    "from Recent Lists.")
                         .arg(QDir::toNativeSeparators(path)));
        return;
    }
    openListFile(path);
}

void ListExchange::fillRecentMenu(QMenu &menu)
{
    menu.clear();
    const QStringList paths = recentlists::read();
    if (paths.isEmpty()) {
        menu.addAction(QStringLiteral("(none)"))->setEnabled(false);
        return;
    }
    const QFontMetrics metrics(menu.font());
    for (int i = 0; i < paths.size(); ++i) {
        const QString path = paths.at(i);
        const QString shown =
            metrics.elidedText(QDir::toNativeSeparators(path), Qt::ElideMiddle, 420);
        QAction *item = menu.addAction(QStringLiteral("&%1  %2").arg(i + 1).arg(shown));
        item->setObjectName(QStringLiteral("RecentList%1").arg(i + 1));
        item->setToolTip(QDir::toNativeSeparators(path));
        item->setData(path);
        QObject::connect(item, &QAction::triggered, item, [this, path] { openRecent(path); });
    }
}

} // namespace lexicard
