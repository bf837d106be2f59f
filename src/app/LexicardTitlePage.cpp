/*
 * Shows the opening splash window, prepares the error log, then builds and shows the main window.
 * start() has to run first: it sets the log switch that formActivate() consults, and
 * formActivate() starts the timer that drives everything after. timerTick() counts in m_ticks and
 * on the fourth tick creates the main window, passing it the list and the arguments kept since
 * construction. The page is hidden at that point, not destroyed, because it owns both the
 * ProgramWindows object and the main window.
 */
#include "app/LexicardTitlePage.h"

#include "app/Artwork.h"
#include "app/MainWindow.h"
#include "app/ProgramWindows.h"
#include "app/ProgramText.h"
#include "cards/MainWindowOptions.h"
#include "core/ErrorReporter.h"
#include "core/ErrorTrap.h"
#include "widgets/Centre.h"
#include "widgets/Twips.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPainter>

namespace lexicard {

LexicardTitlePage::LexicardTitlePage(ListDocument &list, const QStringList &arguments,
                                     QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_list(list),
      m_arguments(arguments)
{
    setObjectName(QStringLiteral("LexicardTitlePage"));
    setWindowTitle(tr("Lexicard title page"));
    // A twip is 1/1440 inch, so the page is about 4.7 by 1.2 inches.
    setFixedSize(twips::toPixelsX(6810), twips::toPixelsY(1710));

    m_version = new QLabel(tr("Version"), this);
    m_version->setObjectName(QStringLiteral("VersionLabel"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    m_version->setFont(font);
    m_version->setAttribute(Qt::WA_TranslucentBackground);
    m_version->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    // The title picture is the same in every language, cards on the right: the version
    // stays under its subtitle, lined up with it, right to left too.
    m_version->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
    twips::place(m_version, 240, 1350, 4000, 255);

    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &LexicardTitlePage::timerTick);
}

LexicardTitlePage::~LexicardTitlePage() = default;

void LexicardTitlePage::start()
{
    m_version->setText(titleVersionText());
    centreOnScreen(this);
    // Must be set before formActivate(), whose second step reads it to decide whether the startup
    // block is logged.
    errorState().logErrorsOn = mainwindow::readLogOn();
    show();
    raise();
    activateWindow();
    // Run the activation here rather than on the window system's say-so: without a
    // window manager a splash window may never be told it is active.
    formActivate();
}

void LexicardTitlePage::formActivate()
{
    // Having no old log to delete is normal, so that failure is passed over. The empty answer
    // leaves any other failure to the trap.
    ErrorTrap trap(QStringLiteral("LexicardTitlePage.Form_Activate"), TrapStyle::AskGoOn,
                   [](const Failure &f) -> std::optional<TrapAction> {
                       if (f.number == failure::FileNotFound)
                           return TrapAction::GoOn;
                       return std::nullopt;
                   });
    trap.run(
        [] {
            // Each run starts a fresh log.
            QFile log(logFilePath());
            // Tested first so that a missing file gives FileNotFound, which the handler skips, and
            // not the access error of a failed remove().
            if (!log.exists())
                fail(failure::FileNotFound, QStringLiteral("File not found"));
            if (!log.remove())
                fail(failure::PathFileAccessError,
                     tr("Path/File access error: %1").arg(log.errorString()));
        },
        [] {
            if (errorState().logErrorsOn)
                appendToLog(startupLogBlock());
        },
        [this] {
            // The busy state lasts until the fourth tick clears it.
            ui().setBusy(true);
            m_ticks = 0;
            m_timer.start();
        });
}

void LexicardTitlePage::timerTick()
{
    ErrorTrap trap(QStringLiteral("LexicardTitlePage_Timer1"), TrapStyle::AskGoOn);
    ++m_ticks;
    // Ticks 1 and 2 only count, tick 3 lets pending events run, and tick 4 goes on to the main
    // window.
    if (m_ticks < 3)
        return;
    if (m_ticks == 3) {
        trap.step([] { ui().processEvents(); });
        return;
    }
    // Stopped before loading, because formLoad() may run the welcome dialog's own event loop,
    // where further ticks would build the main window again.
    m_timer.stop();
    trap.run([] { ui().setBusy(false); }, [this] { hide(); },
             [this] {
                 m_windows = std::make_unique<ProgramWindows>(m_list);
                 m_main = std::make_unique<MainWindow>(*m_windows);
                 connect(m_main.get(), &MainWindow::programEnding, qApp,
                         [] { QCoreApplication::exit(0); });
                 m_main->formLoad(m_arguments);
             },
             [this] {
                 // Still null if the step before failed ahead of creating the window.
                 if (!m_main)
                     return;
                 m_main->show();
                 m_main->raise();
                 m_main->activateWindow();
                 emit mainWindowShown(m_main.get());
             });
}

void LexicardTitlePage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x80, 0x80, 0xFF));
    p.setRenderHint(QPainter::Antialiasing);
    artwork::drawTitlePicture(p, QRectF(rect()));
}

} // namespace lexicard
