/*
 * Lets the person choose printer or PDF output, paper and orientation, and keeps the choice in
 * stored settings. showPrinterSetup picks one of two dialogs: PaperSetup when no printer is
 * installed, otherwise Qt's print dialog with some fields hidden and a button added. For Qt's
 * dialog, loadPrinterChoice fills a QPrinter from the stored set-up first, and storePrinterChoice
 * writes it back only after OK. PaperSetup reads and stores the page layout itself. Both hand
 * addTwoSidedButton functions instead of values, so the button asks for output and paper at the
 * moment it is pressed.
 */
#include "print/ui/PrinterSetup.h"

#include "print/PageSetup.h"
#include "print/ui/PdfFiles.h"
#include "print/ui/TwoSidedPrinting.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>

namespace lexicard {

namespace {

// Keeps a widget of Qt's print dialog hidden: the dialog shows its output file
// fields again whenever PDF output is picked.
class KeepHidden : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt sends ShowToParent each time the child itself is shown, so hiding it here undoes
        // every later show() by the dialog; a single hide() at the start would not last.
        if (event->type() == QEvent::ShowToParent)
            static_cast<QWidget *>(watched)->hide();
        // The event is not swallowed: the widget still gets its normal handling after being
        // hidden.
        return false;
    }
};

} // namespace

void addTwoSidedButton(QDialogButtonBox *buttons, QWidget *parent,
                       const std::function<QString()> &output,
                       const std::function<QSize()> &paper)
{
    // ActionRole keeps the press from accepting or rejecting the surrounding set-up dialog.
    QPushButton *button =
        buttons->addButton(PaperSetup::tr("&Two-Sided Printing..."), QDialogButtonBox::ActionRole);
    button->setObjectName(QStringLiteral("TwoSidedCommand"));
    // `parent` is also the context object, so the connection ends with the dialog and the copied
    // functions are not called after it.
    QObject::connect(button, &QPushButton::clicked, parent, [parent, output, paper] {
        // exec() blocks until the inner dialog closes, so it can live on the stack. Its OK stores
        // the two-sided settings at once; cancelling the Printer Setup around it afterwards does
        // not take them back.
        TwoSidedPrinting dialog(output(), parent);
        dialog.setPaper(paper);
        dialog.exec();
    });
}

void loadPrinterChoice(QPrinter &printer)
{
    const QString name = storedPrinterName();
    // A stored name may belong to a printer removed since; it then counts as unknown and is not
    // set on `printer`.
    const bool known = !name.isEmpty() && !QPrinterInfo::printerInfo(name).isNull();
    if (pdfOutputChosen() || QPrinterInfo::availablePrinters().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
    } else {
        printer.setOutputFormat(QPrinter::NativeFormat);
        if (known)
            printer.setPrinterName(name);
    }
    printer.setPageLayout(storedPageLayout());
    // Only the set-up is chosen here: the file is named when something is printed.
    // The dialog still checks the one it holds, so it names one in a folder that exists.
    if (printer.outputFileName().isEmpty())
        printer.setOutputFileName(QDir(documentsFolder()).filePath(QStringLiteral("Lexicard.pdf")));
}

void storePrinterChoice(const QPrinter &printer)
{
    const bool pdf = printer.outputFormat() == QPrinter::PdfFormat;
    storePdfOutputChosen(pdf);
    // With PDF output the stored printer name is left alone, so the last real printer is still
    // remembered when the person turns away from PDF.
    if (!pdf)
        storePrinterName(printer.printerName());
    storePageLayout(printer.pageLayout());
}

