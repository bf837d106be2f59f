/*
 * Runs the program's windows in English, French, Spanish, German and Arabic and compares what they
 * show with fixed texts. The data-driven tests first check how a stored choice and the system's
 * list of languages lead to one language code, then put such a code to use and build the windows
 * on top of it. The language and the layout direction are shared by the whole process, so a
 * language has to be set before a window is built and set back after the test. Messages the
 * windows would show are collected by the scripted interface and compared at the end.
 */
#include "support/ScriptedUi.h"
#include "support/TestList.h"

#include "app/LanguageWindow.h"
#include "app/MainWindow.h"
#include "app/ProgramWindows.h"
#include "cards/CardSet.h"
#include "core/InterfaceLanguage.h"
#include "editors/ui/NewListDialog.h"
#include "lists/ListDocument.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

using namespace lexicard;
using namespace lexicard::test;

// The windows in each interface language: texts of the control tables, of the code and
// of the printed pages, and the direction of the layout.
class LanguagesTest : public QObject
{
    Q_OBJECT

private:
    // Both are made anew for each data row, because Qt Test calls init() and cleanup() around
    // every row. Settings stored in one row, such as a chosen language, therefore do not reach the
    // next.
    std::unique_ptr<TempStore> m_store;
    std::unique_ptr<ScriptedUi> m_ui;

private slots:
    void init()
    {
        m_store = std::make_unique<TempStore>();
        m_ui = std::make_unique<ScriptedUi>();
    }

    // The language belongs to the process and not to the fixtures, so it is set back by hand.
    // Without this the Arabic row would leave its texts and its right-to-left layout to whatever
    // test runs next.
    void cleanup()
    {
        language::useLanguage(QStringLiteral("en"));
        m_ui.reset();
        m_store.reset();
    }

