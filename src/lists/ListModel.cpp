/*
 * Presents the shown entries of a ListDocument as rows of a Qt list model. The model holds just
 * the entry index of each row and asks the document for texts when a view wants them. A document
 * reset rebuilds the indices in startOver, while a changed range goes through follow, which
 * signals only the differences. Both keep the indices ascending, which the binary searches depend
 * on.
 */
#include "lists/ListModel.h"

#include "lists/ListDocument.h"
#include "lists/ListFileFormat.h"

#include <algorithm>
#include <climits>

namespace lexicard {

ListModel::ListModel(QObject *parent) : QAbstractListModel(parent) {}

ListModel::ListModel(ListDocument &document, QObject *parent) : QAbstractListModel(parent)
{
    setDocument(&document);
}

void ListModel::setDocument(ListDocument *document)
{
    // Without this, the former document's signals would go on changing rows that belong to the new
    // one.
    if (m_document)
        disconnect(m_document, nullptr, this, nullptr);
    m_document = document;
    if (document) {
        connect(document, &ListDocument::reset, this, &ListModel::startOver);
        connect(document, &ListDocument::entriesChanged, this, &ListModel::follow);
        // By the time this signal arrives the ListDocument part of the object is gone, so the rows
        // are dropped without calling it.
        connect(document, &QObject::destroyed, this, [this] {
            beginResetModel();
            m_rows.clear();
            endResetModel();
        });
    }
    startOver();
}

int ListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QString ListModel::text(int row) const
{
    return m_document->shownWord(m_rows.at(row));
}

QVariant ListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count() || !m_document)
        return {};
    const int entry = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::AccessibleTextRole:
        return text(index.row());
    case EntryIndexRole:
        return entry;
    case DefinitionRole:
        return m_document->entries().at(entry).definition;
    default:
        return {};
    }
}

int ListModel::rowOf(int index) const
{
    // With rows for entries 0, 2 and 5, index 2 gives row 1, while index 3 lands on 5 and gives
    // -1.
    const auto at = std::lower_bound(m_rows.cbegin(), m_rows.cend(), index);
    return at != m_rows.cend() && *at == index ? int(at - m_rows.cbegin()) : -1;
}

QList<EditorRow> ListModel::rows() const
{
    QList<EditorRow> out;
    out.reserve(m_rows.size());
    for (int row = 0; row < count(); ++row)
        out.append(EditorRow{text(row), m_rows.at(row)});
    return out;
}

void ListModel::startOver()
{
    beginResetModel();
    m_rows.clear(); // keeps the capacity: the next load is most likely the same list
    if (m_document) {
        // The smaller count bounds the loop, so no index past the entries is asked for.
        const int present = std::min<int>(m_document->presentCount(),
                                          int(m_document->entries().size()));
        for (int i = 0; i < present; ++i) {
            if (m_document->isShown(i))
                m_rows.append(i);
        }
    }
    endResetModel();
}

// Merges two ascending sequences, the old rows of the range and `now`. With rows 1 and 3 before
// and 2 and 3 now, row 1 is removed, 2 inserted and 3 reported as changed.
void ListModel::follow(int first, int last)
{
    // The rows of the entries first..last before and after the change; the rows around
    // them stay. Runs of rows that come or go are told in one step each.
    QList<int> now;
    for (int i = first; i <= last; ++i) {
        if (m_document->isShown(i))
            now.append(i);
    }
    int row = int(std::lower_bound(m_rows.cbegin(), m_rows.cend(), first) - m_rows.cbegin());
    const int oldEnd =
        int(std::upper_bound(m_rows.cbegin(), m_rows.cend(), last) - m_rows.cbegin());
    int gone = oldEnd - row; // old rows of the range not yet passed
    int next = 0;            // position in `now`
    while (gone > 0 || next < now.size()) {
        // INT_MAX means no old row is left, so the rest of `now` goes in as one run.
        const int old = gone > 0 ? m_rows.at(row) : INT_MAX;
        if (next < now.size() && now.at(next) == old) {
            int end = row;
            while (gone > 0 && next < now.size() && now.at(next) == m_rows.at(end)) {
                ++end;
                ++next;
                --gone;
            }
            emit dataChanged(index(row), index(end - 1));
            row = end;
        } else if (next < now.size() && now.at(next) < old) {
            int end = next;
            while (end < now.size() && now.at(end) < old)
                ++end;
            beginInsertRows({}, row, row + int(end - next) - 1);
            // The zeros only make room; the real indices must be in place before endInsertRows
            // lets views read them.
            m_rows.insert(row, end - next, 0);
            std::copy(now.cbegin() + next, now.cbegin() + end, m_rows.begin() + row);
            endInsertRows();
            row += int(end - next);
            next = end;
        } else {
            const int bound = next < now.size() ? now.at(next) : INT_MAX;
            int end = row;
            while (end - row < gone && m_rows.at(end) < bound)
                ++end;
            // At least one row goes here, so the loop advances; `row` stays, as the following rows
            // move up to it.
            beginRemoveRows({}, row, end - 1);
            m_rows.remove(row, end - row);
            endRemoveRows();
            gone -= end - row;
        }
    }
}

} // namespace lexicard
