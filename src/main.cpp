#include "app/Artwork.h"
#include "app/LexicardTitlePage.h"
#include "app/WidgetUserInterface.h"
#include "core/ErrorReporter.h"
#include "core/InterfaceLanguage.h"
#include "core/ProgramDir.h"
#include "lists/ListDocument.h"
#include "output/Output.h"
#include "speech/Speaker.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

namespace {

// Also the source of the manual page (help2man reads it).
const char *const UsageText =
    "Usage: lexicard [LIST]\n"
    "Makes flash cards, bingo cards and call cards for the classroom from word lists and\n"
    "picture lists, edits those lists and prints the cards. Opens the list file LIST when\n"
    "one is given; otherwise the welcome window offers the sample list, a list of your own\n"
    "or a new list.\n"
    "\n"
    "  -h, --help        show this help and end\n"
    "  --version         show the version and end\n"
    "\n"
    "The sample lists, pictures and help book are read from $LEXICARD_DATA_DIR, else from\n"
    "the folder of the program, else from ../share/lexicard beside it. The error log goes\n"
    "to the user's data folder ($LEXICARD_WRITE_DIR overrides it), the settings to\n"
    "~/.config/Lexicard.\n";

// Answered before any window system is needed, so that both work without a display.
bool answeredFromCommandLine(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            break;
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("lexicard %s\n", qPrintable(lexicard::programVersion()));
            return true;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(UsageText, stdout);
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (answeredFromCommandLine(argc, argv))
        return 0;
    lexicard::keepLargeBuffersInHeap();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Lexicard"));
    QApplication::setApplicationName(QStringLiteral("Lexicard"));
    QApplication::setApplicationVersion(lexicard::programVersion());
    // Lets the desktop match the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.lexicard.Lexicard"));
    // The program ends only through the main window, never because the last window
    // happened to close (the welcome dialog can be the only one on screen).
    QApplication::setQuitOnLastWindowClosed(false);
    // Drawn once here; every window of the program takes it from the application.
    QApplication::setWindowIcon(lexicard::artwork::programIcon());

    lexicard::WidgetUserInterface windows;
    lexicard::setUi(&windows);
    // Before any window: the teacher's language, or the system's; Arabic turns the
    // layout right to left.
    lexicard::language::useStartLanguage();
    lexicard::speech::prepareSpeaker();

    // The open list lives as long as the program; every window is handed it.
    lexicard::ListDocument list;
    list.setFailureHandler(lexicard::reportToPerson());
    lexicard::LexicardTitlePage title(list, app.arguments().mid(1));
    title.start();
    const int result = app.exec();

    lexicard::setUi(nullptr);
    return result;
}
