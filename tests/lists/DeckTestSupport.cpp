/*
 * Builds and reads Anki deck packages for the tests in two ways: through Node tools run as a
 * separate process, and by hand with SQLite, libzip and zstd. deckToolsProblem() has to come first
 * on the Node route, as it copies decks.mjs and installs the packages that writeToolDeck() and
 * readToolDeck() run. On the other route makeCollection() writes a database file, which
 * makeCurrentPackage() compresses and packs with its media through makeZip(). Failures in the
 * Node, zip and compression steps end the program by qFatal, while zipMember() and readAll()
 * answer with empty bytes.
 */
#include "DeckTestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <zip.h>
#include <zstd.h>

namespace lexicard::test {

namespace {

const QString toolsSource = QStringLiteral(LEXICARD_DECK_TOOLS_SOURCE);
const QString toolsWork = QStringLiteral(LEXICARD_DECK_TOOLS_WORK);

// Gives an empty string after a clean exit, which the callers take as success, and otherwise what
// node wrote to its error output. The wait ends after two minutes and also fails if node cannot be
// started; out is left alone in those cases.
QString runNode(const QStringList &arguments, QByteArray *out = nullptr)
{
    QProcess node;
    node.setWorkingDirectory(toolsWork);
    node.start(QStringLiteral("node"), arguments);
    if (!node.waitForFinished(120000) || node.exitStatus() != QProcess::NormalExit || node.exitCode() != 0)
        return QString::fromUtf8(node.readAllStandardError());
    if (out)
        *out = node.readAllStandardOutput();
    return {};
}

// sqlite3_exec() runs all statements in the text, separated by semicolons, so one call can create
// several tables.
void exec(sqlite3 *db, const QString &sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK)
        qFatal("sqlite: %s", error);
}

} // namespace

QString deckToolsProblem()
{
    // The lambda runs on the first call and its answer is kept for the rest of the process, so a
    // failed installation is not tried again by each test.
    static const QString problem = [] {
        // The tools are installed beside the build, from the pinned lock file.
        QDir().mkpath(toolsWork);
        for (const char *name : {"package.json", "package-lock.json", "decks.mjs"}) {
            const QString from = QDir(toolsSource).filePath(QString::fromLatin1(name));
            const QString to = QDir(toolsWork).filePath(QString::fromLatin1(name));
            // QFile::copy() does not overwrite, so without this a second run would fail on the
            // files left by the first.
            QFile::remove(to);
            if (!QFile::copy(from, to))
                return QStringLiteral("cannot copy %1").arg(from);
        }
        if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("npm")).isEmpty())
            return QStringLiteral("node or npm is not installed");
        // An existing installation is used as it is, which spares later runs the npm step. The
        // check comes after the copying, so decks.mjs is renewed in either case.
        if (QFile::exists(QDir(toolsWork).filePath(QStringLiteral("node_modules/anki-reader/package.json"))))
            return QString();
        QProcess npm;
        npm.setWorkingDirectory(toolsWork);
        npm.start(QStringLiteral("npm"), {QStringLiteral("ci"), QStringLiteral("--no-audit"),
                                          QStringLiteral("--no-fund"), QStringLiteral("--loglevel=error")});
        // Allows five minutes for the download and keeps the first 500 characters of the error
        // text, enough for a readable skip or failure message.
        if (!npm.waitForFinished(300000) || npm.exitCode() != 0)
            return QStringLiteral("npm ci failed: ") + QString::fromUtf8(npm.readAllStandardError()).left(500);
        return QString();
    }();
    return problem;
}

void writeToolDeck(const QString &path, const QString &deckName, const QList<QStringList> &cards,
                   const QMap<QString, QByteArray> &media)
{
    QTemporaryDir dir;
    QJsonObject spec{{QStringLiteral("deck"), deckName}};
    QJsonArray rows;
    // value() gives an empty string for a missing side, so a card with a front alone becomes a
    // pair with an empty back.
    for (const QStringList &card : cards)
        rows << QJsonArray{card.value(0), card.value(1)};
    spec.insert(QStringLiteral("cards"), rows);
    QJsonObject files;
    int n = 0;
    // The bytes go into files named 0, 1 and so on, and the spec maps the media name to the file.
    // A media name with characters unfit for the file system therefore does no harm here. The
    // files are closed at the end of each pass, before node reads them.
    for (auto it = media.begin(); it != media.end(); ++it) {
        const QString file = dir.filePath(QString::number(n++));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(it.value()) != it.value().size())
            qFatal("cannot write media");
        files.insert(it.key(), file);
    }
    spec.insert(QStringLiteral("media"), files);
    const QString specFile = dir.filePath(QStringLiteral("spec.json"));
    QFile out(specFile);
    if (!out.open(QIODevice::WriteOnly) || out.write(QJsonDocument(spec).toJson()) < 0)
        qFatal("cannot write spec");
    // This file object lives until the function returns, so it must be closed by hand or node
    // might read a spec still partly in the buffer. The temporary folder is removed on return,
    // after node has finished.
    out.close();
    const QString problem = runNode({QStringLiteral("decks.mjs"), QStringLiteral("write"), path, specFile});
    if (!problem.isEmpty())
        qFatal("anki-apkg-export failed: %s", qPrintable(problem));
}

