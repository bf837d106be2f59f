/*
 * Lets the person pick a picture in a modeless dialog, either from folders on disk or from a grid
 * of library pictures and clip art. On the folder side, m_folder is the current folder, and
 * setFolder() keeps the tree, the file list and the places box in step with it. On the grid side,
 * m_results holds either the finds of a search or one gallery category, and starting one clears
 * the other. A pick loads the picture, sends locationPicked before picturePicked and hides the
 * dialog. As it is hidden and not destroyed, folder and search last until the next showing, when
 * showFinder() refreshes places and languages.
 */
#include "editors/ui/PictureFinder.h"

#include "core/ErrorTrap.h"
#include "editors/PictureFiles.h"
#include "editors/PictureLibrary.h"
#include "editors/PictureListMaker.h"
#include "editors/ui/ClipArtBrowser.h"
#include "editors/ui/LibraryLanguageBox.h"
#include "editors/ui/PictureBox.h"
#include "editors/ui/PictureListLayout.h"
#include "lists/ListDocument.h"
#include "pictures/PicturePaths.h"
#include "pictures/Pictures.h"
#include "widgets/Centre.h"
#include "widgets/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStorageInfo>
#include <QTreeView>

namespace lexicard {

PictureFinder::PictureFinder(const ListDocument &list, QWidget *editor)
    : QDialog(editor), m_document(list)
{
    setObjectName(QStringLiteral("ImageFind"));
    setWindowTitle(tr("Select Image"));
    setModal(false);
    m_controls.build(this, layout::imageFind(), "lexicard::PictureFinder");
    setMinimumSize(twips::toPixels(layout::imageFindSize()));
    const controls::ControlSet &c = m_controls;
    m_preview = c.get<PictureBox>(QStringLiteral("Image1"));
    // Read right after the controls are built, while the box still has its designed size.
    m_preview->setDesignSize(m_preview->size());
    m_places = c.get<QComboBox>(QStringLiteral("Drive1"));
    m_tree = c.get<QTreeView>(QStringLiteral("Dir1"));
    m_fileList = c.get<QListView>(QStringLiteral("File1"));
    m_supported = c.get<QRadioButton>(QStringLiteral("ImageFilesOption"));
    auto *ok = c.get<QPushButton>(QStringLiteral("OKCommand"));
    ok->setDefault(true);
    m_supported->setChecked(true);

    // Two models are used because the tree shows folders only and the list files only, and the
    // name patterns must apply to the files alone.
    m_dirs = new QFileSystemModel(this);
    m_dirs->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_dirs->setRootPath(QDir::rootPath());
    // setModel gives a view a new selection model, so the connections to selectionModel() further
    // down must come after it. The same holds for the file list and the picture grid.
    m_tree->setModel(m_dirs);
    // Leaves the name column only; the file system model also has columns for size, type and date.
    for (int column = 1; column < m_dirs->columnCount(); ++column)
        m_tree->hideColumn(column);
    m_tree->setHeaderHidden(true);

    m_files = new QFileSystemModel(this);
    m_files->setFilter(QDir::Files | QDir::NoDotAndDotDot);
    // Names that do not match are left out, not shown greyed.
    m_files->setNameFilterDisables(false);
    m_fileList->setModel(m_files);
    m_fileList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Called directly because the option was checked before its toggled signal is connected.
    patternChanged();
    // The folder tree reads folders as they are opened; show the current folder once
    // the folders above it are read.
    connect(m_dirs, &QFileSystemModel::directoryLoaded, this, [this](const QString &loaded) {
        if (m_folder.startsWith(loaded))
            revealFolder();
    });

    setTabOrder(m_places, m_tree);
    setTabOrder(m_tree, m_fileList);
    setTabOrder(m_fileList, ok);

    // activated is sent only when the person chooses, so setCurrentIndex calls from code do not
    // come back as a choice.
    connect(m_places, &QComboBox::activated, this, &PictureFinder::placeChosen);
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &PictureFinder::folderChosen);
    // One of the two file options is enough to watch, as toggled is sent both when it goes on and
    // when it goes off.
    connect(m_supported, &QRadioButton::toggled, this, &PictureFinder::patternChanged);
    // A click on a new file arrives twice: first quietly through the selection change below, then
    // here, where a failure is reported and the location is sent.
    connect(m_fileList, &QListView::clicked, this,
            [this](const QModelIndex &index) { previewFile(index.data().toString()); });
    // Moving through the files with the arrow keys shows each; a file that is no picture
    // just leaves the box empty, as reading through a folder is no mistake.
    connect(m_fileList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected) {
                if (!selected.indexes().isEmpty())
                    previewQuietly(pickedPath(selected.indexes().front().data().toString()));
            });
    connect(m_fileList, &QListView::doubleClicked, this,
            [this](const QModelIndex &index) { pickFile(index.data().toString()); });
    // From the keyboard: arrows choose a file, Enter reaches OK, the default button.
    connect(ok, &QPushButton::clicked, this, &PictureFinder::pickChosenFile);
    connect(c.get<QPushButton>(QStringLiteral("CancelCommand")), &QPushButton::clicked, this,
            &PictureFinder::cancel);

    m_search = c.get<QLineEdit>(QStringLiteral("LibrarySearch"));
    m_language = c.get<QComboBox>(QStringLiteral("LibraryLanguage"));
    m_outlines = c.get<QCheckBox>(QStringLiteral("OutlineCheck"));
    m_pictures = c.get<QListView>(QStringLiteral("LibraryPictures"));
    // Shared with ClipArtBrowser, which is given this model too. Data roles on each item tell
    // library pictures from gallery drawings and hold the file to preview.
    m_results = new QStandardItemModel(this);
    m_pictures->setModel(m_results);
    m_pictures->setViewMode(QListView::IconMode);
    m_pictures->setIconSize(QSize(48, 48));
    m_pictures->setGridSize(QSize(88, 80));
    m_pictures->setResizeMode(QListView::Adjust);
    // Static keeps the pictures from being dragged about in the grid.
    m_pictures->setMovement(QListView::Static);
    m_pictures->setUniformItemSizes(true);
    m_pictures->setWordWrap(true);
    m_pictures->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_search->setClearButtonEnabled(true);
    m_search->setPlaceholderText(tr("a word, such as apple"));
    const bool library = PictureLibrary::installed().isAvailable();
    // Outlines need both an installed library and one that has outline drawings.
    m_outlines->setEnabled(library && PictureLibrary::installed().hasOutlines());
    // The grid shows the clip art gallery too, and the search box finds its drawings
    // once it is read.
    for (QWidget *w : std::initializer_list<QWidget *>{m_search, m_language})
        w->setEnabled(library);
    if (!library)
        m_search->setPlaceholderText(tr("The picture library is not installed."));
    // The filter lets Enter and Down act on the grid before the dialog's default button can take
    // Enter.
    m_search->installEventFilter(this);
    m_pictures->installEventFilter(this);
    connect(m_search, &QLineEdit::textChanged, this, &PictureFinder::searchLibrary);
    connect(m_language, &QComboBox::activated, this, &PictureFinder::languageChosen);
    connect(m_outlines, &QCheckBox::toggled, this, &PictureFinder::refreshPictures);
    connect(m_pictures, &QListView::doubleClicked, this,
            [this](const QModelIndex &index) { pickLibraryPicture(index.row()); });
    // Previews the current picture however it became current: by mouse, by arrow key, or as the
    // first row after a search.
    connect(m_pictures->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &index) {
                if (index.isValid())
                    previewQuietly(index.data(PictureFileRole).toString());
            });

    m_categories = c.get<QComboBox>(QStringLiteral("GalleryCategory"));
    c.get<QLabel>(QStringLiteral("GalleryCaption"))->setBuddy(m_categories);
    m_clipArt = new ClipArtBrowser(m_categories, m_results, this);
    m_categories->installEventFilter(this);
    connect(m_categories, &QComboBox::activated, this, &PictureFinder::showClipArtCategory);
    connect(m_clipArt, &ClipArtBrowser::ready, this, &PictureFinder::clipArtReady);

    // The smallest size is the designed one, so the window opens as designed.
    resize(minimumSize());
    centreOnScreen(this);
}

