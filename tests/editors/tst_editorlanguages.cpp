/*
 * Switches the interface language, builds the editor windows and compares their texts, then checks
 * that the word transfer window mirrors its layout for right to left reading. The language is
 * global to the program, so each test selects it before building a window and cleanup() puts
 * English back. Messages are caught by a ScriptedUi and compared as text. Positions are measured
 * from the side where reading starts, which lets the same checks serve both directions.
 */
#include "support/ScriptedUi.h"
#include "support/TestList.h"

#include "core/InterfaceLanguage.h"
#include "editors/ui/MathFactsDialog.h"
#include "editors/ui/PreviewParts.h"
#include "editors/ui/WordListEditor.h"
#include "editors/ui/WordTransferWindow.h"

#include <QAction>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace lexicard;
using namespace lexicard::test;

namespace {

// How far `w` stands from the edge its parent's reading starts at: the left edge left
// to right, the right edge right to left.
int fromReadingStart(const QWidget *w)
{
    // QRect::right() is the last pixel inside, left + width - 1, hence the extra 1 below. In a
    // parent 200 wide, a widget at left 150 with width 50 has right 199 and stands 200 - 1 - 199 =
    // 0 from the right edge.
    const QRect r = w->geometry();
    // The parent's direction decides, not the widget's own, since the parent is what places it.
    return w->parentWidget()->isRightToLeft() ? w->parentWidget()->width() - 1 - r.right()
                                              : r.left();
}

} // namespace

// The list editors in each interface language: texts of their control tables, menus,
// messages and summaries, and the word transfer window's own placing right to left.
class EditorLanguagesTest : public QObject
{
    Q_OBJECT

private:
    // One test object serves all rows, so these two are rebuilt in init() to give each row an
    // unused store and an empty message record.
    std::unique_ptr<TempStore> m_store;
    std::unique_ptr<ScriptedUi> m_ui;

private slots:
    void init()
    {
        m_store = std::make_unique<TempStore>();
        m_ui = std::make_unique<ScriptedUi>();
        resetOpenList();
        testDestination().clear();
    }

    void cleanup()
    {
        // Done here and not at the end of a test, because a failed QCOMPARE leaves the test
        // function at once while cleanup() still runs.
        language::useLanguage(QStringLiteral("en"));
        // Released in the reverse of the order in which init() made them.
        m_ui.reset();
        m_store.reset();
    }

