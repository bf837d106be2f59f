// Word transfer timings: every entry of the largest list copied into a new destination
// and saved, through the real window (offscreen unless a display is set).
// Run from a Release build: lexicard-transfer-bench [repeats]

#include "core/SettingsStore.h"
#include "editors/WordTransfer.h"
#include "editors/ui/WordTransferWindow.h"
#include "lists/ListFileFormat.h"
#include "lists/ListDocument.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace lexicard;

namespace {

// Made-up syllable words in no order, so the alphabetical save has real sorting to do.
QByteArray makeList(int count)
{
    // bounded(16) below indexes this array, so it must keep sixteen entries.
    static const char *syllables[] = {"ba", "ce", "di", "fo", "gu", "ha", "je", "ki",
                                      "lo", "mu", "na", "pe", "qui", "ro", "su", "ta"};
    QRandomGenerator random(7);
    ListItemWriter out;
    out.number(16);
    out.number(60);
    out.number(count);
    for (int i = 0; i < count; ++i) {
        QString word;
        // The bound is drawn anew at every test, so a word has three to five syllables: s = 3
        // passes on a draw of 1 or 2, s = 4 only on a 2, and s = 5 never. Words may repeat.
        for (int s = 0; s < 3 + int(random.bounded(3)); ++s)
            word += QLatin1String(syllables[random.bounded(16)]);
        // Every third entry, from the first, gets a capital ("bacedi" becomes "Bacedi"), so the
        // sort meets mixed case.
        out.text(i % 3 ? word : word.at(0).toUpper() + word.mid(1));
        out.text(QStringLiteral("the meaning of %1, as a teacher would put it").arg(word));
    }
    return encodeListText(out.content());
}

struct Run
{
    // Milliseconds for each step.
    double show = 0, add = 0, saveAlpha = 0, saveEntry = 0;
};

Run runOnce(const QString &source, const QString &destination)
{
    // An earlier run leaves its file here; removing it gives each run a new destination and the
    // same work.
    QFile::remove(destination);
    ListDocument list;
    list.setPath(source);
    list.load();
    ListDocument target;
    target.setPath(destination);

    Run r;
    // Made before the timer starts, so only showing it is timed.
    WordTransferWindow window(list, target);
    QElapsedTimer t;
    t.start();
    window.showTransfer();
    r.show = t.nsecsElapsed() / 1e6;

    // Outside the timed part, which covers the copying alone.
    window.sourceList()->selectAll();
    t.restart();
    window.addChosenWords();
    r.add = t.nsecsElapsed() / 1e6;

    t.restart();
    window.save(); // alphabetical, as the window starts
    r.saveAlpha = t.nsecsElapsed() / 1e6;

    // Switching the order is not timed. The save after it writes the words that the first save has
    // already stored.
    window.chooseEntryOrder();
    t.restart();
    window.save();
    r.saveEntry = t.nsecsElapsed() / 1e6;
    window.hide();
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

    QTemporaryDir dir;
    settings::setStoreDirectory(dir.path()); // the order marks, not the user's own
    const QString source = dir.filePath(QStringLiteral("source.dat"));
    const QString destination = dir.filePath(QStringLiteral("destination.dat"));
    writeListFile(source, makeList(MaxListEntries));

    // Each field keeps its own minimum, so the four may come from different runs, while bestTotal
    // comes from a single one. With add 10 and save 50, then add 12 and save 45, the bests are 10
    // and 45 but the total is 57, not 55.
    Run best{1e300, 1e300, 1e300, 1e300};
    double bestTotal = 1e300;
    for (int i = 0; i < repeats; ++i) {
        const Run r = runOnce(source, destination);
        best.show = std::min(best.show, r.show);
        best.add = std::min(best.add, r.add);
        best.saveAlpha = std::min(best.saveAlpha, r.saveAlpha);
        best.saveEntry = std::min(best.saveEntry, r.saveEntry);
        bestTotal = std::min(bestTotal, r.add + r.saveAlpha);
    }
    // runOnce deletes the destination only at its start, so the file of the last run is still here
    // to be read back and counted.
    ListDocument check;
    readTransferList(check, destination);
    std::printf("entries in the saved destination: %lld\n",
                static_cast<long long>(check.entries().size()));
    std::printf("best of %d runs, %d entries:\n", repeats, MaxListEntries);
    std::printf("  show the window (load the open list)               %8.1f ms\n", best.show);
    std::printf("  add every entry                                    %8.1f ms\n", best.add);
    std::printf("  save in alphabetical order (and reload)            %8.1f ms\n", best.saveAlpha);
    std::printf("  save in entry order (and reload)                   %8.1f ms\n", best.saveEntry);
    std::printf("  add + alphabetical save                            %8.1f ms\n", bestTotal);
    return 0;
}
