#pragma once

#include <QDialog>
#include <QPageLayout>

#include <functional>

class QComboBox;
class QDialogButtonBox;
class QPrinter;
class QRadioButton;

namespace lexicard {

// "Printer Setup" when no printer is installed: pages go to PDF files, so only the
// paper and the orientation are chosen here. OK stores them; nothing asks for a file.
class PaperSetup : public QDialog
{
    Q_OBJECT
public:
    explicit PaperSetup(QWidget *parent = nullptr);
    QComboBox *paperBox() const { return m_paper; }
    QRadioButton *portraitOption() const { return m_portrait; }
    QRadioButton *landscapeOption() const { return m_landscape; }
    // The paper and orientation the controls show now.
    QPageLayout chosenLayout() const;

public slots:
    void accept() override;

private:
    QComboBox *m_paper;
    QRadioButton *m_portrait;
    QRadioButton *m_landscape;
};

// Adds "Two-Sided Printing..." to a Printer Setup's buttons: the two-sided settings of
// the output `output` names when pressed; its calibration sheet is printed on the paper
// `paper` gives (twips), chosen in the Printer Setup but perhaps not stored yet.
void addTwoSidedButton(QDialogButtonBox *buttons, QWidget *parent,
                       const std::function<QString()> &output,
                       const std::function<QSize()> &paper);

// Prepares `printer` with the stored printer set-up: printer or PDF output, paper
// and orientation.
void loadPrinterChoice(QPrinter &printer);
// Stores the set-up `printer` now holds, for every later page build and print job.
void storePrinterChoice(const QPrinter &printer);

// The "Printer Setup" dialog: printer (or PDF output), paper size and orientation;
// with no printer installed, PaperSetup. Stores the choice when accepted; returns
// whether it was.
bool showPrinterSetup(QWidget *parent);

} // namespace lexicard
