// The bingo game's windows, the card generator's messages and lexicard-render's help in
// each interface language, and the game's windows mirrored right to left.
#include "support/RendererRun.h"
#include "support/ScriptedUi.h"
#include "support/TestList.h"

#include "cards/BingoGame.h"
#include "cards/CardGenerator.h"
#include "cards/ui/CallBoard.h"
#include "cards/ui/CallerWindow.h"
#include "cards/ui/CardCheckWindow.h"
#include "core/InterfaceLanguage.h"
#include "core/RandomSource.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace lexicard;
using namespace lexicard::test;

namespace {

// A set of one 3 x 3 card holding the words a to i, row by row, no free space.
std::unique_ptr<BingoGame> oneCardGame()
{
    // Built by hand rather than by CardGenerator, so each cell's word is known in advance and a
    // test can tick a chosen row or column by name. Nothing is drawn by chance on the card itself.
    auto game = std::make_unique<BingoGame>();
    TextGrid grid(3, 3);
    QList<int> entries;
    for (int i = 0; i < 9; ++i) {
        const QString word(QChar(u'a' + i));
        // The position in entries is the number that set.BingoEntries refers to, so entries, grid
        // and the index list are filled in the same pass and stay in step.
        game->entries.append({word, QString(), 0});
        // i / 3 is the row and i % 3 the column: i = 5 puts "f" in row 1, column 2, counted from
        // 0.
        grid.at(i / 3, i % 3) = word;
        entries << i;
    }
    game->set.flash = false;
    // The expected window titles and answers in windowsSpeakTheLanguage_data() contain this
    // number, so changing it means changing every row there.
    game->set.number = 4821;
    // BingoCards and BingoEntries run in parallel, with one grid and one list of entry numbers for
    // the single card.
    game->set.BingoCards = {grid};
    game->set.BingoEntries = {entries};
    game->options.flash = false;
    game->options.freeSpace = false;
    // The order matters from here: the distinct words are taken from the filled entries, and the
    // caller then takes its words from them.
    game->words = DistinctWords(game->entries, 9, WordListKind);
    game->caller = WordCaller(game->words.firsts(), 7);
    return game;
}

// Finds a control by object name and type together; a control with the right name but another
// class counts as missing. A miss ends the whole test program through qFatal, so the tests use the
// result without a null check.
template <class T> T *child(QWidget &window, const char *name)
{
    T *found = window.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// rect() is in the window's own coordinates and geometry() in those of the control's parent, so
// the comparison holds for direct children of the window.
bool inside(const QWidget &window, const QWidget *control)
{
    return window.rect().contains(control->geometry());
}

} // namespace

// Each test slot has a _data slot that supplies one row per language, and QtTest runs init() and
// cleanup() around every row. The two window tests choose the language inside this process; the
// help test chooses it through the environment of a renderer run.
class CardLanguagesTest : public QObject
{
    Q_OBJECT

private:
    // Made anew for every row, so nothing stored during one language's row is there for the next.
    // The help test also passes the store's folder to the renderer.
    std::unique_ptr<TempStore> m_store;
    std::unique_ptr<ScriptedUi> m_ui;

private slots:
    void init()
    {
        m_store = std::make_unique<TempStore>();
        m_ui = std::make_unique<ScriptedUi>();
    }

    void cleanup()
    {
        // The language is chosen by a free function and outlives the windows of a row, so it is
        // put back here. cleanup() also runs after a failed check, which leaves the test slot
        // early.
        language::useLanguage(QStringLiteral("en"));
        // Released in the reverse order of init(), the scripted interface before the store.
        m_ui.reset();
        m_store.reset();
    }

