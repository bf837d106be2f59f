/*
 * Builds the shared lower half of a preview dialog and words the sentences for its summary. The
 * caller gets back the table, the label and the OK button, and fills them itself; the table starts
 * with two columns and no rows. The sentence functions only return text, so the caller decides
 * which ones to show and in what order.
 */
#include "editors/ui/PreviewParts.h"

#include <QBoxLayout>
#include <QCoreApplication>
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
    parts.table->setAccessibleName(
        QCoreApplication::translate("lexicard::PreviewParts", "First entries that will be taken"));
    parts.table->horizontalHeader()->setStretchLastSection(true);
    parts.table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    parts.table->setSelectionMode(QAbstractItemView::NoSelection);
    parts.table->verticalHeader()->setVisible(false);
    // The stretch of 1 gives the table the spare height, while the summary and buttons added below
    // have none.
    layout->addWidget(parts.table, 1);

    parts.summary = new QLabel(dialog);
    parts.summary->setObjectName(QStringLiteral("SummaryLabel"));
    parts.summary->setWordWrap(true);
    // Plain text keeps characters such as < in a summary from being read as markup.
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

QString countedPhrase(int n, const QString &one, const QString &many)
{
    // Only exactly 1 takes the singular, so 0 reads as "0 entries". The L in %L1 writes the number
    // in the locale's style.
    return (n == 1 ? one : many).arg(n);
}

QString nothingToTakeSentence()
{
    return QCoreApplication::translate("lexicard::PreviewParts", "No entries were found to take.");
}

QString takenSentence(int count, int shown)
{
    // With 250 taken and 10 shown, the first arg fills %L1 with 250 and the second fills %L2 with
    // 10. When all of them fit in the table, the remark about the first ones is dropped.
    if (count > shown)
        return QCoreApplication::translate("lexicard::PreviewParts",
                                           "%L1 entries will be taken (the first %L2 are shown).")
            .arg(count)
            .arg(shown);
    return countedPhrase(
        count, QCoreApplication::translate("lexicard::PreviewParts", "%L1 entry will be taken."),
        QCoreApplication::translate("lexicard::PreviewParts", "%L1 entries will be taken."));
}

QString leftOutSentence(const QStringList &parts)
{
    // The separator is translated too, since languages differ in how they list things.
    return QCoreApplication::translate("lexicard::PreviewParts", "Left out: %1.")
        .arg(parts.join(QCoreApplication::translate("lexicard::PreviewParts", ", ",
                                                    "between the parts left out")));
}

QString withoutDefinitionSentence(int count)
{
    return countedPhrase(count,
                         QCoreApplication::translate("lexicard::PreviewParts",
                                                     "Taken without a definition: %L1 entry."),
                         QCoreApplication::translate("lexicard::PreviewParts",
                                                     "Taken without a definition: %L1 entries."));
}

} // namespace lexicard
