/*
 * Turns pasted text into list entries and previews them while the person adjusts the separators.
 * Each change to the text or to a separator ends in refresh(), which reads the whole text again,
 * so m_result, the preview table, the summary and the OK button describe the same reading. Until
 * the person picks a separator, new text first passes through a guess that sets the option
 * buttons. Two flags control this: m_chosen ends the guessing for good, and m_setting marks button
 * changes made by the code so that they do not count as a choice.
 */
#include "editors/ui/PasteList.h"

#include "core/Failure.h"
#include "editors/ui/PreviewParts.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lexicard {

namespace {

// The caption's mnemonic mark is dropped from the accessible name, so "C&ustom" is announced as
// "Custom".
QRadioButton *option(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new QRadioButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(QString(caption).remove(u'&'));
    return button;
}

QLineEdit *customText(QWidget *parent, const char *name, const QString &accessible)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAccessibleName(accessible);
    edit->setMaxLength(20);
    edit->setMaximumWidth(80);
    return edit;
}

} // namespace

PasteList::PasteList(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PasteList"));
    setWindowTitle(tr("Paste a List"));
    auto *layout = new QVBoxLayout(this);

    auto *intro = new QLabel(tr("&Paste the list, one term and its definition on each row:"), this);
    layout->addWidget(intro);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("PastedText"));
    m_text->setAccessibleName(tr("Pasted text"));
    // The Tab key moves on to the next control instead of typing a tab; tabs inside pasted text
    // are still kept.
    m_text->setTabChangesFocus(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    intro->setBuddy(m_text);
    layout->addWidget(m_text, 1);

    auto *groups = new QHBoxLayout;
    auto *terms = new QGroupBox(tr("Between term and definition"), this);
    auto *termLayout = new QHBoxLayout(terms);
    // Option buttons exclude each other among siblings, so the group box as parent is what keeps
    // the term choice independent of the row choice.
    m_tab = option(terms, "TabOption", tr("&Tab"));
    m_comma = option(terms, "CommaOption", tr("&Comma"));
    m_customTerm = option(terms, "CustomTermOption", tr("C&ustom"));
    m_customTermText =
        customText(terms, "CustomTermText", tr("Custom separator between term and definition"));
    for (QWidget *w : {static_cast<QWidget *>(m_tab), static_cast<QWidget *>(m_comma),
                       static_cast<QWidget *>(m_customTerm), static_cast<QWidget *>(m_customTermText)})
        termLayout->addWidget(w);
    auto *rows = new QGroupBox(tr("Between rows"), this);
    auto *rowLayout = new QHBoxLayout(rows);
    m_newLine = option(rows, "NewLineOption", tr("&New line"));
    m_semicolon = option(rows, "SemicolonOption", tr("&Semicolon"));
    m_customRow = option(rows, "CustomRowOption", tr("Custo&m"));
    m_customRowText = customText(rows, "CustomRowText", tr("Custom separator between rows"));
    for (QWidget *w : {static_cast<QWidget *>(m_newLine), static_cast<QWidget *>(m_semicolon),
                       static_cast<QWidget *>(m_customRow), static_cast<QWidget *>(m_customRowText)})
        rowLayout->addWidget(w);
    groups->addWidget(terms);
    groups->addWidget(rows);
    layout->addLayout(groups);
    // Checked before the signals are connected, so these defaults neither count as the person's
    // choice nor refresh a window that is only half built.
    m_tab->setChecked(true);
    m_newLine->setChecked(true);

    const PreviewParts parts =
        addPreviewParts(this, layout, tr("C&reate List..."), tr("Create List"));
    m_table = parts.table;
    m_summary = parts.summary;
    m_ok = parts.ok;
    m_table->setHorizontalHeaderLabels({tr("Word"), tr("Definition")});
    connect(m_text, &QPlainTextEdit::textChanged, this, &PasteList::textChanged);
    // A separator the person picks or types stays; the text no longer guesses it.
    for (QRadioButton *button : {m_tab, m_comma, m_customTerm, m_newLine, m_semicolon, m_customRow})
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            // Switching options toggles two buttons, one off and one on; only the one going on is
            // acted upon.
            if (!on)
                return;
            if (!m_setting)
                m_chosen = true;
            refresh();
        });
    // textEdited is sent for typing but not for setText, so setSeparators can fill these boxes
    // without ending the guessing.
    for (QLineEdit *edit : {m_customTermText, m_customRowText})
        connect(edit, &QLineEdit::textEdited, this, [this, edit] {
            m_chosen = true;
            // Typing a custom separator also selects its option. The flag is raised around every
            // such change from code.
            m_setting = true;
            (edit == m_customTermText ? m_customTerm : m_customRow)->setChecked(true);
            m_setting = false;
            // Needed when the custom option was already checked, because then no toggled signal
            // arrives to refresh the preview.
            refresh();
        });
    resize(640, 520);
    refresh();
}

