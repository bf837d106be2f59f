// Importing the largest list: a 32,767-line CSV file read, recognised and saved as a
// word list. Run from a Release build: lexicard-import-bench [repeats]

#include "lists/ListFileFormat.h"
#include "lists/ListImport.h"
#include "lists/ListWriters.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace lexicard;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("big.csv"));
    {
        // The definitions hold a comma, so they are quoted to stay one field; the header row gives
        // detectImport something to recognise.
        QByteArray bytes = "Word,Definition\r\n";
        for (int i = 0; i < MaxListEntries; ++i)
            bytes += "word" + QByteArray::number(i) + ",\"the definition of word"
                     + QByteArray::number(i) + ", a little longer\"\r\n";
        QFile file(csv);
        // A short write counts as a failure too, since a cut-off file would give a false timing.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
    }

    // -1 means no run yet, so the first time is taken as it is.
    qint64 best = -1;
    qsizetype taken = 0;
    for (int r = 0; r < repeats; ++r) {
        QElapsedTimer timer;
        timer.start();
        // The timed part runs from reading the file to saving the list. What detection decides
        // about the header row is passed straight on to readImport.
        const ImportSource source = detectImport(readListFile(csv), csv);
        const ImportResult result = readImport(source, source.headerLikely);
        QList<ListEntry> entries;
        entries.reserve(result.entries.size());
        for (const ImportedEntry &e : result.entries)
            entries << ListEntry{e.word, e.definition, 0};
        // The same name on each run, so later runs write over the file of the first.
        writeWordListFile(dir.filePath(QStringLiteral("big.DAT")), entries);
        const qint64 ns = timer.nsecsElapsed();
        best = best < 0 ? ns : std::min(best, ns);
        taken = result.entries.size();
    }
    std::printf("import a %lld-line CSV file and save it as a word list: %.1f ms (best of %d)\n",
                static_cast<long long>(taken), double(best) / 1e6, repeats);
    return 0;
}
