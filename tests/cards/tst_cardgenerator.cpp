/*
 * Checks how card sets are made from lists built in memory: flash cards, bingo cards and the call
 * cards that go with them. Most tests follow one path: a list and options go through createSet,
 * which fills a CardSet, and the grids, the entry numbers and the recorded messages are then
 * compared. Lists have numbered words, so a cell's text tells which entry it came from. Generators
 * are seeded, which makes the random cards the same on each run, and rules about draws are checked
 * over many cards rather than against one fixed layout. Rows of data come from the _data slot
 * named after the test.
 */
#include "support/ScriptedUi.h"
#include "core/ErrorReporter.h"
#include "cards/CardGenerator.h"
#include "cards/ReplaceString.h"
#include "cards/DistinctWords.h"

#include <QSet>
#include <QtTest>

using namespace lexicard;
using lexicard::test::ScriptedUi;
using lexicard::test::TempStore;

namespace {

// A word list of `count` entries "w0".."wN" with definitions "d0".."dN".
ListContent wordList(int count)
{
    ListContent list;
    list.path = QStringLiteral("/lists/test.dat");
    // The count is stored apart from the entries, so a test that fills entries by hand has to set
    // it as well. It is a short, which caps a list at 32767 entries.
    list.entryCount = short(count);
    for (int i = 0; i < count; ++i)
        list.entries.append({QStringLiteral("w%1").arg(i), QStringLiteral("d%1").arg(i), 0});
    return list;
}

// Turns a cell such as "w12" back into entry 12 by dropping the first character. toInt gives 0 for
// text that is no number, so an empty cell would pass for entry 0; where that matters the cell is
// checked for being empty first. A cell with a column letter before it cannot be read this way.
int indexOfWord(const QString &cell)
{
    return cell.mid(1).toInt();
}

// Sets the row and column numbers together with the texts a person would have typed for them,
// because the refusal message quotes the texts. A test that needs the two to differ overwrites the
// texts afterwards. The header text is left as CardOptions has it, so tests with other column
// counts set their own.
CardOptions bingoOptions(int rows, int cols, int sheets, bool header)
{
    CardOptions options;
    options.flash = false;
    options.bingoRows = rows;
    options.bingoCols = cols;
    options.bingoRowsText = QString::number(rows);
    options.bingoColsText = QString::number(cols);
    options.sheets = sheets;
    options.headerCheck = header;
    return options;
}

// A generator whose messages reach the person, as the main window's do.
CardGenerator seeded(quint64 seed = 1)
{
    CardGenerator generator(makeSeededRandom(seed));
    // ui() is looked up when a message is sent, not when the generator is made, so the message
    // goes to the ui in force at that moment. This is how it ends up in the messages list of a
    // test's ScriptedUi.
    generator.tell = [](const QString &message) { ui().message(message); };
    generator.failures = reportToPerson();
    return generator;
}

} // namespace

// Qt Test runs the private slots as tests, apart from init, cleanup and the _data slots, which it
// calls around them. A new test has to be declared here to run at all.
class TestCardGenerator : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and again before each data row, so no row sees what an earlier one
    // left in the store.
    void init() { store = std::make_unique<TempStore>(); }
    void cleanup() { store.reset(); }

    void replaceString_data();
    void replaceString();
    void flashGrid_data();
    void flashGrid();
    void flashBlanking();
    void flashNeedsAList_data();
    void flashNeedsAList();
    void notEnoughEntries_data();
    void notEnoughEntries();
    void headerLettersMustMatchColumns();
    void bands_data();
    void bands();
    void bandPastTheEnd_data();
    void bandPastTheEnd();
    void noRepeatWhileRangeHasEntries_data();
    void noRepeatWhileRangeHasEntries();
    void drawCountClearingRepeatsNothing();
    void bingoCellTexts_data();
    void bingoCellTexts();
    void callCards_data();
    void callCards();
    void callCardsReplaceAnEarlierSet();
    void sameSeedSameSet();
    void distinctWords_data();
    void distinctWords();
    void countCheckCountsDistinctWords();
    void setNumberMakesTheSameCards();
    void listShorterThanItsCountIsReported();

private:
    std::unique_ptr<TempStore> store;
};

