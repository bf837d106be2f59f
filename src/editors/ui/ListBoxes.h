#pragma once

#include <Qt>

class QAbstractItemView;
class QString;

namespace lexicard {

// The item data of an entry list item: the index of its entry in ListEntries.
constexpr int EntryIndexRole = Qt::UserRole;

// FindListItem of the editors: finds `text` among the rows of `box` (a QListWidget, or
// a list view over a model such as the word list editor's) and, when it is found,
// selects it (which runs the box's selection handling). Returns the position, or -1
// with the selection left as it was.
short FindListItem(const QString &text, QAbstractItemView &box);

} // namespace lexicard
