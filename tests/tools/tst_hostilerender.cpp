// Hostile input given to lexicard-render: text with nothing to draw, words longer than
// any line, damaged settings, work that grows with the request and links planted in
// the output folder. Each case ends in seconds with a result or a clear message.

#include "lists/ListEntry.h"
#include "lists/ListWriters.h"
#include "support/RendererRun.h"

#include <algorithm>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <unistd.h>

using namespace lexicard;

// Lets `QList<ListEntry>` be a column of test data: Qt builds a list's metatype from its
// element's. The macro specialises a Qt template, so it stands outside any namespace.
Q_DECLARE_METATYPE(lexicard::ListEntry)

namespace {

using Run = lexicard::test::RendererRun;

// Far above what each case takes once fixed (well under two seconds here), far below
// what it took before (half a minute to many minutes). A sanitizer build runs several
// times slower: CI sets LEXICARD_TEST_SLOWDOWN for it.
const int GuardSeconds = 20 * std::max(1, qEnvironmentVariableIntValue("LEXICARD_TEST_SLOWDOWN"));
// Peak memory of any renderer run so far (the system keeps the largest).
constexpr long MaxPeakKilobytes = 1024 * 1024;

// Counts children that have ended and been waited for, so it must be read after a run has
// returned. Linux gives `ru_maxrss` in kilobytes. The figure never falls: once one run passes the
// limit, the rows after it fail too.
long largestChildKilobytes()
{
    struct rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss;
}

QString repeated(const QString &piece, int times)
{
    QString text;
    // One allocation up front instead of repeated growth; the texts built here reach tens of
    // thousands of characters.
    text.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// `count` made-up words, each with a short definition, after the entries given.
QList<ListEntry> wordList(QList<ListEntry> first, int count)
{
    // The added words are distinct and plain, `word0` to `word4` for a count of 5, so a hostile
    // entry is laid out among ordinary ones. With an empty `first` the list is wholly ordinary and
    // the strain comes from elsewhere, such as a setting or an option.
    for (int i = 0; i < count; ++i)
        first << ListEntry{QStringLiteral("word%1").arg(i), QStringLiteral("meaning %1").arg(i), 0};
    return first;
}

// A format character, not a space to `QChar::isSpace`: text made of it is neither empty nor blank
// by that test, yet has no ink and no width.
const QString Zwsp = QString(QChar(0x200B));
// Every bidirectional control: embeddings, overrides, isolates and marks.
const QString BidiControls = QStringLiteral("\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068"
                                            "\u2069\u200E\u200F\u061C");

} // namespace

// Each case writes its input into the folder made by `init()`, runs the renderer on it as a child
// process through `render()`, then judges the exit code, the error text and the files left behind.
// The two table-driven tests take their cases from the `_data` function of the same name. Exit
// code 0 stands for a finished set, with or without a message, and 2 for a refusal.
class TestHostileRender : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void endsInSeconds_data();
    void endsInSeconds();
    void noWriteThroughLinks_data();
    void noWriteThroughLinks();
    void freeCellMarked();

private:
    QString writeList(const QString &name, const QList<ListEntry> &entries);
    Run render(const QStringList &args, const QString &settings = QString());