void TestCardGenerator::replaceString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expected");
    // Matching ignores case and word borders, so the start of "CATalog" is replaced too, while the
    // rest of the word stays.
    QTest::newRow("any case, inside words") << "The cat sat on a CATalog."
                                            << "Cat"
                                            << "___"
                                            << "The ___ sat on a ___alog.";
    // "scatter" itself contains "cat". The search has to go on after the inserted text; if it
    // looked at that text again, it would find a new match each time and never finish.
    QTest::newRow("replacement holds the word") << "cat and cat"
                                                << "cat"
                                                << "scatter"
                                                << "scatter and scatter";
    // Find and replacement are equal here, so the text comes back as it was, and the search still
    // has to end.
    QTest::newRow("word of underscores") << "a __ b __"
                                         << "__"
                                         << "__"
                                         << "a __ b __";
    // An empty string is found at each position of a text, so it has to be treated as nothing to
    // replace.
    QTest::newRow("empty find") << "leave me"
                                << ""
                                << "x"
                                << "leave me";
    QTest::newRow("no match") << "dog"
                              << "cat"
                              << "___"
                              << "dog";
    // The second match begins right where the first ends. Each gives one underscore, so two
    // matches give "__".
    QTest::newRow("adjacent matches") << "catcat"
                                      << "cat"
                                      << "_"
                                      << "__";
    // Case has to be ignored for letters beyond ASCII as well: "É" matches "é".
    QTest::newRow("accented letters") << "Élan and élan"
                                      << "élan"
                                      << "____"
                                      << "____ and ____";
}

void TestCardGenerator::replaceString()
{
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(QString, replacement);
    QFETCH(QString, expected);
    // The namespace is written out because the slot of the same name hides the free function
    // inside this class.
    QCOMPARE(lexicard::replaceString(text, find, replacement, reportToPerson()), expected);
}

// The row counts follow entries / cols + 1, rounded to a whole number with halves going to the
// even one. 26 entries in 5 columns give 6.2, so 6 rows; 3 in 4 give 1.75, so 2; 5 in 2 give 3.5,
// so 4.
void TestCardGenerator::flashGrid_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::newRow("26 at 5") << 26 << 5 << 6;
    // An exact fit still gets the extra row: 25 / 5 + 1 = 6, so the last row is blank on both
    // sides.
    QTest::newRow("25 at 5") << 25 << 5 << 6;
    QTest::newRow("3 at 4") << 3 << 4 << 2;
    QTest::newRow("5 at 2, half up to even") << 5 << 2 << 4;
    QTest::newRow("9 at 2, half down to even") << 9 << 2 << 6;
    QTest::newRow("1 at 1") << 1 << 1 << 2;
    // The largest count a short can hold. 32767 / 7 is exactly 4681, and one more row makes 4682.
    QTest::newRow("32767 at 7") << 32767 << 7 << 4682;
}

void TestCardGenerator::flashGrid()
{
    QFETCH(int, entries);
    QFETCH(int, cols);
    QFETCH(int, rows);
    ScriptedUi ui;
    const ListContent list = wordList(entries);
    CardOptions options;
    options.flashCols = cols;
    CardSet set;
    CardGenerator generator = seeded();
    QVERIFY(generator.createSet(list, options, set));
    QVERIFY(set.flash);
    QCOMPARE(set.FrontGrid.rows(), rows);
    QCOMPARE(set.FrontGrid.cols(), cols);
    QCOMPARE(set.BackGrid.rows(), rows);
    QCOMPARE(set.BackGrid.cols(), cols);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // Entries fill the grid row by row. Places past the last entry must be empty strings,
            // not leftovers or repeats.
            const int i = r * cols + c;
            const QString front = i < entries ? QStringLiteral("w%1").arg(i) : QString();
            const QString back = i < entries ? QStringLiteral("d%1").arg(i) : QString();
            QCOMPARE(set.FrontGrid.at(r, c), front);
            // The backs are mirrored left to right within a row, so that a definition lies behind
            // its word when the sheet is turned over. With 5 columns, entry 1 is in column 1 on
            // the front and in column 3 on the back.
            QCOMPARE(set.BackGrid.at(r, cols - 1 - c), back);
        }
    }
    QVERIFY(ui.messages.isEmpty());
}

void TestCardGenerator::flashBlanking()
{
    ScriptedUi ui;
    ListContent list = wordList(0);
    // wordList(0) leaves the count at 0, and a list with no entries is refused, so the count has
    // to match the one entry given next.
    list.entryCount = 1;
    list.entries = {{QStringLiteral("Cat"), QStringLiteral("The cat sat on a CATalog."), 0}};
    CardOptions options;
    options.flashCols = 2;
    options.replace = true;
    CardSet set;
    CardGenerator generator = seeded();
    QVERIFY(generator.createFlashCards(list, options, set));
    // One entry in two columns: its word is at column 0 of the front, so its definition is at
    // column 2 - 1 - 0 = 1 of the back.
    QCOMPARE(set.BackGrid.at(0, 1), QStringLiteral("The ___ sat on a ___alog."));

    // Picture paths are never blanked.
    list.kind = PictureListKind;
    list.entries = {{QStringLiteral("cat"), QStringLiteral("/pics/cat.bmp"), 0}};
    // The same set is filled a second time, so the values below also show that the earlier cards
    // were replaced.
    QVERIFY(generator.createFlashCards(list, options, set));
    QCOMPARE(set.FrontGrid.at(0, 0), QStringLiteral("cat"));
    // Blanking is still on and the path contains the word "cat". Were it applied here, the path
    // would no longer name the picture.
    QCOMPARE(set.BackGrid.at(0, 1), QStringLiteral("/pics/cat.bmp"));
}

