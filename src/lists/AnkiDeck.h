#pragma once

#include "lists/ListEntry.h"
#include "lists/ListImport.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

// Flash-card decks of the spaced-repetition program Anki: the package (.apkg, a zip of
// a SQLite collection, a media map and numbered media files), in the legacy layout
// (collection.anki2 / .anki21, JSON media map) and the current one (collection.anki21b
// and the media compressed with zstd, a protobuf media list), and a bare collection.
// The collection is copied out of the file into a private folder and opened read-only;
// the only SQL run is our own.
namespace lexicard {

// One note as a list sees it: its first two fields.
struct DeckNote
{
    QString front;    // HTML removed, entities decoded, sounds taken out
    QString back;
    QString picture;  // the media name of the front's picture, when the front is one
    qint64 deckId = 0;
    bool frontHadSound = false;
    bool backHadSound = false;
};

struct DeckInfo
{
    qint64 id = 0;
    QString name;     // "Parent::Child"
    int notes = 0;
};

struct AnkiDeck
{
    bool currentFormat = false;     // collection.anki21b
    QList<DeckInfo> decks;          // those holding notes, by name
    QList<DeckNote> notes;          // in the order they were made
    QHash<QString, QByteArray> pictures; // media name -> bytes, for picture fronts only
    int missingPictures = 0;        // picture fronts whose file the package lacks
};

// Limits that keep a hostile deck within memory and time; real decks stay far below.
inline constexpr qint64 MaxDeckFileBytes = qint64(2) * 1024 * 1024 * 1024;
inline constexpr qint64 MaxCollectionBytes = 512 * 1024 * 1024;
inline constexpr qint64 MaxMediaFileBytes = 64 * 1024 * 1024;
inline constexpr qint64 MaxInflatedBytes = qint64(1) * 1024 * 1024 * 1024; // all read together
inline constexpr int MaxInflateRatio = 1000;      // for members over a megabyte
inline constexpr int MaxPackageMembers = 200000;
inline constexpr int MaxDeckNotes = 1000000;
inline constexpr int MaxDeckCount = 100000;

// Whether `bytes` (the start of a file) look like a deck: a zip holding a collection,
// a SQLite database or a zstd frame, or the file name says so.
bool isAnkiDeckName(const QString &path);
bool looksLikeAnkiDeck(const QByteArray &head, const QString &path);

// Reads the deck at `path`. Fails with a message naming the file when it is not a
// deck, is damaged, or breaks one of the limits above.
AnkiDeck readAnkiDeck(const QString &path);

// What a deck gives a list, for one deck (and its subdecks) by name, or all of them
// when `deckName` is empty.
struct DeckSelection
{
    ImportResult result;   // word and definition; for pictures: caption and media name
    bool pictures = false; // most notes have a picture front: a picture list
    int soundFields = 0;   // fields that held a sound, which a list cannot carry
    int notesLeftOut = 0;  // word notes in a picture deck, or picture notes in a word deck
    int missingPictures = 0;
};
DeckSelection selectDeckEntries(const AnkiDeck &deck, const QString &deckName);

// The list entries of `selection` for a list saved at `listPath`. The pictures are
// written into the "pictures" folder beside it under their own file names (never
// outside it: a name's folders are dropped), a name taken by another picture getting
// a number. Fails when a picture cannot be written.
QList<ListEntry> deckListEntries(const AnkiDeck &deck, const DeckSelection &selection,
                                 const QString &listPath);

// Writes `entries` as a legacy deck (collection.anki2, Basic note type with the fields
// Front and Back, one note per entry) called `deckName`. For a picture list each front
// is the entry's picture, kept in the media, and each back its caption.
void writeAnkiDeck(const QString &path, const QList<ListEntry> &entries, bool pictures,
                   const QString &deckName);

} // namespace lexicard
