/*
 * Checks the generator of arithmetic entries, where the word is the answer and the definition is
 * the problem. It follows the path of a request: the typed range is rewritten into a valid one,
 * refusal() says whether the request can be met, and generateFacts() builds the entries from
 * makeFact()-like texts, while countFacts() has to predict their number. Random sources are
 * seeded, so each run sees the same draws. The last two tests store options in a temporary
 * settings store and read them back.
 */
#include "support/ScriptedUi.h"

#include "core/RandomSource.h"
#include "core/SettingsStore.h"
#include "editors/EditorSettings.h"
#include "editors/MathFacts.h"

#include <QTest>
#include <memory>

using namespace lexicard;
using namespace lexicard::math;

// Lets a test data column hold the enum. The macro has to stand outside all namespaces, with the
// full name.
Q_DECLARE_METATYPE(lexicard::math::Operation)

namespace {

// The blanks belong to the sign, so operands can be joined to it directly: "6" + divSign + "2".
const QString divSign = QStringLiteral(" \u00F7 ");

// Sets all four operation flags, so exactly one is on whatever the defaults are; the other options
// keep their defaults.
FactOptions only(Operation op)
{
    FactOptions o;
    o.addition = op == Operation::Addition;
    o.subtraction = op == Operation::Subtraction;
    o.multiplication = op == Operation::Multiplication;
    o.division = op == Operation::Division;
    return o;
}

// "word=definition" for each fact, in order.
QStringList shown(const QList<ListEntry> &facts)
{
    QStringList out;
    // An entry with word "7" and definition "3 + 4" becomes "7=3 + 4", so one comparison covers
    // both texts and the order.
    for (const ListEntry &e : facts)
        out << e.word + QLatin1Char('=') + e.definition;
    return out;
}

} // namespace

class TestMathFacts : public QObject
{
    Q_OBJECT

private slots:
    void factTexts_data()
    {
        QTest::addColumn<Operation>("op");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<bool>("fractions");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("definition");
        QTest::addColumn<bool>("valid");

        QTest::newRow("sum") << Operation::Addition << 3 << 4 << false << "7"
                             << "3 + 4" << true;
        // The texts are built even though the fact is not valid; leaving out negative answers is a
        // separate choice made during generation.
        QTest::newRow("negative difference") << Operation::Subtraction << 3 << 4 << false << "-1"
                                             << "3 - 4" << false;
        QTest::newRow("zero difference") << Operation::Subtraction << 3 << 3 << false << "0"
                                         << "3 - 3" << true;
        QTest::newRow("product, letter x") << Operation::Multiplication << 3 << 4 << false << "12"
                                           << "3 x 4" << true;
        // 16-bit operands, answers past 16 bits.
        QTest::newRow("large product")
            << Operation::Multiplication << 200 << 200 << false << "40000"
            << "200 x 200" << true;
        // 32767 is the largest 16-bit operand; the sum 65534 has to be worked out in a wider type.
        QTest::newRow("large sum") << Operation::Addition << 32767 << 32767 << false << "65534"
                                   << "32767 + 32767" << true;
        QTest::newRow("exact quotient") << Operation::Division << 6 << 2 << false << "3"
                                        << "6" + divSign + "2" << true;
        QTest::newRow("negative quotient") << Operation::Division << -6 << 2 << false << "-3"
                                           << "-6" + divSign + "2" << true;
        // 7 divided by 2 is 3 with remainder 1, written as the whole part, a blank and the
        // fraction.
        QTest::newRow("mixed number") << Operation::Division << 7 << 2 << true << "3 1/2"
                                      << "7" + divSign + "2" << true;
        QTest::newRow("proper fraction") << Operation::Division << 1 << 2 << true << "1/2"
                                         << "1" + divSign + "2" << true;
        // The sign is written once, in front of the whole part, and covers the fraction too: -3
        // 1/2 is -3.5.
        QTest::newRow("negative mixed number") << Operation::Division << -7 << 2 << true << "-3 1/2"
                                               << "-7" + divSign + "2" << true;
        // A negative divisor passes its sign to the answer, while the problem keeps it where it
        // was.
        QTest::newRow("negative divisor") << Operation::Division << 1 << -3 << true << "-1/3"
                                          << "1" + divSign + "-3" << true;
        // Valid is false because 7 divided by 2 leaves a remainder and fractions are off. The
        // empty texts are placeholders that factTexts() does not compare.
        QTest::newRow("fraction refused") << Operation::Division << 7 << 2 << false << ""
                                          << "" << false;
        QTest::newRow("zero divided") << Operation::Division << 0 << 1 << false << "0"
                                      << "0" + divSign + "1" << true;
    }

