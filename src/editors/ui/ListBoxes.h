#pragma once

#include "lists/ListModel.h"

class QAbstractItemView;
class QString;

namespace lexicard {

// findListItem of the editors: finds `text` among the rows of `box` (a QListWidget, or
// a list view over a model such as the word list editor's) and, when it is found,
// selects it (which runs the box's selection handling). Returns the position, or -1
// with the selection left as it was.
short findListItem(const QString &text, QAbstractItemView &box);

} // namespace lexicard
