/*
 * Checks the conversion of word lists made of fixed 133-byte records into the quoted text format.
 * The tests build records byte by byte, write them to a file, run convertLegacyWordList and
 * compare the list and its backup, DB.TMP, with the exact bytes expected. The backup's place
 * follows the LEXICARD_WRITE_DIR environment variable, which initTestCase sets for the whole run;
 * a test that points it elsewhere must put it back before its first check. Other tests cover how
 * legacy files are recognised and what is logged or returned when conversion fails.
 */
#include "support/HostileFiles.h"
#include "support/ScriptedUi.h"
#include "ListTestSupport.h"

#include "core/ErrorReporter.h"
#include "core/Failure.h"
#include "lists/LegacyConversion.h"
#include "lists/ListDocument.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace lexicard;
using namespace lexicard::test;

namespace {

// What the windows that convert ask of a file before they convert it.
bool isLegacyWordList(const QString &path)
{
    // Reading the first item can throw a Failure, for example on an empty file, and this passes it
    // on to the caller.
    return isLegacyFirstItem(readFirstItem(path));
}

} // namespace

namespace {

// One 133-byte record: the word and definition space-filled to 11 and 120 bytes.
QByteArray record(const QByteArray &word, const QByteArray &definition, qint16 field = 0)
{
    // The last argument cuts longer text, so a record is 11 + 120 + 2 = 133 bytes whatever is
    // passed in.
    QByteArray r = word.leftJustified(11, ' ', true) + definition.leftJustified(120, ' ', true);
    // Low byte first: a field of -1 is stored as FF FF.
    r.append(char(field & 0xff)).append(char((field >> 8) & 0xff));
    return r;
}

QByteArray header(int count)
{
    // Both widths and the count stand on lines of their own ending in CR LF, ahead of the quoted
    // entries.
    return "11\r\n120\r\n" + QByteArray::number(count) + "\r\n";
}

} // namespace

class TestLegacyConversion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void converts_data();
    void converts();
    void secondConversionReplacesBackup();
    void failuresAreLoggedOnly_data();
    void failuresAreLoggedOnly();
    void tellsLegacyFiles_data();
    void tellsLegacyFiles();
    void backupBesideTheListWithoutItsFolder();
    void noBackupNoConversion();

private:
    // Kept apart from the folder of the lists, so a backup found here was put here by way of the
    // environment variable and not beside its list.
    QTemporaryDir m_writeDir;
    QTemporaryDir m_dir;
};

void TestLegacyConversion::initTestCase()
{
    qputenv("LEXICARD_WRITE_DIR", m_writeDir.path().toLocal8Bit());
}

void TestLegacyConversion::init()
{
    // Runs before each test and each data row, so no open list carries over from the one before.
    resetOpenList();
}

void TestLegacyConversion::converts_data()
{
    QTest::addColumn<QByteArray>("legacy");
    QTest::addColumn<QByteArray>("converted");

    const QByteArray apple = record("apple", "a red fruit");
    const QByteArray banana = record("banana", "a long yellow fruit");
    const QByteArray cherry = record("cherry", "a small dark red fruit");
    const QByteArray two = header(2) + "\"apple\"\r\n\"a red fruit\"\r\n"
                                       "\"banana\"\r\n\"a long yellow fruit\"\r\n";

    QTest::newRow("266 bytes, two records") << apple + banana << two;
    // 2 × 133 + 66 = 332 bytes, or 2.496 records, which rounds to 2. One byte more, in the next
    // row, makes 333 bytes or 2.504 records, which rounds to 3.
    QTest::newRow("remainder of 66 bytes ignored") << apple + banana + cherry.left(66) << two;
    // The count is the nearest whole number of records; the part read is kept.
    QTest::newRow("remainder of 67 bytes counts a record")
        << apple + banana + cherry.left(67)
        << header(3) + "\"apple\"\r\n\"a red fruit\"\r\n\"banana\"\r\n\"a long yellow fruit\"\r\n"
                       "\"cherry\"\r\n\"a small dark red fruit\"\r\n";
    QTest::newRow("word of all 11 characters")
        << record("elevenchars", "x") << header(1) + "\"elevenchars\"\r\n\"x\"\r\n";
    // The converted format puts its texts between double quotes, so a double quote inside a field
    // would end the text early.
    QTest::newRow("quotes become apostrophes")
        << record("say \"hi\"", "a \"quoted\" word")
        << header(1) + "\"say 'hi'\"\r\n\"a 'quoted' word\"\r\n";
    // Each character is replaced by itself, so CR LF leaves two spaces while a lone CR or LF
    // leaves one.
    QTest::newRow("line breaks become spaces")
        << record("two\r\nrows", "one\rtwo\nthree")
        << header(1) + "\"two  rows\"\r\n\"one two three\"\r\n";
    // The lengths are given because the literals hold zero bytes: 11 for the word, then 10 + 112 =
    // 122 for the definition and the field. "junk" lies behind the first zero and is dropped.
    QTest::newRow("zero fill ends a field")
        << QByteArray("cat\0\0\0\0\0\0\0\0", 11) + QByteArray("a pet\0junk", 10) +
               QByteArray(112, '\0')
        << header(1) + "\"cat\"\r\n\"a pet\"\r\n";
    // The bytes pass through unchanged. The curly quotes 0x93 and 0x94 are not the ASCII quote, so
    // they do not become apostrophes.
    QTest::newRow("Windows-1252 letters") << record("caf\xe9", "\x93quoted\x94")
                                          << header(1) + "\"caf\xe9\"\r\n\"\x93quoted\x94\"\r\n";
    QTest::newRow("record marked -1 is kept")
        << record("gone", "marked", -1) << header(1) + "\"gone\"\r\n\"marked\"\r\n";
}