    // Holds the list, the settings and the output of the current case; replacing it deletes the
    // previous folder with its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestHostileRender::init()
{
    // Qt Test calls `init()` before each row as well as each test, so no row sees another's
    // output. The check for `out.json` in `endsInSeconds()` relies on this.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString TestHostileRender::writeList(const QString &name, const QList<ListEntry> &entries)
{
    const QString path = m_dir->filePath(name);
    writeWordListFile(path, entries);
    return path;
}

// `args` must end with the list file, since the common options are put in front. The fixed seed
// keeps the draw the same from run to run. Empty `settings` still give an empty file, which is
// passed by name like any other.
Run TestHostileRender::render(const QStringList &args, const QString &settings)
{
    const QString file = m_dir->filePath(QStringLiteral("Lexicard.conf"));
    QFile out(file);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(settings.toUtf8());
    // Flushes the buffer before the child process reads the file.
    out.close();
    return lexicard::test::runRenderer(QStringList{QStringLiteral("--settings"), file,
                                                   QStringLiteral("--seed"), QStringLiteral("1")} +
                                           args,
                                       m_dir->path());
}

void TestHostileRender::endsInSeconds_data()
{
    QTest::addColumn<QList<ListEntry>>("entries"); // written as a word list
    QTest::addColumn<QByteArray>("csv");           // or, when given, imported from CSV
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QStringList>("args");          // OUT stands for the output folder
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message"); // a piece of what is said; empty: anything

    // Three bytes a character in UTF-8, so 98,301 bytes for a field that shows nothing.
    const QString invisible = repeated(Zwsp, 32767);
    const QStringList flashPdf{QStringLiteral("--flash"), QStringLiteral("--pdf"),
                               QStringLiteral("OUT/set.pdf")};
    const QStringList bingoPdf{QStringLiteral("--bingo"), QStringLiteral("--pdf"),
                               QStringLiteral("OUT/set.pdf")};
    QTest::newRow("an entry of 32,767 zero-width spaces")
        << wordList({{invisible, invisible, 0}}, 5) << QByteArray() << QString() << flashPdf << 0
        << QString();
    // Here the definitions are visible and the words are not; one ordinary entry follows, six in
    // all. The low resolution keeps the pages small, so time goes into the text rather than the
    // pixels.
    QList<ListEntry> five;
    for (int i = 0; i < 5; ++i)
        five << ListEntry{invisible, QStringLiteral("d"), 0};
    QTest::newRow("five such entries, previewed as PNG")
        << wordList(five, 1) << QByteArray() << QString()
        << QStringList{QStringLiteral("--flash"), QStringLiteral("--png"), QStringLiteral("OUT"),
                       QStringLiteral("--dpi"), QStringLiteral("20")}
        << 0 << QString();
    // The piece is 14 characters long: 12 controls, one Latin letter and one Hebrew. 32767 / 14
    // rounds down to 2,340 pieces, or 32,760 characters, with the direction changing all the way
    // through.
    const QString bidi = repeated(BidiControls + QStringLiteral("a\u05D0"), 32767 / 14);
    QTest::newRow("bidirectional controls, flash")
        << wordList({{bidi, bidi, 0}}, 5) << QByteArray() << QString() << flashPdf << 0
        << QString();
    QTest::newRow("bidirectional controls, bingo with a call list")
        << wordList({{bidi, bidi, 0}}, 30) << QByteArray() << QString()
        << bingoPdf + QStringList{QStringLiteral("--call-list")} << 0 << QString();
    // Neither hostile text holds a comma, a quote or a line break, so the first row is exactly two
    // fields. The entries column stays empty because `endsInSeconds()` ignores it when there is
    // CSV.
    QTest::newRow("invisible text through a CSV import")
        << QList<ListEntry>() << (invisible + QStringLiteral(",") + bidi + QStringLiteral("\ncat,a pet\n")).toUtf8()
        << QString() << flashPdf << 0 << QString();
    // The title travels on the command line: 20,000 characters are 60,000 bytes. Linux allows 128
    // KiB for one argument, so beyond about 43,000 of these the renderer would not even start.
    QTest::newRow("a title of 20,000 zero-width spaces on 10 sheets")
        << wordList({}, 30) << QByteArray() << QString()
        << bingoPdf + QStringList{QStringLiteral("--title"), repeated(Zwsp, 20000),
                                  QStringLiteral("--sheets"), QStringLiteral("10")}
        << 0 << QString();

    // A word longer than a line of the call list, in several scripts.
    const QString mixed = repeated(QStringLiteral("abcd\u05D0\u05D1\u0627\u0644\u6F22\u5B57\u0915\u093F"), 2300);
    QTest::newRow("a 32,200-character mixed word in a call list")
        << wordList({{mixed, QStringLiteral("d"), 0}}, 30) << QByteArray() << QString()
        << bingoPdf + QStringList{QStringLiteral("--call-list")} << 0 << QString();
    QTest::newRow("the same as flash cards")
        << wordList({{mixed, mixed, 0}}, 5) << QByteArray() << QString() << flashPdf << 0
        << QString();

    // The bad name is reported but does not stop the run, hence exit code 0 with a message. A
    // single copy of it per sheet would come to 100 MB over 100 sheets, past the 64 MiB allowed
    // for the JSON.
    QTest::newRow("a font name of a million characters")
        << wordList({}, 30) << QByteArray()
        << QStringLiteral("[BingoFont]\nName=%1\n").arg(QString(1000000, u'A'))
        << QStringList{QStringLiteral("--bingo"), QStringLiteral("--sheets"), QStringLiteral("100"),
                       QStringLiteral("--json"), QStringLiteral("OUT/out.json")}
        << 0 << QStringLiteral("Invalid property value: font name");
    // The accepted side of the same limit, 256 characters. The error text is not looked at here;
    // the name counts on the JSON are what this row is for.
    QTest::newRow("a font name as long as any may be")
        << wordList({}, 30) << QByteArray()
        << QStringLiteral("[BingoFont]\nName=%1\n").arg(QString(256, u'A'))
        << QStringList{QStringLiteral("--bingo"), QStringLiteral("--sheets"), QStringLiteral("100"),
                       QStringLiteral("--json"), QStringLiteral("OUT/out.json")}
        << 0 << QString();
    // 1,638 points is 22.75 inches, so shrinking has a long way to go before a word fits.
    QTest::newRow("shrink to fit at 1,638 points")
        << wordList({}, 60) << QByteArray()
        << QStringLiteral("[Text]\nShrink=True\n[BingoFont]\nSize=1638\n[FrontFont]\nSize=1638\n")
        << bingoPdf << 0 << QString();
    // 32,000 Han characters without a space, where a line may break between almost any two:
    // shrinking has to deal with many lines as well as a huge size.
    QTest::newRow("shrink to fit at 1,638 points, CJK")
        << wordList({{repeated(QStringLiteral("\u6F22\u5B57\u4EEE\u540D"), 8000), QStringLiteral("d"), 0}}, 5)
        << QByteArray() << QStringLiteral("[Text]\nShrink=True\n[FrontFont]\nSize=1638\n[BackFont]\nSize=1638\n")
        << flashPdf << 0 << QString();
    // The same size without `Shrink=True`: the text stays too large, and the run still succeeds
    // but says so.
    QTest::newRow("a font so large nothing fits")
        << wordList({}, 30) << QByteArray() << QStringLiteral("[BingoFont]\nSize=1638\n")
        << bingoPdf + QStringList{QStringLiteral("--json"), QStringLiteral("OUT/out.json")} << 0
        << QStringLiteral("Text runs over");

    QTest::newRow("a forecast of ten million games of a 32,767-word list")
        << wordList({}, 32767) << QByteArray() << QString()
        << QStringList{QStringLiteral("--bingo"), QStringLiteral("--simulate"),
                       QStringLiteral("10000000")}
        << 2 << QStringLiteral("at most");
    // 14,400 points are 200 inches, at 96 dpi 19,200 pixels a side. At four bytes a pixel one page
    // would need about 1.4 GiB, more than the memory limit of this test, so the expected result is
    // a refusal.
    QTest::newRow("pages of 19,200 pixels")
        << wordList({}, 5) << QByteArray()
        << QStringLiteral("[Printer]\nPaper=Custom\nPaperWidth=14400\nPaperHeight=14400\n")
        << QStringList{QStringLiteral("--flash"), QStringLiteral("--png"), QStringLiteral("OUT"),
                       QStringLiteral("--dpi"), QStringLiteral("96")}
        << 2 << QStringLiteral("lower resolution");
    // The blank rows lie between two real ones, so a reader has to get through all of them to
    // reach `dog`.
    QByteArray blankRows;
    blankRows.fill('\n', 3'000'000);
    QTest::newRow("three million empty CSV rows")
        << QList<ListEntry>() << (QByteArray("cat,a pet\n") + blankRows + "dog,a pet\n")
        << QString() << QStringList{QStringLiteral("--flash"), QStringLiteral("--json"),
                                    QStringLiteral("OUT/out.json")}
        << 0 << QString();
}

void TestHostileRender::endsInSeconds()
{
    QFETCH(QList<ListEntry>, entries);
    QFETCH(QByteArray, csv);
    QFETCH(QString, settings);
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);

    QString list;
    if (csv.isEmpty()) {
        list = writeList(QStringLiteral("list.dat"), entries);
    } else {
        list = m_dir->filePath(QStringLiteral("list.csv"));
        // Closed at the end of this block, which flushes the CSV before the renderer opens it.
        QFile file(list);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(csv);
    }
    const QString out = m_dir->filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    // Replaces the letters wherever they occur, so `OUT/set.pdf` becomes a path in the folder and
    // a bare `OUT` the folder itself. No argument of a row may contain `OUT` in another sense, a
    // title for example.
    for (QString &arg : args)
        arg.replace(QStringLiteral("OUT"), out);

    QElapsedTimer timer;
    timer.start();
    const Run run = render(args + QStringList{list}, settings);
    // Whole seconds, rounded down: with a guard of 20, a run of 19,999 ms passes and one of 20,000
    // ms fails.
    const qint64 seconds = timer.elapsed() / 1000;
    // Comes first because time, memory and error text mean little for a run that did not finish.
    QVERIFY2(run.exitCode != -1, "the renderer did not finish");
    QVERIFY2(seconds < GuardSeconds, qPrintable(QStringLiteral("%1 s").arg(seconds)));
    QVERIFY2(largestChildKilobytes() < MaxPeakKilobytes,
             qPrintable(QStringLiteral("%1 KB").arg(largestChildKilobytes())));
    // The error text is cut because it may repeat hostile input, such as a font name of a million
    // characters.
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.err.left(2000)));
    if (!message.isEmpty())
        QVERIFY2(run.err.contains(message), qPrintable(run.err.left(2000)));

    // The JSON stays in proportion to the set: it names each font once, and the text
    // items refer to that table.
    const QString json = QDir(out).filePath(QStringLiteral("out.json"));
    // Rows without `--json` leave no such file and are done here. The size is checked before the
    // file is read and parsed, so an oversized one fails cheaply.
    if (QFile::exists(json)) {
        QVERIFY(QFileInfo(json).size() < 64 * 1024 * 1024);
        QFile file(json);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QJsonObject document =
            QJsonDocument::fromJson(bytes).object()[QStringLiteral("document")].toObject();
        const QJsonArray fonts = document[QStringLiteral("fonts")].toArray();
        QSet<QJsonObject> distinct;
        QHash<QString, int> named; // fonts by name (sizes and styles differ)
        for (const QJsonValue &font : fonts) {
            distinct.insert(font.toObject());
            ++named[font[QStringLiteral("name")].toString()];
        }
        // A table entry that repeats another would shrink the set and fail here.
        QCOMPARE(distinct.size(), fonts.size());
        // Counts the quoted name in the raw bytes. A name used in two sizes has two table entries
        // and must occur exactly twice; a text item that spelled it out would make it three. This
        // works for names that JSON writes without escapes.
        for (auto it = named.cbegin(); it != named.cend(); ++it)
            QCOMPARE(bytes.count(QByteArray('"' + it.key().toUtf8() + '"')), qsizetype(it.value()));
        // An index must lie within the table. The default of -1 makes a missing or non-numeric
        // `font` fail instead of passing as font 0.
        for (const QJsonValue &page : document[QStringLiteral("pages")].toArray())
            for (const QJsonValue &item : page[QStringLiteral("items")].toArray())
                if (item[QStringLiteral("type")].toString() == QStringLiteral("text"))
                    QVERIFY(item[QStringLiteral("font")].toInt(-1) >= 0 &&
                            item[QStringLiteral("font")].toInt() < fonts.size());
    }
}

