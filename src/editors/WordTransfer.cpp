/*
 * Copies words between list documents and turns the result into the bytes of a word list file. A
 * chosen file is classified by its first item or its byte layout; a word list can then be read
 * into a document, entries added to the destination from a source, and the destination encoded.
 * Adding and removing words are each passed to ListDocument as one named step. Saving is left to
 * the caller, who gets the bytes.
 */
#include "editors/WordTransfer.h"

#include "core/Failure.h"
#include "lists/ListFileFormat.h"

#include "lists/ListWriters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <algorithm>
#include <optional>

namespace lexicard {

namespace {

constexpr int RecordBytes = 133;
constexpr int RecordTextBytes = 131; // the word and the definition; then a 16-bit field

// Bytes that no text of an old word list holds: control codes other than tab and the
// line breaks, and the codes Windows-1252 leaves undefined. Zero is fill.
bool isForeignByte(unsigned char b)
{
    if (b == 0 || b == '\t' || b == '\n' || b == '\r')
        return false;
    if (b < 0x20 || b == 0x7f)
        return true;
    return b == 0x81 || b == 0x8d || b == 0x8f || b == 0x90 || b == 0x9d;
}

[[noreturn]] void failTooLong(const QString &what, const ListEntry &entry)
{
    fail(failure::Overflow, QStringLiteral("Overflow: the %1 of \"%2\" is longer than %3 characters")
                                .arg(what, trimSpaces(entry.word).left(40))
                                .arg(MaxListEntries));
}

} // namespace

bool sameListFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QFileInfo fa(a);
    const QFileInfo fb(b);
    // Canonical paths resolve links, but are empty for a file that does not exist, so they are
    // used only when both files do. Otherwise two new files would both give an empty path and seem
    // the same.
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}

bool isPlausibleRecordFile(const QByteArray &bytes)
{
    // Rounds to the nearest whole record, so a cut-off or padded end is accepted: 66 bytes give
    // (66 + 66) / 133 = 0 and are refused, 67 give 1, and 200 give 2.
    const qsizetype records = (bytes.size() + RecordBytes / 2) / RecordBytes;
    if (records < 1 || records > MaxListEntries)
        return false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Offsets 131 and 132 of a record are its 16-bit field, where any byte value can occur, so
        // just the text before them is tested.
        if (i % RecordBytes < RecordTextBytes && isForeignByte(static_cast<unsigned char>(bytes[i])))
            return false;
    }
    return true;
}

ListFileKind listFileKind(const QString &path)
{
    if (!QFileInfo::exists(path))
        return ListFileKind::Missing;
    const QByteArray bytes = readListFile(path);
    ListItemReader items(decodeListBytes(bytes));
    // The order of the tests matters: a file with no items is settled before one is read, and the
    // record check comes last because plain text of 67 bytes or more can pass it.
    if (items.atEnd())
        return ListFileKind::NotAList;
    const QString first = items.readText();
    if (isNumberItem(first))
        return ListFileKind::WordList;
    if (first == QLatin1String("PicList"))
        return ListFileKind::PictureList;
    return isPlausibleRecordFile(bytes) ? ListFileKind::OldRecords : ListFileKind::NotAList;
}

QString notAListMessage(const QString &path)
{
    return QCoreApplication::translate("lexicard::WordTransfer",
                                       "%1 is not a word list, nor a word list of an older "
                                       "version. It has been left as it is.")
        .arg(QDir::toNativeSeparators(path));
}

void readTransferList(ListDocument &list, const QString &path)
{
    ListContent content = list.content();
    content.path = path;
    content.kind = WordListKind;
    content.entries.clear();
    content.entryCount = 0;
    // What was read before a failure stays.
    const auto keep = qScopeGuard([&] {
        content.entryCount = short(content.entries.size());
        list.setContent(content);
    });
    // From here on the guard hands `content` to the list on every exit, by return or by exception;
    // until then `list` keeps what it had.
    ListItemReader items(decodeListBytes(readListFile(path)));
    content.maxWordLength = items.readNumber();
    content.maxDefinitionLength = items.readNumber();
    items.readNumber(); // the count: the pairs themselves are what counts here
    while (!items.atEnd()) {
        if (content.entries.size() >= MaxListEntries)
            fail(failure::SubscriptOutOfRange,
                 QStringLiteral("Subscript out of range: the file holds more than %1 entries")
                     .arg(MaxListEntries));
        const QString word = items.readText();
        const QString definition = items.readText();
        // Appended only once both texts are read, so a pair broken off halfway is not kept.
        content.entries.append(ListEntry{word, definition, 0});
    }
}

