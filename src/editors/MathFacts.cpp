/*
 * Turns the fact dialog's options into list entries. rewriteRange makes ordered whole bounds from
 * the texts, refusal checks them and the size given by countFacts, and generateFacts builds the
 * entries through makeFact. generateFacts needs a request that refusal has passed: it narrows the
 * bounds to int, and its random draw would never finish a division in a range holding only 0.
 * countFacts and generateFacts have to leave out the same pairs, or the limit check would judge a
 * wrong size.
 */
#include "editors/MathFacts.h"

#include "core/RandomSource.h"
#include "lists/ListFileFormat.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

namespace lexicard::math {

namespace {

constexpr qint64 ShortMin = -32768;
constexpr qint64 ShortMax = 32767;

const QChar divisionSign(0x00F7);

QString problem(int a, const QString &sign, int b)
{
    return QString::number(a) + sign + QString::number(b);
}

// Division rounded toward minus infinity, for counting multiples in a range.
qint64 floorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    // C++ division drops the fraction toward zero, so with a remainder and unlike signs the
    // quotient is one too high: -7 / 2 gives -3 and becomes -4.
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Multiples up to `to` less those below `from`; m must be positive. For m = 3 in 1 to 10 that is 3
// - 0 = 3 (3, 6 and 9). Zero counts as a multiple when the range holds it.
qint64 multiplesIn(qint64 m, qint64 from, qint64 to)
{
    return floorDiv(to, m) - floorDiv(from - 1, m);
}

// Divisions of the range without a remainder.
qint64 exactDivisions(const Range &r)
{
    qint64 count = 0;
    // Each b is taken as a divisor, and its multiples in the range are the dividends it divides
    // evenly. The sign is dropped because b and -b have the same multiples. For 1 to 4 the sum is
    // 4 + 2 + 1 + 1 = 8.
    for (qint64 b = r.from; b <= r.to; ++b) {
        if (b != 0)
            count += multiplesIn(b < 0 ? -b : b, r.from, r.to);
    }
    return count;
}

} // namespace

bool FactOptions::wants(Operation op) const
{
    switch (op) {
    case Operation::Addition:
        return addition;
    case Operation::Subtraction:
        return subtraction;
    case Operation::Multiplication:
        return multiplication;
    case Operation::Division:
        return division;
    }
    return false;
}

Fact makeFact(Operation op, int a, int b, bool fractionsAllowed)
{
    Fact f;
    switch (op) {
    case Operation::Addition:
        f.entry.word = QString::number(qint64(a) + b);
        f.entry.definition = problem(a, QStringLiteral(" + "), b);
        break;
    case Operation::Subtraction:
        f.entry.word = QString::number(qint64(a) - b);
        f.entry.definition = problem(a, QStringLiteral(" - "), b);
        // The entry is filled in even when this is false, so that generateFacts can still use it
        // when negative answers are wanted.
        f.valid = a >= b;
        break;
    case Operation::Multiplication:
        f.entry.word = QString::number(qint64(a) * b);
        f.entry.definition = problem(a, QStringLiteral(" x "), b);
        break;
    case Operation::Division: {
        f.entry.definition = problem(a, QLatin1Char(' ') + divisionSign + QLatin1Char(' '), b);
        const qint64 whole = qint64(a) / b; // toward zero
        const qint64 rest = qint64(a) % b;
        if (rest == 0) {
            f.entry.word = QString::number(whole);
        } else if (fractionsAllowed) {
            // Signs are taken off all three numbers and one is put back in front: -7 and 2 give
            // whole -3 and rest -1, written "-3 1/2". The fraction is not reduced, so 6 and 4 give
            // "1 2/4".
            const qint64 w = whole < 0 ? -whole : whole;
            const qint64 r = rest < 0 ? -rest : rest;
            const qint64 d = b < 0 ? -qint64(b) : b;
            QString text = QString::number(r) + QLatin1Char('/') + QString::number(d);
            if (w > 0)
                text = QString::number(w) + QLatin1Char(' ') + text;
            // The sign comes from the operands because a whole part of 0 carries none: -1 and 2
            // must give "-1/2".
            if ((a < 0) != (b < 0))
                text.prepend(QLatin1Char('-'));
            f.entry.word = text;
        } else {
            // The definition was set before the remainder was known, so the entry is emptied
            // again.
            f.entry = ListEntry{};
            f.valid = false;
        }
        break;
    }
    }
    return f;
}

std::optional<double> numberIn(const QString &text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    // QString reads the plain form with a decimal point; the user's locale is tried only after
    // that fails, for input such as "2,5". The finite check is needed because "inf" and "nan" also
    // parse.
    double value = trimmed.toDouble(&ok);
    if (!ok)
        value = QLocale().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

qint64 roundHalfEven(double value)
{
    // Far outside any range a list can use; kept finite for the checks that follow.
    if (value > 1e15)
        return qint64(1e15);
    if (value < -1e15)
        return qint64(-1e15);
    return qint64(std::nearbyint(value)); // the default rounding mode sends halves to even
}

Range rewriteRange(const QString &fromText, const QString &toText)
{
    Range r;
    r.from = roundHalfEven(numberIn(fromText).value_or(1.0));
    r.to = roundHalfEven(numberIn(toText).value_or(10.0));
    if (r.from > r.to)
        std::swap(r.from, r.to);
    // Made after rounding and swapping, so the texts agree with the numbers: "7.5" and "2" give 2
    // to 8 with the texts "2" and "8".
    r.fromText = QString::number(r.from);
    r.toText = QString::number(r.to);
    return r;
}

qint64 randomCount(const QString &numberText)
{
    const qint64 n = roundHalfEven(numberIn(numberText).value_or(0.0));
    return n < 0 ? 0 : n;
}

qint64 countFacts(const FactOptions &o, const Range &r)
{
    const qint64 n = r.to - r.from + 1;
    const bool zeroInRange = r.from <= 0 && r.to >= 0;
    qint64 total = 0;
    for (Operation op : AllOperations) {
        if (!o.wants(op))
            continue;
        // The number applies to each chosen operation, so 10 with three operations adds 30.
        if (o.random) {
            total += randomCount(o.numberText);
            continue;
        }
        switch (op) {
        case Operation::Addition:
        case Operation::Multiplication:
            total += n * n;
            break;
        case Operation::Subtraction:
            // Without negatives only pairs with a >= b remain: for 1 to 10 that is 10 * 11 / 2 =
            // 55 instead of 100.
            total += o.negative ? n * n : n * (n + 1) / 2;
            break;
        case Operation::Division:
            // With fractions, each dividend goes with each divisor but 0: -1 to 1 gives 3 * 2 = 6.
            total += o.fraction ? n * (n - (zeroInRange ? 1 : 0)) : exactDivisions(r);
            break;
        }
    }
    return total;
}

QString refusal(const FactOptions &o, const Range &r, qint64 firstIndex)
{
    // This check has to come before countFacts, which squares the size of the range and may walk
    // through it. Inside these bounds the square is at most 65536 * 65536, well within 64 bits.
    if (r.from < ShortMin || r.to > ShortMax)
        return QCoreApplication::translate("lexicard::MathFacts",
                                           "Please enter numbers from -32768 to 32767.");
    // Only random mode needs this refusal; going through all combinations simply adds no division
    // for such a range.
    if (o.random && o.division && r.from == 0 && r.to == 0)
        return QCoreApplication::translate("lexicard::MathFacts",
                                           "Division needs a number other than 0 in the range. "
                                           "No facts were added.");
    const qint64 count = countFacts(o, r);
    if (firstIndex + count > MaxListEntries)
        return QCoreApplication::translate("lexicard::MathFacts",
                                           "A list holds at most %1 entries, and these %2 facts "
                                           "would make it longer. No facts were added.")
            .arg(MaxListEntries)
            .arg(count);
    return {};
}

QList<ListEntry> generateFacts(const FactOptions &o, const Range &r, RandomSource &random)
{
    QList<ListEntry> facts;
    facts.reserve(qsizetype(std::min<qint64>(countFacts(o, r), MaxListEntries)));
    const int from = int(r.from);
    const int to = int(r.to);
    const int span = to - from + 1;
    auto draw = [&] { return from + random.below(span); };

    for (Operation op : AllOperations) {
        if (!o.wants(op))
            continue;
        if (o.random) {
            const qint64 count = randomCount(o.numberText);
            for (qint64 i = 0; i < count; ++i) {
                Fact f;
                // Both operands are drawn again until the pair is usable, so exactly `count` facts
                // are added, though the same fact may come twice. A pair of equal numbers other
                // than 0 suits each operation, so a range holding such a number has something to
                // find.
                for (;;) {
                    const int a = draw();
                    const int b = draw();
                    if (op == Operation::Division && b == 0)
                        continue;
                    f = makeFact(op, a, b, o.fraction);
                    if (f.valid || (op == Operation::Subtraction && o.negative))
                        break;
                }
                facts.append(f.entry);
            }
            continue;
        }
        // The first operand changes slowest: 1 to 2 gives 1 + 1, 1 + 2, 2 + 1, 2 + 2.
        for (int a = from; a <= to; ++a) {
            for (int b = from; b <= to; ++b) {
                // Must come before makeFact, which divides by b unchecked.
                if (op == Operation::Division && b == 0)
                    continue;
                const Fact f = makeFact(op, a, b, o.fraction);
                if (f.valid || (op == Operation::Subtraction && o.negative))
                    facts.append(f.entry);
            }
        }
    }
    return facts;
}

} // namespace lexicard::math
