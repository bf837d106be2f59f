#include "editors/ui/ListBoxes.h"

#include "editors/FindListItem.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

namespace lexicard {

short findListItem(const QString &text, QAbstractItemView &box)
{
    const QAbstractItemModel *model = box.model();
    if (!model)
        return -1;
    const int position = findListPosition(text, model->rowCount(), [model](int row) {
        return model->data(model->index(row, 0), Qt::DisplayRole).toString();
    });
    if (position < 0)
        return -1;
    // Chosen as a list box's own choice of a row is: the row alone, as the current one.
    QItemSelectionModel::SelectionFlags command = QItemSelectionModel::SelectCurrent;
    if (box.selectionMode() == QAbstractItemView::SingleSelection)
        command = QItemSelectionModel::ClearAndSelect;
    else if (box.selectionMode() == QAbstractItemView::NoSelection)
        command = QItemSelectionModel::NoUpdate;
    box.selectionModel()->setCurrentIndex(model->index(position, 0), command);
    return short(position);
}

} // namespace lexicard
