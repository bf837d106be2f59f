#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// The pieces the deck reader and writer share: a SQLite handle that closes itself, and
// the zstd frames of the current deck layout.
namespace lexicard::anki {

struct DatabaseCloser
{
    void operator()(sqlite3 *db) const;
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

struct StatementFinalizer
{
    void operator()(sqlite3_stmt *statement) const;
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// A statement of our own on `db`; fails with `what` and SQLite's reason.
Statement prepare(sqlite3 *db, const char *sql, const QString &what);

bool isZstdFrame(const QByteArray &bytes);
bool isSqliteFile(const QByteArray &head);
bool isZipFile(const QByteArray &head);

// The content of the zstd frames in `bytes`, at most `limit` bytes; fails when it is
// damaged or would grow past the limit (checked against the frame's own size first).
QByteArray inflateZstd(const QByteArray &bytes, qint64 limit, const QString &what);

} // namespace lexicard::anki