    void factTexts()
    {
        QFETCH(Operation, op);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(bool, fractions);
        QFETCH(QString, word);
        QFETCH(QString, definition);
        QFETCH(bool, valid);
        const Fact f = makeFact(op, a, b, fractions);
        QCOMPARE(f.valid, valid);
        // The texts of a refused division are left open. A refused subtraction is still compared,
        // which is how the -1 row gets its check.
        if (op != Operation::Division || valid) {
            QCOMPARE(f.entry.word, word);
            QCOMPARE(f.entry.definition, definition);
        }
        QVERIFY(!f.entry.deleted);
    }

    // The lists are in generation order: the first operand changes slowly and the second quickly,
    // so "1 + 3" comes before "2 + 1".
    void allCombinations_data()
    {
        QTest::addColumn<Operation>("op");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<bool>("fraction");
        QTest::addColumn<QStringList>("facts");

        QTest::newRow("1 to 3 addition")
            << Operation::Addition << "1"
            << "3" << false << false
            << QStringList{"2=1 + 1", "3=1 + 2", "4=1 + 3", "3=2 + 1", "4=2 + 2",
                           "5=2 + 3", "4=3 + 1", "5=3 + 2", "6=3 + 3"};
        // Of the nine pairs, 1 - 2, 1 - 3 and 2 - 3 fall away. They are dropped, not turned round,
        // so no answer appears twice for that reason.
        QTest::newRow("subtraction, no negatives")
            << Operation::Subtraction << "1"
            << "3" << false << false
            << QStringList{"0=1 - 1", "1=2 - 1", "0=2 - 2", "2=3 - 1", "1=3 - 2", "0=3 - 3"};
        QTest::newRow("subtraction with negatives")
            << Operation::Subtraction << "1"
            << "3" << true << false
            << QStringList{"0=1 - 1",  "-1=1 - 2", "-2=1 - 3", "1=2 - 1", "0=2 - 2",
                           "-1=2 - 3", "2=3 - 1",  "1=3 - 2",  "0=3 - 3"};
        // 1 by 2, 1 by 3, 2 by 3 and 3 by 2 leave a remainder, so five of the nine pairs remain.
        QTest::newRow("division, no fractions")
            << Operation::Division << "1"
            << "3" << false << false
            << QStringList{"1=1" + divSign + "1", "2=2" + divSign + "1", "1=2" + divSign + "2",
                           "3=3" + divSign + "1", "1=3" + divSign + "3"};
        QTest::newRow("division with fractions")
            << Operation::Division << "1"
            << "3" << false << true
            << QStringList{
                   "1=1" + divSign + "1", "1/2=1" + divSign + "2",   "1/3=1" + divSign + "3",
                   "2=2" + divSign + "1", "1=2" + divSign + "2",     "2/3=2" + divSign + "3",
                   "3=3" + divSign + "1", "1 1/2=3" + divSign + "2", "1=3" + divSign + "3"};
        // Three of the nine pairs divide by 0 and 1 by 2 is not whole, which leaves five. 0 stays
        // allowed as the number being divided.
        QTest::newRow("0 to 2 division skips divisor 0")
            << Operation::Division << "0"
            << "2" << false << false
            << QStringList{"0=0" + divSign + "1", "0=0" + divSign + "2", "1=1" + divSign + "1",
                           "2=2" + divSign + "1", "1=2" + divSign + "2"};
        // The ends are compared as numbers; as text "10" would already come before "9" and nothing
        // would be swapped.
        QTest::newRow("10 to 9 swapped")
            << Operation::Addition << "10"
            << "9" << false << false
            << QStringList{"18=9 + 9", "19=9 + 10", "19=10 + 9", "20=10 + 10"};
        // 2.5 becomes 2 and 3.5 becomes 4, giving the range 2 to 4 and nine products. Rounding
        // halves up would start at 3.
        QTest::newRow("2.5 and 3.5 rounded to even")
            << Operation::Multiplication << "2.5"
            << "3.5" << false << false
            << QStringList{"4=2 x 2",  "6=2 x 3", "8=2 x 4",  "6=3 x 2", "9=3 x 3",
                           "12=3 x 4", "8=4 x 2", "12=4 x 3", "16=4 x 4"};
        // An empty list here does not mean that no facts are made; allCombinations() takes it as
        // the sign to check the fallback range.
        QTest::newRow("not numbers: 1 to 10") << Operation::Addition << "x"
                                              << "" << false << false << QStringList{};
    }