PaperSetup::PaperSetup(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PrinterSetup"));
    setWindowTitle(tr("Printer Setup"));
    auto *note = new QLabel(tr("No printer is installed: pages are printed to PDF "
                               "files. Choose the paper they are made for."));
    note->setWordWrap(true);

    m_paper = new QComboBox;
    m_paper->setObjectName(QStringLiteral("PaperBox"));
    m_paper->setAccessibleName(tr("Paper size"));
    const QPageLayout stored = storedPageLayout();
    for (const QPageSize::PageSizeId id :
         {QPageSize::Letter, QPageSize::Legal, QPageSize::A4, QPageSize::A5, QPageSize::A3,
          QPageSize::B5, QPageSize::Executive, QPageSize::Tabloid})
        m_paper->addItem(QPageSize::name(id), int(id));
    // A custom size is offered only when it is the stored one, since its dimensions live in the
    // stored layout and not in this list.
    if (stored.pageSize().id() == QPageSize::Custom)
        m_paper->addItem(stored.pageSize().name(), int(QPageSize::Custom));
    // findData gives -1 for a size that is not in the list; max turns that into 0, so Letter, the
    // first entry, is shown instead of an empty box.
    m_paper->setCurrentIndex(std::max(0, m_paper->findData(int(stored.pageSize().id()))));

    m_portrait = new QRadioButton(tr("Portrait"));
    m_portrait->setObjectName(QStringLiteral("PortraitOption"));
    m_landscape = new QRadioButton(tr("Landscape"));
    m_landscape->setObjectName(QStringLiteral("LandscapeOption"));
    auto *sides = new QButtonGroup(this);
    sides->addButton(m_portrait);
    sides->addButton(m_landscape);
    (stored.orientation() == QPageLayout::Landscape ? m_landscape : m_portrait)->setChecked(true);
    auto *orientation = new QHBoxLayout;
    orientation->addWidget(m_portrait);
    orientation->addWidget(m_landscape);
    orientation->addStretch();

    auto *form = new QFormLayout;
    form->addRow(tr("&Paper:"), m_paper);
    form->addRow(tr("Orientation:"), orientation);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    // Ours: Qt's Arabic one has its key letter inside the word, which cuts it off.
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    // This dialog opens only when no printer is installed, so the two-sided settings are those for
    // PDF files. The paper comes from the controls, before OK has stored it.
    addTwoSidedButton(buttons, this, [] { return PdfOutputKey; },
                      [this] { return pageSizeTwips(chosenLayout()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &PaperSetup::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PaperSetup::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 50);
}

QPageLayout PaperSetup::chosenLayout() const
{
    // Starting from the stored layout carries over what the controls do not show, such as the
    // margins.
    QPageLayout layout = storedPageLayout();
    const auto id = QPageSize::PageSizeId(m_paper->currentData().toInt());
    // The id Custom holds no dimensions, so the size already in the stored layout is kept. Any
    // other id, A4 for instance, replaces it.
    if (id != QPageSize::Custom)
        layout.setPageSize(QPageSize(id));
    layout.setOrientation(m_landscape->isChecked() ? QPageLayout::Landscape
                                                   : QPageLayout::Portrait);
    return layout;
}

void PaperSetup::accept()
{
    // PDF output follows from having no printer; a printer installed later is used.
    storePageLayout(chosenLayout());
    // Closes the dialog with the result Accepted, which showPrinterSetup turns into true.
    QDialog::accept();
}

bool showPrinterSetup(QWidget *parent)
{
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        PaperSetup setup(parent);
        return setup.exec() == QDialog::Accepted;
    }
    // Declared before the dialog, which works on it through a pointer, so it is destroyed after
    // the dialog and its button's functions are gone.
    QPrinter printer(QPrinter::HighResolution);
    loadPrinterChoice(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrinterSetup"));
    dialog.setWindowTitle(PaperSetup::tr("Printer Setup"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // The dialog chooses a set-up; nothing is printed from it, and a PDF file is
    // named only when something is printed.
    auto *keepHidden = new KeepHidden(&dialog);
    // These are object names inside Qt's own dialog. A name that is not found is skipped, and the
    // dialog then simply keeps that field visible.
    for (const char *name : {"lOutput", "filename", "fileBrowser"}) {
        if (auto *w = dialog.findChild<QWidget *>(QString::fromLatin1(name))) {
            // The filter is a child of the dialog and so lives as long as the widgets it watches.
            // The hide() that follows covers the time before the first show event.
            w->installEventFilter(keepHidden);
            w->hide();
        }
    }
    if (auto *buttons = dialog.findChild<QDialogButtonBox *>()) {
        if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(PaperSetup::tr("OK"));
        // For the printer chosen in the dialog at the moment: PDF output has no printer.
        const auto *printers = dialog.findChild<QComboBox *>(QStringLiteral("printers"));
        addTwoSidedButton(
            buttons, &dialog,
            [printers] {
                // The list also holds entries that are not printers, such as printing to a file.
                // printerInfo is null for those, and the settings for PDF files are opened
                // instead.
                const QString name = printers ? printers->currentText() : QString();
                return QPrinterInfo::printerInfo(name).isNull() ? PdfOutputKey : name;
            },
            [&printer] { return pageSizeTwips(printer.pageLayout()); });
    }
    // Cancel returns before anything is stored, so the earlier printer and page layout stay in
    // force.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    storePrinterChoice(printer);
    return true;
}

} // namespace lexicard
