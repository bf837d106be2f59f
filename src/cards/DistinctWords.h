#pragma once

#include "lists/ListEntry.h"

#include <QHash>
#include <QList>
#include <QString>

#include <vector>

namespace lexicard {

// Bingo calls words, not entries: entries whose words are equal (blanks around them
// and letter case ignored; in a picture list, the same picture file) are one word, and
// the first of them in list order stands for it (its definition is the one called).
class DistinctWords
{
public:
    DistinctWords() = default;
    DistinctWords(const QList<ListEntry> &entries, int entryCount, short listKind);

    // What makes two entries the same word.
    static QString key(const ListEntry &entry, short listKind);

    int entryCount() const { return int(m_firstOf.size()); }
    // The entry that stands for entry i's word.
    int firstOf(int i) const { return m_firstOf[size_t(i)]; }
    bool isFirst(int i) const { return m_firstOf[size_t(i)] == i; }
    // The standing entries in list order.
    const std::vector<int> &firsts() const { return m_firsts; }
    int count() const { return int(m_firsts.size()); }
    // The standing entries whose first entry lies in first..last.
    std::vector<int> firstsIn(int first, int last) const;
    // The entry standing for a word as typed (or a caption); -1 when the list has none.
    int find(const QString &word) const;

private:
    std::vector<int> m_firstOf;
    std::vector<int> m_firsts;
    QHash<QString, int> m_byWord; // word key -> standing entry, for find()
};

} // namespace lexicard
