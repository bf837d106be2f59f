/*
 * Builds a legacy Anki package from list entries in a temporary folder and hands the finished
 * bytes to writeListFile. Entries are filtered first, then pictures are read and named, then the
 * SQLite collection is filled, and last the collection, the media map and the pictures are zipped.
 * The filtered entries and the picture names run in step by index, so the filter must come before
 * the naming. Errors found on the way name the target path, not the temporary one.
 */
#include "lists/AnkiDeck.h"

#include "core/FileAccess.h"
#include "core/Failure.h"
#include "lists/AnkiDeckFiles.h"
#include "lists/ListFileFormat.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <zip.h>
#include <QCoreApplication>

namespace lexicard {

namespace {

using anki::Statement;

// The legacy collection (schema 11), as the format's published description gives it.
const char *const Schema = R"(
CREATE TABLE col (id integer primary key, crt integer not null, mod integer not null,
  scm integer not null, ver integer not null, dty integer not null, usn integer not null,
  ls integer not null, conf text not null, models text not null, decks text not null,
  dconf text not null, tags text not null);
CREATE TABLE notes (id integer primary key, guid text not null, mid integer not null,
  mod integer not null, usn integer not null, tags text not null, flds text not null,
  sfld integer not null, csum integer not null, flags integer not null, data text not null);
CREATE TABLE cards (id integer primary key, nid integer not null, did integer not null,
  ord integer not null, mod integer not null, usn integer not null, type integer not null,
  queue integer not null, due integer not null, ivl integer not null, factor integer not null,
  reps integer not null, lapses integer not null, left integer not null, odue integer not null,
  odid integer not null, flags integer not null, data text not null);
CREATE TABLE revlog (id integer primary key, cid integer not null, usn integer not null,
  ease integer not null, ivl integer not null, lastIvl integer not null, factor integer not null,
  time integer not null, type integer not null);
CREATE TABLE graves (usn integer not null, oid integer not null, type integer not null);
CREATE INDEX ix_notes_usn on notes (usn);
CREATE INDEX ix_cards_usn on cards (usn);
CREATE INDEX ix_revlog_usn on revlog (usn);
CREATE INDEX ix_cards_nid on cards (nid);
CREATE INDEX ix_cards_sched on cards (did, queue, due);
CREATE INDEX ix_revlog_cid on revlog (cid);
CREATE INDEX ix_notes_csum on notes (csum);
)";

// Callers rely on this not returning: they use handles and results right after it without a second
// check. Both values go into one arg call, so a path that holds %2 stays as it is instead of
// taking in the reason.
[[noreturn]] void failWrite(const QString &path, const QString &why)
{
    fail(failure::PathFileAccessError,
         QCoreApplication::translate("lexicard::AnkiDeckWriter", "The deck \"%1\" cannot be written: %2").arg(QDir::toNativeSeparators(path), why));
}

QString json(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The deck's one note type. The order of its fields must match the flds text that writeCollection
// joins: ord 0 is the front, ord 1 the back.
QJsonObject basicNoteType(qint64 id, qint64 deckId, qint64 now)
{
    const auto field = [](const QString &name, int ord) {
        return QJsonObject{{QStringLiteral("name"), name},          {QStringLiteral("ord"), ord},
                           {QStringLiteral("sticky"), false},       {QStringLiteral("rtl"), false},
                           {QStringLiteral("font"), QStringLiteral("Arial")},
                           {QStringLiteral("size"), 20},            {QStringLiteral("media"), QJsonArray()}};
    };
    // The templates pick fields by name, so Front and Back must be spelled here as in the flds
    // list below. FrontSide is not one of our fields but Anki's own name for the rendered question
    // side.
    const QJsonObject card{
        {QStringLiteral("name"), QStringLiteral("Card 1")},
        {QStringLiteral("ord"), 0},
        {QStringLiteral("qfmt"), QStringLiteral("{{Front}}")},
        {QStringLiteral("afmt"), QStringLiteral("{{FrontSide}}\n\n<hr id=answer>\n\n{{Back}}")},
        {QStringLiteral("did"), QJsonValue::Null},
        {QStringLiteral("bqfmt"), QString()},
        {QStringLiteral("bafmt"), QString()}};
    return {{QStringLiteral("id"), id},
            {QStringLiteral("name"), QStringLiteral("Basic")},
            {QStringLiteral("type"), 0},
            {QStringLiteral("mod"), now},
            {QStringLiteral("usn"), -1},
            {QStringLiteral("sortf"), 0},
            {QStringLiteral("did"), deckId},
            {QStringLiteral("tmpls"), QJsonArray{card}},
            {QStringLiteral("flds"), QJsonArray{field(QStringLiteral("Front"), 0), field(QStringLiteral("Back"), 1)}},
            {QStringLiteral("css"), QStringLiteral(".card {\n font-family: arial;\n font-size: 20px;\n "
                                                   "text-align: center;\n color: black;\n "
                                                   "background-color: white;\n}\n")},
            {QStringLiteral("latexPre"), QStringLiteral("\\documentclass[12pt]{article}\n\\special{papersize=3in,5in}\n"
                                                        "\\usepackage[utf8]{inputenc}\n\\usepackage{amssymb,amsmath}\n"
                                                        "\\pagestyle{empty}\n\\setlength{\\parindent}{0in}\n"
                                                        "\\begin{document}\n")},
            {QStringLiteral("latexPost"), QStringLiteral("\\end{document}")},
            {QStringLiteral("tags"), QJsonArray()},
            {QStringLiteral("vers"), QJsonArray()},
            {QStringLiteral("req"), QJsonArray{QJsonArray{0, QStringLiteral("any"), QJsonArray{0}}}}};
}

// Serves both the Default deck and the new one. The conf value 1 points at the options group that
// deckOptions gives id 1, so the two numbers must change together.
QJsonObject deckObject(qint64 id, const QString &name, qint64 now)
{
    const QJsonArray today{0, 0};
    return {{QStringLiteral("id"), id},          {QStringLiteral("name"), name},
            {QStringLiteral("desc"), QString()}, {QStringLiteral("mod"), now},
            {QStringLiteral("usn"), -1},         {QStringLiteral("collapsed"), false},
            {QStringLiteral("newToday"), today}, {QStringLiteral("revToday"), today},
            {QStringLiteral("lrnToday"), today}, {QStringLiteral("timeToday"), today},
            {QStringLiteral("dyn"), 0},          {QStringLiteral("conf"), 1},
            {QStringLiteral("extendNew"), 10},   {QStringLiteral("extendRev"), 50}};
}

QJsonObject deckOptions(qint64 now)
{
    return {{QStringLiteral("id"), 1},
            {QStringLiteral("name"), QStringLiteral("Default")},
            {QStringLiteral("mod"), now},
            {QStringLiteral("usn"), -1},
            {QStringLiteral("maxTaken"), 60},
            {QStringLiteral("autoplay"), true},
            {QStringLiteral("timer"), 0},
            {QStringLiteral("replayq"), true},
            {QStringLiteral("dyn"), false},
            {QStringLiteral("new"), QJsonObject{{QStringLiteral("delays"), QJsonArray{1, 10}},
                                                {QStringLiteral("ints"), QJsonArray{1, 4, 7}},
                                                {QStringLiteral("initialFactor"), 2500},
                                                {QStringLiteral("order"), 1},
                                                {QStringLiteral("perDay"), 20},
                                                {QStringLiteral("bury"), true}}},
            {QStringLiteral("rev"), QJsonObject{{QStringLiteral("perDay"), 100},
                                                {QStringLiteral("ease4"), 1.3},
                                                {QStringLiteral("fuzz"), 0.05},
                                                {QStringLiteral("ivlFct"), 1},
                                                {QStringLiteral("maxIvl"), 36500},
                                                {QStringLiteral("bury"), true}}},
            {QStringLiteral("lapse"), QJsonObject{{QStringLiteral("delays"), QJsonArray{10}},
                                                  {QStringLiteral("mult"), 0},
                                                  {QStringLiteral("minInt"), 1},
                                                  {QStringLiteral("leechFails"), 8},
                                                  {QStringLiteral("leechAction"), 0}}}};
}

// A note's identifier across collections: ten random characters.
QString newGuid()
{
    static const QString alphabet =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!#$%&()*+,-./:;<=>?@[]^_`{|}~");
    QString guid;
    // bounded() excludes its upper end, so the index runs from 0 to 90 for the 91 characters.
    // Identifiers are not compared with each other; their uniqueness rests on the 91^10 possible
    // values.
    for (int i = 0; i < 10; ++i)
        guid += alphabet.at(int(QRandomGenerator::global()->bounded(alphabet.size())));
    return guid;
}

// The checksum of the sort field: the first 32 bits of its SHA-1.
qint64 checksum(const QString &sortField)
{
    const QByteArray hash = QCryptographicHash::hash(sortField.toUtf8(), QCryptographicHash::Sha1);
    // Plain chars may be signed, so each byte passes through quint8 before it is widened;
    // otherwise 0xA9 would spread its sign over the upper bits. For "abc" the hash starts a9 99 3e
    // 36, which gives 2845392438: positive in a qint64, but too large for a signed 32-bit int.
    return qint64(quint32(quint8(hash[0])) << 24 | quint32(quint8(hash[1])) << 16
                  | quint32(quint8(hash[2])) << 8 | quint32(quint8(hash[3])));
}

void run(sqlite3 *db, const char *sql, const QString &path)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // The message is copied and freed before failWrite, because nothing after that call runs.
        const QString why = QString::fromUtf8(error);
        sqlite3_free(error);
        failWrite(path, why);
    }
}

