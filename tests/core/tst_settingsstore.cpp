// A settings file that is no settings file: read as empty, never waited on, never
// overwritten, and the person told once. A settings table reads and keeps each form.
#include "support/HostileFiles.h"
#include "support/ScriptedUi.h"

#include "core/SettingsRegistry.h"
#include "core/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>

using namespace lexicard;
using namespace lexicard::test;

namespace {

// Receives what the settings table reads, with one member for each form of field. The members
// boolean, check and number start out unlike the table's defaults, so a field that was never
// filled in shows up in the first row.
struct Sample
{
    bool boolean = false, check = false, word = false;
    QString text, index;
    double number = 0;
};

// The check of the number field: it rounds to tenths and then limits the result to -10 to 10.
// -3.14 becomes -31.4, then -31, then -3.1; 99 becomes 10.
double tenthsWithinTen(double v)
{
    return std::clamp(std::round(v * 10) / 10, -10.0, 10.0);
}

// Ties each key to its form, its default text and the member it fills. The order B, C, W, T, I, N
// is also the order of the lists in tableForms_data, which are matched by position, so a new or
// moved field means changing those rows too.
const std::array<settings::Field<Sample>, 6> &sampleFields()
{
    using settings::Form;
    const QString s = QStringLiteral("S");
    static const std::array<settings::Field<Sample>, 6> fields{{
        {.section = s,
         .key = QStringLiteral("B"),
         .form = Form::Boolean,
         .defaultText = QStringLiteral("True"),
         .flag = &Sample::boolean},
        {.section = s,
         .key = QStringLiteral("C"),
         .form = Form::CheckValue,
         .defaultText = QStringLiteral("1"),
         .flag = &Sample::check},
        {.section = s,
         .key = QStringLiteral("W"),
         .form = Form::Words,
         .defaultText = QStringLiteral("Long"),
         .flag = &Sample::word,
         .offWord = "Long",
         .onWord = "Short"},
        {.section = s,
         .key = QStringLiteral("T"),
         .form = Form::Text,
         .defaultText = QStringLiteral("x"),
         .text = &Sample::text},
        {.section = s,
         .key = QStringLiteral("I"),
         .form = Form::Index,
         .defaultText = QStringLiteral("0"),
         .text = &Sample::index},
        {.section = s,
         .key = QStringLiteral("N"),
         .form = Form::Number,
         .defaultText = QStringLiteral("2"),
         .number = &Sample::number,
         .check = tenthsWithinTen},
    }};
    return fields;
}

} // namespace

class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void unusableFile_data();
    void unusableFile();
    void tableForms_data();
    void tableForms();
};

void TestSettingsStore::unusableFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");
    // The second text is the part of the message that names the reason, so the person must be told
    // what is wrong with the file and not just that it failed.
    QTest::newRow("named pipe") << "fifo"
                                << "a named pipe, not a regular file";
    QTest::newRow("larger than 64 MB") << "huge"
                                       << "larger than 64 MB";
    QTest::newRow("folder") << "folder"
                            << "a folder, not a file";
}

