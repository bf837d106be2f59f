// Speed and memory of the printed pages: a flash set of the largest list a file can
// hold, and a large bingo set with its call list. Prints one line per figure.
//
//   lexicard-print-bench [--entries N] [--pdf FILE] [--sheets S]
#include "cards/CardGenerator.h"
#include "lists/ListDocument.h"
#include "print/DocumentBuilder.h"
#include "output/Output.h"
#include "print/PrintSurface.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>

using namespace lexicard;

namespace {

// Words and definitions of a realistic length, all different.
QList<ListEntry> makeEntries(int count)
{
    static const char *const syllables[] = {"ba", "ko", "ri", "tu", "me",
                                            "sa", "lo", "ne", "vi", "da"};
    QList<ListEntry> entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        QString word;
        // Spells i + 1 by its decimal digits, last digit first: i = 11 gives 12, so digit 2 then
        // digit 1, "riko". The syllables differ and all have two letters, so different numbers
        // give different words; starting at 1 avoids an empty word.
        for (int n = i + 1; n > 0; n /= 10)
            word += QLatin1String(syllables[n % 10]);
        entries.append(ListEntry{
            word, QStringLiteral("the meaning of %1 in a sentence of about ten words").arg(word),
            0});
    }
    return entries;
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes. It is a high-water mark that never falls, so the figure
    // at the end includes the flash part.
    return usage.ru_maxrss / 1024.0;
}

void report(const char *what, double value, const char *unit)
{
    std::printf("%-44s %10.1f %s\n", what, value, unit);
    // Flushed so that each figure shows at once, also when the output goes to a pipe.
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    // Set before the application is made, since Qt chooses its platform there.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    keepLargeBuffersInHeap();
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("entries"), QStringLiteral("Entries of the flash list."),
                      QStringLiteral("N"), QStringLiteral("32767")});
    parser.addOption({QStringLiteral("sheets"), QStringLiteral("Bingo sheets."),
                      QStringLiteral("S"), QStringLiteral("1000")});
    parser.addOption({QStringLiteral("pdf"), QStringLiteral("Keep the flash PDF here."),
                      QStringLiteral("FILE")});
    parser.addHelpOption();
    parser.process(app);
    const int entryCount = parser.value(QStringLiteral("entries")).toInt();

    // Flash cards, 5 × 5.
    ListContent list;
    list.entries = makeEntries(entryCount);
    // Capped before the cast: 40000 would turn into -25536 as a short, while the cap gives 32767.
    list.entryCount = short(std::min(entryCount, 32767));
    list.kind = WordListKind;
    list.path = QStringLiteral("bench.dat");
    CardOptions options;
    CardSet set;
    CardGenerator generator(makeSeededRandom(1));
    // Made before the timer starts, so the build figure leaves out card generation.
    generator.createFlashCards(list, options, set);

    PrintSurface surface;
    QElapsedTimer timer;
    timer.start();
    const BuildResult flash = buildDocument(surface, set, options, listInput(list));
    report("flash document build", double(timer.nsecsElapsed()) / 1e6, "ms");
    report("flash pages", flash.pageCount, "pages");

    QImage screen(1224, 1584, QImage::Format_ARGB32_Premultiplied);
    // 3780 dots per metre is 96 per inch (3780 x 0.0254 = 96.01), to agree with the 96 in the
    // scale passed to renderPage.
    screen.setDotsPerMeterX(3780);
    screen.setDotsPerMeterY(3780);
    QPainter painter(&screen);
    surface.renderPage(painter, 0, 96.0 / 1440); // warm the glyph caches
    timer.restart();
    const int paints = 50;
    // Fifty pages in a row past the front pages, rather than one page over and over; the report
    // divides by the same count.
    for (int i = 0; i < paints; ++i)
        surface.renderPage(painter, flash.FrontPageCount + i, 96.0 / 1440);
    painter.end();
    report("one page painted at 100 %", double(timer.nsecsElapsed()) / 1e6 / paints, "ms");

    QTemporaryDir dir;
    // Without --pdf the file goes into the temporary folder and is deleted with it at the end.
    const QString pdf = parser.isSet(QStringLiteral("pdf"))
                            ? parser.value(QStringLiteral("pdf"))
                            : dir.filePath(QStringLiteral("flash.pdf"));
    timer.restart();
    writePdf(surface, pdf, QStringLiteral("Lexicard flash cards"));
    report("whole flash PDF", double(timer.nsecsElapsed()) / 1e6, "ms");
    report("peak memory after flash", peakMegabytes(), "MB");

    // Bingo: 1,000 sheets of 5 × 5 from 75 entries, header letters, call cards and list.
    list.entries = makeEntries(75);
    list.entryCount = 75;
    CardOptions bingo;
    bingo.flash = false;
    bingo.sheets = parser.value(QStringLiteral("sheets")).toInt();
    bingo.headerCheck = true;
    bingo.freeSpace = true;
    bingo.callList = true;
    bingo.title = QStringLiteral("Unit 3 Words");
    CardSet bingoSet;
    timer.restart();
    generator.createBingoCards(list, bingo, bingoSet);
    // Call cards go into the same set as the sheets, and both are timed as one figure.
    generator.createCallCards(list, bingo, bingoSet);
    const double setMs = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    // Builds into the surface that held the flash document, so the painting and PDF of that one
    // have to be done before this.
    const BuildResult sheets = buildDocument(surface, bingoSet, bingo, listInput(list));
    const double documentMs = double(timer.nsecsElapsed()) / 1e6;
    report("bingo set (cards and call cards)", setMs, "ms");
    report("bingo document (sheets, call cards, list)", documentMs, "ms");
    report("bingo set and document", setMs + documentMs, "ms");
    report("bingo pages", sheets.pageCount, "pages");
    report("peak memory at the end", peakMegabytes(), "MB");
    return 0;
}
