#pragma once

#include "editors/ClipArtGallery.h"

#include <QFutureWatcher>
#include <QImage>
#include <QObject>

#include <memory>

class QComboBox;
class QModelIndex;
class QStandardItem;
class QStandardItemModel;

namespace lexicard {

// What the items of "Select Image"'s picture grid carry.
enum PictureGridRole {
    LibraryCodeRole = Qt::UserRole,     // a library picture's code
    PictureFileRole = Qt::UserRole + 1, // the file shown when the item is chosen
    ClipArtRole = Qt::UserRole + 2,     // true for a drawing of the clip art gallery
};

// The clip art gallery in "Select Image": its categories (the gallery's folders) in a
// drop-down list, its drawings as thumbnails in the finder's picture grid. The gallery
// is read in the background when it is first opened, once for the whole run; the
// thumbnails are drawn in the background too, the ones at the top of the grid first.
class ClipArtBrowser : public QObject
{
    Q_OBJECT
public:
    ClipArtBrowser(QComboBox *categories, QStandardItemModel *grid, QObject *parent);
    ~ClipArtBrowser() override;

    // Starts reading the gallery unless it is read or being read; the box says what is
    // happening, or how to install the gallery when there is none.
    void open();
    bool isInstalled() const { return !m_root.isEmpty(); }
    // Whether the gallery has been read; `contents()` is empty until then.
    bool isReady() const { return m_contents != nullptr; }
    const ClipArtContents &contents() const;

    // The grid holds the drawings of the category in `row` of the box, and nothing else.
    void showCategory(int row);
    // The drawings whose title or file name words match `words`, after what the grid
    // holds (they are a weaker match than the library's names).
    void appendMatches(const QString &words, int limit = 60);

signals:
    // The gallery has been read (the box lists its categories).
    void ready();

private:
    void scanFinished();
    void fillCategories();
    void appendDrawings(const QList<int> &drawings);
    void thumbnailReady(int index);

    QComboBox *m_categories;
    QStandardItemModel *m_grid;
    QString m_root;
    bool m_opened = false;
    std::shared_ptr<const ClipArtContents> m_contents;
    QFutureWatcher<std::shared_ptr<const ClipArtContents>> m_scan;
    // The thumbnails being drawn: for the grid's rows from `m_thumbnailRow`, in order.
    QFutureWatcher<QImage> m_thumbnails;
    QStringList m_thumbnailFiles;
    int m_thumbnailRow = 0;
};

// A drawing made small for the grid: `side` pixels square, its proportions kept,
// transparent around it. Null when the drawing cannot be read. Safe off the GUI thread.
QImage clipArtThumbnail(const QString &path, int side);

} // namespace lexicard
