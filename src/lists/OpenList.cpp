/*
 * Loads a list file into the one shared OpenList and keeps the registered views in step with it.
 * LoadDatabase reads the bytes, clears the former list and chooses the kind by the file's first
 * text; readList then takes the header and the pairs of texts. Both split their work into steps
 * run by an ErrorTrap, and local variables carry the outcome of one step to the later ones.
 */
#include "lists/OpenList.h"

#include "core/ErrorTrap.h"
#include "lists/ListFileFormat.h"

namespace lexicard {

namespace {

// The first text of a picture list; a file that starts with anything else is read as a word list.
const QString picListMark = QStringLiteral("PicList");

} // namespace

OpenList &openList()
{
    // Built on the first call and shared by all callers, so its entries and views are program-wide
    // state.
    static OpenList list;
    return list;
}

const ListEntry &OpenList::entryAt(int index) const
{
    if (index < 0 || index >= ListEntries.size())
        fail(failure::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    return ListEntries.at(index);
}

// Null and repeated views are ignored, so each is told once. The list does not delete its views:
// one must be removed before it is destroyed.
void OpenList::addView(ListViews *view)
{
    if (view && !m_views.contains(view))
        m_views.append(view);
}

void OpenList::removeView(ListViews *view)
{
    m_views.removeAll(view);
}

void OpenList::tellViews(const std::function<void(ListViews &)> &tell) const
{
    const QList<ListViews *> views = m_views; // a view may unregister while told
    // A view that another one unregisters during this loop is still told this time, so it must
    // still exist.
    for (ListViews *view : views)
        tell(*view);
}

void OpenList::ResetWordListEditor()
{
    tellViews([](ListViews &v) { v.resetWordListEditor(); });
}

void OpenList::LoadDatabase()
{
    bool missing = false;
    ErrorTrap trap(QStringLiteral("Lexicard.LoadDatabase"), TrapStyle::Ask,
                   [&missing](const Failure &f) -> std::optional<TrapAction> {
                       // Only a missing file is answered here; an empty answer leaves other
                       // failures to the trap.
                       if (f.number != failure::FileNotFound)
                           return std::nullopt;
                       missing = true; // a new list begins this way
                       return TrapAction::GoOn;
                   });

    QByteArray bytes;
    bool read = false;
    const bool loaded = trap.run(
        [&] { ResetWordListEditor(); },
        [&] {
            bytes = readListFile(CurrentListPath);
            // Reached only when the read did not fail, so a later step does not mistake empty
            // bytes for a list.
            read = true;
        },
        [&] {
            MaxWordLength = 0;
            MaxDefinitionLength = 0;
            EntryCount = 0;
            // Nothing of the list loaded before may stay under this path, even when
            // this file turns out unreadable.
            ListEntries = {ListEntry{}};
            tellViews([](ListViews &v) { v.clearEditorLists(); });
        },
        [&] {
            if (missing) {
                ListEntries = {ListEntry{}};
                tellViews([](ListViews &v) { v.clearEditorTexts(); });
            } else if (read) {
                const QString text = decodeListBytes(bytes);
                bytes.clear();
                // This reader only looks at the first text. readList gets the whole text and
                // starts again from its beginning.
                ListItemReader items(text);
                if (items.readText() == picListMark) {
                    OpenPicList(text);
                    tellViews([](ListViews &v) { v.showListMenus(PictureListKind); });
                } else {
                    OpenWordList(text);
                    tellViews([](ListViews &v) { v.showListMenus(WordListKind); });
                }
            }
        },
        [&] { tellViews([this](ListViews &v) { v.setPathLabels(CurrentListPath); }); },
        [&] { tellViews([this](ListViews &v) { v.showCountAndCaptions(ListKind, EntryCount); }); },
        [&] { tellViews([](ListViews &v) { v.disablePreview(); }); });
    // Set after the views are filled, so a change they cause to this mark meanwhile does not count
    // as an edit.
    if (loaded)
        ListChanged = 0;
}

void OpenList::OpenWordList(const QString &text)
{
    readList(WordListKind, text);
}

void OpenList::OpenPicList(const QString &text)
{
    readList(PictureListKind, text);
}

// Reads both kinds, which differ only in the leading mark and the views told. A word list with the
// header 3, 6, 1 followed by "cat" and "animal" fills entry 0 and ends with `rows` at 1.
void OpenList::readList(short kind, const QString &text)
{
    const bool pictures = kind == PictureListKind;
    ErrorTrap trap(pictures ? QStringLiteral("Lexicard.OpenPicList")
                            : QStringLiteral("Lexicard.OpenWordList"));
    ListItemReader items(text);

    // Pairs stored so far: the next entry to fill, and for the last step the sign of whether there
    // is a row to select.
    int rows = 0;
    trap.run(
        [&] {
            if (pictures) {
                tellViews([](ListViews &v) {
                    v.hideWordListEditor();
                    v.hideWordTransfer();
                });
            } else {
                tellViews([](ListViews &v) { v.hidePictureListEditor(); });
            }
            ListKind = kind;
        },
        [&] {
            // A header that cannot be read leaves no entries, so the pairs that
            // follow are not taken into a list of another size.
            ListEntries.clear();
            // The mark has to be consumed again, or it would be taken for the first header number.
            if (pictures)
                items.readText(); // "PicList"
            MaxWordLength = items.readNumber();
            MaxDefinitionLength = items.readNumber();
            const short count = items.readNumber();
            EntryCount = count;
            // EntryCount already holds the number, so a refused zero or negative count is still
            // what LoadDatabase passes to the views.
            if (count < 1)
                fail(failure::SubscriptOutOfRange,
                     QStringLiteral("Subscript out of range: the list says it holds %1 entries")
                         .arg(count));
            // Entries are made up front from the count; if the file ends early, the remaining ones
            // stay empty.
            ListEntries.resize(count);
        },
        [&] {
            while (!items.atEnd()) {
                const QString word = items.readText();
                const QString definition = items.readText();
                // Checked before storing: with a count of 2, a third pair fails here while the
                // first two stay in the list and the views.
                if (rows >= ListEntries.size())
                    fail(failure::SubscriptOutOfRange,
                         QStringLiteral("Subscript out of range: the file holds more entries "
                                        "than its count of %1")
                             .arg(EntryCount));
                ListEntries[rows] = ListEntry{word, definition, 0};
                // Views get the trimmed word, while the entry keeps the text as read; the index
                // ties the row to its entry.
                const QString shown = trimSpaces(word);
                const int index = rows;
                if (pictures)
                    tellViews([&](ListViews &v) { v.addPictureListRow(shown, index); });
                else
                    tellViews([&](ListViews &v) { v.addWordListRow(shown, index); });
                ++rows;
            }
        },
        [&] {
            // Replacing the word inside its definition applies to word lists only.
            tellViews([&](ListViews &v) { v.setReplaceChecksEnabled(!pictures); });
        },
        [&] {
            // Selecting the first row needs one to exist, so a list without pairs fails instead.
            if (rows == 0)
                fail(failure::InvalidPropertyValue,
                     QStringLiteral("Invalid property value: the list holds no entries"));
            if (pictures)
                tellViews([](ListViews &v) { v.selectFirstPictureListRow(); });
            else
                tellViews([](ListViews &v) { v.selectFirstWordListRow(); });
        });
}

} // namespace lexicard
