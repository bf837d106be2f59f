/*
 * Turns a deck package or a bare collection into word list entries, in three calls made in order.
 * readAnkiDeck picks a reader by the file's first bytes, writes the collection to a private
 * temporary copy, queries it through SQLite and fills an AnkiDeck with decks, notes and picture
 * bytes. selectDeckEntries then narrows those notes to one deck and decides whether the list is
 * made of text or pictures. deckListEntries produces the final entries and is the step that writes
 * picture files beside the list. Sizes and counts are bounded along the way, and a breach ends the
 * import through fail rather than shortening the result.
 */
#include "lists/AnkiDeck.h"

#include "core/FileAccess.h"
#include "core/Failure.h"
#include "lists/AnkiDeckFiles.h"
#include "lists/ListFileFormat.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>

#include <sqlite3.h>
#include <zip.h>

#include <algorithm>
#include <memory>
#include <QCoreApplication>

namespace lexicard {

namespace {

using anki::Statement;

// Two limits apply to a field in turn: this one on the stored HTML, before the costlier
// conversion, and MaxFieldChars on the text that remains. A field with 100,000 characters of
// markup around ten letters passes both.
constexpr qsizetype MaxRawFieldChars = 1 << 20; // a field as stored, before HTML is removed
constexpr qsizetype MaxFieldChars = 32767;      // a word or definition, as a list holds it
// Compared with the UTF-8 byte count SQLite reports, not with characters, so it can be tested
// before a string is built.
constexpr int NoteBytesLimit = 4 * 1024 * 1024; // all fields of one note
constexpr int QuerySeconds = 60;                // a damaged database never runs longer

QString shownName(const QString &path)
{
    return QFileInfo(path).fileName();
}

// Does not return, so callers need no else branch after it. `why` completes a sentence and brings
// its own full stop; `number` is replaced by failure::Overflow where a limit was exceeded.
[[noreturn]] void failDeck(const QString &path, const QString &why, int number = failure::InvalidPropertyValue)
{
    fail(number, QCoreApplication::translate("lexicard::AnkiDeck", "\"%1\" cannot be opened as a deck: %2").arg(shownName(path), why));
}

// --- the package ------------------------------------------------------------------

struct ZipDiscard
{
    // Discarding closes the archive without writing anything back, which suits a package that is
    // only read.
    void operator()(zip_t *zip) const { zip_discard(zip); }
};

// The members of a package, read with their sizes checked before anything is inflated.
class Package
{
public:
    explicit Package(const QString &path) : m_path(path)
    {
        int error = 0;
        // encodeName gives the path in the encoding the file system expects. A null result leaves
        // no archive to ask for the reason, so it has to come from the error code passed by
        // address.
        m_zip.reset(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error));
        if (!m_zip) {
            zip_error_t reason;
            zip_error_init_with_code(&reason, error);
            // The text belongs to `reason`, so it is copied into a QString before zip_error_fini
            // releases it.
            const QString why = QString::fromUtf8(zip_error_strerror(&reason));
            zip_error_fini(&reason);
            failDeck(path, QCoreApplication::translate("lexicard::AnkiDeck", "the package is damaged (%1).").arg(why));
        }
        if (zip_get_num_entries(m_zip.get(), 0) > MaxPackageMembers)
            failDeck(path, QCoreApplication::translate("lexicard::AnkiDeck", "the package holds more than %L1 files.").arg(MaxPackageMembers),
                     failure::Overflow);
    }

