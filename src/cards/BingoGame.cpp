/*
 * Works out who wins at bingo. A CardSet becomes plain PlayCards, whose lines come from cardLines
 * and whose cells hold word entries; checkCard tests one such card against the calls made so far.
 * For forecasts the cards are compiled once into per-line countdowns, then many games are played
 * on them, either shuffled from a random source or following given orders, and a Tally turns the
 * first winning calls into percentiles. WordCaller and BingoGame serve the live game: one draws
 * words and takes them back, the other turns entries into text and typed words into entries.
 */
#include "cards/BingoGame.h"

#include "core/RandomSource.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <algorithm>
#include <limits>

namespace lexicard {

namespace {

// The largest int, so that the maximum over a line's cells stays NotCalled as soon as one of them
// has not been called.
constexpr int NotCalled = std::numeric_limits<int>::max();

// Cards compiled for fast play: for each word the lines it lies on, and for each line
// its card and how many words it needs (the free space needs no call).
struct CompiledCards
{
    // The lines of word w are linesOfWord[linesOfWordStart[w]] up to, but not including,
    // linesOfWord[linesOfWordStart[w + 1]]. The extra value at the end gives the last word its
    // upper bound.
    std::vector<int> linesOfWordStart; // per word, into linesOfWord; one more at the end
    std::vector<int> linesOfWord;
    std::vector<int> lineCard;
    std::vector<int> lineNeeds;
    std::vector<int> wordOf; // entry -> word number, -1 for entries no card shows
    int words = 0;
    bool wonFromTheStart = false; // a line of the free space alone

    // Numbers the words in the order the cards first show them, and the lines across all cards in
    // turn. Lines are gathered per word first and flattened afterwards, because a word's lines are
    // scattered over many cards.
    explicit CompiledCards(const std::vector<PlayCard> &cards)
    {
        std::vector<std::vector<int>> lines; // per word
        for (size_t c = 0; c < cards.size(); ++c) {
            const PlayCard &card = cards[c];
            for (const CardLine &line : cardLines(card.rows, card.cols)) {
                const int id = int(lineCard.size());
                lineCard.push_back(int(c));
                int needs = 0;
                for (int cell : line.cells(card.rows, card.cols)) {
                    const int entry = card.cells[size_t(cell)];
                    if (entry == PlayCard::FreeCell)
                        continue;
                    if (entry >= int(wordOf.size()))
                        wordOf.resize(size_t(entry) + 1, -1);
                    // The list of lines must grow together with the word count, since a word
                    // number indexes both.
                    if (wordOf[size_t(entry)] < 0) {
                        wordOf[size_t(entry)] = words++;
                        lines.emplace_back();
                    }
                    // A word standing twice on one line would be entered twice here and counted
                    // twice in needs, so its single call still brings the countdown out right.
                    lines[size_t(wordOf[size_t(entry)])].push_back(id);
                    ++needs;
                }
                lineNeeds.push_back(needs);
                wonFromTheStart = wonFromTheStart || needs == 0;
            }
        }
        for (const std::vector<int> &of : lines) {
            linesOfWordStart.push_back(int(linesOfWord.size()));
            linesOfWord.insert(linesOfWord.end(), of.begin(), of.end());
        }
        linesOfWordStart.push_back(int(linesOfWord.size()));
    }

    int wordNumber(int entry) const
    {
        return entry >= 0 && entry < int(wordOf.size()) ? wordOf[size_t(entry)] : -1;
    }

    // One game, calling words as `next` gives them (word numbers, -1 for a word no card
    // shows; next returns false when the words run out). The call of the first bingo
    // and how many cards win on it; {0, 0} when no order can win.
    template <typename Next> std::pair<int, int> play(Next next, std::vector<int> &needs,
                                                       std::vector<int> &wonAt) const
    {
        // Reported as call 0 with one winner: the game counts as won, yet no call was needed.
        if (wonFromTheStart)
            return {0, 1};
        // A fresh copy for each game, as the countdown uses it up. The caller owns the buffer, so
        // its memory can be reused from game to game.
        needs = lineNeeds;
        for (int call = 1;; ++call) {
            int word = -1;
            if (!next(word))
                return {0, 0};
            // The loop still raises the call number, so a word on no card delays the bingo by one
            // call.
            if (word < 0)
                continue;
            int winners = 0;
            for (int k = linesOfWordStart[size_t(word)]; k < linesOfWordStart[size_t(word) + 1]; ++k) {
                const int line = linesOfWord[size_t(k)];
                // A line reaches zero at the call of its last open word. This relies on a word
                // number coming up at most once in a game; a repeat would count down twice.
                if (--needs[size_t(line)] == 0) {
                    const int card = lineCard[size_t(line)];
                    if (wonAt[size_t(card)] != call) { // a card with two lines wins once
                        wonAt[size_t(card)] = call;
                        ++winners;
                    }
                }
            }
            if (winners > 0) {
                // wonAt must be all zeros when the next game starts, or a call number left over
                // from this one could hide a winner. Calls start at 1, so 0 matches none. A game
                // that ends without a winner has not touched it.
                for (int &at : wonAt)
                    at = 0;
                return {call, winners};
            }
        }
    }
};

// Collects the won games only: the call of each first bingo, and how many were shared by two or
// more cards. result() sorts firsts in place.
struct Tally
{
    std::vector<int> firsts;
    int ties = 0;

