// The clip art gallery: the scan of every drawing's metadata that the first showing of
// "Select Image" starts in the background, then a search of the drawings' words, then
// the thumbnails of one category drawn on one thread.
// Run from a Release build: lexicard-clipart-gallery-bench [repeats] [gallery folder]
// To measure a cold scan, drop the gallery's files from the page cache first
// (bench/evict-files.py FOLDER does it for one folder's files).

#include "editors/ClipArtGallery.h"
#include "editors/ui/ClipArtBrowser.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>

#include <algorithm>
#include <cstdio>
#include <ctime>

using namespace lexicard;

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Many drawings name gradients and patterns Qt's SVG renderer does not have.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const QString root = argc > 2 ? QString::fromLocal8Bit(argv[2]) : clipArtDirectory();
    if (root.isEmpty()) {
        std::fprintf(stderr, "no clip art gallery: install openclipart-svg or name a folder\n");
        return 1;
    }
    for (int r = 0; r < repeats; ++r) {
        QElapsedTimer timer;
        timer.start();
        const std::clock_t cpuStart = std::clock();
        const ClipArtContents contents = scanClipArt(root);
        const qint64 scan = timer.nsecsElapsed();
        const double cpu = double(std::clock() - cpuStart) * 1000.0 / CLOCKS_PER_SEC;
        timer.restart();
        qsizetype found = 0;
        for (const char *word : {"c", "ca", "cat", "apple", "flag", "zzz"})
            found += contents.search(QString::fromLatin1(word)).size();
        const qint64 search = timer.nsecsElapsed();
        std::printf("scan %.0f ms (%.0f ms of CPU): %lld public domain drawings in %lld "
                    "categories, %d left out, "
                    "%.1f MB of file heads read; 6 searches %.2f ms (%lld found)\n",
                    double(scan) / 1e6, cpu, static_cast<long long>(contents.drawings.size()),
                    static_cast<long long>(contents.categories.size()), contents.leftOut,
                    double(contents.bytesRead) / 1e6, double(search) / 1e6,
                    static_cast<long long>(found));
        if (r > 0)
            continue;
        for (const char *category : {"animals", "food/fruit"}) {
            const QList<int> drawings = contents.drawingsIn(QString::fromLatin1(category));
            timer.restart();
            int drawn = 0;
            for (const int i : drawings)
                drawn += clipArtThumbnail(contents.drawings.at(i).path, 48).isNull() ? 0 : 1;
            std::printf("  %s: %lld thumbnails in %.0f ms (%d drawn)\n", category,
                        static_cast<long long>(drawings.size()), double(timer.nsecsElapsed()) / 1e6,
                        drawn);
        }
    }
    return 0;
}
