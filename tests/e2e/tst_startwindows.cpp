#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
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

    // Runs xdotool with `arguments` on the test display; true when it succeeded.
    bool xdotool(const QStringList &arguments) const
    {
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        run.setProcessEnvironment(env);
        run.start(m_xdotool, arguments);
        run.waitForFinished(10000);
        return run.exitCode() == 0;
    }

    // Gives the keyboard to the window titled `title` (with no title, to whatever has
    // it) and types `keys` (xdotool names).
    void keys(const QString &title, const QStringList &keys)
    {
        if (!title.isEmpty())
            QVERIFY2(xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                          QStringLiteral("--name"),
                          QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$'),
                          QStringLiteral("windowfocus"), QStringLiteral("--sync")}),
                 qPrintable(title));
        QThread::msleep(200);
        for (const QString &key : keys) {
            QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("--delay"),
                             QStringLiteral("80"), key}));
            QThread::msleep(150);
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

    // A teacher makes a short list from the sample list by word transfer and previews
    // flash cards of it.
    void createListByTransferAndPreviewIt()
    {
        QTemporaryDir home;
        const QString destination = home.filePath(QStringLiteral("lesson.dat"));
        QProcess program;
        start(program, home, {});
        waitFor(QStringLiteral("Welcome to Lexicard"), 40);
        keys(QStringLiteral("Welcome to Lexicard"), {QStringLiteral("Return")}); // words.dat
        waitFor(QStringLiteral("Lexicard"), 20);

        keys(QStringLiteral("Lexicard"), {QStringLiteral("alt+f"), QStringLiteral("w")});
        waitFor(QStringLiteral("Create a New Word List"), 20);
        keys(QStringLiteral("Create a New Word List"),
             {QStringLiteral("Down"), QStringLiteral("Return")});
        waitFor(QStringLiteral("Enter a name for the new file"), 20);
        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                         destination}));
        keys(QStringLiteral("Enter a name for the new file"), {QStringLiteral("Return")});

        // The first three sample words, added with the keyboard, then Save and Exit.
        waitFor(QStringLiteral("Word Transfer"), 20);
        keys(QStringLiteral("Word Transfer"),
             {QStringLiteral("Home"), QStringLiteral("shift+Down"), QStringLiteral("shift+Down"),
              QStringLiteral("Return"), QStringLiteral("alt+f"), QStringLiteral("x")});
        QDeadlineTimer saved(20000);
        while (visible(QStringLiteral("Word Transfer")) || !QFile::exists(destination)) {
            QVERIFY2(!saved.hasExpired(), "the destination was not saved");
            QThread::msleep(100);
        }
        QFile file(destination);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QVERIFY(lines.size() > 3);
        QCOMPARE(lines.at(2).trimmed(), QByteArray("3"));

        // The new list is the open one: Create Set (a click in its middle at 96 dpi, as the
        // main window is no dialog with a default button), then Yes to view it.
        QVERIFY(xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                         QStringLiteral("--name"), QStringLiteral("^Lexicard$"),
                         QStringLiteral("mousemove"), QStringLiteral("--window"),
                         QStringLiteral("%1"), QStringLiteral("280"), QStringLiteral("90"),
                         QStringLiteral("click"), QStringLiteral("1")}));
        QThread::msleep(1000);
        keys(QString(), {QStringLiteral("Return")}); // the question box has the keyboard
        waitFor(QStringLiteral("Print Preview: Page 1 of 2"), 30);
        stop(program);
    }
};

QTEST_GUILESS_MAIN(StartWindowsTest)
#include "tst_startwindows.moc"