// Either lack is enough for a refusal: a list with three entries but no path, or a path with no
// entries.
void TestCardGenerator::flashNeedsAList_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("entries");
    QTest::newRow("no list open") << QString() << 3;
    QTest::newRow("empty list") << QStringLiteral("/lists/new.dat") << 0;
}

void TestCardGenerator::flashNeedsAList()
{
    QFETCH(QString, path);
    QFETCH(int, entries);
    ScriptedUi ui;
    ListContent list = wordList(entries);
    list.path = path;
    CardOptions options;
    CardSet set;
    // Marks the set with a cell from before. Since it must still be there at the end, the refusal
    // has to come before the set is touched.
    set.FrontGrid = TextGrid(1, 1);
    set.FrontGrid.at(0, 0) = QStringLiteral("earlier");
    CardGenerator generator = seeded();
    QVERIFY(!generator.createSet(list, options, set));
    QCOMPARE(ui.messages,
             QStringList{QStringLiteral("Please select a word list with one or more words.")});
    QCOMPARE(set.FrontGrid.at(0, 0), QStringLiteral("earlier"));
}

void TestCardGenerator::notEnoughEntries_data()
{
    QTest::addColumn<QString>("rowsText");
    QTest::addColumn<int>("rows"); // the whole number the window makes of the text
    QTest::addColumn<QString>("colsText");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("pieces"); // texts as typed, product, entry count
    QTest::newRow("5 by 5 from 20") << "5" << 5 << "5" << 20 << "5 by 5 bingo card. You need 25|20";
    // The message quotes the text as typed, blank included, while the product is still 5 * 5 = 25.
    QTest::newRow("blank typed before")
        << " 5" << 5 << "5" << 24 << " 5 by 5 bingo card. You need 25|24";
    // The need is worked out from the typed fraction, 2.5 * 4 = 10, not from the whole number 2.
    // This decides the outcome: 2 * 4 = 8 would fit in 9 entries, but 10 does not, so the card is
    // refused.
    QTest::newRow("fraction typed")
        << "2.5" << 2 << "4" << 9 << "2.5 by 4 bingo card. You need 10|9";
}

void TestCardGenerator::notEnoughEntries()
{
    QFETCH(QString, rowsText);
    QFETCH(int, rows);
    QFETCH(QString, colsText);
    QFETCH(int, entries);
    QFETCH(QString, pieces);
    ScriptedUi ui;
    const ListContent list = wordList(entries);
    CardOptions options = bingoOptions(rows, colsText.toInt(), 2, false);
    // Put in after bingoOptions, which would otherwise write the whole number as text and lose the
    // blank or the fraction.
    options.bingoRowsText = rowsText;
    options.bingoColsText = colsText;
    CardSet set;
    CardGenerator generator = seeded();
    QVERIFY(!generator.createSet(list, options, set));
    // The first part runs from the size as typed up to the number needed; the second is the number
    // of entries there are. The fixed wording is added around them below.
    const QStringList parts = pieces.split(QLatin1Char('|'));
    QCOMPARE(
        ui.messages,
        QStringList{
            QStringLiteral("There are not enough entries in your data file to create a ") +
            parts.at(0) +
            QStringLiteral(" to create a card with that many rows and columns and you only have ") +
            parts.at(1) + QStringLiteral(" in your data file.")});
    // A refusal leaves no cards behind and asks nothing; the message is the whole of the answer.
    QVERIFY(set.BingoCards.isEmpty());
    QVERIFY(ui.questions.isEmpty());
}

