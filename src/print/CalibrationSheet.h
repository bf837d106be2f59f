#pragma once

#include "print/PageSetup.h"

#include <QSize>

namespace lexicard {

class PrintSurface;

// The two-page sheet that shows how far a printer misses with the backs. The front
// holds a centre cross and millimetre rulers along both axes; the back the same cross
// and rulers, placed as flash card backs are (mirrored, moved and turned as `setup`
// says). Held against the light, the back's cross falls on the front's rulers at the
// millimetres to add to the back offset.
void buildCalibrationSheet(PrintSurface &surface, QSize pageSizeTwips, const TwoSidedSetup &setup);

// The line of text on the sheet's front that says how to read it.
QString calibrationInstructions(const TwoSidedSetup &setup);

} // namespace lexicard
