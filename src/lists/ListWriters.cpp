#include "lists/ListWriters.h"

#include "core/StepTrap.h"
#include "lists/Collation.h"
#include "lists/ListDocument.h"
#include "lists/ListFileFormat.h"

#include <algorithm>
#include <iterator>
#include <QCoreApplication>

namespace lexicard {

namespace {

// What a writer gathers before it writes: the count and the header's length numbers,
// taken from the stored texts before they are cleaned.
struct Tally
{
    // Messages for a first or second text longer than a list holds: %1 the entry's
    // word, %2 the length.
    const char *wordTooLong;
    const char *definitionTooLong;
    int count = 0;
    qsizetype maxWord = 0;
    qsizetype maxDefinition = 0;
    bool tooLong = false;

    void add(const ListEntry &entry)
    {
        // The header's numbers are 16-bit: a longer text, or one entry more than a
        // list can hold, would give a file that cannot be loaded again.
        if (entry.word.size() > MaxListEntries)
            failTooLong(wordTooLong, entry);
        if (entry.definition.size() > MaxListEntries)
            failTooLong(definitionTooLong, entry);
        if (count >= MaxListEntries) {
            tooLong = true;
            fail(failure::Overflow,
                 QCoreApplication::translate("lexicard::ListWriters",
                                             "Overflow: a list holds at most %1 entries")
                     .arg(MaxListEntries));
        }
        ++count;
        maxWord = std::max(maxWord, entry.word.size());
        maxDefinition = std::max(maxDefinition, entry.definition.size());
    }