// The languages are filled again at each showing while the library is installed, and the grid is
// rebuilt because its names depend on the language.
void PictureFinder::fillLanguages()
{
    fillLibraryLanguages(m_language, m_document.path());
    refreshPictures();
}

void PictureFinder::refreshPictures()
{
    // A gallery category shown stays: the language and the outlines are the library's.
    if (m_search->text().isEmpty() && m_categories->currentIndex() >= 0)
        return;
    searchLibrary(m_search->text());
}

QString PictureFinder::libraryLanguage() const
{
    return m_language->currentData().toString();
}

// A language that the box does not list is ignored. languageChosen is called by hand, since
// setting the index from code does not send activated.
void PictureFinder::setLibraryLanguage(const QString &locale)
{
    const int row = m_language->findData(locale);
    if (row < 0)
        return;
    m_language->setCurrentIndex(row);
    languageChosen();
}

// The choice is remembered together with the list's path before the search runs again in the new
// language.
void PictureFinder::languageChosen()
{
    rememberLibraryLanguage(m_language, m_document.path());
    refreshPictures();
}

// Rebuilds the grid from nothing for the given words. Library pictures come first and gallery
// drawings after them, so row 0 is a library picture whenever the library finds one.
void PictureFinder::searchLibrary(const QString &words)
{
    if (m_search->text() != words)
        m_search->setText(words); // comes back here through textChanged
    m_results->clear();
    PictureLibrary &library = PictureLibrary::installed();
    const PictureStyle style =
        m_outlines->isChecked() ? PictureStyle::Outline : PictureStyle::Colour;
    // Whatever the grid showed, it now shows what the search box finds.
    m_categories->setCurrentIndex(-1);
    for (const LibraryPicture &picture : library.search(words, libraryLanguage())) {
        const QString file = library.pictureFile(picture.code, style);
        auto *item = new QStandardItem(QIcon(file), picture.name);
        // The code is what a pick needs to place the picture; the file serves the icon and the
        // preview.
        item->setData(picture.code, LibraryCodeRole);
        item->setData(file, PictureFileRole);
        item->setToolTip(picture.keywords.isEmpty()
                             ? picture.name
                             : picture.name + QStringLiteral("\n") +
                                   picture.keywords.join(QStringLiteral(", ")));
        m_results->appendRow(item);
    }
    // The gallery's drawings whose names hold the words come after the library's.
    m_clipArt->appendMatches(words);
    // Makes the first find current, which previews it and lets Enter in the search box take it at
    // once.
    if (m_results->rowCount() > 0)
        m_pictures->selectionModel()->setCurrentIndex(m_results->index(0, 0),
                                                      QItemSelectionModel::ClearAndSelect);
}

