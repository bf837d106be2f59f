#pragma once

#include "lists/ListWriters.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>

namespace lexicard {

class ListDocument;

// The item data of a list view's row: the index of its entry in the document.
constexpr int EntryIndexRole = Qt::UserRole;
// The entry's definition, or its picture's path.
constexpr int DefinitionRole = Qt::UserRole + 1;

// The rows every list view shows of a ListDocument: one per entry that is present and
// not deleted, in the order of the entries, its text the entry's word or caption as
// the lists show it. The model keeps only which entry each row stands for; it turns
// the document's changes into row insertions, changes and removals.
class ListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit ListModel(QObject *parent = nullptr);
    explicit ListModel(ListDocument &document, QObject *parent = nullptr);

    // Shows `document` (none: no rows), starting over.
    void setDocument(ListDocument *document);
    ListDocument *document() const { return m_document; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    int count() const { return int(m_rows.size()); }
    // The row's text and entry index; the row must exist.
    QString text(int row) const;
    int entryIndex(int row) const { return m_rows.at(row); }
    // The row of the entry at `index`; -1 when it is not shown.
    int rowOf(int index) const;
    // The rows in their order, as the list writer takes them.
    QList<EditorRow> rows() const;

private:
    void startOver();
    void follow(int first, int last);

    QPointer<ListDocument> m_document;
    QList<int> m_rows; // entry index of each row, ascending
};

} // namespace lexicard