    // The member `name`, at most `limit` bytes once inflated; empty when missing.
    std::optional<QByteArray> read(const QString &name, qint64 limit)
    {
        // Without flags the lookup matches the exact name, case included. A missing member is an
        // ordinary answer here: readPackage uses it to try one collection name after another.
        const zip_int64_t index = zip_name_locate(m_zip.get(), name.toUtf8().constData(), 0);
        if (index < 0)
            return std::nullopt;
        zip_stat_t stat;
        zip_stat_init(&stat);
        // Both sizes must be stated, because the checks below rely on them before any data is
        // inflated.
        if (zip_stat_index(m_zip.get(), zip_uint64_t(index), 0, &stat) != 0
            || !(stat.valid & ZIP_STAT_SIZE) || !(stat.valid & ZIP_STAT_COMP_SIZE))
            failDeck(m_path, QCoreApplication::translate("lexicard::AnkiDeck", "the package is damaged (\"%1\").").arg(name));
        const quint64 size = stat.size;
        if (size > quint64(limit))
            failDeck(m_path, QCoreApplication::translate("lexicard::AnkiDeck", "\"%1\" would take more than %L2 MB once uncompressed.")
                                 .arg(name)
                                 .arg(limit / (1024 * 1024)),
                     failure::Overflow);
        // Members of up to 1 MB skip the ratio test and are bounded by `limit` alone. A larger one
        // that states a compressed size of 0 always fails it, since 0 times the ratio is below its
        // size.
        if (size > 1024 * 1024 && stat.comp_size * MaxInflateRatio < size)
            failDeck(m_path, QCoreApplication::translate("lexicard::AnkiDeck", "\"%1\" is compressed more than %L2 times, as no deck "
                                            "is (a zip bomb?).")
                                 .arg(name)
                                 .arg(MaxInflateRatio),
                     failure::Overflow);
        // The sum runs over every read made through this object: the collection, the media list
        // and each picture. It is raised from the stated size, so a member that would cross the
        // total is refused before it is inflated.
        m_inflated += qint64(size);
        if (m_inflated > MaxInflatedBytes)
            failDeck(m_path, QCoreApplication::translate("lexicard::AnkiDeck", "its files would take more than %L1 MB once "
                                            "uncompressed.")
                                 .arg(MaxInflatedBytes / (1024 * 1024)),
                     failure::Overflow);

        // The smart pointer closes the member on every way out of the function. It is local while
        // m_zip is a class member, so it is closed before the archive it came from.
        std::unique_ptr<zip_file_t, int (*)(zip_file_t *)> file(
            zip_fopen_index(m_zip.get(), zip_uint64_t(index), 0), zip_fclose);
        if (!file)
            failDeck(m_path, QCoreApplication::translate("lexicard::AnkiDeck", "\"%1\" cannot be read (%2).")
                                 .arg(name, QString::fromUtf8(zip_strerror(m_zip.get()))));
        // One byte more than the stated size: a member that holds more than it says is refused.
        QByteArray bytes(qsizetype(size) + 1, Qt::Uninitialized);
        qint64 got = 0;
        // zip_fread may deliver less than was asked for, so reading goes on until the buffer is
        // full or 0 marks the end of the member.
        while (got < bytes.size()) {
            const zip_int64_t n = zip_fread(file.get(), bytes.data() + got, zip_uint64_t(bytes.size() - got));
            if (n < 0)
                failDeck(m_path, QCoreApplication::translate("lexicard::AnkiDeck", "\"%1\" is damaged (%2).")
                                     .arg(name, QString::fromUtf8(zip_file_strerror(file.get()))));
            if (n == 0)
                break;
            got += n;
        }
        // With a stated size of 10 the buffer has 11 bytes. A true member gives 10 and then 0; one
        // that holds 12 fills all 11, and one that holds 8 stops at 8, so both of these are
        // refused.
        if (got != qint64(size))
            failDeck(m_path, QCoreApplication::translate("lexicard::AnkiDeck", "\"%1\" is damaged (its size is not the one stated).").arg(name));
        // Drops the spare byte, which was never written when the size matched.
        bytes.chop(1);
        return bytes;
    }

private:
    QString m_path;
    std::unique_ptr<zip_t, ZipDiscard> m_zip;
    qint64 m_inflated = 0;
};

// --- protobuf, the few fields the current layout needs -----------------------------

// A reader of protocol buffer wire format: field numbers, varints and length-delimited
// values; anything else is skipped by its wire type.
class ProtoReader
{
public:
    // Keeps a view and copies nothing, so the bytes must outlive the reader and every value taken
    // from it.
    explicit ProtoReader(QByteArrayView bytes) : m_bytes(bytes) {}

    // Uses >= because skip() can move the position past the end when a fixed-size value is cut
    // short.
    bool atEnd() const { return m_pos >= m_bytes.size(); }

    // The next field's number and wire type; false at the end or when damaged.
    bool next(quint64 &field, int &wire)
    {
        if (atEnd())
            return false;
        quint64 key = 0;
        if (!varint(key))
            return false;
        // The low three bits of the key are the wire type and the rest is the field number. A key
        // of 0x0A is 10: 10 >> 3 gives field 1 and 10 & 7 gives wire type 2, a length-delimited
        // value.
        field = key >> 3;
        wire = int(key & 7);
        return true;
    }

    // Seven bits per byte, lowest group first, with the top bit set while more bytes follow. For
    // 0xAC 0x02 the first byte gives 44 and the second 2 << 7 = 256, so the value is 300. The
    // shifts run from 0 to 63, which allows ten bytes; a tenth byte that still asks for another
    // makes the result false.
    bool varint(quint64 &value)
    {
        value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (m_pos >= m_bytes.size())
                return false;
            const auto byte = quint8(m_bytes[m_pos++]);
            value |= quint64(byte & 0x7F) << shift;
            if (!(byte & 0x80))
                return true;
        }
        return false;
    }

    bool lengthDelimited(QByteArrayView &value)
    {
        quint64 length = 0;
        // The length is compared with the bytes left rather than added to the position, so a huge
        // stated length cannot overflow the sum. After this test it also fits in qsizetype.
        if (!varint(length) || length > quint64(m_bytes.size() - m_pos))
            return false;
        value = m_bytes.sliced(m_pos, qsizetype(length));
        m_pos += qsizetype(length);
        return true;
    }

