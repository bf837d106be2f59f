#pragma once

#include "format/CardSize.h"
#include "format/FormatSettings.h"

#include <QDialog>
#include <QSize>
#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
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

// What laying out cards of one size needs from the window that opens the Format
// dialog: the paper they go on and who takes the rows and columns (the main window,
// whose options hold them). Without `useGrid` no card size can be chosen.
struct FlashCardPaper
{
    QSize pageTwips;
    QString paperName; // as the person knows it: "Letter", "A4 landscape"
    std::function<void(int rows, int cols)> useGrid;
};

// The modal "Format" dialog: line widths, margins, front shift and cell padding.
// The store holds the truth; the boxes are filled from it at every showing.
class FormatDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FormatDialog(QWidget *parent = nullptr);

    // The paper of the flash cards being previewed; set before each showing.
    void setFlashCardPaper(FlashCardPaper paper);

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
    QComboBox *cardSizeBox() const { return m_cardSizeBox; }
    QLineEdit *cardWidthText() const { return m_cardWidth; }
    QLineEdit *cardHeightText() const { return m_cardHeight; }
    QLabel *cardLayoutLabel() const { return m_cardLayoutLabel; }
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
    void cardSizeChosen(int index);
    // The size the card size box and the custom boxes ask for; nullopt for none, or
    // for custom boxes that hold no size.
    std::optional<format::CardSize> askedCardSize() const;
    // Lays out cards of the asked size and shows it: the margin boxes get the margins
    // that centre them. False, and the label says why, when the size is no size or
    // does not fit; the margin boxes then keep what they held.
    bool showCardLayout();
    bool cardSizeApplies() const { return bool(m_paper.useGrid); }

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
    QComboBox *m_cardSizeBox;
    QLineEdit *m_cardWidth, *m_cardHeight;
    QLabel *m_cardLayoutLabel;
    QPushButton *m_ok, *m_cancel;
    FlashCardPaper m_paper;
    int m_cardSizeIndex = 0;                    // the size chosen last
    std::optional<format::CardLayout> m_layout; // of the size shown, when it fits
};

} // namespace lexicard