void PictureFinder::pickLibraryPicture(int row)
{
    const QModelIndex index = m_results->index(row, 0);
    // A row outside the model gives an invalid index, and then nothing is picked.
    if (!index.isValid())
        return;
    // Gallery drawings have no library code and are used from their own file, so they leave before
    // the library steps.
    if (index.data(ClipArtRole).toBool()) {
        pickClipArt(index.data(PictureFileRole).toString());
        return;
    }
    const QString code = index.data(LibraryCodeRole).toString();
    const PictureStyle style =
        m_outlines->isChecked() ? PictureStyle::Outline : PictureStyle::Colour;
    ErrorTrap trap(QStringLiteral("ImageFind.LibraryPictures_Click"));
    QString path;
    PicturePtr picture;
    // The picture is placed first and then loaded from the path that gave, so the location sent
    // and the picture shown belong together. If either fails, the step is false, no signal is sent
    // and the finder stays open for another try.
    if (!trap.step([&] {
            path = placeLibraryPicture(PictureLibrary::installed(), code, style, m_document.path(),
                                       index.data(Qt::DisplayRole).toString());
            picture = loadPicture(path, m_document.path());
            m_preview->setPicture(picture, path);
        }))
        return;
    emit locationPicked(path);
    emit picturePicked(picture, path);
    hide();
}

