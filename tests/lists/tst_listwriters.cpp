#include "ListTestSupport.h"
#include "support/ScriptedUi.h"

#include "lists/ListWriters.h"
#include "lists/ListDocument.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

#include <csignal>
#include <sys/resource.h>

using namespace lexicard;
using namespace lexicard::test;

namespace {

QList<ListEntry> entriesOf(const QStringList &pairs)
{
    QList<ListEntry> entries;
    for (const QString &pair : pairs) {
        const qsizetype bar = pair.indexOf(u'|');
        entries << ListEntry{pair.left(bar), pair.mid(bar + 1), 0};
    }
    return entries;
}

// Every entry as a row of the word list editor, in index order.
QList<EditorRow> rowsOf(const QList<ListEntry> &entries)
{
    QList<EditorRow> rows;
    for (int i = 0; i < entries.size(); ++i)
        rows << EditorRow{entries[i].word.trimmed(), i};
    return rows;
}

SaveOutcome save(bool pictures)
{
    if (pictures)
        return savePictureList(testList());
    return saveWordList(testList(), rowsOf(testList().entries()), false);
}

// Makes every write past `bytes` fail, as a full disk would, until destroyed.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old{};
};

} // namespace

class TestListWriters : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void writesExamples_data();
    void writesExamples();
    void cleansTexts_data();
    void cleansTexts();
    void entryOrderFollowsRows();
    void alphabeticalOrder();
    void alphabeticalRowsOfAnOrderedHead_data();
    void alphabeticalRowsOfAnOrderedHead();
    void refusesEmptyList_data();
    void refusesEmptyList();
    void tooLongKeepsFile_data();
    void tooLongKeepsFile();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void encodings_data();
    void encodings();

private:
    QTemporaryDir m_dir;
    QString m_path;
};

void TestListWriters::init()
{
    resetOpenList();
    m_path =
        QDir(m_dir.path()).filePath(QStringLiteral("%1.dat").arg(QTest::currentTestFunction()));
    QFile::remove(m_path);
    testList().setPath(m_path);
    testList().setModified(true);
}

void TestListWriters::writesExamples_data()
{
    QTest::addColumn<bool>("pictures");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("expected");

    QTest::newRow("word list") << false
                               << QStringList{"apple|a red or green fruit",
                                              "banana|a long yellow fruit",
                                              "cherry|a small dark red fruit"}
                               << "fruit.dat";
    QTest::newRow("picture list") << true
                                  << QStringList{"Apple|C:\\PICTURES\\APPLE.BMP",
                                                 "Dog|C:\\PICTURES\\DOG.WMF"}
                                  << "animals.dat";
}

void TestListWriters::writesExamples()
{
    QFETCH(bool, pictures);
    QFETCH(QStringList, entries);
    QFETCH(QString, expected);
    ScriptedUi ui;
    RecordingSignals views;
    setTestEntries(entriesOf(entries));

    save(pictures);

    QCOMPARE(fileBytes(m_path), fileBytes(fixture(expected)));
    // Written, and kept as written.
    QVERIFY(!testList().isModified());
    QCOMPARE(testList().kind(), short(pictures ? PictureListKind : WordListKind));
    QCOMPARE(int(testList().entryCount()), entries.size());
    QCOMPARE(testList().path(), m_path);
    QVERIFY(views.told(QStringLiteral("reset")));
    QVERIFY(ui.reports.isEmpty() && ui.messages.isEmpty());
}

void TestListWriters::cleansTexts_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("definition");
    QTest::addColumn<QByteArray>("lines"); // header numbers and the entry as written

    QTest::newRow("quote in a definition")
        << "apple"
        << "a \"red\" fruit" << QByteArray("5\r\n13\r\n1\r\n\"apple\"\r\n\"a 'red' fruit\"\r\n");
    // Written as it stands, the quote would split the line when read back.
    QTest::newRow("quote in a word")
        << "say \"hi\""
        << "greeting" << QByteArray("8\r\n8\r\n1\r\n\"say 'hi'\"\r\n\"greeting\"\r\n");
    QTest::newRow("line breaks become spaces")
        << "two\r\nlines"
        << "one\r\ntwo\nthree\rfour"
        << QByteArray("10\r\n19\r\n1\r\n\"two  lines\"\r\n\"one  two three four\"\r\n");
    QTest::newRow("trimmed, header counts untrimmed")
        << "  pear  "
        << " a pear " << QByteArray("8\r\n8\r\n1\r\n\"pear\"\r\n\"a pear\"\r\n");
    QTest::newRow("only spaces are trimmed")
        << "\tpear"
        << "a pear\t" << QByteArray("5\r\n7\r\n1\r\n\"\tpear\"\r\n\"a pear\t\"\r\n");
    QTest::newRow("empty definition") << "pear"
                                      << "" << QByteArray("4\r\n0\r\n1\r\n\"pear\"\r\n\"\"\r\n");
}

