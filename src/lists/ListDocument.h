#pragma once

#include "core/StepTrap.h"
#include "lists/ListEntry.h"

#include <QList>
#include <QObject>
#include <QString>

class QUndoStack;

namespace lexicard {

// An open list: its entries, file, kind and whether it holds unsaved changes. The
// application owns the program's list and hands it to the windows, which show it
// through a ListModel and follow its few signals; every change goes through its
// methods, and each edit is one step on its undo stack.
class ListDocument : public QObject
{
    Q_OBJECT
public:
    explicit ListDocument(QObject *parent = nullptr);
    ~ListDocument() override;

    // Who hears the failures of loading and saving this list and answers whether the
    // work goes on: the application hands in the one that asks the person. None:
    // nothing is shown and a failure that would ask ends the work.
    void setFailureHandler(FailureHandler failures) { m_failures = std::move(failures); }
    const FailureHandler &failures() const { return m_failures; }

    // The whole list as a value, for card sets, pages and files.
    const ListContent &content() const { return m_list; }
    const QList<ListEntry> &entries() const { return m_list.entries; }
    // The entry at `index`; fails with "Subscript out of range" outside the entries.
    const ListEntry &entryAt(int index) const;
    // Entries before this index were read or added; the slots after it are the empty
    // room a list keeps (the placeholder of a new list, the unread rest of a broken file).
    int presentCount() const { return m_present; }
    // Whether the entry at `index` is one a list view shows: present and not deleted.
    bool isShown(int index) const;
    // The entry's word or caption as the lists show it: trimmed as read from the file,
    // as typed for an entry stored since.
    QString shownWord(int index) const;
    // The count the list file gave (0 with nothing loaded); deleted entries count
    // until the next save.
    short entryCount() const { return m_list.entryCount; }
    short kind() const { return m_list.kind; }
    bool isPictureList() const { return m_list.kind == PictureListKind; }
    const QString &path() const { return m_list.path; }
    bool hasPath() const { return !m_list.path.isEmpty(); }
    short maxWordLength() const { return m_list.maxWordLength; }
    short maxDefinitionLength() const { return m_list.maxDefinitionLength; }
    // Unsaved changes: an edit not undone since the last save or load, text typed for
    // an entry, or a change marked by setModified.
    bool isModified() const;
    // False when the last load stopped reading its file part way (the person chose to
    // end it): the rows read are there, but none is offered as the place to start.
    bool readToTheEnd() const { return m_readToTheEnd; }

    // The file the next load reads and the next save writes. Nothing is shown of it
    // before a load.
    void setPath(const QString &path) { m_list.path = path; }
    // A list named but not yet saved takes its kind from the window that named it.
    void setKind(short kind) { m_list.kind = kind; }
    // true: the list counts as changed until it is saved or loaded, whatever is undone.
    // false: the list as it is counts as saved.
    void setModified(bool modified);
    // Text was typed for an entry not yet stored: the list counts as changed until the
    // entry is stored (then its step decides), saved or loaded.
    void markTyped();

    // The list's edits, one step each; the editors' Undo and Redo act on it.
    QUndoStack *undoStack() const { return m_undo; }

    // Edits: each one that changes an entry is one undoable step named `step`.
    // Puts `entries` from `first` on, in place of whatever lay there (the math facts).
    void putEntries(int first, const QList<ListEntry> &entries,
                    const QString &step = QStringLiteral("Add Math Facts"));
    // Puts `entry` at `index`, growing the list when `index` lies past its end.
    void putEntry(int index, const ListEntry &entry,
                  const QString &step = QStringLiteral("Add Entry"));
    // Fails with "Subscript out of range" outside the entries.
    void replaceEntry(int index, const ListEntry &entry,
                      const QString &step = QStringLiteral("Edit Entry"));
    // Marks the entry deleted; it keeps its slot until the next save.
    void removeEntry(int index, const QString &step = QStringLiteral("Delete Entry"));
    // Marks the entries at `indices` deleted, as one step; indices outside the entries
    // are passed over.
    void removeEntries(const QList<int> &indices, const QString &step);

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
    // memory. The changed flag stays as it is; the undo steps go. `present`: how many
    // of its entries are real (-1: all).
    void setContent(const ListContent &content, int present = -1);
    // The list as a save wrote it: `content` replaces the entries (renumbered, in the
    // file's order) and the list counts as saved. The undo steps stay.
    void takeSaved(const ListContent &content);

    // The entries and how many are present, as an undo step keeps them.
    struct Snapshot
    {
        QList<ListEntry> entries;
        int present = 0;
    };
    // Makes `to` the entries; `first`..`last` name the entries that differ from
    // `from` when the list holds `from` now, otherwise the views start over.
    void restore(const Snapshot &from, const Snapshot &to, int first, int last);

signals:
    // A load begins, or another list is about to be chosen: editors leave an edit.
    void aboutToReload();
    // The entries, kind or path were replaced as a whole (a load, also one that failed
    // part way; a save; a list made in memory): the windows bring themselves up to date.
    void reset();
    // The entries `first`..`last` changed: added, replaced or deleted.
    void entriesChanged(int first, int last);
    void modifiedChanged(bool modified);
    void closed();

private:
    void readList(short kind, const QString &text);
    void edit(const QString &step, const Snapshot &after, int first, int last);
    void startOver();
    void updateModified();

    ListContent m_list;
    int m_present = 0;
    int m_readCount = 0; // entries as the list's file gave them
    bool m_readToTheEnd = true;
    bool m_changed = false; // marked by setModified(true)
    bool m_typed = false;
    bool m_shownModified = false;
    QUndoStack *m_undo = nullptr;
    FailureHandler m_failures;
};

} // namespace lexicard
