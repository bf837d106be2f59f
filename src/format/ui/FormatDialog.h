#pragma once

#include "format/FormatSettings.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lexicard {

// The short sample line beside a line width box, drawn in that width.
class LineSample : public QWidget
{
    Q_OBJECT
public:
    explicit LineSample(QWidget *parent = nullptr);
    int lineWidth() const { return m_width; }
    void setLineWidth(int pixels);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int m_width = 1;
};

// The modal "Format" dialog: line widths, margins, front shift and cell padding.
// The store holds the truth; the boxes are filled from it at every showing.
class FormatDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FormatDialog(QWidget *parent = nullptr);

    // Fills every control from the store.
    void getFormatSettings();
    // Writes every control to the store; false when the store could not be written.
    bool saveFormatSettings();

    QLineEdit *lineWidthText(int kind) const { return m_lineWidthText[size_t(kind)]; }
    LineSample *line1(int kind) const { return m_line1[size_t(kind)]; }
    QLineEdit *marginTopText() const { return m_marginTop; }
    QLineEdit *marginBottomText() const { return m_marginBottom; }
    QLineEdit *marginLeftText() const { return m_marginLeft; }
    QLineEdit *marginRightText() const { return m_marginRight; }
    QComboBox *marginMeas() const { return m_marginMeas; }
    QRadioButton *leftOption() const { return m_leftOption; }
    QRadioButton *rightOption() const { return m_rightOption; }
    QLineEdit *shiftText() const { return m_shiftText; }
    QComboBox *alignMeas() const { return m_alignMeas; }
    QLineEdit *padText() const { return m_padText; }
    QComboBox *padMeas() const { return m_padMeas; }
    QCheckBox *shrinkCheck() const { return m_shrinkCheck; }
    QCheckBox *cropMarksCheck() const { return m_cropMarksCheck; }
    QPushButton *okCommand() const { return m_ok; }
    QPushButton *cancelCommand() const { return m_cancel; }

public slots:
    void reject() override; // the close box and Escape act as "Cancel"

protected:
    void showEvent(QShowEvent *event) override;

private:
    void okClicked();
    void cancelClicked();
    void checkLineWidthBox(int kind);

    std::array<QLineEdit *, format::LineKindCount> m_lineWidthText{};
    std::array<LineSample *, format::LineKindCount> m_line1{};
    QLineEdit *m_marginTop, *m_marginBottom, *m_marginLeft, *m_marginRight;
    QComboBox *m_marginMeas;
    QRadioButton *m_leftOption, *m_rightOption;
    QLineEdit *m_shiftText;
    QComboBox *m_alignMeas;
    QLineEdit *m_padText;
    QComboBox *m_padMeas;
    QCheckBox *m_shrinkCheck;
    QCheckBox *m_cropMarksCheck;
    QPushButton *m_ok, *m_cancel;
};

} // namespace lexicard