void PictureFinder::pickClipArt(const QString &drawing)
{
    // As a file picked in the folders: the gallery's file itself is the location.
    const QString path = QDir::toNativeSeparators(drawing);
    ErrorTrap trap(QStringLiteral("ImageFind.LibraryPictures_Click"));
    PicturePtr picture;
    // As with library pictures, nothing is sent and the finder stays open unless the drawing
    // loads.
    if (!trap.step([&] {
            picture = loadPicture(path, m_document.path());
            m_preview->setPicture(picture, path);
        }))
        return;
    emit locationPicked(path);
    emit picturePicked(picture, path);
    hide();
}

void PictureFinder::showClipArtCategory(int row)
{
    // Lets other code call this with a row as well; when the person chose the row, the box already
    // shows it.
    if (m_categories->currentIndex() != row)
        m_categories->setCurrentIndex(row);
    {
        // The grid shows the category, not a search.
        const QSignalBlocker quiet(m_search);
        m_search->clear();
    }
    m_clipArt->showCategory(row);
    if (m_results->rowCount() > 0)
        m_pictures->selectionModel()->setCurrentIndex(m_results->index(0, 0),
                                                      QItemSelectionModel::ClearAndSelect);
}

// Runs when the gallery has been read. The search box is enabled even without the picture library,
// because there are now drawings to find.
void PictureFinder::clipArtReady()
{
    m_search->setEnabled(true);
    const QString words = m_search->text();
    // With no words to look for, the grid is left alone, whether it is empty or shows a category.
    if (words.trimmed().isEmpty())
        return;
    // A search typed while the gallery was read gets its drawings now.
    const bool hadAny = m_results->rowCount() > 0;
    m_clipArt->appendMatches(words);
    // The first row is chosen only if the grid was empty before; otherwise the picture the person
    // has moved to stays current.
    if (!hadAny && m_results->rowCount() > 0)
        m_pictures->selectionModel()->setCurrentIndex(m_results->index(0, 0),
                                                      QItemSelectionModel::ClearAndSelect);
}

bool PictureFinder::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the gallery's categories goes to the drawings, as Down from the search
    // box goes to the pictures.
    if (event->type() == QEvent::KeyPress && watched == m_categories) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Return and the keypad's Enter are separate keys in Qt, so both are tested.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_results->rowCount() > 0) {
            m_pictures->setFocus();
            return true;
        }
    }
    // From the search box, Down goes to the pictures; Enter in either takes the one
    // chosen there (the best match until an arrow moves on).
    if (event->type() == QEvent::KeyPress && (watched == m_search || watched == m_pictures)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Returning true keeps Enter from the default button, which would act on the file list
        // instead. With an empty grid the key is not taken here and goes its usual way.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_results->rowCount() > 0) {
            const QModelIndex current = m_pictures->currentIndex();
            // Falls back to the best match in row 0 when no picture is current.
            pickLibraryPicture(current.isValid() ? current.row() : 0);
            return true;
        }
        if (watched == m_search && key == Qt::Key_Down && m_results->rowCount() > 0) {
            m_pictures->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

PictureFinder::~PictureFinder() = default;

void PictureFinder::refreshPlaces()
{
    // Built anew at each showing, since volumes come and go and another list may be open.
    m_places->clear();
    const auto add = [this](const QString &caption, const QString &path) {
        // Folders that do not exist are left out, so a place in the box was reachable when it was
        // added.
        if (path.isEmpty() || !QFileInfo(path).isDir())
            return;
        // Stored as a clean path with forward slashes, the form m_folder has, because showPlaceOf
        // compares the two as text. Native separators are only for the tooltip.
        m_places->addItem(caption, QDir::cleanPath(path));
        m_places->setItemData(m_places->count() - 1, QDir::toNativeSeparators(path),
                              Qt::ToolTipRole);
    };
    add(tr("Home folder"), QDir::homePath());
    add(tr("Lexicard pictures"), programPicturesDirectory());
    const QString list = m_document.path();
    if (!list.isEmpty())
        add(tr("Folder of the open list"), QFileInfo(list).absolutePath());
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        // Volumes that are not ready, or that isPersonalDrive turns down, are not offered.
        if (!volume.isValid() || !volume.isReady() ||
            !isPersonalDrive(volume.rootPath(), volume.fileSystemType()))
            continue;
        const QString name = volume.displayName();
        const QString root = QDir::toNativeSeparators(volume.rootPath());
        // A volume without a name of its own reports its root path as the name, and then the root
        // is shown once. Both parts go into one arg call, so a "%2" inside a volume name is not
        // replaced.
        add(name == volume.rootPath() ? root : QStringLiteral("%1 (%2)").arg(name, root),
            volume.rootPath());
    }
    // Filling the box made its first entry current, so the place of the present folder is chosen
    // again.
    showPlaceOf(m_folder);
}