void TestHostileRender::noWriteThroughLinks_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("name"); // the name the renderer writes in the output folder
    QTest::addColumn<bool>("dangling");
    QTest::newRow("a link at the first PNG page") << "--png" << "page-001.png" << false;
    QTest::newRow("a link at the JSON file") << "--json" << "out.json" << false;
    QTest::newRow("a link at the PDF file") << "--pdf" << "out.pdf" << false;
    QTest::newRow("a dangling link at the JSON file") << "--json" << "out.json" << true;
    QTest::newRow("a dangling link at a PNG page") << "--png" << "page-001.png" << true;
}

void TestHostileRender::noWriteThroughLinks()
{
    QFETCH(QString, option);
    QFETCH(QString, name);
    QFETCH(bool, dangling);
    // The output folder is shared; another's file is where the link points.
    const QString shared = m_dir->filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkpath(shared));
    const QString victim = m_dir->filePath(QStringLiteral("someone-elses-file"));
    // Without this file the link points at nothing. An existence check that follows links then
    // reports the name as free, though writing to it would create the file at the far end.
    if (!dangling) {
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("precious");
    }
    const QString link = QDir(shared).filePath(name);
    QVERIFY(QFile::link(victim, link));

    // `--png` takes a folder and the page name is added to it; the other options take the file
    // itself, which here is the link.
    const QString target = option == QStringLiteral("--png") ? shared : link;
    const Run run = render({QStringLiteral("--flash"), option, target,
                            writeList(QStringLiteral("list.dat"), wordList({}, 5))});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(QStringLiteral("symbolic link")), qPrintable(run.err));
    // Looks at the link itself, so replacing it with an ordinary file fails too, even if the file
    // behind it is untouched.
    QVERIFY(QFileInfo(link).isSymLink());
    if (dangling) {
        QVERIFY(!QFileInfo::exists(victim));
    } else {
        QFile file(victim);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("precious"));
    }
}

