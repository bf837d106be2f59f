/*
 * Runs the dialog of one Print, from the number of copies and ticked parts to the finished jobs.
 * prepare() must come before the dialog is used: it stores the options, document, surface and
 * printer that showBoxes() and printChosen() work from. OK turns the ticks into PrintParts, has
 * planJobs() make the job list and sends the jobs to the JobPrinter in order, singly or as a front
 * and back pair by hand. One page gate drives the progress and records a Cancel for the loop.
 * Closing goes through done(), which drops the borrowed surface and printer.
 */
#include "print/ui/PrintOptions.h"

#include "core/ErrorTrap.h"
#include "core/UserInterface.h"
#include "print/PrintSurface.h"
#include "print/ui/JobPrinter.h"
#include "print/ui/PrintTheBacks.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <utility>

namespace lexicard {

// The dialog has no parent and is never destroyed, so a QApplication must exist before the first
// call.
PrintOptions &PrintOptions::instance()
{
    // Lives until the program ends; only hidden between uses.
    static PrintOptions *dialog = new PrintOptions;
    return *dialog;
}

PrintOptions::PrintOptions(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PrintOptions"));
    setWindowTitle(tr("Print Options"));
    setModal(true);

    auto *copiesLabel = new QLabel(tr("Number of copies:"), this);
    NumCopies = new QLineEdit(QStringLiteral("1"), this);
    NumCopies->setObjectName(QStringLiteral("NumCopies"));
    NumCopies->setAccessibleName(tr("Number of copies"));
    NumCopies->setMaximumWidth(60);
    copiesLabel->setBuddy(NumCopies);

    // QT_TR_NOOP at the calls marks the captions for translation, because tr() here sees only a
    // variable. Boxes start ticked unless the caller unticks them afterwards.
    auto check = [this](const char *name, const char *caption) {
        auto *box = new QCheckBox(tr(caption), this);
        box->setObjectName(QString::fromLatin1(name));
        box->setChecked(true);
        return box;
    };
    PrintFrontCheck = check("PrintFrontCheck", QT_TR_NOOP("Print front sheets"));
    PrintBackCheck = check("PrintBackCheck", QT_TR_NOOP("Print back sheets"));
    PrintBingoCheck = check("PrintBingoCheck", QT_TR_NOOP("Print bingo cards"));
    PrintCallCardsCheck = check("PrintCallCardsCheck", QT_TR_NOOP("Print call cards"));
    PrintCallListCheck = check("PrintCallListCheck", QT_TR_NOOP("Print call list"));
    // Off at first: the separate front and back jobs stay the usual way.
    PrintBothSidesCheck =
        check("PrintBothSidesCheck", QT_TR_NOOP("Print fronts and backs as one double-sided job"));
    PrintBothSidesCheck->setChecked(false);
    // For printers without a duplexer: fronts, then backs once the stack is back.
    PrintByHandCheck = check("PrintByHandCheck", QT_TR_NOOP("Print fronts and backs by hand"));
    PrintByHandCheck->setChecked(false);
    // By hand and double-sided exclude each other, though both may be off. Unticking the other box
    // fires its own toggled(false), which its handler ignores, so the two cannot chase each other.
    connect(PrintBothSidesCheck, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            PrintByHandCheck->setChecked(false);
    });
    connect(PrintByHandCheck, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            PrintBothSidesCheck->setChecked(false);
    });
    // Both modes pair a front with a back, so their boxes can be clicked only while both parts are
    // ticked.
    auto bothTicked = [this] {
        const bool both = PrintFrontCheck->isChecked() && PrintBackCheck->isChecked();
        PrintBothSidesCheck->setEnabled(both);
        PrintByHandCheck->setEnabled(both);
    };
    // Connected after both boxes were ticked, so bothTicked has not run yet; the two mode boxes
    // start enabled, which already fits that state.
    connect(PrintFrontCheck, &QCheckBox::toggled, this, bothTicked);
    connect(PrintBackCheck, &QCheckBox::toggled, this, bothTicked);

    OKCommand = new QPushButton(tr("OK"), this);
    OKCommand->setObjectName(QStringLiteral("OKCommand"));
    OKCommand->setDefault(true);
    CancelCommand = new QPushButton(tr("Cancel"), this);
    CancelCommand->setObjectName(QStringLiteral("CancelCommand"));
    connect(OKCommand, &QPushButton::clicked, this, &PrintOptions::printChosen);
    connect(CancelCommand, &QPushButton::clicked, this, &PrintOptions::cancel);

    // Only one group shows at a time, so the flash pair takes the places of the first
    // two bingo boxes; hidden boxes take no room.
    auto *copiesRow = new QHBoxLayout;
    copiesRow->addWidget(copiesLabel);
    copiesRow->addWidget(NumCopies);
    copiesRow->addStretch();
    auto *grid = new QVBoxLayout;
    grid->addLayout(copiesRow);
    for (QCheckBox *box : {PrintFrontCheck, PrintBackCheck, PrintBothSidesCheck, PrintByHandCheck,
                           PrintBingoCheck, PrintCallCardsCheck, PrintCallListCheck})
        grid->addWidget(box);
    grid->addStretch();
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(OKCommand);
    buttons->addWidget(CancelCommand);
    buttons->addStretch();
    auto *outer = new QHBoxLayout(this);
    outer->addLayout(grid);
    outer->addSpacing(16);
    outer->addLayout(buttons);
}

