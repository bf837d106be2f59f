/*
 * Checks reading Anki decks into word and picture lists and writing lists back out as decks. Each
 * reading test builds a package or bare collection in one shared temporary folder, passes it to
 * readAnkiDeck, narrows the result with selectDeckEntries and compares it as "word=definition"
 * lines; deckListEntries then puts pictures on disk. The writing test goes the other way through
 * exportList and reads its packages back by several routes. Input that must be refused is expected
 * to throw a Failure whose text names the file. The folder lasts for the whole run, so the tests
 * have to keep their file names apart.
 */
#include "DeckTestSupport.h"
#include "core/Failure.h"
#include "lists/AnkiDeck.h"
#include "lists/AnkiDeckFiles.h"
#include "lists/ListExport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QProcess>
#include <QTest>

#include <sqlite3.h>

using namespace lexicard;
using namespace lexicard::test;

namespace {

// Keeps the order of the entries, so a comparison with these lines also fixes the order in which
// notes come out of the deck.
QStringList pairs(const ImportResult &result)
{
    QStringList out;
    for (const ImportedEntry &e : result.entries)
        out << e.word + u'=' + e.definition;
    return out;
}

// Gives an empty text when the step ends normally, so a missing failure shows up as a mismatch
// with the expected message. Exceptions of other types pass through and fail the test by
// themselves.
QString failureOf(const std::function<void()> &step)
{
    try {
        step();
    } catch (const Failure &f) {
        return f.description;
    }
    return {};
}

// The length of 14 takes in the literal's closing zero: 8 signature bytes, 5 for "-cat-" and the
// zero. The explicit length also makes a round trip prove that zero bytes survive.
const QByteArray catPicture = QByteArray("\x89PNG\r\n\x1a\n-cat-", 14);
// As long as catPicture, so swapped pictures are told apart by content, not by size.
const QByteArray dogPicture = QByteArray("\x89PNG\r\n\x1a\n-dog-", 14);

// A macro because QSKIP returns from the function it stands in; inside a helper function it would
// leave only the helper and the test would carry on without its deck.
#define NEEDS_DECK_TOOLS()                                                                  \
    if (!deckToolsProblem().isEmpty())                                                      \
        QSKIP(qPrintable(QStringLiteral("the npm deck tools cannot run here: ") + deckToolsProblem()))

} // namespace