void TestListWriters::cleansTexts()
{
    QFETCH(QString, word);
    QFETCH(QString, definition);
    QFETCH(QByteArray, lines);
    ScriptedUi ui;

    for (const bool pictures : {false, true}) {
        testList().setPath(m_path);
        setTestEntries({ListEntry{word, definition, 0}});
        save(pictures);
        QCOMPARE(fileBytes(m_path),
                 (pictures ? QByteArray("\"PicList\"\r\n") : QByteArray()) + lines);
    }
    QVERIFY(ui.reports.isEmpty());
}

void TestListWriters::entryOrderFollowsRows()
{
    ScriptedUi ui;
    ListDocument &list = testList();
    QList<ListEntry> entries = entriesOf({"apple|fruit", "banana|deleted in the editor",
                                          "cherry|fruit", "   |no word", "date|added last"});
    entries[1].deleted = true;
    setTestEntries(entries);
    // The editor's list: no row for the deleted entry, a blank word, the new word
    // last, and a row whose entry is gone (skipped without a word).
    const QList<EditorRow> rows{{"apple", 0}, {"cherry", 2}, {"", 3}, {"ghost", 99}, {"date", 4}};

    saveWordList(testList(), rows, false);

    QCOMPARE(fileBytes(m_path),
             QByteArray("6\r\n10\r\n3\r\n\"apple\"\r\n\"fruit\"\r\n\"cherry\"\r\n"
                        "\"fruit\"\r\n\"date\"\r\n\"added last\"\r\n"));
    QVERIFY(ui.reports.isEmpty());
    QCOMPARE(list.entries().size(), 3); // reloaded, renumbered in file order
    QCOMPARE(list.entries()[2].word, QStringLiteral("date"));
}

void TestListWriters::alphabeticalOrder()
{
    ScriptedUi ui;
    setTestEntries(entriesOf({"cherry|c", "Apple|A", "Banana|b", "apple|a"}));

    saveWordList(testList(), rowsOf(testList().entries()), true);

    // Case is ignored; words that compare equal keep the editor's order.
    QCOMPARE(fileBytes(m_path),
             QByteArray("6\r\n1\r\n4\r\n\"Apple\"\r\n\"A\"\r\n\"apple\"\r\n\"a\"\r\n"
                        "\"Banana\"\r\n\"b\"\r\n\"cherry\"\r\n\"c\"\r\n"));
}

void TestListWriters::alphabeticalRowsOfAnOrderedHead_data()
{
    // Rows as "text index"; the expected order is the indexes. A list loaded in
    // alphabetical order is sorted only from its first row out of order onwards.
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QList<int>>("order");
    QTest::newRow("empty") << QStringList{} << QList<int>{};
    QTest::newRow("in order") << QStringList{"ant 0", "Bee 1", "bee 2", "cat 3"}
                              << QList<int>{0, 1, 2, 3};
    QTest::newRow("no order") << QStringList{"cat 0", "Ant 1", "bee 2", "ant 3"}
                              << QList<int>{1, 3, 2, 0};
    // Words added after the load: one before the head, one equal to a head row (after
    // it), one past the end, two equal ones keeping their order.
    QTest::newRow("ordered head, added tail")
        << QStringList{"ant 0", "bee 1", "cat 2", "Bee 3", "zebra 4", "aardvark 5", "BEE 6"}
        << QList<int>{5, 0, 1, 3, 6, 2, 4};
}

