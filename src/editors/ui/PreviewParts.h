#pragma once

#include <QString>

class QBoxLayout;
class QDialog;
class QLabel;
class QPushButton;
class QTableWidget;

namespace lexicard {

// The lower half every list-making preview shares: the table of the first entries, the
// summary under it and the OK / Cancel row (OK named `okText`, read out as `okName`).
struct PreviewParts
{
    QTableWidget *table = nullptr;
    QLabel *summary = nullptr;
    QPushButton *ok = nullptr;
};

PreviewParts addPreviewParts(QDialog *dialog, QBoxLayout *layout, const QString &okText,
                             const QString &okName);

} // namespace lexicard
