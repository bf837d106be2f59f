#pragma once

#include "cards/CardSet.h"
#include "lists/OpenList.h"
#include "print/DocumentBuilder.h"

#include <cmath>

namespace lexicard::test {

// Entries "word1" / "definition1", ... in list order.
inline QList<ListEntry> numberedEntries(int count)
{
    QList<ListEntry> entries;
    for (int i = 1; i <= count; ++i)
        entries.append(ListEntry{QStringLiteral("word%1").arg(i),
                                 QStringLiteral("definition%1").arg(i), 0});
    return entries;
}

// A flash set as Create Set lays it out: fronts row by row, each back row mirrored.
inline CardSet flashSet(const QList<ListEntry> &entries, int cols)
{
    const int rows = int(std::nearbyint(double(entries.size()) / cols + 1));
    CardSet set;
    set.FrontGrid = TextGrid(rows, cols);
    set.BackGrid = TextGrid(rows, cols);
    for (int i = 0; i < entries.size(); ++i) {
        set.FrontGrid.at(i / cols, i % cols) = entries[i].Word;
        set.BackGrid.at(i / cols, cols - 1 - i % cols) = entries[i].Definition;
    }
    return set;
}

inline BuildInput inputFor(const QList<ListEntry> &entries, short kind = WordListKind)
{
    BuildInput input;
    input.entries = entries;
    input.entryCount = int(entries.size());
    input.listKind = kind;
    input.pageSizeTwips = QSize(12240, 15840);
    return input;
}

} // namespace lexicard::test
