/*
 * Checks how the program's windows answer the keyboard: Alt letters must not clash within a
 * window, Escape must act as Cancel, Enter must run OK in the picture list editor, and a focused
 * button must show a visible frame. The windows share the lists behind testList() and
 * testDestination(), so init and cleanup reset them around each test. Questions to the user go to
 * ScriptedUi, which records them and takes its answers from a queue, so a test must queue an
 * answer before it sends the key that asks.
 */
#include "support/TestList.h"
#include "support/ScriptedUi.h"
#include "support/TestFiles.h"

#include "app/AboutForm.h"
#include "app/MainWindow.h"
#include "app/Welcome.h"
#include "editors/ui/NewListDialog.h"
#include "editors/ui/WordTransferWindow.h"
#include "editors/ui/WordListEditor.h"
#include "editors/ui/MathFactsDialog.h"
#include "editors/ui/PictureFinder.h"
#include "editors/ui/PictureListEditor.h"
#include "format/ui/FontForm.h"
#include "format/ui/FormatDialog.h"
#include "lists/ListDocument.h"
#include "print/ui/PrintOptions.h"
#include "print/ui/PrinterSetup.h"
#include "widgets/FocusFrameStyle.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using namespace lexicard;
using namespace lexicard::test;

namespace {

// Compared whole with the recorded question, so a change of its wording in the program must be
// made here too.
const QString leaveQuestion = QStringLiteral("Do you really want to exit without saving changes?");

// The letter Alt takes a caption to, lower case; none for a caption without one.
QChar mnemonicOf(const QString &caption)
{
    // Ends one character early, so an & at the very end, with no letter after it, is ignored.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != u'&')
            continue;
        // A doubled && shows a plain ampersand and is no key, so both characters are skipped: "Cut
        // && &Paste" passes over the pair and gives p.
        if (caption.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        return caption.at(i + 1).toLower();
    }
    return {};
}

// Captions of one scope that share a key letter, as "letter: caption, caption".
QStringList clashes(const QList<QString> &captions)
{
    // "&File", "&Format" and "&Edit" put two captions under f and one under e, so the result is
    // the single line "f: &File, &Format". Captions without a letter are left out and cannot
    // clash.
    QMap<QChar, QStringList> byLetter;
    for (const QString &caption : captions) {
        const QChar letter = mnemonicOf(caption);
        if (!letter.isNull())
            byLetter[letter] << caption;
    }
    QStringList found;
    for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it) {
        if (it.value().size() > 1)
            found << QStringLiteral("%1: %2").arg(it.key()).arg(it.value().join(u", "));
    }
    return found;
}

// The clashes of a window: its menu bar titles with its buttons, labels and frames
// (Alt+letter reaches all of them), and the items within each of its menus.
QStringList windowClashes(QWidget *window)
{
    QList<QString> captions;
    if (auto *main = qobject_cast<QMainWindow *>(window)) {
        for (const QAction *action : main->menuBar()->actions())
            captions << action->text();
    }
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        // findChildren also goes down into child windows, such as a dialog owned by this one. Alt
        // letters work per window, so their buttons are left out.
        if (button->window() == window)
            captions << button->text();
    }
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        // Without a buddy a label has no widget to pass the focus to, and its & is not a key.
        if (label->buddy() && label->window() == window)
            captions << label->text();
    }
    for (const QGroupBox *frame : window->findChildren<QGroupBox *>())
        captions << frame->title();
    QStringList found = clashes(captions);
    // Each menu is a scope of its own, because its letters count only while it is open; an item
    // may share a letter with a button of the window.
    for (const QMenu *menu : window->findChildren<QMenu *>()) {
        QList<QString> items;
        for (const QAction *action : menu->actions())
            items << action->text();
        for (const QString &clash : clashes(items))
            found << menu->title() + QStringLiteral(" menu, ") + clash;
    }
    return found;
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so that init can give each test new ones.
    std::unique_ptr<TempStore> m_store;
    std::unique_ptr<ScriptedUi> m_ui;
    std::unique_ptr<QTemporaryDir> m_dir;

    QString wordList()
    {
        // Two words with their definitions, written to this test's own folder; the returned path
        // is what openFile takes.
        return writeFile(m_dir->path(), QStringLiteral("fruit.dat"),
                         "6\r\n22\r\n2\r\n\"apple\"\r\n\"a red fruit\"\r\n"
                         "\"banana\"\r\n\"a long yellow fruit\"\r\n");
    }
    // A picture list of one entry.
    QString pictureList()
    {
        // Names cat.bmp without creating it, as the tests need the entry and not its image.
        return writeFile(m_dir->path(), QStringLiteral("pics.dat"),
                         "\"PicList\"\r\n3\r\n10\r\n1\r\n\"cat\"\r\n\"cat.bmp\"\r\n");
    }
    void openFile(const QString &path)
    {
        // Changes the shared list in place, so it also reaches windows that were built on
        // testList() earlier. The path must be set first, since load takes no argument.
        testList().setPath(path);
        testList().load();
    }

