#include "cards/CardGenerator.h"

#include "cards/BingoGame.h"
#include "cards/MainWindowOptions.h"
#include "cards/ReplaceString.h"
#include "core/StepTrap.h"

#include <QCoreApplication>

#include <algorithm>

namespace lexicard {

namespace {

// How long generation may run between two pumps of pending window events.
constexpr qint64 PumpIntervalMs = 5;

// num / den rounded to the nearest whole number, halves to even.
int roundHalfEven(qint64 num, qint64 den)
{
    qint64 q = num / den;
    const qint64 twiceRest = 2 * (num % den);
    if (twiceRest > den || (twiceRest == den && (q % 2) != 0))
        ++q;
    return int(q);
}

// Rows of a grid that lays `entries` out in `cols` columns: entries / cols + 1, rounded.
int gridRows(int entries, int cols)
{
    return roundHalfEven(qint64(entries) + cols, cols);
}

void checkCount(int value)
{
    if (value < 1)
        fail(failure::DivisionByZero, QStringLiteral("Division by zero"));
    if (value > 32767)
        fail(failure::Overflow, QStringLiteral("Overflow"));
}

// The numeric value of a number box's text; the whole number the options carry when
// the text is not one the box accepts.
double boxValue(const QString &text, int fallback)
{
    return numberBoxValue(text).value_or(double(fallback));
}

QString bingoCellText(const ListContent &list, const ListEntry &entry, const CardOptions &options,
                      const FailureHandler &failures)
{
    if (options.printWords)
        return entry.word;
    if (list.kind == WordListKind && options.bingoReplace)
        return blankWord(entry.definition, entry.word, failures);
    return entry.definition;
}

// How many repeated words the count message names before it counts the rest.
constexpr int RepeatsNamed = 5;

// `freeSpace`: the free space took one cell off what the card needs.
QString notEnoughWordsMessage(const ListContent &list, const DistinctWords &words,
                              const CardOptions &options, double needed, bool freeSpace)
{
    // The list may hold more entries than the card can use: say which words repeat.
    QStringList repeated;
    int more = 0;
    std::vector<char> named(size_t(words.entryCount()), 0);
    for (int i = 0; i < words.entryCount(); ++i) {
        const int first = words.firstOf(i);
        if (first == i || named[size_t(first)])
            continue;
        named[size_t(first)] = 1;
        if (repeated.size() < RepeatsNamed) {
            const ListEntry &entry = list.entryAt(first);
            const QString shown = list.kind == PictureListKind && entry.word.trimmed().isEmpty()
                                      ? entry.definition.trimmed()
                                      : entry.word.trimmed();
            repeated << QLatin1Char('"') + shown + QLatin1Char('"');
        } else {
            ++more;
        }
    }
    // One pass of arg(): the words quoted may hold "%1" themselves.
    const QString rows = options.bingoRowsText;
    const QString cols = options.bingoColsText;
    const QString need = QString::number(needed, 'g', 15);
    const QString have = QString::number(words.count());
    const QString quoted = repeated.join(
        QCoreApplication::translate("lexicard::CardGenerator", ", ", "between the repeated words"));
    QString text;
    if (repeated.isEmpty())
        text = QCoreApplication::translate(
                   "lexicard::CardGenerator",
                   "There are not enough entries in your data file to create a %1 by "
                   "%2 bingo card. You need %3 to create a card with that many rows "
                   "and columns and you only have %4 in your data file.")
                   .arg(rows, cols, need, have);
    else if (more == 0)
        text = QCoreApplication::translate(
                   "lexicard::CardGenerator",
                   "There are not enough entries in your data file to create a %1 by "
                   "%2 bingo card. You need %3 to create a card with that many rows "
                   "and columns and you only have %4 different words in your data "
                   "file. Repeated words count once: %5.")
                   .arg(rows, cols, need, have, quoted);
    else
        text = QCoreApplication::translate(
                   "lexicard::CardGenerator",
                   "There are not enough entries in your data file to create a %1 by "
                   "%2 bingo card. You need %3 to create a card with that many rows "
                   "and columns and you only have %4 different words in your data "
                   "file. Repeated words count once: %5 and %6 more.")
                   .arg(rows, cols, need, have, quoted, QString::number(more));
    if (freeSpace)
        text += QCoreApplication::translate("lexicard::CardGenerator",
                                            " The free space in the middle needs no word.");
    return text;
}

} // namespace

CardGenerator::CardGenerator(std::unique_ptr<RandomSource> random)
    : m_random(random ? std::move(random) : makeClockRandom()), m_draws(m_random.get())
{
}

CardGenerator::CardGenerator(CardGenerator &&) noexcept = default;
CardGenerator::~CardGenerator() = default;

bool CardGenerator::createSet(const ListContent &list, CardOptions &options, CardSet &set)
{
    StepTrap trap(QStringLiteral("LexicardForm.CreateCommand_Click"), failures, TrapStyle::Ask);
    bool made = false;
    if (options.flash) {
        trap.step([&] { made = createFlashCards(list, options, set); });
    } else {
        bool enough = true;
        if (!trap.step([&] {
                // The free space takes no word (a card of one cell still needs one).
                const double cells = boxValue(options.bingoRowsText, options.bingoRows) *
                                     boxValue(options.bingoColsText, options.bingoCols);
                const bool freeSpace = freeCell(options) && cells > 1;
                const double needed = freeSpace ? cells - 1 : cells;
                // A card never shows a word twice, so only distinct words count.
                const DistinctWords distinct(list.entries, list.entryCount, list.kind);
                const int words = distinct.count();
                if (needed > words) {
                    enough = false;
                    tell(notEnoughWordsMessage(list, distinct, options, needed, freeSpace));
                }
            }))
            return false;
        if (!enough)
            return false;
        bool cards = false;
        if (!trap.run(
                [&] {
                    if (options.headerCheck &&
                        options.headerText.trimmed().size() != options.bingoCols) {
                        tell(QStringLiteral(
                            "For printing a letter or number at the top of each column, the "
                            "number of characters in the corresponding text box must equal the "
                            "number of columns."));
                        options.headerCheck = false;
                    }
                },
                [&] { cards = createBingoCards(list, options, set); }) ||
            !cards)
            return false;
        // Call cards are laid out even when they are not to be printed, so that ticking
        // "Print call cards" before previewing shows this set's call cards, never the
        // grid of an earlier set.
        if (!trap.step([&] { createCallCards(list, options, set); }))
            return false;
        made = true;
    }
    if (made) {
        set.flash = options.flash;
        set.listKind = list.kind;
    }
    return made;
}

bool CardGenerator::createFlashCards(const ListContent &list, const CardOptions &options, CardSet &set)
{
    StepTrap trap(QStringLiteral("LexicardForm.CreateFlashCards"), failures, TrapStyle::Ask);
    const int entries = list.entryCount;
    const int cols = options.flashCols;
    if (list.path.isEmpty() || entries <= 0) {
        tell(QCoreApplication::translate("lexicard::CardGenerator",
                                         "Please select a word list with one or more words."));
        return false;
    }
    // Without grids every entry would fail on its own: leave after the one report.
    if (!trap.step([&] {
            checkCount(cols);
            const int rows = gridRows(entries, cols);
            set.FrontGrid = TextGrid(rows, cols);
            set.BackGrid = TextGrid(rows, cols);
        }))
        return true;
    if (trap.anyFailed())
        return true;
    const bool blank = list.kind == WordListKind && options.replace;
    for (int i = 0; i < entries; ++i) {
        if (!trap.step([&] {
                const ListEntry &entry = list.entryAt(i);
                const int row = i / cols;
                const int col = i % cols;
                set.FrontGrid.at(row, col) = entry.word;
                // Backs are mirrored so that a sheet printed on both sides lines up.
                set.BackGrid.at(row, cols - 1 - col) =
                    blank ? blankWord(entry.definition, entry.word, failures) : entry.definition;
            }))
            break;
    }
    return true;
}

bool CardGenerator::createBingoCards(const ListContent &list, const CardOptions &options, CardSet &set)
{
    StepTrap trap(QStringLiteral("LexicardForm.CreateBingoCards"), failures, TrapStyle::Ask);
    const int entries = list.entryCount;
    const int rows = options.bingoRows;
    const int cols = options.bingoCols;
    const int sheets = options.sheets;
    int band = 0;
    if (!trap.step([&] {
            checkCount(rows);
            checkCount(cols);
            checkCount(sheets);
            band = roundHalfEven(entries, cols);
        }))
        return false;
    const auto free = freeCell(options);
    if (trap.anyFailed() || std::max<qint64>(1, qint64(rows) * cols - (free ? 1 : 0)) > entries)
        return false;
    const DistinctWords words(list.entries, entries, list.kind);
    if (!trap.step([&] {
            set.BingoCards = QList<TextGrid>(sheets, TextGrid(rows, cols));
            set.BingoEntries = QList<QList<int>>(sheets, QList<int>(qsizetype(rows) * cols, -1));
            beginCards(words, rows, cols);
        }))
        return false;
    if (trap.anyFailed())
        return false;

    // The set number seeds every draw of the set, so the number printed on its cards
    // is enough to make them again.
    set.number = options.setNumber > 0 ? options.setNumber : 1 + m_random->below(MaxSetNumber);
    m_setRandom = makeSeededRandom(quint64(set.number));
    m_draws = m_setRandom.get();
    m_drawCount = 0;
    struct Restore
    {
        CardGenerator *g;
        ~Restore() { g->m_draws = g->m_random.get(); }
    } restore{this};

    for (int s = 0; s < sheets; ++s) {
        TextGrid &card = set.BingoCards[s];
        QList<int> &shown = set.BingoEntries[s];
        int hi = -1;
        for (int k = 0; k < cols; ++k) {
            int lo = -1;
            if (options.headerCheck) {
                lo = hi + 1;
                hi += band;
                if (hi >= entries)
                    hi = entries - 1;
            } else {
                hi = -1;
            }
            // A band that starts past the last entry has no entries of its own;
            // nextWord then draws from the whole list.
            for (int r = 0; r < rows; ++r) {
                if (!trap.step([&] {
                        const bool freeHere = free && free->first == r && free->second == k;
                        const int index = nextWord(hi, lo, !freeHere);
                        card.at(r, k) = bingoCellText(list, list.entryAt(index), options, failures);
                        shown[qsizetype(r) * cols + k] = index;
                        if (freeHere) {
                            m_freeEntry = index;
                        } else if (free && index == m_freeEntry) {
                            // The word under the free space went to this cell: the card
                            // shows it once, whether the free space prints or not.
                            card.at(free->first, free->second).clear();
                            shown[qsizetype(free->first) * cols + free->second] = -1;
                            m_freeEntry = -1;
                        }
                    }))
                    return true;
            }
        }
        resetWords();
    }
    return true;
}

void CardGenerator::createCallCards(const ListContent &list, const CardOptions &options,
                                       CardSet &set)
{
    StepTrap trap(QStringLiteral("LexicardForm.CreateCallingCards"), failures, TrapStyle::Ask);
    const int entries = list.entryCount;
    const int cols = options.callCols;
    const bool lettered =
        options.headerCheck && (options.printWordsCall || list.kind == WordListKind);
    int band = 0;
    if (!trap.step([&] {
            checkCount(options.bingoCols);
            band = roundHalfEven(entries, options.bingoCols);
            if (lettered && entries > 0 && band < 1)
                fail(failure::DivisionByZero, QStringLiteral("Division by zero"));
        }))
        return;
    if (list.path.isEmpty()) {
        tell(QCoreApplication::translate("lexicard::CardGenerator", "Please select a word list."));
        return;
    }
    // Each word is called once, from the first of its entries.
    const DistinctWords words(list.entries, entries, list.kind);
    if (!trap.step([&] {
            checkCount(cols);
            const int rows = gridRows(words.count(), cols);
            set.FrontGrid = TextGrid(rows, cols);
            set.BackGrid = TextGrid(rows, cols);
        }))
        return;
    if (trap.anyFailed())
        return;

    int letter = 0;
    int card = 0;
    for (int i = 0; i < entries; ++i) {
        // The letter of the column where this entry can appear.
        if (lettered && i % band == 0)
            ++letter;
        if (i < words.entryCount() && !words.isFirst(i))
            continue;
        if (!trap.step([&] {
                const ListEntry &entry = list.entryAt(i);
                QString text = options.printWordsCall ? entry.word : entry.definition;
                if (lettered) {
                    const QString mark = letter <= options.headerText.size()
                                             ? options.headerText.mid(letter - 1, 1)
                                             : QString();
                    text = QLatin1Char('(') + mark + QStringLiteral(") ") + text;
                }
                set.FrontGrid.at(card / cols, card % cols) = text;
                ++card;
            }))
            break;
    }
}

void CardGenerator::beginCards(int entryCount, int rows, int cols)
{
    QList<ListEntry> each;
    for (int i = 0; i < entryCount; ++i)
        each.append({QString::number(i), QString(), 0});
    beginCards(DistinctWords(each, entryCount, WordListKind), rows, cols);
}

void CardGenerator::beginCards(const DistinctWords &words, int rows, int cols)
{
    m_words = words;
    m_entryCount = words.entryCount();
    m_candidates.clear();
    m_usedWords.clear();
    m_usedWords.reserve(size_t(rows + 1) * size_t(cols + 1) + 1);
    m_isUsed.assign(size_t(m_entryCount), 0);
    m_onCard.clear();
    m_freeEntry = -1;
    m_isOnCard.assign(size_t(m_entryCount), 0);
}

const std::vector<int> &CardGenerator::candidates(int first, int last)
{
    // A card switches bands column by column: keep each band's words.
    const qint64 key = (qint64(first) << 32) | quint32(last);
    auto it = m_candidates.find(key);
    if (it == m_candidates.end())
        it = m_candidates.emplace(key, m_words.firstsIn(first, last)).first;
    return it->second;
}

int CardGenerator::nextWord(int high, int low, bool mayTakeFree)
{
    StepTrap trap(QStringLiteral("LexicardForm.GetNextWord"), failures, TrapStyle::Ask);
    int index = 0;
    trap.step([&] {
        if (m_entryCount <= 0 || m_words.count() <= 0)
            fail(failure::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
        // Never draw outside the list: a range cut at the last entry keeps its part
        // inside, a range wholly past it (a band beyond the end) uses the whole list.
        if (high >= m_entryCount)
            high = m_entryCount - 1;
        if (high >= 0 && (low < 0 || low > high))
            high = low = -1;
        const int first = high < 0 ? 0 : low;
        const int last = high < 0 ? m_entryCount - 1 : high;
        // Each word once, however many entries carry it: a band whose entries all
        // repeat earlier words draws from the whole list.
        const std::vector<int> &range = candidates(first, last);
        const std::vector<int> &among = range.empty() ? m_words.firsts() : range;
        const size_t span = among.size();

        for (int tries = 0; tries < 100; ++tries) {
            // Double arithmetic: a single-precision product could round up to `span`.
            const double x = m_draws->next();
            index = among[std::min(span - 1, size_t(double(span) * x))];
            const bool used = isWordUsed(index);
            pumpEvents();
            if (!used)
                break;
        }
        // The draw can still end on a word already on the card: after 100 hits, or
        // when the used list has just been cleared. The card takes a word of the range
        // it has not yet shown instead, or else any such word of the list.
        if (m_isOnCard[size_t(index)]) {
            int other = pickUnused(among);
            if (other < 0)
                other = pickUnused(m_words.firsts());
            // Every word is on the card: the one under the free space prints nowhere.
            if (other < 0 && mayTakeFree)
                other = m_freeEntry;
            if (other >= 0)
                index = other;
        }
        if (!m_isOnCard[size_t(index)]) {
            m_isOnCard[size_t(index)] = 1;
            m_onCard.push_back(index);
        }
    });
    return index;
}

bool CardGenerator::isWordUsed(int index)
{
    if (++m_drawCount > 10000) {
        for (int used : m_usedWords)
            m_isUsed[size_t(used)] = 0;
        m_usedWords.clear();
        m_drawCount = 0;
    }
    if (index < 0 || size_t(index) >= m_isUsed.size())
        fail(failure::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    index = m_words.firstOf(index); // another entry of a word on the card is that word
    if (m_isUsed[size_t(index)])
        return true;
    m_isUsed[size_t(index)] = 1;
    m_usedWords.push_back(index);
    return false;
}

void CardGenerator::resetWords()
{
    for (int used : m_usedWords)
        m_isUsed[size_t(used)] = 0;
    m_usedWords.clear();
    for (int placed : m_onCard)
        m_isOnCard[size_t(placed)] = 0;
    m_onCard.clear();
    m_freeEntry = -1;
}

int CardGenerator::pickUnused(const std::vector<int> &among)
{
    int free = 0;
    for (int i : among)
        free += m_isOnCard[size_t(i)] ? 0 : 1;
    if (free == 0)
        return -1;
    int pick = m_draws->below(free);
    for (int i : among) {
        if (!m_isOnCard[size_t(i)] && pick-- == 0)
            return i;
    }
    return -1;
}

void CardGenerator::pumpEvents()
{
    // Pending events run at most once per draw, and only after a few milliseconds of
    // work since the last time: the window stays responsive, while pumping on every
    // draw would cost more than the draws themselves.
    if (!m_sincePump.isValid() || m_sincePump.elapsed() >= PumpIntervalMs) {
        keepResponsive();
        m_sincePump.start();
    }
}

} // namespace lexicard
