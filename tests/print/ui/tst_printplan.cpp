/*
 * Checks the planning of print jobs without a printer: reading the typed number of copies,
 * splitting a built document into named page ranges, and turning one job into its page sequence.
 * Each `_data` slot fills a table whose rows the slot of the same name fetches and compares. Job
 * lists are compared as text through `describeJobs`, so names, ranges and order are all part of
 * what is pinned down.
 */
#include "PrintFixtures.h"
#include "core/Failure.h"
#include "print/ui/PrintPlan.h"

#include <QtTest>

using namespace lexicard;
using lexicard::test::describeJobs;

// QTest stores table cells by meta-type, so the types used in `addColumn` and `QFETCH` are
// declared to it here.
Q_DECLARE_METATYPE(lexicard::CardOptions)
Q_DECLARE_METATYPE(lexicard::PrintParts)
Q_DECLARE_METATYPE(lexicard::BuildResult)
Q_DECLARE_METATYPE(lexicard::PrintJob)

class TestPrintPlan : public QObject
{
    Q_OBJECT
private slots:
    void copies_data();
    void copies();
    void copiesBeyondSixteenBitsOverflow();
    void jobs_data();
    void jobs();
    void printOrder_data();
    void printOrder();
};

// Text that gives no number of at least one becomes one copy, and the shown text is replaced by
// "1". Accepted text is kept exactly as typed, even when the count had to be rounded.
void TestPrintPlan::copies_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letters") << "abc" << 1 << "1";
    QTest::newRow("zero") << "0" << 1 << "1";
    QTest::newRow("negative") << "-3" << 1 << "1";
    QTest::newRow("empty") << "" << 1 << "1";
    // Rounding 0.7 would also give 1, but the shown text changes here while "2.5" keeps its own,
    // so this counts as rejected input and not as rounding.
    QTest::newRow("below one") << "0.7" << 1 << "1";
    // Rounding half up would turn 2.5 into 3; ties go to the even neighbour, so 2.5 gives 2 and
    // 3.5 gives 4.
    QTest::newRow("half rounds to even, down") << "2.5" << 2 << "2.5";
    QTest::newRow("half rounds to even, up") << "3.5" << 4 << "3.5";
    QTest::newRow("blanks around") << " 3 " << 3 << " 3 ";
    QTest::newRow("largest") << "32767" << 32767 << "32767";
}

void TestPrintPlan::copies()
{
    QFETCH(QString, typed);
    QFETCH(int, count);
    QFETCH(QString, shown);
    const Copies c = readCopies(typed);
    QCOMPARE(c.count, count);
    QCOMPARE(c.text, shown);
}

// 40000 is above 32767, the largest value the table accepts, and must throw a `Failure` with the
// overflow number instead of falling back to one copy.
void TestPrintPlan::copiesBeyondSixteenBitsOverflow()
{
    try {
        readCopies(QStringLiteral("40000"));
        QFAIL("no failure");
    } catch (const Failure &f) {
        QCOMPARE(f.number, failure::Overflow);
    }
}

