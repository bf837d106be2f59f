#pragma once

#include "lists/ListEntry.h"

#include <QList>
#include <QString>
#include <optional>

namespace lexicard {

class RandomSource;

namespace math {

enum class Operation { Addition, Subtraction, Multiplication, Division };

// The four operations in the order they are generated.
inline constexpr Operation AllOperations[] = {Operation::Addition, Operation::Subtraction,
                                              Operation::Multiplication, Operation::Division};

// What the fact dialog asks for, as its controls hold it.
struct FactOptions
{
    bool addition = true;
    bool subtraction = true;
    bool multiplication = true;
    bool division = true;
    QString fromText = QStringLiteral("1");
    QString toText = QStringLiteral("10");
    bool allCombinations = true; // otherwise random
    bool random = false;
    QString numberText = QStringLiteral("10");
    bool negative = false;
    bool fraction = false;

    bool wants(Operation op) const;
};

// One fact: the answer is the word, the written-out problem the definition. `valid` is
// false for a negative difference and for a division that leaves a fraction while
// fractions are not allowed.
struct Fact
{
    ListEntry entry;
    bool valid = true;
};

// Builds the fact for a and b (b is never 0 for a division). Computed in full: the
// answer of 16-bit operands never overflows.
Fact makeFact(Operation op, int a, int b, bool fractionsAllowed);

// The dialog's number boxes take any number; whole numbers are what they generate.
std::optional<double> numberIn(const QString &text);
// Rounds to the nearest whole number, halves to even.
qint64 roundHalfEven(double value);

// The range the boxes ask for, after the rewriting: a box that holds no number falls
// back to 1 or 10, both are rounded to whole numbers and swapped when from > to.
struct Range
{
    qint64 from = 1;
    qint64 to = 10;
    QString fromText = QStringLiteral("1");
    QString toText = QStringLiteral("10");
};
Range rewriteRange(const QString &fromText, const QString &toText);

// The number of random facts per operation the number box asks for (0 when negative).
qint64 randomCount(const QString &numberText);

// How many entries a request adds, worked out without generating it.
qint64 countFacts(const FactOptions &options, const Range &range);

// Why a request cannot be generated, or an empty text when it can. `firstIndex` is the
// index the first fact would take among the entries.
QString refusal(const FactOptions &options, const Range &range, qint64 firstIndex);

// Every fact of the request, in the order they join the list. `random` is drawn from
// only in random mode.
QList<ListEntry> generateFacts(const FactOptions &options, const Range &range,
                               RandomSource &random);

} // namespace math
} // namespace lexicard
