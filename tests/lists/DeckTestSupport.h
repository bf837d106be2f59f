#pragma once

// Decks for the deck tests: written by the independent npm tools (anki-apkg-export,
// anki-reader; installed by `npm ci` from tests/lists/anki on first use), and made here
// from the published layout (collections, packages, zstd, protobuf).

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

namespace lexicard::test {

// Why the npm tools cannot run (npm missing or the install failed), or empty.
QString deckToolsProblem();
// Writes a legacy deck with anki-apkg-export: `cards` are [front, back] in HTML,
// `media` maps media names to their bytes.
void writeToolDeck(const QString &path, const QString &deckName, const QList<QStringList> &cards,
                   const QMap<QString, QByteArray> &media = {});
// Reads a deck with anki-reader: {deck name: [{field name: text}]}.
QJsonObject readToolDeck(const QString &path);

struct TestNote
{
    QString front;
    QString back;
    qint64 deck = 1;
};

// A collection database at `path`. Legacy: decks in col.decks as JSON. Current:
// a `decks` table whose names join levels by 0x1F (and col.decks empty).
void makeCollection(const QString &path, bool current, const QMap<qint64, QString> &decks,
                    const QList<TestNote> &notes);

// A zip of `members` (name -> bytes), deflated.
void makeZip(const QString &path, const QList<QPair<QString, QByteArray>> &members);

QByteArray zstd(const QByteArray &bytes);
// The member `name` of the zip at `path`, or empty.
QByteArray zipMember(const QString &path, const QString &name);
QByteArray readAll(const QString &path);

// A current-layout package: collection.anki21b (zstd), a dummy collection.anki2, meta
// (version 3), the media list (zstd protobuf) and the media, each zstd-compressed.
void makeCurrentPackage(const QString &path, const QString &collectionFile,
                        const QList<QPair<QString, QByteArray>> &media);

} // namespace lexicard::test
