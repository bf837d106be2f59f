/*
 * Makes the awkward files and markup that readers are tested against: pipes that block, links that
 * loop, and deep, wide or unusual documents. endsWithoutWaiting() goes with makeFifo(): it runs
 * the reader on its own thread, notes whether it finished in time, and then frees it from the
 * pipe.
 */
#include "HostileFiles.h"

#include "core/Failure.h"

#include <QFile>
#include <QThread>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lexicard::test {

bool makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool makeLinkLoop(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // The target is stored as given, and a relative one is looked up from the link's own folder,
    // so pass an absolute path to get a loop.
    return ::symlink(name.constData(), name.constData()) == 0;
}

bool endsWithoutWaiting(const QString &fifo, const std::function<void()> &work)
{
    std::atomic<bool> ended{false};
    std::thread worker([&] {
        // Only a Failure counts as a normal end; any other exception leaving the thread would
        // terminate the program.
        try {
            work();
        } catch (const Failure &) {
        }
        ended = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!ended && std::chrono::steady_clock::now() < deadline)
        QThread::msleep(10);
    // Read before the release below, which makes `ended` true as well.
    const bool byItself = ended;
    // Release a reader or writer stuck on the pipe: open the other ends, then close
    // them so that a read sees the end of the data.
    const QByteArray name = QFile::encodeName(fifo);
    // Repeated because the work may open the pipe several times. Without O_NONBLOCK these calls
    // could block too; with it, opening for writing simply fails while nobody reads. Work stuck on
    // anything but this pipe is not released.
    while (!ended) {
        const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
        const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
        QThread::msleep(50);
        if (writer >= 0)
            ::close(writer);
        if (reader >= 0)
            ::close(reader);
    }
    worker.join();
    return byItself;
}

QByteArray nestedElements(int depth, const QByteArray &inner, const QByteArray &name)
{
    // A depth of 2 around "x" gives <a><a>x</a></a>.
    return ("<" + name + ">").repeated(depth) + inner + ("</" + name + ">").repeated(depth);
}

QByteArray manyAttributes(int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += " a" + QByteArray::number(i) + "=\"1\"";
    return out;
}

QByteArray kvtmlEntry(const QByteArray &definition, const QByteArray &dtd)
{
    return "<?xml version=\"1.0\"?>" + dtd +
           "<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"/><identifier id=\"1\"/>"
           "</identifiers><entries><entry id=\"0\"><translation id=\"0\"><text>cat</text>"
           "</translation><translation id=\"1\"><text>" +
           definition + "</text></translation></entry></entries></kvtml>";
}

// `href` goes in unescaped, so it must already be valid inside a quoted attribute.
QByteArray svgWithImage(const QString &href)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           "width=\"40\" height=\"40\"><rect width=\"40\" height=\"40\" fill=\"white\"/>"
           "<image width=\"40\" height=\"40\" xlink:href=\"" +
           href.toUtf8() + "\"/></svg>";
}

} // namespace lexicard::test
