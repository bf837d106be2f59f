/*
 * Checks that windows, messages, error reports and undo texts come out in the chosen interface
 * language. Each test is data driven: a row gives a locale and the expected texts, useLocale()
 * maps the locale to a language and switches to it, and the test then builds its objects and
 * compares what they show. The language and the open list are shared by the whole program, so
 * init() and cleanup() reset the list around every row, and cleanup() also goes back to English.
 */
#include "support/ScriptedUi.h"
#include "support/TestFiles.h"
#include "support/TestList.h"

#include "app/AboutForm.h"
#include "app/LexicardTitlePage.h"
#include "app/MainWindow.h"
#include "app/ProgramWindows.h"
#include "app/Welcome.h"
#include "core/ErrorReporter.h"
#include "core/InterfaceLanguage.h"
#include "widgets/UndoActions.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QUndoStack>
#include <QtTest>

#include <memory>

using namespace lexicard;
using namespace lexicard::test;

// The main window, its menus and messages, the welcome, about and title windows, and the
// error report in each interface language.
class AppLanguagesTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempStore> m_store;
    std::unique_ptr<ScriptedUi> m_ui;

    // Takes the same way from a locale name to a language code as a list of system locales would,
    // with no language set by hand. A failed check in here ends only this helper: the row is
    // marked as failed, but the calling test runs on.
    static void useLocale(const QString &locale)
    {
        const QString code = language::interfaceLanguage(QString(), {locale});
        QVERIFY(language::useLanguage(code));
    }

