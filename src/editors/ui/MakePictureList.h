#pragma once

#include "editors/PictureListMaker.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;

namespace lexicard {

class ListDocument;

// "Make a Picture List": every word of a word list with its best picture from the
// library and a few others. The person swaps a picture for another, removes a word,
// picks a file by hand or edits a word (which looks for its pictures again), then
// saves an ordinary picture list with its pictures in a "pictures" folder beside it.
class MakePictureList : public QDialog
{
    Q_OBJECT
public:
    // `words` of the list at `sourceList` (whose language the pictures are named in).
    MakePictureList(const QStringList &words, const QString &sourceList, QWidget *parent = nullptr);

    const QList<PictureListItem> &items() const { return m_items; }
    QString language() const;
    void setLanguage(const QString &locale);
    void setOutlines(bool outlines);

    // The row's picture becomes its `alternative`-th other picture, and the other way round.
    void swapPicture(int row, int alternative);
    // A file picked through the file dialog in place of the library's picture.
    void choosePictureFile(int row);
    void removeWord(int row);
    void setWord(int row, const QString &word);
    // Asks for the new list's file and writes it with its pictures. True when written.
    bool save();

    QTableWidget *table() const { return m_table; }

signals:
    // A picture list was written at `path`.
    void pictureListSaved(const QString &path);

private:
    void matchAll();
    void showRow(int row);
    PictureStyle style() const;

    QString m_sourceList;
    QList<PictureListItem> m_items;
    QTableWidget *m_table = nullptr;
    QComboBox *m_language = nullptr;
    QCheckBox *m_outlines = nullptr;
    QLabel *m_summary = nullptr;
    bool m_filling = false;
};

// Opens "Make a Picture List" on the words of `list` (or, when it holds none, of a word
// list the person names), window-modal over `parent`, deleted when closed. Nullptr when
// there are no words or no library (the person is told).
MakePictureList *makePictureListFrom(const ListDocument &list, QWidget *parent);

} // namespace lexicard
