#pragma once

#include "lists/PastedList.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace lexicard {

// "Paste a List": text copied from a flash-card site, the separators between term and
// definition and between rows (guessed from the text until the person picks one), and
// the first entries they give.
class PasteList : public QDialog
{
    Q_OBJECT

public:
    explicit PasteList(QWidget *parent = nullptr);

    void setText(const QString &text);
    PasteSeparators separators() const;
    void setSeparators(const PasteSeparators &separators);
    const ImportResult &result() const { return m_result; }
    QString problem() const { return m_problem; }

    static constexpr int PreviewRows = 50;

private:
    void textChanged();
    void refresh();

    ImportResult m_result;
    QString m_problem;
    bool m_chosen = false; // the person picked a separator: no more guessing
    bool m_setting = false;
    QPlainTextEdit *m_text = nullptr;
    QRadioButton *m_tab = nullptr;
    QRadioButton *m_comma = nullptr;
    QRadioButton *m_customTerm = nullptr;
    QLineEdit *m_customTermText = nullptr;
    QRadioButton *m_newLine = nullptr;
    QRadioButton *m_semicolon = nullptr;
    QRadioButton *m_customRow = nullptr;
    QLineEdit *m_customRowText = nullptr;
    QTableWidget *m_table = nullptr;
    QLabel *m_summary = nullptr;
    QPushButton *m_ok = nullptr;
};

} // namespace lexicard
