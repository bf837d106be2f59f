#include "print/ui/PrinterSetup.h"

#include "print/PageSetup.h"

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
        if (event->type() == QEvent::ShowToParent)
            static_cast<QWidget *>(watched)->hide();
        return false;
    }
};

} // namespace

void loadPrinterChoice(QPrinter &printer)
{
    const QString name = storedPrinterName();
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
    if (printer.outputFileName().isEmpty()) {
        const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        printer.setOutputFileName(QDir(docs.isEmpty() ? QDir::homePath() : docs)
                                      .filePath(QStringLiteral("Lexicard.pdf")));
    }
}

void storePrinterChoice(const QPrinter &printer)
{
    const bool pdf = printer.outputFormat() == QPrinter::PdfFormat;
    storePdfOutputChosen(pdf);
    if (!pdf)
        storePrinterName(printer.printerName());
    storePageLayout(printer.pageLayout());
}

bool showPrinterSetup(QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    loadPrinterChoice(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrinterSetup"));
    dialog.setWindowTitle(QStringLiteral("Printer Setup"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // The dialog chooses a set-up; nothing is printed from it, and a PDF file is
    // named only when something is printed.
    auto *keepHidden = new KeepHidden(&dialog);
    for (const char *name : {"lOutput", "filename", "fileBrowser"}) {
        if (auto *w = dialog.findChild<QWidget *>(QString::fromLatin1(name))) {
            w->installEventFilter(keepHidden);
            w->hide();
        }
    }
    if (auto *buttons = dialog.findChild<QDialogButtonBox *>()) {
        if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    storePrinterChoice(printer);
    return true;
}

} // namespace lexicard
