#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace lexicard {

struct ListEntry
{
    QString Word;       // the word, or a picture's caption
    QString Definition; // the definition, or the picture file's full path
    short Deleted = 0;  // 0 live, -1 deleted by an editor
};

enum ListKindValue : short { WordListKind = 0, PictureListKind = 1 };

// The windows that show the open list. LoadDatabase and the readers tell every
// registered view what changed; each window overrides what it shows.
class ListViews
{
public:
    virtual ~ListViews() = default;
    virtual void resetWordListEditor() {}
    virtual void clearEditorLists() {}
    virtual void clearEditorTexts() {}
    virtual void addWordListRow(const QString & /*trimmedWord*/, int /*index*/) {}
    virtual void addPictureListRow(const QString & /*trimmedCaption*/, int /*index*/) {}
    virtual void selectFirstWordListRow() {}
    virtual void selectFirstPictureListRow() {}
    virtual void hideWordListEditor() {}
    virtual void hidePictureListEditor() {}
    virtual void hideWordTransfer() {}
    virtual void setReplaceChecksEnabled(bool /*enabled*/) {}
    // "PicList" read: picture list menus; otherwise word list menus.
    virtual void showListMenus(short /*kind*/) {}
    virtual void setPathLabels(const QString & /*path*/) {}
    // Count label and the four print option captions, after every load.
    virtual void showCountAndCaptions(short /*kind*/, short /*entryCount*/) {}
    virtual void disablePreview() {}
    // SavePictureList found nothing to save.
    virtual void showWelcome() {}
};

// The one open list of the program.
class OpenList
{
public:
    QList<ListEntry> ListEntries;
    short EntryCount = 0;
    short ListKind = WordListKind;
    QString CurrentListPath;
    short MaxWordLength = 0;
    short MaxDefinitionLength = 0;
    short ListChanged = 0;

    // The entry at `index`; fails with "Subscript out of range" outside ListEntries.
    const ListEntry &entryAt(int index) const;

    void addView(ListViews *view);
    void removeView(ListViews *view);

    // Loads CurrentListPath and brings every view up to date. A file that does not
    // exist gives an empty list of the kind loaded before, silently.
    void LoadDatabase();

    // Puts the word list editor back into its browse state with nothing shown.
    void ResetWordListEditor();

    // Tells every registered view, in the order they were added.
    void tellViews(const std::function<void(ListViews &)> &tell) const;

private:
    // The two readers; LoadDatabase calls them after telling the kind from `text`.
    void OpenWordList(const QString &text);
    void OpenPicList(const QString &text);
    void readList(short kind, const QString &text);

    QList<ListViews *> m_views;
};

OpenList &openList();

} // namespace lexicard
