// Word list editor timings on the largest list: open, save in both orders, search and
// select. Run from a Release build: lexicard-editor-bench [repeats]
// Without a display it runs offscreen.

#include "core/UserInterface.h"
#include "editors/ui/WordListEditor.h"
#include "editors/ui/ListBoxes.h"
#include "lists/ListDocument.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

using namespace lexicard;

// The editor's entry list.
using ListBox = QListView;

namespace {

// Best of `repeats` runs, in milliseconds of wall time and of CPU time (the machine is
// shared, so the CPU time is the steadier figure).
struct Timing
{
    double wall = 1e300;
    double cpu = 1e300;
};

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

Timing best(int repeats, const std::function<void()> &work,
            const std::function<void()> &prepare = {})
{
    Timing fastest;
    for (int i = 0; i < repeats; ++i) {
        if (prepare)
            prepare(); // not timed
        QElapsedTimer timer;
        const double cpuStart = cpuMs();
        timer.start();
        work();
        fastest.wall = std::min(fastest.wall, timer.nsecsElapsed() / 1e6);
        fastest.cpu = std::min(fastest.cpu, cpuMs() - cpuStart);
    }
    return fastest;
}

void report(const char *what, const Timing &t, double divide = 1)
{
    std::printf("%s: %.3f ms (CPU %.3f ms)\n", what, t.wall / divide, t.cpu / divide);
}

// 32,767 made-up words in no particular order, each with a definition of a few words.
void writeBigList(const QString &path, int count)
{
    QByteArray out = "20\r\n60\r\n" + QByteArray::number(count) + "\r\n";
    quint32 state = 12345;
    for (int i = 0; i < count; ++i) {
        state = state * 1103515245u + 12345u;
        const QByteArray word =
            "w" + QByteArray::number(state % 1000003) + "x" + QByteArray::number(i);
        out += "\"" + word + "\"\r\n\"the meaning of " + word + ", a made-up word\"\r\n";
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    file.write(out);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    HeadlessUserInterface quiet;
    setUi(&quiet);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.dat"));
    const int count = 32767;
    writeBigList(path, count);

    ListDocument list;
    WordListEditor editor(list);
    editor.show();
    list.setPath(path);
    report("open 32,767 entries into the shown editor", best(repeats, [&] {
               list.load();
               QCoreApplication::processEvents();
           }));
    auto *box = editor.findChild<ListBox *>(QStringLiteral("DatabaseBox"));
    const QAbstractItemModel *shown = box->model();
    if (shown->rowCount() != count)
        std::fprintf(stderr, "the editor shows %d entries\n", shown->rowCount());

    // The list as written: no order. Its first alphabetical save sorts every row.
    const QList<EditorRow> unordered = editor.rows();
    report("  alphabetical order of rows in no order",
           best(repeats, [&] { alphabeticalRows(unordered); }));

    report("save in entry order (write and load again)",
           best(repeats, [&] { saveWordList(list, editor.rows(), false); }));
    report("save in alphabetical order (sort, write and load again)",
           best(repeats, [&] { saveWordList(list, editor.rows(), true); }));
    // The first alphabetical save of a list in no order sorts every row.
    report("save in alphabetical order, the list in no order",
           best(
               repeats, [&] { saveWordList(list, editor.rows(), true); },
               [&] {
                   writeBigList(path, count);
                   list.load();
               }));
    // As a person saves: Ctrl+S with the last entry chosen, the same position chosen
    // again after the load, and the window brought up to date.
    report("Save of the File menu, alphabetical, the window updated", best(repeats, [&] {
               box->setCurrentIndex(shown->index(count - 1, 0));
               editor.save();
               QCoreApplication::processEvents();
           }));
    if (box->currentIndex().row() != count - 1)
        std::fprintf(stderr, "Save did not keep the position\n");

    // A save ends by loading the list again; what is left is the save's own work.
    const QList<EditorRow> rows = editor.rows();
    report("  the editor's rows", best(repeats, [&] { editor.rows(); }));
    report("  alphabetical order of rows already in that order",
           best(repeats, [&] { alphabeticalRows(rows); }));
    report("  the load that ends a save", best(repeats, [&] { list.load(); }));

    // The file is now in alphabetical order, so the binary search applies.
    const QString middle = shown->index(count / 2, 0).data().toString();
    report("find and select a word (binary search)",
           best(repeats, [&] { findListItem(middle, *box); }));
    report("look for a word that is not there (search, then the exact look)",
           best(repeats, [&] { findListItem(QStringLiteral("no such word"), *box); }));
    report("select an entry and show it",
           best(repeats,
                [&] {
                    box->setCurrentIndex(shown->index(count - 1, 0));
                    box->setCurrentIndex(shown->index(0, 0));
                }),
           2);
    setUi(nullptr);
    return 0;
}