    void windowsSpeakTheLanguage_data()
    {
        // The values of each row must follow the order of these columns. All are QString, so two
        // swapped values would not be caught by their type, only by a failing comparison.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("callerTitle");
        QTest::addColumn<QString>("callNext");
        QTest::addColumn<QString>("firstWord"); // the caller before its first call
        QTest::addColumn<QString>("count");     // after one call
        QTest::addColumn<QString>("checkTitle");
        QTest::addColumn<QString>("fromCaller");
        QTest::addColumn<QString>("answer"); // two lines complete, joined in a sentence
        QTest::addColumn<QString>("boardTitle");
        QTest::addColumn<QString>("notEnough"); // the generator's message, words named
        // "C" is only the row's label; the code handed to useLanguage() is the first value, "en".
        // The texts are compared whole, so the "&" that marks a shortcut key and the literal "%1"
        // belong to what is expected.
        QTest::newRow("C")
            << "en"
            << "Call Words"
            << "Call &Next"
            << "Press Space or Enter to call the first word."
            << "1 of 9 words called"
            << "Check a Card - Set 4821"
            << "Take Calls from the &Caller"
            << "Bingo! Set 4821 · Card 1: row 1 and column 1; the first was complete at call 3."
            << "Class Board - 1 of 9 called"
            << "There are not enough entries in your data file to create a 3 by 3 bingo card. "
               "You need 9 to create a card with that many rows and columns and you only have 2 "
               "different words in your data file. Repeated words count once: \"%1 pie\".";
        QTest::newRow("fr")
            << "fr"
            << "Tirer les mots"
            << "Mot &suivant"
            << "Appuyez sur Espace ou Entrée pour tirer le premier mot."
            << "1 mots tirés sur 9"
            << "Vérifier une carte - Série 4821"
            << "Reprendre les mots &tirés"
            << "Bingo ! Série 4821 · Carte 1 : ligne 1 et colonne 1 ; la première était "
               "complète au tirage 3."
            << "Tableau de la classe - 1 mots tirés sur 9"
            << "Votre fichier de données ne contient pas assez d'entrées pour créer une carte de "
               "bingo de 3 sur 3. Il en faut 9 pour une carte de ce nombre de lignes et de "
               "colonnes, et votre fichier ne contient que 2 mots différents. Les mots répétés "
               "ne comptent qu'une fois : \"%1 pie\".";
        QTest::newRow("es")
            << "es"
            << "Cantar palabras"
            << "&Siguiente palabra"
            << "Pulse Espacio o Intro para cantar la primera palabra."
            << "1 de 9 palabras cantadas"
            << "Revisar una tarjeta - Serie 4821"
            << "Tomar las palabras &cantadas"
            << "¡Bingo! Serie 4821 · Tarjeta 1: fila 1 y columna 1; la primera se completó en "
               "la llamada 3."
            << "Tablero de la clase - 1 de 9 cantadas"
            << "No hay suficientes entradas en su archivo de datos para crear una tarjeta de "
               "bingo de 3 por 3. Se necesitan 9 para una tarjeta con tantas filas y columnas y "
               "su archivo solo tiene 2 palabras distintas. Las palabras repetidas cuentan una "
               "sola vez: \"%1 pie\".";
        QTest::newRow("de")
            << "de"
            << "Wörter aufrufen"
            << "&Nächstes Wort"
            << "Drücken Sie Leertaste oder Eingabe, um das erste Wort aufzurufen."
            << "1 von 9 Wörtern aufgerufen"
            << "Karte prüfen - Satz 4821"
            << "Aufrufe &übernehmen"
            << "Bingo! Serie 4821 · Karte 1: Zeile 1 und Spalte 1; die erste war beim 3. Aufruf "
               "vollständig."
            << "Klassentafel - 1 von 9 aufgerufen"
            << "Ihre Datendatei enthält nicht genug Einträge für eine Bingokarte mit 3 mal 3 "
               "Feldern. Für eine Karte mit so vielen Zeilen und Spalten brauchen Sie 9, Ihre "
               "Datei enthält aber nur 2 verschiedene Wörter. Wiederholte Wörter zählen einmal: "
               "\"%1 pie\".";
        QTest::newRow("ar")
            << "ar"
            << "نداء الكلمات"
            << "&التالي"
            << "اضغط مفتاح المسافة أو Enter لنداء الكلمة الأولى."
            << "تم نداء 1 من 9 كلمة"
            << "فحص بطاقة - المجموعة 4821"
            << "أخذ &الكلمات المنادى بها"
            << "بينغو! المجموعة 4821 · البطاقة 1: الصف 1 والعمود 1؛ اكتمل أولها عند النداء 3."
            << "لوحة الصف - تم نداء 1 من 9"
            << "لا يحتوي ملف البيانات على مدخلات كافية لإنشاء بطاقة بينغو من 3 في 3. تحتاج إلى 9 "
               "لإنشاء بطاقة بهذا العدد من الصفوف والأعمدة، وليس في ملفك سوى 2 كلمة مختلفة. "
               "الكلمات المكررة تُحسب مرة واحدة: \"%1 pie\".";
    }