// Goes through textChanged like a real paste, so the separators are guessed unless the person has
// chosen some.
void PasteList::setText(const QString &text)
{
    m_text->setPlainText(text);
}

PasteSeparators PasteList::separators() const
{
    PasteSeparators s;
    // Custom is whatever remains when neither of the first two buttons is checked; the custom
    // texts are handed over even when their option is not selected.
    s.term = m_tab->isChecked()     ? PasteSeparators::Term::Tab
             : m_comma->isChecked() ? PasteSeparators::Term::Comma
                                    : PasteSeparators::Term::Custom;
    s.customTerm = m_customTermText->text();
    s.row = m_newLine->isChecked()       ? PasteSeparators::Row::NewLine
            : m_semicolon->isChecked()   ? PasteSeparators::Row::Semicolon
                                         : PasteSeparators::Row::Custom;
    s.customRow = m_customRowText->text();
    return s;
}

// Does not set m_chosen, so separators given here may be replaced by a guess when the text changes
// next.
void PasteList::setSeparators(const PasteSeparators &s)
{
    m_setting = true;
    m_customTermText->setText(s.customTerm);
    m_customRowText->setText(s.customRow);
    (s.term == PasteSeparators::Term::Tab     ? m_tab
     : s.term == PasteSeparators::Term::Comma ? m_comma
                                              : m_customTerm)
        ->setChecked(true);
    (s.row == PasteSeparators::Row::NewLine     ? m_newLine
     : s.row == PasteSeparators::Row::Semicolon ? m_semicolon
                                                : m_customRow)
        ->setChecked(true);
    m_setting = false;
    refresh();
}

void PasteList::textChanged()
{
    // m_chosen is not reset anywhere in this class, so after one choice later pastes keep the
    // separators too.
    if (!m_chosen) {
        PasteSeparators guess = guessPasteSeparators(m_text->toPlainText());
        // A custom separator guessed for rows keeps what the person may have typed.
        if (guess.row != PasteSeparators::Row::Custom)
            guess.customRow = m_customRowText->text();
        setSeparators(guess);
    }
    refresh();
}

void PasteList::refresh()
{
    m_problem.clear();
    const QString text = m_text->toPlainText();
    try {
        // Separators that cannot be used are reported as a Failure, which becomes the summary text
        // instead of a message box, as this runs at each keystroke.
        m_result = readPastedList(text, separators());
    } catch (const Failure &f) {
        // Drops the previous reading, so result() never returns entries that belong to other
        // separators.
        m_result = {};
        m_problem = f.description;
    }
    // With 120 entries the table shows 50 rows, while m_result keeps all 120 for the caller.
    const int shown = int(std::min<qsizetype>(m_result.entries.size(), PreviewRows));
    m_table->setRowCount(shown);
    for (int row = 0; row < shown; ++row) {
        // The table owns its items and deletes the one it held in that cell before.
        m_table->setItem(row, 0, new QTableWidgetItem(m_result.entries.at(row).word));
        m_table->setItem(row, 1, new QTableWidgetItem(m_result.entries.at(row).definition));
    }
    // One main line comes first: the problem, a hint for blank text, a note that nothing was
    // found, or the number taken. Lines on rows left out or lacking a definition follow it.
    QStringList lines;
    if (!m_problem.isEmpty()) {
        lines << m_problem;
    } else if (text.trimmed().isEmpty()) {
        lines << tr("Paste the list above (Ctrl+V).");
    } else if (m_result.entries.isEmpty()) {
        lines << nothingToTakeSentence();
    } else {
        lines << takenSentence(int(m_result.entries.size()), shown);
    }
    QStringList left;
    if (m_result.emptyRows > 0)
        left << countedPhrase(m_result.emptyRows, tr("%L1 empty row"), tr("%L1 empty rows"));
    if (m_result.rowsWithoutWord > 0)
        left << countedPhrase(m_result.rowsWithoutWord, tr("%L1 row without a term"),
                              tr("%L1 rows without a term"));
    if (!left.isEmpty())
        lines << leftOutSentence(left);
    if (m_result.rowsWithoutDefinition > 0)
        lines << withoutDefinitionSentence(m_result.rowsWithoutDefinition);
    m_summary->setText(lines.join(u'\n'));
    // OK needs at least one entry and no problem, so accepting by that button cannot give an empty
    // list.
    m_ok->setEnabled(m_problem.isEmpty() && !m_result.entries.isEmpty());
}

} // namespace lexicard
