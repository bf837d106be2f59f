// Word list editor timings on the largest list: open, save in both orders, search and
// select. Run from a Release build: lexicard-editor-bench [repeats]
// Without a display it runs offscreen.

#include "core/UserInterface.h"
#include "editors/ui/DatabaseEditor.h"
#include "editors/ui/ListBoxes.h"
#include "lists/OpenList.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace lexicard;

namespace {

// Best of `repeats` runs, in milliseconds.
double best(int repeats, const std::function<void()> &work)
{
    double fastest = 1e300;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        fastest = std::min(fastest, timer.nsecsElapsed() / 1e6);
    }
    return fastest;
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

    DatabaseEditor editor;
    editor.show();
    OpenList &list = openList();
    list.CurrentListPath = path;
    std::printf("open %d entries into the shown editor: %.1f ms\n", count, best(repeats, [&] {
                    list.LoadDatabase();
                    QCoreApplication::processEvents();
                }));
    const auto *box = editor.findChild<QListWidget *>(QStringLiteral("DatabaseBox"));
    if (box->count() != count)
        std::fprintf(stderr, "the editor shows %d entries\n", int(box->count()));

    std::printf("save in entry order (write and load again): %.1f ms\n",
                best(repeats, [&] { SaveDatabase(editor.rows(), false); }));
    std::printf("save in alphabetical order (sort, write and load again): %.1f ms\n",
                best(repeats, [&] { SaveDatabase(editor.rows(), true); }));

    // A save ends by loading the list again; what is left is the save's own work.
    const QList<EditorRow> rows = editor.rows();
    std::printf("  of which the editor's rows %.1f ms, their alphabetical order %.1f ms, "
                "the load that ends a save %.1f ms\n",
                best(repeats, [&] { editor.rows(); }),
                best(repeats, [&] { alphabeticalRows(rows); }),
                best(repeats, [&] { list.LoadDatabase(); }));

    // The file is now in alphabetical order, so the binary search applies.
    auto *listBox = editor.findChild<QListWidget *>(QStringLiteral("DatabaseBox"));
    const QString middle = listBox->item(count / 2)->text();
    std::printf("find and select a word (binary search): %.3f ms\n",
                best(repeats, [&] { FindListItem(middle, *listBox); }));
    std::printf("look for a word that is not there (search, then the exact look): %.3f ms\n",
                best(repeats, [&] { FindListItem(QStringLiteral("no such word"), *listBox); }));
    std::printf("select an entry and show it: %.3f ms\n", best(repeats, [&] {
                                                              listBox->setCurrentRow(count - 1);
                                                              listBox->setCurrentRow(0);
                                                          }) / 2);
    setUi(nullptr);
    return 0;
}