private slots:
    void init()
    {
        m_store = std::make_unique<TempStore>();
        m_ui = std::make_unique<ScriptedUi>();
        resetOpenList();
    }

    void cleanup()
    {
        // English comes back first, so a row that failed halfway cannot leave its language to the
        // next one. The list is reset while the scripted interface and the store still exist;
        // those two then go in the reverse order of their making.
        language::useLanguage(QStringLiteral("en"));
        resetOpenList();
        m_ui.reset();
        m_store.reset();
    }

    // Qt Test runs this once and then calls windowsSpeakTheLanguage() for each row, with init()
    // and cleanup() around every call. The values of a row are matched to the columns by position
    // and type, so a new column needs a value at the same place in all five rows.
    void windowsSpeakTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("menus");       // main window menu bar
        QTest::addColumn<QString>("exitItem");        // File menu
        QTest::addColumn<QString>("picturesCaption"); // set in code for a picture list
        QTest::addColumn<QString>("count");           // the count label of a picture list
        QTest::addColumn<QString>("filePrefix");      // the file label, up to its path
        QTest::addColumn<QString>("noListMessage");   // export with no list open
        QTest::addColumn<QString>("numberMessage");   // a count box refusing 0
        QTest::addColumn<QString>("welcomeTitle");
        QTest::addColumn<QString>("welcomeStarter"); // its sixth option
        QTest::addColumn<QString>("welcomeOk");
        QTest::addColumn<QString>("aboutTitle");
        QTest::addColumn<bool>("rightToLeft");
        // The plain "C" locale is expected to give the English texts, which are the source texts
        // of the translations.
        QTest::newRow("C") << "C" << QStringList{"&File",  "&Edit List", "&Pictures",
                                                 "&Sound", "&Options",   "&Help"}
                           << "E&xit"
                           << "Print pictures on bingo cards"
                           << "2 pictures"
                           << "File: "
                           << "No list is open. Open a list first, then export it."
                           << "Please enter a positive number"
                           << "Welcome to Lexicard"
                           << "Open a &starter list:"
                           << "OK"
                           << "About Lexicard" << false;
        QTest::newRow("fr") << "fr_FR.UTF-8"
                            << QStringList{"&Fichier", "&Modifier la liste", "&Images",
                                           "&Son",     "&Options",           "&Aide"}
                            << "&Quitter"
                            << "Images sur les cartes"
                            << "2 images"
                            << "Fichier : "
                            << "Aucune liste n'est ouverte. Ouvrez d'abord une liste, puis "
                               "exportez-la."
                            << "Veuillez saisir un nombre positif"
                            << "Bienvenue dans Lexicard"
                            << "Ouvrir une liste &toute prête :"
                            << "OK"
                            << "À propos de Lexicard" << false;
        QTest::newRow("es") << "es_ES.UTF-8"
                            << QStringList{"&Archivo", "&Editar lista", "&Imágenes",
                                           "&Sonido",  "&Opciones",     "Ay&uda"}
                            << "&Salir"
                            << "Imágenes en las tarjetas"
                            << "2 imágenes"
                            << "Archivo: "
                            << "No hay ninguna lista abierta. Abra primero una lista y luego "
                               "expórtela."
                            << "Escriba un número positivo"
                            << "Bienvenido a Lexicard"
                            << "Abrir una lista &predefinida:"
                            << "Aceptar"
                            << "Acerca de Lexicard" << false;
        QTest::newRow("de") << "de_DE.UTF-8"
                            << QStringList{"&Datei", "&Liste bearbeiten", "&Bilder",
                                           "&Ton",   "&Optionen",         "&Hilfe"}
                            << "B&eenden"
                            << "Bilder auf den Karten"
                            << "2 Bilder"
                            << "Datei: "
                            << "Es ist keine Liste geöffnet. Öffnen Sie zuerst eine Liste und "
                               "exportieren Sie sie dann."
                            << "Bitte geben Sie eine positive Zahl ein"
                            << "Willkommen bei Lexicard"
                            << "Eine &Startliste öffnen:"
                            << "OK"
                            << "Über Lexicard" << false;
        // The one right-to-left row. Its file prefix ends in U+2066, the left-to-right isolate
        // that has to stand directly before the path.
        QTest::newRow("ar") << "ar_EG.UTF-8" << QStringList{"&ملف", "تحرير &القائمة", "&صور",
                                                            "&أصوات", "&خيارات",        "م&ساعدة"}
                            << "&خروج"
                            << "الصور على بطاقات البينغو"
                            << "عدد الصور: 2" << QStringLiteral("الملف: \u2066")
                            << "لا توجد قائمة مفتوحة. افتح قائمة أولًا ثم صدّرها."
                            << "يُرجى إدخال عدد موجب"
                            << "مرحبًا بك في Lexicard"
                            << "فتح قائمة &جاهزة:"
                            << "موافق"
                            << "حول Lexicard" << true;
    }

    void windowsSpeakTheLanguage()
    {
        QFETCH(QString, locale);
        // Comes before any window is made, so that they are built with the new language already in
        // place.
        useLocale(locale);

        ProgramWindows windows(testList()); // outlives the main window
        MainWindow form(windows);
        QStringList menus;
        for (QAction *menu : form.menuBar()->actions())
            menus << menu->text();
        // The whole list is compared, so a missing or moved menu fails as well as a wrong title.
        // The key letters marked with & are part of the expected texts.
        QTEST(menus, "menus");
        QTEST(form.findChild<QAction *>(QStringLiteral("ExitMenu"))->text(), "exitItem");

        // Has to happen before the list is loaded further down, since the message wanted here is
        // the one for having no list open.
        form.findChild<QAction *>(QStringLiteral("ExportListMenu"))->trigger();
        form.findChild<QLineEdit *>(QStringLiteral("NumRowFlashText"))
            ->setText(QStringLiteral("0"));
        QFETCH(QString, noListMessage);
        QFETCH(QString, numberMessage);
        // Both messages are compared in the order they were caused, which also shows that neither
        // step gave a second one.
        QCOMPARE(m_ui->messages, (QStringList{noListMessage, numberMessage}));

        // The form is already open, so the checks below also show that it follows a list loaded
        // later. The fixture is a picture list with two pictures, which the count label has to
        // report.
        testList().setPath(fixture(QStringLiteral("animals.dat")));
        testList().load();
        auto *pictures = form.findChild<QRadioButton *>(QStringLiteral("PrintDefsOption"));
        QTEST(pictures->text(), "picturesCaption");
        // The caption is changed in code, so the name read out by a screen reader has to change
        // along with it.
        QTEST(pictures->accessibleName(), "picturesCaption");
        QTEST(form.findChild<QLabel *>(QStringLiteral("CountLabel"))->text(), "count");
        // Right to left, the path is isolated so that it keeps its own order.
        QFETCH(QString, filePrefix);
        const QString file = form.findChild<QLabel *>(QStringLiteral("FileLabel"))->text();
        // Only the start is compared, because the rest is the fixture's path and differs between
        // machines.
        QVERIFY2(file.startsWith(filePrefix), qPrintable(file));

        Welcome welcome(testList());
        QTEST(welcome.windowTitle(), "welcomeTitle");
        QTEST(welcome.option(6)->text(), "welcomeStarter");
        QTEST(welcome.findChild<QPushButton *>(QStringLiteral("Command1"))->text(), "welcomeOk");
        AboutForm about;
        QTEST(about.windowTitle(), "aboutTitle");

        // Right to left, the welcome's rows are mirrored: a list box left of its option.
        // The title page's picture is not: its version label keeps clear of the cards
        // drawn on the right.
        QFETCH(bool, rightToLeft);
        welcome.show();
        auto *starterBox = welcome.findChild<QWidget *>(QStringLiteral("StarterListBox"));
        // One comparison serves both directions: the box must be left of its option when the row
        // says right to left, and must not be when it says otherwise.
        QCOMPARE(starterBox->x() < welcome.option(6)->x(), rightToLeft);
        LexicardTitlePage title(testList(), {});
        title.show();
        auto *version = title.findChild<QLabel *>(QStringLiteral("VersionLabel"));
        // A fixed text keeps the measured width independent of the program's real version.
        version->setText(QStringLiteral("Version 1.3.0"));
        // The label may be wider than its text, so this works out where the text itself lies.
        // alignedRect() mirrors a left or right alignment for a right-to-left window: text 80 wide
        // and aligned left in a label 300 wide would then fill the last 80 pixels, not the first.
        const QRect text = QStyle::alignedRect(title.layoutDirection(), version->alignment(),
                                               version->fontMetrics().size(0, version->text()),
                                               version->geometry());
        // The text has to end within the left two thirds: in a title page 600 wide, its last pixel
        // must lie before 400.
        QVERIFY2(text.right() < title.width() * 2 / 3, qPrintable(QString::number(text.right())));
    }

    // The box speaks the person's language; the log stays English for support.
    void errorReportIsShownTranslatedAndLoggedInEnglish_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("numberLine");
        QTest::addColumn<QString>("description"); // the failure's name; its detail as it came
        QTest::newRow("C") << "C"
                           << "Error Number: 53" << "File not found: words.dat";
        QTest::newRow("fr") << "fr_FR.UTF-8"
                            << "Numéro d'erreur : 53" << "Fichier introuvable: words.dat";
        QTest::newRow("es") << "es_ES.UTF-8"
                            << "Número de error: 53" << "Archivo no encontrado: words.dat";
        QTest::newRow("de") << "de_DE.UTF-8"
                            << "Fehlernummer: 53" << "Datei nicht gefunden: words.dat";
        QTest::newRow("ar") << "ar_EG.UTF-8"
                            << "رقم الخطأ: 53" << "الملف غير موجود: words.dat";
    }

    void errorReportIsShownTranslatedAndLoggedInEnglish()
    {
        QFETCH(QString, locale);
        useLocale(locale);
        // The error state outlives the test, so the switch is saved here. It is put back before
        // the first check, because a failed check returns at once and would skip the restoring.
        const bool logged = errorState().logErrorsOn;
        errorState().logErrorsOn = true;
        errorState().errorSource = QStringLiteral("Test.Procedure");
        reportError(Failure{53, QStringLiteral("File not found: words.dat")}, true);
        errorState().logErrorsOn = logged;

        // Checked before front() is called, which is not allowed on an empty list.
        QCOMPARE(m_ui->reports.size(), 1);
        const QString shown = m_ui->reports.front();
        QVERIFY2(shown.contains(QStringLiteral("Test.Procedure\r\n")), qPrintable(shown));
        QFETCH(QString, numberLine);
        // Including the line end makes the match exact at its right side: "53" followed by more
        // digits would not pass.
        QVERIFY2(shown.contains(numberLine + QStringLiteral("\r\n")), qPrintable(shown));
        QFETCH(QString, description);
        // The label before the colon is translated too but is not compared here; the row gives
        // only the text after it. Of that text, "words.dat" is the same in every language.
        QVERIFY2(shown.contains(QStringLiteral(": ") + description + QStringLiteral("\r\n")),
                 qPrintable(shown));
        const QByteArray log = fileBytes(m_store->logPath());
        // The log checks use no value from the row, so the same English text is required in all
        // languages. The name of the active form is left open, which is why the check stops here
        // and a second one begins at the module.
        QVERIFY2(log.contains("ERROR!\r\n\r\nActive Form: "), log.constData());
        // One unbroken string, so the order of these lines and their line ends are fixed as well.
        QVERIFY(log.contains("Module: Test.Procedure\r\nError Number: 53\r\n"
                             "Description: File not found: words.dat\r\nContinue?\r\nUser alerted\r\n"));
    }

    // Undo and Redo say the step they take in one sentence, and read well without one.
    void undoTextsNameTheStep_data()
    {
        // `bare` is the text with no step to undo, where the place for the name and the space
        // before it are gone: "Und&o %1" gives "Und&o". With a step, `named` is the same sentence
        // with the name filled in. The name itself is given by the test and stays English in all
        // rows.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("bare");
        QTest::addColumn<QString>("named");
        QTest::newRow("C") << "C"
                           << "Und&o"
                           << "Und&o Delete Word";
        QTest::newRow("fr") << "fr_FR.UTF-8"
                            << "&Annuler"
                            << "&Annuler Delete Word";
        QTest::newRow("ar") << "ar_EG.UTF-8"
                            << "&تراجع"
                            << "&تراجع Delete Word";
    }

    void undoTextsNameTheStep()
    {
        QFETCH(QString, locale);
        useLocale(locale);
        // The order of these three matters. `actions` is a child of `menu`, so it has to be
        // destroyed first; otherwise the menu would try to delete an object that lives on the
        // stack.
        QMenu menu;
        QUndoStack stack;
        UndoActions actions(&menu, &stack);
        QTEST(actions.undoAction()->text(), "bare");
        // The stack takes ownership of the command. The action's text must change through the
        // stack's signals alone, as nothing here asks for a refresh.
        stack.push(new QUndoCommand(QStringLiteral("Delete Word")));
        QTEST(actions.undoAction()->text(), "named");
        // The only step is taken back, so nothing is left to undo and the name has to disappear
        // again.
        stack.undo();
        QTEST(actions.undoAction()->text(), "bare");
    }
};

// The test class has Q_OBJECT inside a .cpp, so its moc output has to be included below, after the
// class is defined.
QTEST_MAIN(AppLanguagesTest)
#include "tst_applanguages.moc"
