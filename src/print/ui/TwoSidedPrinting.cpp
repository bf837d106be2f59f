/*
 * Edits the two-sided settings of one output, a printer or PDF files, and prints a calibration
 * sheet to check them. The constructor loads the stored settings into the controls, setup() reads
 * them back, and accept() stores them under the same output. m_faceAsked runs through all of it:
 * it tells a known answer about face-up pages from a radio button that is merely preselected. The
 * calibration sheet is laid out from setup(), so offsets can be tried before OK.
 */
#include "print/ui/TwoSidedPrinting.h"

#include "core/ErrorTrap.h"
#include "print/CalibrationSheet.h"
#include "print/PrintSurface.h"
#include "print/ui/PdfJobPrinter.h"
#include "print/ui/PrintTheBacks.h"
#include "print/ui/SystemJobPrinter.h"
#include "widgets/SettingsControls.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lexicard {

namespace {

// Makes one offset field: millimetres in steps of 0.1, with the same limit in both directions
// because backs can need moving either way.
QDoubleSpinBox *offsetBox(const char *name, const QString &accessible)
{
    auto *box = new QDoubleSpinBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(accessible);
    box->setRange(-MaxBackOffsetMm, MaxBackOffsetMm);
    box->setSingleStep(0.1);
    box->setDecimals(1);
    box->setSuffix(TwoSidedPrinting::tr(" mm"));
    return box;
}

QRadioButton *option(const char *name, const QString &caption, QButtonGroup *group)
{
    auto *button = new QRadioButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    // The group makes its buttons exclude each other but does not own them; the layout they are
    // added to gives them their parent.
    group->addButton(button);
    return button;
}

} // namespace