void TestCardGenerator::headerLettersMustMatchColumns()
{
    ScriptedUi ui;
    const ListContent list = wordList(20);
    CardOptions options = bingoOptions(4, 4, 1, true);
    // Five letters for four columns. Unlike too few entries, this does not stop the set: one
    // message is shown and the cards are made without letters.
    options.headerText = QStringLiteral("BINGO");
    CardSet set;
    CardGenerator generator = seeded();
    QVERIFY(generator.createSet(list, options, set));
    QCOMPARE(ui.messages.size(), 1);
    QVERIFY(ui.messages.first().startsWith(QStringLiteral("For printing a letter or number")));
    // createSet switches the option off in the caller's own object, so the caller can see that the
    // letters were dropped.
    QVERIFY(!options.headerCheck);
    QCOMPARE(set.BingoCards.size(), 1);
    // Made without letters: no prefixes on the call cards.
    QCOMPARE(set.FrontGrid.at(0, 0), QStringLiteral("w0"));

    // Blanks around the letters do not count.
    ui.messages.clear();
    // The call above switched this off, so it has to be set again or the letters would not be
    // looked at.
    options.headerCheck = true;
    // Six characters, but four once the outer blanks are gone, which matches the four columns.
    options.headerText = QStringLiteral(" ABCD ");
    QVERIFY(generator.createSet(list, options, set));
    QVERIFY(ui.messages.isEmpty());
    QVERIFY(options.headerCheck);
}

void TestCardGenerator::bands_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<QList<int>>("bandStarts"); // first entry of each column's band; the
                                                // last band ends at the list's end
    QTest::newRow("75") << 75 << QList<int>{0, 15, 30, 45, 60};
    // The band width is entries / columns, rounded: 28 / 5 = 5.6 gives 6. Four bands take entries
    // 0 to 23, which leaves 24 to 27, four words, for a column of five cells.
    QTest::newRow("28") << 28 << QList<int>{0, 6, 12, 18, 24};
    // 27 / 5 = 5.4 rounds down to 5, so the fifth column is checked against entries 20 to 24.
    QTest::newRow("27") << 27 << QList<int>{0, 5, 10, 15, 20};
}

void TestCardGenerator::bands()
{
    QFETCH(int, entries);
    QFETCH(QList<int>, bandStarts);
    ScriptedUi ui;
    const ListContent list = wordList(entries);
    CardOptions options = bingoOptions(5, 5, 40, true);
    CardSet set;
    CardGenerator generator = seeded(7);
    QVERIFY(generator.createSet(list, options, set));
    QCOMPARE(set.BingoCards.size(), 40);
    // The first band starts at 0, so the start of the second is also the width of a band.
    const int band = bandStarts.at(1);
    for (const TextGrid &card : set.BingoCards) {
        QSet<int> onCard;
        for (int k = 0; k < 5; ++k) {
            const int first = bandStarts.at(k);
            // Cut off at the end of the list. With 28 entries the fifth band would run from 24 to
            // 29 but stops at 27, so four of its five cells must be in the band and one is
            // borrowed.
            const int last = std::min(first + band - 1, entries - 1);
            int inBand = 0;
            for (int r = 0; r < 5; ++r) {
                const int i = indexOfWord(card.at(r, k));
                inBand += i >= first && i <= last ? 1 : 0;
                onCard.insert(i);
            }
            // A band smaller than the column lends its last cells to other words.
            QCOMPARE(inBand, std::min(5, last - first + 1));
        }
        // A borrowed word must not be one the card already shows, so the 25 cells still hold 25
        // different entries.
        QCOMPARE(onCard.size(), 25);
    }
}

void TestCardGenerator::bandPastTheEnd_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    // 8 / 5 = 1.6 rounds to a width of 2, so the bands start at 0, 2, 4, 6 and 8. The last entry
    // is 7, so the fifth column has no band at all.
    QTest::newRow("8 entries, 1 x 5") << 8 << 1 << 5;
    // 32 / 9 is about 3.6 and rounds to 4. Eight columns use up entries 0 to 31, and the ninth
    // would start at 32.
    QTest::newRow("32 entries, 3 x 9") << 32 << 3 << 9;
}

void TestCardGenerator::bandPastTheEnd()
{
    QFETCH(int, entries);
    QFETCH(int, rows);
    QFETCH(int, cols);
    ScriptedUi ui;
    const ListContent list = wordList(entries);
    CardOptions options = bingoOptions(rows, cols, 30, true);
    // One letter for each column; with any other number the header would be switched off and no
    // bands would be used.
    options.headerText = QStringLiteral("ABCDEFGHI").left(cols);
    CardSet set;
    CardGenerator generator = seeded(3);
    QVERIFY(generator.createSet(list, options, set));
    QVERIFY(ui.reports.isEmpty());
    for (const TextGrid &card : set.BingoCards) {
        QSet<int> seen;
        for (int k = 0; k < cols; ++k) {
            for (int r = 0; r < rows; ++r) {
                const QString &cell = card.at(r, k);
                // Checked before the cell is read as a number, since an empty one would count as
                // entry 0.
                QVERIFY2(!cell.isEmpty(), "every cell holds an entry of the list");
                const int i = indexOfWord(cell);
                QVERIFY(i >= 0 && i < entries);
                seen.insert(i);
            }
        }
        // Columns without a band of their own draw from the whole list, still without
        // repeating what the card already shows.
        QCOMPARE(seen.size(), rows * cols);
    }
}

