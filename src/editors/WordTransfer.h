#pragma once

#include "lists/ListWriters.h"
#include "lists/ListEntry.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The word transfer without its window: a source word list and a destination word list,
// entries copied from one to the other, and the destination written as a word list.
namespace lexicard {

// The destination list file of the word transfer; empty when none is chosen. It lasts
// for the whole run, so the transfer opens again on the last destination.
QString &DestinationListPath();

// Whether two paths name the same list file (also when spelt differently).
bool sameListFile(const QString &a, const QString &b);

// What a file chosen as source or destination holds.
enum class ListFileKind {
    Missing,     // no such file: a new list
    WordList,    // starts with a number
    PictureList, // starts with "PicList"
    OldRecords,  // a word list of the older programs, to be converted first
    NotAList     // anything else (a photo picked by mistake, an empty file, ...)
};

// Tells the kind by the first item and, for a file that does not start like a list of
// today, by whether it can be a file of 133-byte records. Fails as readListFile does
// for a file that exists but cannot be read.
ListFileKind listFileKind(const QString &path);

// Whether `bytes` can be a word list of the older programs: at least one record to the
// nearest whole record, no more records than a list holds, and nothing in the word and
// definition fields but text, tabs, line breaks and zero fill.
bool isPlausibleRecordFile(const QByteArray &bytes);

// The message for a file that is neither kind of list nor an old word list.
QString notAListMessage(const QString &path);

class WordTransfer
{
public:
    // Entries in file order; the index of an entry is its position in the file.
    QList<ListEntry> SourceEntries;
    // Entries of the destination. A removed entry keeps its slot, Deleted = -1.
    QList<ListEntry> DestinationEntries;
    // The two lists as shown: each row an entry's word (trimmed as read) and the
    // index of that entry.
    QList<EditorRow> sourceRows;
    QList<EditorRow> destinationRows;

    // Reads a word list file: three header numbers, then word and definition pairs to
    // the end of the file. Fails as the list readers do; what was read before a
    // failure stays.
    void readSource(const QString &path);
    void readDestination(const QString &path);
    void clearSource();
    // A new destination: one empty placeholder entry, no rows.
    void startNewDestination();

    // Copies the source rows at `sourcePositions`, top to bottom, to the end of the
    // destination. The same word may be added more than once. Fails with Overflow
    // (keeping what was added) when the destination would hold more entries than a
    // list can.
    void add(QList<int> sourcePositions);
    // Removes the destination rows at `positions`; their entries are marked deleted.
    void remove(QList<int> positions);

    // The destination rows whose trimmed word is not empty: what a save writes.
    int wordCount() const;
    // The destination as a word list file, in alphabetical order of the rows or in
    // their order. Empty when it holds no words. Fails with Overflow for a text too
    // long for the header's 16-bit numbers.
    QByteArray destinationFile(bool alphabetical) const;

private:
    static void readWordList(const QString &path, QList<ListEntry> &entries,
                             QList<EditorRow> &rows);
};

} // namespace lexicard
