#pragma once

#include <QString>
#include <QStringList>

namespace lexicard {

// The filters every list file dialog offers, data files first.
QStringList listFileFilters();

// Title of the dialog that names a new list.
QString newListDialogTitle();

// Shows the open dialog for a list file through ui(). Returns the chosen path (which
// may name a file that does not exist yet). A cancel fails with CancelError (32755),
// so it reaches the caller's trap like any other failure of the step.
QString chooseListFile(const QString &title = QString());

} // namespace lexicard
