#include "lists/ListDocument.h"

#include "core/StepTrap.h"
#include "lists/ListFileFormat.h"

namespace lexicard {

namespace {

const QString picListMark = QStringLiteral("PicList");

} // namespace

ListDocument::ListDocument(QObject *parent) : QObject(parent) {}

const ListEntry &ListDocument::entryAt(int index) const
{
    return m_list.entryAt(index);
}

void ListDocument::setModified(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

void ListDocument::putEntry(int index, const ListEntry &entry)
{
    if (index < 0)
        fail(failure::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    if (m_list.ListEntries.size() <= index)
        m_list.ListEntries.resize(index + 1);
    m_list.ListEntries[index] = entry;
    setModified(true);
    emit entriesChanged();
}

void ListDocument::putEntries(int first, const QList<ListEntry> &entries)
{
    if (first < 0)
        fail(failure::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    m_list.ListEntries.resize(first);
    m_list.ListEntries.append(entries);
    if (entries.isEmpty())
        return;
    setModified(true);
    emit entriesChanged();
}

void ListDocument::replaceEntry(int index, const ListEntry &entry)
{
    const ListEntry &old = entryAt(index);
    if (old.Word == entry.Word && old.Definition == entry.Definition && old.Deleted == entry.Deleted)
        return;
    m_list.ListEntries[index] = entry;
    setModified(true);
    emit entriesChanged();
}

void ListDocument::removeEntry(int index)
{
    entryAt(index);
    m_list.ListEntries[index].Deleted = -1;
    setModified(true);
    emit entriesChanged();
}

void ListDocument::clear()
{
    m_list = ListContent{};
    setModified(false);
}

void ListDocument::setContent(const ListContent &content)
{
    m_list = content;
    emit entriesChanged();
}

void ListDocument::load()
{
    bool missing = false;
    StepTrap trap(QStringLiteral("Lexicard.LoadDatabase"), m_failures, TrapStyle::Ask,
                  [&missing](const Failure &f) -> std::optional<TrapAction> {
                      if (f.number != failure::FileNotFound)
                          return std::nullopt;
                      missing = true; // a new list begins this way
                      return TrapAction::GoOn;
                  });

    QByteArray bytes;
    bool read = false;
    const bool loaded = trap.run(
        [&] { emit aboutToReload(); },
        [&] {
            bytes = readListFile(m_list.CurrentListPath);
            read = true;
        },
        [&] {
            m_list.MaxWordLength = 0;
            m_list.MaxDefinitionLength = 0;
            m_list.EntryCount = 0;
            // Nothing of the list loaded before may stay under this path, even when
            // this file turns out unreadable.
            m_list.ListEntries = {ListEntry{}};
            emit entriesCleared();
        },
        [&] {
            if (missing) {
                m_list.ListEntries = {ListEntry{}};
                emit emptyListStarted();
            } else if (read) {
                const QString text = decodeListBytes(bytes);
                bytes.clear();
                ListItemReader items(text);
                const short kind = items.readText() == picListMark ? PictureListKind : WordListKind;
                readList(kind, text);
                emit kindLoaded(kind);
            }
        },
        [&] { emit pathLoaded(m_list.CurrentListPath); },
        [&] { emit countLoaded(m_list.ListKind, m_list.EntryCount); },
        [&] { emit this->loaded(); });
    if (loaded)
        setModified(false);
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
        [&] {
            m_list.ListKind = kind;
            emit readingStarted(kind);
        },
        [&] {
            // A header that cannot be read leaves no entries, so the pairs that
            // follow are not taken into a list of another size.
            m_list.ListEntries.clear();
            if (pictures)
                items.readText(); // "PicList"
            m_list.MaxWordLength = items.readNumber();
            m_list.MaxDefinitionLength = items.readNumber();
            const short count = items.readNumber();
            m_list.EntryCount = count;
            if (count < 1)
                fail(failure::SubscriptOutOfRange,
                     QStringLiteral("Subscript out of range: the list says it holds %1 entries")
                         .arg(count));
            m_list.ListEntries.resize(count);
        },
        [&] {
            while (!items.atEnd()) {
                const QString word = items.readText();
                const QString definition = items.readText();
                if (rows >= m_list.ListEntries.size())
                    fail(failure::SubscriptOutOfRange,
                         QStringLiteral("Subscript out of range: the file holds more entries "
                                        "than its count of %1")
                             .arg(m_list.EntryCount));
                m_list.ListEntries[rows] = ListEntry{word, definition, 0};
                emit entryRead(rows, trimSpaces(word));
                ++rows;
            }
        },
        [&] { emit entriesRead(kind); },
        [&] {
            if (rows == 0)
                fail(failure::InvalidPropertyValue,
                     QStringLiteral("Invalid property value: the list holds no entries"));
            emit entriesReady(kind);
        });
}

} // namespace lexicard
