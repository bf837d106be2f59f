#pragma once

#include "widgets/ControlSet.h"

namespace lexicard::mainform {

// The main window's controls in both modes, in twips; MainWindow builds them from
// this table and keeps only their behaviour.
const QList<controls::Control> &controls();
// The translation context the table marks its texts in: the main window's own.
inline constexpr const char *ControlsContext = "lexicard::MainWindow";

inline constexpr int FormWidth = 6735;
inline constexpr int FlashOptionsTop = 2940;
inline constexpr int FlashOptionsHeight = 1395;
inline constexpr int BingoOptionsTop = 3960;
inline constexpr int BingoOptionsHeight = 2475;
inline constexpr int BingoPlayTop = BingoOptionsTop + BingoOptionsHeight + 60;
inline constexpr int BingoPlayHeight = 1365;
// The window is as tall as the lower frame of its mode plus the room below it.
inline constexpr int BelowFrames = 1000;
inline constexpr int FlashFormHeight = FlashOptionsTop + FlashOptionsHeight + BelowFrames;
inline constexpr int BingoFormHeight = BingoPlayTop + BingoPlayHeight + BelowFrames;

} // namespace lexicard::mainform
