#pragma once

#include "cards/CardSet.h"
#include "cards/DistinctWords.h"
#include "lists/ListEntry.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace lexicard {

class RandomSource;

// A bingo card as the game sees it: the word (the entry standing for it) in each cell,
// row-major; FreeCell where the free space is.
struct PlayCard
{
    static constexpr int FreeCell = -1;
    int rows = 0;
    int cols = 0;
    std::vector<int> cells;
};

// Where a card has its free space: the middle cell of an odd-by-odd card with the
// free space option; nullopt otherwise.
std::optional<std::pair<int, int>> freeCell(const CardOptions &options);

// The cards of a bingo set, free space marked.
std::vector<PlayCard> playCards(const CardSet &set, const CardOptions &options);

// A line that wins: each row, each column, and on a square card both diagonals.
struct CardLine
{
    enum Kind { Row, Column, Diagonal, AntiDiagonal };
    Kind kind;
    int index = 0; // row or column, from 0
    // "row 2", "column 1", "diagonal from top left", "diagonal from top right": the
    // name the JSON report gives, always English.
    QString name() const;
    // The same name in the interface's language, for the windows.
    QString shownName() const;
    std::vector<int> cells(int rows, int cols) const;
};
std::vector<CardLine> cardLines(int rows, int cols);

// The answer to a shout of "Bingo!".
struct CardCheck
{
    int card = 0; // 1-based
    bool bingo = false;
    std::vector<CardLine> lines; // every completed line
    int completedAtCall = 0;     // the call (from 1) that completed the first line; 0: none
    std::vector<bool> called;    // by cell: called or free
};

// Checks a card against the calls made, in order (entries standing for their words;
// the free space counts as called from the start).
CardCheck checkCard(const PlayCard &card, int cardNumber, const std::vector<int> &calls);
QJsonObject checkToJson(const CardCheck &check);

// How games with this set are likely to run, from many random call orders.
struct GameForecast
{
    int games = 0;
    int medianCalls = 0; // calls until the first bingo: half the games end by then
    int p10 = 0;         // one game in ten ends by then
    int p90 = 0;         // nine games in ten end by then
    double tieChance = 0; // two or more cards first win on the same call
};

// The most games a forecast plays for these cards and words: each game may call every
// word and touches every card, and past this budget a forecast takes minutes.
int forecastGameLimit(std::size_t cards, std::size_t words);
inline constexpr double ForecastWork = 200'000'000; // games x (cards + words)

// Plays `games` games, each calling every word of `words` in a random order.
GameForecast simulateGames(const std::vector<PlayCard> &cards, const std::vector<int> &words,
                           int games, RandomSource &random);
// The same figures over the given call orders, one game each (exact for a tiny set
// when every order is given).
GameForecast forecastFromOrders(const std::vector<PlayCard> &cards,
                                const std::vector<std::vector<int>> &orders);
QJsonObject forecastToJson(const GameForecast &forecast);
// One line for the teacher: "Game forecast: first bingo at about call 12 (9 to 16 ...".
QString forecastText(const GameForecast &forecast);

// Draws the words of a set one by one, at random and without repeats; the calls can be
// taken back. Kept with the set, so a caller window closed and opened again goes on.
class WordCaller
{
public:
    WordCaller() = default;
    WordCaller(std::vector<int> words, quint64 seed);

    // The next word (an entry standing for it); -1 when every word has been called.
    int callNext();
    // Takes the last call back; false when nothing was called.
    bool takeBack();
    const std::vector<int> &calls() const { return m_calls; }
    int remaining() const { return int(m_left.size()); }
    int wordCount() const { return int(m_left.size() + m_calls.size()); }

private:
    std::vector<int> m_left;
    std::vector<int> m_calls;
    quint64 m_state = 0;
};

// A bingo set made in the main window, with what playing it needs: the list it was
// made from, the options, its words and its caller.
struct BingoGame
{
    CardSet set;
    CardOptions options;
    QList<ListEntry> entries;
    short listKind = WordListKind;
    QString listPath; // the list file: its language picks the caller's voice
    DistinctWords words;
    WordCaller caller;
    std::optional<GameForecast> forecast;

    BingoGame() = default;
    BingoGame(const CardSet &set, const CardOptions &options, const ListContent &list);
    bool valid() const { return !set.flash && !set.BingoCards.isEmpty(); }
    // What the caller shows for an entry: its word, or its definition when the call
    // cards show definitions (for math facts, the fact rather than the answer).
    QString callText(int entry) const;
    // The word of an entry (the caption of a picture).
    QString word(int entry) const;
    // The entries standing for the typed words; the words the list does not hold go
    // to `unknown`.
    std::vector<int> findCalls(const QStringList &typed, QStringList *unknown = nullptr) const;
};

} // namespace lexicard
