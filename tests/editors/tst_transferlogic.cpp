#include "EditorsTestSupport.h"
#include "support/ScriptedUi.h"

#include "core/Failure.h"
#include "core/SettingsStore.h"
#include "editors/EditorSettings.h"
#include "editors/WordTransfer.h"
#include "lists/ListFileFormat.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace lexicard;
using namespace lexicard::test;

Q_DECLARE_METATYPE(lexicard::ListFileKind)
Q_DECLARE_METATYPE(lexicard::ListEntry)

namespace {

// A destination holding `words` (word = definition = the text) in that order.
WordTransfer destinationOf(const QList<ListEntry> &entries)
{
    WordTransfer t;
    t.SourceEntries = entries;
    for (int i = 0; i < entries.size(); ++i)
        t.sourceRows.append(EditorRow{entries.at(i).Word.trimmed(), i});
    t.startNewDestination();
    QList<int> all;
    for (int i = 0; i < entries.size(); ++i)
        all << i;
    t.add(all);
    return t;
}

QList<ListEntry> entries(const QStringList &words)
{
    QList<ListEntry> out;
    for (const QString &w : words)
        out.append(ListEntry{w, w + QStringLiteral(" def"), 0});
    return out;
}

} // namespace

class TestTransferLogic : public QObject
{
    Q_OBJECT

private slots:
    void fileKinds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<ListFileKind>("kind");

        const QByteArray apple = oldRecord("apple", "a red fruit");
        QByteArray photo("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
        photo += QByteArray(300, '\x03');

        QTest::newRow("word list") << fruitWords << ListFileKind::WordList;
        QTest::newRow("picture list") << QByteArray("\"PicList\"\r\n5\r\n21\r\n1\r\n\"a\"\r\n\"b\"\r\n")
                                      << ListFileKind::PictureList;
        QTest::newRow("two old records") << apple + apple << ListFileKind::OldRecords;
        QTest::newRow("old records, zero fill")
            << QByteArray("pear").leftJustified(11, '\0') + QByteArray(120, '\0') +
                   QByteArray("\xff\xff", 2)
            << ListFileKind::OldRecords;
        QTest::newRow("old records, accented Windows-1252 text")
            << oldRecord("caf\xe9", "a place for coffee") << ListFileKind::OldRecords;
        QTest::newRow("partial record that rounds up")
            << apple + apple.left(67) << ListFileKind::OldRecords;
        QTest::newRow("less than half a record") << apple.left(66) << ListFileKind::NotAList;
        QTest::newRow("photo") << photo << ListFileKind::NotAList;
        QTest::newRow("control byte inside a definition")
            << apple + oldRecord("pear", "a \x01 fruit") << ListFileKind::NotAList;
        QTest::newRow("empty file") << QByteArray() << ListFileKind::NotAList;
        QTest::newRow("blank lines only") << QByteArray("\r\n\r\n") << ListFileKind::NotAList;
    }