// The slots share m_dir, which is removed with the object after the last test. Files written by a
// _data slot are therefore still there when its rows run.
class TestAnkiDeck : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Only builds the name; nothing is created, so the same call serves for files that must not
    // exist.
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    // A legacy deck by an independent writer: HTML removed and entities decoded as the
    // other importers do, sounds taken out and counted, empty fronts left out.
    void readsALegacyDeckOfWords()
    {
        NEEDS_DECK_TOOLS();
        const QString file = path(QStringLiteral("words.apkg"));
        // The third note's front is nothing but a sound, so no word is left and the note is
        // dropped. The fourth has a word but an empty back and stays, with an empty definition.
        writeToolDeck(file, QStringLiteral("French"),
                      {{QStringLiteral("<b>cat</b> &amp; dog"), QStringLiteral("chat<br>et&nbsp;chien")},
                       {QStringLiteral("caf&#233; [sound:cafe.mp3]"), QStringLiteral("&lt;coffee&gt;")},
                       {QStringLiteral("[sound:only.mp3]"), QStringLiteral("no word")},
                       {QStringLiteral("<div>bread</div>"), QString()}});
        const AnkiDeck deck = readAnkiDeck(file);
        QVERIFY(!deck.currentFormat);
        QCOMPARE(deck.decks.size(), 1);
        QCOMPARE(deck.decks.front().name, QStringLiteral("French"));
        const DeckSelection chosen = selectDeckEntries(deck, QString());
        QVERIFY(!chosen.pictures);
        QCOMPARE(pairs(chosen.result), (QStringList{QStringLiteral("cat & dog=chat\net chien"),
                                                    QStringLiteral("caf\u00e9=<coffee>"),
                                                    QStringLiteral("bread=")}));
        // One sound in the café front and one in the dropped front: a sound counts even when its
        // note does not become an entry.
        QCOMPARE(chosen.soundFields, 2);
        QCOMPARE(chosen.result.rowsWithoutWord, 1);
        QCOMPARE(chosen.result.rowsWithoutDefinition, 1);
    }

    // Picture fronts make a picture list; the pictures land in "pictures" beside the
    // list under their bare names, whatever folders the deck's names hold.
    void readsAPictureDeckIntoAPicturesFolder()
    {
        NEEDS_DECK_TOOLS();
        const QString file = path(QStringLiteral("pictures.apkg"));
        // Four of the five fronts are pictures. "word" has none and is left out, and gone.png has
        // no media behind it and counts as missing, which leaves three entries.
        writeToolDeck(file, QStringLiteral("Animals"),
                      {{QStringLiteral("<img src=\"cat.png\">"), QStringLiteral("a <i>cat</i>")},
                       {QStringLiteral("<img src=\"../../escape.png\">"), QStringLiteral("dog")},
                       {QStringLiteral("<img src='/etc/absolute.png'>"), QString()},
                       {QStringLiteral("<img src=\"gone.png\">"), QStringLiteral("missing")},
                       {QStringLiteral("word"), QStringLiteral("not a picture")}},
                      {{QStringLiteral("cat.png"), catPicture},
                       {QStringLiteral("../../escape.png"), dogPicture},
                       {QStringLiteral("/etc/absolute.png"), catPicture}});
        const AnkiDeck deck = readAnkiDeck(file);
        const DeckSelection chosen = selectDeckEntries(deck, QString());
        QVERIFY(chosen.pictures);
        QCOMPARE(chosen.notesLeftOut, 1);
        QCOMPARE(chosen.missingPictures, 1);

        // Two levels deep, so that "../../escape.png" would still land inside the temporary folder
        // if it were followed: at lists/escape.png counted from the pictures folder, at escape.png
        // counted from the list's own folder. Both places are checked below.
        QDir lists(path(QStringLiteral("lists/sub")));
        QVERIFY(lists.mkpath(QStringLiteral(".")));
        // A different picture already called cat.png stays; the deck's gets a number.
        QVERIFY(QDir(lists.filePath(QStringLiteral("pictures"))).mkpath(QStringLiteral(".")));
        QFile other(lists.filePath(QStringLiteral("pictures/cat.png")));
        QVERIFY(other.open(QIODevice::WriteOnly) && other.write("other") == 5);
        other.close();

        // This call writes the picture files as well as returning the entries; animals.DAT itself
        // need not exist, as its path only says where "pictures" belongs.
        const QList<ListEntry> entries = deckListEntries(deck, chosen, lists.filePath(QStringLiteral("animals.DAT")));
        QStringList shown;
        // The definitions are turned into paths relative to the list with forward slashes, so the
        // expected text does not depend on the platform or the temporary folder's name.
        for (const ListEntry &e : entries)
            shown << e.word + u'=' + QDir(lists.path()).relativeFilePath(QDir::fromNativeSeparators(e.definition));
        // For a picture note the back becomes the word and the picture the definition. The third
        // note has an empty back, so its word comes from the file name: absolute.png gives
        // "absolute".
        QCOMPARE(shown, (QStringList{QStringLiteral("a cat=pictures/cat (2).png"),
                                     QStringLiteral("dog=pictures/escape.png"),
                                     QStringLiteral("absolute=pictures/absolute.png")}));
        QCOMPARE(readAll(lists.filePath(QStringLiteral("pictures/escape.png"))), dogPicture);
        QCOMPARE(readAll(lists.filePath(QStringLiteral("pictures/cat.png"))), QByteArray("other"));
        QVERIFY(!QFile::exists(path(QStringLiteral("lists/escape.png"))));
        QVERIFY(!QFile::exists(path(QStringLiteral("escape.png"))));
    }

    // The current layout, made from its published description: zstd collection with a
    // decks table, protobuf media list, zstd media; two decks, one with a subdeck.
    void readsACurrentDeckWithSeveralDecks()
    {
        const QString collection = path(QStringLiteral("current.db"));
        // Deck 1 holds no notes, and the names expected below leave it out.
        makeCollection(collection, true,
                       {{1, QStringLiteral("Default")},
                        {20, QStringLiteral("French")},
                        {21, QStringLiteral("French::Food")},
                        {30, QStringLiteral("Spanish")}},
                       {{QStringLiteral("chat"), QStringLiteral("cat"), 20},
                        {QStringLiteral("pain"), QStringLiteral("bread"), 21},
                        {QStringLiteral("gato"), QStringLiteral("cat"), 30},
                        {QStringLiteral("<img src=\"perro.png\">"), QStringLiteral("perro"), 30}});
        const QString file = path(QStringLiteral("current.apkg"));
        makeCurrentPackage(file, collection, {{QStringLiteral("perro.png"), dogPicture}});

        const AnkiDeck deck = readAnkiDeck(file);
        QVERIFY(deck.currentFormat);
        QStringList names;
        for (const DeckInfo &info : deck.decks)
            names << QStringLiteral("%1 (%2)").arg(info.name).arg(info.notes);
        // A deck's count takes in its subdecks: French has "chat" itself and "pain" from
        // French::Food, which makes 2, while French::Food alone has 1.
        QCOMPARE(names, (QStringList{QStringLiteral("French (2)"), QStringLiteral("French::Food (1)"),
                                     QStringLiteral("Spanish (2)")}));
        // The name is matched without regard to case, and choosing a parent deck brings the notes
        // of its subdecks with it.
        QCOMPARE(pairs(selectDeckEntries(deck, QStringLiteral("french")).result),
                 (QStringList{QStringLiteral("chat=cat"), QStringLiteral("pain=bread")}));
        QCOMPARE(pairs(selectDeckEntries(deck, QStringLiteral("French::Food")).result),
                 QStringList{QStringLiteral("pain=bread")});
        const DeckSelection spanish = selectDeckEntries(deck, QStringLiteral("Spanish"));
        QVERIFY(spanish.pictures); // half its notes are pictures
        // "gato" is dropped because the selection became a picture list. The definition is still
        // the media name here; deckListEntries is what turns it into a path.
        QCOMPARE(pairs(spanish.result), QStringList{QStringLiteral("perro=perro.png")});
        QCOMPARE(deck.pictures.value(QStringLiteral("perro.png")), dogPicture);
        // With no deck named, all four notes are weighed together. One picture in four is too few
        // for a picture list, so the picture note is the one left out and three words remain.
        QCOMPARE(selectDeckEntries(deck, QString()).result.entries.size(), 3);
        QCOMPARE(failureOf([&] { selectDeckEntries(deck, QStringLiteral("German")); }),
                 QStringLiteral("The file holds no deck called \"German\"."));

        // The bare collection reads too, compressed or not.
        QFile::copy(collection, path(QStringLiteral("bare.anki21")));
        QCOMPARE(readAnkiDeck(path(QStringLiteral("bare.anki21"))).notes.size(), 4);
        // Closed before it is read back, since bytes still in QFile's buffer would be missing from
        // the file that readAnkiDeck opens.
        QFile zstdFile(path(QStringLiteral("bare.anki21b")));
        QVERIFY(zstdFile.open(QIODevice::WriteOnly));
        zstdFile.write(zstd(readAll(collection)));
        zstdFile.close();
        QCOMPARE(readAnkiDeck(zstdFile.fileName()).notes.size(), 4);
    }

    // A word list and a picture list written as decks, read back by an independent
    // reader, by SQLite and by our own reader.
    void writtenDecksReadBack()
    {
        const QString picture = path(QStringLiteral("cat.png"));
        QFile pictureFile(picture);
        QVERIFY(pictureFile.open(QIODevice::WriteOnly) && pictureFile.write(catPicture) == catPicture.size());
        pictureFile.close();

        ListContent words;
        words.path = path(QStringLiteral("Fruit.DAT"));
        // The last value of an entry marks it as deleted. "gone" must not reach the deck, so the
        // counts read through SQLite below are 2 and not 3.
        words.entries = {{QStringLiteral("apple <red>"), QStringLiteral("pomme & co"), false},
                             {QStringLiteral("gone"), QStringLiteral("deleted"), true},
                             {QStringLiteral("pear"), QString(), false}};
        const QString wordDeck = path(QStringLiteral("fruit.apkg"));
        exportList(wordDeck, words);
        ListContent pictures;
        pictures.path = path(QStringLiteral("Pets.DAT"));
        pictures.kind = PictureListKind;
        pictures.entries = {{QStringLiteral("cat"), picture, 0}};
        const QString pictureDeck = path(QStringLiteral("pets.apkg"));
        exportList(pictureDeck, pictures);

        const AnkiDeck fruit = readAnkiDeck(wordDeck);
        // The deck takes its name from the list's file name without the extension: Fruit.DAT gives
        // "Fruit".
        QCOMPARE(fruit.decks.front().name, QStringLiteral("Fruit"));
        // The angle brackets and the ampersand come back as typed: they are escaped when written,
        // as the npm reader's raw fields show further down, and decoded again here.
        QCOMPARE(pairs(selectDeckEntries(fruit, QString()).result),
                 (QStringList{QStringLiteral("apple <red>=pomme & co"), QStringLiteral("pear=")}));
        const AnkiDeck pets = readAnkiDeck(pictureDeck);
        QCOMPARE(pets.pictures.value(QStringLiteral("cat.png")), catPicture);
        QCOMPARE(pairs(selectDeckEntries(pets, QString()).result), QStringList{QStringLiteral("cat=cat.png")});

        // SQLite: a schema 11 collection with a Basic note type of Front and Back.
        QTemporaryDir unpacked;
        const QString collection = unpacked.filePath(QStringLiteral("collection.anki2"));
        QFile collectionFile(collection);
        QVERIFY(collectionFile.open(QIODevice::WriteOnly));
        collectionFile.write(zipMember(wordDeck, QStringLiteral("collection.anki2")));
        collectionFile.close();
        sqlite3 *db = nullptr;
        // Opened read-only, so a missing file is an error; sqlite3_open would create an empty
        // database in its place.
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(collection).constData(),
                                 &db, SQLITE_OPEN_READONLY, nullptr),
                 SQLITE_OK);
        sqlite3_stmt *query = nullptr;
        // The subqueries put both counts in the same row as the version and the note types, so a
        // single step fetches everything that is checked.
        QCOMPARE(sqlite3_prepare_v2(db, "SELECT col.ver, col.models, (SELECT count(*) FROM notes), "
                                        "(SELECT count(*) FROM cards) FROM col", -1, &query, nullptr),
                 SQLITE_OK);
        QCOMPARE(sqlite3_step(query), SQLITE_ROW);
        QCOMPARE(sqlite3_column_int(query, 0), 11);
        // The text belongs to the statement and is gone after sqlite3_finalize; fromUtf8 makes the
        // copy that is searched and printed.
        const QString models = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(query, 1)));
        QVERIFY2(models.contains(QStringLiteral("\"name\":\"Front\"")) && models.contains(QStringLiteral("\"name\":\"Back\"")),
                 qPrintable(models));
        QCOMPARE(sqlite3_column_int(query, 2), 2);
        QCOMPARE(sqlite3_column_int(query, 3), 2);
        // The statement goes before the connection, because sqlite3_close refuses to close while a
        // prepared statement is open.
        sqlite3_finalize(query);
        sqlite3_close(db);
        QCOMPARE(zipMember(wordDeck, QStringLiteral("media")), QByteArray("{}"));
        // Media are stored in the zip under numbers, and this list maps each number back to its
        // name; the next check finds the picture under "0".
        QCOMPARE(zipMember(pictureDeck, QStringLiteral("media")), QByteArray("{\"0\":\"cat.png\"}"));
        QCOMPARE(zipMember(pictureDeck, QStringLiteral("0")), catPicture);

        // Placed after the checks that need no npm tools, so those still run where the tools
        // cannot.
        NEEDS_DECK_TOOLS();
        const QJsonObject read = readToolDeck(wordDeck);
        const QJsonArray cards = read.value(QStringLiteral("Fruit")).toArray();
        QCOMPARE(cards.size(), 2);
        QCOMPARE(cards[0].toObject().value(QStringLiteral("Front")).toString(), QStringLiteral("apple &lt;red&gt;"));
        QCOMPARE(cards[0].toObject().value(QStringLiteral("Back")).toString(), QStringLiteral("pomme &amp; co"));
        // The picture goes on the front of the card, the side from which the reading tests take
        // pictures, so an exported picture list is a picture deck again when read.
        QCOMPARE(readToolDeck(pictureDeck).value(QStringLiteral("Pets")).toArray()[0].toObject().value(QStringLiteral("Front")).toString(),
                 QStringLiteral("<img src=\"cat.png\">"));
    }

    // Hostile decks end with a clear message, quickly and without taking the memory.
    void hostileDecksAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected"); // part of the message

        // A QVERIFY in here would return only from the lambda and let the rows go on with a
        // missing file; qFatal ends the run.
        const auto write = [this](const QString &name, const QByteArray &bytes) {
            QFile file(path(name));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                qFatal("cannot write");
        };
        const auto legacyPackage = [this](const QString &name, const QString &collectionFile) {
            makeZip(path(name), {{QStringLiteral("collection.anki2"), readAll(collectionFile)},
                                 {QStringLiteral("media"), QByteArray("{}")}});
        };

        // 60 MiB of zeros deflate to a small fraction of that, so the package is tiny on disk and
        // the size appears only on unpacking.
        makeZip(path(QStringLiteral("bomb.apkg")),
                {{QStringLiteral("collection.anki2"), QByteArray(60 * 1024 * 1024, '\0')}});
        QTest::newRow("zip bomb") << QStringLiteral("bomb.apkg") << QStringLiteral("zip bomb");

        makeZip(path(QStringLiteral("text.apkg")), {{QStringLiteral("collection.anki2"), QByteArray("hello")}});
        QTest::newRow("collection not SQLite") << QStringLiteral("text.apkg") << QStringLiteral("not a database");

        makeZip(path(QStringLiteral("empty.apkg")), {{QStringLiteral("media"), QByteArray("{}")}});
        QTest::newRow("no collection") << QStringLiteral("empty.apkg") << QStringLiteral("holds no collection");

        const QString good = path(QStringLiteral("good.db"));
        QList<TestNote> many;
        // Each front is 140 to 180 characters long, so 300 notes fill the database well beyond the
        // first 4096 bytes, which the damage below leaves alone.
        for (int i = 0; i < 300; ++i)
            many << TestNote{QStringLiteral("word %1 ").arg(i).repeated(20), QStringLiteral("definition"), 1};
        makeCollection(good, false, {{1, QStringLiteral("Default")}}, many);
        QByteArray damaged = readAll(good);
        // Starting at 4096 keeps SQLite's header at the front of the file whole, so it still looks
        // like a database and the trouble lies in the pages after it.
        for (qsizetype i = 4096; i < damaged.size(); i += 7)
            damaged[i] = char(0xA5);
        write(QStringLiteral("damaged.db"), damaged);
        legacyPackage(QStringLiteral("damaged.apkg"), path(QStringLiteral("damaged.db")));
        QTest::newRow("damaged database") << QStringLiteral("damaged.apkg") << QStringLiteral("damaged");

        // A zip keeps its directory at the end, so the first 300 bytes begin like a package but
        // have lost the list of members.
        write(QStringLiteral("cut.apkg"), readAll(path(QStringLiteral("damaged.apkg"))).left(300));
        QTest::newRow("cut-off package") << QStringLiteral("cut.apkg") << QStringLiteral("damaged");

        write(QStringLiteral("notes.txt.apkg"), QByteArray("cat,chat\n"));
        QTest::newRow("not a deck at all") << QStringLiteral("notes.txt.apkg")
                                           << QStringLiteral("neither a deck package nor a collection");

        makeCollection(path(QStringLiteral("huge.db")), false, {{1, QStringLiteral("Default")}},
                       {{QStringLiteral("x").repeated(2 * 1024 * 1024), QStringLiteral("y"), 1}});
        legacyPackage(QStringLiteral("huge.apkg"), path(QStringLiteral("huge.db")));
        QTest::newRow("huge field") << QStringLiteral("huge.apkg") << QStringLiteral("more than 32,767 characters");

        // Notes that are a view: the file's own SQL would run when they are read.
        const QString viewDb = path(QStringLiteral("view.db"));
        makeCollection(viewDb, false, {{1, QStringLiteral("Default")}}, {});
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(viewDb).constData(), &db);
        // The view offers id and flds columns, so a plain query for them would succeed and produce
        // a field of a billion bytes. It has to be turned down before it is read.
        sqlite3_exec(db, "DROP TABLE notes; CREATE VIEW notes AS SELECT 1 AS id, zeroblob(1000000000) AS flds",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
        legacyPackage(QStringLiteral("view.apkg"), viewDb);
        QTest::newRow("notes as a view") << QStringLiteral("view.apkg") << QStringLiteral("holds no notes");
    }

    void hostileDecksAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        // Only measures: it cannot interrupt a reader that hangs. Each row gets its own 30
        // seconds.
        QDeadlineTimer guard(std::chrono::seconds(30));
        const QString message = failureOf([&] { readAnkiDeck(path(name)); });
        QVERIFY2(message.contains(expected), qPrintable(message));
        QVERIFY2(message.contains(name), qPrintable(message));
        QVERIFY(!guard.hasExpired());
    }

    // Thousands of decks read in good time, each offered by name.
    void thousandsOfDecks()
    {
        QMap<qint64, QString> decks;
        QList<TestNote> notes;
        // Note i goes to deck 100 + i, so "Deck 0042" has id 142 and holds just "w42". The zero
        // padding makes the order by name equal the order by number, which is why "Deck 4999" is
        // expected last.
        for (int i = 0; i < 5000; ++i) {
            decks.insert(100 + i, QStringLiteral("Deck %1").arg(i, 4, 10, QChar(u'0')));
            notes << TestNote{QStringLiteral("w%1").arg(i), QStringLiteral("d"), 100 + i};
        }
        makeCollection(path(QStringLiteral("many.db")), false, decks, notes);
        makeZip(path(QStringLiteral("many.apkg")),
                {{QStringLiteral("collection.anki2"), readAll(path(QStringLiteral("many.db")))}});
        const AnkiDeck deck = readAnkiDeck(path(QStringLiteral("many.apkg")));
        QCOMPARE(deck.decks.size(), 5000);
        QCOMPARE(deck.decks.at(4999).name, QStringLiteral("Deck 4999"));
        QCOMPARE(pairs(selectDeckEntries(deck, QStringLiteral("Deck 0042")).result), QStringList{QStringLiteral("w42=d")});
    }

    void zstdStopsAtItsLimit()
    {
        const QByteArray packed = zstd(QByteArray(1024 * 1024, 'a'));
        // The limit is inclusive: 1,048,576 bytes are accepted with a limit of exactly 1,048,576.
        QCOMPARE(anki::inflateZstd(packed, 1024 * 1024, QStringLiteral("x")).size(), 1024 * 1024);
        QVERIFY(failureOf([&] { anki::inflateZstd(packed, 1000, QStringLiteral("x")); })
                    .contains(QStringLiteral("more than")));
        // The limit would fit the whole content here, so the failure comes from the missing half
        // of the packed data. The message opens with the name passed as the last argument.
        QVERIFY(failureOf([&] { anki::inflateZstd(packed.left(packed.size() / 2), 1 << 20, QStringLiteral("x")); })
                    .contains(QStringLiteral("x is")));
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc file is included after it because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestAnkiDeck)
#include "tst_ankideck.moc"