    void windowsSpeakTheLanguage()
    {
        QFETCH(QString, code);
        // Chosen before any window or message is made, so that all of them are made in this
        // language. A language that cannot be used stops the row here rather than as a series of
        // differing texts.
        QVERIFY(language::useLanguage(code));
        auto game = oneCardGame();

        // The windows get a plain pointer to the game. The game is declared before them and so is
        // destroyed after them.
        CallerWindow caller(game.get());
        QFETCH(QString, callerTitle);
        QCOMPARE(caller.windowTitle(), callerTitle);
        QFETCH(QString, callNext);
        auto *next = child<QPushButton>(caller, "CallNextCommand");
        QCOMPARE(next->text(), callNext);
        // Screen readers should get the name without the shortcut mark: "Call &Next" becomes "Call
        // Next". remove() changes a string in place, hence the copy.
        QCOMPARE(next->accessibleName(), QString(callNext).remove(u'&'));
        QFETCH(QString, firstWord);
        // Must be read before callNext(), since this text stands only until the first call.
        QCOMPARE(caller.shownText(), firstWord);
        // One call feeds both the count label and the title of the board, "1 of 9" in each.
        caller.callNext();
        QFETCH(QString, count);
        QCOMPARE(child<QLabel>(caller, "CountLabel")->text(), count);
        QFETCH(QString, boardTitle);
        QCOMPARE(caller.board()->windowTitle(), boardTitle);

        // The check window works on the same game, in which one word has already been called.
        CardCheckWindow checker(game.get());
        QFETCH(QString, checkTitle);
        QCOMPARE(checker.windowTitle(), checkTitle);
        QFETCH(QString, fromCaller);
        QCOMPARE(child<QPushButton>(checker, "FromCallerCommand")->text(), fromCaller);
        // Column 1 (a, d, g) is complete at the third tick, row 1 (a, b, c) at the fifth;
        // the answer names the lines in card order.
        child<QPushButton>(checker, "ClearCommand")->click();
        checker.setCardNumber(1);
        // The two lines share "a", so five ticks complete both. The order of the ticks decides the
        // answer: with the row ticked first, the row would be the line complete at call 3.
        for (const char *word : {"a", "d", "g", "b", "c"})
            checker.setWordTicked(QString::fromLatin1(word), true);
        QFETCH(QString, answer);
        QCOMPARE(checker.answerText(), answer);

        // A repeated word holding "%1" is quoted as it is, never taken for a place holder.
        ListContent list = contentOf({{QStringLiteral("%1 pie"), QString(), 0},
                                      {QStringLiteral("%1 pie"), QString(), 0},
                                      {QStringLiteral("tart"), QString(), 0}});
        // Three entries but two different words, which is the 2 in the expected message. The list
        // is built in memory, and the test makes no file of this name.
        list.path = QStringLiteral("pies.dat");
        CardOptions options;
        options.flash = false;
        // The size is held both as a number and as text, and the two are set together so that they
        // agree.
        options.bingoRows = options.bingoCols = 3;
        options.bingoRowsText = options.bingoColsText = QStringLiteral("3");
        // Without a free space all 3 x 3 = 9 cells need a word, the 9 in the expected message.
        options.freeSpace = false;
        CardGenerator generator(makeSeededRandom(1));
        QStringList told;
        // Messages arrive through this callback, so the test collects them in order instead of
        // meeting a dialog.
        generator.tell = [&told](const QString &message) { told << message; };
        CardSet set;
        QVERIFY(!generator.createSet(list, options, set));
        QFETCH(QString, notEnough);
        // Comparing the whole list also demands that the refusal is told exactly once.
        QCOMPARE(told, QStringList{notEnough});
    }

