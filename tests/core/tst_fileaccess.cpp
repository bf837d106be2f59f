// Reading files from outside: the buffer follows the file, the limit is exact.
#include "core/FileAccess.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace lexicard;

class TestFileAccess : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void bufferIsSizedByTheFile()
    {
        // Each list or picture read used to take a buffer as large as the limit.
        const QByteArray content("6\r\n22\r\n1\r\n\"apple\"\r\n\"fruit\"\r\n");
        const auto read = readRegularFile(write(QStringLiteral("small.dat"), content),
                                          64 * 1024 * 1024);
        QVERIFY(std::holds_alternative<QByteArray>(read));
        const QByteArray &bytes = std::get<QByteArray>(read);
        QCOMPARE(bytes, content);
        QVERIFY2(bytes.capacity() < 4096, qPrintable(QString::number(bytes.capacity())));
    }

    void limitIsExact_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("taken");
        QTest::newRow("file as long as the limit") << qint64(10) << true;
        QTest::newRow("one byte over") << qint64(9) << false;
    }

    void limitIsExact()
    {
        QFETCH(qint64, limit);
        QFETCH(bool, taken);
        const auto read = readRegularFile(write(QStringLiteral("ten"), "0123456789"), limit);
        QCOMPARE(std::holds_alternative<QByteArray>(read), taken);
        if (!taken)
            QCOMPARE(std::get<FileProblem>(read).kind, FileProblem::TooLarge);
    }

    void emptyFileReadsEmpty()
    {
        const auto read = readRegularFile(write(QStringLiteral("empty"), {}), 100);
        QVERIFY(std::holds_alternative<QByteArray>(read));
        QVERIFY(std::get<QByteArray>(read).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFileAccess)
#include "tst_fileaccess.moc"
