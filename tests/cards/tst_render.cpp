/*
 * Runs the renderer on small lists from the fixtures folder and checks its exit code, its error
 * output and the JSON it reports. Every run goes through render(), which puts the test's own
 * settings file before the given arguments and parses standard output, so a test that reads the
 * JSON has to pass "--json -". init() gives each test row a new folder and an empty settings file,
 * which keeps stored options from reaching the next row. In these tests 0 means the work was done,
 * 1 a wrong command line answered with the usage, and 2 a request that was understood but refused.
 */
#include "support/RendererRun.h"
#include "support/HostileFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using lexicard::test::makeFifo;

namespace {

// QStringLiteral accepts only a literal, so the build has to define the macro as a quoted string.
// The tests append "/name" to it.
const QString fixtures = QStringLiteral(LEXICARD_TEST_FIXTURES);

// The result of one run. json is an empty object when standard output held no JSON object, so
// looking up a key then gives an undefined value, not an error. The -1 matches none of the exit
// codes expected here.
struct Run
{
    int exitCode = -1;
    QJsonObject json;
    QString err;
};

} // namespace

// Tests the renderer from outside, by arguments and output alone. The slots are independent of
// each other: each makes its own runs, and the fixture lists are only read.
class TestRender : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void exitCodesAndMessages_data();
    void exitCodesAndMessages();
    void flashSet();
    void bingoSetFromStoredOptions();
    void pictureCallCards();
    void sameSeedSameSet();
    void numberedCards();
    void checkAndForecast();
    void jsonFileWrittenWhole();
    void importedLists_data();
    void importedLists();

private:
    // Runs the renderer with its own settings file, JSON on standard output.
    Run render(QStringList args);
    void writeSettings(const QString &text);

    // Held by pointer so that init() can replace the folder; a QTemporaryDir removes its folder
    // with all files when it is destroyed.
    std::unique_ptr<QTemporaryDir> tmp;
    QString settingsFile;
    // Not part of tmp, because exitCodesAndMessages_data() runs once before its rows and init()
    // replaces tmp before each row. Files made there would be gone when the rows use them.
    QTemporaryDir hostile; // files that are no list or settings file
};

void TestRender::init()
{
    tmp = std::make_unique<QTemporaryDir>();
    settingsFile = tmp->filePath(QStringLiteral("Lexicard.conf"));
    // An empty file means that no option is stored, so a test sees the defaults unless it writes
    // settings of its own.
    writeSettings(QString());
}