    [[noreturn]] void failTooLong(const char *message, const ListEntry &entry)
    {
        tooLong = true;
        fail(failure::Overflow, QCoreApplication::translate("lexicard::ListWriters", message)
                                    .arg(trimSpaces(entry.word).left(40))
                                    .arg(MaxListEntries));
    }
};

// The file of `entries` (their texts cleaned as a writer stores them), headed by
// `tally`'s numbers and, for a picture list, its mark.
QString listFileText(const Tally &tally, const QList<ListEntry> &entries, bool pictures)
{
    ListItemWriter out;
    if (pictures)
        out.text(QStringLiteral("PicList"));
    out.number(int(tally.maxWord));
    out.number(int(tally.maxDefinition));
    out.number(tally.count);
    for (const ListEntry &entry : entries) {
        out.text(entry.word);
        out.text(entry.definition);
    }
    return out.content();
}

ListEntry cleaned(const ListEntry &entry)
{
    return ListEntry{cleanListText(entry.word), cleanListText(entry.definition), 0};
}

// Writes `written` to the list's file and keeps it as the list: what a load of the
// file would give, without reading it. A file that could not be written keeps the
// edits in memory and unsaved.
SaveOutcome writeAndKeep(ListDocument &list, StepTrap &trap, const Tally &tally,
                         const QList<ListEntry> &written, bool pictures)
{
    bool done = false;
    trap.step([&] {
        writeListFile(list.path(), encodeListText(listFileText(tally, written, pictures)));
        done = true;
    });
    if (!done)
        return SaveOutcome::Stopped;
    ListContent saved = list.content();
    saved.entries = written;
    saved.kind = pictures ? PictureListKind : WordListKind;
    saved.entryCount = short(tally.count);
    saved.maxWordLength = short(tally.maxWord);
    saved.maxDefinitionLength = short(tally.maxDefinition);
    list.takeSaved(saved);
    return SaveOutcome::Saved;
}

} // namespace

QList<EditorRow> alphabeticalRows(const QList<EditorRow> &rows)
{
    const auto before = [](const EditorRow &a, const EditorRow &b) {
        return compareListTexts(a.text, b.text) < 0;
    };
    // A list saved in alphabetical order loads in that order, with the words added since
    // at its end: only that tail is sorted, then put in its places among the head's rows.
    // The collator is the cost of a save, so this saves comparisons, not moves.
    const auto headEnd = std::is_sorted_until(rows.cbegin(), rows.cend(), before);
    if (headEnd == rows.cend())
        return rows;
    QList<EditorRow> tail(headEnd, rows.cend());
    std::stable_sort(tail.begin(), tail.end(), before);
    QList<EditorRow> sorted;
    sorted.reserve(rows.size());
    auto from = rows.cbegin();
    for (const EditorRow &row : std::as_const(tail)) {
        // After the head's rows equal to it: rows that compare equal keep their order.
        const auto to = std::upper_bound(from, headEnd, row, before);
        std::copy(from, to, std::back_inserter(sorted));
        sorted.append(row);
        from = to;
    }
    std::copy(from, headEnd, std::back_inserter(sorted));
    return sorted;
}

SaveOutcome saveWordList(ListDocument &list, const QList<EditorRow> &rows, bool alphabetical)
{
    if (!list.hasPath())
        return SaveOutcome::NoFile;
    // A row whose entry index lies past the list is left out without a word, both
    // from the count and from the file, so the two still agree.
    StepTrap trap(QStringLiteral("WordLists.SaveDatabase"), list.failures(), TrapStyle::Ask,
                  [](const Failure &f) -> std::optional<TrapAction> {
                      if (f.number == failure::SubscriptOutOfRange)
                          return TrapAction::GoOn;
                      return std::nullopt;
                  });

    QList<EditorRow> sortList;
    // Only an alphabetical save reads the sorted rows.
    if (alphabetical && !trap.step([&] { sortList = alphabeticalRows(rows); }))
        return SaveOutcome::Stopped;

    Tally tally{QT_TRANSLATE_NOOP("lexicard::ListWriters",
                                  "Overflow: the word of \"%1\" is longer than %2 characters"),
                QT_TRANSLATE_NOOP("lexicard::ListWriters",
                                  "Overflow: the definition of \"%1\" is longer than %2 characters")};
    for (const EditorRow &row : rows) {
        const bool goOn = trap.step([&] {
            const ListEntry &entry = list.entryAt(row.index);
            if (!trimSpaces(entry.word).isEmpty())
                tally.add(entry);
        });
        // A header that does not match the entries would spoil the file: a text or
        // a list too long for it ends the save, whatever the answer, and keeps the edits.
        if (!goOn || tally.tooLong)
            return SaveOutcome::Stopped;
    }

    if (tally.count == 0)
        return SaveOutcome::NothingToSave;

    QList<ListEntry> written;
    written.reserve(tally.count);
    for (const EditorRow &row : alphabetical ? sortList : rows) {
        if (!trap.step([&] {
                const ListEntry &entry = list.entryAt(row.index);
                if (!trimSpaces(entry.word).isEmpty())
                    written.append(cleaned(entry));
            }))
            return SaveOutcome::Stopped;
    }
    return writeAndKeep(list, trap, tally, written, false);
}

SaveOutcome savePictureList(ListDocument &list)
{
    if (!list.hasPath())
        return SaveOutcome::NoFile;
    StepTrap trap(QStringLiteral("PictureLists.SavePictureList"), list.failures());

    const auto counts = [](const ListEntry &entry) {
        return !entry.deleted && !trimSpaces(entry.word).isEmpty();
    };

    Tally tally{QT_TRANSLATE_NOOP("lexicard::ListWriters",
                                  "Overflow: the caption of \"%1\" is longer than %2 characters"),
                QT_TRANSLATE_NOOP("lexicard::ListWriters",
                                  "Overflow: the picture path of \"%1\" is longer than %2 characters")};
    trap.step([&] {
        for (const ListEntry &entry : list.entries()) {
            if (counts(entry))
                tally.add(entry);
        }
    });
    if (tally.tooLong)
        return SaveOutcome::Stopped;

    if (tally.count == 0)
        return SaveOutcome::NothingToSave;

    QList<ListEntry> written;
    written.reserve(tally.count);
    for (const ListEntry &entry : list.entries()) {
        if (counts(entry))
            written.append(cleaned(entry));
    }
    return writeAndKeep(list, trap, tally, written, true);
}

void writeWordListFile(const QString &path, const QList<ListEntry> &entries)
{
    Tally tally{QT_TRANSLATE_NOOP("lexicard::ListWriters",
                                  "Overflow: the word of \"%1\" is longer than %2 characters"),
                QT_TRANSLATE_NOOP("lexicard::ListWriters",
                                  "Overflow: the definition of \"%1\" is longer than %2 characters")};
    for (const ListEntry &entry : entries)
        tally.add(entry);
    QList<ListEntry> written;
    for (const ListEntry &entry : entries)
        written.append(cleaned(entry));
    writeListFile(path, encodeListText(listFileText(tally, written, false)));
}

void writePictureListFile(const QString &path, const QList<ListEntry> &entries)
{
    Tally tally{QT_TRANSLATE_NOOP("lexicard::ListWriters",
                                  "Overflow: the caption of \"%1\" is longer than %2 characters"),
                QT_TRANSLATE_NOOP("lexicard::ListWriters",
                                  "Overflow: the picture path of \"%1\" is longer than %2 characters")};
    for (const ListEntry &entry : entries)
        tally.add(entry);
    QList<ListEntry> written;
    for (const ListEntry &entry : entries)
        written.append(cleaned(entry));
    writeListFile(path, encodeListText(listFileText(tally, written, true)));
}

} // namespace lexicard
