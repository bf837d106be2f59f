#pragma once

#include <QtGlobal>

#include <memory>

namespace lexicard {

// Where the card generators get their random numbers. The program uses a clock-stirred
// source; tests and lexicard-render --seed use a seeded one so a set can be made again.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // The next uniform number, 0 <= x < 1, single precision.
    virtual float next() = 0;
    // A uniform whole number, 0 <= n < bound (bound >= 1).
    virtual int below(int bound) = 0;
};

// A uniform generator whose state is stirred with the time of day before every number.
std::unique_ptr<RandomSource> makeClockRandom();
// The same generator without the stirring: the same seed gives the same numbers.
std::unique_ptr<RandomSource> makeSeededRandom(quint64 seed);

} // namespace lexicard
