/*
 * Drives the main window through its own controls, from the first start with empty settings to a
 * bingo game played with the caller, its board and the card checker. A test usually writes
 * settings or queues answers first, then loads the window, triggers commands and reads back
 * labels, stored values, messages and error reports. The window is built on first use, so settings
 * and the log switch have to be in place before anything touches it. The open list and the error
 * state are shared by the process, which is why the list is emptied for each test. Several tests
 * run whole chains of windows and depend on the state left by the step before.
 */
#include "support/ScriptedUi.h"
#include "support/StoredValues.h"
#include "AppTestSupport.h"

#include "app/AboutForm.h"
#include "app/MainWindow.h"
#include "cards/MainWindowOptions.h"
#include "cards/ui/CallBoard.h"
#include "cards/ui/CallerWindow.h"
#include "cards/ui/CardCheckWindow.h"
#include "editors/ui/WordListEditor.h"
#include "widgets/Twips.h"
#include "core/ErrorReporter.h"
#include "core/ProgramDir.h"
#include "core/SettingsStore.h"
#include "editors/ui/NewListDialog.h"
#include "editors/ui/WordTransferWindow.h"
#include "print/ui/Preview.h"
#include "editors/ui/PictureListEditor.h"
#include "format/ui/FormatDialog.h"
#include "print/PrintSurface.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <set>
#include <memory>

using namespace lexicard;
using namespace lexicard::test;

namespace {

// Marks a cancelled file dialog in data tables, where an empty string already means that no file
// dialog is expected.
const QString cancel = QStringLiteral("<cancel>");

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private:
    // Declared so that destruction in reverse order takes the main window first, then the windows
    // it refers to, then the scripted interface and the settings.
    std::unique_ptr<TempStore> m_store;
    std::unique_ptr<ScriptedUi> m_ui;
    std::unique_ptr<ProgramWindows> m_windows; // outlives the main window
    std::unique_ptr<MainWindow> m_form;

    ScriptedUi &ui() { return *m_ui; }
    // Builds the windows at the first call and returns the same one afterwards. Tests rely on this
    // to store settings before the window exists, and by dropping both pointers they can start the
    // program a second time on the same settings.
    MainWindow &form()
    {
        if (!m_form) {
            m_windows = std::make_unique<ProgramWindows>(testList());
            m_form = std::make_unique<MainWindow>(*m_windows);
        }
        return *m_form;
    }
    // Finds a control by its object name and type. A name that is not found is a mistake in the
    // test, so it ends the run at once; the helpers below can then use the result without checking
    // it.
    template <class T> T *child(const char *name)
    {
        T *w = form().findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QLineEdit *text(const char *name) { return child<QLineEdit>(name); }
    QCheckBox *check(const char *name) { return child<QCheckBox>(name); }
    QRadioButton *option(const char *name) { return child<QRadioButton>(name); }
    QAction *item(const char *name) { return child<QAction>(name); }
    QString fileLabel() { return child<QLabel>("FileLabel")->text(); }
    QString countLabel() { return child<QLabel>("CountLabel")->text(); }
    bool previewEnabled() { return child<QPushButton>("PreviewCommand")->isEnabled(); }
    // A path in the settings folder at which no file is made. Loading it gives an empty list that
    // does have a path, which gets the window past the welcome dialog without any words.
    QString missingList() { return QDir(m_store->dir()).filePath(QStringLiteral("none.dat")); }

    // Loads the window with a list argument, so no welcome dialog comes up.
    void loadWith(const QString &listPath) { form().formLoad({listPath}); }

private slots:
    // The main window is not made here, so that a test can still store settings for it to read.
    void init()
    {
        m_store = std::make_unique<TempStore>();
        m_ui = std::make_unique<ScriptedUi>();
        resetOpenList();
    }

    // Windows go before the interface and the settings they may still use. It is also called in
    // the middle of badStoredValue() to start over within one data row.
    void cleanup()
    {
        m_form.reset();
        m_windows.reset();
        m_ui.reset();
        m_store.reset();
    }

    // With nothing stored, the controls must show the values they were designed with, and reading
    // the missing settings must raise neither a message nor an error report.
    void firstRunShowsDesignValues()
    {
        loadWith(missingList());
        for (const char *box : {"NumRowFlashText", "NumColFlashText", "NumRowBingoText",
                                "NumColBingoText", "NumRowCallText", "NumColCallText"})
            QCOMPARE(text(box)->text(), QStringLiteral("5"));
        QCOMPARE(text("NumSheetsText")->text(), QStringLiteral("10"));
        QCOMPARE(text("HeaderText")->text(), QStringLiteral("BINGO"));
        QVERIFY(text("TitleText")->text().isEmpty());
        QCOMPARE(text("TitleText")->font().family(), QStringLiteral("Arial"));
        QCOMPARE(text("TitleText")->font().pointSizeF(), 12.0);
        QVERIFY(check("BackGridCheck")->isChecked());
        QVERIFY(check("CallingCardsCheck")->isChecked());
        for (const char *box : {"FrontGridCheck", "ReplaceCheck", "FreeCheck", "BingoReplaceCheck",
                                "HeaderCheck", "CallListCheck", "NumberCardsCheck"})
            QVERIFY2(!check(box)->isChecked(), box);
        QVERIFY(option("FlashOption")->isChecked());
        QVERIFY(option("PrintWordsOption")->isChecked());
        QVERIFY(option("PrintWordsCallOption")->isChecked());
        QVERIFY(!previewEnabled());
        QCOMPARE(form().windowTitle(), QStringLiteral("Lexicard"));
        QVERIFY(ui().messages.isEmpty());
        QVERIFY(ui().reports.isEmpty());
    }

    void commandLineListSkipsWelcome()
    {
        // Would choose the sample list if the welcome dialog came up. It is here to record that
        // the dialog stayed away.
        WhenWelcomeShows watcher(chooseWelcomeOption(1));
        loadWith(missingList());
        QVERIFY(!watcher.seen);
        QCOMPARE(testList().path(), missingList());
        QCOMPARE(fileLabel(), QStringLiteral("File: ") + missingList());
        QCOMPARE(countLabel(), QStringLiteral("0 words"));
    }

    // One row for each way out of the welcome dialog that ends with a word list or with none.
    // Where no list is chosen, the path and both labels stay empty.
    void welcomeOptions_data()
    {
        QTest::addColumn<int>("choice"); // 0: the close box
        QTest::addColumn<QString>("fileAnswer");
        QTest::addColumn<QString>("expectedPath");
        QTest::addColumn<QString>("expectedCount");

        // The sample list is looked for in the program's folder, so the test needs words.dat with
        // its 50 words there.
        const QString sample = QDir(programDirectory()).filePath(QStringLiteral("words.dat"));
        QTest::newRow("sample list") << 1 << QString() << sample << QStringLiteral("50 words");
        QTest::newRow("chosen file")
            << 2 << fixture(QStringLiteral("fruit.DAT")) << fixture(QStringLiteral("fruit.DAT"))
            << QStringLiteral("3 words");
        QTest::newRow("file dialog cancelled") << 2 << cancel << QString() << QString();
        QTest::newRow("close box") << 0 << QString() << QString() << QString();
    }

    void welcomeOptions()
    {
        QFETCH(int, choice);
        QFETCH(QString, fileAnswer);
        QFETCH(QString, expectedPath);
        QFETCH(QString, expectedCount);

        // Three cases: the marker queues a cancelled dialog, an empty string queues nothing
        // because no file is asked for, and anything else is the file chosen.
        if (fileAnswer == cancel)
            ui().fileAnswers << std::nullopt;
        else if (!fileAnswer.isEmpty())
            ui().fileAnswers << fileAnswer;
        // Has to exist before formLoad(), since that call brings up the dialog which the watcher
        // then answers.
        WhenWelcomeShows watcher([choice](Welcome *w) {
            if (choice == 0)
                w->close();
            else
                chooseWelcomeOption(choice)(w);
        });
        form().formLoad({});

        // Without this check a dialog that did not appear would pass the row for the close box,
        // which expects an empty window anyway.
        QVERIFY(watcher.seen);
        QVERIFY(!form().windows().welcome()->isVisible());
        QCOMPARE(testList().path(), expectedPath);
        QCOMPARE(fileLabel(),
                 expectedPath.isEmpty() ? QString() : QStringLiteral("File: ") + expectedPath);
        QCOMPARE(countLabel(), expectedCount);
        QVERIFY(ui().messages.isEmpty());
        QVERIFY(ui().reports.isEmpty());
    }

    // The expected items are written without the ampersands of the access keys, in menu order and
    // with the separators, so an item that is moved or added shows up here.
    void menus_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("items"); // "-" for a separator

        QTest::newRow("File") << "FileMenu"
                              << "File"
                              << QStringList{"Open List",
                                             "Open Starter List",
                                             "Create Word List",
                                             "Create Picture List",
                                             "-",
                                             "Import List...",
                                             "Export List...",
                                             "Paste a List...",
                                             "Recent Lists",
                                             "-",
                                             "Printer Setup",
                                             "-",
                                             "Log Errors",
                                             "-",
                                             "Exit"};
        QTest::newRow("Edit List")
            << "WordListMenu"
            << "Edit List" << QStringList{"Edit Word List", "Transfer Words", "Edit Picture List"};
        QTest::newRow("Help") << "HelpMenu"
                              << "Help"
                              << QStringList{"Welcome to Lexicard", "Help Index", "-",
                                             "Technical Support",   "-",          "About Lexicard"};
    }

