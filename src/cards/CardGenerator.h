#pragma once

#include "cards/CardSet.h"
#include "cards/DistinctWords.h"
#include "core/RandomSource.h"
#include "core/StepTrap.h"
#include "lists/ListEntry.h"

#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace lexicard {

// Makes card sets from a list. One per main window: it keeps the draw count and the random
// source for as long as the window lives. What it has to say goes to its caller
// through `tell`; its failures through `failures`.
class CardGenerator
{
public:
    explicit CardGenerator(std::unique_ptr<RandomSource> random);
    CardGenerator(CardGenerator &&) noexcept;
    ~CardGenerator();

    // Where the generator's messages go (the window shows them, the renderer prints
    // them), and what keeps the caller responsive during a long generation.
    std::function<void(const QString &message)> tell = [](const QString &) {};
    std::function<void()> keepResponsive = [] {};
    // Hears the generation's failures and answers whether it goes on (the window asks
    // the person). None: nothing is shown and a failure ends the generation.
    FailureHandler failures;

    // Checks and messages (through tell), then generation.
    // Returns true when a set was made. May uncheck options.headerCheck (header message).
    bool createSet(const ListContent &list, CardOptions &options, CardSet &set);

    // Fills set.FrontGrid / set.BackGrid. Returns false (after the message) when there
    // is no list to make cards from; the grids then keep their contents.
    bool createFlashCards(const ListContent &list, const CardOptions &options, CardSet &set);
    // Fills set.BingoCards, one card per sheet. False when no cards could be begun
    // (too few entries, or a failure before the first card).
    bool createBingoCards(const ListContent &list, const CardOptions &options, CardSet &set);
    // Lays every entry out once, in list order, as call cards in set.FrontGrid.
    void createCallCards(const ListContent &list, const CardOptions &options, CardSet &set);

    // A random list index from low..high (high < 0: the whole list) not yet on the
    // current card while the range still has one. Needs the draw state of a bingo
    // generation (beginCards).
    int nextWord(int high, int low);
    // True when Index is already recorded for the current card; records it otherwise.
    bool isWordUsed(int index);
    // Starts a new card: nothing is used.
    void resetWords();

    // Used-word checks since the counter was last cleared.
    int drawCount() const { return m_drawCount; }
    RandomSource &random() { return *m_random; }

    // Prepares the draw state for cards of rows × cols from a list of entryCount
    // entries, each its own word (createBingoCards does this itself).
    void beginCards(int entryCount, int rows, int cols);

    // The highest set number a new set is given.
    static constexpr int MaxSetNumber = 9999;

private:
    void beginCards(const DistinctWords &words, int rows, int cols);
    // The words a draw from first..last may take: those whose first entry lies there.
    const std::vector<int> &candidates(int first, int last);
    int pickUnused(const std::vector<int> &among);
    void pumpEvents();

    std::unique_ptr<RandomSource> m_random;
    // Where the bingo draws come from: the set's own seeded source while a set is made.
    RandomSource *m_draws = nullptr;
    std::unique_ptr<RandomSource> m_setRandom;
    DistinctWords m_words;
    std::unordered_map<qint64, std::vector<int>> m_candidates; // by first and last entry
    int m_entryCount = 0;
    std::vector<int> m_usedWords; // UsedWords; its size is UsedCount
    std::vector<char> m_isUsed;   // the same, by list index, for a quick check
    int m_drawCount = 0;          // runs on across cards and sets
    std::vector<int> m_onCard;    // entries placed on the current card
    std::vector<char> m_isOnCard; // the same, by list index
    QElapsedTimer m_sincePump;
};

} // namespace lexicard
