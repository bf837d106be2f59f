/*
 * Holds the rows in m_rows while m_shown says how many of them the views know about. Rows added
 * quietly lie beyond m_shown until publish() announces them together. The other changes except
 * clear() publish first, so that row numbers mean the same to the model and its views.
 */
#include "editors/ui/EntryListModel.h"

#include "editors/ui/ListBoxes.h"

#include <QTimer>

namespace lexicard {

EntryListModel::EntryListModel(QObject *parent) : QAbstractListModel(parent) {}

int EntryListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_shown;
}

QVariant EntryListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_shown)
        return {};
    const EditorRow &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::AccessibleTextRole:
        return row.text;
    case EntryIndexRole:
        return row.index;
    default:
        return {};
    }
}

void EntryListModel::appendQuietly(const QString &text, int index)
{
    m_rows.append(EditorRow{text, index});
    // One timer serves a whole run of quiet rows; passing this as context cancels it if the model
    // is destroyed.
    if (!m_publishQueued) {
        m_publishQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_publishQueued = false;
            publish();
        });
    }
}

void EntryListModel::publish()
{
    const int total = count();
    if (total <= m_shown)
        return;
    // With 3 rows shown and 10 held, this announces rows 3 to 9.
    beginInsertRows({}, m_shown, total - 1);
    m_shown = total;
    endInsertRows();
}

void EntryListModel::append(const QString &text, int index)
{
    publish();
    beginInsertRows({}, m_shown, m_shown);
    m_rows.append(EditorRow{text, index});
    m_shown = count();
    endInsertRows();
}

void EntryListModel::setText(int row, const QString &text)
{
    publish();
    if (row < 0 || row >= count())
        return;
    m_rows[row].text = text;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
}

void EntryListModel::removeAt(int row)
{
    publish();
    if (row < 0 || row >= count())
        return;
    beginRemoveRows({}, row, row);
    m_rows.remove(row);
    m_shown = count();
    endRemoveRows();
}

void EntryListModel::clear()
{
    // The reset also drops unpublished rows; a timer still queued then finds nothing to publish.
    beginResetModel();
    m_rows.clear(); // keeps the capacity: the next load is most likely the same list
    m_shown = 0;
    endResetModel();
}

} // namespace lexicard