private slots:
    void init()
    {
        m_store = std::make_unique<TempStore>();
        m_ui = std::make_unique<ScriptedUi>();
        m_dir = std::make_unique<QTemporaryDir>();
        resetOpenList();
    }

    void cleanup()
    {
        // The script goes before the store, the reverse of their creation. The folder stays until
        // the next init replaces it or the test object is destroyed.
        m_ui.reset();
        m_store.reset();
        resetOpenList();
    }

    // Builds the windows without showing them, since captions can be read from hidden widgets too.
    void noWindowGivesOneLetterTwice()
    {
        // MainWindow is given this object, so it is declared first and, as locals are destroyed in
        // reverse order, outlives the window.
        ProgramWindows programWindows(testList());
        MainWindow main(programWindows);
        PictureListEditor &pictures = *main.windows().pictureListEditor();
        WordListEditor &words = *main.windows().wordListEditor();
        WordTransferWindow transfer(testList(), testDestination());
        NewListDialog create(testList(), testDestination());
        MathFactsDialog math(testList(), words.nextEntryIndex());
        FormatDialog format;
        FontForm fonts;
        Welcome welcome(testList());
        AboutForm about;
        PaperSetup paper;
        // The finder is listed beside its editor because windowClashes leaves out the buttons and
        // labels of other windows. The list owns nothing: the windows are locals, parts of main or
        // the shared PrintOptions.
        const QList<QWidget *> windows{&main,   &pictures, pictures.finder(), &words,
                                       &transfer, &create,  &math,   &format,
                                       &fonts,  &welcome,  &about,  &PrintOptions::instance(),
                                       &paper};
        for (QWidget *window : windows)
            QVERIFY2(windowClashes(window).isEmpty(),
                     qPrintable(window->objectName() + QStringLiteral(": ") +
                                windowClashes(window).join(QStringLiteral("; "))));
    }

    void altFOpensTheWordListEditorsFileMenu()
    {
        WordListEditor editor(testList());
        openFile(wordList());
        editor.showEditor();
        QApplication::setActiveWindow(&editor);
        // Shortcuts fire only in the active window, so the key has to wait for this.
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        // Taken by position and then checked by title, so a reordered menu bar fails here and not
        // at the key press.
        auto *fileMenu = editor.menuBar()->actions().front()->menu();
        QCOMPARE(fileMenu->title(), QStringLiteral("&File"));
        QTest::keyClick(&editor, Qt::Key_F, Qt::AltModifier);
        // Polls for a while, since the menu may appear only after further events are handled.
        QTRY_VERIFY(fileMenu->isVisible());
        // An open menu grabs mouse and keyboard, so it is closed before the editor is destroyed.
        fileMenu->hide();
    }

    void escapeIsCancel_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("asks"); // with unsaved changes
        QTest::newRow("Word List Editor") << "words" << true;
        QTest::newRow("Picture List Editor") << "pictures" << true;
        QTest::newRow("Word Transfer") << "transfer" << true;
        QTest::newRow("Select Image") << "finder" << false;
        QTest::newRow("Create a New Word List") << "create" << false;
        QTest::newRow("math facts") << "math" << false;
    }

    // Escape goes the way of the window's Cancel: with unsaved changes it asks, and No
    // keeps the window; Yes (or nothing to ask) closes it.
    void escapeIsCancel()
    {
        QFETCH(QString, window);
        QFETCH(bool, asks);
        ProgramWindows programWindows(testList());
        MainWindow main(programWindows);
        const QString path = wordList();
        openFile(path);
        WordTransferWindow transfer(testList(), testDestination());
        NewListDialog create(testList(), testDestination());
        MathFactsDialog math(testList(), main.windows().wordListEditor()->nextEntryIndex());
        QWidget *shown = nullptr;
        if (window == QStringLiteral("words")) {
            main.windows().wordListEditor()->showEditor();
            shown = main.windows().wordListEditor();
        } else if (window == QStringLiteral("pictures") || window == QStringLiteral("finder")) {
            // Replaces the word list opened above, because these two rows need a picture list.
            openFile(pictureList());
            shown = main.windows().pictureListEditor();
            shown->show();
            if (window == QStringLiteral("finder")) {
                // Browsing starts from an entry being added, and the finder then takes the
                // editor's place as the window under test.
                main.windows().pictureListEditor()->addEntry();
                main.windows().pictureListEditor()->browse();
                shown = main.windows().pictureListEditor()->finder();
            }
        } else if (window == QStringLiteral("transfer")) {
            // A transfer runs between two lists, so the destination gets a file of its own before
            // the window is shown.
            testDestination().setPath(writeFile(m_dir->path(), QStringLiteral("dest.dat"),
                                                "6\r\n22\r\n1\r\n\"cherry\"\r\n\"red\"\r\n"));
            transfer.showTransfer();
            shown = &transfer;
        } else if (window == QStringLiteral("create")) {
            create.showDialog();
            shown = &create;
        } else {
            math.show();
            shown = &math;
        }
        QVERIFY(shown->isVisible());
        QApplication::setActiveWindow(shown);
        QVERIFY(QTest::qWaitForWindowActive(shown));
        if (asks) {
            // Set once the list is loaded and the window is up, so that neither step can reset it.
            testList().setModified(true);
            // Queued before the key, because the question is asked and answered while keyClick is
            // still running.
            m_ui->questionAnswers << Answer::No;
            // Real typing goes to the focused widget, so a child that kept Escape for itself would
            // show up here. With no focus the window gets the key.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : shown,
                            Qt::Key_Escape);
            QCOMPARE(m_ui->questions, QStringList{leaveQuestion});
            QVERIFY(shown->isVisible());
            m_ui->questionAnswers << Answer::Yes;
        }
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : shown,
                        Qt::Key_Escape);
        QTRY_VERIFY(!shown->isVisible());
        // Two questions in the editing windows, one answered No and one Yes, and none in the other
        // rows, where no answer was queued.
        QCOMPARE(m_ui->questions.size(), asks ? 2 : 0);
    }

    void enterInThePictureListEditorRunsOk_data()
    {
        QTest::addColumn<QString>("where");
        // Each row names the widget that has the focus when Enter is pressed; in the two text
        // boxes the key must reach OK without the button being focused.
        QTest::newRow("in Description") << "WordBox";
        QTest::newRow("in Location") << "DefinitionBox";
        QTest::newRow("on a focused OK") << "OKButton";
    }

    void enterInThePictureListEditorRunsOk()
    {
        QFETCH(QString, where);
        ProgramWindows programWindows(testList());
        MainWindow main(programWindows);
        const QString picture = m_dir->filePath(QStringLiteral("dot.png"));
        QImage dot(4, 4, QImage::Format_RGB32);
        dot.fill(Qt::red);
        // A real image file, so that Location names something that can be loaded when OK runs.
        QVERIFY(dot.save(picture));
        openFile(pictureList());
        PictureListEditor &editor = *main.windows().pictureListEditor();
        editor.show();
        QApplication::setActiveWindow(&editor);
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        editor.addEntry();
        editor.findChild<QLineEdit *>(QStringLiteral("WordBox"))->setText(QStringLiteral("dot"));
        editor.findChild<QLineEdit *>(QStringLiteral("DefinitionBox"))->setText(picture);
        QWidget *target = editor.findChild<QWidget *>(where);
        target->setFocus();
        QTRY_VERIFY(target->hasFocus());
        QTest::keyClick(target, Qt::Key_Return);
        // addEntry put the editor into its edit layout, and having left it shows that Enter ran
        // OK.
        QVERIFY(!editor.inEditLayout());
        const QAbstractItemModel *rows = editor.entryList()->model();
        // The cat from the file plus the new dot makes two rows, so Enter neither lost the entry
        // nor added it twice.
        QCOMPARE(rows->rowCount(), 2);
        QVERIFY(!rows->match(rows->index(0, 0), Qt::DisplayRole, QStringLiteral("dot"), 1,
                             Qt::MatchExactly)
                     .isEmpty());
    }

    void focusedButtonsShowAFrame_data()
    {
        QTest::addColumn<int>("element");
        // Passed as int, a type the data table knows without registration, and cast back for
        // drawControl.
        QTest::newRow("push button") << int(QStyle::CE_PushButton);
        QTest::newRow("check box") << int(QStyle::CE_CheckBox);
        QTest::newRow("option button") << int(QStyle::CE_RadioButton);
    }

    void focusedButtonsShowAFrame()
    {
        QFETCH(int, element);
        FocusFrameStyle style;
        // Paints one control on a white image without a widget, so the two pictures can differ
        // only through State_HasFocus.
        const auto draw = [&](bool focused) {
            QImage image(120, 30, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            QStyleOptionButton option;
            option.rect = image.rect();
            option.text = QStringLiteral("Create Set");
            option.state = QStyle::State_Enabled | QStyle::State_Active;
            if (focused)
                option.state |= QStyle::State_HasFocus;
            style.drawControl(QStyle::ControlElement(element), &option, &painter);
            // The painter must let go of the image before it is returned.
            painter.end();
            return image;
        };
        const QImage plain = draw(false);
        const QImage focused = draw(true);
        // The frame is recognised by this exact colour, so pixels blended with the background do
        // not count.
        const QRgb highlight = option().palette.color(QPalette::Active, QPalette::Highlight).rgb();
        int framed = 0;
        // Adds 1 for each pixel that has the highlight colour only with the focus; pixels that
        // have it in both pictures count 0.
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x)
                framed += focused.pixel(x, y) == highlight && plain.pixel(x, y) != highlight;
        // A frame around the caption at least: far more than a faint dot or two.
        QVERIFY2(framed > 60, qPrintable(QString::number(framed)));

        // The main window's buttons and check boxes draw with it.
        ProgramWindows programWindows(testList());
        MainWindow main(programWindows);
        // The cast gives null for a widget with another style, which fails the check.
        for (const char *name : {"CreateCommand", "PreviewCommand"})
            QVERIFY(dynamic_cast<FocusFrameStyle *>(
                main.findChild<QPushButton *>(QString::fromLatin1(name))->style()));
        const auto checks = main.findChildren<QCheckBox *>();
        // With no check boxes found, the loop below would pass without testing anything.
        QVERIFY(!checks.isEmpty());
        for (const QCheckBox *check : checks)
            QVERIFY(dynamic_cast<FocusFrameStyle *>(check->style()));
    }

private:
    static QStyleOption option()
    {
        // Serves only to read the application's palette; draw fills in an option of its own.
        QStyleOption o;
        o.palette = QApplication::palette();
        return o;
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