    void menus()
    {
        QFETCH(QString, menu);
        QFETCH(QString, title);
        QFETCH(QStringList, items);

        // Takes its text by value because remove() changes the string it is called on.
        auto plain = [](QString text) { return text.remove(QLatin1Char('&')); };
        auto *m = form().findChild<QMenu *>(menu);
        QVERIFY(m);
        QCOMPARE(plain(m->title()), title);
        QStringList shown;
        for (const QAction *a : m->actions()) {
            shown << (a->isSeparator() ? QStringLiteral("-") : plain(a->text()));
            // Menu items carry no keyboard shortcuts, and the one that logs errors is the only
            // item that can be checked.
            QVERIFY2(a->shortcut().isEmpty(), qPrintable(a->text()));
            QCOMPARE(a->isCheckable(), a->objectName() == QStringLiteral("FileMenuLogErrors"));
        }
        QCOMPARE(shown, items);
    }

    void everyListCommandIsAvailable()
    {
        // Built without formLoad(), so this is the state of the dialog and the menus before any
        // list is open.
        for (int n : {1, 2, 3, 4})
            QVERIFY(form().windows().welcome()->option(n)->isEnabled());
        for (const char *name :
             {"EditWordListMenu", "CreateWLMenu", "TransferMenu", "CreatePLMenu", "EditMenuPL"})
            QVERIFY2(item(name)->isEnabled(), name);
    }

    // The main window's picture list commands and the welcome dialog's fourth option
    // all end in the picture list editor on a new picture list.
    void pictureListCommandsOpenTheEditor_data()
    {
        // The rows name the control to use; the test itself picks the road that goes with it.
        QTest::addColumn<QString>("command");
        QTest::newRow("Create Picture List") << QStringLiteral("CreatePLMenu");
        QTest::newRow("welcome dialog") << QStringLiteral("Option4");
    }
    void pictureListCommandsOpenTheEditor()
    {
        QFETCH(QString, command);
        const QString name = QDir(m_store->dir()).filePath(QStringLiteral("new.dat"));
        // The file chosen here does not exist yet. It becomes the path of the new picture list,
        // and the end of the test checks that it has still not been written.
        ui().fileAnswers = {name};
        // The welcome dialog comes up only when the window is loaded without a list, so the two
        // roads need different starts.
        if (command == QStringLiteral("Option4")) {
            WhenWelcomeShows watcher(chooseWelcomeOption(4));
            form().formLoad({});
            QVERIFY(watcher.seen);
        } else {
            loadWith(missingList());
            item("CreatePLMenu")->trigger();
        }
        PictureListEditor *editor = form().windows().pictureListEditor();
        QVERIFY(editor->isVisible());
        QCOMPARE(testList().path(), name);
        QCOMPARE(testList().kind(), short(PictureListKind));
        QCOMPARE(countLabel(), QStringLiteral("0 pictures"));
        // A picture list swaps the edit items in the menu: the one for pictures is shown and the
        // one for word lists is hidden.
        QVERIFY(item("EditMenuPL")->isVisible() && !item("EditWordListMenu")->isVisible());
        // Hidden by the test itself, so that the menu item has something to prove when it brings
        // the same editor back.
        editor->hide();
        item("EditMenuPL")->trigger();
        QVERIFY(editor->isVisible());
        // Left empty: nothing is written and the welcome dialog comes back.
        form().windows().welcome()->hide();
        // OK on a list without pictures closes the editor with a message instead of saving. The
        // welcome dialog was hidden just before, so seeing it afterwards means that this step
        // brought it back.
        editor->findChild<QPushButton *>(QStringLiteral("OKCommand"))->click();
        QVERIFY(editor->isHidden());
        QVERIFY(!QFileInfo::exists(name));
        QCOMPARE(ui().messages.last(),
                 QStringLiteral(
                     "This picture list does not contain any pictures. It will not be saved."));
        QVERIFY(form().windows().welcome()->isVisible());
    }

    // The welcome dialog's third option and "Create Word List" open the new list dialog;
    // its transfer choice opens the word transfer; leaving either with no list open
    // brings the welcome dialog back.
    void newWordListRoads()
    {
        // One long walk: welcome dialog, new list dialog, Cancel, the dialog again from the menu,
        // word transfer, and out of it without saving. Each step starts from the windows the last
        // one left open.
        WhenWelcomeShows watcher(chooseWelcomeOption(3));
        form().formLoad({});
        QVERIFY(watcher.seen);
        NewListDialog *dialog = form().windows().createNewList();
        QVERIFY(dialog->isVisible());

        dialog->findChild<QPushButton *>(QStringLiteral("CancelCommand"))->click();
        QVERIFY(!dialog->isVisible());
        QVERIFY(form().windows().welcome()->isVisible());
        // Hidden by hand so that the later check on the welcome dialog cannot be met by this first
        // return.
        form().windows().welcome()->hide();

        item("CreateWLMenu")->trigger();
        QVERIFY(dialog->isVisible());
        // Picks the choice that leads on to the word transfer. The file name is queued before OK
        // is clicked, because OK asks for it.
        dialog->createOption(1)->setChecked(true);
        const QString dest = QDir(m_store->dir()).filePath(QStringLiteral("new.dat"));
        ui().fileAnswers << dest;
        dialog->findChild<QPushButton *>(QStringLiteral("OKCommand"))->click();
        WordTransferWindow *transfer = form().windows().wordTransfer();
        QVERIFY(transfer->isVisible());
        QCOMPARE(transfer->destinationName(), dest);

        transfer->closeWithoutSaving();
        QVERIFY(!transfer->isVisible());
        QVERIFY(form().windows().welcome()->isVisible());

        // With a list open, the menu command goes straight to the transfer window and offers the
        // three words of the open list as the source.
        loadWith(fixture(QStringLiteral("fruit.DAT")));
        item("TransferMenu")->trigger();
        QVERIFY(transfer->isVisible());
        QCOMPARE(transfer->sourceList()->model()->rowCount(), 3);
    }

