/*
 * Holds the open list and puts its edits on an undo stack. A stepped edit builds a Snapshot of the
 * list as it will be and hands it to edit(), which pushes an EntriesStep; the push runs redo() at
 * once, so restore() is what puts the new entries in place and tells the views. Loading goes from
 * load() to readList(), with the work split into steps under a StepTrap, and then startOver()
 * drops the undo steps. The modified state is worked out from m_changed, m_typed and the stack's
 * clean mark, so a change to one of them needs updateModified() afterwards.
 */
#include "lists/ListDocument.h"

#include "core/StepTrap.h"
#include "lists/ListFileFormat.h"

#include <QScopeGuard>
#include <climits>
#include <QUndoCommand>
#include <QUndoStack>
#include <QCoreApplication>

namespace lexicard {

namespace {

// Compared with letter case, so only this exact spelling as the first item makes a file a picture
// list.
const QString picListMark = QStringLiteral("PicList");

// One edit of the entries: the list before and after it. The two share their
// unchanged parts with the document's list and with the neighbouring steps.
class EntriesStep : public QUndoCommand
{
public:
    EntriesStep(ListDocument &list, const QString &name, ListDocument::Snapshot before,
                ListDocument::Snapshot after, int first, int last)
        : QUndoCommand(name), m_list(list), m_before(std::move(before)),
          m_after(std::move(after)), m_first(first), m_last(last)
    {
    }

