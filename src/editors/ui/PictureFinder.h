#pragma once

#include "pictures/Pictures.h"
#include "widgets/ControlSet.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QStandardItemModel;
class QListView;
class QRadioButton;
class QTreeView;

namespace lexicard {

class PictureBox;
class ListDocument;

// "Select Image": a small file browser with a preview, from which the person picks
// the picture of the entry being added or edited. Made once and then shown and
// hidden; its folder, pattern and preview stay between uses.
class PictureFinder : public QDialog
{
    Q_OBJECT
public:
    // `editor`: the window it picks for, its parent.
    PictureFinder(const ListDocument &list, QWidget *editor);
    ~PictureFinder() override;

    // Shows the finder without blocking; the first showing starts in the open list's
    // folder (or the program's pictures, or home).
    void showFinder();

    // The folder File1 lists.
    QString folder() const { return m_folder; }
    void setFolder(const QString &path);
    // The places of Drive1: home, the program's pictures, the open list's folder and
    // the mounted volumes.
    void refreshPlaces();

    void previewFile(const QString &fileName);
    void pickFile(const QString &fileName);
    void pickChosenFile();
    void cancel();

    // The picture library: the pictures whose names match the search box, best first,
    // in the language chosen beside it (remembered for the open list).
    void searchLibrary(const QString &words);
    // The library picture in `row` of the grid: copied into the "pictures" folder
    // beside the open list (the library's own file when the list has none yet) and
    // handed over as a picked file.
    void pickLibraryPicture(int row);
    QString libraryLanguage() const;
    // As the person choosing `locale` in the box: searched again, and remembered.
    void setLibraryLanguage(const QString &locale);
    QLineEdit *librarySearch() const { return m_search; }
    QListView *libraryPictures() const { return m_pictures; }
    QStandardItemModel *libraryResults() const { return m_results; }

    QListView *fileList() const { return m_fileList; }
    QFileSystemModel *fileModel() const { return m_files; }

signals:
    // A picture file picked, and the picture it holds when it could be read.
    void locationPicked(const QString &path);
    void picturePicked(const PicturePtr &picture, const QString &path);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void reject() override;

private:
    void placeChosen(int row);
    void showPlaceOf(const QString &folder);
    void revealFolder();
    void folderChosen();
    void patternChanged();
    QString pickedPath(const QString &fileName) const;
    QString selectedFileName() const;
    void previewQuietly(const QString &path);
    void fillLanguages();
    void languageChosen();

    const ListDocument &m_document;
    controls::ControlSet m_controls;
    PictureBox *m_preview = nullptr;
    QComboBox *m_places = nullptr;
    QTreeView *m_tree = nullptr;
    QListView *m_fileList = nullptr;
    QRadioButton *m_supported = nullptr;
    QFileSystemModel *m_dirs = nullptr;
    QFileSystemModel *m_files = nullptr;
    QLineEdit *m_search = nullptr;
    QComboBox *m_language = nullptr;
    QCheckBox *m_outlines = nullptr;
    QListView *m_pictures = nullptr;
    QStandardItemModel *m_results = nullptr;
    QString m_folder;
    bool m_shownBefore = false;
};

} // namespace lexicard
