#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace lexicard::test {

// A file of the including test's fixtures folder.
inline QString fixture(const QString &name)
{
    return QDir(QStringLiteral(LEXICARD_TEST_FIXTURES)).filePath(name);
}

// A file's bytes; empty when it cannot be read.
inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes `bytes` to `name` in `dir` and returns its path.
inline QString writeFile(const QString &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(dir).filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

} // namespace lexicard::test
