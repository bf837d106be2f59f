/*
 * Runs the program's start through LexicardTitlePage, from the title page itself to the main
 * window, with and without a list on the command line, and checks the log written on the way. Each
 * test builds its own title page, calls start() and then reads the labels of the windows or the
 * log file. Tests that wait for the main window set a short tick interval before start(), because
 * the ticks bring that window up.
 */
#include "support/ScriptedUi.h"
#include "AppTestSupport.h"

#include "app/MainWindow.h"
#include "app/LexicardTitlePage.h"
#include "widgets/Twips.h"
#include "core/ProgramDir.h"
#include "core/SettingsStore.h"

#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace lexicard;
using namespace lexicard::test;

// Qt Test calls init() and cleanup() around each test and each data row, so a log written for one
// row of freshLogAtStart() cannot reach the next.
class StartupTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempStore> m_store;
    std::unique_ptr<ScriptedUi> m_ui;

    // The file is closed when log goes out of scope, so the bytes are on disk before the caller
    // starts the title page.
    void writeLog(const QByteArray &bytes)
    {
        QFile log(m_store->logPath());
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write(bytes);
    }

private slots:
    void init()
    {
        m_store = std::make_unique<TempStore>();
        m_ui = std::make_unique<ScriptedUi>();
        resetOpenList();
    }

    void cleanup()
    {
        m_ui.reset();
        m_store.reset();
    }

    void titlePage()
    {
        LexicardTitlePage title(testList(), {});
        title.start();
        const QString version = title.findChild<QLabel *>(QStringLiteral("VersionLabel"))->text();
#if defined(Q_OS_LINUX)
        QCOMPARE(version, QStringLiteral("Version 1.3.0 for Linux"));
#endif
        QVERIFY(version.startsWith(QStringLiteral("Version 1.3.0 for ")));
        // The expected size is given in twips, 1440 to the inch. At 96 dots per inch that is 15
        // twips to a pixel, or 454 by 114 pixels.
        QCOMPARE(title.size(), QSize(twips::toPixelsX(6810), twips::toPixelsY(1710)));
        const QRect screen = title.screen()->geometry();
        // The frame is centred, not just the client area, with whole-number division: a 454 pixel
        // frame on a 1920 pixel screen starts at 733.
        QCOMPARE(title.frameGeometry().topLeft(),
                 QPoint((screen.width() - title.frameGeometry().width()) / 2,
                        (screen.height() - title.frameGeometry().height()) / 2));
    }

    void welcomeComesBeforeTheMainWindow()
    {
        LexicardTitlePage title(testList(), {});
        QSignalSpy shown(&title, &LexicardTitlePage::mainWindowShown);
        title.setTickInterval(40);
        bool titleHidden = false;
        bool mainHidden = false;
        // Visibility has to be sampled at the moment the welcome appears, since the main window is
        // visible by the time the checks below run. Choosing option 1 then lets the start go on.
        WhenWelcomeShows watcher([&](Welcome *w) {
            titleHidden = !title.isVisible();
            mainHidden = title.mainWindow() && !title.mainWindow()->isVisible();
            chooseWelcomeOption(1)(w);
        });
        title.start();
        QVERIFY(title.isVisible());

        // Ticks are never early, so after two and a half intervals at most two have come.
        QTest::qWait(100);
        // The third tick is due at 120 ms, so a main window found here would have been made a tick
        // too soon.
        QVERIFY(!title.mainWindow());

        // The signal is awaited rather than the pointer, because the main window already exists,
        // still hidden, while the welcome is open.
        QTRY_COMPARE(shown.size(), 1);
        QVERIFY(watcher.seen);
        QVERIFY(titleHidden);
        QVERIFY(mainHidden);
        MainWindow *form = title.mainWindow();
        QVERIFY(form->isVisible());
        QVERIFY(!title.isVisible());
        QCOMPARE(form->findChild<QLabel *>(QStringLiteral("CountLabel"))->text(),
                 QStringLiteral("50 words"));
        QVERIFY(m_ui->reports.isEmpty());
    }

    void commandLineListOpensWithoutWelcome()
    {
        // No file of this name is created, which is why the count below is 0 words. The split
        // hands the title page the path cut at the space, and the file label must show it whole
        // again.
        const QString path = QDir(m_store->dir()).filePath(QStringLiteral("new list.dat"));
        // The shell splits an unquoted path with a space; the whole command line names it.
        LexicardTitlePage title(testList(), path.split(QLatin1Char(' ')));
        title.setTickInterval(1);
        WhenWelcomeShows watcher([](Welcome *w) { w->close(); });
        title.start();
        // The pointer is null until the main window is made, so it is tested first on every retry.
        QTRY_VERIFY(title.mainWindow() && title.mainWindow()->isVisible());
        QVERIFY(!watcher.seen);
        QCOMPARE(title.mainWindow()->findChild<QLabel *>(QStringLiteral("FileLabel"))->text(),
                 QStringLiteral("File: ") + path);
        QCOMPARE(title.mainWindow()->findChild<QLabel *>(QStringLiteral("CountLabel"))->text(),
                 QStringLiteral("0 words"));
    }

    // The old log matters in both directions: with logging on it must be replaced, and with
    // logging off it must be gone after the start.
    void freshLogAtStart_data()
    {
        QTest::addColumn<QString>("logOn");
        QTest::addColumn<bool>("oldLog");
        QTest::newRow("logging on") << "True" << true;
        QTest::newRow("logging on, no old log") << "True" << false;
        QTest::newRow("logging off") << "False" << true;
    }

    void freshLogAtStart()
    {
        QFETCH(QString, logOn);
        QFETCH(bool, oldLog);
        settings::write(settings::Lexicard, QStringLiteral("LogOptions"), QStringLiteral("LogOn"),
                        logOn);
        if (oldLog)
            writeLog("a report of the last run\r\n");

        LexicardTitlePage title(testList(), {});
        title.start();
        QVERIFY(m_ui->reports.isEmpty());

        QFile log(m_store->logPath());
        if (logOn == QStringLiteral("False")) {
            QVERIFY(!log.exists());
            return;
        }
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray bytes = log.readAll();
        QVERIFY(bytes.endsWith("\r\n"));
        const QStringList lines = QString::fromUtf8(bytes.chopped(2)).split(QStringLiteral("\r\n"));
        // Exactly five lines show that the old report was not kept: a log that was appended to
        // would have six.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
        QCOMPARE(lines[1], QStringLiteral("tst_startup"));
        QCOMPARE(lines[2], programDirectory());
        QCOMPARE(lines[3], QStringLiteral("1.3.0"));
        QCOMPARE(lines[4], QStringLiteral("%1-bit").arg(QSysInfo::WordSize));
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
