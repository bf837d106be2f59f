#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

// The X display ./test.sh starts, driven from outside with xdotool as a person at the
// keyboard would: windows found by their title, keys typed into them.
class RealDisplay
{
public:
    // Why the tests cannot run here; empty when they can.
    QString open()
    {
        m_display = qEnvironmentVariable("LEXICARD_TEST_DISPLAY");
        if (m_display.isEmpty())
            return QStringLiteral("LEXICARD_TEST_DISPLAY is not set (./test.sh starts an X server for this)");
        m_xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (m_xdotool.isEmpty())
            return QStringLiteral("xdotool is not installed");
        return {};
    }

    // The environment for the program, with a home of its own so that the user's
    // settings stay untouched.
    QProcessEnvironment programEnvironment(const QTemporaryDir &home) const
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
        return env;
    }

    // Runs xdotool with `arguments` on the display; true when it succeeded.
    bool xdotool(const QStringList &arguments, QByteArray *output = nullptr) const
    {
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        run.setProcessEnvironment(env);
        run.start(m_xdotool, arguments);
        run.waitForFinished(10000);
        if (output)
            *output = run.readAllStandardOutput().trimmed();
        return run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
    }

    // The id of the visible window titled exactly `title`; empty when there is none.
    QString windowNamed(const QString &title) const
    {
        QByteArray ids;
        if (!xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--name"),
                      QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')},
                     &ids))
            return {};
        return QString::fromLatin1(ids.split('\n').value(0));
    }

    bool visible(const QString &title) const { return !windowNamed(title).isEmpty(); }

    // Polls until a window titled `title` is visible: its id, or empty at the deadline.
    QString waitFor(const QString &title, int seconds) const
    {
        QDeadlineTimer deadline(seconds * 1000);
        QString id;
        while ((id = windowNamed(title)).isEmpty() && !deadline.hasExpired())
            QThread::msleep(100);
        return id;
    }

    // Polls until no window titled `title` is visible; false at the deadline.
    bool waitGone(const QString &title, int seconds) const
    {
        QDeadlineTimer deadline(seconds * 1000);
        while (visible(title)) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(100);
        }
        return true;
    }

    // Gives the window titled `title` the keyboard (with no title, types into whatever
    // has it) and types `keys`: xdotool key names, or text after a '='. False when the
    // window is not there or xdotool failed.
    bool keys(const QString &title, const QStringList &keys) const
    {
        if (!title.isEmpty()) {
            const QString window = windowNamed(title);
            if (window.isEmpty() ||
                !xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}))
                return false;
            QThread::msleep(300);
        }
        for (const QString &key : keys) {
            const bool typed =
                key.startsWith(QLatin1Char('='))
                    ? xdotool({QStringLiteral("type"), QStringLiteral("--delay"),
                               QStringLiteral("30"), key.mid(1)})
                    : xdotool({QStringLiteral("key"), key});
            if (!typed)
                return false;
            QThread::msleep(250);
        }
        return true;
    }

private:
    QString m_display;
    QString m_xdotool;
};
