/*
 * Checks how stored card settings become a CardOptions. The tests write raw texts with store(),
 * call readStoredCardOptions once and compare the result. The read has two outlets: a callback for
 * plain messages, which ends up in ui.messages, and the handler from reportToPerson(), whose
 * questions end up in ui.reports. Missing values, refused numbers and unreadable values take
 * different ways through these outlets, so the tests look at them as well as at the options.
 */
#include "cards/StoredCardOptions.h"
#include "core/ErrorReporter.h"
#include "core/SettingsStore.h"
#include "support/ScriptedUi.h"
#include "support/StoredValues.h"

#include <QtTest>

using namespace lexicard;
using lexicard::test::ScriptedUi;
using lexicard::test::TempStore;
using lexicard::test::store;

class TestStoredCardOptions : public QObject
{
    Q_OBJECT

private slots:
    void firstRunGivesDesignValues();
    void numberBoxes_data();
    void numberBoxes();
    void printOptionPairs_data();
    void printOptionPairs();
    void badStoredValues_data();
    void badStoredValues();
};

// No store() call comes before the read, so the values compared here are the fallbacks that the
// other tests expect when a stored text is refused, such as 10 for the sheets.
void TestStoredCardOptions::firstRunGivesDesignValues()
{
    TempStore temp;
    ScriptedUi ui;
    const CardOptions o = readStoredCardOptions([](const QString &m) { lexicard::ui().message(m); },
                                                reportToPerson());
    QCOMPARE(o.flashRows, 5);
    QCOMPARE(o.flashCols, 5);
    QCOMPARE(o.bingoRowsText, QStringLiteral("5"));
    QCOMPARE(o.bingoCols, 5);
    QCOMPARE(o.sheets, 10);
    QCOMPARE(o.callRows, 5);
    QCOMPARE(o.callCols, 5);
    QVERIFY(!o.frontGrid && o.backGrid && !o.replace);
    QVERIFY(o.callCards && o.printWords && o.printWordsCall);
    QVERIFY(!o.bingoReplace && !o.freeSpace && !o.headerCheck);
    QCOMPARE(o.headerText, QStringLiteral("BINGO"));
    // An absent key is not a bad value: it takes its fallback without a message or a question. A
    // key stored as empty text is treated differently, see the "empty" row of numberBoxes_data.
    QVERIFY(ui.messages.isEmpty() && ui.reports.isEmpty());
}

void TestStoredCardOptions::numberBoxes_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<bool>("message");
    QTest::newRow("valid") << "25" << 25 << false;
    QTest::newRow("zero") << "0" << 10 << true;
    QTest::newRow("not a number") << "ten" << 10 << true;
    QTest::newRow("empty") << "" << 10 << true;
    // 2.5 lies midway between 2 and 3 and goes to the even one, 2; rounding halves up would give
    // 3. The fraction itself is accepted without a message.
    QTest::newRow("fraction passes, half to even") << "2.5" << 2 << false;
    // The value is above zero and still refused, so the lower limit is one and not merely "more
    // than nothing".
    QTest::newRow("below one") << "0.5" << 10 << true;
}

void TestStoredCardOptions::numberBoxes()
{
    QFETCH(QString, stored);
    QFETCH(int, sheets);
    QFETCH(bool, message);
    TempStore temp;
    ScriptedUi ui;
    store(QStringLiteral("Bingo Format"), QStringLiteral("NumSheets"), stored);
    // The same text goes into a second key whose option is kept as text. One row thus checks both
    // the rounded number and the untouched text: "2.5" gives 2 sheets but leaves "2.5" for the
    // rows.
    store(QStringLiteral("Bingo Format"), QStringLiteral("NumRow"), stored);
    const CardOptions o = readStoredCardOptions([](const QString &m) { lexicard::ui().message(m); },
                                                reportToPerson());
    QCOMPARE(o.sheets, sheets);
    // The bingo rows keep the text as typed for the messages that quote it.
    QCOMPARE(o.bingoRowsText, message ? QStringLiteral("5") : stored);
    // Two copies, because both keys hold the refused text and each brings its own message.
    // Comparing whole lists also catches a third message or a changed wording.
    const QStringList expected =
        message ? QStringList(2, QStringLiteral("Please enter a positive number")) : QStringList();
    QCOMPARE(ui.messages, expected);
}

