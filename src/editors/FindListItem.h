#pragma once

#include <QString>
#include <functional>

namespace lexicard {

// Searches the items of an editor's entry list for `text` (blanks around it ignored,
// letter case ignored, the list writer's alphabetical order assumed): a binary search
// first; when that finds nothing, a look for an exact match among all items, so a
// word added since the last load is found too. Returns the position, or -1.
int findListPosition(const QString &text, int count, const std::function<QString(int)> &itemText);

} // namespace lexicard
