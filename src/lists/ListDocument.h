#pragma once

#include "core/StepTrap.h"
#include "lists/ListEntry.h"

#include <QList>
#include <QObject>
#include <QString>

namespace lexicard {

// The one open list of the program: its entries, file, kind and whether it holds
// unsaved changes. The application owns it and hands it to the windows, which follow
// its signals; every change goes through its methods.
class ListDocument : public QObject
{
    Q_OBJECT
public:
    explicit ListDocument(QObject *parent = nullptr);

    // Who hears the failures of loading and saving this list and answers whether the
    // work goes on: the application hands in the one that asks the person. None:
    // nothing is shown and a failure that would ask ends the work.
    void setFailureHandler(FailureHandler failures) { m_failures = std::move(failures); }
    const FailureHandler &failures() const { return m_failures; }

    // The whole list as a value, for card sets, pages and files.
    const ListContent &content() const { return m_list; }
    const QList<ListEntry> &entries() const { return m_list.ListEntries; }
    // The entry at `index`; fails with "Subscript out of range" outside the entries.
    const ListEntry &entryAt(int index) const;
    // The count the list file gave (0 with nothing loaded); deleted entries count
    // until the next save.
    short entryCount() const { return m_list.EntryCount; }
    short kind() const { return m_list.ListKind; }
    bool isPictureList() const { return m_list.ListKind == PictureListKind; }
    const QString &path() const { return m_list.CurrentListPath; }
    bool hasPath() const { return !m_list.CurrentListPath.isEmpty(); }
    short maxWordLength() const { return m_list.MaxWordLength; }
    short maxDefinitionLength() const { return m_list.MaxDefinitionLength; }
    bool isModified() const { return m_modified; }

    // The file the next load reads and the next save writes. Nothing is shown of it
    // before a load.
    void setPath(const QString &path) { m_list.CurrentListPath = path; }
    // A list named but not yet saved takes its kind from the window that named it.
    void setKind(short kind) { m_list.ListKind = kind; }
    // Tells the windows the kind of a list that has no file yet (kindLoaded).
    void announceKind() { emit kindLoaded(m_list.ListKind); }
    void setModified(bool modified);

    // Edits. Each one that changes an entry marks the list changed and emits
    // entriesChanged.
    // Puts `entries` from `first` on, in place of whatever lay there.
    void putEntries(int first, const QList<ListEntry> &entries);
    // Puts `entry` at `index`, growing the list when `index` lies past its end.
    void putEntry(int index, const ListEntry &entry);
    // Fails with "Subscript out of range" outside the entries.
    void replaceEntry(int index, const ListEntry &entry);
    // Marks the entry deleted; it keeps its slot until the next save.
    void removeEntry(int index);

    // Reads path() and brings every window up to date. A file that does not exist
    // gives an empty list of the kind loaded before, silently.
    void load();
    // The windows that edit this list go back to their browse state: another list is
    // about to be chosen.
    void releaseEditors() { emit aboutToReload(); }
    // The list holds nothing to work on any more; the program offers a start.
    void close() { emit closed(); }
    // Nothing loaded, no file chosen (a fresh program).
    void clear();
    // Takes `content` as the list, as a load would but without a file: a list made in
    // memory. The changed flag stays as it is.
    void setContent(const ListContent &content);

signals:
    // A load begins, or another list is about to be chosen.
    void aboutToReload();
    // Nothing of the previous list stays (also when the new file proves unreadable).
    void entriesCleared();
    // The file named does not exist: a new, empty list starts.
    void emptyListStarted();
    // Reading begins; kind() tells which kind is read.
    void readingStarted(short kind);
    // One entry read, with its word or caption as the lists show it.
    void entryRead(int index, const QString &shown);
    // Reading is over, whether or not every entry could be read.
    void entriesRead(short kind);
    // The list read holds at least one entry.
    void entriesReady(short kind);
    // The kind of the list now open.
    void kindLoaded(short kind);
    void pathLoaded(const QString &path);
    void countLoaded(short kind, short entryCount);
    // The load is over; a card set made from another list no longer matches.
    void loaded();
    void entriesChanged();
    void modifiedChanged(bool modified);
    void closed();

private:
    void readList(short kind, const QString &text);

    ListContent m_list;
    bool m_modified = false;
    FailureHandler m_failures;
};

} // namespace lexicard