    void layoutIsMirroredRightToLeft_data()
    {
        // rightToLeft is the result expected from each "is further right than" comparison below,
        // so one set of checks serves both directions.
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("C") << "en" << false;
        QTest::newRow("ar") << "ar" << true;
    }

    // Where the windows place controls themselves (on resizing, or cells of their own
    // drawing), right to left they read from the right, and nothing leaves the window.
    void layoutIsMirroredRightToLeft()
    {
        QFETCH(QString, code);
        QFETCH(bool, rightToLeft);
        QVERIFY(language::useLanguage(code));
        auto game = oneCardGame();

        CallerWindow caller(game.get());
        caller.show();
        // Qt holds back the resize event of a hidden widget, so the window is shown first and the
        // resize then reaches its own placing code. The size grows by half: 400 x 300 would become
        // 600 x 450.
        caller.resize(caller.size() * 3 / 2);
        auto *next = child<QPushButton>(caller, "CallNextCommand");
        auto *back = child<QPushButton>(caller, "TakeBackCommand");
        // x is counted from the left edge in both directions. Left to right the call button must
        // not lie further right than the take-back button; right to left it must.
        QCOMPARE(next->x() > back->x(), rightToLeft);
        // The controls are of several classes, so they are looked up as plain QWidget. The name is
        // passed as the failure text to show which one left the window.
        for (const char *name :
             {"CallNextCommand", "TakeBackCommand", "FullScreenCommand", "BoardCommand",
              "CountLabel", "CalledList", "ReadAloudCheck", "SayAgainCommand", "LanguageBox"})
            QVERIFY2(inside(caller, child<QWidget>(caller, name)), name);
        QVERIFY(!next->geometry().intersects(back->geometry()));

        CardCheckWindow checker(game.get());
        checker.show();
        checker.resize(checker.size() * 3 / 2);
        // A long answer takes height from the card, never its side.
        checker.setCardNumber(1);
        for (const char *word : {"a", "b", "c", "d", "g"})
            checker.setWordTicked(QString::fromLatin1(word), true);
        auto *words = child<QListWidget>(checker, "WordList");
        auto *view = child<QWidget>(checker, "CardView");
        auto *answer = child<QLabel>(checker, "AnswerLabel");
        QCOMPARE(words->x() > view->x(), rightToLeft);
        // A braced list in a for loop needs one element type, hence the casts to QWidget *.
        for (QWidget *w : {static_cast<QWidget *>(words), view, static_cast<QWidget *>(answer)})
            QVERIFY2(inside(checker, w), qPrintable(w->objectName()));
        QVERIFY(!answer->geometry().intersects(words->geometry()));
        QVERIFY(!answer->geometry().intersects(view->geometry()));
        // The answer starts at the card's left edge in both directions, so it moves across
        // together with the card.
        QCOMPARE(answer->x(), view->x());

        CallBoard *board = caller.board();
        board->show();
        board->resize(900, 600);
        // With a single column, cells 0 and 1 would lie one above the other and the comparisons of
        // x and y below would say nothing about mirroring.
        QVERIFY(board->columns() > 1);
        // The first cell is on the left when reading left to right and on the right when mirrored;
        // the equal y confirms that both are in one row.
        QCOMPARE(board->cellRect(0).x() > board->cellRect(1).x(), rightToLeft);
        QCOMPARE(board->cellRect(0).y(), board->cellRect(1).y());
        for (int i = 0; i < board->cellTexts().size(); ++i)
            QVERIFY(board->rect().contains(board->cellRect(i)));
    }