void TestCardGenerator::noRepeatWhileRangeHasEntries_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    // The tightest case: each card has to use the whole list, so the last cell has just one entry
    // left to find.
    QTest::newRow("25 entries fill a 5 x 5 card") << 25 << 5 << 5;
    QTest::newRow("26 entries") << 26 << 5 << 5;
    // 9 * 11 = 99 cells from 100 entries, so one entry is left over on each card.
    QTest::newRow("100 entries on a 9 x 11 card") << 100 << 9 << 11;
}

void TestCardGenerator::noRepeatWhileRangeHasEntries()
{
    QFETCH(int, entries);
    QFETCH(int, rows);
    QFETCH(int, cols);
    ScriptedUi ui;
    const ListContent list = wordList(entries);
    // Without letters the columns have no bands, and each cell can draw from the whole list. 200
    // cards give a repeat many chances to show up.
    CardOptions options = bingoOptions(rows, cols, 200, false);
    CardSet set;
    CardGenerator generator = seeded(11);
    QVERIFY(generator.createSet(list, options, set));
    for (const TextGrid &card : set.BingoCards) {
        QSet<QString> seen;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                seen.insert(card.at(r, c));
        QCOMPARE(seen.size(), rows * cols);
    }
}

void TestCardGenerator::drawCountClearingRepeatsNothing()
{
    // Cards of 25 from 25 entries take many checks each, so the used list is cleared
    // in the middle of some card; no card may show an entry twice for that.
    CardGenerator generator = seeded(5);
    // Drives the drawing step by step instead of through createSet, because the draw count has to
    // be watched between cells. The list size and card size are given here before the first word
    // is drawn.
    generator.beginCards(25, 5, 5);
    int cleared = 0;
    int last = generator.drawCount();
    for (int s = 0; s < 300; ++s) {
        QSet<int> seen;
        for (int cell = 0; cell < 25; ++cell) {
            seen.insert(generator.nextWord(-1, -1));
            // A count lower than after the previous draw is taken as the sign that the used list
            // was cleared.
            if (generator.drawCount() < last)
                ++cleared;
            last = generator.drawCount();
        }
        QCOMPARE(seen.size(), 25);
        // Ends the card, so that its words may be used again. With 25 entries for 25 cells the
        // next card needs all of them.
        generator.resetWords();
    }
    // Without at least one clearing, the checks above would pass without having tried the case
    // this test is about.
    QVERIFY(cleared > 0);
}

void TestCardGenerator::bingoCellTexts_data()
{
    QTest::addColumn<short>("kind");
    QTest::addColumn<bool>("printWords");
    QTest::addColumn<bool>("bingoReplace");
    QTest::addColumn<QString>("expected");
    // Blanking is on here as well, but the cell shows the word itself, which must stay readable.
    QTest::newRow("words") << short(WordListKind) << true << true << "Cat";
    QTest::newRow("definitions") << short(WordListKind) << false << false << "A cat purrs";
    QTest::newRow("blanked definitions") << short(WordListKind) << false << true << "A ___ purrs";
    // The same text and options as the row above; the kind of the list alone keeps the text from
    // being blanked.
    QTest::newRow("picture paths") << short(PictureListKind) << false << true << "A cat purrs";
}

void TestCardGenerator::bingoCellTexts()
{
    QFETCH(short, kind);
    QFETCH(bool, printWords);
    QFETCH(bool, bingoReplace);
    QFETCH(QString, expected);
    ScriptedUi ui;
    ListContent list = wordList(1);
    list.kind = kind;
    // With one entry and one cell the draw has a single possible result, so the exact text can be
    // compared.
    list.entries[0] = {QStringLiteral("Cat"), QStringLiteral("A cat purrs"), 0};
    CardOptions options = bingoOptions(1, 1, 1, false);
    options.printWords = printWords;
    options.bingoReplace = bingoReplace;
    CardSet set;
    CardGenerator generator = seeded();
    QVERIFY(generator.createSet(list, options, set));
    QCOMPARE(set.BingoCards.at(0).at(0, 0), expected);
}