void TestLegacyConversion::converts()
{
    QFETCH(QByteArray, legacy);
    QFETCH(QByteArray, converted);
    ScriptedUi ui;
    const QString path = writeFile(m_dir.path(), QStringLiteral("OLD.DAT"), legacy);
    const QString backup = QDir(m_writeDir.path()).filePath(QStringLiteral("DB.TMP"));
    QCOMPARE(legacyBackupPath(), backup);
    QVERIFY(isLegacyWordList(path));

    convertLegacyWordList(path, reportToPerson());

    const QString shown = QDir::toNativeSeparators(backup);
    // The window that converts shows the notice first; the conversion says nothing.
    QVERIFY(ui.messages.isEmpty());
    QCOMPARE(legacyConversionNotice(path),
             QString("This file does not appear to be in the current word list format. It "
                         "might be from an older version of Norvale Ropewalk or Gridlore. The "
                         "software will attempt to automatically update it. A backup copy will be "
                         "saved as " +
                         shown +
                         ". If errors occur after this update, exit the program and restore your "
                         "old file from " +
                         shown));
    QVERIFY(ui.reports.isEmpty());
    QCOMPARE(fileBytes(path), converted);
    // The backup is the old file byte for byte, including a remainder that the conversion ignored.
    QCOMPARE(fileBytes(backup), legacy);
    QVERIFY(!isLegacyWordList(path)); // converted once only
}

void TestLegacyConversion::secondConversionReplacesBackup()
{
    ScriptedUi ui;
    const QByteArray first = record("first", "list");
    const QByteArray second = record("second", "list") + record("more", "words");
    const QString a = writeFile(m_dir.path(), QStringLiteral("A.DAT"), first);
    const QString b = writeFile(m_dir.path(), QStringLiteral("B.DAT"), second);

    convertLegacyWordList(a, reportToPerson());
    // Both conversions write to the same DB.TMP, so only the latest old file can be restored; the
    // first list stays converted.
    convertLegacyWordList(b, reportToPerson());

    QCOMPARE(fileBytes(legacyBackupPath()), second);
    QCOMPARE(fileBytes(a), header(1) + "\"first\"\r\n\"list\"\r\n");
}

void TestLegacyConversion::failuresAreLoggedOnly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("number");

    // An empty name stands for a file that is never created.
    QTest::newRow("file gone") << "" << QByteArray() << 53;
    // More records than a list can hold would convert into a list that cannot load.
    QTest::newRow("32768 records") << "HUGE.DAT" << record("w", "d").repeated(32768) << 6;
    QTest::newRow("named pipe") << "PIPE.DAT" << QByteArray() << 75;
}

void TestLegacyConversion::failuresAreLoggedOnly()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(int, number);
    ScriptedUi ui;
    TempStore store;
    // Without this the failure would leave no entry in the log that the checks below read.
    errorState().logErrorsOn = true;
    const bool pipe = name == QLatin1String("PIPE.DAT");
    QString path = QDir(m_dir.path()).filePath(name.isEmpty() ? QStringLiteral("GONE.DAT") : name);
    if (pipe)
        QVERIFY(makeFifo(path));
    else if (!name.isEmpty())
        path = writeFile(m_dir.path(), name, content);

    // Opening a named pipe that nobody writes to can block for good, so the conversion has to
    // notice the pipe and give up.
    QVERIFY(endsWithoutWaiting(path, [&] { convertLegacyWordList(path, reportToPerson()); }));

    QVERIFY(ui.messages.isEmpty()); // the window has given the notice before
    QVERIFY(ui.reports.isEmpty());
    const QString log = QString::fromUtf8(fileBytes(store.logPath()));
    QVERIFY2(
        log.contains(
            QStringLiteral("Module: WordLists.UpdateDatabase\r\nError Number: %1\r\n").arg(number)),
        qPrintable(log));
    QVERIFY(log.endsWith(QLatin1String("Continue?\r\nNo alert\r\n\r\n")));
    // A failed conversion must not create the missing file. The pipe is left out of the content
    // check below because reading it would wait for a writer.
    QCOMPARE(QFile::exists(path), !name.isEmpty());
    if (!name.isEmpty() && !pipe)
        QCOMPARE(fileBytes(path), content);
}