void bindText(sqlite3_stmt *statement, int column, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once; utf8 is gone when this method returns,
    // before the statement is stepped.
    sqlite3_bind_text(statement, column, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

struct Picture
{
    QString mediaName;
    QByteArray bytes;
};

// The pictures of a picture list under names unique within the deck.
QList<Picture> collectPictures(const QList<ListEntry> &entries, QStringList &names, const QString &path)
{
    // `names` gets one name per entry, repeats included, while the result holds each file once:
    // entries showing a.png, b.png and a.png again give three names but two pictures.
    // writeCollection looks names up by entry index, so a repeat must still add one.
    QList<Picture> pictures;
    QHash<QString, QString> byFile;
    QSet<QString> used;
    for (const ListEntry &entry : entries) {
        const QString file = QDir::fromNativeSeparators(trimSpaces(entry.definition));
        if (byFile.contains(file)) {
            names << byFile.value(file);
            continue;
        }
        const auto read = readRegularFile(file, MaxMediaFileBytes);
        if (const auto *problem = std::get_if<FileProblem>(&read))
            failWrite(path, QCoreApplication::translate("lexicard::AnkiDeckWriter", "the picture \"%1\" cannot be read (%2).")
                                .arg(QDir::toNativeSeparators(file), problem->reason));
        const QFileInfo info(file);
        QString name = info.fileName();
        // Files from different folders can share a name. The comparison ignores case, so cat.png
        // after Cat.png becomes cat-2.png, and a further one cat-3.png. Each new name is tested
        // again, since cat-2.png may itself be taken by a real file.
        for (int n = 2; used.contains(name.toLower()); ++n)
            name = QStringLiteral("%1-%2.%3").arg(info.completeBaseName()).arg(n).arg(info.suffix());
        used.insert(name.toLower());
        byFile.insert(file, name);
        names << name;
        pictures << Picture{name, std::get<QByteArray>(read)};
    }
    return pictures;
}

// Creates and fills the database at `file`; `path` serves only for messages. `pictureNames` is
// empty for a word deck and otherwise holds one name per entry. The database is closed on return,
// which the caller needs before it zips the file.
void writeCollection(const QString &file, const QList<ListEntry> &entries, const QStringList &pictureNames,
                     const QString &deckName, const QString &path)
{
    sqlite3 *raw = nullptr;
    const int opened = sqlite3_open_v2(QFile::encodeName(file).constData(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Ownership is taken before the result is checked, because SQLite usually hands back a handle
    // even when opening fails, and that handle must be closed too. Declared ahead of the
    // statements, it is also destroyed after them.
    anki::Database db(raw);
    if (opened != SQLITE_OK)
        failWrite(path, QString::fromUtf8(sqlite3_errmsg(raw)));
    // Without a rollback journal a failed write cannot be undone, which is acceptable because the
    // caller's file is a temporary one. This has to precede BEGIN, as the journal mode cannot
    // change inside a transaction.
    run(raw, "PRAGMA journal_mode = OFF", path);
    run(raw, Schema, path);
    run(raw, "BEGIN", path);

    const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
    const qint64 now = nowMs / 1000;
    // Ids come from one clock reading in milliseconds: the note type takes nowMs, the deck nowMs +
    // 1, and the notes count up from nowMs + 2, so none of them coincide.
    const qint64 modelId = nowMs;
    const qint64 deckId = nowMs + 1;
    QJsonObject decks{{QStringLiteral("1"), deckObject(1, QStringLiteral("Default"), now)},
                      {QString::number(deckId), deckObject(deckId, deckName, now)}};
    // nextPos follows the due numbers given to the cards below: three entries take 1 to 3, so it
    // is 4.
    const QJsonObject conf{{QStringLiteral("curDeck"), deckId},
                           {QStringLiteral("activeDecks"), QJsonArray{deckId}},
                           {QStringLiteral("curModel"), QString::number(modelId)},
                           {QStringLiteral("nextPos"), entries.size() + 1},
                           {QStringLiteral("sortType"), QStringLiteral("noteFld")},
                           {QStringLiteral("sortBackwards"), false},
                           {QStringLiteral("newSpread"), 0},
                           {QStringLiteral("collapseTime"), 1200},
                           {QStringLiteral("timeLim"), 0},
                           {QStringLiteral("estTimes"), true},
                           {QStringLiteral("dueCounts"), true},
                           {QStringLiteral("addToCur"), true}};
    {
        // No column names are given, so the values must follow the column order of col in Schema;
        // the same holds for the two inserts further down.
        const Statement col = anki::prepare(
            raw, "INSERT INTO col VALUES (1, ?1, ?2, ?3, 11, 0, 0, 0, ?4, ?5, ?6, ?7, '{}')",
            QCoreApplication::translate("lexicard::AnkiDeckWriter", "The deck \"%1\" cannot be written").arg(path));
        // Rounded down to midnight UTC: 1700000000 leaves a remainder of 80000 and becomes
        // 1699920000. This value is in seconds, the next two are in milliseconds.
        sqlite3_bind_int64(col.get(), 1, now - now % 86400);
        sqlite3_bind_int64(col.get(), 2, nowMs);
        sqlite3_bind_int64(col.get(), 3, nowMs);
        bindText(col.get(), 4, json(conf));
        bindText(col.get(), 5, json(QJsonObject{{QString::number(modelId), basicNoteType(modelId, deckId, now)}}));
        bindText(col.get(), 6, json(decks));
        bindText(col.get(), 7, json(QJsonObject{{QStringLiteral("1"), deckOptions(now)}}));
        if (sqlite3_step(col.get()) != SQLITE_DONE)
            failWrite(path, QString::fromUtf8(sqlite3_errmsg(raw)));
    }

    const Statement note = anki::prepare(
        raw, "INSERT INTO notes VALUES (?1, ?2, ?3, ?4, -1, '', ?5, ?6, ?7, 0, '')",
        QCoreApplication::translate("lexicard::AnkiDeckWriter", "The deck \"%1\" cannot be written").arg(path));
    const Statement card = anki::prepare(
        raw, "INSERT INTO cards VALUES (?1, ?2, ?3, 0, ?4, -1, 0, 0, ?5, 0, 0, 0, 0, 0, 0, 0, 0, '')",
        QCoreApplication::translate("lexicard::AnkiDeckWriter", "The deck \"%1\" cannot be written").arg(path));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const ListEntry &entry = entries.at(i);
        const bool picture = i < pictureNames.size();
        // Fields are HTML, so the text is escaped to show as typed instead of being read as tags.
        // The file name is escaped as well, since a quote in it would end the src attribute.
        const QString front = picture ? QStringLiteral("<img src=\"%1\">").arg(pictureNames.at(i).toHtmlEscaped())
                                      : trimSpaces(entry.word).toHtmlEscaped();
        const QString back = picture ? trimSpaces(entry.word).toHtmlEscaped()
                                     : trimSpaces(entry.definition).toHtmlEscaped();
        // The sort field is the front as text: a picture sorts by its caption.
        const QString sortField = trimSpaces(entry.word);
        const qint64 id = nowMs + 2 + i;
        // A stepped statement must be reset before it takes new values; on the first round this
        // does nothing. Reset keeps the old bindings, so each parameter is bound again for every
        // entry.
        sqlite3_reset(note.get());
        sqlite3_bind_int64(note.get(), 1, id);
        bindText(note.get(), 2, newGuid());
        sqlite3_bind_int64(note.get(), 3, modelId);
        sqlite3_bind_int64(note.get(), 4, now);
        // The character 0x1F separates the two fields inside the single flds column.
        bindText(note.get(), 5, front + QChar(0x1F) + back);
        // sfld is declared integer, so SQLite stores a word like 42 as a number and keeps other
        // words as text. The checksum is taken from the text in both cases.
        bindText(note.get(), 6, sortField);
        sqlite3_bind_int64(note.get(), 7, checksum(sortField));
        if (sqlite3_step(note.get()) != SQLITE_DONE)
            failWrite(path, QString::fromUtf8(sqlite3_errmsg(raw)));
        sqlite3_reset(card.get());
        // Each note has exactly one card, which can reuse the note's id because the two live in
        // separate tables.
        sqlite3_bind_int64(card.get(), 1, id);
        sqlite3_bind_int64(card.get(), 2, id);
        sqlite3_bind_int64(card.get(), 3, deckId);
        sqlite3_bind_int64(card.get(), 4, now);
        sqlite3_bind_int64(card.get(), 5, i + 1);
        if (sqlite3_step(card.get()) != SQLITE_DONE)
            failWrite(path, QString::fromUtf8(sqlite3_errmsg(raw)));
    }
    run(raw, "COMMIT", path);
}

} // namespace

void writeAnkiDeck(const QString &path, const QList<ListEntry> &allEntries, bool pictures,
                   const QString &deckName)
{
    QList<ListEntry> entries;
    for (const ListEntry &entry : allEntries) {
        // In a picture list the definition holds the path of the picture, so an entry without one
        // is dropped there but kept in a word list. If nothing remains, a deck without notes is
        // still written.
        if (!entry.deleted && !trimSpaces(entry.word).isEmpty()
            && (!pictures || !trimSpaces(entry.definition).isEmpty()))
            entries << entry;
    }
    QStringList pictureNames;
    const QList<Picture> media = pictures ? collectPictures(entries, pictureNames, path) : QList<Picture>();

    QTemporaryDir work;
    if (!work.isValid())
        failWrite(path, QCoreApplication::translate("lexicard::AnkiDeckWriter", "no temporary folder could be made."));
    const QString collection = QDir(work.path()).filePath(QStringLiteral("collection.anki2"));
    writeCollection(collection, entries, pictureNames, deckName, path);

    // Pictures are stored under their number, and this map gives the real name: if cat.png comes
    // first, it is member 0 and the map holds "0": "cat.png". The loop that adds the members must
    // count in the same order.
    QJsonObject mediaMap;
    for (qsizetype i = 0; i < media.size(); ++i)
        mediaMap.insert(QString::number(i), media.at(i).mediaName);
    const QByteArray mediaJson = QJsonDocument(mediaMap).toJson(QJsonDocument::Compact);

    const QString zipFile = QDir(work.path()).filePath(QStringLiteral("deck.apkg"));
    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(zipFile).constData(), ZIP_CREATE | ZIP_EXCL, &error);
    if (!zip)
        failWrite(path, QCoreApplication::translate("lexicard::AnkiDeckWriter", "the package cannot be made."));
    const auto add = [&](const QByteArray &name, zip_source_t *source) {
        // libzip owns the source once zip_file_add succeeds; after a failure it is still ours to
        // free. The error text is copied before zip_discard, which destroys the archive it belongs
        // to.
        if (!source || zip_file_add(zip, name.constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            const QString why = QString::fromUtf8(zip_strerror(zip));
            zip_discard(zip);
            failWrite(path, why);
        }
    };
    // libzip reads its sources only in zip_close, so the collection file, mediaJson and the
    // picture bytes must stay in place and unchanged until then. The final 0 of the buffer calls
    // means libzip does not free our memory.
    add("collection.anki2", zip_source_file(zip, QFile::encodeName(collection).constData(), 0, -1));
    add("media", zip_source_buffer(zip, mediaJson.constData(), zip_uint64_t(mediaJson.size()), 0));
    for (qsizetype i = 0; i < media.size(); ++i)
        add(QByteArray::number(i),
            zip_source_buffer(zip, media.at(i).bytes.constData(), zip_uint64_t(media.at(i).bytes.size()), 0));
    // A failed close leaves the archive open, so it still has to be discarded.
    if (zip_close(zip) != 0) {
        const QString why = QString::fromUtf8(zip_strerror(zip));
        zip_discard(zip);
        failWrite(path, why);
    }

    QFile made(zipFile);
    if (!made.open(QIODevice::ReadOnly))
        failWrite(path, made.errorString());
    // The target path is handed over only here, after the package has been closed and opened
    // again, so an earlier failure leaves an existing deck there untouched.
    writeListFile(path, made.readAll());
}

} // namespace lexicard