void TestRender::writeSettings(const QString &text)
{
    QFile file(settingsFile);
    // Truncating lets a test replace the empty file from init(). The file is closed when the
    // function returns, so the text is on disk before the renderer starts.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

Run TestRender::render(QStringList args)
{
    // Prepended in reverse, value first and then the option name, which gives "--settings FILE"
    // ahead of everything else. A row that brings its own --settings therefore has it later on the
    // command line, and the rows with the pipe and the huge file expect that later one to be read.
    args.prepend(settingsFile);
    args.prepend(QStringLiteral("--settings"));
    const lexicard::test::RendererRun done = lexicard::test::runRenderer(args);
    // The values follow the order of Run's members. Text that is not JSON, such as a usage
    // message, parses to an empty object.
    return {done.exitCode, QJsonDocument::fromJson(done.out).object(), done.err};
}

void TestRender::exitCodesAndMessages_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message"); // first message shown, or a piece of the usage error
    const QString fruit = fixtures + QStringLiteral("/fruit.dat");
    // An empty message means that no message at all may appear, not that any is accepted.
    QTest::newRow("flash set") << QStringList{fruit} << 0 << QString();
    // No size is given and none is stored, so the default 5 x 5 applies: 25 cells against the 6
    // entries of the fruit list.
    QTest::newRow("not enough entries")
        << QStringList{"--bingo", fruit} << 2
        << "There are not enough entries in your data file to create a 5 by 5 bingo card. You need "
           "25 to create a card with that many rows and columns and you only have 6 in your data "
           "file.";
    QTest::newRow("missing list") << QStringList{fixtures + "/nothing.dat"} << 2
                                  << "does not exist";
    QTest::newRow("folder as list") << QStringList{fixtures} << 2 << "is a folder";
    // Neither may keep the renderer waiting; a large settings file is not read whole.
    const QString pipe = hostile.filePath(QStringLiteral("pipe"));
    // A plain open of a named pipe waits for a writer, and none ever comes here, so a renderer
    // that opened it that way would hang instead of failing.
    QVERIFY(makeFifo(pipe));
    const QString huge = hostile.filePath(QStringLiteral("huge.conf"));
    QFile hugeFile(huge);
    // 65 * 1024 * 1024 is just above the 64 MB limit. resize() sets the length without the test
    // writing the contents, since only the size matters.
    QVERIFY(hugeFile.open(QIODevice::WriteOnly) && hugeFile.resize(65 * 1024 * 1024));
    QTest::newRow("named pipe as list")
        << QStringList{pipe} << 2 << "is a named pipe, not a regular file";
    QTest::newRow("named pipe as settings")
        << QStringList{"--settings", pipe, fruit} << 2 << "is a named pipe, not a regular file";
    QTest::newRow("settings file of 65 MB")
        << QStringList{"--settings", huge, fruit} << 2 << "is larger than 64 MB";
    // From here to "no games" the command line itself is wrong, so the exit code is 1 and the
    // message is looked for in the error output.
    QTest::newRow("no list") << QStringList{} << 1 << "Usage:";
    QTest::newRow("two lists") << QStringList{fruit, fruit} << 1 << "Usage:";
    QTest::newRow("both types") << QStringList{"--flash", "--bingo", fruit} << 1 << "Usage:";
    QTest::newRow("zero columns") << QStringList{"--cols", "0", fruit} << 1 << "--cols";
    QTest::newRow("columns not a number") << QStringList{"--cols", "x", fruit} << 1 << "--cols";
    QTest::newRow("bad seed") << QStringList{"--seed", "-3", fruit} << 1 << "--seed";
    QTest::newRow("unknown option") << QStringList{"--colour", fruit} << 1 << "Usage:";
    // The set number runs from 1 to 999999, so 0 is the nearest value below the range.
    QTest::newRow("set number 0") << QStringList{"--bingo", "--set-number", "0", fruit} << 1
                                  << "--set-number";
    QTest::newRow("called without check") << QStringList{"--called", "a,b", fruit} << 1
                                          << "--called goes with --check";
    QTest::newRow("no games") << QStringList{"--simulate", "0", fruit} << 1 << "--simulate";
    // The options are well formed, but without --bingo a flash set is made. The refusal concerns
    // the set and not the command line, hence 2 and not 1.
    QTest::newRow("checking a flash set")
        << QStringList{"--check", "1", "--called", "apple", fruit} << 2
        << "Only a bingo set can be checked or forecast.";
}

void TestRender::exitCodesAndMessages()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    // Added after the list name, so these rows also rely on options being accepted behind it.
    args << QStringLiteral("--json") << QStringLiteral("-");
    const Run run = render(args);
    QCOMPARE(run.exitCode, exitCode);
    // A wrong command line is judged by the error output alone: it must hold the expected piece
    // and the usage.
    if (exitCode == 1) {
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(run.err.contains(QStringLiteral("Usage:")));
        return;
    }
    const QJsonArray messages = run.json.value(QStringLiteral("messages")).toArray();
    // The set is present exactly when the run succeeded. A refused run still prints JSON, which
    // carries its messages.
    QCOMPARE(run.json.value(QStringLiteral("set")).isObject(), exitCode == 0);
    if (message.isEmpty()) {
        QVERIFY(messages.isEmpty());
    } else {
        QVERIFY(!messages.isEmpty());
        // Only the first message is compared, and by a piece of it, since the full text may hold a
        // path. The same piece must also reach the error output.
        QVERIFY2(messages.first().toString().contains(message), qPrintable(run.err));
        QVERIFY(run.err.contains(message));
    }
}