void TestPrintPlan::jobs_data()
{
    QTest::addColumn<CardOptions>("main");
    QTest::addColumn<PrintParts>("parts");
    QTest::addColumn<int>("copies");
    QTest::addColumn<BuildResult>("document");
    QTest::addColumn<QStringList>("expected");

    CardOptions flash;
    flash.flash = true;
    CardOptions bingo;
    bingo.flash = false;
    bingo.callCards = true;
    bingo.callList = true;
    CardOptions listOnly = bingo;
    listOnly.callCards = false;
    // Relies on the defaults of `PrintParts`: the five parts ticked, both-sides and by-hand off.
    const PrintParts all;

    // The three numbers of `BuildResult` are all pages, pages of fronts or bingo sheets, and pages
    // of call cards. With {4, 2, 0} the fronts are 1-2 and the backs 3-4.
    QTest::newRow("flash, 2 copies: every front before any back")
        << flash << all << 2 << BuildResult{4, 2, 0}
        << QStringList{"Lexicard front pages copy 1 1-2 x1", "Lexicard front pages copy 2 1-2 x1",
                       "Lexicard back pages copy 1 3-4 x1", "Lexicard back pages copy 2 3-4 x1"};
    QTest::newRow("flash, backs only")
        << flash << PrintParts{false, true, true, true, true} << 1 << BuildResult{4, 2, 0}
        << QStringList{"Lexicard back pages copy 1 3-4 x1"};
    QTest::newRow("bingo, 2 copies grouped by copy")
        << bingo << all << 2 << BuildResult{14, 10, 2}
        << QStringList{"Lexicard bingo cards copy 1 1-10 x1", "Lexicard call cards copy 1 11-12 x1",
                       "Lexicard call list copy 1 13-14 x1",  "Lexicard bingo cards copy 2 1-10 x1",
                       "Lexicard call cards copy 2 11-12 x1", "Lexicard call list copy 2 13-14 x1"};
    // The list starts after sheets and call cards: 10 + 0 + 1 = 11, where the row above has 10 + 2
    // + 1 = 13.
    QTest::newRow("bingo, call list without call cards starts after the sheets")
        << listOnly << all << 1 << BuildResult{12, 10, 0}
        << QStringList{"Lexicard bingo cards copy 1 1-10 x1", "Lexicard call list copy 1 11-12 x1"};
    QTest::newRow("bingo, parts the main window does not ask for are not printed")
        << CardOptions{.flash = false, .callCards = false, .callList = false} << all << 1
        << BuildResult{10, 10, 0} << QStringList{"Lexicard bingo cards copy 1 1-10 x1"};
    QTest::newRow("bingo, unticked parts")
        << bingo << PrintParts{true, true, false, true, false} << 1 << BuildResult{14, 10, 2}
        << QStringList{"Lexicard call cards copy 1 11-12 x1"};
    PrintParts bothSides;
    bothSides.bothSides = true;
    // With three fronts, the back of page n is page n + 3, which gives 1 4, 2 5, 3 6.
    QTest::newRow("flash, both sides, 2 copies: one job per copy, each back behind its front")
        << flash << bothSides << 2 << BuildResult{6, 3, 0}
        << QStringList{"Lexicard front and back pages copy 1 1-6 x1 both sides: 1 4 2 5 3 6",
                       "Lexicard front and back pages copy 2 1-6 x1 both sides: 1 4 2 5 3 6"};
    PrintParts bothSidesFrontsOnly = bothSides;
    bothSidesFrontsOnly.back = false;
    QTest::newRow("flash, both sides without the backs: the fronts alone")
        << flash << bothSidesFrontsOnly << 1 << BuildResult{4, 2, 0}
        << QStringList{"Lexicard front pages copy 1 1-2 x1"};
    QTest::newRow("bingo, both sides does not apply")
        << listOnly << bothSides << 1 << BuildResult{12, 10, 0}
        << QStringList{"Lexicard bingo cards copy 1 1-10 x1", "Lexicard call list copy 1 11-12 x1"};
    PrintParts byHand;
    byHand.byHand = true;
    QTest::newRow("flash by hand, 2 copies: each copy's fronts, then its backs")
        << flash << byHand << 2 << BuildResult{4, 2, 0}
        << QStringList{"Lexicard front pages copy 1 1-2 x1", "Lexicard back pages copy 1 3-4 x1",
                       "Lexicard front pages copy 2 1-2 x1", "Lexicard back pages copy 2 3-4 x1"};
    PrintParts byHandBacksOnly = byHand;
    byHandBacksOnly.front = false;
    QTest::newRow("flash by hand without the fronts: the backs alone")
        << flash << byHandBacksOnly << 1 << BuildResult{4, 2, 0}
        << QStringList{"Lexicard back pages copy 1 3-4 x1"};
    QTest::newRow("flash parts ticked on a bingo set print nothing")
        << bingo << PrintParts{true, true, false, false, false} << 1 << BuildResult{14, 10, 2}
        << QStringList{};
}

void TestPrintPlan::jobs()
{
    QFETCH(CardOptions, main);
    QFETCH(PrintParts, parts);
    QFETCH(int, copies);
    QFETCH(BuildResult, document);
    QFETCH(QStringList, expected);
    // Comparing one joined string makes a missing, extra or misplaced job fail the row.
    QCOMPARE(describeJobs(planJobs(main, parts, copies, document)),
             expected.join(QLatin1Char('\n')));
}

// The second and third values of a job are its first and last page, the fifth its first back page,
// with 0 for one-sided. In {1, 4, 1, 4} pages 1-3 are fronts and 4 is the only back, so front 2
// gets a 0 as its blank side.
void TestPrintPlan::printOrder_data()
{
    QTest::addColumn<PrintJob>("job");
    QTest::addColumn<QList<int>>("order");
    const QString name = QStringLiteral("job");
    QTest::newRow("one-sided range") << PrintJob{name, 3, 5, 1, 0} << QList<int>{3, 4, 5};
    QTest::newRow("as many backs as fronts")
        << PrintJob{name, 1, 6, 1, 4} << QList<int>{1, 4, 2, 5, 3, 6};
    // A build that stopped early: later fronts keep their sides, no blank at the end.
    QTest::newRow("fewer backs than fronts")
        << PrintJob{name, 1, 4, 1, 4} << QList<int>{1, 4, 2, 0, 3};
    QTest::newRow("one front, no back") << PrintJob{name, 1, 1, 1, 2} << QList<int>{1};
    QTest::newRow("last to first") << PrintJob{name, 4, 6, 1, 0, true} << QList<int>{6, 5, 4};
}

void TestPrintPlan::printOrder()
{
    QFETCH(PrintJob, job);
    QFETCH(QList<int>, order);
    // The qualified name is needed because the slot `printOrder` hides the function inside this
    // class.
    QCOMPARE(lexicard::printOrder(job), order);
}

QTEST_GUILESS_MAIN(TestPrintPlan)
#include "tst_printplan.moc"
