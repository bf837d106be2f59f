/*
 * Sets up the process-wide state that fuzz targets run in and writes their input files. initialise
 * has to come first, because folder() dereferences g_folder and writeFile builds its path from
 * folder(). A failure in either setup or writing ends in broken(), which aborts, so the fuzzer
 * sees a crash.
 */
#include "FuzzSupport.h"

#include "core/UserInterface.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace lexicard::fuzz {

namespace {

class SilentUi final : public HeadlessUserInterface
{
public:
    void message(const QString &) override {}
    Answer question(const QString &) override { return Answer::No; }
    Answer errorReport(const QString &) override { return Answer::Yes; }
};

std::unique_ptr<QTemporaryDir> g_folder;

} // namespace

void initialise(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static, as is the interface below, so that both outlive this call; the platform has to be
    // set before it.
    static QGuiApplication app(*argc, *argv);
    g_folder = std::make_unique<QTemporaryDir>();
    if (!g_folder->isValid())
        broken("no temporary folder");
    qputenv("LEXICARD_WRITE_DIR", QFile::encodeName(g_folder->path()));
    static SilentUi silent;
    setUi(&silent);
}

QString folder()
{
    return g_folder->path();
}

QString writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(folder()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        broken("cannot write the input file");
    return path;
}

void broken(const char *what)
{
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    std::abort();
}

} // namespace lexicard::fuzz