void TestRender::flashSet()
{
    const Run run =
        render({QStringLiteral("--cols"), QStringLiteral("4"), QStringLiteral("--replace"),
                QStringLiteral("--json"), QStringLiteral("-"), fixtures + "/fruit.dat"});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject list = run.json.value(QStringLiteral("list")).toObject();
    QCOMPARE(list.value(QStringLiteral("entryCount")).toInt(), 6);
    // This list of words reports kind 0; the list of pictures in pictureCallCards() reports 1.
    QCOMPARE(list.value(QStringLiteral("kind")).toInt(), 0);
    QCOMPARE(list.value(QStringLiteral("entries"))
                 .toArray()
                 .at(3)
                 .toObject()
                 .value(QStringLiteral("word"))
                 .toString(),
             QStringLiteral("grape"));
    const QJsonObject set = run.json.value(QStringLiteral("set")).toObject();
    QCOMPARE(set.value(QStringLiteral("type")).toString(), QStringLiteral("flash"));
    // Six words in rows of four: the second row has two words and two empty cells.
    QCOMPARE(set.value(QStringLiteral("frontGrid")).toArray(),
             QJsonArray({QJsonArray{"apple", "banana", "cherry", "grape"},
                         QJsonArray{"lemon", "plum", "", ""}}));
    // Each row of the backs is in reverse order, so that a definition lies behind its word when
    // the sheet is turned over. Front column c belongs to back column 3 - c: "grape" in column 3
    // has its definition in column 0, and "lemon" in column 0 has it in column 3. With --replace,
    // the word "grape" inside its own definition is shown as a blank.
    QCOMPARE(set.value(QStringLiteral("backGrid")).toArray(),
             QJsonArray({QJsonArray{"a _____ grows in bunches", "a small red fruit",
                                    "a long yellow fruit", "a red or green fruit"},
                         QJsonArray{"", "", "a purple fruit", "a sour yellow fruit"}}));
    QVERIFY(set.value(QStringLiteral("bingoCards")).toArray().isEmpty());
}

// The settings are written as QSettings keeps them in an INI file, where a space in a group name
// is stored as %20.
void TestRender::bingoSetFromStoredOptions()
{
    // Stored options are used unless the command line says otherwise; a stored sheet
    // count of 0 gives the number box's message and its default of 10.
    writeSettings(QStringLiteral("[Bingo%20Format]\nNumRow=2\nNumCol=3\nNumSheets=0\nNumColCall=4\n"
                                 "[Header]\nText=ABC\nCheck=1\n"));
    // Only the card type and the seed are given here, so the 2 x 3 size, the header and the four
    // call columns have to come from the file.
    const Run run =
        render({QStringLiteral("--bingo"), QStringLiteral("--seed"), QStringLiteral("8"),
                QStringLiteral("--json"), QStringLiteral("-"), fixtures + "/fruit.dat"});
    QCOMPARE(run.exitCode, 0);
    // The number box's message is reported although the run succeeds with exit code 0, so a
    // message alone does not mean failure.
    QCOMPARE(run.json.value(QStringLiteral("messages")).toArray(),
             QJsonArray{QStringLiteral("Please enter a positive number")});
    const QJsonObject set = run.json.value(QStringLiteral("set")).toObject();
    QCOMPARE(set.value(QStringLiteral("type")).toString(), QStringLiteral("bingo"));
    const QJsonArray cards = set.value(QStringLiteral("bingoCards")).toArray();
    QCOMPARE(cards.size(), 10);
    // Bands of 2: column A holds apple and banana, B cherry and grape, C lemon and plum.
    const QStringList bands[] = {{"apple", "banana"}, {"cherry", "grape"}, {"lemon", "plum"}};
    // Six words over three columns give two for each column, and a card has two rows, so every
    // card holds all six words. Only the order within a column depends on the draw.
    for (const QJsonValue &card : cards) {
        const QJsonArray rows = card.toArray();
        QCOMPARE(rows.size(), 2);
        for (int k = 0; k < 3; ++k) {
            QStringList column{rows.at(0).toArray().at(k).toString(),
                               rows.at(1).toArray().at(k).toString()};
            // Sorted so that the comparison accepts either order of the two words.
            column.sort();
            QCOMPARE(column, bands[k]);
        }
    }
    // The call cards carry the header letter of the column in which the word can appear.
    // NumColCall=4 sets the width, so the six cards fill one row and half of the next.
    QCOMPARE(set.value(QStringLiteral("frontGrid")).toArray(),
             QJsonArray({QJsonArray{"(A) apple", "(A) banana", "(B) cherry", "(B) grape"},
                         QJsonArray{"(C) lemon", "(C) plum", "", ""}}));
}