    // A null "chosen" means that nobody has picked a language; "system" holds the system's
    // languages with the preferred one first. The names come with hyphen or underscore, with or
    // without region and encoding, and all must come down to the bare code: "fr_CA.UTF-8" gives
    // "fr".
    void followsTheSystemUnlessChosen_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("expected");
        const QString none;
        QTest::newRow("C locale") << none << QStringList{QStringLiteral("C")} << "en";
        QTest::newRow("region and encoding")
            << none << QStringList{QStringLiteral("fr_CA.UTF-8")} << "fr";
        // Italian is not among the languages offered, so the search goes on to the second entry
        // and "de-DE" gives "de" instead of falling back to English at the first miss.
        QTest::newRow("first one shipped")
            << none << QStringList{QStringLiteral("it-IT"), QStringLiteral("de-DE")} << "de";
        // English must count as a match of its own and not just as the fallback. A search that
        // skipped "en-GB" would go on to "fr" and give a reader of English French windows.
        QTest::newRow("English before French")
            << none << QStringList{QStringLiteral("en-GB"), QStringLiteral("fr")} << "en";
        QTest::newRow("none shipped") << none << QStringList{QStringLiteral("pt-BR")} << "en";
        QTest::newRow("nothing known") << none << QStringList{} << "en";
        QTest::newRow("choice wins") << "es" << QStringList{QStringLiteral("ar-EG")} << "es";
        QTest::newRow("choice of English wins")
            << "en" << QStringList{QStringLiteral("de")} << "en";
        // A code that is not offered counts as no choice at all: "xx" is dropped and "ar-EG" from
        // the system decides.
        QTest::newRow("unknown choice: the system's")
            << "xx" << QStringList{QStringLiteral("ar-EG")} << "ar";
    }

    void followsTheSystemUnlessChosen()
    {
        QFETCH(QString, chosen);
        QFETCH(QStringList, system);
        QFETCH(QString, expected);
        QCOMPARE(language::interfaceLanguage(chosen, system), expected);
    }

    // Storing a null string takes the choice back, after which reading gives the same null string
    // as before anything was stored. That is the state in which the system's language decides.
    void choiceIsRemembered()
    {
        QCOMPARE(language::chosenLanguage(), QString());
        QVERIFY(language::storeLanguage(QStringLiteral("de")));
        QCOMPARE(language::chosenLanguage(), QStringLiteral("de"));
        QVERIFY(language::storeLanguage(QString()));
        QCOMPARE(language::chosenLanguage(), QString());
    }

    // One row holds all texts expected in one language. They come from different sources on
    // purpose, so a language that is loaded for the control tables but not for the texts in the
    // code or on the printed pages fails here.
    void windowsSpeakTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("frame");       // main window, from its control table
        QTest::addColumn<QString>("createSet");   // main window button
        QTest::addColumn<QString>("languageItem"); // main window menu
        QTest::addColumn<QString>("title");       // "Create a New Word List", from the code
        QTest::addColumn<QString>("cancel");      // its button, from its table
        QTest::addColumn<QString>("cardNumber");  // printed at the foot of a bingo sheet
        QTest::addColumn<QString>("told");        // after choosing German
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("C") << "C" << "Select type" << "Create Set" << "&Language..."
                           << "Create a New Word List" << "Cancel" << "Set 4821 · Card 17"
                           << "Lexicard will speak Deutsch the next time it starts." << false;
        QTest::newRow("fr") << "fr_FR.UTF-8" << "Type de cartes" << "Créer la série"
                            << "&Langue..." << "Créer une nouvelle liste de mots" << "Annuler"
                            << "Série 4821 · Carte 17"
                            << "Langue choisie : Deutsch. Elle s'appliquera au prochain "
                               "démarrage de Lexicard."
                            << false;
        QTest::newRow("es") << "es_ES.UTF-8" << "Tipo de tarjetas" << "Crear serie"
                            << "&Idioma..." << "Crear una lista de palabras nueva" << "Cancelar"
                            << "Serie 4821 · Tarjeta 17"
                            << "Idioma elegido: Deutsch. Se aplicará la próxima vez que se "
                               "inicie Lexicard."
                            << false;
        // Choosing the language already spoken tells nothing.
        QTest::newRow("de") << "de_DE.UTF-8" << "Kartenart" << "Satz erstellen" << "&Sprache..."
                            << "Neue Wortliste erstellen" << "Abbrechen" << "Serie 4821 · Karte 17"
                            << QString() << false;
        QTest::newRow("ar") << "ar_EG.UTF-8" << "نوع البطاقات" << "إنشاء مجموعة" << "&اللغة..."
                            << "إنشاء قائمة كلمات جديدة" << "إلغاء" << "المجموعة 4821 · البطاقة 17"
                            << "اللغة المختارة: Deutsch. تُطبَّق عند تشغيل Lexicard في المرة "
                               "القادمة."
                            << true;
    }

    // The language is put to use before the first window is constructed, and the windows are then
    // checked one after the other in the same row. The message at the end says that a new choice
    // waits for the next start, so nothing here expects open windows to change.
    void windowsSpeakTheLanguage()
    {
        QFETCH(QString, locale);
        const QString code = language::interfaceLanguage(QString(), {locale});
        QVERIFY(language::useLanguage(code));
        QCOMPARE(language::currentLanguage(), code);
        QFETCH(bool, rightToLeft);
        QCOMPARE(QGuiApplication::layoutDirection(),
                 rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

        ProgramWindows windows(testList()); // outlives the main window
        MainWindow form(windows);
        QFETCH(QString, frame);
        QCOMPARE(form.findChild<QGroupBox *>(QStringLiteral("TypeFrame"))->title(), frame);
        QFETCH(QString, createSet);
        auto *create = form.findChild<QPushButton *>(QStringLiteral("CreateCommand"));
        QCOMPARE(create->text(), createSet);
        // Screen readers speak the accessible name, so it has to be translated along with the
        // visible text.
        QCOMPARE(create->accessibleName(), createSet);
        QFETCH(QString, languageItem);
        QCOMPARE(form.findChild<QAction *>(QStringLiteral("LanguageMenu"))->text(), languageItem);
        QCOMPARE(form.layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        // Mirrored right to left: the type frame stands right of the buttons; inside a
        // frame, the bingo cards' column right of the call cards' one.
        form.show();
        auto *type = form.findChild<QGroupBox *>(QStringLiteral("TypeFrame"));
        // Comparing the result of the test with the flag checks both directions at once: the
        // Arabic row needs the frame to the right of the button, the other rows need it not to be.
        QCOMPARE(type->x() > create->x(), rightToLeft);
        auto *bingoColumn = form.findChild<QLabel *>(QStringLiteral("BingoLabel"));
        auto *callColumn = form.findChild<QLabel *>(QStringLiteral("CallLabel"));
        QCOMPARE(bingoColumn->x() > callColumn->x(), rightToLeft);

        ListDocument destination;
        NewListDialog dialog(testList(), destination);
        QFETCH(QString, title);
        QCOMPARE(dialog.windowTitle(), title);
        QFETCH(QString, cancel);
        auto *cancelButton = dialog.findChild<QPushButton *>(QStringLiteral("CancelCommand"));
        QCOMPARE(cancelButton->text(), cancel);
        // The Cancel button stands to the right of the options in a left-to-right layout, so only
        // the mirrored dialog has it at the smaller x.
        QCOMPARE(cancelButton->x() < dialog.createOption(0)->x(), rightToLeft);

        QFETCH(QString, cardNumber);
        QCOMPARE(cardNumberText(4821, 17), cardNumber);

        LanguageWindow window;
        auto *list = window.findChild<QListWidget *>(QStringLiteral("LanguageList"));
        // The list gives languages in their own names, which is why "Deutsch" can be looked up
        // whatever language the window itself speaks.
        const QList<QListWidgetItem *> german =
            list->findItems(QStringLiteral("Deutsch"), Qt::MatchExactly);
        // This also guards the next line: a failed comparison leaves the function, so first() is
        // not called on an empty list.
        QCOMPARE(german.size(), 1);
        list->setCurrentItem(german.first());
        window.findChild<QPushButton *>(QStringLiteral("OKCommand"))->click();
        QCOMPARE(language::chosenLanguage(), QStringLiteral("de"));
        QFETCH(QString, told);
        // The whole list of messages is compared, so a message from any of the windows opened
        // earlier in the row would fail the test too.
        QCOMPARE(m_ui->messages, told.isEmpty() ? QStringList() : QStringList{told});
    }

    // The list offers the system's language, then every language in its own name, and
    // starts on the remembered choice.
    void languageWindowListsTheLanguages()
    {
        // The choice is stored but not put to use. The window's own texts are therefore still
        // expected in English below, while the selection already stands on Arabic.
        QVERIFY(language::storeLanguage(QStringLiteral("ar")));
        LanguageWindow window;
        auto *list = window.findChild<QListWidget *>(QStringLiteral("LanguageList"));
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown << list->item(i)->text();
        // The first row is left out here because its text depends on the language of the machine
        // that runs the test; only its fixed beginning is checked.
        QCOMPARE(shown.mid(1), (QStringList{"English", "Français", "Español", "Deutsch",
                                            "العربية"}));
        QVERIFY(shown.first().startsWith(QStringLiteral("System language (")));
        QCOMPARE(list->currentItem()->text(), QStringLiteral("العربية"));
        window.findChild<QPushButton *>(QStringLiteral("CancelCommand"))->click();
        // Cancel must leave the stored choice as it was.
        QCOMPARE(language::chosenLanguage(), QStringLiteral("ar"));
    }
};

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
