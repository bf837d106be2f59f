/*
 * Wraps SQLite handles and statements so they free themselves, tells deck files apart by their
 * first bytes, and unpacks zstd data under a size cap. Nothing here keeps state: callers pass in
 * the bytes or the open database. Failures are reported under the name the caller gives in `what`.
 */
#include "lists/AnkiDeckFiles.h"

#include "core/Failure.h"

#include <sqlite3.h>
#include <zstd.h>
#include <QCoreApplication>

namespace lexicard::anki {

void DatabaseCloser::operator()(sqlite3 *db) const
{
    // The v2 close accepts statements that are still open and puts off the real close until the
    // last is finalized.
    sqlite3_close_v2(db);
}

void StatementFinalizer::operator()(sqlite3_stmt *statement) const
{
    sqlite3_finalize(statement);
}

Statement prepare(sqlite3 *db, const char *sql, const QString &what)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        fail(failure::InvalidPropertyValue,
             QStringLiteral("%1: %2").arg(what, QString::fromUtf8(sqlite3_errmsg(db))));
    }
    return Statement(statement);
}

bool isZstdFrame(const QByteArray &bytes)
{
    return bytes.startsWith("\x28\xB5\x2F\xFD");
}

bool isSqliteFile(const QByteArray &head)
{
    // The length is given because the 16-byte header ends in a NUL, which a plain C string would
    // drop.
    return head.startsWith(QByteArray("SQLite format 3\0", 16));
}

bool isZipFile(const QByteArray &head)
{
    // The second signature is how a zip without members begins.
    return head.startsWith("PK\x03\x04") || head.startsWith("PK\x05\x06");
}

QByteArray inflateZstd(const QByteArray &bytes, qint64 limit, const QString &what)
{
    const unsigned long long declared = ZSTD_getFrameContentSize(bytes.constData(), size_t(bytes.size()));
    if (declared == ZSTD_CONTENTSIZE_ERROR)
        fail(failure::InvalidPropertyValue, QCoreApplication::translate("lexicard::AnkiDeck", "%1 is damaged.").arg(what));
    const auto tooLarge = [&] {
        fail(failure::Overflow, QCoreApplication::translate("lexicard::AnkiDeck", "%1 would take more than %L2 MB once uncompressed.")
                                    .arg(what)
                                    .arg(limit / (1024 * 1024)));
    };
    if (declared != ZSTD_CONTENTSIZE_UNKNOWN && declared > quint64(limit))
        tooLarge();

    // Streamed in steps, so a frame that hides its size still stops at the limit.
    std::unique_ptr<ZSTD_DCtx, size_t (*)(ZSTD_DCtx *)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
    QByteArray out;
    // The declared size was checked against the limit above, so it cannot reserve more than that.
    out.reserve(qsizetype(declared != ZSTD_CONTENTSIZE_UNKNOWN ? declared : 0));
    ZSTD_inBuffer in{bytes.constData(), size_t(bytes.size()), 0};
    QByteArray chunk(qsizetype(ZSTD_DStreamOutSize()), Qt::Uninitialized);
    size_t pending = 1;
    while (in.pos < in.size || pending != 0) {
        ZSTD_outBuffer step{chunk.data(), size_t(chunk.size()), 0};
        pending = ZSTD_decompressStream(context.get(), &step, &in);
        if (ZSTD_isError(pending))
            fail(failure::InvalidPropertyValue, QCoreApplication::translate("lexicard::AnkiDeck", "%1 is damaged.").arg(what));
        if (out.size() + qint64(step.pos) > limit)
            tooLarge();
        out.append(chunk.constData(), qsizetype(step.pos));
        // A full chunk may leave output waiting after the input is used up, which only needs
        // another round. No output and no input left while the frame is still open means the data
        // ended early.
        if (step.pos == 0 && in.pos >= in.size && pending != 0)
            fail(failure::InvalidPropertyValue, QCoreApplication::translate("lexicard::AnkiDeck", "%1 is cut short.").arg(what));
    }
    return out;
}

} // namespace lexicard::anki