    // The editor has to be hidden before the command, otherwise its being visible afterwards would
    // prove nothing. Its rows must be those of the loaded list.
    void editWordListShowsTheEditor()
    {
        loadWith(fixture(QStringLiteral("fruit.DAT")));
        QVERIFY(item("EditWordListMenu")->isEnabled());
        QVERIFY(!form().windows().wordListEditor()->isVisible());
        item("EditWordListMenu")->trigger();
        QVERIFY(form().windows().wordListEditor()->isVisible());
        QCOMPARE(form().windows().wordListEditor()->rows().size(), 3);
    }

    // Unsaved edits of any list window are never dropped without asking.
    void unsavedEditsAskBeforeTheProgramEnds_data()
    {
        // Both ways to end the program are combined with both answers, since the menu item and the
        // close box must ask the same question.
        QTest::addColumn<bool>("viaExit");
        QTest::addColumn<Answer>("answer");
        QTest::newRow("Exit, No") << true << Answer::No;
        QTest::newRow("Exit, Yes") << true << Answer::Yes;
        QTest::newRow("close box, No") << false << Answer::No;
        QTest::newRow("close box, Yes") << false << Answer::Yes;
    }

    void unsavedEditsAskBeforeTheProgramEnds()
    {
        QFETCH(bool, viaExit);
        QFETCH(Answer, answer);
        loadWith(fixture(QStringLiteral("fruit.DAT")));
        form().show();
        // Has to be connected before the command, as the signal is sent while the command runs.
        QSignalSpy ending(&form(), &MainWindow::programEnding);
        // Sets the flag directly. The question depends on whether the list counts as changed and
        // not on which window changed it.
        testList().setModified(true);
        ui().questionAnswers << answer;
        if (viaExit)
            item("ExitMenu")->trigger();
        else
            form().close();
        QCOMPARE(ui().questions,
                 QStringList{"Do you really want to exit without saving changes?"});
        // The signal is sent once after Yes and not at all after No, so a refused exit cannot set
        // off the end of the program.
        QCOMPARE(ending.size(), answer == Answer::Yes ? 1 : 0);
        // Visibility is checked for the close box only, where No has to make the window refuse the
        // close event.
        if (!viaExit) // No refuses the close
            QCOMPARE(form().isVisible(), answer == Answer::No);
        // Options are stored only when the program really ends.
        QCOMPARE(stored("Flash Format", "NumRow"),
                 answer == Answer::Yes ? QStringLiteral("5") : QStringLiteral("<absent>"));
    }

    // Opens in turn nothing, a picture list and a word list in the same window. The last step
    // checks that all that the picture list changed is changed back.
    void openListFollowsTheListKind()
    {
        loadWith(fixture(QStringLiteral("fruit.DAT")));
        // Bingo mode is chosen first so that the return to flash cards with the picture list can
        // be seen.
        option("BingoOption")->setChecked(true);

        // Cancelled: no list is chosen, yet the labels keep showing the last one.
        ui().fileAnswers << std::nullopt;
        item("OpenWLMenu")->trigger();
        // A cancelled dialog leaves the program without a list although the labels still name the
        // old one, so the labels are no proof that a list is open.
        QVERIFY(!testList().hasPath());
        QCOMPARE(fileLabel(), QStringLiteral("File: ") + fixture(QStringLiteral("fruit.DAT")));
        QCOMPARE(countLabel(), QStringLiteral("3 words"));
        QVERIFY(ui().reports.isEmpty());

        // A picture list: its captions and menus, and back to flash card mode.
        ui().fileAnswers << fixture(QStringLiteral("animals.dat"));
        item("OpenWLMenu")->trigger();
        QCOMPARE(countLabel(), QStringLiteral("2 pictures"));
        QVERIFY(option("FlashOption")->isChecked());
        // The mode's frames have to follow the option, not just the radio button. The window is
        // not shown here, so visibility is asked relative to the form.
        QVERIFY(!child<QGroupBox>("BingoFormatFrame")->isVisibleTo(&form()));
        QCOMPARE(option("PrintWordsOption")->text(),
                 QStringLiteral("Print captions on bingo cards"));
        QCOMPARE(option("PrintDefsOption")->text(),
                 QStringLiteral("Print pictures on bingo cards"));
        QCOMPARE(option("PrintWordsCallOption")->text(),
                 QStringLiteral("Print captions on call cards"));
        QCOMPARE(option("PrintDefsCallOption")->text(),
                 QStringLiteral("Print pictures on call cards"));
        QVERIFY(item("EditMenuPL")->isVisible());
        QVERIFY(!item("EditWordListMenu")->isVisible() && !item("TransferMenu")->isVisible());
        // The two replace boxes are switched off for picture lists and come back with the next
        // word list.
        QVERIFY(!check("ReplaceCheck")->isEnabled() && !check("BingoReplaceCheck")->isEnabled());

        ui().fileAnswers << fixture(QStringLiteral("fruit.DAT"));
        item("OpenWLMenu")->trigger();
        QCOMPARE(option("PrintDefsCallOption")->text(),
                 QStringLiteral("Print definitions on call cards"));
        QVERIFY(!item("EditMenuPL")->isVisible());
        QVERIFY(item("EditWordListMenu")->isVisible() && item("TransferMenu")->isVisible());
        QVERIFY(check("ReplaceCheck")->isEnabled() && check("BingoReplaceCheck")->isEnabled());
    }

    // "messages" is how many refusals are expected and "shown" the text left in the box. A refused
    // entry gives way to the design value, 10 for the sheets and 5 for rows and columns.
    void numberBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("messages");
        QTest::addColumn<QString>("shown");