void TestCardGenerator::callCards_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<short>("kind");
    QTest::addColumn<bool>("header");
    QTest::addColumn<bool>("wordsOnCalls");
    QTest::addColumn<QStringList>("expected"); // call cards in list order
    const QStringList plain{"w0", "w1", "w2", "w3", "w4", "w5"};
    QTest::newRow("no letters") << 6 << short(WordListKind) << false << true << plain;
    // a = 2: entries 0-1 under A, 2-3 under B, 4-5 under C.
    QTest::newRow("letters") << 6 << short(WordListKind) << true << true
                             << QStringList{"(A) w0", "(A) w1", "(B) w2",
                                            "(B) w3", "(C) w4", "(C) w5"};
    // The letter depends on where the entry stands in the list, not on which of its two texts is
    // shown.
    QTest::newRow("letters on definitions")
        << 6 << short(WordListKind) << true << false
        << QStringList{"(A) d0", "(A) d1", "(B) d2", "(B) d3", "(C) d4", "(C) d5"};
    QTest::newRow("captions of pictures")
        << 6 << short(PictureListKind) << true << true
        << QStringList{"(A) w0", "(A) w1", "(B) w2", "(B) w3", "(C) w4", "(C) w5"};
    // Letters are asked for, but a call card that holds a picture path gets none, since a prefix
    // would spoil the path.
    QTest::newRow("pictures, no letters") << 6 << short(PictureListKind) << true << false
                                          << QStringList{"d0", "d1", "d2", "d3", "d4", "d5"};
    // a = round(10 / 3) = 3: the last entry lies past the three letters.
    QTest::newRow("entries past the letters")
        << 10 << short(WordListKind) << true << true
        << QStringList{"(A) w0", "(A) w1", "(A) w2", "(B) w3", "(B) w4",
                       "(B) w5", "(C) w6", "(C) w7", "(C) w8", "() w9"};
}

void TestCardGenerator::callCards()
{
    QFETCH(int, entries);
    QFETCH(short, kind);
    QFETCH(bool, header);
    QFETCH(bool, wordsOnCalls);
    QFETCH(QStringList, expected);
    ScriptedUi ui;
    ListContent list = wordList(entries);
    list.kind = kind;
    // A card of 2 by 3 needs six entries, so both the lists of 6 and of 10 are long enough, and
    // its three columns match the letters "ABC".
    CardOptions options = bingoOptions(2, 3, 1, header);
    options.headerText = QStringLiteral("ABC");
    options.printWordsCall = wordsOnCalls;
    options.callCols = 4;
    CardSet set;
    CardGenerator generator = seeded();
    QVERIFY(generator.createSet(list, options, set));
    const int rows = entries == 6 ? 2 : 4; // 6 / 4 + 1 = 2.5 and 10 / 4 + 1 = 3.5, halves to even
    QCOMPARE(set.FrontGrid.rows(), rows);
    QCOMPARE(set.FrontGrid.cols(), 4);
    QCOMPARE(set.BackGrid.rows(), rows);
    QStringList got;
    for (int i = 0; i < entries; ++i)
        got << set.FrontGrid.at(i / 4, i % 4);
    QCOMPARE(got, expected);
    // Call cards have one side: the back grid has the same size as the front but stays blank.
    for (int r = 0; r < set.BackGrid.rows(); ++r)
        for (int c = 0; c < 4; ++c)
            QVERIFY(set.BackGrid.at(r, c).isEmpty());
}

void TestCardGenerator::callCardsReplaceAnEarlierSet()
{
    // Without "Print call cards" the grid still holds this set's call cards, so a box
    // ticked before previewing never prints the flash cards of an earlier set.
    ScriptedUi ui;
    const ListContent list = wordList(6);
    CardOptions options;
    // Two columns here and three for the call cards later, so a grid left over from the flash
    // cards would show in its column count.
    options.flashCols = 2;
    CardSet set;
    CardGenerator generator = seeded();
    QVERIFY(generator.createSet(list, options, set));
    options = bingoOptions(2, 3, 1, true);
    options.headerText = QStringLiteral("ABC");
    options.callCards = false;
    options.callCols = 3;
    QVERIFY(generator.createSet(list, options, set));
    QVERIFY(!set.flash);
    QCOMPARE(set.FrontGrid.cols(), 3);
    // In three columns, row 1 column 0 is entry 3. The band width is 6 / 3 = 2, which puts entries
    // 2 and 3 under B.
    QCOMPARE(set.FrontGrid.at(1, 0), QStringLiteral("(B) w3"));
    QVERIFY(set.BackGrid.at(0, 2).isEmpty());
}

