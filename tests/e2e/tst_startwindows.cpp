#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include "RealDisplay.h"

// Starts the real lexicard under X and watches its windows from outside, as a
// person would see them come and go.
class StartWindowsTest : public QObject
{
    Q_OBJECT

private:
    RealDisplay m_x;

    bool visible(const QString &title) const { return m_x.visible(title); }

    // Starts the program with its own home, so the user's settings stay untouched.
    void start(QProcess &program, const QTemporaryDir &home, const QStringList &arguments)
    {
        program.setProcessEnvironment(m_x.programEnvironment(home));
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(LEXICARD_EXE), arguments);
        QVERIFY(program.waitForStarted(10000));
    }

    // Polls until `title` is visible; fails at the deadline.
    void waitFor(const QString &title, int seconds)
    {
        QVERIFY2(!m_x.waitFor(title, seconds).isEmpty(),
                 qPrintable(title + QStringLiteral(" did not appear")));
    }

    void keys(const QString &title, const QStringList &keys)
    {
        QVERIFY2(m_x.keys(title, keys), qPrintable(title));
    }

    static void stop(QProcess &program)
    {
        program.kill();
        program.waitForFinished(5000);
    }

private slots:
    void initTestCase()
    {
        const QString why = m_x.open();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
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
        QVERIFY(m_x.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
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
        QVERIFY(m_x.xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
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
