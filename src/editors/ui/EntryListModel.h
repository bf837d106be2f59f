#pragma once

#include "lists/ListWriters.h"

#include <QAbstractListModel>

namespace lexicard {

// The word list editor's entry list: one row per live entry, its text and the index of
// its entry in ListEntries (EntryIndexRole), kept in one array. A load adds its rows
// quietly and they are shown to the views in one step (publish), so 32,767 rows cost
// one array and one insertion, not an item and a signal each.
class EntryListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit EntryListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Every row, shown or still to be shown, as the list writer takes them. A copy of
    // the array shares it until either side changes.
    const QList<EditorRow> &rows() const { return m_rows; }
    int count() const { return int(m_rows.size()); }
    QString text(int row) const { return m_rows.at(row).text; }
    int entryIndex(int row) const { return m_rows.at(row).index; }

    // A row added while a list is read: shown at the next publish(), or once control
    // returns to the event loop, whichever comes first.
    void appendQuietly(const QString &text, int index);
    // Shows the rows added quietly since the last call.
    void publish();

    void append(const QString &text, int index);
    void setText(int row, const QString &text);
    void removeAt(int row);
    void clear();

private:
    QList<EditorRow> m_rows;
    int m_shown = 0; // rows the views have been told of
    bool m_publishQueued = false;
};

} // namespace lexicard