    // Moves past a value whose field is not wanted: wire type 0 is a varint, 1 is eight bytes, 2
    // is length-delimited and 5 is four bytes. Other types are refused because their extent is not
    // known here. After false the position is of no use, and the caller must stop.
    bool skip(int wire)
    {
        quint64 ignored = 0;
        QByteArrayView view;
        switch (wire) {
        case 0:
            return varint(ignored);
        case 1:
            m_pos += 8;
            return m_pos <= m_bytes.size();
        case 2:
            return lengthDelimited(view);
        case 5:
            m_pos += 4;
            return m_pos <= m_bytes.size();
        default:
            return false;
        }
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
};

// The current media list: repeated entries (field 1), each with its name in field 1;
// the n-th entry is the member called n.
QHash<QString, QString> readMediaList(const QByteArray &bytes, const QString &path)
{
    QHash<QString, QString> members;
    ProtoReader reader(bytes);
    quint64 field = 0;
    int wire = 0;
    int index = 0;
    while (reader.next(field, wire)) {
        // Entries of other fields are passed over without raising `index`, since only field 1
        // entries are numbered.
        if (field != 1 || wire != 2) {
            if (!reader.skip(wire))
                failDeck(path, QCoreApplication::translate("lexicard::AnkiDeck", "its media list is damaged."));
            continue;
        }
        QByteArrayView entry;
        if (!reader.lengthDelimited(entry))
            failDeck(path, QCoreApplication::translate("lexicard::AnkiDeck", "its media list is damaged."));
        ProtoReader inner(entry);
        QString name;
        while (inner.next(field, wire)) {
            QByteArrayView value;
            if (field == 1 && wire == 2 && inner.lengthDelimited(value))
                name = QString::fromUtf8(value);
            else if (!inner.skip(wire))
                failDeck(path, QCoreApplication::translate("lexicard::AnkiDeck", "its media list is damaged."));
        }
        if (!name.isEmpty())
            members.insert(name, QString::number(index));
        // An entry without a name still takes up its number, otherwise every later name would
        // point to the wrong member. The third entry is always member "2".
        ++index;
    }
    if (!reader.atEnd())
        failDeck(path, QCoreApplication::translate("lexicard::AnkiDeck", "its media list is damaged."));
    return members;
}

// The legacy media map: {"0": "cat.jpg", ...}.
QHash<QString, QString> readMediaMap(const QByteArray &bytes, const QString &path)
{
    QHash<QString, QString> members;
    // An empty map means a package without media, which is no error.
    if (bytes.trimmed().isEmpty())
        return members;
    QJsonParseError error;
    const QJsonDocument map = QJsonDocument::fromJson(bytes, &error);
    if (!map.isObject())
        failDeck(path, QCoreApplication::translate("lexicard::AnkiDeck", "its media map is damaged."));
    const QJsonObject object = map.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // The map is turned round, from number to name into name to number, because pictures are
        // looked up by the name the note uses: "0": "cat.jpg" becomes "cat.jpg" to "0". Values
        // that are not strings are passed over.
        if (it.value().isString())
            members.insert(it.value().toString(), it.key());
    }
    return members;
}

// --- the collection ---------------------------------------------------------------

struct Deadline
{
    // The clock starts when the object is built, so the queries run on one connection share this
    // time.
    QDeadlineTimer timer{std::chrono::seconds(QuerySeconds)};
};

// Opens the private copy read-only. Views and triggers are off and the schema is not
// trusted, so what the file declares cannot run code of its own; one statement of
// ours may not take longer than a minute nor a value be longer than 64 MB.
anki::Database openCollection(const QString &file, const QString &path, Deadline &deadline)
{
    sqlite3 *raw = nullptr;
    // A URI, so the copy can be marked unchanging: no journal or lock files are looked for.
    const QByteArray uri = QUrl::fromLocalFile(file).toEncoded() + "?immutable=1";
    // SQLITE_OPEN_NOMUTEX leaves out SQLite's own locking of the connection, so it must not be
    // used by two threads at once.
    const int opened = sqlite3_open_v2(uri.constData(), &raw,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                                       nullptr);
    // Taken into ownership before the result is checked, since SQLite usually hands out a handle
    // even when opening fails, and that handle must be closed as well. It also has to stay open
    // while its error message is read below.
    anki::Database db(raw);
    if (opened != SQLITE_OK)
        failDeck(path, QCoreApplication::translate("lexicard::AnkiDeck", "its collection cannot be opened (%1).")
                           .arg(QString::fromUtf8(sqlite3_errmsg(raw))));
    sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    // A value beyond this limit ends the query with SQLITE_TOOBIG, which failDatabase reports as
    // its own case.
    sqlite3_limit(raw, SQLITE_LIMIT_LENGTH, 64 * 1024 * 1024);
    sqlite3_limit(raw, SQLITE_LIMIT_ATTACHED, 0);
    // SQLite calls this about every 10,000 steps of its virtual machine, and a result of 1 stops
    // the query with SQLITE_INTERRUPT. The handler keeps the address of `deadline`, so that object
    // must outlive the connection.
    sqlite3_progress_handler(
        raw, 10000,
        [](void *data) { return static_cast<Deadline *>(data)->timer.hasExpired() ? 1 : 0; },
        &deadline);
    return db;
}