    void windowsSpeakTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        // The test reads these lists by position, so the order given at the end of each line has
        // to hold in every row. The comparison is exact, with the "&" that marks the shortcut
        // letter included.
        QTest::addColumn<QStringList>("editor");   // title, Add button, math menu
        QTest::addColumn<QStringList>("transfer"); // title, Add with no destination chosen
        QTest::addColumn<QStringList>("math");     // title, button, a letter typed as count
        QTest::addColumn<QString>("taken");        // a preview's summary of 120 entries
        QTest::newRow("C") << "en" << QStringList{"Word List Editor", "&Add", "Add &Math Functions"}
                           << QStringList{"Word Transfer",
                                          "You must select a destination word list."}
                           << QStringList{"Add Math Funtions To List", "Add Functions",
                                          "Please enter a number"}
                           << "120 entries will be taken (the first 100 are shown).";
        QTest::newRow("fr") << "fr"
                            << QStringList{"Éditeur de liste de mots", "A&jouter",
                                           "Ajouter des &calculs"}
                            << QStringList{"Transfert de mots",
                                           "Vous devez choisir une liste de mots de destination."}
                            << QStringList{"Ajouter des opérations à la liste", "Ajouter",
                                           "Veuillez saisir un nombre"}
                            << "120 entrées seront reprises (les 100 premières sont affichées).";
        QTest::newRow("es") << "es"
                            << QStringList{"Editor de listas de palabras", "Añadi&r",
                                           "Añadir operaciones &matemáticas"}
                            << QStringList{"Transferencia de palabras",
                                           "Debe elegir una lista de palabras de destino."}
                            << QStringList{"Añadir operaciones a la lista", "Añadir",
                                           "Escriba un número"}
                            << "Se tomarán 120 entradas (se muestran las 100 primeras).";
        QTest::newRow("de") << "de"
                            << QStringList{"Wortlisten-Editor", "Hin&zufügen",
                                           "&Rechenaufgaben hinzufügen"}
                            << QStringList{"Wörter übertragen",
                                           "Sie müssen eine Ziel-Wortliste auswählen."}
                            << QStringList{"Rechenaufgaben zur Liste hinzufügen", "Hinzufügen",
                                           "Bitte geben Sie eine Zahl ein"}
                            << "120 Einträge werden übernommen (die ersten 100 sind zu sehen).";
        // This row checks texts only; the right to left placing has its own test below.
        QTest::newRow("ar") << "ar"
                            << QStringList{"محرر قوائم الكلمات", "&إضافة", "إضافة عمليات &حسابية"}
                            << QStringList{"نقل الكلمات", "يجب اختيار قائمة كلمات هدف."}
                            << QStringList{"إضافة عمليات حسابية إلى القائمة", "إضافة",
                                           "يرجى إدخال عدد"}
                            << "ستؤخذ 120 مدخلات (تُعرض أول 100).";
    }

    void windowsSpeakTheLanguage()
    {
        QFETCH(QString, code);
        // Stops the row when the language cannot be selected, instead of reporting every text as
        // wrong.
        QVERIFY(language::useLanguage(code));
        QFETCH(QStringList, editor);
        QFETCH(QStringList, transfer);
        QFETCH(QStringList, math);

        // Built only after the switch, so its texts are asked for in the new language.
        WordListEditor words(testList());
        QCOMPARE(words.windowTitle(), editor[0]);
        QCOMPARE(words.findChild<QPushButton *>(QStringLiteral("AddButton"))->text(), editor[1]);
        QCOMPARE(words.findChild<QAction *>(QStringLiteral("AddMathMenu"))->text(), editor[2]);

        WordTransferWindow window(testList(), testDestination());
        QCOMPARE(window.windowTitle(), transfer[0]);
        // Return in the source list acts as Add. init() cleared the destination, so the window has
        // to answer with its complaint.
        QTest::keyClick(window.sourceList(), Qt::Key_Return);
        // Comparing the whole list shows as well that building the two windows raised no message
        // of its own.
        QCOMPARE(m_ui->messages, QStringList{transfer[1]});

        MathFactsDialog facts(testList(), 0);
        QCOMPARE(facts.windowTitle(), math[0]);
        QCOMPARE(facts.findChild<QPushButton *>(QStringLiteral("Command1"))->text(), math[1]);
        // Setting the text is enough to bring up the complaint; no button is pressed.
        facts.findChild<QLineEdit *>(QStringLiteral("RandomText"))->setText(QStringLiteral("x"));
        // The transfer message is still first in the list, hence last(). It also keeps the list
        // from being empty, so a missing complaint fails the comparison.
        QCOMPARE(m_ui->messages.last(), math[2]);

        QFETCH(QString, taken);
        // 120 is above the 100 shown, so the sentence has to name both numbers.
        QCOMPARE(takenSentence(120, 100), taken);
    }

    // The word transfer window places its lists, buttons and names itself as it grows:
    // the same places seen from the reading start in both directions, nothing overlapping.
    void transferPlacesFollowTheReading_data()
    {
        // One language stands for each direction: French for left to right, Arabic for right to
        // left.
        QTest::addColumn<QString>("code");
        QTest::newRow("left to right") << "fr";
        QTest::newRow("right to left") << "ar";
    }

    void transferPlacesFollowTheReading()
    {
        QFETCH(QString, code);
        QVERIFY(language::useLanguage(code));
        WordTransferWindow window(testList(), testDestination());
        window.show();
        // Geometry is settled only once the window is really on screen, and the width read next is
        // the base for the check after the resize.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *central = window.centralWidget();
        const int designWidth = central->width();
        window.resize(window.width() + 300, window.height() + 100);
        // The window system may apply a resize later, so this waits and retries. The full 300 has
        // to reach the central widget.
        QTRY_COMPARE(central->width(), designWidth + 300);

        auto *source = window.sourceList();
        auto *destination = window.destinationList();
        // Guards the checks below: fromReadingStart() follows the parent's direction, so a window
        // that failed to mirror would still pass them.
        QCOMPARE(central->isRightToLeft(), code == QStringLiteral("ar"));
        // findChild() goes by object name and returns null when nothing matches, so a child
        // renamed in the window has to be renamed here too.
        auto *add = window.findChild<QPushButton *>(QStringLiteral("AddButton"));
        auto *remove = window.findChild<QPushButton *>(QStringLiteral("DeleteButton"));
        auto *save = window.findChild<QPushButton *>(QStringLiteral("OKCommand"));
        auto *frame = window.findChild<QWidget *>(QStringLiteral("Frame1"));
        auto *caption = window.findChild<QWidget *>(QStringLiteral("SourceCaption"));
        auto *name = window.findChild<QWidget *>(QStringLiteral("SourceName"));
        auto *sourceLabel = window.findChild<QWidget *>(QStringLiteral("SourceLabel"));

        // The source comes first, its label and Add button lined up with it.
        QVERIFY(fromReadingStart(source) < fromReadingStart(destination));
        // Each distance is taken from the widget's own parent, so these comparisons mean something
        // only while the compared widgets share one.
        QCOMPARE(fromReadingStart(add), fromReadingStart(source));
        QCOMPARE(fromReadingStart(sourceLabel), fromReadingStart(source));
        QCOMPARE(fromReadingStart(remove), fromReadingStart(destination));
        // Touching is allowed: rectangles intersect only when they share a pixel, so one ending at
        // 99 and one starting at 100 pass.
        QVERIFY(!source->geometry().intersects(destination->geometry()));
        // Both lists stay inside the window.
        QVERIFY(central->rect().contains(source->geometry()));
        // rect() starts at 0,0 and geometry() is in the parent's coordinates, so the two match
        // only for direct children of the central widget.
        QVERIFY(central->rect().contains(destination->geometry()));
        // The names frame first, the Save button after it; in the frame, the caption
        // before the file's name.
        QVERIFY(fromReadingStart(frame) < fromReadingStart(save));
        QVERIFY(!frame->geometry().intersects(save->geometry()));
        QVERIFY(fromReadingStart(caption) < fromReadingStart(name));
        QVERIFY(!caption->geometry().intersects(name->geometry()));
        // A long enough shift would push the name out of the frame without touching the caption,
        // which the check before would not notice.
        QVERIFY(frame->rect().contains(name->geometry()));
    }
};

QTEST_MAIN(EditorLanguagesTest)
#include "tst_editorlanguages.moc"
