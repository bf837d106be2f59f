#pragma once

#include <QCoreApplication>

#include "cards/CardOptions.h"

#include <QList>
#include <QString>

namespace lexicard {

// Texts by row and column (row-major); cells no entry reached hold the empty text.
class TextGrid
{
public:
    TextGrid() = default;
    TextGrid(int rows, int cols) : m_rows(rows), m_cols(cols), m_cells(qsizetype(rows) * cols) {}
    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    QString &at(int row, int col) { return m_cells[qsizetype(row) * m_cols + col]; }
    const QString &at(int row, int col) const { return m_cells[qsizetype(row) * m_cols + col]; }

private:
    int m_rows = 0;
    int m_cols = 0;
    QList<QString> m_cells;
};

// A card set in memory: FrontGrid/BackGrid for flash cards (or call cards),
// BingoCards[sheet] for bingo sheets.
struct CardSet
{
    bool flash = true;
    TextGrid FrontGrid;
    TextGrid BackGrid;
    QList<TextGrid> BingoCards;
    // The entry each bingo cell shows, by card, row-major (the entry standing for its
    // word: see DistinctWords); -1 where no entry reached.
    QList<QList<int>> BingoEntries;
    // The seed of the set's random draws: the same list, options and number make the
    // same cards. Card s is numbered s + 1.
    int number = 0;
    short listKind = 0; // kind of the list the set was made from
};

// What a numbered bingo sheet prints at its bottom: "Set 4821 · Card 17", in the
// interface's language.
inline QString cardNumberText(int setNumber, int cardNumber)
{
    return QCoreApplication::translate("BingoCards", "Set %1 · Card %2")
        .arg(setNumber)
        .arg(cardNumber);
}

} // namespace lexicard