void PictureFinder::showPlaceOf(const QString &folder)
{
    // The place the folder lies in: the longest place path it starts with.
    int best = -1;
    qsizetype bestLength = -1;
    for (int row = 0; row < m_places->count(); ++row) {
        const QString place = m_places->itemData(row).toString();
        // The slash is added so that /home/me does not claim /home/media; the root already ends in
        // one and would match nothing with two.
        const bool within = folder == place ||
                            folder.startsWith(place.endsWith(u'/') ? place : place + u'/');
        // For /home/me/pets, both / (length 1) and /home/me (length 8) match, and the longer wins.
        // Of two equal places the first stays, since the test is strict.
        if (within && place.size() > bestLength) {
            best = row;
            bestLength = place.size();
        }
    }
    // If no place holds the folder, the box is left as it is.
    if (best >= 0)
        m_places->setCurrentIndex(best);
}

void PictureFinder::showFinder()
{
    // Comes before setFolder, which looks for the folder's place in the box filled here.
    refreshPlaces();
    m_clipArt->open(); // read in the background, once
    if (PictureLibrary::installed().isAvailable())
        fillLanguages(); // the open list may be another since the last showing
    // Only the first showing picks a start folder: that of the open list, else the program's
    // pictures, else the home folder. Later showings return to the folder last used.
    if (!m_shownBefore) {
        m_shownBefore = true;
        const QString list = m_document.path();
        QString start = list.isEmpty() ? QString() : QFileInfo(list).absolutePath();
        if (start.isEmpty() || !QFileInfo(start).isDir())
            start = programPicturesDirectory();
        if (!QFileInfo(start).isDir())
            start = QDir::homePath();
        setFolder(start);
    }
    show();
    // The finder is modeless and may already be visible, so it is brought to the front as well as
    // shown.
    raise();
    activateWindow();
    revealFolder();
}

void PictureFinder::setFolder(const QString &path)
{
    // Made absolute and clean, because m_folder is compared as text in folderChosen and
    // showPlaceOf.
    const QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // Must be set before the tree's current item changes: that change calls folderChosen, which
    // returns at once only because m_folder already equals the new path.
    m_folder = folder;
    const QModelIndex index = m_dirs->index(folder);
    // When the person chose the folder in the tree it is already current, so the tree is neither
    // expanded nor scrolled under the mouse.
    if (index.isValid() && m_tree->currentIndex() != index) {
        m_tree->setCurrentIndex(index);
        m_tree->expand(index);
        m_tree->scrollTo(index);
    }
    // setRootPath makes the model read the folder and returns its index, which the list then takes
    // as its root.
    m_fileList->setRootIndex(m_files->setRootPath(folder));
    showPlaceOf(folder);
}