void PrintOptions::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The set of visible boxes changes from one Print to the next, so the size is worked out again
    // before centring.
    adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        // The offset of the available area counts, as it need not start at 0. With an area 1920
        // wide from x = 0 and a dialog 400 wide, x becomes 760.
        move(avail.x() + (avail.width() - width()) / 2,
             avail.y() + (avail.height() - height()) / 2);
    }
}

// accept() and reject() both end here, so the pointers are dropped however the dialog closes, and
// prepare() has to set them again before the next Print.
void PrintOptions::done(int result)
{
    QDialog::done(result);
    // The printer and the document belong to the Print that showed the dialog.
    m_printer = nullptr;
    m_surface = nullptr;
}

// Options and document are copied, but surface and printer are kept as pointers and must outlive
// the dialog's showing.
void PrintOptions::prepare(const CardOptions &main, const PrintSurface &surface,
                           const BuildResult &document, JobPrinter &printer)
{
    m_main = main;
    m_document = document;
    m_surface = &surface;
    m_printer = &printer;
    // Comes last because showBoxes() reads m_main and m_printer.
    showBoxes();
}

void PrintOptions::showBoxes()
{
    const bool flash = m_main.flash;
    PrintFrontCheck->setVisible(flash);
    PrintBackCheck->setVisible(flash);
    PrintBingoCheck->setVisible(!flash);
    // A part the main window does not ask for is neither offered nor kept ticked.
    if (!m_main.callCards)
        PrintCallCardsCheck->setChecked(false);
    // The untick above is not undone later: when call cards are asked for again the box returns
    // unticked.
    PrintCallCardsCheck->setVisible(m_main.callCards && !flash);
    if (!m_main.callList)
        PrintCallListCheck->setChecked(false);
    PrintCallListCheck->setVisible(m_main.callList && !flash);
    // Double-sided printing needs a printer that can do it; printing by hand is offered for any
    // flash set.
    PrintBothSidesCheck->setVisible(flash && m_printer && m_printer->printsBothSides());
    PrintByHandCheck->setVisible(flash);
}

PrintParts PrintOptions::parts() const
{
    // The values follow the field order of PrintParts. The last two ask isHidden() and not
    // isVisible(), which would also be false while the dialog itself is not showing. The other
    // hidden boxes may stay ticked, since planJobs() picks the parts by the kind of set.
    return PrintParts{PrintFrontCheck->isChecked(),     PrintBackCheck->isChecked(),
                      PrintBingoCheck->isChecked(),     PrintCallCardsCheck->isChecked(),
                      PrintCallListCheck->isChecked(),
                      !PrintBothSidesCheck->isHidden() && PrintBothSidesCheck->isChecked(),
                      !PrintByHandCheck->isHidden() && PrintByHandCheck->isChecked()};
}