// Describes the last error on `db`, so it must be called right after the failing call, before
// another one replaces the code and message.
[[noreturn]] void failDatabase(sqlite3 *db, const QString &path)
{
    const int code = sqlite3_errcode(db);
    const QString reason = QString::fromUtf8(sqlite3_errmsg(db));
    if (code == SQLITE_NOTADB)
        failDeck(path, QCoreApplication::translate("lexicard::AnkiDeck", "its collection is not a database."));
    if (code == SQLITE_INTERRUPT)
        failDeck(path, QCoreApplication::translate("lexicard::AnkiDeck", "reading its collection took more than a minute."));
    if (code == SQLITE_TOOBIG)
        failDeck(path, QCoreApplication::translate("lexicard::AnkiDeck", "its collection holds a value larger than a deck holds."),
                 failure::Overflow);
    failDeck(path, QCoreApplication::translate("lexicard::AnkiDeck", "its collection is damaged (%1).").arg(reason));
}

// Prepares one statement and hands over its ownership. The statement must be gone before the
// database closes; callers keep it in a local of a function that is only lent the connection.
Statement query(sqlite3 *db, const char *sql, const QString &path)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        failDatabase(db, path);
    }
    return Statement(statement);
}

// Steps `statement`; false at its end, fails on an error.
bool nextRow(sqlite3 *db, sqlite3_stmt *statement, const QString &path)
{
    const int step = sqlite3_step(statement);
    if (step == SQLITE_ROW)
        return true;
    if (step != SQLITE_DONE)
        failDatabase(db, path);
    return false;
}

QString columnText(sqlite3_stmt *statement, int column)
{
    // The text is asked for first because that call may convert the value to UTF-8, and the byte
    // count then belongs to the converted form. A NULL column gives a null pointer and 0 bytes,
    // hence an empty string.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
}

// Only a real table counts; a view of the same name gives false. The name is bound without being
// copied, so it must stay valid until the row has been read.
bool tableExists(sqlite3 *db, const char *name, const QString &path)
{
    const Statement statement =
        query(db, "SELECT type FROM sqlite_master WHERE name = ?1 AND type = 'table'", path);
    sqlite3_bind_text(statement.get(), 1, name, -1, SQLITE_STATIC);
    return nextRow(db, statement.get(), path);
}

// Gives the decks of either schema in one form, with levels joined by "::", so that later code
// need not know which one was read. Note counts start at 0 and are worked out in readAnkiDeck once
// the notes are known.
QList<DeckInfo> readDeckNames(sqlite3 *db, const QString &path)
{
    QList<DeckInfo> decks;
    const auto add = [&](qint64 id, const QString &name) {
        if (decks.size() >= MaxDeckCount)
            failDeck(path, QCoreApplication::translate("lexicard::AnkiDeck", "it holds more than %L1 decks.").arg(MaxDeckCount),
                     failure::Overflow);
        decks << DeckInfo{id, name.left(1000), 0};
    };
    if (tableExists(db, "decks", path)) {
        // The current schema: one row per deck, the levels of a name joined by 0x1F.
        const Statement rows = query(db, "SELECT id, name FROM decks", path);
        while (nextRow(db, rows.get(), path))
            add(sqlite3_column_int64(rows.get(), 0),
                columnText(rows.get(), 1).replace(QChar(0x1F), QStringLiteral("::")));
        return decks;
    }
    // In the older schema all decks sit in one JSON object in a single row, keyed by deck id. Text
    // that is not a JSON object yields no decks rather than an error.
    const Statement col = query(db, "SELECT decks FROM col LIMIT 1", path);
    if (!nextRow(db, col.get(), path))
        failDeck(path, QCoreApplication::translate("lexicard::AnkiDeck", "its collection holds no decks."));
    const QJsonDocument json = QJsonDocument::fromJson(
        QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(col.get(), 0)),
                   sqlite3_column_bytes(col.get(), 0)));
    const QJsonObject object = json.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QJsonObject deck = it.value().toObject();
        bool ok = false;
        const qint64 id = it.key().toLongLong(&ok);
        // A key that is not a whole number cannot match the deck id of a card, so that deck is
        // passed over.
        if (ok)
            add(id, deck.value(QStringLiteral("name")).toString());
    }
    return decks;
}

// --- fields -------------------------------------------------------------------------

[[noreturn]] void failLongField(const QString &path)
{
    failDeck(path, QCoreApplication::translate("lexicard::AnkiDeck", "it holds a field of more than %L1 characters, more than a word "
                                  "list can hold. No entries were taken.")
                       .arg(MaxFieldChars),
             failure::Overflow);
}

// The text of a field: sounds taken out (`hadSound` tells), HTML removed.
QString fieldText(QString html, bool &hadSound, const QString &path)
{
    static const QRegularExpression sound(QStringLiteral("\\[sound:[^\\]]*\\]"));
    // The plain search spares most fields the regular expression. `hadSound` is only ever set
    // here, never cleared, so the caller must pass it in as false.
    if (html.contains(QStringLiteral("[sound:"))) {
        hadSound = true;
        html.remove(sound);
    }
    QString text = htmlToText(html);
    if (text.size() > MaxFieldChars)
        failLongField(path);
    return text;
}