void TestCardGenerator::sameSeedSameSet()
{
    ScriptedUi ui;
    const ListContent list = wordList(75);
    CardOptions options = bingoOptions(5, 5, 10, false);
    // Makes a new generator for each call, so the draws start from the seed again instead of going
    // on from the last set.
    auto make = [&](quint64 seed) {
        CardSet set;
        CardGenerator generator = seeded(seed);
        generator.createSet(list, options, set);
        QStringList cells;
        for (const TextGrid &card : set.BingoCards)
            for (int r = 0; r < 5; ++r)
                for (int c = 0; c < 5; ++c)
                    cells << card.at(r, c);
        return cells;
    };
    QCOMPARE(make(42), make(42));
    // Rules out a generator that ignores its seed, which would pass the line above.
    QVERIFY(make(42) != make(43));
}

void TestCardGenerator::distinctWords_data()
{
    QTest::addColumn<short>("kind");
    QTest::addColumn<QStringList>("entries"); // word|definition
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<QString>("header"); // empty: no letters
    QTest::addColumn<bool>("wordsOnCalls");
    QTest::addColumn<QStringList>("calls"); // the call cards, in order
    // 14 entries with nine different answers, 2 to 10, just fill a 3 by 3 card. A repeated answer
    // is called by the definition of its first entry, so "1 + 2" is called for 3 and "2 + 1" is
    // not.
    QTest::newRow("math facts with repeated answers")
        << short(WordListKind)
        << QStringList{"2|1 + 1", "3|1 + 2", "4|2 + 2", "4|1 + 3", "5|1 + 4", "5|2 + 3",
                       "6|3 + 3", "6|2 + 4", "6|1 + 5", "7|3 + 4", "8|4 + 4", "9|4 + 5",
                       "10|5 + 5", "3|2 + 1"}
        << 3 << 3 << QString() << false
        << QStringList{"1 + 1", "1 + 2", "2 + 2", "1 + 4", "3 + 3", "3 + 4", "4 + 4", "4 + 5",
                       "5 + 5"};
    QTest::newRow("repeated words, case and blanks ignored")
        << short(WordListKind)
        << QStringList{"Cat|a pet", "dog|barks", " cat |feline", "CAT|x", "owl|hoots", "Dog|y"}
        << 1 << 3 << QString() << false << QStringList{"a pet", "barks", "hoots"};
    // In a picture list the path decides what is the same, not the caption. Case, the direction of
    // the slashes and a "./" step make no difference, so "kitty" counts as the picture of "cat"
    // and is left out.
    QTest::newRow("repeated pictures")
        << short(PictureListKind)
        << QStringList{"cat|pics/cat.bmp", "kitty|PICS\\Cat.bmp", "dog|pics/dog.bmp",
                       "owl|pics/./owl.bmp", "hoot|pics/owl.bmp"}
        << 1 << 3 << QString() << true << QStringList{"cat", "dog", "owl"};
    // a = 3: a, b, A under A; c, d, c under B. Each band holds two words.
    QTest::newRow("header bands")
        << short(WordListKind) << QStringList{"a|1", "b|2", "A|3", "c|4", "d|5", "c|6"} << 2 << 2
        << QStringLiteral("AB") << true << QStringList{"(A) a", "(A) b", "(B) c", "(B) d"};
}

void TestCardGenerator::distinctWords()
{
    QFETCH(short, kind);
    QFETCH(QStringList, entries);
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(QString, header);
    QFETCH(bool, wordsOnCalls);
    QFETCH(QStringList, calls);
    ScriptedUi ui;
    ListContent list = wordList(0);
    list.kind = kind;
    // The part before the bar is the word and the rest is the definition.
    for (const QString &e : entries)
        list.entries.append({e.section(QLatin1Char('|'), 0, 0), e.section(QLatin1Char('|'), 1), 0});
    list.entryCount = short(entries.size());
    CardOptions options = bingoOptions(rows, cols, 60, !header.isEmpty());
    options.headerText = header;
    options.printWordsCall = wordsOnCalls;
    // Wide enough to put the call cards in one row, so they can be read from row 0 up to the first
    // empty cell.
    options.callCols = 100;
    CardSet set;
    CardGenerator generator = seeded(9);
    QVERIFY(generator.createSet(list, options, set));
    QVERIFY(ui.messages.isEmpty());

    // Built from the same list to serve as the measure: its count must equal the number of call
    // cards expected.
    const DistinctWords words(list.entries, list.entryCount, kind);
    QCOMPARE(words.count(), calls.size());
    for (int s = 0; s < set.BingoCards.size(); ++s) {
        QSet<int> shown;
        for (int cell = 0; cell < rows * cols; ++cell) {
            // Each card's entry numbers are a flat list, row by row: cell 5 on a card with 3
            // columns is row 1, column 2.
            const int i = set.BingoEntries[s][cell];
            QVERIFY2(words.isFirst(i), "a word is shown by its first entry");
            QCOMPARE(set.BingoCards[s].at(cell / cols, cell % cols), list.entries[i].word);
            shown.insert(i);
            // The one row with letters has 6 entries over 2 columns, a band width of 3. Entry 4,
            // "d", gives 4 / 3 = 1 and so must be in the second column.
            if (!header.isEmpty()) // a word stays in the column of its first entry's band
                QCOMPARE(i / 3, cell % cols);
        }
        QCOMPARE(shown.size(), rows * cols);
    }
    QStringList got;
    for (int c = 0; c < set.FrontGrid.cols() && !set.FrontGrid.at(0, c).isEmpty(); ++c)
        got << set.FrontGrid.at(0, c);
    QCOMPARE(got, calls);
}

