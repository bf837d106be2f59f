#pragma once

#include "cards/CardSet.h"
#include "print/DocumentBuilder.h"
#include "print/ui/PrintPlan.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace lexicard {

class JobPrinter;
class PrintSurface;

// The "Print Options" dialog: number of copies and the parts to print. Made on first
// use and only hidden afterwards, so its boxes keep their states while the program runs.
class PrintOptions : public QDialog
{
    Q_OBJECT
public:
    static PrintOptions &instance();

    // Readies the dialog for one Print of `surface`'s document: shows the boxes that
    // fit the main window's options and the printer. `printer` takes the jobs OK plans.
    void prepare(const CardOptions &main, const PrintSurface &surface, const BuildResult &document,
                 JobPrinter &printer);

    PrintParts parts() const;

    // Plans the jobs and prints them one by one, page by page with progress; Cancel
    // there stops the job at hand and the rest. Failures are reported under
    // "PrintOptions.OKCommand". The dialog hides unless the person stops at a failure.
    void printChosen();
    void cancel();

protected:
    explicit PrintOptions(QWidget *parent = nullptr);
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void showBoxes();

    QLineEdit *NumCopies;
    QCheckBox *PrintFrontCheck;
    QCheckBox *PrintBackCheck;
    QCheckBox *PrintBingoCheck;
    QCheckBox *PrintCallCardsCheck;
    QCheckBox *PrintCallListCheck;
    QCheckBox *PrintBothSidesCheck;
    QCheckBox *PrintByHandCheck;
    QPushButton *OKCommand;
    QPushButton *CancelCommand;

    CardOptions m_main;
    BuildResult m_document;
    const PrintSurface *m_surface = nullptr;
    JobPrinter *m_printer = nullptr;
};

} // namespace lexicard
