// Card generation timings: a flash set from the largest list, a thousand bingo sheets.
// Run from a Release build: lexicard-cards-bench [repeats]

#include "core/UserInterface.h"
#include "cards/BingoGame.h"
#include "cards/CardGenerator.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace lexicard;

namespace {

// Lets events run for real, as the window does, and counts how often.
class PumpingUi final : public HeadlessUserInterface
{
public:
    int pumps = 0;
    void processEvents() override
    {
        ++pumps;
        QCoreApplication::processEvents();
    }
};

ListContent makeList(int count)
{
    ListContent list;
    list.path = QStringLiteral("bench.dat");
    // entryCount is a short, so count may be at most 32767, the size the flash timing uses.
    list.entryCount = short(count);
    list.entries.reserve(count);
    for (int i = 0; i < count; ++i)
        list.entries.append({QStringLiteral("word%1").arg(i),
                                 QStringLiteral("the definition of word%1, a little longer").arg(i),
                                 0});
    return list;
}

// Best of `repeats` runs, in milliseconds.
double best(int repeats, const std::function<void()> &work)
{
    // Larger than a real timing, so the first run replaces it. repeats must be at least 1, or this
    // value itself would be returned.
    double fastest = 1e300;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        fastest = std::min(fastest, timer.nsecsElapsed() / 1e6);
    }
    return fastest;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // atoi gives 0 for text that is not a number, so max turns "abc" or "0" into one run.
    const int repeats = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    PumpingUi pumping;
    // The interface is a local of main, so it is taken out again with setUi(nullptr) before main
    // returns.
    setUi(&pumping);
    CardGenerator generator(makeSeededRandom(1));

    const ListContent big = makeList(32767);
    CardOptions flash;
    flash.flashCols = 5;
    flash.replace = true;
    CardSet set;
    std::printf("flash set, 32767 entries, 5 columns, words blanked: %.1f ms\n",
                best(repeats, [&] { generator.createSet(big, flash, set); }));

    // Times one bingo case; the list and options are built outside the timed work, which covers
    // createSet alone.
    auto bingo = [&](int entries, bool header) {
        const ListContent list = makeList(entries);
        CardOptions options;
        options.flash = false;
        options.sheets = 1000;
        options.headerCheck = header;
        pumping.pumps = 0;
        // Timed in a statement of its own: the order in which printf's arguments are evaluated is
        // unspecified, so pumps might otherwise be read before the runs. The count covers all the
        // repeats, not just the fastest.
        const double ms = best(repeats, [&] { generator.createSet(list, options, set); });
        std::printf(
            "1000 bingo sheets 5 x 5 from %d entries, %s: %.1f ms (%d event pumps in %d runs)\n",
            entries, header ? "header letters" : "whole list", ms, pumping.pumps, repeats);
    };
    bingo(75, true);
    bingo(75, false);
    bingo(25, false);

    // The game forecast: 10,000 games of 30 cards 5 x 5, BINGO bands, free space.
    {
        const ListContent list = makeList(75);
        CardOptions options;
        options.flash = false;
        options.sheets = 30;
        options.headerCheck = true;
        options.freeSpace = true;
        CardSet cards;
        generator.createSet(list, options, cards);
        const std::vector<PlayCard> play = playCards(cards, options);
        const DistinctWords words(list.entries, list.entryCount, list.kind);
        GameForecast f;
        const double ms = best(repeats, [&] {
            // A new generator from the set's number on each run, so the repeats start from the
            // same seed and play the same games; f keeps the result of the last one.
            const auto random = makeSeededRandom(quint64(cards.number));
            f = simulateGames(play, words.firsts(), 10000, *random);
        });
        std::printf("forecast, 10000 games of 30 cards 5 x 5 from 75 words: %.1f ms "
                    "(median %d, p10 %d, p90 %d, ties %.3f)\n",
                    ms, f.medianCalls, f.p10, f.p90, f.tieChance);
    }

    // What one pump costs here, to show why the generator pumps by time, not per draw.
    const int calls = 25000;
    const double perPump = best(repeats, [&] {
        for (int i = 0; i < calls; ++i)
            QCoreApplication::processEvents();
    });
    std::printf("%d bare event pumps (one per draw of 1000 sheets): %.1f ms\n", calls, perPump);
    setUi(nullptr);
    return 0;
}