void startNewDestination(ListDocument &list)
{
    ListContent content;
    content.path = list.path();
    content.entries = {ListEntry{}};
    list.setContent(content, 0);
}

void transferWords(const ListDocument &source, QList<int> sourceIndices,
                   ListDocument &destination)
{
    // Sorting gives source order whatever the order of selection: {4, 0, 2} is copied as 0, 2, 4.
    // A repeated index stays and copies its entry again.
    std::sort(sourceIndices.begin(), sourceIndices.end());
    // With nothing shown, the placeholder and any removed slots are written over.
    bool anyShown = false;
    for (int i = 0; i < destination.entries().size() && !anyShown; ++i)
        anyShown = destination.isShown(i);
    const int first = anyShown ? int(destination.entries().size()) : 0;
    QList<ListEntry> added;
    std::optional<Failure> failed;
    for (const int index : std::as_const(sourceIndices)) {
        if (index < 0 || index >= source.entries().size()) {
            failed = Failure{failure::SubscriptOutOfRange, QStringLiteral("Subscript out of range")};
            break;
        }
        // `first` counts removed slots too when anything is shown, so they use up room. With a
        // destination two short of the limit, choosing five words adds two and then fails.
        if (first + added.size() >= MaxListEntries) {
            failed = Failure{failure::Overflow,
                             QStringLiteral("Overflow: a list holds at most %1 entries")
                                 .arg(MaxListEntries)};
            break;
        }
        ListEntry entry = source.entries().at(index);
        // The copy starts out live even when its source slot is marked deleted.
        entry.deleted = false;
        added.append(entry);
    }
    // What fitted is put in before the failure is thrown, which is why the loop records it in
    // `failed` instead of throwing at once.
    if (!added.isEmpty())
        destination.putEntries(
            first, added, QCoreApplication::translate("lexicard::WordTransfer", "Transfer Words"));
    if (failed)
        throw *failed;
}

void removeWords(ListDocument &destination, QList<int> indices)
{
    destination.removeEntries(
        indices, QCoreApplication::translate("lexicard::WordTransfer", "Delete Words"));
}

int wordCount(const ListDocument &destination)
{
    int count = 0;
    for (int i = 0; i < destination.entries().size(); ++i) {
        // These tests must stay the same as those in destinationFile(), or the number would no
        // longer match the entries written.
        if (destination.isShown(i) && !trimSpaces(destination.entries().at(i).word).isEmpty())
            ++count;
    }
    return count;
}

QByteArray destinationFile(const ListDocument &destination, bool alphabetical)
{
    // The header's numbers are the longest stored texts, untrimmed, of the entries
    // written; a row without a word is left out of both the count and the file.
    QList<EditorRow> written;
    qsizetype maxWord = 0;
    qsizetype maxDefinition = 0;
    const QList<ListEntry> &entries = destination.entries();
    for (int i = 0; i < entries.size(); ++i) {
        if (!destination.isShown(i))
            continue;
        const ListEntry &entry = entries.at(i);
        if (trimSpaces(entry.word).isEmpty())
            continue;
        if (entry.word.size() > MaxListEntries)
            failTooLong(QStringLiteral("word"), entry);
        if (entry.definition.size() > MaxListEntries)
            failTooLong(QStringLiteral("definition"), entry);
        // Lengths are taken from the text as stored: " cat " counts 5 although its row holds
        // "cat".
        maxWord = std::max(maxWord, entry.word.size());
        maxDefinition = std::max(maxDefinition, entry.definition.size());
        written.append(EditorRow{trimSpaces(entry.word), i});
    }
    if (written.isEmpty())
        return {};
    if (written.size() > MaxListEntries)
        fail(failure::Overflow,
             QStringLiteral("Overflow: a list holds at most %1 entries").arg(MaxListEntries));

    if (alphabetical)
        written = alphabeticalRows(written);
    ListItemWriter out;
    out.number(int(maxWord));
    out.number(int(maxDefinition));
    out.number(int(written.size()));
    // Each row carries its entry's index, so after sorting the definition is still found, and the
    // word comes from the entry, not from the row's trimmed text.
    for (const EditorRow &row : std::as_const(written)) {
        const ListEntry &entry = entries.at(row.index);
        out.text(cleanListText(entry.word));
        out.text(cleanListText(entry.definition));
    }
    return encodeListText(out.content());
}

} // namespace lexicard