// Output that is not valid JSON gives an empty object, not an abort.
QJsonObject readToolDeck(const QString &path)
{
    QByteArray json;
    const QString problem = runNode({QStringLiteral("decks.mjs"), QStringLiteral("read"), path}, &json);
    if (!problem.isEmpty())
        qFatal("anki-reader failed: %s", qPrintable(problem));
    return QJsonDocument::fromJson(json).object();
}

void makeCollection(const QString &path, bool current, const QMap<qint64, QString> &decks,
                    const QList<TestNote> &notes)
{
    // SQLite would open an existing file and the CREATE TABLE statements would then fail on its
    // tables.
    QFile::remove(path);
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK)
        qFatal("cannot make a collection");
    exec(db, QStringLiteral("CREATE TABLE col (id integer primary key, crt integer, mod integer, scm integer, "
                            "ver integer, dty integer, usn integer, ls integer, conf text, models text, "
                            "decks text, dconf text, tags text);"
                            "CREATE TABLE notes (id integer primary key, guid text, mid integer, mod integer, "
                            "usn integer, tags text, flds text, sfld integer, csum integer, flags integer, data text);"
                            "CREATE TABLE cards (id integer primary key, nid integer, did integer, ord integer, "
                            "mod integer, usn integer, type integer, queue integer, due integer, ivl integer, "
                            "factor integer, reps integer, lapses integer, left integer, odue integer, "
                            "odid integer, flags integer, data text);"));
    QJsonObject deckJson;
    for (auto it = decks.begin(); it != decks.end(); ++it)
        deckJson.insert(QString::number(it.key()), QJsonObject{{QStringLiteral("id"), it.key()},
                                                               {QStringLiteral("name"), it.value()}});
    // The newer layout, marked by version 18 below, has a row per deck in its own table; the older
    // one, version 11, keeps the decks as JSON text in the col row. The JSON column stays empty in
    // the newer layout.
    if (current) {
        exec(db, QStringLiteral("CREATE TABLE decks (id integer primary key not null, name text not null, "
                                "mtime_secs integer, usn integer, common blob, kind blob);"));
        for (auto it = decks.begin(); it != decks.end(); ++it) {
            sqlite3_stmt *insert = nullptr;
            sqlite3_prepare_v2(db, "INSERT INTO decks VALUES (?1, ?2, 0, 0, x'', x'')", -1, &insert, nullptr);
            sqlite3_bind_int64(insert, 1, it.key());
            // The newer layout separates deck levels by the character 0x1F, so "A::B" is stored as
            // A, 0x1F, B. The name is copied first because replace() changes the string in place.
            const QByteArray name = QString(it.value()).replace(QStringLiteral("::"), QString(QChar(0x1F))).toUtf8();
            sqlite3_bind_text(insert, 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            sqlite3_step(insert);
            sqlite3_finalize(insert);
        }
    }
    sqlite3_stmt *col = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO col VALUES (1, 0, 0, 0, ?1, 0, 0, 0, '{}', '{}', ?2, '{}', '{}')", -1,
                       &col, nullptr);
    sqlite3_bind_int(col, 1, current ? 18 : 11);
    const QByteArray decksText = current ? QByteArray() : QJsonDocument(deckJson).toJson(QJsonDocument::Compact);
    sqlite3_bind_text(col, 2, decksText.constData(), int(decksText.size()), SQLITE_TRANSIENT);
    sqlite3_step(col);
    sqlite3_finalize(col);

    // One transaction around the loop; without it SQLite would commit every insert by itself,
    // which is slow for a large deck.
    exec(db, QStringLiteral("BEGIN"));
    sqlite3_stmt *note = nullptr;
    sqlite3_stmt *card = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO notes VALUES (?1, 'g', 1, 0, 0, '', ?2, '', 0, 0, '')", -1, &note, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO cards VALUES (?1, ?1, ?2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '')", -1,
                       &card, nullptr);
    for (int i = 0; i < notes.size(); ++i) {
        // The two fields share one column with 0x1F between them, so a front or back containing
        // that character would be split in the wrong place.
        const QByteArray fields = (notes[i].front + QChar(0x1F) + notes[i].back).toUtf8();
        // A statement that has been stepped must be reset before new values can be bound; on the
        // first pass this has no effect.
        sqlite3_reset(note);
        sqlite3_bind_int64(note, 1, 1000 + i);
        sqlite3_bind_text(note, 2, fields.constData(), int(fields.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(note) != SQLITE_DONE)
            qFatal("cannot add a note");
        sqlite3_reset(card);
        // Card and note share the number 1000 + i, since ?1 fills both the card's own id and its
        // reference to the note.
        sqlite3_bind_int64(card, 1, 1000 + i);
        sqlite3_bind_int64(card, 2, notes[i].deck);
        sqlite3_step(card);
    }
    // Statements are finalized before closing, because sqlite3_close() refuses to close a
    // connection that still has open ones.
    sqlite3_finalize(note);
    sqlite3_finalize(card);
    exec(db, QStringLiteral("COMMIT"));
    sqlite3_close(db);
}

