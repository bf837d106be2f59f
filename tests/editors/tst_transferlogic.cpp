/*
 * Checks the code behind moving words between two lists, without a window: telling what kind of
 * list a file holds, reading it, copying and removing words, building the bytes to save, comparing
 * paths and keeping the save order marks. Cases with many inputs come in pairs: a slot ending in
 * _data fills a table, and Qt Test runs the slot of the same name once for each row. Documents and
 * folders are local to each case, so no case depends on another having run.
 */
#include "EditorsTestSupport.h"
#include "support/ScriptedUi.h"

#include "core/Failure.h"
#include "core/SettingsStore.h"
#include "editors/EditorSettings.h"
#include "editors/WordTransfer.h"
#include "lists/ListFileFormat.h"
#include "lists/ListModel.h"

#include <QUndoStack>

#include <QTemporaryDir>
#include <QtTest>

using namespace lexicard;
using namespace lexicard::test;

// Both types travel through QVariant in the test tables, as a column of their own or inside a
// QList. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(lexicard::ListFileKind)
Q_DECLARE_METATYPE(lexicard::ListEntry)

namespace {

// The shown words of a list, in their order.
QStringList rowsOf(const ListDocument &list)
{
    // The model takes a non-const document, hence the cast; the loop below calls count() and
    // text() and nothing that edits. Deleted entries get no row, so there can be fewer rows than
    // entries.
    const ListModel model(const_cast<ListDocument &>(list));
    QStringList out;
    for (int row = 0; row < model.count(); ++row)
        out << model.text(row);
    return out;
}

// A source holding `entries` and a new destination holding all of them, in that order.
struct Transfer
{
    ListDocument source;
    ListDocument destination;

