// Playing a bingo set: checking a card, forecasting games, calling words.
#include "cards/BingoGame.h"
#include "core/RandomSource.h"

#include <QtTest>

#include <algorithm>
#include <set>

using namespace lexicard;

namespace {

constexpr int F = PlayCard::FreeCell;

PlayCard card(int rows, int cols, std::vector<int> cells)
{
    return PlayCard{rows, cols, std::move(cells)};
}

// Every order of the words 0..n-1.
std::vector<std::vector<int>> allOrders(int n)
{
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        order[size_t(i)] = i;
    std::vector<std::vector<int>> all;
    do
        all.push_back(order);
    while (std::next_permutation(order.begin(), order.end()));
    return all;
}

} // namespace

class TestBingoGame : public QObject
{
    Q_OBJECT

private slots:
    void checker_data();
    void checker();
    void forecastOverEveryOrder_data();
    void forecastOverEveryOrder();
    void simulationMatchesTheExactFigures();
    void callerNeverRepeatsAndTakesBack();
    void playCardsMarkTheFreeSpace();
};

void TestBingoGame::checker_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<std::vector<int>>("cells");
    QTest::addColumn<std::vector<int>>("calls");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("completedAtCall");
    // 0 1 2
    // 3 F 5
    // 6 7 8
    const std::vector<int> free{0, 1, 2, 3, F, 5, 6, 7, 8};
    QTest::newRow("row") << 3 << 3 << free << std::vector<int>{9, 0, 1, 4, 2}
                         << QStringList{"row 1"} << 5;
    QTest::newRow("column through the free space")
        << 3 << 3 << free << std::vector<int>{7, 3, 1} << QStringList{"column 2"} << 3;
    QTest::newRow("both diagonals, the first done first")
        << 3 << 3 << free << std::vector<int>{0, 2, 8, 6}
        << QStringList{"diagonal from top left", "diagonal from top right"} << 3;
    QTest::newRow("not yet") << 3 << 3 << free << std::vector<int>{0, 1, 5, 6}
                             << QStringList{} << 0;
    QTest::newRow("nothing called") << 3 << 3 << free << std::vector<int>{} << QStringList{} << 0;
    // Without a free space the middle must be called.
    QTest::newRow("no free space") << 3 << 3 << std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}
                                   << std::vector<int>{3, 5, 0, 8} << QStringList{} << 0;
    QTest::newRow("a row and a column, the column first")
        << 3 << 3 << std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8} << std::vector<int>{0, 1, 3, 6, 2}
        << QStringList{"row 1", "column 1"} << 4;
    // A card that is not square has no diagonals.
    QTest::newRow("2 x 3, corner to corner") << 2 << 3 << std::vector<int>{0, 1, 2, 3, 4, 5}
                                              << std::vector<int>{0, 4} << QStringList{} << 0;
    QTest::newRow("2 x 3, a column") << 2 << 3 << std::vector<int>{0, 1, 2, 3, 4, 5}
                                      << std::vector<int>{0, 5, 2} << QStringList{"column 3"} << 3;
}

void TestBingoGame::checker()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(std::vector<int>, cells);
    QFETCH(std::vector<int>, calls);
    QFETCH(QStringList, lines);
    QFETCH(int, completedAtCall);
    const CardCheck check = checkCard(card(rows, cols, cells), 7, calls);
    QCOMPARE(check.card, 7);
    QCOMPARE(check.bingo, !lines.isEmpty());
    QStringList got;
    for (const CardLine &line : check.lines)
        got << line.name();
    QCOMPARE(got, lines);
    QCOMPARE(check.completedAtCall, completedAtCall);
    for (size_t cell = 0; cell < cells.size(); ++cell) {
        const bool called = cells[cell] == F ||
                            std::find(calls.begin(), calls.end(), cells[cell]) != calls.end();
        QCOMPARE(bool(check.called[cell]), called);
    }
}

void TestBingoGame::forecastOverEveryOrder_data()
{
    QTest::addColumn<std::vector<PlayCard>>("cards");
    QTest::addColumn<int>("words");
    QTest::addColumn<int>("median");
    QTest::addColumn<int>("p10");
    QTest::addColumn<int>("p90");
    QTest::addColumn<double>("tieChance");
    // On a 2 x 2 card any two cells make a line. Cards a b / c d and a b / c e, 120
    // orders: the first two calls both among a, b, c win both cards at call 2 (36
    // orders); one of them d or e and the other among a, b, c wins one card (72); d and
    // e first (12) leave both cards one short, and call 3 wins both. So 108 games end at
    // call 2, 12 at call 3, and 36 + 12 = 48 are ties.
    QTest::newRow("two cards, five words")
        << std::vector<PlayCard>{card(2, 2, {0, 1, 2, 3}), card(2, 2, {0, 1, 2, 4})} << 5 << 2
        << 2 << 2 << 0.4;
    // One card a b / c d and a word e no card shows: e among the first two calls (48 of
    // 120 orders) puts the bingo at call 3, else it comes at call 2 (72).
    QTest::newRow("a word on no card")
        << std::vector<PlayCard>{card(2, 2, {0, 1, 2, 3})} << 5 << 2 << 2 << 3 << 0.0;
}