// The media name of the field's first picture, or empty.
QString pictureName(const QString &html)
{
    static const QRegularExpression image(
        QStringLiteral("<img\\b[^>]*?\\bsrc\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
        QRegularExpression::CaseInsensitiveOption);
    // A cheap test first, as the expression is needed only for fields that hold an image tag.
    if (!html.contains(QStringLiteral("<img"), Qt::CaseInsensitive))
        return {};
    const QRegularExpressionMatch match = image.match(html);
    if (!match.hasMatch())
        return {};
    // The three groups stand for a source in double quotes, in single quotes and without quotes,
    // and at most one of them is filled. For <img src='a b.png'> group 2 holds "a b.png".
    for (int group = 1; group <= 3; ++group) {
        if (match.capturedLength(group) > 0)
            return htmlToText(match.captured(group));
    }
    return {};
}

void readNotes(sqlite3 *db, const QString &path, AnkiDeck &deck)
{
    if (!tableExists(db, "notes", path) || !tableExists(db, "cards", path))
        failDeck(path, QCoreApplication::translate("lexicard::AnkiDeck", "its collection holds no notes (it is not a deck)."));

    // A note's deck is that of its first card.
    QHash<qint64, qint64> noteDecks;
    {
        const Statement cards = query(db, "SELECT nid, did FROM cards ORDER BY nid, ord", path);
        qint64 rows = 0;
        while (nextRow(db, cards.get(), path)) {
            // Cards are counted apart from notes because one note can have several. The cast makes
            // the multiplication 64 bits wide.
            if (++rows > qint64(MaxDeckNotes) * 4)
                failDeck(path, QCoreApplication::translate("lexicard::AnkiDeck", "it holds more cards than a deck can."), failure::Overflow);
            noteDecks.insert(sqlite3_column_int64(cards.get(), 0), sqlite3_column_int64(cards.get(), 1));
        }
    }

    const Statement notes = query(db, "SELECT id, flds FROM notes ORDER BY id", path);
    while (nextRow(db, notes.get(), path)) {
        if (deck.notes.size() >= MaxDeckNotes)
            failDeck(path, QCoreApplication::translate("lexicard::AnkiDeck", "it holds more than %L1 notes.").arg(MaxDeckNotes),
                     failure::Overflow);
        // Tested on the stored bytes, so an oversized note is refused before it is converted to a
        // string.
        if (sqlite3_column_bytes(notes.get(), 1) > NoteBytesLimit)
            failLongField(path);
        const QString fields = columnText(notes.get(), 1);
        // All fields of a note are stored in one string, separated by 0x1F; the first two are used
        // and the rest ignored. With "cat", "Katze" and "noun", `split` is 3 and `backEnd` is 9,
        // so the back is mid(4, 5), "Katze". Without a separator the whole string is the front and
        // the back is empty.
        const qsizetype split = fields.indexOf(QChar(0x1F));
        const QString frontHtml = split < 0 ? fields : fields.left(split);
        qsizetype backEnd = split < 0 ? -1 : fields.indexOf(QChar(0x1F), split + 1);
        const QString backHtml = split < 0 ? QString()
                                           : fields.mid(split + 1, backEnd < 0 ? -1 : backEnd - split - 1);
        if (frontHtml.size() > MaxRawFieldChars || backHtml.size() > MaxRawFieldChars)
            failLongField(path);

        DeckNote note;
        // A note without any card gets deck 0.
        note.deckId = noteDecks.value(sqlite3_column_int64(notes.get(), 0), 0);
        note.front = fieldText(frontHtml, note.frontHadSound, path);
        note.back = fieldText(backHtml, note.backHadSound, path);
        // A picture is looked for only when the front has no text. Later code relies on this: a
        // note with a picture name has an empty front.
        if (note.front.isEmpty())
            note.picture = pictureName(frontHtml);
        deck.notes << note;
    }
}

// A file name that stays inside the folder it is written to: folders dropped, control
// characters left out, "." and ".." refused.
QString safeFileName(const QString &name)
{
    QString base = name;
    base.replace(u'\\', u'/');
    base = base.section(u'/', -1);
    // Control characters go before the name is trimmed and compared, because removing them can
    // create a refused name: a dot, a control character and another dot become "..", which is then
    // replaced by "picture".
    base.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
    base = base.trimmed().left(120);
    if (base.isEmpty() || base == QStringLiteral(".") || base == QStringLiteral(".."))
        return QStringLiteral("picture");
    return base;
}

void readCollectionFile(const QString &file, const QString &path, AnkiDeck &deck)
{
    // Declared before the database so that it is destroyed after it; the connection's progress
    // handler points to this object.
    Deadline deadline;
    const anki::Database db = openCollection(file, path, deadline);
    deck.decks = readDeckNames(db.get(), path);
    readNotes(db.get(), path, deck);
}

void readPackage(const QString &path, AnkiDeck &deck, const QString &privateFolder)
{
    Package package(path);
    // The copy has a fixed name, so nothing in the package decides where it is written.
    const QString copy = QDir(privateFolder).filePath(QStringLiteral("collection"));
    // The current collection when there is one: beside it lies a legacy one that only
    // says to update the program.
    QByteArray collection;
    if (auto current = package.read(QStringLiteral("collection.anki21b"), MaxCollectionBytes)) {
        deck.currentFormat = true;
        // This collection is compressed twice, by the archive and as a Zstandard frame. read()
        // bounds the outer size, so the inner one needs its own limit here.
        collection = anki::inflateZstd(*current, MaxCollectionBytes,
                                       QCoreApplication::translate("lexicard::AnkiDeck", "\"%1\": its collection").arg(shownName(path)));
    } else if (auto legacy = package.read(QStringLiteral("collection.anki21"), MaxCollectionBytes)) {
        collection = *legacy;
    } else if (auto oldest = package.read(QStringLiteral("collection.anki2"), MaxCollectionBytes)) {
        collection = *oldest;
    } else {
        failDeck(path, QCoreApplication::translate("lexicard::AnkiDeck", "the package holds no collection."));
    }
    if (!anki::isSqliteFile(collection))
        failDeck(path, QCoreApplication::translate("lexicard::AnkiDeck", "its collection is not a database."));
    if (auto problem = writeNewFile(copy, collection))
        failDeck(path, QCoreApplication::translate("lexicard::AnkiDeck", "no private copy could be made (%1).").arg(problem->reason));
    // Releases the collection, which may be large, before the database is read from the copy.
    collection = {};
    readCollectionFile(copy, path, deck);

    // A set, so a picture shared by several notes is read once and, when it is absent, counted
    // once in missingPictures.
    QSet<QString> wanted;
    for (const DeckNote &note : std::as_const(deck.notes)) {
        if (!note.picture.isEmpty())
            wanted.insert(note.picture);
    }
    if (wanted.isEmpty())
        return;
    QHash<QString, QString> members;
    if (auto media = package.read(QStringLiteral("media"), 64 * 1024 * 1024)) {
        // The bytes themselves decide between the two layouts, not the kind of collection found.
        // Without a "media" member the map stays empty and every wanted picture counts as missing.
        members = anki::isZstdFrame(*media)
                      ? readMediaList(anki::inflateZstd(*media, 64 * 1024 * 1024,
                                                        QCoreApplication::translate("lexicard::AnkiDeck", "\"%1\": its media list")
                                                            .arg(shownName(path))),
                                      path)
                      : readMediaMap(*media, path);
    }
    qint64 pictureBytes = 0;
    for (const QString &name : std::as_const(wanted)) {
        // Some writers put the name in the page's link form ("my%20cat.jpg").
        QString member = members.value(name);
        if (member.isEmpty())
            member = members.value(QUrl::fromPercentEncoding(name.toUtf8()));
        std::optional<QByteArray> bytes;
        if (!member.isEmpty())
            bytes = package.read(member, MaxMediaFileBytes);
        // Tests whether the member was found, not whether it has content: a picture file of 0
        // bytes is still taken.
        if (!bytes) {
            ++deck.missingPictures;
            continue;
        }
        if (anki::isZstdFrame(*bytes))
            bytes = anki::inflateZstd(*bytes, MaxMediaFileBytes,
                                      QCoreApplication::translate("lexicard::AnkiDeck", "\"%1\": the picture \"%2\"").arg(shownName(path), name));
        // Package counts what the archive yields, which for a Zstandard frame is still the
        // compressed size. This second sum counts the pictures as they are kept in memory.
        pictureBytes += bytes->size();
        if (pictureBytes > MaxInflatedBytes)
            failDeck(path, QCoreApplication::translate("lexicard::AnkiDeck", "its pictures would take more than %L1 MB.")
                               .arg(MaxInflatedBytes / (1024 * 1024)),
                     failure::Overflow);
        // Stored under the name as the note spells it, even when the percent-decoded form found
        // the member, because selectDeckEntries looks it up by note.picture.
        deck.pictures.insert(name, *bytes);
    }
}

} // namespace

