#include "editors/ui/ListBoxes.h"

#include "editors/FindListItem.h"

#include <QListWidget>

namespace lexicard {

short FindListItem(const QString &text, QListWidget &box)
{
    const int position = findListPosition(text, box.count(),
                                          [&box](int row) { return box.item(row)->text(); });
    if (position >= 0)
        box.setCurrentRow(position);
    return short(position);
}

} // namespace lexicard