// Opens the folders above the current one and scrolls to it. It runs again whenever a folder on
// that path has been read, because the model loads in the background and the rows may not exist
// earlier.
void PictureFinder::revealFolder()
{
    const QModelIndex index = m_dirs->index(m_folder);
    if (!index.isValid())
        return;
    for (QModelIndex above = index.parent(); above.isValid(); above = above.parent())
        m_tree->expand(above);
    m_tree->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void PictureFinder::placeChosen(int row)
{
    // A place that cannot be reached (a volume gone meanwhile) is passed over.
    const QString path = m_places->itemData(row).toString();
    if (QFileInfo(path).isDir())
        setFolder(path);
}

void PictureFinder::folderChosen()
{
    const QString path = m_dirs->filePath(m_tree->currentIndex());
    // An invalid index gives an empty path, and a path equal to m_folder means that setFolder
    // itself caused the change.
    if (!path.isEmpty() && QDir::cleanPath(path) != m_folder)
        setFolder(path);
}

void PictureFinder::patternChanged()
{
    // The model filters again at once, so the list changes without setting the folder anew.
    m_files->setNameFilters(m_supported->isChecked() ? supportedPicturePatterns()
                                                     : QStringList{QStringLiteral("*")});
}

QString PictureFinder::pickedPath(const QString &fileName) const
{
    return pickedFilePath(m_folder, fileName);
}

QString PictureFinder::selectedFileName() const
{
    const QModelIndex index = m_fileList->currentIndex();
    return index.isValid() ? index.data().toString() : QString();
}

// A picture that cannot be read empties the box, so it does not go on showing the one before. No
// signal is sent from here.
void PictureFinder::previewQuietly(const QString &path)
{
    try {
        m_preview->setPicture(loadPicture(path), path);
    } catch (const Failure &) {
        m_preview->clear();
    }
}

// Looking at a file already sends its location, but not the picture; that waits until the person
// takes the file.
void PictureFinder::previewFile(const QString &fileName)
{
    const QString path = pickedPath(fileName);
    ErrorTrap trap(QStringLiteral("ImageFind.File1_Click"));
    if (!trap.step([&] { m_preview->setPicture(loadPicture(path, m_document.path()), path); }))
        return;
    // Its own step, so a failure in a receiver is trapped apart from one in loading.
    trap.step([&] { emit locationPicked(path); });
}

// Unlike OK, a double click sends the location and hides the finder even when the file cannot be
// loaded; picturePicked is then left out, as picture is still null.
void PictureFinder::pickFile(const QString &fileName)
{
    const QString path = pickedPath(fileName);
    PicturePtr picture;
    // As OK, passing over every failure.
    try {
        picture = loadPicture(path, m_document.path());
        m_preview->setPicture(picture, path);
    } catch (const Failure &) {
    }
    emit locationPicked(path);
    if (picture)
        emit picturePicked(picture, path);
    hide();
}

// Stops at the first failed step, leaving the finder open. A failure raised while locationPicked
// is handled thus also holds back picturePicked.
void PictureFinder::pickChosenFile()
{
    const QString fileName = selectedFileName();
    // The name comes from the file list alone; what is current in the picture grid does not count
    // for OK.
    if (fileName.isEmpty()) {
        cancel(); // nothing picked: nothing to hand over
        return;
    }
    const QString path = pickedPath(fileName);
    ErrorTrap trap(QStringLiteral("ImageFind.OKCommand_Click"));
    PicturePtr picture;
    if (!trap.step([&] {
            picture = loadPicture(path, m_document.path());
            m_preview->setPicture(picture, path);
        }))
        return;
    if (!trap.step([&] { emit locationPicked(path); }))
        return;
    if (picture)
        emit picturePicked(picture, path);
    hide();
}

void PictureFinder::cancel()
{
    hide();
}

// Does not go through QDialog::reject, so closing the finder this way sends no finished or
// rejected signal.
void PictureFinder::reject()
{
    // Escape and the close box: as Cancel; the finder is kept for the next use.
    hide();
}

void PictureFinder::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // What is handed over is the growth beyond the designed size, not the size itself: a window
    // 200 pixels wider than designed gives 200 by 0.
    m_controls.follow(size() - twips::toPixels(layout::imageFindSize()));
}

} // namespace lexicard