    void renderHelpSpeaksTheLanguage_data()
    {
        // The expected texts include their spacing. The later usage lines are indented by the
        // length of the translated first word: "Usage: " gives 7 spaces, "Aufruf: " gives 8.
        // Option help starts after 32 characters, so "  --bingo-rows N", 16 long, is followed by
        // 16 spaces, and a second help line by 32.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("usage");    // the first two lines, the second indented
        QTest::addColumn<QString>("cardLine"); // a card option's help, stored with the option
        QTest::addColumn<QString>("twoLines"); // a help of two lines, the second indented
        QTest::newRow("C")
            << "C"
            << "Usage: lexicard-render [options] LIST\n"
               "       lexicard-render --calibration [--back-offset DX,DY] [--flip long|short]\n"
               "                       [--paper NAME] --pdf FILE | --png DIR\n"
            << "  --bingo-rows N                rows of a bingo card\n"
            << "  --set-number N                the set number (1 to 999999): the same list, "
               "options\n                                and set number make the same bingo "
               "cards\n";
        QTest::newRow("de")
            << "de"
            << "Aufruf: lexicard-render [options] LIST\n"
               "        lexicard-render --calibration [--back-offset DX,DY] [--flip long|short]\n"
               "                        [--paper NAME] --pdf FILE | --png DIR\n"
            << "  --bingo-rows N                Zeilen einer Bingokarte\n"
            << "  --set-number N                die Satznummer (1 bis 999999): dieselbe Liste, "
               "dieselben\n                                Optionen und dieselbe Nummer ergeben "
               "dieselben Bingokarten\n";
        QTest::newRow("ar")
            << "ar"
            << "الاستخدام: lexicard-render [options] LIST\n"
               "           lexicard-render --calibration [--back-offset DX,DY] [--flip "
               "long|short]\n"
               "                           [--paper NAME] --pdf FILE | --png DIR\n"
            << "  --bingo-rows N                صفوف بطاقة البينغو\n"
            << "  --set-number N                رقم المجموعة (1 إلى 999999): القائمة والخيارات "
               "ورقم\n                                المجموعة نفسها تعطي بطاقات البينغو نفسها\n";
    }

    // The help follows the system's language; option names stay as they are typed.
    void renderHelpSpeaksTheLanguage()
    {
        QFETCH(QString, language);
        // The variable belongs to this whole test process, so its value is kept to be put back.
        const QByteArray wasLanguage = qgetenv("LANGUAGE");
        qputenv("LANGUAGE", language.toLatin1());
        const RendererRun run = runRenderer({QStringLiteral("--help")}, m_store->dir());
        // Put back before the first check, because a failing QCOMPARE returns at once and would
        // leave the row's language set for later tests.
        qputenv("LANGUAGE", wasLanguage);
        QCOMPARE(run.exitCode, 0);
        const QString help = QString::fromUtf8(run.out);
        QFETCH(QString, usage);
        // The usage must be the very first output. The option lines below may stand anywhere, so
        // they are only searched for.
        QVERIFY2(help.startsWith(usage), qPrintable(help.left(400)));
        QFETCH(QString, cardLine);
        QVERIFY2(help.contains(cardLine), qPrintable(help));
        QFETCH(QString, twoLines);
        QVERIFY2(help.contains(twoLines), qPrintable(help));
    }
};

// The windows need a QApplication, which this macro creates before running the slots. The moc file
// is included because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(CardLanguagesTest)
#include "tst_cardlanguages.moc"
