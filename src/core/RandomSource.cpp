#include "core/RandomSource.h"

#include <chrono>

namespace lexicard {

namespace {

// SplitMix64: tiny, fast and well mixed; its state is a counter, so stirring it with
// the clock simply moves it elsewhere in the sequence.
class SplitMix : public RandomSource
{
public:
    explicit SplitMix(quint64 seed, bool stir) : m_state(seed), m_stir(stir) {}

    float next() override
    {
        // 24 random bits: every value is exact in single precision and below 1.
        return float(nextBits() >> 40) * (1.0f / 16777216.0f);
    }

    int below(int bound) override
    {
        if (bound <= 1)
            return 0;
        // Multiply-shift keeps the bias far below anything a card could show.
        return int((nextBits() >> 32) * quint64(bound) >> 32);
    }

private:
    quint64 nextBits()
    {
        if (m_stir) {
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            m_state ^= quint64(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()) *
                       0xD1B54A32D192ED03ull;
        }
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    quint64 m_state;
    bool m_stir;
};

} // namespace

std::unique_ptr<RandomSource> makeClockRandom()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::make_unique<SplitMix>(
        quint64(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()), true);
}

std::unique_ptr<RandomSource> makeSeededRandom(quint64 seed)
{
    return std::make_unique<SplitMix>(seed, false);
}

} // namespace lexicard