void TestListWriters::alphabeticalRowsOfAnOrderedHead()
{
    QFETCH(QStringList, rows);
    QFETCH(QList<int>, order);
    QList<EditorRow> editorRows;
    for (const QString &row : std::as_const(rows))
        editorRows << EditorRow{row.section(u' ', 0, 0), row.section(u' ', 1).toInt()};
    QList<int> indexes;
    for (const EditorRow &row : alphabeticalRows(editorRows))
        indexes << row.index;
    QCOMPARE(indexes, order);
}

void TestListWriters::refusesEmptyList_data()
{
    QTest::addColumn<bool>("pictures");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QList<short>>("deleted");

    QTest::newRow("word list of blank words") << false << QStringList{"  |a definition", "|another"}
                                              << QList<short>{0, 0};
    QTest::newRow("picture list, all deleted")
        << true << QStringList{"Apple|a.bmp", "Dog|d.wmf"} << QList<short>{-1, -1};
    QTest::newRow("picture list of blank captions")
        << true << QStringList{" |a.bmp"} << QList<short>{0};
}

void TestListWriters::refusesEmptyList()
{
    QFETCH(bool, pictures);
    QFETCH(QStringList, entries);
    QFETCH(QList<short>, deleted);
    ScriptedUi ui;
    const QByteArray old("1\r\n1\r\n1\r\n\"a\"\r\n\"b\"\r\n");
    writeFile(m_dir.path(), QFileInfo(m_path).fileName(), old);
    QList<ListEntry> list = entriesOf(entries);
    for (int i = 0; i < deleted.size(); ++i)
        list[i].deleted = deleted[i];
    setTestEntries(list);
    testList().setModified(true);
    RecordingSignals views;

    QCOMPARE(save(pictures), SaveOutcome::NothingToSave);

    // The window that saved says so; the writer only tells it.
    QVERIFY(ui.messages.isEmpty());
    QVERIFY(views.calls.isEmpty()); // no reload
    QCOMPARE(fileBytes(m_path), old);
    QCOMPARE(testList().isModified(), true);
}

void TestListWriters::tooLongKeepsFile_data()
{
    QTest::addColumn<bool>("pictures");
    QTest::addColumn<QString>("tooLong"); // "word", "definition" or "list"
    QTest::addColumn<Answer>("answer");
    QTest::newRow("word list, long definition, Yes") << false << "definition" << Answer::Yes;
    QTest::newRow("word list, long word, No") << false << "word" << Answer::No;
    QTest::newRow("picture list, long path, Yes") << true << "definition" << Answer::Yes;
    // The header count is 16-bit as well: one entry more would not load again.
    QTest::newRow("word list, 32768 entries, Yes") << false << "list" << Answer::Yes;
    QTest::newRow("picture list, 32768 entries, Yes") << true << "list" << Answer::Yes;
}

void TestListWriters::tooLongKeepsFile()
{
    QFETCH(bool, pictures);
    QFETCH(QString, tooLong);
    QFETCH(Answer, answer);
    ScriptedUi ui;
    ui.defaultAnswer = answer;
    const QByteArray old("1\r\n1\r\n1\r\n\"a\"\r\n\"b\"\r\n");
    writeFile(m_dir.path(), QFileInfo(m_path).fileName(), old);
    const QString huge(32768, u'x');
    QList<ListEntry> entries{
        ListEntry{"first", "fine", 0},
        ListEntry{tooLong == "word" ? huge : "second", tooLong == "definition" ? huge : "d", 0},
        ListEntry{"third", "fine", 0}};
    if (tooLong == "list")
        entries += QList<ListEntry>(32768 - entries.size(), ListEntry{"more", "fine", 0});
    setTestEntries(entries);

    save(pictures);

    QCOMPARE(reportedFailures(ui.reports),
             QStringList{pictures ? "PictureLists.SavePictureList 6" : "WordLists.SaveDatabase 6"});
    QCOMPARE(fileBytes(m_path), old);
    QCOMPARE(testList().isModified(), true); // the edits are still there, unsaved
    QCOMPARE(testList().entries().size(), entries.size());

    // One character, or one entry, less fits.
    if (tooLong == "list")
        entries.removeLast();
    else
        entries[1] = ListEntry{"second", QString(32767, u'x'), 0};
    setTestEntries(entries);
    save(pictures);
    QCOMPARE(ui.reports.size(), 1);
    QVERIFY(fileBytes(m_path).contains(tooLong == "list" ? "6\r\n4\r\n32767\r\n"
                                                         : "6\r\n32767\r\n3\r\n"));
    QCOMPARE(int(testList().entryCount()), tooLong == "list" ? 32767 : 3);
}

