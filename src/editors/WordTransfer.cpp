#include "editors/WordTransfer.h"

#include "core/Failure.h"
#include "lists/ListFileFormat.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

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
                                .arg(what, trimSpaces(entry.Word).left(40))
                                .arg(MaxListEntries));
}

} // namespace

QString &DestinationListPath()
{
    static QString path;
    return path;
}

bool sameListFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QFileInfo fa(a);
    const QFileInfo fb(b);
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}

bool isPlausibleRecordFile(const QByteArray &bytes)
{
    const qsizetype records = (bytes.size() + RecordBytes / 2) / RecordBytes;
    if (records < 1 || records > MaxListEntries)
        return false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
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
    return QDir::toNativeSeparators(path) +
           QStringLiteral(" is not a word list, nor a word list of an older version. It has "
                          "been left as it is.");
}

void WordTransfer::readWordList(const QString &path, QList<ListEntry> &entries,
                                QList<EditorRow> &rows)
{
    entries.clear();
    rows.clear();
    ListItemReader items(decodeListBytes(readListFile(path)));
    items.readNumber(); // longest word
    items.readNumber(); // longest definition
    items.readNumber(); // the count: the pairs themselves are what counts here
    while (!items.atEnd()) {
        if (entries.size() >= MaxListEntries)
            fail(failure::SubscriptOutOfRange,
                 QStringLiteral("Subscript out of range: the file holds more than %1 entries")
                     .arg(MaxListEntries));
        const QString word = items.readText();
        const QString definition = items.readText();
        rows.append(EditorRow{trimSpaces(word), int(entries.size())});
        entries.append(ListEntry{word, definition, 0});
    }
}

void WordTransfer::readSource(const QString &path)
{
    readWordList(path, SourceEntries, sourceRows);
}

void WordTransfer::readDestination(const QString &path)
{
    readWordList(path, DestinationEntries, destinationRows);
}

void WordTransfer::clearSource()
{
    SourceEntries.clear();
    sourceRows.clear();
}

void WordTransfer::startNewDestination()
{
    DestinationEntries = {ListEntry{}};
    destinationRows.clear();
}

void WordTransfer::add(QList<int> sourcePositions)
{
    std::sort(sourcePositions.begin(), sourcePositions.end());
    // With nothing shown, the placeholder and any removed slots are written over.
    if (destinationRows.isEmpty())
        DestinationEntries.clear();
    for (const int position : std::as_const(sourcePositions)) {
        if (position < 0 || position >= sourceRows.size())
            fail(failure::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
        if (DestinationEntries.size() >= MaxListEntries)
            fail(failure::Overflow,
                 QStringLiteral("Overflow: a list holds at most %1 entries").arg(MaxListEntries));
        const EditorRow &row = sourceRows.at(position);
        if (row.index < 0 || row.index >= SourceEntries.size())
            fail(failure::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
        ListEntry entry = SourceEntries.at(row.index);
        entry.Deleted = 0;
        destinationRows.append(EditorRow{row.text, int(DestinationEntries.size())});
        DestinationEntries.append(entry);
    }
}

void WordTransfer::remove(QList<int> positions)
{
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    QList<EditorRow> kept;
    kept.reserve(destinationRows.size() - positions.size());
    auto next = positions.cbegin();
    for (qsizetype i = 0; i < destinationRows.size(); ++i) {
        const EditorRow &row = destinationRows.at(i);
        if (next != positions.cend() && *next == i) {
            ++next;
            if (row.index >= 0 && row.index < DestinationEntries.size())
                DestinationEntries[row.index].Deleted = -1;
            continue;
        }
        kept.append(row);
    }
    destinationRows = std::move(kept);
}

int WordTransfer::wordCount() const
{
    int count = 0;
    for (const EditorRow &row : destinationRows) {
        if (!trimSpaces(DestinationEntries.value(row.index).Word).isEmpty())
            ++count;
    }
    return count;
}

QByteArray WordTransfer::destinationFile(bool alphabetical) const
{
    // The header's numbers are the longest stored texts, untrimmed, of the entries
    // written; a row without a word is left out of both the count and the file.
    QList<EditorRow> written;
    written.reserve(destinationRows.size());
    qsizetype maxWord = 0;
    qsizetype maxDefinition = 0;
    for (const EditorRow &row : destinationRows) {
        if (row.index < 0 || row.index >= DestinationEntries.size())
            fail(failure::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
        const ListEntry &entry = DestinationEntries.at(row.index);
        if (trimSpaces(entry.Word).isEmpty())
            continue;
        if (entry.Word.size() > MaxListEntries)
            failTooLong(QStringLiteral("word"), entry);
        if (entry.Definition.size() > MaxListEntries)
            failTooLong(QStringLiteral("definition"), entry);
        maxWord = std::max(maxWord, entry.Word.size());
        maxDefinition = std::max(maxDefinition, entry.Definition.size());
        written.append(row);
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
    for (const EditorRow &row : std::as_const(written)) {
        const ListEntry &entry = DestinationEntries.at(row.index);
        out.text(cleanListText(entry.Word));
        out.text(cleanListText(entry.Definition));
    }
    return encodeListText(out.content());
}

} // namespace lexicard