void TestBingoGame::forecastOverEveryOrder()
{
    QFETCH(std::vector<PlayCard>, cards);
    QFETCH(int, words);
    QFETCH(int, median);
    QFETCH(int, p10);
    QFETCH(int, p90);
    QFETCH(double, tieChance);
    const GameForecast f = forecastFromOrders(cards, allOrders(words));
    QCOMPARE(f.games, 120);
    QCOMPARE(f.medianCalls, median);
    QCOMPARE(f.p10, p10);
    QCOMPARE(f.p90, p90);
    QCOMPARE(f.tieChance, tieChance);

    // The free space is called from the start: the middle column of a b c / d F e /
    // g h i is done when b and h are.
    const std::vector<PlayCard> freeCard{card(3, 3, {0, 1, 2, 3, F, 5, 6, 7, 8})};
    const GameForecast once = forecastFromOrders(freeCard, {{1, 7, 0, 2, 3, 5, 6, 8}});
    QCOMPARE(once.medianCalls, 2);
}

void TestBingoGame::simulationMatchesTheExactFigures()
{
    const auto random = makeSeededRandom(5);
    const std::vector<PlayCard> cards{card(2, 2, {0, 1, 2, 3}), card(2, 2, {0, 1, 2, 4})};
    const GameForecast two = simulateGames(cards, {0, 1, 2, 3, 4}, 20000, *random);
    QCOMPARE(two.games, 20000);
    QCOMPARE(two.medianCalls, 2);
    QVERIFY2(std::abs(two.tieChance - 0.4) < 0.02, qPrintable(QString::number(two.tieChance)));
    const GameForecast one =
        simulateGames({card(2, 2, {0, 1, 2, 3})}, {0, 1, 2, 3, 4}, 20000, *random);
    QCOMPARE(one.medianCalls, 2);
    QCOMPARE(one.p10, 2);
    QCOMPARE(one.p90, 3);
    QCOMPARE(one.tieChance, 0.0);
}

void TestBingoGame::callerNeverRepeatsAndTakesBack()
{
    WordCaller caller({10, 11, 12, 13, 14}, 3);
    QCOMPARE(caller.wordCount(), 5);
    std::set<int> seen;
    for (int i = 0; i < 3; ++i)
        seen.insert(caller.callNext());
    QCOMPARE(seen.size(), size_t(3));
    const int last = caller.calls().back();
    QVERIFY(caller.takeBack());
    QCOMPARE(caller.calls().size(), size_t(2));
    QCOMPARE(caller.remaining(), 3);
    seen.erase(last);
    // The word taken back can come again; nothing else repeats.
    for (int i = 0; i < 3; ++i) {
        const int w = caller.callNext();
        QVERIFY(w >= 10 && w <= 14);
        QVERIFY(seen.insert(w).second);
    }
    QCOMPARE(caller.callNext(), -1);
    QCOMPARE(caller.remaining(), 0);
    while (caller.takeBack()) {
    }
    QVERIFY(caller.calls().empty());
    QCOMPARE(caller.remaining(), 5);
}

void TestBingoGame::playCardsMarkTheFreeSpace()
{
    CardSet set;
    set.flash = false;
    set.BingoCards = {TextGrid(3, 3), TextGrid(3, 3)};
    set.BingoEntries = {{0, 1, 2, 3, 4, 5, 6, 7, 8}, {8, 7, 6, 5, 4, 3, 2, 1, 0}};
    CardOptions options;
    options.bingoRows = options.bingoCols = 3;
    options.freeSpace = true;
    const std::vector<PlayCard> cards = playCards(set, options);
    QCOMPARE(cards.size(), size_t(2));
    QCOMPARE(cards[1].cells, (std::vector<int>{8, 7, 6, 5, F, 3, 2, 1, 0}));
    options.bingoCols = 4; // no middle cell
    QVERIFY(!freeCell(options));
}

QTEST_GUILESS_MAIN(TestBingoGame)
#include "tst_bingogame.moc"