void TestListWriters::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<bool>("pictures");
    QTest::addColumn<bool>("missingFolder");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("reason"); // the system's own words, carried to the person
    // A file size limit stands in for a full disk: the write is cut short the same way.
    const QString tooLarge = QString::fromLocal8Bit(std::strerror(EFBIG));
    QTest::newRow("word list, disk full")
        << false << false << "WordLists.SaveDatabase 57" << tooLarge;
    QTest::newRow("picture list, disk full")
        << true << false << "PictureLists.SavePictureList 57" << tooLarge;
    QTest::newRow("word list, folder gone") << false << true << "WordLists.SaveDatabase 75"
                                            << "No such file or directory";
}

void TestListWriters::failedWriteKeepsOldFile()
{
    QFETCH(bool, pictures);
    QFETCH(bool, missingFolder);
    QFETCH(QString, report);
    QFETCH(QString, reason);
    ScriptedUi ui;
    const QByteArray old("1\r\n1\r\n1\r\n\"a\"\r\n\"b\"\r\n");
    writeFile(m_dir.path(), QFileInfo(m_path).fileName(), old);
    if (missingFolder)
        testList().setPath(QDir(m_dir.path()).filePath(QStringLiteral("gone/list.dat")));
    setTestEntries(entriesOf({"apple|a red or green fruit", "banana|a long yellow fruit",
                                        "cherry|a small dark red fruit"}));
    RecordingSignals views;

    {
        FileSizeLimit limit(missingFolder ? RLIM_INFINITY : old.size());
        save(pictures);
    }

    QCOMPARE(reportedFailures(ui.reports), QStringList{report});
    QVERIFY2(ui.reports[0].contains(reason), qPrintable(ui.reports[0]));
    QCOMPARE(fileBytes(m_path), old);
    const QString name = QFileInfo(m_path).fileName();
    QCOMPARE(QDir(m_dir.path()).entryList({name + u'*'}, QDir::Files | QDir::Hidden),
             QStringList{name}); // no temporary file left behind
    // Not loaded again: the edits stay in memory, still marked unsaved.
    QVERIFY(views.calls.isEmpty());
    QCOMPARE(testList().isModified(), true);
    QCOMPARE(testList().entries().size(), 3);
}

void TestListWriters::encodings_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QByteArray>("line"); // the word's line as written

    QTest::newRow("Windows-1252") << QString::fromUtf8("€uro Šš “quoted”…")
                                  << QByteArray("\"\x80uro \x8a\x9a \x93quoted\x94\x85\"\r\n");
    QTest::newRow("Latin-1 letters") << QString::fromUtf8("café") << QByteArray("\"caf\xe9\"\r\n");
    // As Windows-1252 these two letters would be the bytes of UTF-8 "é".
    QTest::newRow("Windows-1252 that reads as UTF-8 is UTF-8")
        << QString::fromUtf8("Ã©") << QByteArray("\"\xc3\x83\xc2\xa9\"\r\n");
    QTest::newRow("beyond Windows-1252 is UTF-8")
        << QString::fromUtf8("café 日本")
        << QByteArray("\"caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac\"\r\n");
}

void TestListWriters::encodings()
{
    QFETCH(QString, word);
    QFETCH(QByteArray, line);
    ScriptedUi ui;
    setTestEntries({ListEntry{word, QStringLiteral("d"), 0}});

    saveWordList(testList(), rowsOf(testList().entries()), false);

    const QByteArray bytes = fileBytes(m_path);
    QVERIFY2(bytes.contains(line), bytes.toHex(' ').constData());
    QVERIFY(!bytes.startsWith("\xef\xbb\xbf"));
    QCOMPARE(testList().entries().first().word, word); // read back the same
}

QTEST_GUILESS_MAIN(TestListWriters)
#include "tst_listwriters.moc"
