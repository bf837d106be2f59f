#pragma once

#include <QString>
#include <QStringList>

namespace lexicard {

// The filters every list file dialog offers, data files first.
QStringList listFileFilters();

// The filters of "Open List": list files, then the flash-card decks it imports.
QStringList openListFilters();

// Title of the dialog that names a new list.
QString newListDialogTitle();

// Shows the open dialog for a list file through ui(). Returns the chosen path (which
// may name a file that does not exist yet). A cancel fails with CancelError (32755),
// so it reaches the caller's trap like any other failure of the step.
QString chooseListFile(const QString &title = QString(),
                       const QStringList &filters = listFileFilters());

// As chooseListFile, for a dialog that names a new list: a name typed without an
// extension that names no existing file gets ".DAT", so the list shows under the
// "Data Files" filter afterwards.
QString chooseNewListFile(const QString &title = QString());

// `path` with ".DAT" added when its file name has no extension and no such file exists.
QString withListExtension(const QString &path);

} // namespace lexicard
