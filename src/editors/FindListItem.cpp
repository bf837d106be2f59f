/*
 * Looks up an item's position by halving the list in compareListTexts order, then by scanning from
 * the top.
 */
#include "editors/FindListItem.h"

#include "lists/Collation.h"

#include <cmath>

namespace lexicard {

int findListPosition(const QString &text, int count, const std::function<QString(int)> &itemText)
{
    const QString key = text.trimmed();
    int low = 0;
    int high = count - 1;
    // Where several items compare equal, the first midpoint to hit one decides which is returned,
    // not necessarily the topmost.
    while (low <= high) {
        // Halves go to the even neighbour, as the original rounding did.
        const int mid = int(std::nearbyint((low + high) / 2.0));
        const int order = compareListTexts(key, itemText(mid).trimmed());
        if (order < 0)
            high = mid - 1;
        else if (order > 0)
            low = mid + 1;
        else
            return mid;
    }
    // A count of 0 skips both loops and gives -1.
    for (int i = 0; i < count; ++i) {
        if (itemText(i).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace lexicard
