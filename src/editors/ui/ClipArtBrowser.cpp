/*
 * Fills a category box and a thumbnail grid from a clip art gallery without blocking the window.
 * Opening starts, or joins, a background scan of the gallery; when it finishes, the categories are
 * listed, and showing one or searching appends drawings to the grid. Rows appear at once, with a
 * blank icon where no thumbnail is cached, while the others are drawn on worker threads and arrive
 * one by one. Scans and thumbnails are shared between browsers through statics that belong to the
 * GUI thread.
 */
#include "editors/ui/ClipArtBrowser.h"

#include "pictures/Pictures.h"

#include <QCache>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStandardItemModel>
#include <QtConcurrent>

namespace lexicard {

namespace {

constexpr int ThumbnailSide = 48;

using Scan = QFuture<std::shared_ptr<const ClipArtContents>>;

// One reading of a gallery for the whole run, shared by every finder (GUI thread only).
Scan scanOf(const QString &root)
{
    // The future itself is stored, so a second browser opening during the scan joins it, and one
    // opening later gets the finished result. A gallery changed on disk is not read again during
    // the run.
    static QHash<QString, Scan> scans;
    auto found = scans.constFind(root);
    if (found != scans.constEnd())
        return *found;
    Scan scan = QtConcurrent::run([root] {
        return std::shared_ptr<const ClipArtContents>(
            std::make_shared<ClipArtContents>(scanClipArt(root)));
    });
    scans.insert(root, scan);
    return scan;
}

// Thumbnails drawn before, by file (GUI thread only); a few thousand at most.
QCache<QString, QImage> &thumbnailCache()
{
    // Each image costs 1, so the limit is 3000 images. The cache owns them and may delete some on
    // an insert, so a pointer from object() must not be kept across one.
    static QCache<QString, QImage> cache(3000);
    return cache;
}

const QIcon &blankIcon()
{
    static const QIcon icon = [] {
        QPixmap blank(ThumbnailSide, ThumbnailSide);
        blank.fill(Qt::transparent);
        return QIcon(blank);
    }();
    return icon;
}

QIcon iconOf(const QImage &image)
{
    return image.isNull() ? blankIcon() : QIcon(QPixmap::fromImage(image));
}

QString categoryCaption(const QString &category, qsizetype count)
{
    if (category.isEmpty())
        return ClipArtBrowser::tr("(not in a category) (%L1)").arg(count);
    // Only the last part of the path is shown, indented by four spaces per '/':
    // "animals/birds/owls" has depth 2 and gets eight.
    const qsizetype depth = category.count(u'/');
    const QString name = readableClipArtName(category.section(u'/', -1));
    return QString(depth * 4, u' ') + QStringLiteral("%1 (%L2)").arg(name).arg(count);
}

} // namespace

// Also called on worker threads, so it draws on a QImage; QPixmap belongs to the GUI thread, where
// iconOf() converts the result.
QImage clipArtThumbnail(const QString &path, int side)
{
    try {
        const PicturePtr picture = loadPicture(path);
        QSizeF natural = picture->naturalSizeTwips();
        if (natural.isEmpty())
            natural = QSizeF(side, side);
        // Scaled to fit and centred: 2000 × 1000 twips in a side of 48 becomes 48 × 24, drawn 12
        // from the top. A picture with an empty natural size is taken as square.
        const QSizeF fitted = natural.scaled(side, side, Qt::KeepAspectRatio);
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        picture->draw(
            painter,
            QRectF(QPointF((side - fitted.width()) / 2, (side - fitted.height()) / 2), fitted));
        return image;
    } catch (...) {
        // A drawing that cannot be read shows no thumbnail; choosing it says why.
        return {};
    }
}

ClipArtBrowser::ClipArtBrowser(QComboBox *categories, QStandardItemModel *grid, QObject *parent)
    : QObject(parent), m_categories(categories), m_grid(grid)
{
    m_categories->setEnabled(false);
    connect(&m_scan, &QFutureWatcherBase::finished, this, &ClipArtBrowser::scanFinished);
    connect(&m_thumbnails, &QFutureWatcherBase::resultReadyAt, this,
            &ClipArtBrowser::thumbnailReady);
    // The grid emptied (a new search): its thumbnails are no longer wanted.
    connect(m_grid, &QAbstractItemModel::modelReset, this, [this] { m_thumbnails.cancel(); });
}

ClipArtBrowser::~ClipArtBrowser()
{
    // Drops the thumbnails not yet started; one being drawn may still finish, as it uses nothing
    // of this object.
    m_thumbnails.cancel();
}

const ClipArtContents &ClipArtBrowser::contents() const
{
    static const ClipArtContents none;
    return m_contents ? *m_contents : none;
}

void ClipArtBrowser::open()
{
    if (m_opened)
        return;
    m_opened = true;
    m_root = clipArtDirectory();
    if (m_root.isEmpty()) {
        m_categories->setPlaceholderText(tr("Install the openclipart-svg package"));
        m_categories->setToolTip(tr("Install the openclipart-svg package for a "
                                    "gallery of public domain drawings"));
        return;
    }
    m_categories->setPlaceholderText(tr("Reading the clip art gallery..."));
    // A future that is already finished still makes the watcher emit finished(), so a browser
    // joining a completed scan is filled the same way.
    m_scan.setFuture(scanOf(m_root));
}

void ClipArtBrowser::scanFinished()
{
    if (m_scan.future().isCanceled())
        return;
    m_contents = m_scan.result();
    fillCategories();
    emit ready();
}

void ClipArtBrowser::fillCategories()
{
    m_categories->clear();
    const ClipArtContents &gallery = *m_contents;
    for (const QString &category : gallery.categories) {
        const qsizetype count = gallery.drawingsIn(category).size();
        m_categories->addItem(categoryCaption(category, count), category);
        m_categories->setItemData(m_categories->count() - 1,
                                  category.isEmpty() ? QDir::toNativeSeparators(gallery.root)
                                                     : readableClipArtName(category).replace(
                                                           u'/', QStringLiteral(" \u203a ")),
                                  Qt::ToolTipRole);
    }
    // A combo box selects the first item added to it; undoing that lets the placeholder show.
    m_categories->setCurrentIndex(-1);
    const bool any = m_categories->count() > 0;
    m_categories->setEnabled(any);
    m_categories->setPlaceholderText(any ? tr("Choose a category")
                                         : tr("The gallery has no public domain "
                                              "drawings"));
    m_categories->setToolTip(
        gallery.leftOut == 0
            ? tr("Public domain drawings of the openclipart-svg package")
            : tr("Public domain drawings of the openclipart-svg package (%L1 "
                 "drawings whose metadata does not say public domain are left out)")
                  .arg(gallery.leftOut));
}

void ClipArtBrowser::showCategory(int row)
{
    // clear() resets the model, which also cancels the thumbnails under way through the connection
    // made in the constructor. A row of -1 just empties the grid.
    m_grid->clear();
    if (!m_contents || row < 0 || row >= m_categories->count())
        return;
    appendDrawings(m_contents->drawingsIn(m_categories->itemData(row).toString()));
}

void ClipArtBrowser::appendMatches(const QString &words, int limit)
{
    if (m_contents)
        appendDrawings(m_contents->search(words, limit));
}

void ClipArtBrowser::appendDrawings(const QList<int> &drawings)
{
    m_thumbnails.cancel();
    m_thumbnailFiles.clear();
    // Taken before the rows are added: result i of this batch belongs to row m_thumbnailRow + i.
    m_thumbnailRow = m_grid->rowCount();
    const QDir root(m_contents->root);
    QList<QStandardItem *> items;
    items.reserve(drawings.size());
    for (const int index : drawings) {
        const ClipArtDrawing &drawing = m_contents->drawings.at(index);
        auto *item = new QStandardItem(drawing.title);
        item->setData(drawing.path, PictureFileRole);
        item->setData(true, ClipArtRole);
        item->setToolTip(drawing.title + u'\n' +
                         QDir::toNativeSeparators(root.relativeFilePath(drawing.path)));
        const QImage *known = thumbnailCache().object(drawing.path);
        item->setIcon(known ? iconOf(*known) : blankIcon());
        items << item;
        m_thumbnailFiles << drawing.path;
    }
    // Added at once: a grid told of each row alone lays itself out again every time.
    m_grid->invisibleRootItem()->appendRows(items);
    // Cached drawings keep an empty place in the list so that positions still match rows. With
    // three drawings from row 20 and the second cached, the list is a, "", c, and result 2 goes to
    // row 22.
    QStringList wanted;
    for (const QString &file : std::as_const(m_thumbnailFiles))
        wanted << (thumbnailCache().contains(file) ? QString() : file);
    m_thumbnailFiles = wanted;
    // Drawn in device pixels: at a ratio of 1.5 the side is 72, and thumbnailReady() sets that
    // ratio on the image so that it measures 48 again.
    const int side = qRound(ThumbnailSide * qApp->devicePixelRatio());
    m_thumbnails.setFuture(QtConcurrent::mapped(wanted, [side](const QString &file) {
        return file.isEmpty() ? QImage() : clipArtThumbnail(file, side);
    }));
}

void ClipArtBrowser::thumbnailReady(int index)
{
    if (index < 0 || index >= m_thumbnailFiles.size() || m_thumbnailFiles.at(index).isEmpty())
        return;
    const QString file = m_thumbnailFiles.at(index);
    QImage image = m_thumbnails.resultAt(index);
    image.setDevicePixelRatio(qApp->devicePixelRatio());
    // A null image is stored as well, so a drawing that could not be read is not tried again while
    // it stays in the cache.
    thumbnailCache().insert(file, new QImage(image));
    // The grid may have changed since: the row must still show this drawing.
    QStandardItem *item = m_grid->item(m_thumbnailRow + index);
    if (item && item->data(ClipArtRole).toBool() && item->data(PictureFileRole).toString() == file)
        item->setIcon(iconOf(image));
}

} // namespace lexicard
