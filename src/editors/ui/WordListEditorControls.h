#pragma once

#include "widgets/ControlSet.h"

namespace lexicard {

// The word list editor's design size in twips: the area below its menu bar.
inline constexpr int DatabaseEditorWidth = 6945;
inline constexpr int DatabaseEditorHeight = 3720;

// The word list editor's controls. The entry list is a search field above a list that
// is always open; the text boxes lie over the labels they replace while editing, OK
// over Add and the small Cancel over Edit.
const QList<controls::Control> &databaseEditorControls();

} // namespace lexicard
