#pragma once

#include <QPageLayout>
#include <QSize>
#include <QString>
#include <optional>

namespace lexicard {

// The printer set-up the user chose, remembered in the "Lexicard" store, section
// "Printer": paper, orientation, printer name and whether output goes to a PDF file.
// Letter, portrait, when nothing is stored.
QPageLayout storedPageLayout();
void storePageLayout(const QPageLayout &layout);
QString storedPrinterName();
void storePrinterName(const QString &name);
bool pdfOutputChosen();
void storePdfOutputChosen(bool pdf);

// Page width and height in twips of a layout (orientation applied).
QSize pageSizeTwips(const QPageLayout &layout);
// The stored layout's page size in twips.
QSize storedPageSizeTwips();
// "letter" or "a4" (any case), portrait; nullopt for other names.
std::optional<QSize> paperSizeTwips(const QString &paperName);

} // namespace lexicard
