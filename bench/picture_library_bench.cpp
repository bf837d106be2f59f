// The picture library: a language's index read on its first search, then searches as
// a person types a word letter by letter, over the whole library.
// Run from a Release build: lexicard-picture-library-bench [repeats]

#include "core/ProgramDir.h"
#include "editors/PictureLibrary.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

using namespace lexicard;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    if (!PictureLibrary(pictureLibraryDirectory()).isAvailable()) {
        std::fprintf(stderr, "no picture library: build the picture_library target first\n");
        return 1;
    }
    const struct
    {
        const char *language;
        const char *word;
    } cases[] = {{"en", "elephant"}, {"fr", "éléphant"}, {"de", "Elefant"}, {"ja", "ぞう"},
                 {"hi", "हाथी"}};

    for (const auto &c : cases) {
        const QString language = QString::fromLatin1(c.language);
        const QString word = QString::fromUtf8(c.word);
        qint64 firstBest = -1;
        qint64 keyBest = -1, keyWorst = 0;
        qsizetype found = 0;
        for (int r = 0; r < repeats; ++r) {
            PictureLibrary library(pictureLibraryDirectory());
            QElapsedTimer timer;
            timer.start();
            library.search(word.left(1), language); // reads the index
            const qint64 first = timer.nsecsElapsed();
            firstBest = firstBest < 0 ? first : std::min(firstBest, first);
            // Every keystroke of the word, each a search of the whole library.
            for (qsizetype n = 1; n <= word.size(); ++n) {
                timer.restart();
                found = library.search(word.left(n), language).size();
                const qint64 key = timer.nsecsElapsed();
                keyBest = keyBest < 0 ? key : std::min(keyBest, key);
                keyWorst = std::max(keyWorst, key);
            }
        }
        std::printf("%s \"%s\": first search (index read) %.1f ms; a keystroke %.2f to %.2f ms; "
                    "%lld pictures for the whole word\n",
                    c.language, c.word, double(firstBest) / 1e6, double(keyBest) / 1e6,
                    double(keyWorst) / 1e6, static_cast<long long>(found));
    }
    return 0;
}
