#pragma once

#include "lists/ListDocument.h"
#include "lists/ListEntry.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The word transfer without its window: the open list as the source, a second list
// document as the destination, entries copied from one to the other, and the destination
// written as a word list.
namespace lexicard {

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

// Reads a word list file into `list` as the transfer reads it: three header numbers,
// then word and definition pairs to the end of the file. Fails as the list readers do;
// what was read before a failure stays in the list.
void readTransferList(ListDocument &list, const QString &path);

// `list` becomes a new destination: one empty placeholder entry, no rows.
void startNewDestination(ListDocument &list);

// Copies the entries at `sourceIndices` of `source`, in their order, to the end of
// `destination` as one step ("Transfer Words"). The same word may be added more than
// once. Fails with Overflow (keeping what fitted) when the destination would hold more
// entries than a list can, and with Subscript out of range for an index outside the
// source.
void transferWords(const ListDocument &source, QList<int> sourceIndices,
                   ListDocument &destination);

// Marks the destination entries at `indices` deleted, as one step ("Delete Words").
void removeWords(ListDocument &destination, QList<int> indices);

// The destination's shown entries whose trimmed word is not empty: what a save writes.
int wordCount(const ListDocument &destination);

// The destination as a word list file, in alphabetical order of its rows or in their
// order. Empty when it holds no words. Fails with Overflow for a text too long for the
// header's 16-bit numbers.
QByteArray destinationFile(const ListDocument &destination, bool alphabetical);

} // namespace lexicard
