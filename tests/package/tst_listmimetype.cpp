// The desktop's file type for Lexicard lists: lists are recognised by their content,
// and no other file, whatever its name, is taken for one.

#include "lists/ListWriters.h"

#include "support/TestFiles.h"

#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace lexicard;

namespace {

// This has to be the name that the installed package declares, or initTestCase stops before a row
// runs.
const QString ListType = QStringLiteral("application/x-lexicard-list");

} // namespace

class ListMimeTypeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void recognised_data();
    void recognised();

private:
    // Holds the type database and the files under test, and is deleted with the test object.
    QTemporaryDir m_dir;
    // Set at the end of initTestCase, which QTest runs before recognised_data() and recognised()
    // write here.
    QString m_files;
};

void ListMimeTypeTest::initTestCase()
{
    // A file type database made of the system's own types and ours, and nothing else.
    const QString system = QStringLiteral("/usr/share/mime/packages/freedesktop.org.xml");
    // Empty when the tool is not on the path. Skipping in initTestCase skips the whole test.
    const QString update = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (!QFile::exists(system) || update.isEmpty())
        QSKIP("shared-mime-info is not installed");
    QVERIFY(m_dir.isValid());
    // update-mime-database is given the mime directory and reads the XML files in its packages
    // folder.
    const QString packages = m_dir.filePath(QStringLiteral("share/mime/packages"));
    QVERIFY(QDir().mkpath(packages));
    QVERIFY(QFile::copy(system, packages + QStringLiteral("/freedesktop.org.xml")));
    QVERIFY(QFile::copy(QStringLiteral(LEXICARD_MIME_PACKAGE),
                        packages + QStringLiteral("/org.lexicard.Lexicard.xml")));
    QProcess run;
    run.start(update, {m_dir.filePath(QStringLiteral("share/mime"))});
    // False when the tool does not start or takes over a minute, so the exit code is read only
    // after a finished run.
    QVERIFY(run.waitForFinished(60000));
    QCOMPARE(run.exitCode(), 0);
    // Both variables must be set before the first QMimeDatabase lookup below. Pointing the home
    // directory here too keeps the user's own types out of the result.
    qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("home")).toLocal8Bit());
    qputenv("XDG_DATA_DIRS", m_dir.filePath(QStringLiteral("share")).toLocal8Bit());
    QVERIFY(QMimeDatabase().mimeTypeForName(ListType).isValid());

    m_files = m_dir.filePath(QStringLiteral("files"));
    QVERIFY(QDir().mkpath(m_files));
}

void ListMimeTypeTest::recognised_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("isList");

    const QString data = qEnvironmentVariable("LEXICARD_DATA_DIR");
    QTest::newRow("sample word list") << QStringLiteral("words.dat")
                                      << test::fileBytes(data + QStringLiteral("/words.dat")) << true;
    QTest::newRow("sample picture list")
        << QStringLiteral("pictures.dat") << test::fileBytes(data + QStringLiteral("/pictures.dat"))
        << true;
    // Only the bytes of this file are used: recognised() writes them again as fruit.DAT, so the
    // name of the first copy plays no part.
    const QString written = QDir(m_files).filePath(QStringLiteral("written.dat"));
    writeWordListFile(written, {{QStringLiteral("apple"), QStringLiteral("a red or green fruit")},
                                {QStringLiteral("banana"), QString(120, u'x')}});
    QTest::newRow("word list as Lexicard writes it")
        << QStringLiteral("fruit.DAT") << test::fileBytes(written) << true;
    // The name has no extension, so the content alone must give the type.
    QTest::newRow("five-digit count, any name")
        << QStringLiteral("LIST") << QByteArray("12\r\n250\r\n32767\r\n\"a\"\r\n\"b\"\r\n") << true;
    QTest::newRow("picture list with LF line ends")
        << QStringLiteral("p.DAT") << QByteArray("\"PicList\"\n3\n5\n1\n\"Dog\"\n\"dog.bmp\"\n")
        << true;
    QTest::newRow("numbers only") << QStringLiteral("samples.dat")
                                  << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n") << false;
    // A near miss: it has number lines and a quoted line like a list, but commas within the first
    // two lines.
    QTest::newRow("comma-separated numbers")
        << QStringLiteral("scores.dat") << QByteArray("12,15\r\n7,3\r\n9\r\n\"total\"\r\n") << false;
    QTest::newRow("picture list named in lower case")
        << QStringLiteral("x.dat") << QByteArray("\"piclist\"\r\n3\r\n5\r\n1\r\n") << false;
    QTest::newRow("binary data") << QStringLiteral("game.dat") << QByteArray(64, '\0') << false;
}

void ListMimeTypeTest::recognised()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, isList);
    // Empty bytes would let the rows that expect no list pass without testing anything.
    QVERIFY(!bytes.isEmpty());
    const QString path = test::writeFile(m_files, name, bytes);
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    if (isList) {
        QCOMPARE(type.name(), ListType);
        // Being a kind of plain text keeps lists open to programs that handle text.
        QVERIFY(type.inherits(QStringLiteral("text/plain")));
    } else {
        // Which other type the system finds is left open, as that depends on its own database.
        QVERIFY2(type.name() != ListType, qPrintable(path));
    }
}

QTEST_GUILESS_MAIN(ListMimeTypeTest)
#include "tst_listmimetype.moc"
