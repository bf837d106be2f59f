/*
 * Shows how a text or KVTML file was recognised and which entries it would give. The constructor
 * builds the widgets from the source and calls refresh(), which runs again when the header box is
 * toggled. refresh() reads the source anew into m_result, or records the failure in m_problem,
 * then redraws the table, summary and import button from them. The dialog keeps its own copy of
 * the source.
 */
#include "editors/ui/ImportPreview.h"

#include "core/Failure.h"
#include "editors/ui/PreviewParts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lexicard {

namespace {

// Line breaks inside a field would make the table rows tall; show them as marks.
QString oneLine(const QString &text)
{
    QString shown = text;
    // The pair has to go first: "a\r\nb" then gets one mark, while replacing the single characters
    // first would give two.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral(" \u21B5 "));
    shown.replace(u'\n', QStringLiteral(" \u21B5 "));
    shown.replace(u'\r', QStringLiteral(" \u21B5 "));
    return shown;
}

} // namespace

ImportPreview::ImportPreview(const QString &fileName, const ImportSource &source, QWidget *parent)
    : QDialog(parent), m_source(source)
{
    setObjectName(QStringLiteral("ImportPreview"));
    setWindowTitle(tr("Import List"));
    auto *layout = new QVBoxLayout(this);

    auto *file = new QLabel(tr("File: %1").arg(QFileInfo(fileName).fileName()), this);
    file->setToolTip(fileName);
    file->setTextFormat(Qt::PlainText); // a file may be called "<b>list</b>.csv"
    layout->addWidget(file);

    QString recognised =
        tr("Recognised as: %1, %2").arg(importFormName(source.form), source.encoding);
    // A KVTML file is XML, so it has no separator to report.
    if (source.form != ImportForm::Kvtml)
        recognised += tr(", separator: %1").arg(separatorName(source.separator));
    if (source.html)
        recognised += tr(", HTML removed");
    auto *form = new QLabel(recognised, this);
    form->setObjectName(QStringLiteral("FormLabel"));
    layout->addWidget(form);

    m_header = new QCheckBox(tr("&First line is a header"), this);
    m_header->setObjectName(QStringLiteral("HeaderCheck"));
    m_header->setAccessibleName(tr("First line is a header"));
    // The guess is set before the signal is connected, so it causes no refresh of its own.
    m_header->setChecked(source.headerLikely);
    m_header->setVisible(source.form != ImportForm::Kvtml);
    layout->addWidget(m_header);

    const PreviewParts parts = addPreviewParts(this, layout, tr("&Import..."), tr("Import"));
    m_table = parts.table;
    m_summary = parts.summary;
    m_ok = parts.ok;
    m_table->setHorizontalHeaderLabels({tr("Word"), tr("Definition")});
    connect(m_header, &QCheckBox::toggled, this, &ImportPreview::refresh);
    resize(560, 420);
    refresh();
}

bool ImportPreview::skipHeader() const
{
    // The box is hidden for KVTML but may still be checked, so its state alone doesn't decide.
    return m_source.form != ImportForm::Kvtml && m_header->isChecked();
}

// A real change of state emits toggled, which refreshes the preview; setting the same state again
// does nothing.
void ImportPreview::setSkipHeader(bool skip)
{
    m_header->setChecked(skip);
}

void ImportPreview::refresh()
{
    m_problem.clear();
    try {
        // The condition is the same as in skipHeader(), so the preview matches what that method
        // reports.
        m_result = readImport(m_source, m_source.form != ImportForm::Kvtml && m_header->isChecked());
    } catch (const Failure &f) {
        // Clears the entries of the previous choice, which a failed read would otherwise leave in
        // the table.
        m_result = {};
        m_problem = f.description;
    }

    // 200 entries fill 50 rows and 3 entries fill 3; the import itself isn't cut to this number.
    const int shown = int(std::min<qsizetype>(m_result.entries.size(), PreviewRows));
    m_table->setRowCount(shown);
    for (int row = 0; row < shown; ++row) {
        const ImportedEntry &entry = m_result.entries.at(row);
        m_table->setItem(row, 0, new QTableWidgetItem(oneLine(entry.word)));
        m_table->setItem(row, 1, new QTableWidgetItem(oneLine(entry.definition)));
    }

    QStringList lines;
    if (!m_problem.isEmpty()) {
        lines << m_problem;
    } else if (m_result.entries.isEmpty()) {
        // Here m_problem stays empty although nothing is taken, so a caller has to look at the
        // entries as well.
        lines << nothingToTakeSentence();
    } else {
        lines << takenSentence(int(m_result.entries.size()), shown);
    }
    QStringList left;
    if (m_result.headerSkipped)
        left << tr("the header line");
    if (m_result.emptyRows > 0)
        left << countedPhrase(m_result.emptyRows, tr("%L1 empty line"), tr("%L1 empty lines"));
    if (m_result.rowsWithoutWord > 0)
        left << countedPhrase(m_result.rowsWithoutWord, tr("%L1 line without a word"),
                              tr("%L1 lines without a word"));
    if (!left.isEmpty())
        lines << leftOutSentence(left);
    if (m_result.rowsWithoutDefinition > 0)
        lines << withoutDefinitionSentence(m_result.rowsWithoutDefinition);
    m_summary->setText(lines.join(u'\n'));
    // Toggling the header can empty the result, for instance when the header is the only line, so
    // this is decided on each refresh.
    m_ok->setEnabled(m_problem.isEmpty() && !m_result.entries.isEmpty());
}

} // namespace lexicard
