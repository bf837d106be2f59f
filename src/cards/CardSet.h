#pragma once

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

// The main window's card options gathered into plain values; the generators, the
// page builders and lexicard-render all take this.
struct CardOptions
{
    bool flash = true; // FlashOption; false = BingoOption
    // Flash cards
    int flashRows = 5;
    int flashCols = 5;
    bool frontGrid = false;
    bool backGrid = true;
    bool replace = false;
    // Bingo cards
    QString bingoRowsText = QStringLiteral("5"); // as typed, for the messages
    QString bingoColsText = QStringLiteral("5");
    int bingoRows = 5;
    int bingoCols = 5;
    int sheets = 10;
    bool callCards = true;
    int callRows = 5;
    int callCols = 5;
    bool printWords = true;     // PrintWordsOption (false: PrintDefsOption)
    bool printWordsCall = true; // PrintWordsCallOption (false: PrintDefsCallOption)
    bool bingoReplace = false;
    bool freeSpace = false;
    bool headerCheck = false;
    QString headerText = QStringLiteral("BINGO");
    QString title;
    bool callList = false;
};

// A card set in memory: FrontGrid/BackGrid for flash cards (or call cards),
// BingoCards[sheet] for bingo sheets.
struct CardSet
{
    bool flash = true;
    TextGrid FrontGrid;
    TextGrid BackGrid;
    QList<TextGrid> BingoCards;
    short listKind = 0; // kind of the list the set was made from
};

} // namespace lexicard
