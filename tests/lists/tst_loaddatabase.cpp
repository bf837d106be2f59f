#include "support/HostileFiles.h"
#include "support/ScriptedUi.h"
#include "ListTestSupport.h"

#include "core/ErrorReporter.h"
#include "lists/ListFileFormat.h"
#include "lists/ListDocument.h"
#include "lists/ListModel.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace lexicard;
using namespace lexicard::test;

class TestLoadDatabase : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void signalsInOrder_data();
    void signalsInOrder();
    void readsEntries_data();
    void readsEntries();
    void readerFailures_data();
    void readerFailures();
    void missingFileKeepsKind();
    void unreadablePath_data();
    void unreadablePath();
    void notARegularFile_data();
    void notARegularFile();
    void oversizedFileRefused();
    void readsItems_data();
    void readsItems();

private:
    QTemporaryDir m_dir;
};

void TestLoadDatabase::init()
{
    resetOpenList();
}

void TestLoadDatabase::signalsInOrder_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("word list") << fixture(QStringLiteral("fruit.dat"))
                               << QStringList{"apple", "banana", "cherry"};
    // The row shows the word trimmed; the entry keeps it as stored.
    QTest::newRow("padded word") << fixture(QStringLiteral("padded_word.dat"))
                                 << QStringList{"pear"};
    QTest::newRow("picture list") << fixture(QStringLiteral("animals.dat"))
                                  << QStringList{"Apple", "Dog"};
}

void TestLoadDatabase::signalsInOrder()
{
    QFETCH(QString, file);
    QFETCH(QStringList, rows);
    ScriptedUi ui;
    RecordingSignals views;
    ListModel model(testList());
    testList().setPath(file);
    testList().setModified(true);

    testList().load();

    QCOMPARE(views.calls, (QStringList{"aboutToReload", "reset"}));
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown << model.index(row).data().toString();
    QCOMPARE(shown, rows);
    QVERIFY(!testList().isModified());
    QVERIFY(ui.reports.isEmpty());
}

void TestLoadDatabase::readsEntries_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<short>("kind");
    QTest::addColumn<int>("entryCount");
    QTest::addColumn<QList<int>>("header");   // MaxWordLength, MaxDefinitionLength
    QTest::addColumn<QStringList>("entries"); // "word|definition"
    QTest::addColumn<QStringList>("reports");

    const QStringList fruit{"apple|a red or green fruit", "banana|a long yellow fruit",
                            "cherry|a small dark red fruit"};
    QTest::newRow("word list") << "fruit.dat" << Answer::Yes << short(0) << 3 << QList<int>{6, 22}
                               << fruit << QStringList{};
    QTest::newRow("picture list") << "animals.dat" << Answer::Yes << short(1) << 2
                                  << QList<int>{5, 21}
                                  << QStringList{"Apple|C:\\PICTURES\\APPLE.BMP",
                                                 "Dog|C:\\PICTURES\\DOG.WMF"}
                                  << QStringList{};
    QTest::newRow("count above pairs: empty entries at the end")
        << "count_above_pairs.dat" << Answer::Yes << short(0) << 5 << QList<int>{6, 22}
        << fruit + QStringList{"|", "|"} << QStringList{};
    QTest::newRow("count below pairs, Yes")
        << "count_below_pairs.dat" << Answer::Yes << short(0) << 2 << QList<int>{6, 22}
        << fruit.mid(0, 2) << QStringList{"Lexicard.OpenWordList 9"};
    QTest::newRow("count below pairs, No")
        << "count_below_pairs.dat" << Answer::No << short(0) << 2 << QList<int>{6, 22}
        << fruit.mid(0, 2) << QStringList{"Lexicard.OpenWordList 9"};
    // Only "PicList" exactly marks a picture list; the rest reads out of place.
    QTest::newRow("PicList in lower case is a word list")
        << "lowercase_piclist.dat" << Answer::Yes << short(0) << 21 << QList<int>{0, 5}
        << QStringList{"2|Apple"} + QList<QString>(20, "|")
        << QStringList{"Lexicard.OpenWordList 62"};
    QTest::newRow("padded word kept as stored")
        << "padded_word.dat" << Answer::Yes << short(0) << 1 << QList<int>{5, 3}
        << QStringList{"  pear |a pear"} << QStringList{};
    QTest::newRow("LF line ends") << "lf_only.dat" << Answer::Yes << short(0) << 1
                                  << QList<int>{6, 22} << fruit.mid(0, 1) << QStringList{};
    QTest::newRow("CR line ends") << "cr_only.dat" << Answer::Yes << short(0) << 1
                                  << QList<int>{6, 22} << fruit.mid(0, 1) << QStringList{};
    QTest::newRow("Windows-1252 bytes 0x80 to 0x9F")
        << "ansi.dat" << Answer::Yes << short(0) << 2 << QList<int>{7, 16}
        << QStringList{QString::fromUtf8("€uro Šš|“quoted”… – \u0081\u008d\u008f\u0090\u009d"),
                       QString::fromUtf8("naïve|café crème")}
        << QStringList{};
    QTest::newRow("UTF-8") << "utf8.dat" << Answer::Yes << short(0) << 2 << QList<int>{4, 9}
                           << QStringList{QString::fromUtf8("café|日本語の言葉"),
                                          QString::fromUtf8("Straße|Ελληνικά")}
                           << QStringList{};
}

