#include <QApplication>
#include <QLabel>

// Placeholder until the main window exists.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lexicard"));
    QLabel label(QStringLiteral("Lexicard"));
    label.show();
    return app.exec();
}
