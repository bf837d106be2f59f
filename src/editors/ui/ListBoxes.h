#pragma once

#include <Qt>

class QListWidget;
class QString;

namespace lexicard {

// The item data of an entry list item: the index of its entry in ListEntries.
constexpr int EntryIndexRole = Qt::UserRole;

// FindListItem of the editors: finds `text` among the items of `box` and, when it is
// found, selects it (which runs the box's selection handling). Returns the position,
// or -1 with the selection left as it was.
short FindListItem(const QString &text, QListWidget &box);

} // namespace lexicard
