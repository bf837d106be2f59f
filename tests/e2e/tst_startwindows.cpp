#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

// Starts the real lexicard under X and watches its windows from outside, as a
// person would see them come and go.
class StartWindowsTest : public QObject
{
    Q_OBJECT

private:
    QString m_display;
    QString m_xdotool;

    bool visible(const QString &title) const
    {
        QProcess search;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        search.setProcessEnvironment(env);
        search.start(m_xdotool,
                     {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--name"),
                      QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')});
        search.waitForFinished(5000);
        return search.exitCode() == 0 && !search.readAllStandardOutput().trimmed().isEmpty();
    }

    // Starts the program with its own home, so the user's settings stay untouched.
    void start(QProcess &program, const QTemporaryDir &home, const QStringList &arguments)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        env.remove(QStringLiteral("LEXICARD_WRITE_DIR"));
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(LEXICARD_EXE), arguments);
        QVERIFY(program.waitForStarted(10000));
    }

    // Polls until `title` is visible; fails at the deadline.
    void waitFor(const QString &title, int seconds)
    {
        QDeadlineTimer deadline(seconds * 1000);
        while (!visible(title)) {
            QVERIFY2(!deadline.hasExpired(), qPrintable(title + QStringLiteral(" did not appear")));
            QThread::msleep(100);
        }
    }

    static void stop(QProcess &program)
    {
        program.kill();
        program.waitForFinished(5000);
    }

private slots:
    void initTestCase()
    {
        m_display = qEnvironmentVariable("LEXICARD_TEST_DISPLAY");
        if (m_display.isEmpty())
            QSKIP("LEXICARD_TEST_DISPLAY is not set (./test.sh starts an X server for this)");
        m_xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (m_xdotool.isEmpty())
            QSKIP("xdotool is not installed");
    }

    void titlePageThenWelcome()
    {
        QTemporaryDir home;
        QProcess program;
        start(program, home, {});
        waitFor(QStringLiteral("Lexicard title page"), 20);
        QVERIFY(!visible(QStringLiteral("Welcome to Lexicard")));
        QVERIFY(!visible(QStringLiteral("Lexicard")));

        waitFor(QStringLiteral("Welcome to Lexicard"), 30);
        QVERIFY(!visible(QStringLiteral("Lexicard title page")));
        // The main window waits for the welcome dialog.
        QVERIFY(!visible(QStringLiteral("Lexicard")));
        stop(program);
    }

    void listArgumentOpensTheMainWindow()
    {
        QTemporaryDir home;
        QProcess program;
        start(program, home, {home.filePath(QStringLiteral("missing.dat"))});
        waitFor(QStringLiteral("Lexicard title page"), 20);
        QDeadlineTimer deadline(30000);
        bool welcomeSeen = false;
        while (!visible(QStringLiteral("Lexicard"))) {
            welcomeSeen = welcomeSeen || visible(QStringLiteral("Welcome to Lexicard"));
            QVERIFY2(!deadline.hasExpired(), "the main window did not appear");
            QThread::msleep(100);
        }
        QVERIFY(!welcomeSeen);
        QVERIFY(!visible(QStringLiteral("Welcome to Lexicard")));
        QVERIFY(!visible(QStringLiteral("Lexicard title page")));
        stop(program);
    }
};

QTEST_GUILESS_MAIN(StartWindowsTest)
#include "tst_startwindows.moc"
