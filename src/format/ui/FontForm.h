#pragma once

#include "format/FormatSettings.h"

#include <QDialog>
#include <array>

class QPushButton;
class QTextEdit;

namespace lexicard {

// The modeless "Fonts" dialog: one sample box and one "Change Font" button for each
// of the seven kinds of printed text. Every choice is stored at once.
class FontForm : public QDialog
{
    Q_OBJECT
public:
    explicit FontForm(QWidget *parent = nullptr);

    // Activate: every sample box takes its slot's stored font.
    void refreshSamples();
    // "Change Font" of one slot: the font dialog, preset to the stored font.
    void changeFont(int slot);

    QTextEdit *fontText(int slot) const { return m_fontText[size_t(slot)]; }
    QPushButton *fontCommand(int slot) const { return m_fontCommand[size_t(slot)]; }
    QPushButton *okCommand() const { return m_ok; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    std::array<QTextEdit *, format::FontCount> m_fontText{};
    std::array<QPushButton *, format::FontCount> m_fontCommand{};
    QPushButton *m_ok;
};

} // namespace lexicard