        QTest::newRow("letter in sheets") << "NumSheetsText"
                                          << "a" << 1 << "10";
        QTest::newRow("zero rows") << "NumRowFlashText"
                                   << "0" << 1 << "5";
        QTest::newRow("negative") << "NumColCallText"
                                  << "-3" << 1 << "5";
        QTest::newRow("empty") << "NumColBingoText"
                               << "" << 1 << "5";
        // 0.5 is above zero and still refused, while 2.5 below passes unchanged. Being positive is
        // therefore not enough: a value under one would give no row at all.
        QTest::newRow("below one") << "NumRowCallText"
                                   << "0.5" << 1 << "5";
        QTest::newRow("fraction passes") << "NumColFlashText"
                                         << "2.5" << 0 << "2.5";
        QTest::newRow("whole number") << "NumRowBingoText"
                                      << "7" << 0 << "7";
    }

    // The text is set and the result checked at once, so a box is checked when its text changes
    // and not when the focus leaves it.
    void numberBoxes()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(int, messages);
        QFETCH(QString, shown);

        // Switched on by hand, so that finding it off at the end proves that the change did it.
        // That holds for refused entries too.
        child<QPushButton>("PreviewCommand")->setEnabled(true);
        form().findChild<QLineEdit *>(box)->setText(typed);
        QCOMPARE(ui().messages.size(), messages);
        if (messages)
            QCOMPARE(ui().messages.front(), QStringLiteral("Please enter a positive number"));
        QCOMPARE(form().findChild<QLineEdit *>(box)->text(), shown);
        QVERIFY(!previewEnabled());
    }

    // A number that would be refused when typed is refused from the settings as well: one message,
    // the design value in the box, and no error report, because the program goes on normally.
    void storedBadNumberFallsBack()
    {
        store("Bingo Format", "NumSheets", QStringLiteral("0"));
        loadWith(missingList());
        QCOMPARE(ui().messages, QStringList{QStringLiteral("Please enter a positive number")});
        QCOMPARE(text("NumSheetsText")->text(), QStringLiteral("10"));
        QVERIFY(ui().reports.isEmpty());
    }

    // The window's top edge is worked out from the taller bingo layout in both modes, so the
    // window grows and shrinks at its lower edge without jumping. On a screen 1080 pixels high
    // with a bingo height of 590, the top is (1080 - 590) / 2 = 245 in either mode.
    void positionControls()
    {
        loadWith(missingList());
        const QRect screen = form().screen()->geometry();
        // The layout is given in twips, 1440 to the inch, so the height in pixels follows the
        // screen's resolution and cannot be written as a fixed number.
        const int bingoHeight = twips::toPixelsY(8860);
        const int expectedTop = (screen.height() - bingoHeight) / 2;

        // Flash card mode uses the smaller height, yet the top is the one reckoned for bingo.
        QCOMPARE(form().height(), twips::toPixelsY(5335));
        QCOMPARE(form().frameGeometry().top(), expectedTop);
        QVERIFY(child<QGroupBox>("FlashOptionsFrame")->isVisibleTo(&form()));

        option("BingoOption")->setChecked(true);
        QCOMPARE(form().height(), bingoHeight);
        QCOMPARE(form().frameGeometry().top(), expectedTop);
        QCOMPARE(form().frameGeometry().left(),
                 (screen.width() - form().frameGeometry().width()) / 2);
        for (const char *frame : {"BingoFormatFrame", "BingoOptionsFrame"})
            QVERIFY(child<QGroupBox>(frame)->isVisibleTo(&form()));
        for (const char *frame : {"FlashFormatFrame", "FlashOptionsFrame"})
            QVERIFY(!child<QGroupBox>(frame)->isVisibleTo(&form()));

        // Going back must restore the height and leave the top where it was.
        option("FlashOption")->setChecked(true);
        QCOMPARE(form().height(), twips::toPixelsY(5335));
        QCOMPARE(form().frameGeometry().top(), expectedTop);
    }

    // Controls that change which cards are made make the finished set out of date and switch
    // Preview off. Those in the second group leave the set as it is, so its preview stays
    // available.
    void previewDisabling_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("disables");

        for (const char *name :
             {"FlashOption", "BingoOption", "PrintWordsOption", "PrintDefsOption",
              "PrintWordsCallOption", "PrintDefsCallOption", "ReplaceCheck", "BingoReplaceCheck",
              "HeaderCheck", "HeaderText", "NumRowFlashText", "NumColFlashText", "NumRowBingoText",
              "NumColBingoText", "NumSheetsText", "NumRowCallText", "NumColCallText"})
            QTest::newRow(name) << QString::fromLatin1(name) << true;
        for (const char *name : {"FrontGridCheck", "BackGridCheck", "FreeCheck",
                                 "CallingCardsCheck", "CallListCheck", "TitleText",
                                 "NumberCardsCheck"})
            QTest::newRow(name) << QString::fromLatin1(name) << false;
    }

    void previewDisabling()
    {
        QFETCH(QString, control);
        QFETCH(bool, disables);

        QWidget *w = form().findChild<QWidget *>(control);
        QVERIFY(w);
        auto *radio = qobject_cast<QRadioButton *>(w);
        // Checking an option that is already checked changes nothing and sends no signal, so the
        // test would see Preview stay on for the wrong reason.
        if (radio && radio->isChecked()) {
            // Select its partner first, so that selecting it is a change.
            for (QRadioButton *other : radio->parentWidget()->findChildren<QRadioButton *>()) {
                // A partner is another option in the same button group. Options without a group
                // exclude each other within their parent, so there the partner must have no group
                // either; otherwise an option from an unrelated pair could be picked.
                if (other != radio &&
                    (radio->group() ? other->group() == radio->group() : !other->group())) {
                    other->setChecked(true);
                    break;
                }
            }
        }
        // Comes after the partner was selected, since that change can switch Preview off by
        // itself.
        child<QPushButton>("PreviewCommand")->setEnabled(true);
        if (radio)
            radio->setChecked(true);
        else if (auto *box = qobject_cast<QCheckBox *>(w))
            box->click();
        else
            qobject_cast<QLineEdit *>(w)->setText(QStringLiteral("3"));
        QCOMPARE(previewEnabled(), !disables);
    }

    // Stores a value other than the design value for nearly all settings and checks that each
    // reaches its control. All of them are written before loadWith(), which builds the window and
    // reads them.
    void storedOptionsAreShown()
    {
        store("Flash Format", "NumRow", QStringLiteral("3"));
        store("Flash Format", "NumCol", QStringLiteral("4"));
        store("Flash Options", "FrontGrid", QStringLiteral("1"));
        store("Flash Options", "BackGrid", QStringLiteral("0"));
        store("Flash Options", "Replace", QStringLiteral("1"));
        store("Bingo Format", "NumRow", QStringLiteral("4"));
        store("Bingo Format", "NumCol", QStringLiteral("6"));
        store("Bingo Format", "NumSheets", QStringLiteral("20"));
        store("Bingo Format", "CallCheck", QStringLiteral("0"));
        store("Bingo Format", "NumRowCall", QStringLiteral("8"));
        store("Bingo Format", "NumColCall", QStringLiteral("2"));
        // Truth values are stored in different spellings here: words, 0 and -1. All of them have
        // to be understood, with any number other than zero meaning true.
        store("Bingo Format", "PrintWords", QStringLiteral("False"));
        store("Bingo Format", "PrintDefs", QStringLiteral("True"));
        store("Bingo Format", "PrintWordsCall", QStringLiteral("0"));
        store("Bingo Format", "PrintDefsCall", QStringLiteral("-1"));
        // A check box stores its state and not a truth value, so 2 stands for the greyed state
        // checked further down.
        store("Bingo Options", "BingoReplace", QStringLiteral("2"));
        store("Bingo Options", "FreeSpace", QStringLiteral("1"));
        store("TitleFont", "Name", QStringLiteral("DejaVu Serif"));
        // The size has a fraction, so it would be lost if it were read as a whole number.
        store("TitleFont", "Size", QStringLiteral("10.5"));
        store("TitleFont", "Bold", QStringLiteral("True"));
        store("TitleFont", "Italic", QStringLiteral("1"));
        store("Header", "Text", QStringLiteral("ABCDEF"));
        store("Header", "Check", QStringLiteral("1"));

        loadWith(missingList());
        QCOMPARE(text("NumRowFlashText")->text(), QStringLiteral("3"));
        QCOMPARE(text("NumColFlashText")->text(), QStringLiteral("4"));
        QVERIFY(check("FrontGridCheck")->isChecked());
        QVERIFY(!check("BackGridCheck")->isChecked());
        QVERIFY(check("ReplaceCheck")->isChecked());
        QCOMPARE(text("NumRowBingoText")->text(), QStringLiteral("4"));
        QCOMPARE(text("NumColBingoText")->text(), QStringLiteral("6"));
        QCOMPARE(text("NumSheetsText")->text(), QStringLiteral("20"));
        QVERIFY(!check("CallingCardsCheck")->isChecked());
        QCOMPARE(text("NumRowCallText")->text(), QStringLiteral("8"));
        QCOMPARE(text("NumColCallText")->text(), QStringLiteral("2"));
        QVERIFY(option("PrintDefsOption")->isChecked());
        QVERIFY(option("PrintDefsCallOption")->isChecked());
        QCOMPARE(check("BingoReplaceCheck")->checkState(), Qt::PartiallyChecked);
        QVERIFY(check("FreeCheck")->isChecked());
        const QFont title = text("TitleText")->font();
        QCOMPARE(title.family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(title.pointSizeF(), 10.5);
        QVERIFY(title.bold() && title.italic());
        QCOMPARE(text("HeaderText")->text(), QStringLiteral("ABCDEF"));
        QVERIFY(check("HeaderCheck")->isChecked());
        // Mixed spellings and the greyed box are valid input and must not raise a message or a
        // report.
        QVERIFY(ui().messages.isEmpty() && ui().reports.isEmpty());

        // The generators get the same values.
        const CardOptions o = form().currentOptions();
        // These come from the options handed to the card generators, so the controls and the
        // values used for the cards cannot drift apart unseen.
        QCOMPARE(o.flashRows, 3);
        QCOMPARE(o.bingoCols, 6);
        QCOMPARE(o.sheets, 20);
        QVERIFY(!o.printWords && !o.printWordsCall && !o.callCards && o.headerCheck);
        QVERIFY(!o.bingoReplace); // a greyed box is not checked
    }

    // Radio buttons cannot normally be cleared by hand, but both halves of the pair are stored on
    // their own and both can be false. The window then shows neither as checked. The pair for call
    // cards has nothing stored and keeps its design value.
    void optionPairStoredFalseSelectsNeither()
    {
        store("Bingo Format", "PrintWords", QStringLiteral("False"));
        store("Bingo Format", "PrintDefs", QStringLiteral("False"));
        loadWith(missingList());
        QVERIFY(!option("PrintWordsOption")->isChecked());
        QVERIFY(!option("PrintDefsOption")->isChecked());
        QVERIFY(option("PrintWordsCallOption")->isChecked());
    }

    // "number" is the error number expected in the report: 13 where the text cannot be turned into
    // the type needed, 380 where it is a number but none of the states a check box has.
    void badStoredValue_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("number");

        QTest::newRow("check state not a number") << "Flash Options"
                                                  << "BackGrid"
                                                  << "yes" << 13;
        QTest::newRow("check state out of range") << "Flash Options"
                                                  << "BackGrid"
                                                  << "7" << 380;
        QTest::newRow("option not a boolean") << "Bingo Format"
                                              << "PrintDefs"
                                              << "maybe" << 13;
        QTest::newRow("font size not a number") << "TitleFont"
                                                << "Size"
                                                << "big" << 13;
    }

    void badStoredValue()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(int, number);

        // Both answers are tried in one row. Qt Test has already called init(), so the fixtures
        // are made again by hand to give each answer empty settings and a new window.
        for (const Answer answer : {Answer::Yes, Answer::No}) {
            cleanup();
            init();
            // The bad value sits between two good ones in reading order, the flash card rows
            // before it and the header text after it. That shows how far the reading got.
            settings::write(settings::Lexicard, section, key, value);
            // Read before the bad value, and after it.
            store("Flash Format", "NumRow", QStringLiteral("3"));
            store("Header", "Text", QStringLiteral("XYZ"));
            ui().reportAnswers << answer;
            loadWith(missingList());

            // One bad value gives one report, whatever the answer.
            QCOMPARE(ui().reports.size(), 1);
            QVERIFY(ui().reports.front().contains(QStringLiteral("Module: GetLexicardSettings")));
            QVERIFY(ui().reports.front().contains(QStringLiteral("Error Number: %1").arg(number)));
            // Read before the error came up, so it is kept even when the answer is No.
            QCOMPARE(text("NumRowFlashText")->text(), QStringLiteral("3"));
            // Yes skips only the bad value; No leaves every later one at its design value.
            QCOMPARE(text("HeaderText")->text(),
                     answer == Answer::Yes ? QStringLiteral("XYZ") : QStringLiteral("BINGO"));
            // In all rows the control with the bad value keeps its design value; the controls from
            // the other rows pass here because nothing was stored for them.
            QVERIFY(check("BackGridCheck")->isChecked());
            QVERIFY(option("PrintWordsOption")->isChecked());
            QCOMPARE(text("TitleText")->font().pointSizeF(), 12.0);
        }
    }

    // The options have to be saved the same way whether the program ends by its menu or by the
    // window's close box.
    void closingStoresOptions_data()
    {
        QTest::addColumn<bool>("viaExit");
        QTest::newRow("Exit") << true;
        QTest::newRow("close box") << false;
    }

    // Changes options by their controls, ends the program, reads the stored values and then starts
    // a second time on them.
    void closingStoresOptions()
    {
        QFETCH(bool, viaExit);
        loadWith(missingList());
        QSignalSpy ending(&form(), &MainWindow::programEnding);
        text("NumRowFlashText")->setText(QStringLiteral("3"));
        check("FrontGridCheck")->setChecked(true);
        check("BackGridCheck")->setChecked(false);
        option("PrintDefsOption")->setChecked(true);
        option("PrintDefsCallOption")->setChecked(true);
        text("HeaderText")->setText(QStringLiteral("ABCDE"));
        check("HeaderCheck")->setChecked(true);
        check("CallListCheck")->setChecked(true);
        check("NumberCardsCheck")->setChecked(true);
        // An unusual text that can be searched for in the settings file afterwards.
        text("TitleText")->setText(QStringLiteral("Unit 4"));
        if (viaExit)
            item("ExitMenu")->trigger();
        else
            form().close();

        // Exactly one signal on either road: closing must not announce the end a second time.
        QCOMPARE(ending.size(), 1);
        QCOMPARE(stored("Flash Format", "NumRow"), QStringLiteral("3"));
        QCOMPARE(stored("Flash Options", "FrontGrid"), QStringLiteral("1"));
        QCOMPARE(stored("Flash Options", "BackGrid"), QStringLiteral("0"));
        // This option was not touched. Design values are written along with the changed ones.
        QCOMPARE(stored("Bingo Format", "NumSheets"), QStringLiteral("10"));
        QCOMPARE(stored("Bingo Format", "CallCheck"), QStringLiteral("1"));
        // Both halves of a pair are stored, so choosing definitions also has to write False for
        // words. Otherwise the next start could find two true values.
        QCOMPARE(stored("Bingo Format", "PrintWords"), QStringLiteral("False"));
        QCOMPARE(stored("Bingo Format", "PrintDefs"), QStringLiteral("True"));
        QCOMPARE(stored("Bingo Format", "PrintWordsCall"), QStringLiteral("False"));
        QCOMPARE(stored("Bingo Format", "PrintDefsCall"), QStringLiteral("True"));
        QCOMPARE(stored("Bingo Options", "FreeSpace"), QStringLiteral("0"));
        QCOMPARE(stored("Bingo Options", "NumberCards"), QStringLiteral("1"));
        QCOMPARE(stored("Header", "Text"), QStringLiteral("ABCDE"));
        QCOMPARE(stored("Header", "Check"), QStringLiteral("1"));
        // The title font belongs to the font dialog; the call list box and the title
        // are not kept between runs.
        QCOMPARE(stored("TitleFont", "Name"), QStringLiteral("<absent>"));
        // The file itself is searched instead of asking for single keys, so the title and the call
        // list box would be found under whatever name they were stored.
        const QString ini = QDir(m_store->dir()).filePath(QStringLiteral("Lexicard.ini"));
        QFile file(ini);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray contents = file.readAll();
        QVERIFY(!contents.contains("Unit 4"));
        QVERIFY(!contents.contains("CallList"));

        // The next run starts with what was stored.
        m_form.reset();
        // The windows are dropped and the open list emptied, but the settings stay. The next use
        // of form() then behaves like a new start of the program.
        m_windows.reset();
        resetOpenList();
        loadWith(missingList());
        QVERIFY(option("PrintDefsOption")->isChecked());
        QVERIFY(option("PrintDefsCallOption")->isChecked());
        // The box was checked and the title filled in before closing, so these two show that the
        // values really are not carried over.
        QVERIFY(!check("CallListCheck")->isChecked());
        QVERIFY(text("TitleText")->text().isEmpty());
    }

    // A plain file is put where a folder would be needed: "blocker/settings" cannot be created
    // because "blocker" is no folder. This fails on any platform and does not depend on access
    // rights.
    void unwritableStoreIsReported()
    {
        loadWith(missingList());
        const QString blocker = QDir(m_store->dir()).filePath(QStringLiteral("blocker"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Set after the window was loaded, so that only the writing fails and not the reading.
        settings::setStoreDirectory(blocker + QStringLiteral("/settings"));

        // The failure is told to the user in a message and not passed over on the way out.
        item("ExitMenu")->trigger();
        QCOMPARE(ui().messages.size(), 1);
        QVERIFY(
            ui().messages.front().startsWith(QStringLiteral("Your options could not be saved")));

        item("FileMenuLogErrors")->trigger();
        // Switching the log on cannot be stored either and gives a second message, but the switch
        // itself still takes effect.
        QCOMPARE(ui().messages.size(), 2);
        QVERIFY(errorState().logErrorsOn); // still on for this session
    }

    // The menu item, the running state and the stored value have to agree. The state is read into
    // the shared error state before the window is built, because the check mark is taken from it.
    void logErrorsItem()
    {
        store("LogOptions", "LogOn", QStringLiteral("True"));
        errorState().logErrorsOn = mainwindow::readLogOn(); // as the title page does
        loadWith(missingList());
        QVERIFY(item("FileMenuLogErrors")->isChecked());

        item("FileMenuLogErrors")->trigger();
        QVERIFY(!item("FileMenuLogErrors")->isChecked());
        QVERIFY(!errorState().logErrorsOn);
        // The switch is stored as soon as it is used and does not wait for the program to end like
        // the other options.
        QCOMPARE(stored("LogOptions", "LogOn"), QStringLiteral("False"));

        item("FileMenuLogErrors")->trigger();
        QVERIFY(errorState().logErrorsOn);
        QCOMPARE(stored("LogOptions", "LogOn"), QStringLiteral("True"));
    }

    // A null value stands for a key that is not there. Text that is no truth value reads as off,
    // so damaged settings cannot turn the log on.
    void logSwitchReading_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("on");
        QTest::newRow("absent") << QString() << false;
        QTest::newRow("True") << "True" << true;
        QTest::newRow("False") << "False" << false;
        QTest::newRow("non-zero number") << "-1" << true;
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("not a boolean") << "sometimes" << false;
    }

    void logSwitchReading()
    {
        QFETCH(QString, value);
        QFETCH(bool, on);
        // The key is written only when there is a value, so the "absent" row really reads a
        // missing key and not one with empty text.
        if (!value.isNull())
            store("LogOptions", "LogOn", value);
        QCOMPARE(mainwindow::readLogOn(), on);
    }

    // First tries without words, then with the sample list. The same window goes through both, so
    // the single message from the first try must not come with a question about viewing a set.
    void createSet()
    {
        // No list: the message, no question, Preview stays off.
        loadWith(missingList());
        child<QPushButton>("CreateCommand")->click();
        QCOMPARE(ui().messages,
                 QStringList{QStringLiteral("Please select a word list with one or more words.")});
        QVERIFY(ui().questions.isEmpty());
        QVERIFY(!previewEnabled());

        ui().fileAnswers << QDir(programDirectory()).filePath(QStringLiteral("words.dat"));
        item("OpenWLMenu")->trigger();
        // No means that the set is not shown now. It is still made, so Preview is available but no
        // preview window exists yet.
        ui().questionAnswers << Answer::No;
        child<QPushButton>("CreateCommand")->click();
        QCOMPARE(ui().questions, QStringList{QStringLiteral(
                                     "The set has been created. Would you like to view it now?")});
        QVERIFY(previewEnabled());
        QVERIFY(!form().preview());
        // The first cell holds the first word of the list, so the grid was filled from the list
        // just opened and in its order.
        QCOMPARE(form().cardSet().FrontGrid.at(0, 0), QStringLiteral("adjective"));

        // Preview shows one window, however often it is asked for.
        child<QPushButton>("PreviewCommand")->click();
        QPointer<Preview> shown = form().preview();
        QVERIFY(shown && shown->isVisible());
        child<QPushButton>("PreviewCommand")->click();
        // The second click has to bring back the same window. Two previews would compete for one
        // set.
        QCOMPARE(form().preview(), shown.data());
        shown->close();
        // The pointer clears itself when the window is deleted, which may happen only once the
        // event loop runs again, so the test waits for it.
        QTRY_VERIFY(!shown);
    }

    // A card size chosen in the preview's Format dialog gives the main window its rows
    // and columns, and the set shown is made again so its backs mirror the new grid.
    void cardSizeFromThePreviewsFormat()
    {
        // Uses the 50 words of the sample list because the page counts below are worked out from
        // them.
        loadWith(QDir(programDirectory()).filePath(QStringLiteral("words.dat")));
        ui().questionAnswers << Answer::Yes;
        child<QPushButton>("CreateCommand")->click();
        QPointer<Preview> preview = form().preview();
        QVERIFY(preview);
        // 25 cards fit on a page, so 50 words need two pages of fronts and two of backs. Pages may
        // be laid out after the window opens, so the count is waited for.
        QTRY_COMPARE(preview->surface().pageCount(), 4); // 5 x 5 cards: 2 fronts, 2 backs
        QString layout;
        // Has to be set up before the button is clicked: the dialog is modal and the click does
        // not return until it is closed. The timer fires inside the dialog's own event loop, where
        // it can find the dialog and work it.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<FormatDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->cardSizeBox()->setCurrentIndex(
                dialog->cardSizeBox()->findText(QStringLiteral("A7 (74 × 105 mm)")));
            // Read while the dialog is still open and compared after it has closed.
            layout = dialog->cardLayoutLabel()->text();
            dialog->okCommand()->click();
        });
        preview->findChild<QPushButton *>(QStringLiteral("FormatCommand"))->click();
        QCOMPARE(layout, QStringLiteral("2 rows × 2 columns on Letter / ANSI A paper, centred by "
                                        "the margins."));
        QCOMPARE(text("NumRowFlashText")->text(), QStringLiteral("2"));
        QCOMPARE(text("NumColFlashText")->text(), QStringLiteral("2"));
        // Changing rows and columns by hand switches Preview off. Here the set is made again at
        // once, so Preview has to be available.
        QVERIFY(previewEnabled());
        const CardSet &set = form().cardSet();
        // The reference stays on the main window's set, which by now is the one with the new grid.
        QCOMPARE(set.FrontGrid.cols(), 2);
        QCOMPARE(set.FrontGrid.at(0, 1), QStringLiteral("amphibian"));
        // Backs are mirrored within a row so that they meet their fronts when the sheet is turned
        // over. The front row reads "adjective", "amphibian", so the first back cell holds the
        // definition of "amphibian", the second word.
        QCOMPARE(set.BackGrid.at(0, 0),
                 QStringLiteral("an animal that lives both in water and on land, like a frog"));
        // 50 cards, 4 to a page: 13 front pages, then the backs with their grid lines at
        // the edges of the 74 mm cards, centred across the 8.5 in page.
        const PrintSurface &pages = preview->surface();
        // 50 cards at 4 to a page fill 12 pages and half of another, so there are 13 pages of
        // fronts and as many of backs, 26 in all.
        QCOMPARE(pages.pageCount(), 26);
        // Collects the x positions of the upright lines, those with the same x at both ends. Pages
        // count from 0, so page 13 is the first one of backs. A set drops the repeats, as several
        // lines may share one position.
        std::set<int> across;
        for (const SurfaceItem &item : pages.pageItems(13))
            if (item.kind == SurfaceItem::Line && item.a == item.c)
                across.insert(item.a);
        // In twips the page is 8.5 x 1440 = 12240 wide, with its middle at 6120. A 74 mm card is
        // 74 / 25.4 x 1440, about 4195 wide, which puts the outer edges at 6120 - 4195 = 1925 and
        // 6120 + 4195 = 10315.
        QCOMPARE(across, (std::set<int>{1925, 6120, 10315}));
        QVERIFY(ui().reports.isEmpty());
        preview->close();
    }

    void playingABingoSet()
    {
        // One game from beginning to end: make the set, call words, take some back, check a card
        // and go on from the preview. All windows work on the same game, so the order of the steps
        // matters.
        loadWith(QDir(programDirectory()).filePath(QStringLiteral("words.dat")));
        option("BingoOption")->setChecked(true);
        text("NumSheetsText")->setText(QStringLiteral("3"));
        check("FreeCheck")->setChecked(true);
        // Words can be called only for a bingo set that has been made, so the button is off until
        // then.
        QVERIFY(!child<QPushButton>("CallWordsCommand")->isEnabled());
        ui().questionAnswers << Answer::No;
        child<QPushButton>("CreateCommand")->click();
        QVERIFY(child<QLabel>("ForecastLabel")->text().startsWith(QStringLiteral("Game forecast: ")));

        // The caller: Space and Enter call, Backspace and Take Back undo, nothing repeats.
        child<QPushButton>("CallWordsCommand")->click();
        QPointer<CallerWindow> caller = form().callWords();
        QVERIFY(caller && caller->isVisible());
        // Five key presses and five calls, so each of the three keys must call exactly one word.
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
            QTest::keyClick(caller, key);
        const BingoGame *game = form().bingoGame();
        // A copy, because the game's own list gets shorter when calls are taken back below.
        std::vector<int> calls = game->caller.calls();
        QCOMPARE(calls.size(), size_t(5));
        // A set keeps one of each, so five members mean that no entry was called twice.
        QCOMPARE(std::set<int>(calls.begin(), calls.end()).size(), size_t(5));
        QCOMPARE(caller->shownText(), game->callText(calls.back()));
        QTest::keyClick(caller, Qt::Key_Backspace);
        caller->findChild<QPushButton *>(QStringLiteral("TakeBackCommand"))->click();
        // One call is undone by key and one by button: of five calls the first three are left, in
        // their old order.
        QCOMPARE(game->caller.calls(), std::vector<int>(calls.begin(), calls.begin() + 3));
        QCOMPARE(caller->shownText(), game->callText(calls[2]));

        // Closed and opened again, it goes on where it was.
        caller->close();
        child<QPushButton>("CallWordsCommand")->click();
        // The caller is hidden when closed and not deleted. Reopening shows the same window with
        // its three calls still listed.
        QCOMPARE(form().callWords(), caller.data());
        QVERIFY(caller->isVisible());
        QCOMPARE(caller->findChild<QListWidget *>(QStringLiteral("CalledList"))->count(), 3);

        // The checker: the first row of card 2 ticked by hand, with a word before it.
        child<QPushButton>("CheckCardCommand")->click();
        CardCheckWindow *checker = form().checkCard();
        QVERIFY(checker->isVisible());
        // Clears ticks taken over from the three calls made above, since the numbers further down
        // count only words ticked by hand.
        checker->findChild<QPushButton *>(QStringLiteral("ClearCommand"))->click();
        checker->setCardNumber(2);
        // Card numbers start at 1 and the vector at 0, so card 2 is at index 1.
        const TextGrid &card = form().cardSet().BingoCards[1];
        QString elsewhere;
        // Looks for a word of the game that is not on this card. Ticking it raises the number of
        // calls without helping the card.
        for (int e : game->words.firsts()) {
            const QString word = game->word(e);
            bool onCard = false;
            // The grid has its design size of 5 by 5, as the test changes neither rows nor
            // columns.
            for (int r = 0; r < 5; ++r)
                for (int c = 0; c < 5; ++c)
                    onCard = onCard || card.at(r, c) == word;
            if (!onCard) {
                elsewhere = word;
                break;
            }
        }
        checker->setWordTicked(elsewhere, true);
        // Four of the five words in the first row. With the word from elsewhere that makes five
        // ticks and still no full row.
        for (int c = 0; c < 4; ++c)
            checker->setWordTicked(card.at(0, c), true);
        QVERIFY(checker->answerText().startsWith(QStringLiteral("No bingo yet")));
        checker->setWordTicked(card.at(0, 4), true);
        // The fifth word of the row is the sixth tick, counting the word that is not on the card.
        // The answer must give the call that completed the row, 6, and not the number of words in
        // it.
        QCOMPARE(checker->answerText(),
                 QStringLiteral("Bingo! Set %1 \u00b7 Card 2: row 1, complete at call 6.")
                     .arg(form().cardSet().number));
        // Taken from the caller instead, the ticks follow its calls.
        checker->takeCallsFromCaller();
        // Cells are numbered row by row, so the middle of a 5 by 5 card is 2 x 5 + 2 = 12. It
        // counts as called although no call can name it.
        QCOMPARE(checker->lastCheck().called[12], true); // the free space
        caller->close();
        checker->close();

        // The preview of the set calls words too, and shows the forecast.
        child<QPushButton>("PreviewCommand")->click();
        QPointer<Preview> preview = form().preview();
        // The forecast is compared with the label in the main window, so both have to show the
        // same text.
        QVERIFY(preview->statusText().contains(child<QLabel>("ForecastLabel")->text()));
        auto *call = preview->findChild<QPushButton *>(QStringLiteral("CallWordsCommand"));
        QVERIFY(call->isVisibleTo(preview));
        // The button in the preview must bring back the caller closed a moment ago and not open
        // one of its own.
        call->click();
        QVERIFY(caller->isVisible());
        preview->close();
        QTRY_VERIFY(!preview);
    }

    // Check a Card opened before the calls, then after the caller has called every word
    // and closed: it starts from the calls, and its answer shows whole.
    void checkACardAfterTheCallerClosed()
    {
        // The free space is left off here. A card then wins by called words alone, and all 25
        // cells have to come from the calls.
        loadWith(QDir(programDirectory()).filePath(QStringLiteral("words.dat")));
        option("BingoOption")->setChecked(true);
        text("NumSheetsText")->setText(QStringLiteral("3"));
        ui().questionAnswers << Answer::No;
        child<QPushButton>("CreateCommand")->click();
        child<QPushButton>("CheckCardCommand")->click();
        CardCheckWindow *checker = form().checkCard();
        QVERIFY(checker->isVisible());
        QVERIFY(checker->answerText().contains(QStringLiteral("(0 words called)")));
        // Closing only hides the checker; the same pointer is used again after the calls.
        checker->close();

        child<QPushButton>("CallWordsCommand")->click();
        CallerWindow *caller = form().callWords();
        const BingoGame *game = form().bingoGame();
        // Calls until the game has no words left, so any card of the set must be a winning one.
        while (game->caller.remaining() > 0)
            caller->callNext();
        caller->close();

        child<QPushButton>("CheckCardCommand")->click();
        // The checker was closed before the calls began. On reopening it has to fetch the calls of
        // the game and not show its old, empty state.
        QVERIFY(checker->isVisible());
        checker->setCardNumber(3);
        QVERIFY2(checker->answerText().startsWith(QStringLiteral("Bingo! ")),
                 qPrintable(checker->answerText()));
        const std::vector<bool> &called = checker->lastCheck().called;
        // Without a free space this holds only if the calls reached the checker completely.
        QVERIFY(std::all_of(called.begin(), called.end(), [](bool c) { return c; }));
        // However narrow the window, the answer has the height its lines need.
        checker->resize(checker->width() / 2, checker->height());
        auto *answer = checker->findChild<QLabel *>(QStringLiteral("AnswerLabel"));
        // A label that wraps its text needs more height as it gets narrower. The label must have
        // at least the height its text asks for at the present width, or the last lines would be
        // cut off.
        QVERIFY(answer->heightForWidth(answer->width()) <= answer->height());
        // The label must also end inside the window; enough height is no help if it runs out at
        // the bottom.
        QVERIFY(answer->geometry().bottom() < checker->height());
    }

    // Definition bingo: the caller and its class board show the definitions called and
    // never the words that answer them.
    void callerAndBoardShowNoAnswers()
    {
        // Call cards show words by default, so the option for definitions is chosen before the set
        // is made. The words on the bingo cards are then the answers that must stay hidden.
        loadWith(QDir(programDirectory()).filePath(QStringLiteral("words.dat")));
        option("BingoOption")->setChecked(true);
        option("PrintDefsCallOption")->setChecked(true);
        ui().questionAnswers << Answer::No;
        child<QPushButton>("CreateCommand")->click();
        child<QPushButton>("CallWordsCommand")->click();
        CallerWindow *caller = form().callWords();
        caller->findChild<QPushButton *>(QStringLiteral("BoardCommand"))->click();
        CallBoard *board = caller->board();
        QVERIFY(board->isVisible());
        for (int i = 0; i < 5; ++i)
            caller->callNext();

        const BingoGame *game = form().bingoGame();
        QStringList words, definitions;
        // Gathers for the whole game both the words, which may not appear, and the definitions,
        // which all have to be on the board, called or not.
        for (int entry : game->words.firsts()) {
            words << game->word(entry);
            definitions << game->callText(entry);
        }
        const auto *list = caller->findChild<QListWidget *>(QStringLiteral("CalledList"));
        QCOMPARE(list->count(), 5);
        QStringList calledDefinitions;
        for (int i = 0; i < 5; ++i) {
            const int entry = game->caller.calls()[size_t(i)];
            calledDefinitions << game->callText(entry);
            // The caller's list numbers the calls from 1 in the order they were made and gives the
            // definition with each.
            QCOMPARE(list->item(i)->text(),
                     QStringLiteral("%1. %2").arg(i + 1).arg(game->callText(entry)));
        }
        // The board may arrange its cells as it likes, so both sides are sorted and only the
        // contents are compared. The same goes for the marked cells below.
        QStringList shown = board->cellTexts();
        std::sort(shown.begin(), shown.end());
        std::sort(definitions.begin(), definitions.end());
        QCOMPARE(shown, definitions);
        QStringList marked = board->calledTexts();
        std::sort(marked.begin(), marked.end());
        std::sort(calledDefinitions.begin(), calledDefinitions.end());
        // Only the five definitions called may be marked; comparing whole lists also catches a
        // mark too many.
        QCOMPARE(marked, calledDefinitions);
        for (const QString &word : words)
            QVERIFY2(!board->cellTexts().contains(word), qPrintable(word));
        // Large enough for the back of the room on a projected screen.
        board->resize(1280, 800);
        // The text size depends on the window size, so it is measured after the board was given
        // the size of a common projector picture.
        QVERIFY2(board->textPixelSize() >= 16, qPrintable(QString::number(board->textPixelSize())));
        // Escape closes the board first and then, sent to the caller, the caller itself, so a
        // full-screen window can be left without a mouse.
        QTest::keyClick(board, Qt::Key_Escape);
        QVERIFY(!board->isVisible());
        QTest::keyClick(caller, Qt::Key_Escape);
        QVERIFY(!caller->isVisible());
    }

    // The header text is still the default "BINGO", five letters for a grid of four columns. One
    // message says so and the header is switched off, but the set is made all the same and can be
    // previewed.
    void createSetDropsHeaderLettersThatDoNotFit()
    {
        loadWith(QDir(programDirectory()).filePath(QStringLiteral("words.dat")));
        option("BingoOption")->setChecked(true);
        text("NumColBingoText")->setText(QStringLiteral("4"));
        check("HeaderCheck")->setChecked(true);
        ui().questionAnswers << Answer::No;
        child<QPushButton>("CreateCommand")->click();
        QCOMPARE(ui().messages.size(), 1);
        QVERIFY(!check("HeaderCheck")->isChecked());
        QVERIFY(previewEnabled());
    }

    // Enter has two meanings here. In a box it makes the set, while on a button it must press that
    // button and nothing else.
    void enterRunsCreateSet()
    {
        loadWith(QDir(programDirectory()).filePath(QStringLiteral("words.dat")));
        form().show();
        form().activateWindow();
        // Keyboard focus can be given only in the active window, so the test waits for the window
        // system to activate it.
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        // From a number box or a check box, Enter creates the set.
        for (QWidget *focus :
             {static_cast<QWidget *>(text("NumRowFlashText")), static_cast<QWidget *>(check("BackGridCheck"))}) {
            // Emptied in each round, so that the count of one below belongs to that round.
            ui().questions.clear();
            ui().questionAnswers << Answer::No;
            // The set from the first round would leave Preview on. Switching it off makes its
            // return a proof that Enter made a new set.
            form().disablePreview();
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_Return);
            QTRY_VERIFY2(previewEnabled(), focus->objectName().toLatin1());
            QCOMPARE(ui().questions.size(), 1);
        }
        // On a button, Enter presses that button.
        auto *preview = child<QPushButton>("PreviewCommand");
        // The opposite case: a preview opens, and the list of questions keeps the one entry from
        // the last round, so no set was made on the side.
        preview->setFocus();
        QTest::keyClick(preview, Qt::Key_Return);
        QTRY_VERIFY(form().preview());
        QCOMPARE(ui().questions.size(), 1); // no second set
        form().preview()->close();
    }

    // Two folder names of 40 letters make the path too wide for the label. The start and the file
    // name have to survive, as they tell the reader most about where the list is.
    void longPathElidedInTheMiddle()
    {
        const QString path = QDir(m_store->dir())
                                 .filePath(QString(40, QLatin1Char('d')) + QLatin1Char('/') +
                                           QString(40, QLatin1Char('e')) +
                                           QStringLiteral("/spelling list for week one.dat"));
        loadWith(path);
        auto *label = child<QLabel>("FileLabel");
        const QString shown = label->text();
        // The whole path stays readable in the tool tip although the label shows only part of it.
        QCOMPARE(label->toolTip(), path);
        QVERIFY2(shown.startsWith(QStringLiteral("File: ") + path.left(4)), qPrintable(shown));
        QVERIFY2(shown.endsWith(QStringLiteral("spelling list for week one.dat")), qPrintable(shown));
        // U+2026 is the single ellipsis character put in for the part left out.
        QVERIFY(shown.contains(QChar(0x2026)));
        // Measured with the label's own font, as the width available and not a number of letters
        // decides how much is cut.
        QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->width());

        // A short path is shown whole.
        form().setPathLabels(missingList());
        // Called on the same label, so this also shows that nothing of the shortened text or the
        // old tool tip is left.
        QCOMPARE(fileLabel(), QStringLiteral("File: ") + missingList());
        QCOMPARE(child<QLabel>("FileLabel")->toolTip(), missingList());
    }

    void helpAndAbout()
    {
        item("HelpMenuWelcome")->trigger();
        item("HelpMenuIndex")->trigger();
        item("HelpMenuTechSup")->trigger();
        // The three menu items are triggered one after the other, so the list gives their help
        // topics in the same order.
        QCOMPARE(ui().helpTopics, (QList<int>{10, -1, 230}));

        item("AboutMenu")->trigger();
        AboutForm *about = form().findChild<AboutForm *>(QStringLiteral("AboutForm"));
        QVERIFY(about && about->isVisible());
        const QString version = about->findChild<QLabel *>(QStringLiteral("VersionLabel"))->text();
#if defined(Q_OS_LINUX)
        // The version line names the platform, so its beginning is checked on Linux only. The
        // ending with the word size is the same form everywhere and is checked below for all
        // platforms.
        QVERIFY2(version.startsWith(QStringLiteral("Version 1.3.0 for Linux ")),
                 qPrintable(version));
#endif
        QVERIFY(version.endsWith(QStringLiteral("-bit")));
        QCOMPARE(about->findChild<QLabel *>(QStringLiteral("ProductName"))->text(),
                 QStringLiteral("Lexicard"));

        // It has no buttons: Escape closes it.
        about->activateWindow();
        // The window has to be active before the key is sent, as it would be when a person presses
        // Escape.
        QVERIFY(QTest::qWaitForWindowActive(about));
        QTest::keyClick(about, Qt::Key_Escape);
        QVERIFY(!about->isVisible());
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
