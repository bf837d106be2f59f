// Picture list editor timings: a 1,000-picture list loaded into the editor, and
// selecting entries (each selection loads its picture for the preview).
// Run from a Release build: lexicard-editors-bench [entries]

#include "core/UserInterface.h"
#include "editors/ui/PictureListEditor.h"
#include "lists/ListDocument.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace lexicard;

namespace {

// writeList picks from these with i % 8, so the array must keep eight names, each with a .bmp of
// that name in the sample folder.
const char *const samples[] = {"apple", "ball", "boat", "fish", "house", "star", "sun", "tree"};

// A picture list of `count` entries naming the sample pictures, either by their full
// path here or by paths from another computer that are found beside the list.
QString writeList(const QString &dir, int count, bool foreignPaths)
{
    // QFile::copy does not create folders, so this one has to exist before the loop.
    QDir().mkpath(QDir(dir).filePath(QStringLiteral("pictures")));
    for (const char *name : samples) {
        const QString file = QString::fromLatin1(name) + QStringLiteral(".bmp");
        QFile::copy(QStringLiteral(LEXICARD_SAMPLE_PICTURES "/") + file,
                    QDir(dir).filePath(QStringLiteral("pictures/") + file));
    }
    QByteArray out = "\"PicList\"\r\n20\r\n200\r\n" + QByteArray::number(count) + "\r\n";
    // A fixed seed, so the captions come out the same on every run.
    QRandomGenerator random(7);
    for (int i = 0; i < count; ++i) {
        const QByteArray name = samples[i % 8];
        const QByteArray caption = name + ' ' + QByteArray::number(random.bounded(100000));
        // Entry 0 becomes C:\LEXICARD\PICS\APPLE.BMP while the copy on disk is pictures/apple.bmp,
        // so folder and letter case both differ. The other form is the real path of the copy.
        const QByteArray path =
            foreignPaths ? "C:\\LEXICARD\\PICS\\" + name.toUpper() + ".BMP"
                         : QDir(dir).filePath(QStringLiteral("pictures/")).toUtf8() + name + ".bmp";
        out += '"' + caption + "\"\r\n\"" + path + "\"\r\n";
    }
    const QString listPath = QDir(dir).filePath(QStringLiteral("big.dat"));
    // Flushed and closed when the function returns, before the caller loads the path.
    QFile file(listPath);
    file.open(QIODevice::WriteOnly);
    file.write(out);
    return listPath;
}

// Times one list in the editor. The temporary folder must last to the end of the selections, since
// the previews read their pictures from it.
void run(PictureListEditor &editor, int count, bool foreignPaths)
{
    QTemporaryDir dir;
    ListDocument &list = editor.document();
    list.setPath(writeList(dir.path(), count, foreignPaths));

    QElapsedTimer timer;
    timer.start();
    list.load();
    // Inside the timed part, so that work the load leaves to the event loop is counted too.
    QApplication::processEvents();
    const double loadMs = timer.nsecsElapsed() / 1e6;

    QListView *box = editor.entryList();
    const int rows = box->model()->rowCount();
    QRandomGenerator random(11);
    double total = 0;
    double slowest = 0;
    const int selections = 200;
    for (int i = 0; i < selections; ++i) {
        timer.restart();
        box->setCurrentIndex(box->model()->index(random.bounded(rows), 0));
        QApplication::processEvents(); // the preview paints
        const double ms = timer.nsecsElapsed() / 1e6;
        total += ms;
        slowest = std::max(slowest, ms);
    }
    std::printf("%d entries, %s: load into the editor %.1f ms; selection mean %.2f ms, "
                "slowest %.2f ms (%d selections)\n",
                rows, foreignPaths ? "paths from another computer" : "full paths",
                loadMs, total / selections, slowest, selections);
}

} // namespace

int main(int argc, char **argv)
{
    // Qt reads the platform when the application object is made, so this must come first; a value
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
    ListDocument list;
    PictureListEditor editor(list);
    editor.show();
    run(editor, count, false);
    run(editor, count, true);
    return 0;
}
