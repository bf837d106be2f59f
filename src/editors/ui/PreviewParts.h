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

// The summary's sentences. `one` and `many` are whole phrases with the count as %L1, so
// that each language places the number itself.
QString countedPhrase(int n, const QString &one, const QString &many);
QString nothingToTakeSentence();
// `count` entries taken, the first `shown` of them in the table.
QString takenSentence(int count, int shown);
QString leftOutSentence(const QStringList &parts);
QString withoutDefinitionSentence(int count);

} // namespace lexicard