    // QUndoStack::push() calls redo() itself, so this also makes the change the first time, not
    // just after an undo.
    void redo() override { m_list.restore(m_before, m_after, m_first, m_last); }
    void undo() override { m_list.restore(m_after, m_before, m_first, m_last); }

private:
    ListDocument &m_list;
    ListDocument::Snapshot m_before;
    ListDocument::Snapshot m_after;
    // One range serves both directions, as undo and redo touch the same entries.
    int m_first;
    int m_last;
};

} // namespace

ListDocument::ListDocument(QObject *parent) : QObject(parent), m_undo(new QUndoStack(this))
{
    // Undo and redo can reach or leave the saved state without passing through an edit method of
    // this class.
    connect(m_undo, &QUndoStack::cleanChanged, this, &ListDocument::updateModified);
}

ListDocument::~ListDocument()
{
    // The steps refer to this list; they go before it.
    disconnect(m_undo, nullptr, this, nullptr);
    // Clearing can emit cleanChanged, which must not reach a half-destroyed document; hence the
    // disconnect first.
    m_undo->clear();
}

const ListEntry &ListDocument::entryAt(int index) const
{
    return m_list.entryAt(index);
}

bool ListDocument::isShown(int index) const
{
    // m_present can be smaller than the list, whose last slots may be empty room. The bounds tests
    // must come before at().
    return index >= 0 && index < m_present && index < m_list.entries.size() &&
           !m_list.entries.at(index).deleted;
}

QString ListDocument::shownWord(int index) const
{
    const QString &word = m_list.entries.at(index).word;
    // The choice goes by position: slots below m_readCount are trimmed, later ones shown as
    // stored. The index is not checked here, so it must lie inside the entries.
    return index < m_readCount ? trimSpaces(word) : word;
}

bool ListDocument::isModified() const
{
    return m_changed || m_typed || !m_undo->isClean();
}

void ListDocument::updateModified()
{
    const bool modified = isModified();
    // m_shownModified is the value last announced, so listeners hear only real changes, however
    // often this is called.
    if (modified == m_shownModified)
        return;
    m_shownModified = modified;
    emit modifiedChanged(modified);
}

void ListDocument::setModified(bool modified)
{
    m_changed = modified;
    if (!modified) {
        m_typed = false;
        // The flags are set first because setClean() may emit cleanChanged, and updateModified()
        // then reads them at once. A stack that is already clean sends no signal, so the call
        // below is still needed.
        m_undo->setClean();
    }
    updateModified();
}

void ListDocument::markTyped()
{
    m_typed = true;
    updateModified();
}

void ListDocument::edit(const QString &step, const Snapshot &after, int first, int last)
{
    // Typing that led to this edit is now the edit itself: undoing it undoes the change.
    m_typed = false;
    // The state before is the list as it stands, sharing its data block, which restore()
    // recognizes by address. The range must span each index that differs, since views may refresh
    // nothing else.
    m_undo->push(new EntriesStep(*this, step, Snapshot{m_list.entries, m_present}, after,
                                 first, last));
    updateModified();
}

void ListDocument::restore(const Snapshot &from, const Snapshot &to, int first, int last)
{
    // Compares the address of the shared data, not the entries, so the cost does not grow with the
    // list. After takeSaved() the list holds another block, and undoing an older step then resets
    // the views instead of naming a range in the wrong numbering.
    const bool followsOn = m_list.entries.constData() == from.entries.constData() &&
                           m_list.entries.size() == from.entries.size() &&
                           m_present == from.present;
    m_list.entries = to.entries;
    m_present = to.present;
    if (followsOn)
        emit entriesChanged(first, last);
    else
        emit reset(); // a save renumbered the entries since this step
    updateModified();
}

void ListDocument::putEntry(int index, const ListEntry &entry, const QString &step)
{
    if (index < 0)
        fail(failure::SubscriptOutOfRange, QCoreApplication::translate("lexicard::ListDocument", "Subscript out of range"));
    // With 3 present entries, index 5 gives 6 slots and a present count of 6, so the empty slots 3
    // and 4 count as present too.
    Snapshot after{m_list.entries, std::max(m_present, index + 1)};
    if (after.entries.size() <= index)
        after.entries.resize(index + 1);
    after.entries[index] = entry;
    edit(step, after, index, index);
}

void ListDocument::putEntries(int first, const QList<ListEntry> &entries, const QString &step)
{
    if (first < 0)
        fail(failure::SubscriptOutOfRange, QCoreApplication::translate("lexicard::ListDocument", "Subscript out of range"));
    if (entries.isEmpty()) {
        // Nothing to put: the slots past `first` go without a step.
        const int last = int(m_list.entries.size()) - 1;
        // When `first` lies past the end this lengthens the list instead; `last` is then below
        // `first` and no signal goes out.
        m_list.entries.resize(first);
        m_present = std::min(m_present, first);
        if (last >= first)
            emit entriesChanged(first, last);
        return;
    }
    // The range reaches to the longer of the two lists, so views also drop the rows that vanish.
    // Putting 3 entries from 4 on into a list of 10 leaves 7 and reports 4..9.
    const int last = int(std::max(m_list.entries.size(), first + entries.size())) - 1;
    Snapshot after{m_list.entries, int(first + entries.size())};
    after.entries.resize(first);
    after.entries.append(entries);
    edit(step, after, first, last);
}

void ListDocument::replaceEntry(int index, const ListEntry &entry, const QString &step)
{
    // entryAt() also makes the range check for the write below.
    const ListEntry &old = entryAt(index);
    // An entry stored unchanged must not leave an empty step on the undo stack.
    if (old.word == entry.word && old.definition == entry.definition && old.deleted == entry.deleted)
        return;
    Snapshot after{m_list.entries, m_present};
    after.entries[index] = entry;
    edit(step, after, index, index);
}

void ListDocument::removeEntry(int index, const QString &step)
{
    // Called for its range check alone.
    entryAt(index);
    Snapshot after{m_list.entries, m_present};
    // The slot stays, so the indices of the entries after it remain valid.
    after.entries[index].deleted = true;
    edit(step, after, index, index);
}

void ListDocument::removeEntries(const QList<int> &indices, const QString &step)
{
    Snapshot after{m_list.entries, m_present};
    int first = INT_MAX;
    int last = -1;
    for (const int index : indices) {
        // Duplicates drop out here too, as the second one finds the entry already deleted in
        // `after`. For {7, 2, 7} among 10 live entries, one step covers 2..7.
        if (index < 0 || index >= after.entries.size() || after.entries.at(index).deleted)
            continue;
        after.entries[index].deleted = true;
        first = std::min(first, index);
        last = std::max(last, index);
    }
    // `last` is still -1 when nothing was marked, and then no step is made.
    if (last >= 0)
        edit(step, after, first, last);
}

// Callers replace the entries first, since reset() sends the windows to read them. m_changed is
// left to the callers.
void ListDocument::startOver()
{
    m_undo->clear();
    m_typed = false;
    emit reset();
    updateModified();
}

void ListDocument::clear()
{
    m_list = ListContent{};
    m_present = 0;
    m_readCount = 0;
    m_changed = false;
    startOver();
}

void ListDocument::setContent(const ListContent &content, int present)
{
    m_list = content;
    m_present = present < 0 ? int(content.entries.size()) : present;
    // The present entries count as read from a file, so shownWord() trims them.
    m_readCount = m_present;
    m_readToTheEnd = true;
    startOver();
}

void ListDocument::takeSaved(const ListContent &content)
{
    m_list = content;
    m_present = int(content.entries.size());
    m_readCount = m_present;
    m_readToTheEnd = true;
    m_changed = false;
    m_typed = false;
    // Marks the current place on the stack as the saved one; undoing past it makes the list
    // modified again.
    m_undo->setClean();
    emit reset();
    updateModified();
}

void ListDocument::load()
{
    bool missing = false;
    StepTrap trap(QStringLiteral("Lexicard.LoadDatabase"), m_failures, TrapStyle::Ask,
                  [&missing](const Failure &f) -> std::optional<TrapAction> {
                      // Other failures are left undecided here. A missing file lets the later
                      // steps run, which leave an empty list.
                      if (f.number != failure::FileNotFound)
                          return std::nullopt;
                      missing = true; // a new list begins this way
                      return TrapAction::GoOn;
                  });

    QByteArray bytes;
    bool read = false;
    bool cleared = false;
    // Once the old entries are gone the windows start over, however far the load got.
    const auto startOverOnce = qScopeGuard([&] {
        // Runs as load() ends, after the flags further down are set, so reset() goes out once and
        // with the final state.
        if (cleared)
            startOver();
    });
    const bool loaded = trap.run(
        [&] { emit aboutToReload(); },
        [&] {
            // Read into a local first: if the run ends here, `cleared` is still false and the
            // earlier entries stay, undo steps included.
            bytes = readListFile(m_list.path);
            read = true;
        },
        [&] {
            m_list.maxWordLength = 0;
            m_list.maxDefinitionLength = 0;
            m_list.entryCount = 0;
            // Nothing of the list loaded before may stay under this path, even when
            // this file turns out unreadable.
            m_list.entries = {ListEntry{}};
            m_present = 0;
            m_readCount = 0;
            // With bytes to parse this stays false until the last step of readList(); without them
            // nothing is left unread.
            m_readToTheEnd = !read;
            cleared = true;
        },
        [&] {
            if (read && !missing) {
                const QString text = decodeListBytes(bytes);
                bytes.clear();
                // This reader only looks at the first item; readList() starts its own from the top
                // of the text.
                ListItemReader items(text);
                const short kind = items.readText() == picListMark ? PictureListKind : WordListKind;
                readList(kind, text);
            }
        });
    if (loaded) {
        m_changed = false;
        m_typed = false;
        m_undo->clear();
        m_undo->setClean();
    }
}

void ListDocument::readList(short kind, const QString &text)
{
    const bool pictures = kind == PictureListKind;
    StepTrap trap(pictures ? QStringLiteral("Lexicard.OpenPicList")
                           : QStringLiteral("Lexicard.OpenWordList"),
                  m_failures);
    ListItemReader items(text);

    int rows = 0;
    trap.run(
        [&] { m_list.kind = kind; },
        [&] {
            // A header that cannot be read leaves no entries, so the pairs that
            // follow are not taken into a list of another size.
            m_list.entries.clear();
            if (pictures)
                items.readText(); // "PicList"
            m_list.maxWordLength = items.readNumber();
            m_list.maxDefinitionLength = items.readNumber();
            // readNumber() gives 0 for an item that is no number, so a garbled count also ends in
            // the failure below.
            const short count = items.readNumber();
            m_list.entryCount = count;
            if (count < 1)
                fail(failure::SubscriptOutOfRange,
                     QCoreApplication::translate("lexicard::ListDocument", "Subscript out of range: the list says it holds %1 entries")
                         .arg(count));
            m_list.entries.resize(count);
        },
        [&] {
            // atEnd() looks past trailing blank lines, so they are not taken for another pair. A
            // word without a definition fails in readText() before its row is stored.
            while (!items.atEnd()) {
                const QString word = items.readText();
                const QString definition = items.readText();
                // With a count of 3, the fourth pair fails here and the three stored before it
                // stay.
                if (rows >= m_list.entries.size())
                    fail(failure::SubscriptOutOfRange,
                         QCoreApplication::translate("lexicard::ListDocument", "Subscript out of range: the file holds more entries "
                                        "than its count of %1")
                             .arg(m_list.entryCount));
                m_list.entries[rows] = ListEntry{word, definition, 0};
                // Counted after each pair, so a failure part way keeps the rows already stored in
                // view.
                m_present = m_readCount = ++rows;
            }
        },
        [&] {
            if (rows == 0)
                fail(failure::InvalidPropertyValue,
                     QCoreApplication::translate("lexicard::ListDocument", "Invalid property value: the list holds no entries"));
            m_readToTheEnd = true;
        });
}

} // namespace lexicard
