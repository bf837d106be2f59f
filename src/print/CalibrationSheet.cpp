#include "print/CalibrationSheet.h"

#include "core/InterfaceLanguage.h"
#include "print/PrintSurface.h"

#include <QCoreApplication>
#include <QLocale>

namespace lexicard {

namespace {

constexpr int RulerMm = 20;     // each side of the centre
constexpr int CrossArmMm = 8;
constexpr int TickMm = 15;      // tenths: short, at every 5 and at every 10 mm
constexpr int HalfTickMm = 30;
constexpr int LongTickMm = 45;

int tenths(int t)
{
    return millimetreTwips(t / 10.0);
}

// Draws the cross and both rulers around the page's centre. A tick n mm above the
// centre is numbered n; one n mm right of it n times `across`. Ticks and numbers go up
// from the horizontal ruler when `up` is +1 (down when -1), and left of the vertical one.
void drawRulers(PrintSurface &surface, int up, int across)
{
    const int cx = surface.pageWidth() / 2;
    const int cy = surface.pageHeight() / 2;
    const int arm = millimetreTwips(CrossArmMm);
    const int end = millimetreTwips(RulerMm);
    surface.setPenWidth(2 * PrintSurface::TwipsPerPixel);
    surface.line(cx - arm, cy, cx + arm, cy);
    surface.line(cx, cy - arm, cx, cy + arm);
    surface.setPenWidth(PrintSurface::TwipsPerPixel);
    surface.line(cx - end, cy, cx + end, cy);
    surface.line(cx, cy - end, cx, cy + end);
    surface.setFont(QStringLiteral("Arial"), 7);
    const int textHeight = surface.textHeight(QStringLiteral("0"));
    for (int n = -RulerMm; n <= RulerMm; ++n) {
        const int length = tenths(n % 10 == 0 ? LongTickMm : n % 5 == 0 ? HalfTickMm : TickMm);
        const int at = millimetreTwips(n);
        surface.line(cx + at, cy, cx + at, cy - up * length);
        surface.line(cx, cy - at, cx - length, cy - at);
        if (n == 0 || n % 5 != 0)
            continue;
        const int gap = tenths(LongTickMm + 5);
        // Horizontal ruler: the number beyond the tick's end, centred on it.
        const QString acrossLabel = QString::number(n * across);
        surface.setCurrentX(cx + at - surface.textWidth(acrossLabel) / 2);
        surface.setCurrentY(up > 0 ? cy - gap - textHeight : cy + gap);
        surface.text(acrossLabel);
        // Vertical ruler: beside the tick's end, centred on it; every 10 mm, so that
        // no number meets one of the horizontal ruler.
        if (n % 10 != 0)
            continue;
        const QString label = QString::number(n);
        surface.setCurrentX(cx - gap - surface.textWidth(label));
        surface.setCurrentY(cy - at - textHeight / 2);
        surface.text(label);
    }
}

QString millimetres(double mm)
{
    return QLocale::c().toString(mm, 'f', 1);
}

} // namespace

QString calibrationInstructions(const TwoSidedSetup &setup)
{
    return QCoreApplication::translate(
               "CalibrationSheet",
               "Hold this sheet against the light with this side towards you. Where the centre "
               "of the cross on the back falls on these rulers, read the millimetres across "
               "and up or down, and add them to the back offset in Printer Setup (now %1 mm "
               "across, %2 mm down, turned on the %3 edge). Then print this sheet again: the "
               "two crosses should meet.")
        .arg(millimetres(setup.offsetX), millimetres(setup.offsetY),
             setup.shortEdge ? QCoreApplication::translate("CalibrationSheet", "short", "edge")
                             : QCoreApplication::translate("CalibrationSheet", "long", "edge"));
}

void buildCalibrationSheet(PrintSurface &surface, QSize pageSizeTwips, const TwoSidedSetup &setup)
{
    surface.setPageSizeTwips(pageSizeTwips);
    surface.setProgramRightToLeft(language::currentRightToLeft());
    surface.startDoc();
    surface.setMarginLeft(1440);
    surface.setMarginRight(1440);
    surface.setMarginTop(1440);
    surface.setMarginBottom(1440);

    surface.setFont(QStringLiteral("Arial"), 14, true);
    surface.setCurrentY(1440);
    surface.programParagraph(QCoreApplication::translate("CalibrationSheet", "Calibration sheet: front"));
    surface.setFont(QStringLiteral("Arial"), 11);
    surface.programParagraph(calibrationInstructions(setup));
    // Numbers grow to the right and upwards: a reading is the change to make, in the
    // same sense as the offset (right and down as the back is read, mirrored here).
    drawRulers(surface, 1, 1);

    surface.newPage();
    surface.setPagePlacement(backPagePlacement(setup));
    surface.setFont(QStringLiteral("Arial"), 14, true);
    surface.setCurrentY(1440);
    surface.programParagraph(QCoreApplication::translate("CalibrationSheet", "Calibration sheet: back"));
    // Mirrored: each tick carries the number of the front tick it should lie behind.
    // The ticks hang the other way (down, and right as seen through the front), so
    // both rulers can be told apart against the light.
    drawRulers(surface, -1, -1);
    surface.endDoc();
}

} // namespace lexicard
