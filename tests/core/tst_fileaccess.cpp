// Reading files from outside: the buffer follows the file, the limit is exact; files
// made for the program are its user's only.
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

    // A name cut at its NUL by the system would be another file: refused, saying why.
    void nulInNameIsRefused()
    {
        const QString real = write(QStringLiteral("a"), "bytes");
        const auto read = readRegularFile(real + QChar(0) + QStringLiteral("b"), 100);
        QVERIFY(std::holds_alternative<FileProblem>(read));
        QVERIFY(std::get<FileProblem>(read).reason.contains(QStringLiteral("NUL")));
        QVERIFY(regularFileProblem(real + QChar(0), 100).has_value());
    }

    // Files that hold list data or the log are made for their owner only and never
    // through a link: in a shared folder one could point at another's file.
    void createdFilesFollowNoLink_data()
    {
        QTest::addColumn<bool>("append");
        QTest::newRow("the log") << true;
        QTest::newRow("a backup") << false;
    }
    void createdFilesFollowNoLink()
    {
        QFETCH(bool, append);
        const QString victim = write(QStringLiteral("victim"), "keep me");
        const QString link = m_dir.filePath(QStringLiteral("link"));
        QFile::remove(link);
        QVERIFY(QFile::link(victim, link));
        QFile log;
        const auto problem = append ? openRegularForAppend(log, link) : writeNewFile(link, "new");
        QVERIFY(problem.has_value());
        QVERIFY(!log.isOpen());
        QFile source(victim);
        QVERIFY(source.open(QIODevice::ReadOnly));
        QCOMPARE(source.readAll(), QByteArray("keep me"));

        const QString fresh = m_dir.filePath(append ? QStringLiteral("new.log")
                                                    : QStringLiteral("new.tmp"));
        QFile::remove(fresh);
        QFile made;
        QVERIFY(!(append ? openRegularForAppend(made, fresh) : writeNewFile(fresh, "new")));
        made.close();
        QCOMPARE(QFile::permissions(fresh) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
        if (!append) // never over a file that is there
            QVERIFY(writeNewFile(fresh, "again").has_value());
    }
};

QTEST_GUILESS_MAIN(TestFileAccess)
#include "tst_fileaccess.moc"