    GameForecast result()
    {
        GameForecast f;
        f.games = int(firsts.size());
        if (firsts.empty())
            return f;
        std::sort(firsts.begin(), firsts.end());
        // Nearest rank: the smallest call by which at least p percent of games ended.
        auto rank = [&](int percent) {
            const qint64 n = qint64(firsts.size());
            // Rounds the rank up. With 7 games, 50 percent gives (350 + 99) / 100 = 4, the fourth
            // smallest call; 10 percent gives rank 1 and 90 percent rank 7.
            const qint64 k = std::max<qint64>(1, (n * percent + 99) / 100);
            return firsts[size_t(k - 1)];
        };
        f.medianCalls = rank(50);
        f.p10 = rank(10);
        f.p90 = rank(90);
        // A share of the won games, even where the caller later sets games to the number played.
        f.tieChance = double(ties) / double(firsts.size());
        return f;
    }
};

// Steps the state by a fixed amount and returns a scrambled copy of it, so equal seeds give equal
// sequences.
quint64 splitMix(quint64 &state)
{
    quint64 z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

// Only odd counts have a middle: 5 by 5 gives row 2, column 2, counted from 0.
std::optional<std::pair<int, int>> freeCell(const CardOptions &options)
{
    if (options.freeSpace && options.bingoRows % 2 != 0 && options.bingoCols % 2 != 0)
        return std::pair(options.bingoRows / 2, options.bingoCols / 2);
    return std::nullopt;
}

std::vector<PlayCard> playCards(const CardSet &set, const CardOptions &options)
{
    std::vector<PlayCard> cards;
    const auto free = freeCell(options);
    for (qsizetype s = 0; s < set.BingoCards.size(); ++s) {
        PlayCard card;
        card.rows = set.BingoCards[s].rows();
        card.cols = set.BingoCards[s].cols();
        if (s < set.BingoEntries.size())
            card.cells.assign(set.BingoEntries[s].begin(), set.BingoEntries[s].end());
        // Pads with FreeCell where entries are lacking, so that every cell number a line yields is
        // a valid index.
        card.cells.resize(size_t(card.rows) * size_t(card.cols), PlayCard::FreeCell);
        // The position comes from the options but the size from the set, so it is checked against
        // the card before use.
        if (free && free->first < card.rows && free->second < card.cols)
            card.cells[size_t(free->first * card.cols + free->second)] = PlayCard::FreeCell;
        cards.push_back(std::move(card));
    }
    return cards;
}

namespace {

// Must equal the context in the QT_TRANSLATE_NOOP marks below, or the lookup finds no translation.
const char *const LineContext = "lexicard::CardLine";

// The line's name in English, with %1 for a row or column number.
const char *lineNameSource(CardLine::Kind kind)
{
    switch (kind) {
    case CardLine::Row:
        return QT_TRANSLATE_NOOP("lexicard::CardLine", "row %1");
    case CardLine::Column:
        return QT_TRANSLATE_NOOP("lexicard::CardLine", "column %1");
    case CardLine::Diagonal:
        return QT_TRANSLATE_NOOP("lexicard::CardLine", "diagonal from top left");
    case CardLine::AntiDiagonal:
        break;
    }
    return QT_TRANSLATE_NOOP("lexicard::CardLine", "diagonal from top right");
}

// Rows and columns count from 0 inside and from 1 in the text: index 1 becomes "row 2". The
// diagonals have no place for a number, so arg() is not called on them.
QString withNumber(QString text, const CardLine &line)
{
    return line.kind == CardLine::Row || line.kind == CardLine::Column ? text.arg(line.index + 1)
                                                                       : text;
}

} // namespace

QString CardLine::name() const
{
    return withNumber(QString::fromLatin1(lineNameSource(kind)), *this);
}

QString CardLine::shownName() const
{
    return withNumber(QCoreApplication::translate(LineContext, lineNameSource(kind)), *this);
}

// Cell numbers are row-major. On a 3 by 3 card the diagonals are 0, 4, 8 and 2, 4, 6; they are
// meaningful only on square cards, the only ones for which cardLines lists them.
std::vector<int> CardLine::cells(int rows, int cols) const
{
    std::vector<int> out;
    switch (kind) {
    case Row:
        for (int c = 0; c < cols; ++c)
            out.push_back(index * cols + c);
        break;
    case Column:
        for (int r = 0; r < rows; ++r)
            out.push_back(r * cols + index);
        break;
    case Diagonal:
        for (int r = 0; r < rows; ++r)
            out.push_back(r * cols + r);
        break;
    case AntiDiagonal:
        for (int r = 0; r < rows; ++r)
            out.push_back(r * cols + cols - 1 - r);
        break;
    }
    return out;
}

// A 5 by 5 card has 12 lines. A card of one cell has just its row and its column, as diagonals
// would repeat the same cell.
std::vector<CardLine> cardLines(int rows, int cols)
{
    std::vector<CardLine> lines;
    for (int r = 0; r < rows; ++r)
        lines.push_back({CardLine::Row, r});
    for (int c = 0; c < cols; ++c)
        lines.push_back({CardLine::Column, c});
    // A card that is not square has no corner-to-corner line through its cells.
    if (rows == cols && rows > 1) {
        lines.push_back({CardLine::Diagonal, 0});
        lines.push_back({CardLine::AntiDiagonal, 0});
    }
    return lines;
}

CardCheck checkCard(const PlayCard &card, int cardNumber, const std::vector<int> &calls)
{
    CardCheck check;
    check.card = cardNumber;
    // The call at which each cell was called: 0 for the free space.
    std::vector<int> calledAt(card.cells.size(), NotCalled);
    for (size_t cell = 0; cell < card.cells.size(); ++cell) {
        const int entry = card.cells[cell];
        if (entry == PlayCard::FreeCell) {
            calledAt[cell] = 0;
            continue;
        }
        // The first occurrence counts, so an entry repeated in the calls keeps its earliest call
        // number.
        const auto it = std::find(calls.begin(), calls.end(), entry);
        if (it != calls.end())
            calledAt[cell] = int(it - calls.begin()) + 1;
    }
    check.called.resize(card.cells.size());
    for (size_t cell = 0; cell < card.cells.size(); ++cell)
        check.called[cell] = calledAt[cell] != NotCalled;
    int first = NotCalled;
    for (const CardLine &line : cardLines(card.rows, card.cols)) {
        int done = 0;
        // A line is complete when its latest cell is called: cells called at 3, 0 (free) and 7
        // complete it at call 7. The card's bingo is the earliest of these.
        for (int cell : line.cells(card.rows, card.cols))
            done = std::max(done, calledAt[size_t(cell)]);
        if (done == NotCalled)
            continue;
        check.lines.push_back(line);
        first = std::min(first, done);
    }
    check.bingo = !check.lines.empty();
    // A line of the free space alone gives 0 here too, so bingo, not this number, tells whether
    // the card has won.
    check.completedAtCall = check.bingo ? first : 0;
    return check;
}

QJsonObject checkToJson(const CardCheck &check)
{
    QJsonArray lines;
    for (const CardLine &line : check.lines)
        lines.append(line.name());
    return QJsonObject{
        {QStringLiteral("card"), check.card},
        {QStringLiteral("bingo"), check.bingo},
        {QStringLiteral("lines"), lines},
        {QStringLiteral("completedAtCall"),
         check.bingo ? QJsonValue(check.completedAtCall) : QJsonValue(QJsonValue::Null)},
    };
}

int forecastGameLimit(std::size_t cards, std::size_t words)
{
    const double perGame = double(std::max<std::size_t>(1, cards + words));
    // 30 cards and 25 words allow 200,000,000 / 55, cut to 3,636,363 games. The cap applies before
    // the conversion, which keeps the value within int.
    return int(std::min(ForecastWork / perGame, 10'000'000.0));
}

GameForecast simulateGames(const std::vector<PlayCard> &cards, const std::vector<int> &words,
                           int games, RandomSource &random)
{
    const CompiledCards compiled(cards);
    // Words no card shows still take their call.
    std::vector<int> order;
    // Entries become word numbers once, ahead of the games. The order is not restored between
    // games: a shuffle is equally random from any starting arrangement.
    for (int entry : words)
        order.push_back(compiled.wordNumber(entry));
    std::vector<int> needs;
    std::vector<int> wonAt(cards.size(), 0);
    Tally tally;
    tally.firsts.reserve(size_t(std::max(games, 0)));
    for (int g = 0; g < games; ++g) {
        // Fisher-Yates, drawn only as far as the game goes.
        size_t i = 0;
        const auto next = [&](int &word) {
            if (i >= order.size())
                return false;
            // Words already called lie before i, so drawing from i onward cannot repeat one.
            const size_t j = i + size_t(random.below(int(order.size() - i)));
            std::swap(order[i], order[j]);
            word = order[i++];
            return true;
        };
        const auto [first, winners] = compiled.play(next, needs, wonAt);
        if (winners == 0)
            continue; // too few words are called for any card to win
        tally.firsts.push_back(first);
        tally.ties += winners >= 2 ? 1 : 0;
    }
    GameForecast f = tally.result();
    // Counts the games without a winner as well, while the percentiles and the tie chance rest on
    // the won ones.
    f.games = games;
    return f;
}

GameForecast forecastFromOrders(const std::vector<PlayCard> &cards,
                                const std::vector<std::vector<int>> &orders)
{
    const CompiledCards compiled(cards);
    std::vector<int> needs;
    std::vector<int> wonAt(cards.size(), 0);
    Tally tally;
    for (const std::vector<int> &order : orders) {
        size_t i = 0;
        const auto next = [&](int &word) {
            if (i >= order.size())
                return false;
            // Here entries are translated as they are called, with -1 for those no card shows.
            word = compiled.wordNumber(order[i++]);
            return true;
        };
        const auto [first, winners] = compiled.play(next, needs, wonAt);
        if (winners == 0)
            continue;
        tally.firsts.push_back(first);
        tally.ties += winners >= 2 ? 1 : 0;
    }
    GameForecast f = tally.result();
    f.games = int(orders.size());
    return f;
}

QJsonObject forecastToJson(const GameForecast &f)
{
    return QJsonObject{
        {QStringLiteral("games"), f.games},     {QStringLiteral("medianCalls"), f.medianCalls},
        {QStringLiteral("p10"), f.p10},         {QStringLiteral("p90"), f.p90},
        {QStringLiteral("tieChance"), f.tieChance},
    };
}

QString forecastText(const GameForecast &f)
{
    // The median is 0 when no game was won or when a card wins without a call; neither gives a
    // useful sentence.
    if (f.games <= 0 || f.medianCalls <= 0)
        return QString();
    return QCoreApplication::translate("lexicard::GameForecast",
                                       "Game forecast: first bingo at about call %1 (%2 to %3 "
                                       "in 8 games of 10); two or more winners at once in %4% "
                                       "of games.")
        .arg(f.medianCalls)
        .arg(f.p10)
        .arg(f.p90)
        .arg(qRound(f.tieChance * 100));
}

WordCaller::WordCaller(std::vector<int> words, quint64 seed) : m_left(std::move(words)), m_state(seed)
{
}

int WordCaller::callNext()
{
    if (m_left.empty())
        return -1;
    // Scales the upper 32 bits to 0 up to size - 1 without a division: with 10 words left, a value
    // halfway through the range picks index 5.
    const size_t pick = size_t((splitMix(m_state) >> 32) * quint64(m_left.size()) >> 32);
    const int entry = m_left[pick];
    m_left.erase(m_left.begin() + qsizetype(pick));
    m_calls.push_back(entry);
    return entry;
}

// The random state is not wound back, so the next call is a new draw and may bring a different
// word.
bool WordCaller::takeBack()
{
    if (m_calls.empty())
        return false;
    // Back among the words still to call; where it goes does not matter to the draws.
    m_left.push_back(m_calls.back());
    m_calls.pop_back();
    return true;
}

// The caller and the forecast stay empty here; until a caller is assigned, callNext() gives -1.
BingoGame::BingoGame(const CardSet &made, const CardOptions &opts, const ListContent &list)
    : set(made), options(opts), entries(list.entries), listKind(list.kind),
      listPath(list.path), words(list.entries, list.entryCount, list.kind)
{
}

QString BingoGame::word(int entry) const
{
    return entry >= 0 && entry < entries.size() ? entries.at(entry).word : QString();
}

QString BingoGame::callText(int entry) const
{
    if (entry < 0 || entry >= entries.size())
        return QString();
    // Pictures are called by their captions.
    if (options.printWordsCall || listKind == PictureListKind)
        return entries.at(entry).word;
    return entries.at(entry).definition;
}

// Keeps the order of first mention, which checkCard needs to number the calls. Blank texts are
// skipped and repeats dropped; unknown is appended to, not cleared, and may be null.
std::vector<int> BingoGame::findCalls(const QStringList &typed, QStringList *unknown) const
{
    std::vector<int> calls;
    for (const QString &text : typed) {
        if (text.trimmed().isEmpty())
            continue;
        const int entry = words.find(text);
        if (entry < 0) {
            if (unknown)
                unknown->append(text.trimmed());
            continue;
        }
        if (std::find(calls.begin(), calls.end(), entry) == calls.end())
            calls.push_back(entry);
    }
    return calls;
}

} // namespace lexicard