    // Passes the entries through a real transfer. The destination has to be started first; the
    // first word then takes the place of its placeholder entry.
    explicit Transfer(const QList<ListEntry> &entries)
    {
        source.setContent(contentOf(entries));
        startNewDestination(destination);
        QList<int> all;
        for (int i = 0; i < entries.size(); ++i)
            all << i;
        transferWords(source, all, destination);
    }
};

// Derives each definition from its word, "apple" giving "apple def", so a definition is 4
// characters longer than its word and header lengths can be worked out by hand.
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
        // The explicit length of 16 keeps the zero bytes, at which a plain C string would end.
        // With the 300 bytes added below the data is 316 bytes long, so it is not turned down for
        // being too short.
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
        // The record built by hand above is 11 + 120 + 2 = 133 bytes, and half of that is 66.5. A
        // tail of 67 bytes therefore counts as a record, and the 66 bytes of the next row do not.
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
        // A file that is not there has a kind of its own, apart from the NotAList of an empty file
        // that exists.
        QCOMPARE(listFileKind(dir.filePath(QStringLiteral("missing.dat"))),
                 ListFileKind::Missing);
    }

    void readsPairsToTheEnd()
    {
        QTemporaryDir dir;
        // The count says 5; the pairs themselves count. Words are shown trimmed.
        const QString path = writeFile(dir.path(), QStringLiteral("list.dat"),
                                       "6\r\n9\r\n5\r\n\" apple \"\r\n\"red\"\r\n\"pear\"\r\n\"\"\r\n");
        ListDocument list;
        readTransferList(list, path);
        QCOMPARE(list.entries().size(), 2);
        QCOMPARE(list.entries().at(0).word, QStringLiteral(" apple "));
        QCOMPARE(list.path(), path);
        QCOMPARE(rowsOf(list), (QStringList{"apple", "pear"}));
        QVERIFY(!list.isModified());

        // A word without its definition line fails; what was read before stays.
        writeFile(dir.path(), QStringLiteral("cut.dat"), "6\r\n9\r\n2\r\n\"apple\"\r\n\"red\"\r\n\"pear\"\r\n");
        try {
            // QFAIL returns from the slot, so a read that throws nothing ends the case as failed
            // and cannot slip past the catch block.
            readTransferList(list, dir.filePath(QStringLiteral("cut.dat")));
            QFAIL("a missing definition line was not noticed");
        } catch (const Failure &f) {
            QCOMPARE(f.number, failure::InputPastEndOfFile);
        }
        // "pear" from the first read is gone: the failed read had already replaced the earlier
        // content and kept the one pair it completed.
        QCOMPARE(rowsOf(list), QStringList{"apple"});
    }

    void addOverwritesTheEmptyDestination()
    {
        Transfer t(entries({QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(t.destination.entries().size(), 2); // the placeholder was written over
        // Removing marks the entries deleted but keeps them in the array, which is why index 0 can
        // still be looked at afterwards.
        removeWords(t.destination, {0, 1});
        QVERIFY(t.destination.entries().at(0).deleted);
        transferWords(t.source, {1}, t.destination);
        QCOMPARE(rowsOf(t.destination), QStringList{"b"});
        QCOMPARE(t.destination.entries().at(0).word, QStringLiteral("b"));
        // The same word twice is allowed.
        transferWords(t.source, {1}, t.destination);
        QCOMPARE(rowsOf(t.destination), (QStringList{"b", "b"}));
        // Two live rows and two entries in all mean that no deleted entry was left behind by the
        // overwriting.
        QCOMPARE(t.destination.entries().size(), 2);
    }

    void addStopsAtTheLargestList()
    {
        Transfer t(entries({QStringLiteral("w")}));
        ListContent full = t.destination.content();
        // One below the limit: the next transfer must bring the size to exactly MaxListEntries and
        // the one after it must throw, which pins the boundary from both sides.
        full.entries = QList<ListEntry>(MaxListEntries - 1, ListEntry{"x", "y", 0});
        t.destination.setContent(full);
        transferWords(t.source, {0}, t.destination);
        QCOMPARE(t.destination.entries().size(), MaxListEntries);
        try {
            transferWords(t.source, {0}, t.destination);
            QFAIL("the destination grew past the largest list");
        } catch (const Failure &f) {
            QCOMPARE(f.number, failure::Overflow);
        }
        QCOMPARE(t.destination.entries().size(), MaxListEntries);
    }

    // The source is only read; the destination is a document of its own, saved to its
    // file, its steps undone one transfer at a time.
    void twoDocuments()
    {
        ScriptedUi ui;
        QTemporaryDir dir;
        ListDocument source;
        source.setPath(writeFile(dir.path(), QStringLiteral("fruit.dat"), fruitWords));
        source.load();
        const QByteArray sourceBytes = fileBytes(source.path());
        ListDocument destination;
        destination.setPath(dir.filePath(QStringLiteral("new.dat")));
        startNewDestination(destination);

        // Indexes 2 and 0 are cherry and apple, yet apple lands first: the words of one transfer
        // follow the order of the source, not of the index list. "banana" comes last because it
        // belongs to a later transfer.
        transferWords(source, {2, 0}, destination);
        transferWords(source, {1}, destination);
        QCOMPARE(rowsOf(destination), (QStringList{"apple", "cherry", "banana"}));
        QVERIFY(destination.isModified());
        // Two transfers make two steps, however many words each one carried, and starting the
        // destination makes none.
        QCOMPARE(destination.undoStack()->count(), 2);
        destination.undoStack()->undo();
        QCOMPARE(rowsOf(destination), (QStringList{"apple", "cherry"}));

        // destinationFile() builds the bytes and writeListFile() puts them on disk. The changed
        // mark is a separate matter, cleared by hand on the next line.
        writeListFile(destination.path(), destinationFile(destination, true));
        destination.setModified(false);

        QVERIFY(!destination.isModified());
        QCOMPARE(fileBytes(destination.path()),
                 QByteArray("6\r\n22\r\n2\r\n\"apple\"\r\n\"a red or green fruit\"\r\n"
                            "\"cherry\"\r\n\"a small dark red fruit\"\r\n"));
        QCOMPARE(rowsOf(source), (QStringList{"apple", "banana", "cherry"}));
        QVERIFY(!source.isModified());
        QCOMPARE(source.undoStack()->count(), 0);
        QCOMPARE(fileBytes(source.path()), sourceBytes);
        QVERIFY(ui.reports.isEmpty());
    }

    void savedFile_data()
    {
        QTest::addColumn<QList<ListEntry>>("list");
        QTest::addColumn<QList<int>>("removed");
        QTest::addColumn<bool>("alphabetical");
        // The whole file, byte for byte. Its three header lines are the length of the longest
        // word, the length of the longest definition and the number of words written.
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
        // The header says 17 for the definition as typed, but 16 characters are written: double
        // quotes become apostrophes, each CR or LF becomes a space, so CR LF gives two, and the
        // space from the last CR is trimmed away.
        QTest::newRow("quotes and line breaks in any order")
            << QList<ListEntry>{{QStringLiteral("say"), QStringLiteral("\"hi\"\r\nthen\n\"bye\"\r"), 0}}
            << QList<int>{} << false
            << QByteArray("3\r\n17\r\n1\r\n\"say\"\r\n\"'hi'  then 'bye'\"\r\n");
        // Header numbers count the stored texts untrimmed; a blank word is not written.
        QTest::newRow("spaces kept in the lengths, blank word left out")
            << QList<ListEntry>{{QStringLiteral("  pear "), QStringLiteral("fruit"), 0},
                                {QStringLiteral("   "), QStringLiteral("nothing here"), 0}}
            << QList<int>{} << true << QByteArray("7\r\n5\r\n1\r\n\"pear\"\r\n\"fruit\"\r\n");
        // With no word to write the result is empty, without even a header of zeros; savedFile()
        // checks that wordCount() is 0 in just this case.
        QTest::newRow("all deleted") << words({QStringLiteral("a")}) << QList<int>{0} << true
                                     << QByteArray();
    }

    void savedFile()
    {
        QFETCH(QList<ListEntry>, list);
        QFETCH(QList<int>, removed);
        QFETCH(bool, alphabetical);
        QFETCH(QByteArray, expected);
        Transfer t(list);
        removeWords(t.destination, removed);
        QCOMPARE(destinationFile(t.destination, alphabetical), expected);
        QCOMPARE(wordCount(t.destination) == 0, expected.isEmpty());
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
        // An empty name has to stay empty; joined to the folder it would become the path of the
        // folder itself.
        const QString path = other.isEmpty() ? QString() : dir.path() + u'/' + other;
        // Qualified because the test slot has the same name and would hide the function inside the
        // class.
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
        // "maybe" falls back to the default of true and "1" is read as true, so both marks can
        // come back on: reading does not make them exclude each other.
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

        // Writes the opposite of what was just read, so a write that changed nothing would show up
        // in the checks below.
        QVERIFY(saveorder::write(saveorder::TransferSection, {!alpha, !entry}));
        QCOMPARE(settings::read(settings::WordListApp, QStringLiteral("TransferOptions"),
                                QStringLiteral("SaveAlphaMenu"), QString()),
                 settings::booleanText(!alpha));
        QCOMPARE(saveorder::read(saveorder::TransferSection).entry, !entry);
    }
};

// Makes a QCoreApplication, so a case added here cannot create widgets. The moc include after it
// is needed because a Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestTransferLogic)
#include "tst_transferlogic.moc"