void TestLoadDatabase::readsEntries()
{
    QFETCH(QString, file);
    QFETCH(Answer, answer);
    QFETCH(short, kind);
    QFETCH(int, entryCount);
    QFETCH(QList<int>, header);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, reports);
    ScriptedUi ui;
    ui.defaultAnswer = answer;
    RecordingSignals views;
    ListDocument &list = testList();
    list.setKind(kind == 0 ? PictureListKind : WordListKind);
    list.setPath(fixture(file));

    list.load();

    QCOMPARE(reportedFailures(ui.reports), reports);
    QCOMPARE(list.kind(), kind);
    QCOMPARE(int(list.entryCount()), entryCount);
    QCOMPARE(QList<int>({list.maxWordLength(), list.maxDefinitionLength()}), header);
    QStringList read;
    for (const ListEntry &e : std::as_const(list.entries())) {
        QVERIFY(!e.deleted);
        read << e.word + u'|' + e.definition;
    }
    QCOMPARE(read, entries);
    // Whatever the reader met, the load finishes.
    QCOMPARE(views.calls.last(), QStringLiteral("reset"));
}

void TestLoadDatabase::readerFailures_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<int>("entryCount");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("rows");       // the rows the views show
    QTest::addColumn<bool>("completes"); // the load ran to its end

    const QString word = QStringLiteral("Lexicard.OpenWordList ");
    QTest::newRow("count zero, Yes")
        << QByteArray("0\r\n0\r\n0\r\n\"a\"\r\n\"b\"\r\n") << Answer::Yes
        << QStringList{word + "9", word + "9", word + "380"} << 0 << 0 << 0 << true;
    QTest::newRow("count zero, No") << QByteArray("0\r\n0\r\n0\r\n\"a\"\r\n\"b\"\r\n") << Answer::No
                                    << QStringList{word + "9"} << 0 << 0 << 0 << true;
    QTest::newRow("negative count")
        << QByteArray("1\r\n1\r\n-4\r\n") << Answer::Yes << QStringList{word + "9", word + "380"}
        << -4 << 0 << 0 << true;
    QTest::newRow("definition missing, Yes")
        << QByteArray("1\r\n1\r\n2\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n") << Answer::Yes
        << QStringList{word + "62"} << 2 << 2 << 1 << true;
    QTest::newRow("definition missing, No")
        << QByteArray("1\r\n1\r\n2\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n") << Answer::No
        << QStringList{word + "62"} << 2 << 2 << 1 << true;
    QTest::newRow("header number beyond 16 bits")
        << QByteArray("1\r\n40000\r\n1\r\n\"a\"\r\n\"b\"\r\n") << Answer::Yes
        << QStringList{word + "6", word + "9", word + "380"} << 0 << 0 << 0 << true;
    QTest::newRow("count of twenty digits")
        << QByteArray("1\r\n1\r\n99999999999999999999999\r\n") << Answer::Yes
        << QStringList{word + "6", word + "380"} << 0 << 0 << 0 << true;
    QTest::newRow("count 32767, no pairs")
        << QByteArray("1\r\n1\r\n32767\r\n") << Answer::Yes << QStringList{word + "380"} << 32767
        << 32767 << 0 << true;
    QTest::newRow("binary garbage")
        << QByteArray("\x00\xff\xfe\x01\x02garbage\x00", 13) << Answer::Yes
        << QStringList{word + "62", word + "380"} << 0 << 0 << 0 << true;
    QTest::newRow("a line of 3 MB, no line end")
        << QByteArray(3 << 20, 'z') << Answer::Yes << QStringList{word + "62", word + "380"} << 0
        << 0 << 0 << true;
    QTest::newRow("entry of megabytes loads")
        << QByteArray("1\r\n1\r\n1\r\n\"") + QByteArray(4 << 20, 'x') + "\"\r\n" +
               QByteArray(4 << 20, 'y') + "\r\n"
        << Answer::Yes << QStringList{} << 1 << 1 << 1 << true;
    QTest::newRow("blank lines after the last entry")
        << QByteArray("1\r\n1\r\n1\r\n\"a\"\r\n\"b\"\r\n\r\n  \r\n\n") << Answer::Yes
        << QStringList{} << 1 << 1 << 1 << true;
    QTest::newRow("picture list with count zero")
        << QByteArray("\"PicList\"\r\n1\r\n1\r\n0\r\n") << Answer::Yes
        << QStringList{"Lexicard.OpenPicList 9", "Lexicard.OpenPicList 380"} << 0 << 0 << 0
        << true;
    QTest::newRow("empty file, Yes")
        << QByteArray() << Answer::Yes << QStringList{"Lexicard.LoadDatabase 62"} << 0 << 1 << 0
        << true;
    QTest::newRow("empty file, No")
        << QByteArray() << Answer::No << QStringList{"Lexicard.LoadDatabase 62"} << 0 << 1 << 0
        << false;
}