    void allCombinations()
    {
        QFETCH(Operation, op);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, negative);
        QFETCH(bool, fraction);
        QFETCH(QStringList, facts);

        FactOptions o = only(op);
        o.negative = negative;
        o.fraction = fraction;
        const Range range = rewriteRange(from, to);
        // The generator takes a source in every mode, but the expected lists have a fixed order,
        // so the seed must not show in them.
        const auto random = makeSeededRandom(1);
        const QList<ListEntry> made = generateFacts(o, range, *random);
        if (facts.isEmpty()) { // the boxes fall back to 1 and 10
            QCOMPARE(range.fromText, QStringLiteral("1"));
            QCOMPARE(range.toText, QStringLiteral("10"));
            // 1 to 10 on both sides gives 10 x 10 sums.
            QCOMPARE(made.size(), 100);
        } else {
            QCOMPARE(shown(made), facts);
        }
        // The count has to match in every row, the filtered ones for negatives, remainders and
        // divisor 0 included.
        QCOMPARE(countFacts(o, range), qint64(made.size()));
    }

    void rangeRewriting()
    {
        // Already in order as numbers, so it must not be swapped, though "9" sorts after "10" as
        // text.
        QCOMPARE(rewriteRange(QStringLiteral("9"), QStringLiteral("10")).fromText,
                 QStringLiteral("9"));
        const Range swapped = rewriteRange(QStringLiteral("10"), QStringLiteral("9"));
        QCOMPARE(swapped.fromText + QLatin1Char(' ') + swapped.toText, QStringLiteral("9 10"));
        // Halves to even, also below zero.
        QCOMPARE(rewriteRange(QStringLiteral("-2.5"), QStringLiteral("0.5")).fromText,
                 QStringLiteral("-2"));
        // 0.5 goes to the even 0, where rounding up would give 1.
        QCOMPARE(rewriteRange(QStringLiteral("-2.5"), QStringLiteral("0.5")).toText,
                 QStringLiteral("0"));
    }

    // Counting without generating must agree with what generating makes.
    void countsMatchGeneration_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // Crosses zero, so it mixes signs on both operands and has a divisor of 0 to leave out.
        QTest::newRow("negative to positive") << -7 << 9;
        QTest::newRow("negatives only") << -12 << -3;
        // The only divisor is 0, so division can add nothing to the count.
        QTest::newRow("zero alone") << 0 << 0;
    }

    void countsMatchGeneration()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        const Range range = rewriteRange(QString::number(from), QString::number(to));
        // Both switches change how many entries survive, so all four settings are tried on each
        // range.
        for (bool negative : {false, true}) {
            for (bool fraction : {false, true}) {
                FactOptions o;
                o.negative = negative;
                o.fraction = fraction;
                // A new source for each setting keeps the runs independent of each other.
                const auto random = makeSeededRandom(3);
                QCOMPARE(countFacts(o, range), qint64(generateFacts(o, range, *random).size()));
            }
        }
    }

    void randomFacts()
    {
        FactOptions o = only(Operation::Subtraction);
        o.random = true;
        o.allCombinations = false;
        // The number of facts to draw, kept as the text typed.
        o.numberText = QStringLiteral("5");
        const Range range = rewriteRange(QStringLiteral("1"), QStringLiteral("10"));
        const auto random = makeSeededRandom(42);
        const QList<ListEntry> facts = generateFacts(o, range, *random);
        QCOMPARE(facts.size(), 5);
        for (const ListEntry &e : facts) {
            // The draws are random, but with negatives off a pair such as 3 and 8 must not come
            // out as 3 - 8.
            QVERIFY2(e.word.toInt() >= 0, qPrintable(e.definition));
            // The blanks around the minus keep a sign in front of a number from being taken as the
            // operator.
            const QStringList parts = e.definition.split(QStringLiteral(" - "));
            QCOMPARE(parts.size(), 2);
            // Recomputes the answer from the two operands, since random facts cannot be compared
            // with a fixed list.
            QCOMPARE(parts[0].toInt() - parts[1].toInt(), e.word.toInt());
            QVERIFY(parts[0].toInt() >= 1 && parts[0].toInt() <= 10);
            QVERIFY(parts[1].toInt() >= 1 && parts[1].toInt() <= 10);
        }
        // One seed, one set of facts.
        const auto again = makeSeededRandom(42);
        QCOMPARE(shown(generateFacts(o, range, *again)), shown(facts));

        // Random divisions: never by 0, never a fraction unless allowed.
        FactOptions d = only(Operation::Division);
        d.random = true;
        d.numberText = QStringLiteral("50");
        const auto draws = makeSeededRandom(7);
        // The range holds 0 and pairs such as 2 and 3, so unusable draws are bound to be possible.
        const QList<ListEntry> divisions =
            generateFacts(d, rewriteRange(QStringLiteral("-3"), QStringLiteral("3")), *draws);
        // The full number is required, so a draw that cannot be used has to be made up for, not
        // just left out.
        QCOMPARE(divisions.size(), 50);
        for (const ListEntry &e : divisions) {
            // A slash occurs only in the answer of a division that leaves a remainder.
            QVERIFY2(!e.word.contains(QLatin1Char('/')), qPrintable(e.definition));
            // The sign is part of the ending looked for, so only a divisor of exactly 0 matches,
            // not one that merely ends in 0.
            QVERIFY2(!e.definition.endsWith(divSign + QLatin1Char('0')), qPrintable(e.definition));
        }
    }

    void refusals_data()
    {
        QTest::addColumn<bool>("random");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("number");
        // How many places in the list are taken before the first new entry; it counts towards the
        // limit.
        QTest::addColumn<int>("firstIndex");
        QTest::addColumn<QString>("startOfMessage"); // empty: generated

        // Four operations over 1 to 91: 8281 sums, 4186 differences, 8281 products and
        // 429 exact quotients, 21177 entries.
        QTest::newRow("fits") << false << "1"
                              << "91"
                              << "" << 0 << "";
        // 11590 + 21177 = 32767, exactly the limit, which is still accepted.
        QTest::newRow("fits after the list") << false << "1"
                                             << "91"
                                             << "" << 11590 << "";
        // 11591 + 21177 = 32768, so a single entry too many refuses the whole request.
        QTest::newRow("one past the limit") << false << "1"
                                            << "91"
                                            << "" << 11591 << "A list holds at most 32767 entries";
        // The number applies to each operation: 4 x 8192 = 32768, one above the limit. 8191 would
        // give 32764 and fit.
        QTest::newRow("random count") << true << "1"
                                      << "10"
                                      << "8192" << 0 << "A list holds at most 32767 entries";
        // Drawing again can never produce a divisor here, so the request has to be refused before
        // generation starts.
        QTest::newRow("random division over 0 to 0")
            << true << "0"
            << "0"
            << "1" << 0 << "Division needs a number other than 0";
        // All combinations of this range would break the entry limit too, so the message shows
        // that the range is judged first.
        QTest::newRow("beyond 16 bits") << false << "1"
                                        << "40000"
                                        << "" << 0 << "Please enter numbers from -32768 to 32767";
    }

    void refusals()
    {
        QFETCH(bool, random);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, number);
        QFETCH(int, firstIndex);
        QFETCH(QString, startOfMessage);
        // The operation flags keep their defaults, with all four on, which the numbers in the
        // table depend on.
        FactOptions o;
        o.random = random;
        o.allCombinations = !random;
        o.numberText = number;
        // Asked with the rewritten range, as generation would use it, and answered with an empty
        // text when nothing stands in the way.
        const QString refused = refusal(o, rewriteRange(from, to), firstIndex);
        if (startOfMessage.isEmpty())
            QVERIFY2(refused.isEmpty(), qPrintable(refused));
        else
            QVERIFY2(refused.startsWith(startOfMessage), qPrintable(refused));
    }

    void storedOptions()
    {
        // Has to come before the first read, so that the defaults are seen and not settings stored
        // elsewhere.
        test::TempStore store;
        // Nothing stored: the design values.
        const FactOptions first = mathsettings::read();
        QVERIFY(first.addition && first.subtraction && first.multiplication && first.division);
        QCOMPARE(first.fromText, QStringLiteral("1"));
        QCOMPARE(first.toText, QStringLiteral("10"));
        QVERIFY(first.allCombinations && !first.random);
        QCOMPARE(first.numberText, QStringLiteral("10"));
        QVERIFY(!first.negative && !first.fraction);

        // Starts from the values read, so only the options changed below can differ from the
        // defaults when read back.
        FactOptions changed = first;
        changed.subtraction = false;
        changed.fromText = QStringLiteral("2.5");
        changed.random = true;
        changed.allCombinations = false;
        changed.fraction = true;
        QVERIFY(mathsettings::write(changed));
        // Reads the raw text past mathsettings, which pins the stored form itself. "<absent>"
        // tells a key that was never written from one stored empty.
        auto stored = [](const char *section, const char *key) {
            return settings::read(settings::MathListApp, QString::fromLatin1(section),
                                  QString::fromLatin1(key), QStringLiteral("<absent>"));
        };
        // Two forms are in use: the operation and format ticks are stored as "1" or "0", the
        // choice between all and random as "True" or "False".
        QCOMPARE(stored("Type", "Subtraction"), QStringLiteral("0"));
        QCOMPARE(stored("Type", "Addition"), QStringLiteral("1"));
        QCOMPARE(stored("Range", "From"), QStringLiteral("2.5"));
        QCOMPARE(stored("Options", "All"), QStringLiteral("False"));
        QCOMPARE(stored("Options", "Random"), QStringLiteral("True"));
        QCOMPARE(stored("Format", "Fraction"), QStringLiteral("1"));
        // Reading back proves that both directions agree on those forms.
        const FactOptions back = mathsettings::read();
        QVERIFY(!back.subtraction && back.random && back.fraction);
        QCOMPARE(back.fromText, QStringLiteral("2.5"));

        // A value that is not of its form gives the default.
        settings::write(settings::MathListApp, QStringLiteral("Type"), QStringLiteral("Division"),
                        QStringLiteral("yes"));
        // The default for division is on. Treating each text other than "1" as off would fail
        // here.
        QVERIFY(mathsettings::read().division);
    }

    void saveOrderTicks()
    {
        test::TempStore store;
        const saveorder::Ticks first = saveorder::read(saveorder::EditorSection);
        // With nothing stored, alphabetical order is ticked and entry order is not.
        QVERIFY(first.alphabetical && !first.entry);
        // The values are alphabetical first, then entry, the reverse of the defaults, so a write
        // without effect would show.
        QVERIFY(saveorder::write(saveorder::EditorSection, {false, true}));
        // The default is empty, so a key that was never written cannot pass for "True".
        QCOMPARE(settings::read(settings::WordListApp, QStringLiteral("SaveOptions"),
                                QStringLiteral("SaveEntryMenu"), QString()),
                 QStringLiteral("True"));
        const saveorder::Ticks back = saveorder::read(saveorder::EditorSection);
        QVERIFY(!back.alphabetical && back.entry);
    }
};

// Runs with a QCoreApplication only, so no test in this class may create a widget.
QTEST_GUILESS_MAIN(TestMathFacts)
#include "tst_mathfacts.moc"