void TestCardGenerator::countCheckCountsDistinctWords()
{
    // Nine entries but five words: a 2 x 3 card cannot be made; the message keeps its
    // text and names the words there are.
    ScriptedUi ui;
    ListContent list = wordList(0);
    // "A", the second "b", "C " and the second "e" repeat earlier words once case and blanks are
    // ignored, which leaves five. Nine entries would have been enough for the six cells, so
    // counting entries would wrongly let this card through.
    for (const char *w : {"a", "b", "A", "c", "d", "e", "b", "C ", "e"})
        list.entries.append({QString::fromLatin1(w), QString(), 0});
    list.entryCount = 9;
    CardOptions options = bingoOptions(2, 3, 1, false);
    CardSet set;
    CardGenerator generator = seeded();
    QVERIFY(!generator.createSet(list, options, set));
    QCOMPARE(ui.messages,
             QStringList{QStringLiteral(
                 "There are not enough entries in your data file to create a 2 by 3 bingo card. "
                 "You need 6 to create a card with that many rows and columns and you only have 5 "
                 "in your data file.")});
}

void TestCardGenerator::setNumberMakesTheSameCards()
{
    ScriptedUi ui;
    const ListContent list = wordList(75);
    CardOptions options = bingoOptions(5, 5, 10, true);
    // Writes the number into the shared options before each set, so a later call has to set it
    // again for itself.
    auto make = [&](quint64 seed, int number) {
        options.setNumber = number;
        CardSet set;
        CardGenerator generator = seeded(seed);
        generator.createSet(list, options, set);
        return std::pair(set.number, set.BingoEntries);
    };
    // Another generator, however far its own draws have gone, makes set 4821 again.
    CardGenerator busy = seeded(1);
    CardSet earlier;
    // Zero means no number was asked for, so the generator picks one between 1 and MaxSetNumber.
    // Making this set first also moves the generator's own draws on before set 4821 is made.
    options.setNumber = 0;
    busy.createSet(list, options, earlier);
    QVERIFY(earlier.number >= 1 && earlier.number <= CardGenerator::MaxSetNumber);
    options.setNumber = 4821;
    CardSet again;
    busy.createSet(list, options, again);
    QCOMPARE(again.number, 4821);
    // The seed differs from that of the busy generator, so equal cards can come from the number
    // alone.
    QCOMPARE(make(2, 4821), std::pair(4821, again.BingoEntries));
    // The neighbouring number must give other cards, or the number would not tell sets apart.
    QVERIFY(make(2, 4822).second != again.BingoEntries);
    // Without a number each set gets a new one from the window's own draws.
    QVERIFY(make(2, 0).first != make(3, 0).first);
}

void TestCardGenerator::listShorterThanItsCountIsReported()
{
    // A list that claims more entries than it holds must not be read past its end.
    ScriptedUi ui;
    ui.defaultAnswer = Answer::No;
    ListContent list = wordList(3);
    // Raised after the list is built, so entries 3 and 4 are claimed but not there.
    list.entryCount = 5;
    CardOptions options;
    options.flashCols = 5;
    CardSet set;
    CardGenerator generator = seeded();
    // The set still counts as made: the missing entries lead to one report, not to a refusal.
    QVERIFY(generator.createSet(list, options, set));
    QCOMPARE(ui.reports.size(), 1);
    QVERIFY(ui.reports.first().contains(QStringLiteral("LexicardForm.CreateFlashCards")));
    // Entry 2 is the last one that exists. It must be in its place, so the error does not cost the
    // cards before it.
    QCOMPARE(set.FrontGrid.at(0, 2), QStringLiteral("w2"));
}

// Runs the tests with a core application and no window system. The moc file is included below
// because the class with Q_OBJECT is declared in this source file, not in a header.
QTEST_GUILESS_MAIN(TestCardGenerator)
#include "tst_cardgenerator.moc"