void makeZip(const QString &path, const QList<QPair<QString, QByteArray>> &members)
{
    QFile::remove(path);
    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip)
        qFatal("cannot make a zip");
    for (const auto &member : members) {
        // The last argument 0 leaves the buffer with the caller. libzip reads it in zip_close()
        // and not here, so members must stay unchanged until then.
        zip_source_t *source = zip_source_buffer(zip, member.second.constData(), zip_uint64_t(member.second.size()), 0);
        if (zip_file_add(zip, member.first.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0)
            qFatal("cannot add to a zip");
    }
    if (zip_close(zip) != 0)
        qFatal("cannot write a zip");
}

QByteArray zstd(const QByteArray &bytes)
{
    // Sized for the worst case, as incompressible input can come out longer than it went in;
    // resize() below cuts it to the length written.
    QByteArray out(qsizetype(ZSTD_compressBound(size_t(bytes.size()))), Qt::Uninitialized);
    const size_t n = ZSTD_compress(out.data(), size_t(out.size()), bytes.constData(), size_t(bytes.size()), 3);
    if (ZSTD_isError(n))
        qFatal("zstd failed");
    out.resize(qsizetype(n));
    return out;
}

// Empty bytes can mean a missing archive, a missing member, a failed read or a member that is
// really empty. A member packed with zstd() comes back still compressed.
QByteArray zipMember(const QString &path, const QString &name)
{
    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!zip)
        return {};
    QByteArray bytes;
    zip_stat_t stat;
    if (zip_stat(zip, name.toUtf8().constData(), 0, &stat) == 0) {
        zip_file_t *file = zip_fopen(zip, name.toUtf8().constData(), 0);
        bytes.resize(qsizetype(stat.size));
        if (!file || zip_fread(file, bytes.data(), stat.size) != zip_int64_t(stat.size))
            bytes.clear();
        if (file)
            zip_fclose(file);
    }
    // Closes the archive without writing anything, which suits one opened for reading.
    zip_discard(zip);
    return bytes;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

namespace {

// Writes seven bits per byte, lowest first, with the top bit set while more follow: 300 becomes AC
// 02. The loop tests at its end so that 0 still yields one byte.
QByteArray varint(quint64 value)
{
    QByteArray out;
    do {
        quint8 byte = value & 0x7F;
        value >>= 7;
        out += char(byte | (value ? 0x80 : 0));
    } while (value);
    return out;
}

// A protobuf field of wire type 2: tag, length, content. Field 1 holding "a" becomes 0A 01 61.
QByteArray lengthDelimited(int field, const QByteArray &bytes)
{
    return varint(quint64(field) << 3 | 2) + varint(quint64(bytes.size())) + bytes;
}

} // namespace

void makeCurrentPackage(const QString &path, const QString &collectionFile,
                        const QList<QPair<QString, QByteArray>> &media)
{
    // The dummy legacy collection holds one note telling to update the program.
    QTemporaryDir dir;
    const QString dummy = dir.filePath(QStringLiteral("dummy"));
    makeCollection(dummy, false, {{1, QStringLiteral("Default")}},
                   {{QStringLiteral("Please update to the latest Anki version"), QString(), 1}});
    QByteArray mediaList;
    // The dummy and meta go in uncompressed, the real collection as zstd. The bytes of meta are 08
    // 03, that is field 1 with the value 3.
    QList<QPair<QString, QByteArray>> members{
        {QStringLiteral("collection.anki2"), readAll(dummy)},
        {QStringLiteral("collection.anki21b"), zstd(readAll(collectionFile))},
        {QStringLiteral("meta"), varint(1 << 3 | 0) + varint(3)}};
    // A file is stored under its position in the list, "0", "1" and so on, and its real name
    // stands at the same position in mediaList, so both must be built in one order. The size in
    // the entry is that of the uncompressed bytes.
    for (int i = 0; i < media.size(); ++i) {
        // MediaEntry: name (1), size (2), sha1 (3, left empty here).
        const QByteArray entry = lengthDelimited(1, media[i].first.toUtf8()) + varint(2 << 3 | 0)
                                 + varint(quint64(media[i].second.size()));
        mediaList += lengthDelimited(1, entry);
        members << qMakePair(QString::number(i), zstd(media[i].second));
    }
    members << qMakePair(QStringLiteral("media"), zstd(mediaList));
    makeZip(path, members);
}

} // namespace lexicard::test
