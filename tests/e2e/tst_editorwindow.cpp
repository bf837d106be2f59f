#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

// Starts the real lexicard under X with a word list, opens the word list editor from the
// main window's menu, adds a word from the keyboard, saves and exits, and reads the file.
class EditorWindowTest : public QObject
{
    Q_OBJECT

private:
    QString m_display;
    QString m_xdotool;

    QByteArray xdotool(const QStringList &arguments)
    {
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        run.setProcessEnvironment(env);
        run.start(m_xdotool, arguments);
        run.waitForFinished(10000);
        return run.readAllStandardOutput().trimmed();
    }

    // The id of the visible window called exactly `title`; empty until there is one.
    QString windowNamed(const QString &title)
    {
        const QByteArray ids = xdotool(
            {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
             QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')});
        return QString::fromLatin1(ids.split('\n').value(0));
    }

    QString waitFor(const QString &title, int seconds)
    {
        QDeadlineTimer deadline(seconds * 1000);
        QString id;
        while ((id = windowNamed(title)).isEmpty() && !deadline.hasExpired())
            QThread::msleep(100);
        return id;
    }

    // Gives `window` the keyboard and types there, as a person at the keyboard does.
    void keys(const QString &window, const QStringList &sequence)
    {
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        QThread::msleep(300);
        for (const QString &k : sequence) {
            if (k.startsWith(QLatin1Char('=')))
                xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"),
                         k.mid(1)});
            else
                xdotool({QStringLiteral("key"), k});
            QThread::msleep(250);
        }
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

    void addAWordAndSaveAndExit()
    {
        QTemporaryDir home;
        const QString list = home.filePath(QStringLiteral("fruit.dat"));
        QVERIFY(QFile::copy(
            QDir(QStringLiteral(LEXICARD_TEST_FIXTURES)).filePath(QStringLiteral("fruit.dat")),
            list));
        QFile::setPermissions(list, QFile::ReadOwner | QFile::WriteOwner);

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(LEXICARD_EXE), {list});
        QVERIFY(program.waitForStarted(10000));
        auto stop = qScopeGuard([&] {
            program.kill();
            program.waitForFinished(5000);
        });

        const QString main = waitFor(QStringLiteral("Lexicard"), 40);
        QVERIFY2(!main.isEmpty(), "the main window did not appear");
        // "Edit List" > "Edit Word List"
        keys(main, {QStringLiteral("alt+e"), QStringLiteral("w")});
        const QString editor = waitFor(QStringLiteral("Word List Editor"), 10);
        QVERIFY2(!editor.isEmpty(), "the word list editor did not appear");

        // Add, the word, Tab to the definition, back to the word, Enter is OK.
        keys(editor, {QStringLiteral("alt+a"), QStringLiteral("=kiwi"), QStringLiteral("Tab"),
                      QStringLiteral("=a green fruit"), QStringLiteral("shift+Tab"),
                      QStringLiteral("Return"), QStringLiteral("alt+x")});
        QDeadlineTimer deadline(10000);
        while (!windowNamed(QStringLiteral("Word List Editor")).isEmpty() && !deadline.hasExpired())
            QThread::msleep(100);
        QVERIFY2(windowNamed(QStringLiteral("Word List Editor")).isEmpty(),
                 "the editor did not close");

        QFile saved(list);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = saved.readAll().split('\n');
        QCOMPARE(lines.value(2).trimmed(), QByteArray("5"));
        // Saved in alphabetical order, the default.
        const int kiwi = lines.indexOf("\"kiwi\"\r");
        QVERIFY2(kiwi > 0, "kiwi was not saved");
        QCOMPARE(lines.value(kiwi + 1), QByteArray("\"a green fruit\"\r"));
        QCOMPARE(lines.value(kiwi - 2), QByteArray("\"date\"\r"));
    }
};

QTEST_GUILESS_MAIN(EditorWindowTest)
#include "tst_editorwindow.moc"