void TestRender::pictureCallCards()
{
    // A header is given on purpose: it would put "(A)" before a word, as in
    // bingoSetFromStoredOptions(), but in front of a picture's path it would spoil the path.
    const Run run =
        render({QStringLiteral("--bingo"), QStringLiteral("--bingo-rows"), QStringLiteral("1"),
                QStringLiteral("--bingo-cols"), QStringLiteral("2"), QStringLiteral("--header"),
                QStringLiteral("AB"), QStringLiteral("--call-definitions"),
                QStringLiteral("--call-cols"), QStringLiteral("2"), QStringLiteral("--json"),
                QStringLiteral("-"), fixtures + "/pets.dat"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(
        run.json.value(QStringLiteral("list")).toObject().value(QStringLiteral("kind")).toInt(), 1);
    // Picture paths unchanged, without letters.
    QCOMPARE(
        run.json.value(QStringLiteral("set"))
            .toObject()
            .value(QStringLiteral("frontGrid"))
            .toArray(),
        QJsonArray({QJsonArray{"/pictures/cat.bmp", "/pictures/dog.wmf"},
                    QJsonArray{"/pictures/owl.ico", "/pictures/fox.dib"}, QJsonArray{"", ""}}));
}

void TestRender::sameSeedSameSet()
{
    const QStringList base{QStringLiteral("--bingo"), QStringLiteral("--bingo-rows"),
                           QStringLiteral("2"),       QStringLiteral("--bingo-cols"),
                           QStringLiteral("3"),       QStringLiteral("--json"),
                           QStringLiteral("-"),       fixtures + "/fruit.dat"};
    // Each call is a separate run of the renderer, so equal results can come only from the seed
    // and not from state kept between draws.
    auto cards = [&](const QString &seed) {
        const Run run = render(base + QStringList{QStringLiteral("--seed"), seed});
        return run.json.value(QStringLiteral("set"))
            .toObject()
            .value(QStringLiteral("bingoCards"))
            .toArray();
    };
    const QJsonArray first = cards(QStringLiteral("123"));
    // Also guards the comparison below: two failed runs would both give an empty array and count
    // as equal.
    QCOMPARE(first.size(), 10);
    QCOMPARE(cards(QStringLiteral("123")), first);
    // Both draws are fixed by their seeds, so this gives the same result on every run and does not
    // hang on chance.
    QVERIFY(cards(QStringLiteral("124")) != first);
}

void TestRender::numberedCards()
{
    // Nine answers from thirteen sums: every 3 x 3 card shows each answer once.
    auto run = [&](const QString &seed) {
        // Only the seed differs between calls, while the set number stays 4821. The last check
        // depends on that.
        return render({QStringLiteral("--bingo"), QStringLiteral("--bingo-rows"),
                       QStringLiteral("3"), QStringLiteral("--bingo-cols"), QStringLiteral("3"),
                       QStringLiteral("--sheets"), QStringLiteral("3"),
                       QStringLiteral("--card-numbers"), QStringLiteral("--set-number"),
                       QStringLiteral("4821"), QStringLiteral("--seed"), seed,
                       QStringLiteral("--call-definitions"), QStringLiteral("--json"),
                       QStringLiteral("-"), fixtures + "/sums.csv"});
    };
    const Run first = run(QStringLiteral("1"));
    QCOMPARE(first.exitCode, 0);
    const QJsonObject set = first.json.value(QStringLiteral("set")).toObject();
    QCOMPARE(set.value(QStringLiteral("number")).toInt(), 4821);
    // Unlike "bingoCards", which holds bare grids, each element here is an object with the card's
    // number and its grid.
    const QJsonArray cards = set.value(QStringLiteral("cards")).toArray();
    QCOMPARE(cards.size(), 3);
    for (int c = 0; c < 3; ++c) {
        const QJsonObject card = cards.at(c).toObject();
        QCOMPARE(card.value(QStringLiteral("number")).toInt(), c + 1);
        // A set drops repeats, so 9 distinct texts in 9 cells mean that none occurs twice; one
        // repeated answer would leave 8.
        QSet<QString> shown;
        for (const QJsonValue &row : card.value(QStringLiteral("grid")).toArray())
            for (const QJsonValue &cell : row.toArray())
                shown.insert(cell.toString());
        QCOMPARE(shown.size(), 9);
    }
    // Each answer is called once, by the first of its sums.
    QCOMPARE(set.value(QStringLiteral("frontGrid")).toArray().at(0).toArray(),
             (QJsonArray{"1 + 1", "1 + 2", "1 + 3", "1 + 4", "1 + 5"}));
    // The number printed at the bottom of each sheet.
    const QJsonArray pages =
        first.json.value(QStringLiteral("document")).toObject().value(QStringLiteral("pages")).toArray();
    // Pages are matched to cards by position: page 0 must carry card 1. The number is expected as
    // the last item of its page.
    for (int c = 0; c < 3; ++c) {
        const QJsonArray items = pages.at(c).toObject().value(QStringLiteral("items")).toArray();
        const QJsonObject last = items.last().toObject();
        QCOMPARE(last.value(QStringLiteral("text")).toString(),
                 QStringLiteral("Set 4821 \u00b7 Card %1").arg(c + 1));
        QVERIFY(last.value(QStringLiteral("y")).toInt() > 12960); // below the grid
    }
    // The set number alone makes the set again, whatever else the draws started from.
    QCOMPARE(run(QStringLiteral("99")).json.value(QStringLiteral("set")).toObject().value(QStringLiteral("cards")),
             set.value(QStringLiteral("cards")));
}

void TestRender::checkAndForecast()
{
    // Every run uses set number 17 and the same options, so each makes the same two cards again.
    // That is why cells read from the first run can be called in the later ones.
    auto run = [&](const QStringList &more) {
        return render(QStringList{QStringLiteral("--bingo"), QStringLiteral("--bingo-rows"),
                                  QStringLiteral("3"), QStringLiteral("--bingo-cols"),
                                  QStringLiteral("3"), QStringLiteral("--free"),
                                  QStringLiteral("--sheets"), QStringLiteral("2"),
                                  QStringLiteral("--set-number"), QStringLiteral("17"),
                                  QStringLiteral("--json"), QStringLiteral("-"),
                                  fixtures + "/sums.csv"} +
                      more);
    };
    // Index 1 is the second card, the one that --check 2 means below.
    const Run made = run({});
    const QJsonArray grid = made.json.value(QStringLiteral("set"))
                                .toObject()
                                .value(QStringLiteral("cards"))
                                .toArray()
                                .at(1)
                                .toObject()
                                .value(QStringLiteral("grid"))
                                .toArray();
    // Rows and columns count from 0 here, while the renderer's answers count from 1: cell(1, 0)
    // lies in "row 2".
    auto cell = [&](int r, int c) { return grid.at(r).toArray().at(c).toString(); };
    // The middle row is the free space and two words, called first and third; a word
    // the list does not hold is left out of the count, so the row is complete at call 2.
    const QString called = cell(1, 2) + QStringLiteral(", nothing,") + cell(1, 0) +
                           QStringLiteral(",") + cell(0, 0);
    // The counted calls are cell(1, 2), cell(1, 0) and cell(0, 0), numbered 1 to 3. The third
    // comes after the line is complete and must not change the answer.
    Run checked = run({QStringLiteral("--check"), QStringLiteral("2"), QStringLiteral("--called"),
                       called});
    QCOMPARE(checked.exitCode, 0);
    // The whole object is compared, so a further line or an unexpected key fails as well.
    QCOMPARE(checked.json.value(QStringLiteral("check")).toObject(),
             (QJsonObject{{"card", 2},
                          {"bingo", true},
                          {"lines", QJsonArray{"row 2"}},
                          {"completedAtCall", 2}}));
    // The word was given with a space before it and is reported without it. An unknown word brings
    // a message, yet the run still exits with 0.
    QCOMPARE(checked.json.value(QStringLiteral("messages")).toArray(),
             QJsonArray{QStringLiteral("Not in the list, so not counted: nothing")});

    // Two opposite corners with the free space between them make a diagonal, again after two
    // calls.
    checked = run({QStringLiteral("--check"), QStringLiteral("2"), QStringLiteral("--called"),
                   cell(0, 0) + QStringLiteral(",") + cell(2, 2)});
    QCOMPARE(checked.json.value(QStringLiteral("check")).toObject(),
             (QJsonObject{{"card", 2},
                          {"bingo", true},
                          {"lines", QJsonArray{"diagonal from top left"}},
                          {"completedAtCall", 2}}));
    // A single call cannot win: even a line through the free space needs two words.
    checked = run({QStringLiteral("--check"), QStringLiteral("2"), QStringLiteral("--called"),
                   cell(0, 0)});
    QCOMPARE(checked.json.value(QStringLiteral("check")).toObject().value(QStringLiteral("bingo")),
             QJsonValue(false));
    // Only two sheets are made, so there is no card 3, and the check is refused.
    checked = run({QStringLiteral("--check"), QStringLiteral("3"), QStringLiteral("--called"),
                   cell(0, 0)});
    QCOMPARE(checked.exitCode, 2);

    const Run forecast = run({QStringLiteral("--simulate"), QStringLiteral("2000")});
    const QJsonObject simulation = forecast.json.value(QStringLiteral("simulation")).toObject();
    QCOMPARE(simulation.value(QStringLiteral("games")).toInt(), 2000);
    // Nine words and a free space: a line needs 2 calls at least, and after 7 calls a
    // card misses 2 cells at most, which never block all eight lines.
    const int p10 = simulation.value(QStringLiteral("p10")).toInt();
    const int median = simulation.value(QStringLiteral("medianCalls")).toInt();
    const int p90 = simulation.value(QStringLiteral("p90")).toInt();
    // A corner lies on three of the eight lines and a middle edge cell on two, so two missing
    // cells block at most six lines. With the free space in place, some line is therefore complete
    // by call 7.
    QVERIFY(2 <= p10 && p10 <= median && median <= p90 && p90 <= 7);
    // A chance, so it has to lie between 0 and 1; the exact value is left open.
    const double tie = simulation.value(QStringLiteral("tieChance")).toDouble();
    QVERIFY(tie >= 0 && tie <= 1);
    // Seeded by the set number: the same set, the same forecast.
    QCOMPARE(run({QStringLiteral("--simulate"), QStringLiteral("2000")})
                 .json.value(QStringLiteral("simulation"))
                 .toObject(),
             simulation);
}

void TestRender::jsonFileWrittenWhole()
{
    const QString out = tmp->filePath(QStringLiteral("set.json"));
    Run run = render({QStringLiteral("--json"), out, fixtures + "/fruit.dat"});
    QCOMPARE(run.exitCode, 0);
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file is read back and parsed as a whole. A file cut short would not parse, and the type
    // below would be empty.
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(json.value(QStringLiteral("set")).toObject().value(QStringLiteral("type")).toString(),
             QStringLiteral("flash"));

    // A JSON path that cannot be written is reported, and nothing counts as done.
    run = render({QStringLiteral("--json"), tmp->path(), fixtures + "/fruit.dat"});
    // The path given is a folder, which cannot be opened as a file for writing. The list itself is
    // good, so the 2 comes from the output alone.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(QStringLiteral("Cannot write the JSON file")), qPrintable(run.err));
}

void TestRender::importedLists_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("words");
    const QString csv = fixtures + QStringLiteral("/fruit.csv");
    // The same file serves both rows. Its first line is a heading that is skipped when recognised,
    // while "--first-line entry" makes "Word" an entry like the others.
    QTest::newRow("header recognised") << QStringList{csv} << QStringList{"kiwi", "lime"};
    QTest::newRow("first line taken")
        << QStringList{"--first-line", "entry", csv} << QStringList{"Word", "kiwi", "lime"};
}

void TestRender::importedLists()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, words);
    const Run run = render(args << QStringLiteral("--json") << QStringLiteral("-"));
    QCOMPARE(run.exitCode, 0);
    const QJsonObject list = run.json.value(QStringLiteral("list")).toObject();
    QStringList got;
    for (const QJsonValue &entry : list.value(QStringLiteral("entries")).toArray())
        got << entry.toObject().value(QStringLiteral("word")).toString();
    // Words are compared in order, so a lost, added or moved entry fails.
    QCOMPARE(got, words);
    // words.size() - 2 finds "kiwi" in both rows: index 0 of two words, index 1 of three. Its
    // definition contains a comma, so this also checks that the field was not split there.
    QCOMPARE(list.value(QStringLiteral("entries")).toArray().at(words.size() - 2).toObject()
                 .value(QStringLiteral("definition")).toString(),
             QStringLiteral("brown, fuzzy"));

    // Anything else that is not a list says why and makes nothing.
    const Run refused = render({QStringLiteral("--json"), QStringLiteral("-"),
                                fixtures + QStringLiteral("/../CMakeLists.txt")});
    // The refused file is an existing text file and not a missing one, so the refusal has to come
    // from its contents.
    QCOMPARE(refused.exitCode, 2);
    QVERIFY2(refused.err.contains(QStringLiteral("cannot be imported")), qPrintable(refused.err));
}

// This process shows no windows itself, so a QCoreApplication is enough and the tests need no
// display of their own.
QTEST_GUILESS_MAIN(TestRender)
#include "tst_render.moc"