TwoSidedPrinting::TwoSidedPrinting(const QString &output, QWidget *parent)
    : QDialog(parent), m_output(output)
{
    setObjectName(QStringLiteral("TwoSidedPrinting"));
    setWindowTitle(tr("Two-Sided Printing"));
    const TwoSidedSetup stored = storedTwoSided(output);
    // An empty faceUp means that nobody has answered yet, which differs from a stored false.
    m_faceAsked = stored.faceUp.has_value();

    auto *title = new QLabel(output == PdfOutputKey
                                 ? tr("Settings for PDF files")
                                 : tr("Settings for the printer \"%1\"").arg(output));
    title->setObjectName(QStringLiteral("PrinterLabel"));

    m_offsetX = offsetBox("OffsetXBox", tr("Move backs right"));
    m_offsetY = offsetBox("OffsetYBox", tr("Move backs down"));
    auto *offsetForm = new QFormLayout;
    offsetForm->addRow(tr("Move backs &right:"), m_offsetX);
    offsetForm->addRow(tr("Move backs &down:"), m_offsetY);
    auto *offsetNote = new QLabel(tr(
        "As the back is read; a negative number moves it left or up. The calibration sheet "
        "shows how much."));
    offsetNote->setWordWrap(true);
    auto *offsetGroup = new QGroupBox(tr("Back offset"));
    auto *offsetLayout = new QVBoxLayout(offsetGroup);
    offsetLayout->addLayout(offsetForm);
    offsetLayout->addWidget(offsetNote);

    auto *edges = new QButtonGroup(this);
    m_longEdge = option("LongEdgeOption", tr("&Long edge"), edges);
    m_shortEdge = option("ShortEdgeOption", tr("&Short edge"), edges);
    auto *edgeGroup = new QGroupBox(tr("Sheets turn on the"));
    auto *edgeLayout = new QHBoxLayout(edgeGroup);
    edgeLayout->addWidget(m_longEdge);
    edgeLayout->addWidget(m_shortEdge);
    edgeLayout->addStretch();

    // An unknown answer is shown as Face down, but m_faceAsked stays false, so this preselection
    // is not stored as if it had been chosen.
    auto *faces = new QButtonGroup(this);
    m_faceDown = option("FaceDownOption", tr("Face do&wn"), faces);
    m_faceUp = option("FaceUpOption", tr("Face &up"), faces);
    (stored.faceUp.value_or(false) ? m_faceUp : m_faceDown)->setChecked(true);
    // buttonClicked comes from a click and not from setChecked. Clicking Face down while it is
    // already selected also counts as an answer.
    connect(faces, &QButtonGroup::buttonClicked, this, [this] { m_faceAsked = true; });
    auto *faceGroup = new QGroupBox(tr("Printed pages come out (for printing by hand)"));
    auto *faceLayout = new QHBoxLayout(faceGroup);
    faceLayout->addWidget(m_faceDown);
    faceLayout->addWidget(m_faceUp);
    faceLayout->addStretch();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    // Ours: Qt's Arabic one has its key letter inside the word, which cuts it off.
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    QPushButton *calibrate =
        buttons->addButton(tr("Print &Calibration Sheet"), QDialogButtonBox::ActionRole);
    calibrate->setObjectName(QStringLiteral("CalibrationCommand"));
    connect(calibrate, &QPushButton::clicked, this, &TwoSidedPrinting::printCalibrationSheet);
    connect(buttons, &QDialogButtonBox::accepted, this, &TwoSidedPrinting::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TwoSidedPrinting::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(offsetGroup);
    layout->addWidget(edgeGroup);
    layout->addWidget(faceGroup);
    layout->addWidget(buttons);

    // showFields gets only the dialog and the field list, so it has to run after the controls
    // exist and the layouts have made them part of the dialog.
    const auto fields = twoSidedFields(output);
    showFields<TwoSidedSetup>(this, fields, stored);
}

TwoSidedSetup TwoSidedPrinting::setup() const
{
    // The same field list that filled the controls in the constructor reads them here, so the two
    // stay in step.
    const auto fields = twoSidedFields(m_output);
    TwoSidedSetup setup = shownFields<TwoSidedSetup>(this, fields);
    // Unknown stays unknown until chosen here, so that printing by hand asks.
    if (m_faceAsked)
        setup.faceUp = m_faceUp->isChecked();
    return setup;
}

void TwoSidedPrinting::accept()
{
    // setup() may still hold no face-up answer; it is then stored as unknown, and printing by hand
    // will ask.
    storeTwoSided(m_output, setup());
    QDialog::accept();
}

void TwoSidedPrinting::printCalibrationSheet()
{
    ErrorTrap trap(QStringLiteral("TwoSidedPrinting.CalibrationCommand"));
    // The returns inside the lambda leave only this step; the dialog stays open whether the sheet
    // was printed, cancelled or failed.
    trap.step([&] {
        PrintSurface surface;
        // Without a paper function, the stored page size is used. The one given by Printer Setup
        // is called now, so it follows the paper chosen there.
        buildCalibrationSheet(surface, m_paperSize ? m_paperSize() : storedPageSizeTwips(),
                              setup());
        std::unique_ptr<JobPrinter> printer;
        if (m_output == PdfOutputKey)
            printer = std::make_unique<PdfJobPrinter>();
        else
            printer = std::make_unique<SystemJobPrinter>(m_output);
        const QString name = tr("Lexicard calibration sheet");
        // Page 1 of the surface is the front and page 2 the back. By hand the same two pages go
        // out as separate jobs, 1 to 1 and 2 to 2.
        PrintJob both{name, 1, 2, 1, 2};
        const bool oneJob = printer->printsBothSides();
        // prepare runs once for the whole sheet, before either way of printing; when it returns
        // false nothing is printed and finish() is not called.
        if (!printer->prepare({both}))
            return;
        if (oneJob) {
            printer->print(surface, both, {});
        } else {
            // The settings shown are passed on, so when the face-up answer is already known here
            // the person is not asked again.
            if (!printByHand(*printer, surface, PrintJob{tr("Lexicard calibration sheet front"), 1, 1, 1},
                             PrintJob{tr("Lexicard calibration sheet back"), 2, 2, 1}, m_output,
                             setup(), {}, this)) {
                printer->finish(); // the front is out: say where it went
                return;
            }
            // The answer about face-up pages shows here too.
            if (const auto faceUp = storedTwoSided(m_output).faceUp; faceUp && !m_faceAsked) {
                // Set by hand because setChecked does not emit buttonClicked; without it setup()
                // would leave the new answer out, and OK would store it as unknown again. An
                // answer already given in this dialog is not overwritten.
                m_faceAsked = true;
                (*faceUp ? m_faceUp : m_faceDown)->setChecked(true);
            }
        }
        printer->finish();
    });
}

} // namespace lexicard