// Rows and columns count from 0: the middle of 3 by 5 is row 1, column 2. The set comes back on
// standard output (`-`), which must hold nothing but the JSON for the parser to accept it.
void TestHostileRender::freeCellMarked()
{
    const Run run = render({QStringLiteral("--bingo"), QStringLiteral("--bingo-rows"),
                            QStringLiteral("3"), QStringLiteral("--bingo-cols"),
                            QStringLiteral("5"), QStringLiteral("--free"),
                            QStringLiteral("--sheets"), QStringLiteral("2"),
                            QStringLiteral("--json"), QStringLiteral("-"),
                            writeList(QStringLiteral("list.dat"), wordList({}, 30))});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject set = QJsonDocument::fromJson(run.out).object()[QStringLiteral("set")].toObject();
    QCOMPARE(set[QStringLiteral("freeCell")].toObject(),
             (QJsonObject{{QStringLiteral("row"), 1}, {QStringLiteral("column"), 2}}));
    const QJsonArray cards = set[QStringLiteral("cards")].toArray();
    QCOMPARE(cards.size(), 2);
    for (const QJsonValue &card : cards) {
        const QJsonArray grid = card[QStringLiteral("grid")].toArray();
        // Works both ways: the free cell must be null, and none of the other 14 may be.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 5; ++c)
                QCOMPARE(grid[r][c].isNull(), r == 1 && c == 2);
    }
}

QTEST_GUILESS_MAIN(TestHostileRender)
#include "tst_hostilerender.moc"
