#pragma once

#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <memory>

class QLabel;

namespace lexicard {

class MainWindow;
class ProgramWindows;
class ListDocument;

// The title page that opens the program. start() shows it and runs its activation;
// a one-second timer then counts four ticks and hands over to the main window.
class LexicardTitlePage : public QWidget
{
    Q_OBJECT
public:
    // `list`: the program's open list, for the main window. `arguments`: the command
    // line after the program name.
    LexicardTitlePage(ListDocument &list, const QStringList &arguments,
                      QWidget *parent = nullptr);
    ~LexicardTitlePage() override;

    void start();
    // The time between ticks; tests shorten it.
    void setTickInterval(int milliseconds) { m_timer.setInterval(milliseconds); }

    // The main window, once the fourth tick has loaded it.
    MainWindow *mainWindow() const { return m_main.get(); }

signals:
    void mainWindowShown(MainWindow *form);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void formActivate();
    void timerTick();

    ListDocument &m_list;
    QStringList m_arguments;
    QLabel *m_version;
    QTimer m_timer;
    int m_ticks = 0;
    std::unique_ptr<ProgramWindows> m_windows; // outlives the main window that uses it
    std::unique_ptr<MainWindow> m_main;
};

} // namespace lexicard