void TestLegacyConversion::tellsLegacyFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("result"); // 1 legacy, 0 not, otherwise the failure number

    QTest::newRow("word list") << QByteArray("6\r\n22\r\n1\r\n") << 0;
    QTest::newRow("negative number") << QByteArray("-3\r\n") << 0;
    QTest::newRow("picture list") << QByteArray("\"PicList\"\r\n5\r\n") << 0;
    QTest::newRow("PicList in lower case") << QByteArray("\"piclist\"\r\n") << 1;
    // Starts with digits like a current list, but the rest of the first item is not part of a
    // number, so it counts as legacy.
    QTest::newRow("records") << record("12", "twelve") << 1;
    QTest::newRow("empty file") << QByteArray() << 62;
}

void TestLegacyConversion::tellsLegacyFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(int, result);
    const QString path = writeFile(m_dir.path(), QStringLiteral("first.dat"), content);
    try {
        // A bool gives only 0 or 1 here, so the empty-file row can pass only through the Failure
        // caught below.
        QCOMPARE(int(isLegacyWordList(path)), result);
    } catch (const Failure &f) {
        QCOMPARE(f.number, result);
    }
}

// The per-user folder cannot be made (a file stands where it would be): the backup is
// kept beside the list, for its owner only, and the message says so, never a
// shared folder such as the system's temporary one.
void TestLegacyConversion::backupBesideTheListWithoutItsFolder()
{
    ScriptedUi ui;
    QTemporaryDir listDir;
    const QString blocker = writeFile(m_writeDir.path(), QStringLiteral("blocker"), "x");
    // A folder cannot be made beneath a plain file, so creating this path fails even for a user
    // with full rights.
    qputenv("LEXICARD_WRITE_DIR", QDir(blocker).filePath(QStringLiteral("sub")).toLocal8Bit());
    const QByteArray legacy = record("apple", "a red fruit");
    const QString path = writeFile(listDir.path(), QStringLiteral("OLD.DAT"), legacy);

    const QString notice = legacyConversionNotice(path);
    const QString problem = convertLegacyWordList(path, reportToPerson());
    // Put back before the checks, because a failing QCOMPARE returns at once and would leave the
    // blocked folder to the tests that follow.
    qputenv("LEXICARD_WRITE_DIR", m_writeDir.path().toLocal8Bit());

    const QString backup = QDir(listDir.path()).filePath(QStringLiteral("DB.TMP"));
    // An empty text means that the conversion went through.
    QCOMPARE(problem, QString());
    QCOMPARE(fileBytes(backup), legacy);
    QCOMPARE(QFile::permissions(backup) & (QFile::ReadGroup | QFile::ReadOther), 0);
    QCOMPARE(fileBytes(path), header(1) + "\"apple\"\r\n\"a red fruit\"\r\n");
    QVERIFY(notice.contains(QDir::toNativeSeparators(backup)));
    QVERIFY(notice.contains(QStringLiteral("kept beside the list")));
}

// A backup that cannot be made leaves the list as it was, and the person is told so
// (the notice before promised one).
void TestLegacyConversion::noBackupNoConversion()
{
    QTemporaryDir writeDir;
    qputenv("LEXICARD_WRITE_DIR", writeDir.path().toLocal8Bit());
    // A directory of the backup's own name stops the file from being written, although the folder
    // around it is usable.
    QVERIFY(QDir(writeDir.path()).mkdir(QStringLiteral("DB.TMP"))); // in the backup's way
    const QByteArray legacy = record("apple", "a red fruit");
    const QString path = writeFile(m_dir.path(), QStringLiteral("KEPT.DAT"), legacy);

    const QString problem = convertLegacyWordList(path, reportToPerson());
    qputenv("LEXICARD_WRITE_DIR", m_writeDir.path().toLocal8Bit());

    QVERIFY2(problem.startsWith(QStringLiteral("A backup copy could not be saved as ")) &&
                 problem.endsWith(QStringLiteral("so the file was not updated.")),
             qPrintable(problem));
    // The list must still hold its old bytes: it may be rewritten only once the backup exists.
    QCOMPARE(fileBytes(path), legacy);
}

QTEST_GUILESS_MAIN(TestLegacyConversion)
#include "tst_legacyconversion.moc"