void TestLoadDatabase::readerFailures()
{
    QFETCH(QByteArray, content);
    QFETCH(Answer, answer);
    QFETCH(QStringList, reports);
    QFETCH(int, entryCount);
    QFETCH(int, entries);
    QFETCH(int, rows);
    QFETCH(bool, completes);
    ScriptedUi ui;
    ui.defaultAnswer = answer;
    ListDocument &list = testList();
    setTestEntries({ListEntry{"old", "entry of the list before", 0}});
    ListModel model(list);
    list.setPath(writeFile(m_dir.path(), QStringLiteral("case.dat"), content));
    list.setModified(true);

    list.load();

    QCOMPARE(reportedFailures(ui.reports), reports);
    QCOMPARE(int(list.entryCount()), entryCount);
    QCOMPARE(list.entries().size(), entries);
    for (const ListEntry &e : std::as_const(list.entries()))
        QVERIFY(e.word != QLatin1String("old"));
    // The views start over once the old entries are gone, however far the load got.
    QCOMPARE(model.rowCount(), rows);
    QCOMPARE(list.isModified(), !completes);
}

void TestLoadDatabase::missingFileKeepsKind()
{
    ScriptedUi ui;
    ListDocument &list = testList();
    ListContent before;
    before.kind = PictureListKind;
    before.entryCount = 2;
    before.maxWordLength = 5;
    before.entries = {ListEntry{"Apple", "a.bmp", 0}, ListEntry{"Dog", "d.wmf", 0}};
    list.setContent(before);
    const QString path = QDir(m_dir.path()).filePath(QStringLiteral("new list.dat"));
    list.setPath(path);
    RecordingSignals views;

    list.load();

    QVERIFY(ui.reports.isEmpty());
    QVERIFY(ui.messages.isEmpty());
    QCOMPARE(list.kind(), short(PictureListKind));
    QCOMPARE(list.entryCount(), short(0));
    QCOMPARE(list.maxWordLength(), short(0));
    QCOMPARE(list.entries().size(), 1);
    QVERIFY(list.entries()[0].word.isEmpty() && list.entries()[0].definition.isEmpty());
    QCOMPARE(views.calls, (QStringList{"aboutToReload", "reset"}));
    QCOMPARE(ListModel(list).rowCount(), 0); // the placeholder is no row
    QVERIFY(!QFile::exists(path));
}

void TestLoadDatabase::unreadablePath_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("Yes goes on") << Answer::Yes
                                 << QStringList{"aboutToReload", "reset"};
    QTest::newRow("No ends the load") << Answer::No << QStringList{"aboutToReload"};
}

void TestLoadDatabase::unreadablePath()
{
    QFETCH(Answer, answer);
    QFETCH(QStringList, calls);
    ScriptedUi ui;
    ui.defaultAnswer = answer;
    RecordingSignals views;
    testList().setPath(m_dir.path()); // a folder is not a list

    testList().load();

    QCOMPARE(reportedFailures(ui.reports), QStringList{"Lexicard.LoadDatabase 75"});
    QCOMPARE(views.calls, calls);
}