// Goes by the last suffix alone and ignores case, so "My.Deck.APKG" counts. The file is not
// opened.
bool isAnkiDeckName(const QString &path)
{
    static const QStringList suffixes{QStringLiteral("apkg"), QStringLiteral("colpkg"),
                                      QStringLiteral("anki2"), QStringLiteral("anki21"),
                                      QStringLiteral("anki21b")};
    return suffixes.contains(QFileInfo(path).suffix().toLower());
}

// Either the name or the first bytes are enough. A true answer is only a hint, since any zip
// archive or SQLite database gives it; readAnkiDeck finds out whether there is a deck inside.
bool looksLikeAnkiDeck(const QByteArray &head, const QString &path)
{
    return isAnkiDeckName(path) || anki::isZipFile(head) || anki::isSqliteFile(head)
           || anki::isZstdFrame(head);
}

AnkiDeck readAnkiDeck(const QString &path)
{
    if (const auto problem = regularFileProblem(path, MaxDeckFileBytes)) {
        if (problem->kind == FileProblem::Missing)
            fail(failure::FileNotFound, QCoreApplication::translate("lexicard::AnkiDeck", "File not found: %1").arg(path));
        if (problem->kind == FileProblem::TooLarge)
            failDeck(path, QCoreApplication::translate("lexicard::AnkiDeck", "it is larger than %L1 MB.").arg(MaxDeckFileBytes / (1024 * 1024)),
                     failure::Overflow);
        failDeck(path, problem->reason.isEmpty() ? QCoreApplication::translate("lexicard::AnkiDeck", "it cannot be read.") : problem->reason + u'.');
    }
    // The first bytes choose the reader, so a file with a misleading suffix is still read by what
    // it holds. The inner block closes the file before it is opened again.
    QByteArray head;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            failDeck(path, file.errorString());
        head = file.read(64);
    }

    // The folder and the copy in it are deleted when this function ends, on failure too. By then
    // readCollectionFile has closed the database.
    QTemporaryDir privateFolder; // made readable by its owner only
    if (!privateFolder.isValid())
        failDeck(path, QCoreApplication::translate("lexicard::AnkiDeck", "no private copy could be made."));
    AnkiDeck deck;
    if (anki::isZipFile(head)) {
        readPackage(path, deck, privateFolder.path());
    } else if (anki::isSqliteFile(head) || anki::isZstdFrame(head)) {
        // A bare collection, legacy or (compressed) current.
        const auto read = readRegularFile(path, MaxCollectionBytes);
        if (const auto *problem = std::get_if<FileProblem>(&read))
            failDeck(path, problem->reason);
        QByteArray bytes = std::get<QByteArray>(read);
        if (anki::isZstdFrame(bytes)) {
            deck.currentFormat = true;
            bytes = anki::inflateZstd(bytes, MaxCollectionBytes, QStringLiteral("\"%1\"").arg(shownName(path)));
            // The first bytes of the file only showed a compressed frame, so the inflated content
            // has to be checked on its own.
            if (!anki::isSqliteFile(bytes))
                failDeck(path, QCoreApplication::translate("lexicard::AnkiDeck", "its collection is not a database."));
        }
        const QString copy = QDir(privateFolder.path()).filePath(QStringLiteral("collection"));
        if (auto problem = writeNewFile(copy, bytes))
            failDeck(path, QCoreApplication::translate("lexicard::AnkiDeck", "no private copy could be made (%1).").arg(problem->reason));
        readCollectionFile(copy, path, deck);
        // A bare collection brings no media with it, so every note that needs a picture counts as
        // missing one.
        for (const DeckNote &note : std::as_const(deck.notes))
            deck.missingPictures += note.picture.isEmpty() ? 0 : 1;
    } else {
        failDeck(path, QCoreApplication::translate("lexicard::AnkiDeck", "it is neither a deck package nor a collection."));
    }

    // Only the decks that hold notes, their own or their subdecks', are offered, by name;
    // a deck's count takes in its subdecks, as choosing it does.
    QHash<qint64, int> counts;
    for (const DeckNote &note : std::as_const(deck.notes))
        ++counts[note.deckId];
    QHash<QString, int> totals;
    for (const DeckInfo &info : std::as_const(deck.decks)) {
        const int own = counts.value(info.id);
        if (own == 0)
            continue;
        // A deck's own notes are added to each level above it. With 3 notes in "Lang::Spanish" and
        // 2 in "Lang::French", "lang" totals 5, although "Lang" itself may hold none. Lower case
        // lets parents and subdecks meet even when their spelling differs in case.
        const QStringList levels = info.name.toLower().split(QStringLiteral("::"));
        for (qsizetype k = 1; k <= levels.size(); ++k)
            totals[levels.first(k).join(QStringLiteral("::"))] += own;
    }
    QList<DeckInfo> decks;
    for (DeckInfo info : std::as_const(deck.decks)) {
        info.notes = totals.value(info.name.toLower());
        if (info.notes > 0)
            decks << info;
    }
    std::sort(decks.begin(), decks.end(), [](const DeckInfo &a, const DeckInfo &b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    // Decks without notes are gone from here on, so selectDeckEntries reports such a name as not
    // found.
    deck.decks = decks;
    return deck;
}

// An empty `deckName` selects every note, including those whose deck is not in the list. The deck
// itself is left unchanged, so several selections can be made from one reading.
DeckSelection selectDeckEntries(const AnkiDeck &deck, const QString &deckName)
{
    QSet<qint64> chosen;
    if (!deckName.isEmpty()) {
        for (const DeckInfo &info : deck.decks) {
            if (info.name.compare(deckName, Qt::CaseInsensitive) == 0
                || info.name.startsWith(deckName + QStringLiteral("::"), Qt::CaseInsensitive))
                chosen.insert(info.id);
        }
        // An empty set means "all notes" in inSelection below, so a name that matched nothing must
        // stop here or it would select the whole file.
        if (chosen.isEmpty())
            fail(failure::InvalidPropertyValue,
                 QCoreApplication::translate("lexicard::AnkiDeck", "The file holds no deck called \"%1\".").arg(deckName));
    }
    const auto inSelection = [&](const DeckNote &note) {
        return chosen.isEmpty() || chosen.contains(note.deckId);
    };

    DeckSelection selection;
    int pictureNotes = 0;
    int notes = 0;
    for (const DeckNote &note : deck.notes) {
        if (!inSelection(note))
            continue;
        ++notes;
        pictureNotes += note.picture.isEmpty() ? 0 : 1;
    }
    // The list is made of pictures when at least half of the selected notes have one: 3 of 6 is
    // enough (6 >= 6), 2 of 5 is not (4 < 5). The first test keeps an empty selection, where 0 >=
    // 0 holds, a text list.
    selection.pictures = pictureNotes > 0 && pictureNotes * 2 >= notes;

    ImportResult &result = selection.result;
    for (const DeckNote &note : deck.notes) {
        if (!inSelection(note))
            continue;
        // Counts fields, not notes, and includes notes that are left out further down.
        selection.soundFields += (note.frontHadSound ? 1 : 0) + (note.backHadSound ? 1 : 0);
        ImportedEntry entry;
        if (selection.pictures) {
            if (note.picture.isEmpty()) {
                ++selection.notesLeftOut;
                continue;
            }
            if (!deck.pictures.contains(note.picture)) {
                ++selection.missingPictures;
                continue;
            }
            // The back names the picture. When it is empty the file name without its last suffix
            // stands in, so "cat.small.jpg" gives "cat.small".
            entry.word = note.back.isEmpty() ? QFileInfo(safeFileName(note.picture)).completeBaseName()
                                             : note.back;
            // Holds the media name for now; deckListEntries replaces it with the path of the
            // written file.
            entry.definition = note.picture;
        } else {
            if (!note.picture.isEmpty()) {
                ++selection.notesLeftOut;
                continue;
            }
            entry.word = note.front;
            entry.definition = note.back;
            if (entry.word.isEmpty()) {
                // Exactly one counter goes up: emptyRows when both sides are empty,
                // rowsWithoutWord when only a definition is there. A word without a definition is
                // counted too, but kept.
                ++(entry.definition.isEmpty() ? result.emptyRows : result.rowsWithoutWord);
                continue;
            }
            if (entry.definition.isEmpty())
                ++result.rowsWithoutDefinition;
        }
        // Tested before adding, so a list of exactly MaxListEntries entries is accepted.
        if (result.entries.size() >= MaxListEntries)
            fail(failure::Overflow,
                 QCoreApplication::translate("lexicard::AnkiDeck", "The file holds more than %L1 entries, more than a word list "
                                "can hold. No entries were taken.")
                     .arg(MaxListEntries));
        result.entries << entry;
    }
    return selection;
}

// `selection` must come from the same `deck`, since the picture bytes are looked up there by name.
// Entries keep their order. Text lists touch no files; picture lists write into a "pictures"
// folder beside `listPath`.
QList<ListEntry> deckListEntries(const AnkiDeck &deck, const DeckSelection &selection,
                                 const QString &listPath)
{
    QList<ListEntry> entries;
    entries.reserve(selection.result.entries.size());
    if (!selection.pictures) {
        for (const ImportedEntry &e : selection.result.entries)
            entries << ListEntry{e.word, e.definition, 0};
        return entries;
    }
    const QDir folder(QFileInfo(listPath).absoluteDir().filePath(QStringLiteral("pictures")));
    // mkpath also makes missing parent folders and succeeds when the folder is already there.
    if (!folder.mkpath(QStringLiteral(".")))
        fail(failure::PathFileAccessError,
             QCoreApplication::translate("lexicard::AnkiDeck", "The folder \"%1\" cannot be made.").arg(QDir::toNativeSeparators(folder.path())));
    // Entries that share a picture also share one file, which is compared or written only for the
    // first of them.
    QHash<QString, QString> written; // media name -> file
    for (const ImportedEntry &e : selection.result.entries) {
        QString file = written.value(e.definition);
        if (file.isEmpty()) {
            const QByteArray bytes = deck.pictures.value(e.definition);
            const QFileInfo name(safeFileName(e.definition));
            file = folder.filePath(name.fileName());
            // A name already taken by other content gets a number.
            for (int n = 2; QFileInfo::exists(file); ++n) {
                QFile existing(file);
                if (existing.size() == bytes.size() && existing.open(QIODevice::ReadOnly)
                    && existing.readAll() == bytes)
                    break;
                const QString suffix = name.suffix().isEmpty() ? QString() : u'.' + name.suffix();
                file = folder.filePath(QStringLiteral("%1 (%2)%3").arg(name.completeBaseName()).arg(n).arg(suffix));
            }
            // The loop ends either at a free name or at an identical file; only the free name
            // needs writing.
            if (!QFileInfo::exists(file)) {
                // QSaveFile puts the data under the final name only at commit, so a failed write
                // leaves no half-written picture that a later import would find there.
                QSaveFile out(file);
                if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
                    fail(failure::PathFileAccessError,
                         QCoreApplication::translate("lexicard::AnkiDeck", "The picture \"%1\" cannot be written: %2")
                             .arg(QDir::toNativeSeparators(file), out.errorString()));
            }
            written.insert(e.definition, file);
        }
        entries << ListEntry{e.word, QDir::toNativeSeparators(file), 0};
    }
    return entries;
}

} // namespace lexicard