void TestSettingsStore::unusableFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, why);
    ScriptedUi ui;
    TempStore store;
    // The name must be that of the file behind settings::Lexicard, or the reads below would simply
    // find no file and the test would prove nothing.
    const QString path = QDir(store.dir()).filePath(QStringLiteral("Lexicard.ini"));
    if (kind == QLatin1String("fifo")) {
        QVERIFY(makeFifo(path));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(store.dir()).mkdir(QStringLiteral("Lexicard.ini")));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Proper settings at the start of the oversized file. If it were read after all, Top would
        // come back as 2 instead of the default 1.
        file.write("[Margins]\nTop=2\n");
        // One byte over the limit, the smallest size that must be refused.
        QVERIFY(file.resize(settings::MaxSettingsFileBytes + 1)); // sparse: costs no disk
    }

    QString top;
    // Starts as true so that the later check can only be met by write() returning false.
    bool written = true;
    // Opening a pipe for reading normally waits for a writer, so reading settings could hang the
    // program; the guard turns that into a failed test.
    QVERIFY(endsWithoutWaiting(path, [&] {
        top = settings::read(settings::Lexicard, QStringLiteral("Margins"), QStringLiteral("Top"),
                             QStringLiteral("1"));
        // The value is not looked at. This second read is here to give the message a chance to
        // appear again; two reads and a write together must still produce just one.
        settings::read(settings::Lexicard, QStringLiteral("Margins"), QStringLiteral("Left"),
                       QStringLiteral("0.5"));
        written = settings::write(settings::Lexicard, QStringLiteral("Margins"),
                                  QStringLiteral("Top"), QStringLiteral("3"));
    }));

    QCOMPARE(top, QStringLiteral("1"));
    // Refused because writing would put a new file in place of something the program could not
    // read. For the oversized file the unchanged size is checked as well.
    QVERIFY(!written);
    QCOMPARE(ui.messages.size(), 1);
    QVERIFY2(ui.messages[0].contains(why), qPrintable(ui.messages[0]));
    if (kind == QLatin1String("huge"))
        QCOMPARE(QFileInfo(path).size(), settings::MaxSettingsFileBytes + 1);
    // The other stores are not affected.
    QVERIFY(settings::write(settings::WordListApp, QStringLiteral("S"), QStringLiteral("K"),
                            QStringLiteral("v")));
}

// Stored texts (B, C, W, T, I, N; "-" absent) → the values read → the texts kept.
void TestSettingsStore::tableForms_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("read"); // boolean check word | text | index | number
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("nothing stored: the defaults")
        << QStringList{"-", "-", "-", "-", "-", "-"} << "1 1 0|x|0|2"
        << QStringList{"True", "1", "Long", "x", "0", "2"};
    // An empty stored text is a value and stays empty, not replaced by the default "x". What is
    // kept is the program's own spelling: "false" comes back as "False", and -3.14 as the rounded
    // -3.1.
    QTest::newRow("stored values")
        << QStringList{"false", "0", "Short", "", "1", "-3.14"} << "0 0 1||1|-3.1"
        << QStringList{"False", "0", "Short", "", "1", "-3.1"};
    // Boolean, check value and word fall back to their defaults. 99 is a readable number, so it is
    // brought to the limit of 10 and not to the default 2. The index "z" passes unchanged, as the
    // text does.
    QTest::newRow("unreadable: the defaults, a number kept in range")
        << QStringList{"maybe", "2", "Sideways", "y", "z", "99"} << "1 1 0|y|z|10"
        << QStringList{"True", "1", "Long", "y", "z", "10"};
}

void TestSettingsStore::tableForms()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, read);
    QFETCH(QStringList, kept);
    TempStore store;
    const auto &fields = sampleFields();
    // "-" leaves the key unwritten, which is different from storing an empty text.
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (stored[int(i)] != QLatin1String("-"))
            QVERIFY(settings::write(settings::Lexicard, fields[i].section, fields[i].key,
                                    stored[int(i)]));

    // Nothing is asserted about the file yet: the read values are first joined into one line in
    // the layout of the "read" column, with booleans as 0 or 1.
    const Sample v = settings::readFields<Sample>(settings::Lexicard, fields);
    QCOMPARE(QStringLiteral("%1 %2 %3|%4|%5|%6")
                 .arg(int(v.boolean))
                 .arg(int(v.check))
                 .arg(int(v.word))
                 .arg(v.text, v.index)
                 .arg(v.number),
             read);

    // Writing the values back puts all six keys into the file, those that were absent before with
    // their defaults. An unreadable text is thereby replaced: "maybe" becomes "True".
    QVERIFY(settings::writeFields<Sample>(settings::Lexicard, fields, v));
    QStringList texts;
    // Read back as plain texts with "-" as the fallback, so a key that writeFields left out would
    // show as "-" and fail the comparison.
    for (const auto &f : fields)
        texts << settings::read(settings::Lexicard, f.section, f.key, QStringLiteral("-"));
    QCOMPARE(texts, kept);
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