void PrintOptions::printChosen()
{
    ErrorTrap trap(QStringLiteral("PrintOptions.OKCommand"));
    // Stays 0 if the reading fails, so planJobs() would then plan nothing.
    int copies = 0;
    if (!trap.step([&] {
            const Copies read = readCopies(NumCopies->text());
            // Reached only when the count was readable or replaced by 1; on Overflow the box keeps
            // what was typed.
            NumCopies->setText(read.text);
            copies = read.count;
        }))
        return;
    const QList<PrintJob> jobs = planJobs(m_main, parts(), copies, m_document);
    if (!jobs.isEmpty() && m_printer && m_surface) {
        bool go = false;
        // Called once for all jobs, before any progress shows, because it may put up a folder
        // choice.
        if (!trap.step([&] { go = m_printer->prepare(jobs); }))
            return;
        if (!go)
            return; // backed out of the folder choice: the options stay open
        // Counts printed sides over all jobs, blank backs included. Two copies of 4 fronts and 4
        // backs as separate jobs give 4 jobs of 4, so 16.
        int total = 0;
        for (const PrintJob &job : jobs)
            total += int(printOrder(job).size());
        int done = 0;
        bool cancelled = false;
        // Called before a page prints, so the caption names the page at hand while the bar shows
        // those finished: the third of 16 reads "page 3 of 16" at value 2. The flag is shared with
        // the loop below, which needs it to tell a Cancel from a normal end.
        const PageGate beforePage = [&] {
            ++done;
            cancelled = !ui().progress(
                tr("Printing page %1 of %2").arg(done).arg(total), done - 1, total);
            return !cancelled;
        };
        // The progress goes before anything is said, so no message lies under it.
        struct EndProgress
        {
            bool ended = false;
            void operator()()
            {
                if (!std::exchange(ended, true))
                    ui().endProgress();
            }
            // After a Cancel the loop breaks without a call, and this runs at the end of the
            // block, before accept() hides the dialog.
            ~EndProgress() { (*this)(); }
        } endProgress;
        const bool byHand = parts().byHand && m_main.flash;
        for (qsizetype i = 0; i < jobs.size(); ++i) {
            const PrintJob &job = jobs[i];
            bool goOn = true;
            if (!trap.step([&] {
                    try {
                        // Inside the trapped step, so a bad range is reported like a printing
                        // failure and nothing of that job is sent.
                        checkJobRange(job, m_surface->pageCount());
                        if (!byHand) {
                            m_printer->print(*m_surface, job, beforePage);
                            return;
                        }
                        // Fronts and backs of one copy, the stack put back in between;
                        // the window that says how comes without the progress over it.
                        checkJobRange(jobs[i + 1], m_surface->pageCount());
                        const QString output = m_printer->output();
                        // Goes straight to ui() and not through endProgress, which works only once
                        // and is still needed for the pages to come.
                        ui().endProgress();
                        goOn = printByHand(*m_printer, *m_surface, job, jobs[i + 1], output,
                                           storedTwoSided(output), beforePage, this);
                    } catch (...) {
                        // The progress must be gone before the trap gets the exception and reports
                        // it.
                        endProgress();
                        throw;
                    }
                }))
                return;
            if (byHand)
                ++i;
            // Tested before goOn, because a Cancel on the progress during the fronts makes
            // printByHand() return false too. Such a run ends without finish().
            if (cancelled)
                break;
            if (!goOn) {
                // Cancelled between fronts and backs: the fronts are out, and where
                // they went is still worth telling.
                endProgress();
                m_printer->finish();
                cancelled = true;
                break;
            }
        }
        if (!cancelled) {
            // The gate stops at total - 1, so this fills the bar once the last page is out.
            ui().progress(tr("Printing page %1 of %2").arg(total).arg(total), total,
                          total);
            endProgress();
            m_printer->finish();
        }
    }
    // Also reached after a Cancel or with nothing to print. It clears m_printer and m_surface
    // through done(), so they must not be used after it.
    accept();
}

void PrintOptions::cancel()
{
    reject();
}

} // namespace lexicard
