#pragma once

#include "lists/ListImport.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace lexicard {

// "Import List": what was recognised in a file and the first entries that will be
// taken, with the choice whether the first line is a header.
class ImportPreview : public QDialog
{
    Q_OBJECT

public:
    ImportPreview(const QString &fileName, const ImportSource &source, QWidget *parent = nullptr);

    bool skipHeader() const;
    void setSkipHeader(bool skip);
    // The entries as the current choice reads them; empty when that failed.
    const ImportResult &result() const { return m_result; }
    // Why the current choice takes nothing, empty when it takes entries.
    QString problem() const { return m_problem; }

    static constexpr int PreviewRows = 50;

private:
    void refresh();

    ImportSource m_source;
    ImportResult m_result;
    QString m_problem;
    QCheckBox *m_header = nullptr;
    QTableWidget *m_table = nullptr;
    QLabel *m_summary = nullptr;
    QPushButton *m_ok = nullptr;
};

} // namespace lexicard
