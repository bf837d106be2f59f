#pragma once

#include "core/Failure.h"
#include "cards/CardSet.h"
#include <QCoreApplication>

namespace lexicard {

// Grid reads as the builders make them: a grid never made, or a cell outside it,
// fails with "Subscript out of range" like any index out of bounds.
inline int lastRow(const TextGrid &grid)
{
    if (grid.rows() <= 0 || grid.cols() <= 0)
        fail(failure::SubscriptOutOfRange,
             QCoreApplication::translate("lexicard::PageBuilder", "Subscript out of range"));
    return grid.rows() - 1;
}

inline const QString &cellText(const TextGrid &grid, int row, int col)
{
    if (row < 0 || col < 0 || row >= grid.rows() || col >= grid.cols())
        fail(failure::SubscriptOutOfRange,
             QCoreApplication::translate("lexicard::PageBuilder", "Subscript out of range"));
    return grid.at(row, col);
}

} // namespace lexicard
