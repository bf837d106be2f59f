// A teacher's first picture list on real windows: "Create Picture List", two pictures
// added through the picture finder with the mouse and keyboard, saved, and a flash
// card set from it in the print preview.
#include "support/ScriptedUi.h"

#include "app/MainWindow.h"
#include "core/ErrorReporter.h"
#include "editors/ui/PictureBox.h"
#include "editors/ui/PictureFinder.h"
#include "editors/ui/PictureListEditor.h"
#include "lists/ListDocument.h"
#include "print/PrintSurface.h"
#include "print/ui/Preview.h"

#include <QAction>
#include <QApplication>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace lexicard;
using namespace lexicard::test;

// Drives the program's own window objects inside the test process, so state can be read directly
// from the editor, finder and preview after each mouse or key step. The one test function follows
// a single path: main window, editor, finder, saved file, print preview. A QVERIFY that fails
// inside a helper returns from that helper alone, so the test function asks currentTestFailed()
// after each addPicture().
class PictureListTest : public QObject
{
    Q_OBJECT

private:
    // Finds a control by object name at any depth below the window. A wrong name or type ends the
    // run through qFatal, so callers use the result without a null check.
    template <class T> static T *child(QWidget *window, const char *name)
    {
        T *w = window->findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    static void press(QWidget *window, const char *button)
    {
        auto *b = child<QPushButton>(window, button);
        // A hidden or disabled button would not react to the click, and the test would fail later
        // at some unrelated wait. The message is the button's name.
        QVERIFY2(b->isVisible() && b->isEnabled(), button);
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // Add, the caption typed, Browse, the file clicked in the finder, its OK, then OK.
    void addPicture(PictureListEditor *editor, const QString &caption, const QString &file)
    {
        editor->activateWindow();
        // hasFocus() below is true only in the active window, so the editor must be active before
        // Add is pressed. On the second call the finder has been in front since.
        QVERIFY(QTest::qWaitForWindowActive(editor));
        press(editor, "AddButton");
        auto *word = child<QLineEdit>(editor, "WordBox");
        QTRY_VERIFY(word->hasFocus());
        QTest::keyClicks(word, caption);
        press(editor, "Command1");
        PictureFinder *finder = editor->finder();
        QVERIFY(QTest::qWaitForWindowExposed(finder));
        QListView *files = finder->fileList();
        QFileSystemModel *model = finder->fileModel();
        QModelIndex index;
        // QFileSystemModel reads a folder in the background, so the index may be invalid at first;
        // the macro evaluates the whole expression on each try and leaves the last index in the
        // variable. Waiting for two rows, one for each copied picture, keeps a late row from
        // moving the file between visualRect() and the click.
        QTRY_VERIFY_WITH_TIMEOUT((index = model->index(finder->folder() + u'/' + file)).isValid() &&
                                     model->rowCount(files->rootIndex()) >= 2,
                                 10000);
        // A row scrolled out of view has its rectangle outside the viewport, and the click would
        // miss it.
        files->scrollTo(index);
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                          files->visualRect(index).center());
        // Choosing the file must fill the editor's box before the finder's OK is pressed. Only the
        // end is compared, so the folder in front of the name does not matter.
        QTRY_VERIFY(child<QLineEdit>(editor, "DefinitionBox")->text().endsWith(file));
        press(finder, "OKCommand");
        QTRY_VERIFY(finder->isHidden());
        QVERIFY(child<PictureBox>(editor, "Image1")->picture());
        press(editor, "OKButton");
    }

private slots:
    void initTestCase()
    {
        // main() sets this variable when a test display is given. A skip here skips the whole
        // class.
        if (qEnvironmentVariable("QT_QPA_PLATFORM") != QStringLiteral("xcb"))
            QSKIP("LEXICARD_TEST_DISPLAY is not set (./test.sh starts an X server for this)");
    }

    void createFillSaveAndPreview()
    {
        TempStore store;
        ScriptedUi ui;
        QTemporaryDir dir;
        for (const char *name : {"sun.bmp", "tree.bmp"}) {
            QVERIFY(QFile::copy(QStringLiteral(LEXICARD_SAMPLE_PICTURES "/") + QLatin1String(name),
                                dir.filePath(QLatin1String(name))));
        }
        const QString listPath = dir.filePath(QStringLiteral("garden.dat"));

        // Each of these three is built on the one before it. Locals are destroyed in reverse
        // order, so the form goes first and the document last.
        ListDocument document;
        document.setFailureHandler(reportToPerson());
        ProgramWindows programWindows(document);
        MainWindow form(programWindows);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The answer has to be in place before trigger(), which runs the connected slots before it
        // returns.
        ui.fileAnswers = {listPath};
        form.findChild<QAction *>(QStringLiteral("CreatePLMenu"))->trigger();
        PictureListEditor *editor = form.windows().pictureListEditor();
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        QVERIFY(ui.messages.isEmpty());

        // Tree goes in before sun, so that finding sun in row 0 below proves the list is sorted
        // and not just in order of entry.
        addPicture(editor, QStringLiteral("tree"), QStringLiteral("tree.bmp"));
        if (QTest::currentTestFailed())
            return;
        addPicture(editor, QStringLiteral("sun"), QStringLiteral("sun.bmp"));
        if (QTest::currentTestFailed())
            return;
        const QAbstractItemModel *captions = child<QListView>(editor, "DatabaseBox")->model();
        QCOMPARE(captions->rowCount(), 2);
        QCOMPARE(captions->index(0, 0).data().toString(), QStringLiteral("sun"));

        // "OK" saves and closes the editor.
        press(editor, "OKCommand");
        QTRY_VERIFY(editor->isHidden());
        QFile saved(listPath);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        QVERIFY2(bytes.startsWith("\"PicList\"\r\n") && bytes.contains("\"tree\"\r\n") &&
                     bytes.contains(QDir::toNativeSeparators(dir.filePath("sun.bmp")).toUtf8()),
                 bytes.constData());

        // Create Set, and Yes to viewing it: the backs show the two pictures.
        ui.questionAnswers = {Answer::Yes};
        press(&form, "CreateCommand");
        QTRY_VERIFY(form.preview() && form.preview()->isVisible());
        Preview *preview = form.preview();
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        const PrintSurface &surface = preview->surface();
        QTRY_COMPARE(surface.pageCount(), 2);
        QStringList pictures;
        // Other kinds of item on the page are passed over, and only file names are kept.
        for (const SurfaceItem &item : surface.pageItems(1)) {
            if (item.kind == SurfaceItem::Picture)
                pictures << QFileInfo(surface.itemPictureFile(item)).fileName();
        }
        // Sorting makes the check independent of where the cards lie on the page. A picture drawn
        // twice would still fail, as the list would have three entries.
        pictures.sort();
        QCOMPARE(pictures, (QStringList{"sun.bmp", "tree.bmp"}));
        preview->close();
    }
};

int main(int argc, char **argv)
{
    // A real window on the X display the test run provides.
    const QByteArray display = qgetenv("LEXICARD_TEST_DISPLAY");
    // The platform plugin is chosen while QApplication is constructed, so both variables must be
    // set before that.
    if (!display.isEmpty()) {
        qputenv("DISPLAY", display);
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication app(argc, argv);
    PictureListTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_picturelist.moc"
