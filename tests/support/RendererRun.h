#pragma once

// Runs the lexicard-render the including test names in LEXICARD_RENDER.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace lexicard::test {

struct RendererRun
{
    int exitCode = -1; // -1: did not finish; -2: crashed
    QByteArray out;
    QString err;
};

// `configHome`, when given, holds the store the renderer reads, never the user's own.
inline RendererRun runRenderer(const QStringList &args, const QString &configHome = QString())
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!configHome.isEmpty())
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(LEXICARD_RENDER), args);
    RendererRun run;
    if (!process.waitForFinished(120000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = process.readAllStandardOutput();
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

} // namespace lexicard::test
