#pragma once

#include "widgets/ControlSet.h"

// The layouts of the new list dialog and the word transfer window, places and sizes in
// twips.
namespace lexicard::transferui {

// "Create a New Word List".
inline constexpr int NewListWidth = 6270;
inline constexpr int NewListHeight = 1620;
const QList<controls::Control> &newListControls();

// "Word Transfer": the design size of its client area below the menu bar. The two
// lists take what the window grows by; the command buttons keep to the right edge.
inline constexpr int TransferWidth = 7260;
inline constexpr int TransferHeight = 5190;
inline constexpr int TransferMargin = 120;
inline constexpr int TransferListGap = 240;
inline constexpr int TransferListTop = 1455;
inline constexpr int TransferButtonHeight = 375;
inline constexpr int TransferCommandWidth = 1440;
const QList<controls::Control> &transferControls();

} // namespace lexicard::transferui
