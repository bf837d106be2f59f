#pragma once

#include <QString>

namespace lexicard {

// The main window's card options gathered into plain values; the generators, the
// page builders and lexicard-render all take this. The values below are the window's
// design values, and the stored options' defaults (cards/MainWindowOptions.h).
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
    QString title = {};
    bool callList = false;
    bool numberCards = false; // "Set 4821 · Card 17" at the bottom of each bingo sheet
    int setNumber = 0;        // the seed of the next bingo set; 0: a new one each time
};

} // namespace lexicard