    void fileKinds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(ListFileKind, kind);
        QTemporaryDir dir;
        const QString path = writeFile(dir.path(), QStringLiteral("list.dat"), bytes);
        QCOMPARE(listFileKind(path), kind);
        QCOMPARE(listFileKind(dir.filePath(QStringLiteral("missing.dat"))),
                 ListFileKind::Missing);
    }

    void readsPairsToTheEnd()
    {
        QTemporaryDir dir;
        // The count says 5; the pairs themselves count. Words are shown trimmed.
        const QString path = writeFile(dir.path(), QStringLiteral("list.dat"),
                                       "6\r\n9\r\n5\r\n\" apple \"\r\n\"red\"\r\n\"pear\"\r\n\"\"\r\n");
        WordTransfer t;
        t.readSource(path);
        QCOMPARE(t.SourceEntries.size(), 2);
        QCOMPARE(t.SourceEntries.at(0).Word, QStringLiteral(" apple "));
        QCOMPARE(t.sourceRows.at(0).text, QStringLiteral("apple"));
        QCOMPARE(t.sourceRows.at(1).index, 1);

        // A word without its definition line fails; what was read before stays.
        writeFile(dir.path(), QStringLiteral("cut.dat"), "6\r\n9\r\n2\r\n\"apple\"\r\n\"red\"\r\n\"pear\"\r\n");
        try {
            t.readSource(dir.filePath(QStringLiteral("cut.dat")));
            QFAIL("a missing definition line was not noticed");
        } catch (const Failure &f) {
            QCOMPARE(f.number, failure::InputPastEndOfFile);
        }
        QCOMPARE(t.sourceRows.size(), 1);
    }

    void addOverwritesTheEmptyDestination()
    {
        WordTransfer t = destinationOf(entries({QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(t.DestinationEntries.size(), 2); // the placeholder was written over
        t.remove({0, 1});
        QCOMPARE(t.DestinationEntries.at(0).Deleted, short(-1));
        t.add({1});
        QCOMPARE(t.destinationRows.size(), 1);
        QCOMPARE(t.destinationRows.at(0).index, 0);
        QCOMPARE(t.DestinationEntries.at(0).Word, QStringLiteral("b"));
        // The same word twice is allowed.
        t.add({1});
        QCOMPARE(t.destinationRows.size(), 2);
        QCOMPARE(t.destinationRows.at(1).index, 1);
    }

    void addStopsAtTheLargestList()
    {
        WordTransfer t;
        t.SourceEntries = {ListEntry{QStringLiteral("w"), QStringLiteral("d"), 0}};
        t.sourceRows = {EditorRow{QStringLiteral("w"), 0}};
        t.startNewDestination();
        t.DestinationEntries = QList<ListEntry>(MaxListEntries - 1);
        t.destinationRows = {EditorRow{QString(), 0}};
        t.add({0});
        QCOMPARE(t.DestinationEntries.size(), MaxListEntries);
        try {
            t.add({0});
            QFAIL("the destination grew past the largest list");
        } catch (const Failure &f) {
            QCOMPARE(f.number, failure::Overflow);
        }
        QCOMPARE(t.DestinationEntries.size(), MaxListEntries);
    }

    void savedFile_data()
    {
        QTest::addColumn<QList<ListEntry>>("list");
        QTest::addColumn<QList<int>>("removed");
        QTest::addColumn<bool>("alphabetical");
        QTest::addColumn<QByteArray>("expected");

        const auto words = [](const QStringList &w) { return entries(w); };
        QTest::newRow("alphabetical ignores case")
            << words({QStringLiteral("cherry"), QStringLiteral("Banana"), QStringLiteral("apple")})
            << QList<int>{} << true
            << QByteArray("6\r\n10\r\n3\r\n\"apple\"\r\n\"apple def\"\r\n\"Banana\"\r\n"
                          "\"Banana def\"\r\n\"cherry\"\r\n\"cherry def\"\r\n");
        QTest::newRow("entry order after a delete")
            << words({QStringLiteral("cherry"), QStringLiteral("Banana"), QStringLiteral("apple")})
            << QList<int>{1} << false
            << QByteArray("6\r\n10\r\n2\r\n\"cherry\"\r\n\"cherry def\"\r\n\"apple\"\r\n"
                          "\"apple def\"\r\n");
        QTest::newRow("quotes and line breaks in any order")
            << QList<ListEntry>{{QStringLiteral("say"), QStringLiteral("\"hi\"\r\nthen\n\"bye\"\r"), 0}}
            << QList<int>{} << false
            << QByteArray("3\r\n17\r\n1\r\n\"say\"\r\n\"'hi'  then 'bye'\"\r\n");
        // Header numbers count the stored texts untrimmed; a blank word is not written.
        QTest::newRow("spaces kept in the lengths, blank word left out")
            << QList<ListEntry>{{QStringLiteral("  pear "), QStringLiteral("fruit"), 0},
                                {QStringLiteral("   "), QStringLiteral("nothing here"), 0}}
            << QList<int>{} << true << QByteArray("7\r\n5\r\n1\r\n\"pear\"\r\n\"fruit\"\r\n");
        QTest::newRow("all deleted") << words({QStringLiteral("a")}) << QList<int>{0} << true
                                     << QByteArray();
    }

    void savedFile()
    {
        QFETCH(QList<ListEntry>, list);
        QFETCH(QList<int>, removed);
        QFETCH(bool, alphabetical);
        QFETCH(QByteArray, expected);
        WordTransfer t = destinationOf(list);
        t.remove(removed);
        QCOMPARE(t.destinationFile(alphabetical), expected);
        QCOMPARE(t.wordCount() == 0, expected.isEmpty());
    }

    void sameListFile_data()
    {
        QTest::addColumn<QString>("other"); // relative to the folder of "a.dat"
        QTest::addColumn<bool>("same");
        QTest::newRow("same path") << "a.dat" << true;
        QTest::newRow("through a dot folder") << "./sub/../a.dat" << true;
        QTest::newRow("other file") << "b.dat" << false;
        QTest::newRow("other case is another file here") << "A.dat" << false;
        QTest::newRow("empty") << "" << false;
    }

    void sameListFile()
    {
        QFETCH(QString, other);
        QFETCH(bool, same);
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("sub"));
        const QString a = writeFile(dir.path(), QStringLiteral("a.dat"), fruitWords);
        writeFile(dir.path(), QStringLiteral("b.dat"), fruitWords);
        const QString path = other.isEmpty() ? QString() : dir.path() + u'/' + other;
        QCOMPARE(lexicard::sameListFile(a, path), same);
    }

    void orderMarksRoundTrip_data()
    {
        QTest::addColumn<QString>("storedAlpha"); // empty: not stored
        QTest::addColumn<QString>("storedEntry");
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<bool>("entry");
        QTest::newRow("nothing stored") << QString() << QString() << true << false;
        QTest::newRow("entry order") << "False" << "True" << false << true;
        QTest::newRow("not a Boolean") << "maybe" << "1" << true << true;
    }

    void orderMarksRoundTrip()
    {
        QFETCH(QString, storedAlpha);
        QFETCH(QString, storedEntry);
        QFETCH(bool, alpha);
        QFETCH(bool, entry);
        TempStore store;
        if (!storedAlpha.isEmpty()) {
            settings::write(settings::WordListApp, QStringLiteral("TransferOptions"),
                            QStringLiteral("SaveAlphaMenu"), storedAlpha);
            settings::write(settings::WordListApp, QStringLiteral("TransferOptions"),
                            QStringLiteral("SaveEntryMenu"), storedEntry);
        }
        const saveorder::Ticks marks = saveorder::read(saveorder::TransferSection);
        QCOMPARE(marks.alphabetical, alpha);
        QCOMPARE(marks.entry, entry);

        QVERIFY(saveorder::write(saveorder::TransferSection, {!alpha, !entry}));
        QCOMPARE(settings::read(settings::WordListApp, QStringLiteral("TransferOptions"),
                                QStringLiteral("SaveAlphaMenu"), QString()),
                 settings::booleanText(!alpha));
        QCOMPARE(saveorder::read(saveorder::TransferSection).entry, !entry);
    }
};

QTEST_GUILESS_MAIN(TestTransferLogic)
#include "tst_transferlogic.moc"