void TestLoadDatabase::notARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder") << "folder"
                            << "a folder, not a file";
    QTest::newRow("named pipe") << "fifo"
                                << "a named pipe, not a regular file";
    QTest::newRow("link to itself") << "loop"
                                    << "Too many levels of symbolic links";
}

void TestLoadDatabase::notARegularFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    ScriptedUi ui;
    ui.defaultAnswer = Answer::No;
    RecordingSignals views;
    const QString path = m_dir.filePath(kind + QStringLiteral(".dat"));
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir(m_dir.path()).mkdir(kind + QStringLiteral(".dat")));
    else if (kind == QLatin1String("fifo"))
        QVERIFY(makeFifo(path));
    else
        QVERIFY(makeLinkLoop(path));
    testList().setPath(path);

    QVERIFY(endsWithoutWaiting(path, [] { testList().load(); }));

    QCOMPARE(reportedFailures(ui.reports), QStringList{"Lexicard.LoadDatabase 75"});
    QVERIFY2(ui.reports[0].contains(reason), qPrintable(ui.reports[0]));
}

void TestLoadDatabase::oversizedFileRefused()
{
    ScriptedUi ui;
    ui.defaultAnswer = Answer::No;
    RecordingSignals views;
    const QString path = writeFile(m_dir.path(), QStringLiteral("huge.dat"), "1\r\n1\r\n1\r\n");
    QFile file(path);
    QVERIFY(file.resize(MaxListFileBytes + 1)); // sparse: costs no disk
    testList().setPath(path);

    testList().load();

    QCOMPARE(reportedFailures(ui.reports), QStringList{"Lexicard.LoadDatabase 7"});
    QVERIFY(ui.reports[0].contains(QLatin1String("larger than 64 MB")));
}

void TestLoadDatabase::readsItems_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number"); // -99999: fails with overflow

    QTest::newRow("quoted") << "\"a red fruit\""
                            << "a red fruit" << 0;
    QTest::newRow("quoted keeps inner spaces") << "\"  pear \""
                                               << "  pear " << 0;
    QTest::newRow("inner quotes read to the last quote") << "\"say \"hi\" now\""
                                                         << "say \"hi\" now" << 0;
    QTest::newRow("no closing quote") << "\"open"
                                      << "open" << 0;
    QTest::newRow("unquoted is trimmed") << "  plain words  "
                                         << "plain words" << 0;
    QTest::newRow("number") << "22"
                            << "22" << 22;
    QTest::newRow("negative") << "-5"
                              << "-5" << -5;
    QTest::newRow("spaces around a number") << " 7 "
                                            << "7" << 7;
    QTest::newRow("quoted number") << "\"6\""
                                   << "6" << 6;
    QTest::newRow("not numeric reads 0") << "abc"
                                         << "abc" << 0;
    QTest::newRow("digits then letters read 0") << "12abc"
                                                << "12abc" << 0;
    QTest::newRow("empty reads 0") << ""
                                   << "" << 0;
    QTest::newRow("largest") << "32767"
                             << "32767" << 32767;
    QTest::newRow("smallest") << "-32768"
                              << "-32768" << -32768;
    QTest::newRow("one past the largest") << "32768"
                                          << "32768" << -99999;
    QTest::newRow("one past the smallest") << "-32769"
                                           << "-32769" << -99999;
}

void TestLoadDatabase::readsItems()
{
    QFETCH(QString, line);
    QFETCH(QString, text);
    QFETCH(int, number);

    ListItemReader texts(line + QStringLiteral("\r\nnext"));
    QCOMPARE(texts.readText(), text);
    QCOMPARE(texts.readText(), QStringLiteral("next"));
    QVERIFY(texts.atEnd());

    // A lone CR ends a line as well as CR LF does.
    ListItemReader crOnly(line + QStringLiteral("\rnext"));
    QCOMPARE(crOnly.readText(), text);
    QCOMPARE(crOnly.readText(), QStringLiteral("next"));

    ListItemReader numbers(line + QStringLiteral("\nnext"));
    try {
        QCOMPARE(int(numbers.readNumber()), number);
    } catch (const Failure &f) {
        QCOMPARE(f.number, 6);
        QCOMPARE(number, -99999);
    }
    QCOMPARE(numbers.readText(), QStringLiteral("next"));
    try {
        numbers.readText();
        QFAIL("read past the end");
    } catch (const Failure &f) {
        QCOMPARE(f.number, 62);
    }
}

QTEST_GUILESS_MAIN(TestLoadDatabase)
#include "tst_loaddatabase.moc"
