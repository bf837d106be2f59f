#pragma once

#include "core/SettingsRegistry.h"
#include "print/PrintSurface.h"

#include <QPageLayout>
#include <QPointF>
#include <QSize>
#include <QString>
#include <array>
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

// Two-sided printing on one printer (or into PDF files): where the backs land and how
// the sheets turn. Kept per printer, since every printer misses by its own amount.
struct TwoSidedSetup
{
    // Millimetres, in tenths; positive moves the printed back right and down as the
    // back is read.
    double offsetX = 0;
    double offsetY = 0;
    // Sheets turned on their short edge: every back page is turned half round.
    bool shortEdge = false;
    // Whether the printer lays printed pages face up; unknown until asked.
    std::optional<bool> faceUp;

    bool operator==(const TwoSidedSetup &) const = default;
};

inline constexpr double MaxBackOffsetMm = 10;
// The name two-sided settings are kept under when pages go to PDF files (no printer
// name has a blank in it).
inline const QString PdfOutputKey = QStringLiteral("PDF files");

// PdfOutputKey when Printer Setup chose PDF files, else the chosen printer's name
// (empty when none was chosen: the default printer).
QString chosenOutputKey();
// Where the offsets and the binding edge of one output are kept, the controls of "Two-Sided
// Printing" that show them and the lexicard-render options that set them. Whether the
// printer lays pages face up is kept beside them, once printing by hand has asked.
std::array<settings::Field<TwoSidedSetup>, 3> twoSidedFields(const QString &outputKey);
TwoSidedSetup storedTwoSided(const QString &outputKey);
void storeTwoSided(const QString &outputKey, const TwoSidedSetup &setup);

// An offset in millimetres to the nearest twip.
int millimetreTwips(double mm);
// Where every back page of a flash card set goes on the paper.
PagePlacement backPagePlacement(const TwoSidedSetup &setup);
// An offset typed as "DX,DY" (millimetres, each from -10 to 10), rounded to tenths;
// nullopt for anything else.
std::optional<QPointF> parseBackOffset(const QString &text);
// An offset rounded to a tenth of a millimetre and kept within +-10.
double clampedOffset(double mm);

} // namespace lexicard