// One choice is stored as two booleans, so the pair can contradict itself. The rows cover the four
// combinations and the result expected from each: words are printed only when PrintWords is set
// and PrintDefs is not.
void TestStoredCardOptions::printOptionPairs_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("defs");
    QTest::addColumn<bool>("printWords");
    QTest::newRow("words") << "True"
                           << "False" << true;
    QTest::newRow("definitions") << "False"
                                 << "True" << false;
    QTest::newRow("both set: the later wins") << "True"
                                              << "True" << false;
    QTest::newRow("neither: definitions") << "False"
                                          << "False" << false;
    // Booleans may also be stored as numbers: "-1" counts as true and "0" as false, so this row
    // must end like the first.
    QTest::newRow("numbers") << "-1"
                             << "0" << true;
}

void TestStoredCardOptions::printOptionPairs()
{
    QFETCH(QString, words);
    QFETCH(QString, defs);
    QFETCH(bool, printWords);
    TempStore temp;
    ScriptedUi ui;
    store(QStringLiteral("Bingo Format"), QStringLiteral("PrintWords"), words);
    store(QStringLiteral("Bingo Format"), QStringLiteral("PrintDefs"), defs);
    // The call cards have their own pair of keys. They get the same texts, so that each row proves
    // the rule for both pairs.
    store(QStringLiteral("Bingo Format"), QStringLiteral("PrintWordsCall"), words);
    store(QStringLiteral("Bingo Format"), QStringLiteral("PrintDefsCall"), defs);
    const CardOptions o = readStoredCardOptions([](const QString &m) { lexicard::ui().message(m); },
                                                reportToPerson());
    QCOMPARE(o.printWords, printWords);
    QCOMPARE(o.printWordsCall, printWords);
}

void TestStoredCardOptions::badStoredValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("callCards");  // read before the header keys
    QTest::addColumn<bool>("headerRead"); // whether reading reached the header
    QTest::newRow("check state not a number, Yes") << "CallCheck"
                                                   << "on" << Answer::Yes << true << true;
    // "3" is a readable number, yet it is reported just as "on" is. With Yes the setting is
    // skipped, callCards keeps its fallback of true and reading goes on to the header.
    QTest::newRow("check state out of range, Yes") << "CallCheck"
                                                   << "3" << Answer::Yes << true << true;
    // With No, reading ends at the bad value. CallCheck came before it, so its stored 0 is already
    // in the result, while the header text is still the fallback.
    QTest::newRow("boolean not readable, No") << "PrintWords"
                                              << "maybe" << Answer::No << false << false;
}

void TestStoredCardOptions::badStoredValues()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(Answer, answer);
    QFETCH(bool, callCards);
    QFETCH(bool, headerRead);
    TempStore temp;
    ScriptedUi ui;
    // The answer has to be set before the read, because the question is put and answered while
    // readStoredCardOptions is running.
    ui.defaultAnswer = answer;
    // Stored before the row's own value so that a CallCheck row replaces it. In the PrintWords row
    // the 0 stays, and callCards turning false shows that settings read before the failure are
    // kept.
    store(QStringLiteral("Bingo Format"), QStringLiteral("CallCheck"), QStringLiteral("0"));
    store(QStringLiteral("Bingo Format"), key, value);
    store(QStringLiteral("Header"), QStringLiteral("Text"), QStringLiteral("LOTTO"));
    const CardOptions o = readStoredCardOptions([](const QString &m) { lexicard::ui().message(m); },
                                                reportToPerson());
    // Exactly one question for one bad value, whether the answer lets reading go on or ends it.
    QCOMPARE(ui.reports.size(), 1);
    QVERIFY(ui.reports.first().contains(QStringLiteral("Module: GetLexicardSettings")));
    // A skipped setting keeps its design value.
    QCOMPARE(o.callCards, callCards);
    QCOMPARE(o.headerText, headerRead ? QStringLiteral("LOTTO") : QStringLiteral("BINGO"));
}

QTEST_GUILESS_MAIN(TestStoredCardOptions)
#include "tst_storedcardoptions.moc"
