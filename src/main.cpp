#include "app/Artwork.h"
#include "app/LexicardTitlePage.h"
#include "app/WidgetUserInterface.h"
#include "lists/ListDocument.h"
#include "print/Output.h"

#include <QApplication>

int main(int argc, char **argv)
{
    lexicard::keepLargeBuffersInHeap();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Lexicard"));
    QApplication::setApplicationName(QStringLiteral("Lexicard"));
    // The program ends only through the main window, never because the last window
    // happened to close (the welcome dialog can be the only one on screen).
    QApplication::setQuitOnLastWindowClosed(false);
    // Drawn once here; every window of the program takes it from the application.
    QApplication::setWindowIcon(lexicard::artwork::programIcon());

    lexicard::WidgetUserInterface windows;
    lexicard::setUi(&windows);

    // The open list lives as long as the program; every window is handed it.
    lexicard::ListDocument list;
    lexicard::LexicardTitlePage title(list, app.arguments().mid(1));
    title.start();
    const int result = app.exec();

    lexicard::setUi(nullptr);
    return result;
}
