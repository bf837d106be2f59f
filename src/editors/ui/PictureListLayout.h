#pragma once

#include "widgets/ControlSet.h"

namespace lexicard::layout {

// The picture list editor's controls; the text boxes lie over the labels and the
// buttons of the add/edit layout over those of the browse layout.
const QList<controls::Control> &pictureListEditor();
QSize pictureListEditorSize(); // twips, inside the window frame and below the menu

// The picture finder's controls.
const QList<controls::Control> &imageFind();
QSize imageFindSize();

} // namespace lexicard::layout
