#include "editors/ui/PreviewParts.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace lexicard {

PreviewParts addPreviewParts(QDialog *dialog, QBoxLayout *layout, const QString &okText,
                             const QString &okName)
{
    PreviewParts parts;
    parts.table = new QTableWidget(0, 2, dialog);
    parts.table->setObjectName(QStringLiteral("PreviewTable"));
    parts.table->setAccessibleName(QStringLiteral("First entries that will be taken"));
    parts.table->horizontalHeader()->setStretchLastSection(true);
    parts.table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    parts.table->setSelectionMode(QAbstractItemView::NoSelection);
    parts.table->verticalHeader()->setVisible(false);
    layout->addWidget(parts.table, 1);

    parts.summary = new QLabel(dialog);
    parts.summary->setObjectName(QStringLiteral("SummaryLabel"));
    parts.summary->setWordWrap(true);
    parts.summary->setTextFormat(Qt::PlainText);
    layout->addWidget(parts.summary);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    parts.ok = buttons->button(QDialogButtonBox::Ok);
    parts.ok->setText(okText);
    parts.ok->setAccessibleName(okName);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return parts;
}

} // namespace lexicard
