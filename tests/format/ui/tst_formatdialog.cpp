/*
 * Drives the format dialog through its own widgets and compares the texts on screen, the messages
 * caught by the scripted interface and the strings left in a temporary settings store. The usual
 * path is to build a Fixture, write stored values, show the dialog, edit some boxes, click OK or
 * Cancel and read the store back. Values are written before showing because the dialog fills its
 * boxes as it opens. The card size tests add a paper, computed margins and a callback that
 * receives the grid, and one test runs the dialog modally.
 */
#include "support/ScriptedUi.h"
#include "core/SettingsStore.h"
#include "format/ui/FormatDialog.h"
#include "format/ui/FormatDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace lexicard;
using namespace lexicard::format;

namespace {

// Both texts are compared whole with the captured messages. The first belongs to the line width
// boxes, the second to the six boxes that are checked on OK.
const QString PositiveInteger = QStringLiteral("Please enter a positive integer");
const QString PositiveNumbers = QStringLiteral("Please enter postitive numbers in the boxes");

// Falls back to a marker that no test writes, so a key that was not saved can be told from one
// saved with empty text.
QString stored(const QString &section, const QString &key)
{
    return settings::read(settings::Lexicard, section, key, QStringLiteral("<absent>"));
}
// QVERIFY returns from this helper alone, so after a failed write the test is marked as failed but
// its caller still runs on.
void store(const QString &section, const QString &key, const QString &value)
{
    QVERIFY(settings::write(settings::Lexicard, section, key, value));
}

// One store, one scripted interface and one shown dialog per test.
struct Fixture
{
    // Members are built from top to bottom and destroyed in reverse, so the store and the scripted
    // interface exist before the dialog and outlive it.
    test::TempStore tmp;
    test::ScriptedUi ui;
    FormatDialog dialog;
    // Kept apart from construction so that a test can call store() in between and have the dialog
    // pick the values up as it opens.
    void show() { dialog.show(); }
    // The position in this list is the box number used by okValidation(), from 0 for the top
    // margin to 5 for the shift, so reordering it moves the test rows to other boxes.
    QList<QLineEdit *> sixBoxes() const
    {
        return {dialog.marginTopText(),   dialog.marginBottomText(), dialog.marginLeftText(),
                dialog.marginRightText(), dialog.padText(),          dialog.shiftText()};
    }
};

} // namespace

// Qt Test runs the private slots as tests. A slot with _data at the end of its name supplies the
// rows for the test it is named after, which then runs once per row with a new Fixture.
class TestFormatDialog : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test row, even a failed one, and takes back the locale that okValidation()
    // sets; a German default left behind would make later tests accept 1,25 as a number.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void fillsDefaultsWhenNothingStored()
    {
        Fixture f;
        f.show();
        QVERIFY(f.ui.messages.isEmpty());
        QCOMPARE(f.dialog.marginTopText()->text(), QStringLiteral("1"));
        QCOMPARE(f.dialog.marginBottomText()->text(), QStringLiteral("1"));
        QCOMPARE(f.dialog.marginLeftText()->text(), QStringLiteral("0.5"));
        QCOMPARE(f.dialog.marginRightText()->text(), QStringLiteral("0.5"));
        QCOMPARE(f.dialog.shiftText()->text(), QStringLiteral("0"));
        QCOMPARE(f.dialog.padText()->text(), QStringLiteral("0.1"));
        QVERIFY(f.dialog.leftOption()->isChecked());
        QVERIFY(!f.dialog.rightOption()->isChecked());
        // The item data holds twips per unit: 1440 to the inch and 567 to the centimetre, as 1440
        // / 2.54 is 566.9. The store holds the item's index instead, so the order of the two items
        // is part of the stored format.
        for (QComboBox *unit : {f.dialog.marginMeas(), f.dialog.alignMeas(), f.dialog.padMeas()}) {
            QCOMPARE(unit->currentIndex(), 0);
            QCOMPARE(unit->count(), 2);
            QCOMPARE(unit->itemText(0), QStringLiteral("inches"));
            QCOMPARE(unit->itemData(0).toInt(), 1440);
            QCOMPARE(unit->itemText(1), QStringLiteral("centemeters"));
            QCOMPARE(unit->itemData(1).toInt(), 567);
        }
        // The 5 belongs to BingoLine, as okValidation() also sees in the store. line1(i) must take
        // the same number as its thickness.
        const QStringList widths{"1", "1", "5", "1"};
        for (int i = 0; i < LineKindCount; ++i) {
            QCOMPARE(f.dialog.lineWidthText(i)->text(), widths[i]);
            QCOMPARE(f.dialog.line1(i)->lineWidth(), widths[i].toInt());
        }
    }

    void fillsStoredTexts()
    {
        Fixture f;
        store(MarginsSection, MeasKey, QStringLiteral("1"));
        // The text reaches the box unparsed, comma and all. Margins are checked on OK, whereas
        // line widths are checked as soon as they are filled in.
        store(MarginsSection, QStringLiteral("Top"), QStringLiteral("2,5"));
        store(AlignSection, MeasKey, QStringLiteral("1"));
        store(AlignSection, QStringLiteral("Left"), QStringLiteral("False"));
        store(AlignSection, QStringLiteral("Right"), QStringLiteral("True"));
        store(AlignSection, QStringLiteral("Shift"), QStringLiteral(".25"));
        // 7 is neither of the two unit indexes; such an entry must lead to the first unit without
        // a message.
        store(PaddingSection, MeasKey, QStringLiteral("7"));
        store(PaddingSection, QStringLiteral("Amount"), QStringLiteral("0.20"));
        const QStringList widths{"3", "2.5", "3.5", "10"};
        for (int i = 0; i < LineKindCount; ++i)
            store(LinesSection, lineKey(LineKind(i)), widths[i]);
        f.show();
        QVERIFY(f.ui.messages.isEmpty());
        QCOMPARE(f.dialog.marginMeas()->currentIndex(), 1);
        QCOMPARE(f.dialog.marginTopText()->text(), QStringLiteral("2,5")); // as typed
        QCOMPARE(f.dialog.alignMeas()->currentIndex(), 1);
        QVERIFY(f.dialog.rightOption()->isChecked());
        QCOMPARE(f.dialog.shiftText()->text(), QStringLiteral(".25"));
        QCOMPARE(f.dialog.padMeas()->currentIndex(), 0); // no such unit: inches
        QCOMPARE(f.dialog.padText()->text(), QStringLiteral("0.20"));
        // The sample needs a whole number, and halves go to the even neighbour: 2.5 gives 2 and
        // 3.5 gives 4, while the boxes keep the fractions.
        const QList<int> samples{3, 2, 4, 10};
        for (int i = 0; i < LineKindCount; ++i) {
            QCOMPARE(f.dialog.lineWidthText(i)->text(), widths[i]);
            QCOMPARE(f.dialog.line1(i)->lineWidth(), samples[i]);
        }
    }

    // The rows break the rule that a width, once rounded, lies between 1 and 32767. 0.5 is the
    // closest case: rounding half to even takes it to 0, whereas 0.6 in typedLineWidths_data()
    // becomes 1.
    void badStoredLineWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-2";
        QTest::newRow("word") << "wide";
        QTest::newRow("empty") << "";
        QTest::newRow("rounds to 0") << "0.4";
        QTest::newRow("half rounds to 0") << "0.5";
        QTest::newRow("beyond 16 bits") << "40000";
    }
    void badStoredLineWidth()
    {
        QFETCH(QString, text);
        Fixture f;
        store(LinesSection, lineKey(BingoLine), text);
        f.show();
        // Comparing the full list also fixes the count: putting 1 back into the box must not raise
        // the message a second time.
        QCOMPARE(f.ui.messages, QStringList{PositiveInteger});
        // The replacement is 1, not the 5 that this line gets when nothing is stored.
        QCOMPARE(f.dialog.lineWidthText(BingoLine)->text(), QStringLiteral("1"));
        QCOMPARE(f.dialog.line1(BingoLine)->lineWidth(), 1);
        QCOMPARE(stored(LinesSection, lineKey(BingoLine)), text); // kept until "OK"
        // Reading without the dialog meets the same bad text and must arrive at the same 1, so
        // that screen and output agree.
        QCOMPARE(readLineWidth(BingoLine), 1);
    }

    void emptyingLineWidthBoxAsksAtOnce()
    {
        Fixture f;
        f.show();
        QLineEdit *box = f.dialog.lineWidthText(BingoLine);
        box->selectAll();
        // With the whole text selected, one Backspace empties the box. The check runs on that
        // change and does not wait for OK, so the message and the 1 are there when keyClick()
        // returns.
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(f.ui.messages, QStringList{PositiveInteger});
        QCOMPARE(box->text(), QStringLiteral("1"));
        QCOMPARE(f.dialog.line1(BingoLine)->lineWidth(), 1);
        // Retyping works on from there.
        box->selectAll();
        // The selection is replaced in one edit, so the box goes from 1 to 7 without being empty
        // in between; that is why the message count below stays at 1.
        QTest::keyClicks(box, QStringLiteral("7"));
        QCOMPARE(box->text(), QStringLiteral("7"));
        QCOMPARE(f.dialog.line1(BingoLine)->lineWidth(), 7);
        QCOMPARE(f.ui.messages.size(), 1);
    }

    void typedLineWidths_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("sample"); // 0: refused, box reset to "1"
        QTest::newRow("2.5 to even") << "2.5" << 2;
        QTest::newRow("3.5 to even") << "3.5" << 4;
        QTest::newRow("0.6") << "0.6" << 1;
        QTest::newRow("0.4") << "0.4" << 0;
        // The largest signed 16-bit number is still accepted and the next one is refused, which
        // pins the upper limit exactly.
        QTest::newRow("32767") << "32767" << 32767;
        QTest::newRow("32768") << "32768" << 0;
        QTest::newRow("letters") << "x" << 0;
    }
    void typedLineWidths()
    {
        QFETCH(QString, text);
        QFETCH(int, sample);
        Fixture f;
        f.show();
        QLineEdit *box = f.dialog.lineWidthText(CallLine);
        // setText() hands over the complete text as one change. Typed key by key, 0.6 would first
        // be 0 and 32768 would first be 3276, and the row would test those beginnings as well.
        box->setText(text);
        QCOMPARE(f.ui.messages, sample ? QStringList{} : QStringList{PositiveInteger});
        QCOMPARE(box->text(), sample ? text : QStringLiteral("1"));
        QCOMPARE(f.dialog.line1(CallLine)->lineWidth(), sample ? sample : 1);
    }

    void okValidation_data()
    {
        QTest::addColumn<int>("box"); // index into sixBoxes()
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        // Four rows for each of the six boxes, with the box number in the row name to keep the
        // names distinct. Zero is the lowest value accepted; a negative number, a word and an
        // empty box are refused.
        for (int box = 0; box < 6; ++box) {
            const QByteArray n = QByteArray::number(box);
            QTest::newRow("zero " + n) << box << "en_US"
                                       << "0" << true;
            QTest::newRow("negative " + n) << box << "en_US"
                                           << "-0.5" << false;
            QTest::newRow("no number " + n) << box << "en_US"
                                            << "one" << false;
            QTest::newRow("empty " + n) << box << "en_US"
                                        << "" << false;
        }
        // These rows use just the top margin. A point is accepted under both locales, a comma
        // where the locale has it as decimal sign: 1,25 passes in de_DE, and in en_US it is
        // refused rather than read as 125.
        QTest::newRow("decimal point") << 0 << "en_US"
                                       << "1.25" << true;
        QTest::newRow("locale comma") << 0 << "de_DE"
                                      << "1,25" << true;
        QTest::newRow("point in a comma locale") << 0 << "de_DE"
                                                 << "1.25" << true;
        QTest::newRow("comma in English") << 0 << "en_US"
                                          << "1,25" << false;
    }
    void okValidation()
    {
        QFETCH(int, box);
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(bool, passes);
        // Set before the Fixture is built, since a widget takes up the default locale when it is
        // created.
        QLocale::setDefault(QLocale(locale));
        Fixture f;
        f.show();
        f.sixBoxes()[box]->setText(text);
        f.dialog.okCommand()->click();
        if (passes) {
            QVERIFY(f.ui.messages.isEmpty());
            QVERIFY(!f.dialog.isVisible());
            QCOMPARE(f.dialog.result(), int(QDialog::Accepted));
            // The bingo width serves as a probe because no row touches it: 5 shows that OK also
            // writes unchanged boxes, and its absence in the other branch shows that a refusal
            // comes before it is written.
            QCOMPARE(stored(LinesSection, lineKey(BingoLine)), QStringLiteral("5"));
        } else {
            QCOMPARE(f.ui.messages, QStringList{PositiveNumbers});
            QVERIFY(f.dialog.isVisible());
            QCOMPARE(stored(LinesSection, lineKey(BingoLine)), QStringLiteral("<absent>"));
        }
    }

    void okStoresTextForms()
    {
        Fixture f;
        f.show();
        f.dialog.marginMeas()->setCurrentIndex(1);
        // The blanks are stored with the number, and readMargins() still gets 1.0 from it.
        // Likewise 2.5 stays in the store as typed while readLineWidth() rounds it to 2.
        f.dialog.marginTopText()->setText(QStringLiteral(" 1 "));
        f.dialog.marginLeftText()->setText(QStringLiteral("0.75"));
        // Checking one option clears the other, which is why Left is expected as False below
        // without being set here.
        f.dialog.rightOption()->setChecked(true);
        f.dialog.shiftText()->setText(QStringLiteral(".25"));
        f.dialog.padMeas()->setCurrentIndex(1);
        f.dialog.padText()->setText(QStringLiteral("0.3"));
        f.dialog.lineWidthText(FlashBackLine)->setText(QStringLiteral("2.5"));
        f.dialog.okCommand()->click();
        QVERIFY(f.ui.messages.isEmpty());
        QVERIFY(!f.dialog.isVisible());

        // Untouched values such as Bottom and Bingo Card are listed too, because OK writes the
        // whole form and not just the changed boxes. Units are saved as an item index, the two
        // options as the words True and False.
        const QList<std::array<QString, 3>> expected = {
            {MarginsSection, MeasKey, "1"},          {MarginsSection, "Top", " 1 "},
            {MarginsSection, "Bottom", "1"},         {MarginsSection, "Left", "0.75"},
            {MarginsSection, "Right", "0.5"},        {AlignSection, MeasKey, "0"},
            {AlignSection, "Left", "False"},         {AlignSection, "Right", "True"},
            {AlignSection, "Shift", ".25"},          {LinesSection, "Flashcard Front", "1"},
            {LinesSection, "Flashcard Back", "2.5"}, {LinesSection, "Bingo Card", "5"},
            {LinesSection, "Call Card", "1"},        {PaddingSection, MeasKey, "1"},
            {PaddingSection, "Amount", "0.3"}};
        for (const auto &[section, key, value] : expected)
            QCOMPARE(stored(section, key), value);

        // The reader sees what the dialog wrote: 1 in the box is now 1 cm.
        const Margins m = readMargins();
        QCOMPARE(m.unit, 1);
        QCOMPARE(m.top, 1.0f);
        // A change of unit does not convert plain margins. Bottom was filled in as 1 inch, or 1440
        // twips, and is stored as the same 1, which now means 567 twips.
        QCOMPARE(unitFactor(m.unit), 567);
        QVERIFY(!readAlignment().left);
        QCOMPARE(readLineWidth(FlashBackLine), 2);
    }

    void cancelRestoresStoredValues()
    {
        Fixture f;
        store(LinesSection, lineKey(FlashFrontLine), QStringLiteral("4"));
        f.show();
        f.dialog.marginTopText()->setText(QStringLiteral("9"));
        f.dialog.marginMeas()->setCurrentIndex(1);
        f.dialog.rightOption()->setChecked(true);
        // A negative padding would keep the dialog open on OK; Cancel has to close it without
        // asking for valid numbers.
        f.dialog.padText()->setText(QStringLiteral("-3"));
        f.dialog.lineWidthText(FlashFrontLine)->setText(QStringLiteral("12"));
        // Confirms that the edit reached the sample, so that the 4 found after Cancel is a real
        // change back.
        QCOMPARE(f.dialog.line1(FlashFrontLine)->lineWidth(), 12);
        f.dialog.cancelCommand()->click();
        QVERIFY(!f.dialog.isVisible());
        // Read without another show(): the old values are back once Cancel has been clicked, the
        // stored 4 for the front line and the defaults where the store has no entry.
        QCOMPARE(f.dialog.marginTopText()->text(), QStringLiteral("1"));
        QCOMPARE(f.dialog.marginMeas()->currentIndex(), 0);
        QVERIFY(f.dialog.leftOption()->isChecked());
        QCOMPARE(f.dialog.padText()->text(), QStringLiteral("0.1"));
        QCOMPARE(f.dialog.lineWidthText(FlashFrontLine)->text(), QStringLiteral("4"));
        QCOMPARE(f.dialog.line1(FlashFrontLine)->lineWidth(), 4);
        QCOMPARE(stored(MarginsSection, QStringLiteral("Top")), QStringLiteral("<absent>"));
    }

    void shrinkOption_data()
    {
        QTest::addColumn<QString>("storedText"); // null: nothing stored
        QTest::addColumn<bool>("checked");
        QTest::newRow("absent") << QString() << false;
        QTest::newRow("True") << "True" << true;
        QTest::newRow("False") << "False" << false;
        QTest::newRow("no truth value") << "often" << false;
    }
    void shrinkOption()
    {
        QFETCH(QString, storedText);
        QFETCH(bool, checked);
        Fixture f;
        // Testing for null and not for empty leaves room for a row that stores an empty text.
        if (!storedText.isNull())
            store(TextSection, ShrinkKey, storedText);
        f.show();
        QCOMPARE(f.dialog.shrinkCheck()->isChecked(), checked);
        QCOMPARE(readShrinkText(), checked);

        // Cancel drops the change; OK stores it.
        f.dialog.shrinkCheck()->setChecked(!checked);
        // Both buttons are tried on one dialog. In the row "True", Cancel leaves True in force,
        // the second showing has the box checked again, and clearing it with OK stores False. In
        // the row "often" the box starts clear and OK replaces the word with True.
        f.dialog.cancelCommand()->click();
        QCOMPARE(readShrinkText(), checked);
        f.show();
        QCOMPARE(f.dialog.shrinkCheck()->isChecked(), checked);
        f.dialog.shrinkCheck()->setChecked(!checked);
        f.dialog.okCommand()->click();
        QCOMPARE(stored(TextSection, ShrinkKey),
                 checked ? QStringLiteral("False") : QStringLiteral("True"));
        QCOMPARE(readShrinkText(), !checked);
    }

    void showingAgainDropsOldEdits()
    {
        Fixture f;
        f.show();
        f.dialog.shiftText()->setText(QStringLiteral("5"));
        // Hiding goes past both buttons, so the handling of OK or Cancel cannot account for the 0
        // found after the second show().
        f.dialog.hide();
        f.show();
        QCOMPARE(f.dialog.shiftText()->text(), QStringLiteral("0"));
    }

    void typingInUnitBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("index");
        // An item is picked by the start of its caption. No caption begins with m, so "mm" must
        // leave the box on inches, and OK stores the index 0.
        QTest::newRow("first letter of centemeters") << "c" << 1;
        QTest::newRow("neither item") << "mm" << 0;
    }
    void typingInUnitBox()
    {
        QFETCH(QString, typed);
        QFETCH(int, index);
        Fixture f;
        f.show();
        QTest::keyClicks(f.dialog.alignMeas(), typed);
        QCOMPARE(f.dialog.alignMeas()->currentText(),
                 index ? QStringLiteral("centemeters") : QStringLiteral("inches"));
        f.dialog.okCommand()->click();
        QCOMPARE(stored(AlignSection, MeasKey), QString::number(index));
    }

    void unwritableStoreKeepsDialogOpen()
    {
        Fixture f;
        const QString blocker = f.tmp.dir() + QStringLiteral("/blocker");
        // A plain file stands where the settings path needs a directory, so Lexicard.ini cannot be
        // created below it. Unlike a write-protected folder, this also fails for a user with full
        // rights.
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        settings::setLexicardFile(blocker + QStringLiteral("/Lexicard.ini"));
        f.show();
        f.dialog.okCommand()->click();
        // The blocked path is replaced before the checks, because a failing QCOMPARE returns at
        // once and would leave it set for the tests that follow.
        settings::setLexicardFile(QString());
        // One message for the failed save, and none for showing the dialog while the settings file
        // does not exist.
        QCOMPARE(f.ui.messages, QStringList{QStringLiteral("The format could not be saved.")});
        QVERIFY(f.dialog.isVisible());
    }

    // Choosing a card size: the margin boxes show the margins that centre the cards, OK
    // stores them with the size and hands the grid on; a size that is no size or does
    // not fit is told in the dialog, keeps the boxes as they were and OK refuses it.
    void cardSizeLaysOutTheGrid_data()
    {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("size"); // item caption, or "WxH" typed as custom
        QTest::addColumn<QStringList>("margins"); // top, bottom, left, right; empty: refused
        QTest::addColumn<QString>("note");        // the layout label, or the refusal
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QSize>("grid"); // columns x rows handed on
        const QString letter = QStringLiteral("Letter");
        const QString a4 = QStringLiteral("A4");
        const QString a6 = QStringLiteral("A6");
        // In twips the card is 4195 wide and 5953 high. Two columns leave 3850 of the 12240 across
        // Letter, so 1925 on either side, or 1.3368 inches; two rows leave 3934 of 15840, so 1967
        // at top and bottom, or 1.366 inches.
        QTest::newRow("A7 on Letter, inches")
            << letter << 0 << "A7 (74 × 105 mm)"
            << QStringList{"1.366", "1.366", "1.3368", "1.3368"}
            << "2 rows × 2 columns on Letter paper, centred by the margins." << "A7" << QSize(2, 2);
        // Here 3 is the height and 5 the width. Three rows of 4320 twips leave 2880, which gives
        // 1440 or 2.5397 cm at top and bottom; one column of 7200 leaves 5040, which gives 2520 or
        // 4.4444 cm at the sides.
        QTest::newRow("3 x 5 in on Letter, centimetres")
            << letter << 1 << "3 × 5 in" << QStringList{"2.5397", "2.5397", "4.4444", "4.4444"}
            << "3 rows × 1 column on Letter paper, centred by the margins." << "3x5in"
            << QSize(1, 3);
        // The odd twip left over goes to the bottom.
        QTest::newRow("custom 63 x 88 mm on A4")
            << a4 << 0 << "63x88" << QStringList{"0.6493", "0.65", "0.4132", "0.4132"}
            << "3 rows × 3 columns on A4 paper, centred by the margins." << "63x88"
            << QSize(3, 3);
        // Card and paper both measure 5953 by 8391 twips, so one card would fill the sheet with
        // margins of 0; a layout without any margin is refused.
        QTest::newRow("A6 on A6 paper leaves no edge")
            << a6 << 0 << "A6 (105 × 148 mm)" << QStringList{}
            << "Cards of 105 × 148 mm do not fit on paper of 105 × 148 mm." << "" << QSize();
        QTest::newRow("custom too large")
            << letter << 0 << "300x100" << QStringList{}
            << "Cards of 300 × 100 mm do not fit on paper of 216 × 279 mm." << "" << QSize();
        // Cards of this size would fit on the sheet, so the row reaches the range check and not
        // the fit check, as its message shows.
        QTest::newRow("custom too small")
            << letter << 0 << "5x88" << QStringList{}
            << "Please enter a width and a height from 10 to 1000 mm." << "" << QSize();
    }

    void cardSizeLaysOutTheGrid()
    {
        QFETCH(QString, paper);
        QFETCH(int, unit);
        QFETCH(QString, size);
        QFETCH(QStringList, margins);
        QFETCH(QString, note);
        // This local variable hides the helper of the same name, hence the calls to ::stored()
        // further down.
        QFETCH(QString, stored);
        QFETCH(QSize, grid);
        Fixture f;
        // The unit has to be stored before showing, so that the margins are computed in it from
        // the start.
        store(MarginsSection, MeasKey, QString::number(unit));
        QSize handed;
        const QMap<QString, QSize> twips{{QStringLiteral("Letter"), QSize(12240, 15840)},
                                         {QStringLiteral("A4"), QSize(11906, 16838)},
                                         {QStringLiteral("A6"), QSize(5953, 8391)}};
        // The callback takes rows first while QSize takes the width first, hence the swap of the
        // two.
        f.dialog.setFlashCardPaper(
            {twips[paper], paper, [&](int rows, int cols) { handed = QSize(cols, rows); }});
        f.show();
        QComboBox *box = f.dialog.cardSizeBox();
        QVERIFY(!f.dialog.cardWidthText()->isEnabled());
        // findText() gives -1 for a text such as "63x88", which is no caption; the last item,
        // Custom, is chosen then and the two numbers are typed in.
        const int item = box->findText(size);
        box->setCurrentIndex(item >= 0 ? item : box->count() - 1);
        if (item < 0) {
            QCOMPARE(box->currentText(), QStringLiteral("Custom"));
            QVERIFY(f.dialog.cardWidthText()->isEnabled());
            // The boxes are filled one after the other, so the dialog passes through a
            // half-entered size. That may change the label but must not raise a message, which is
            // checked below.
            f.dialog.cardWidthText()->setText(size.section(QLatin1Char('x'), 0, 0));
            f.dialog.cardHeightText()->setText(size.section(QLatin1Char('x'), 1));
        }
        const QList<QLineEdit *> boxes{f.dialog.marginTopText(), f.dialog.marginBottomText(),
                                       f.dialog.marginLeftText(), f.dialog.marginRightText()};
        QStringList shown;
        for (QLineEdit *margin : boxes) {
            // The margins are locked as soon as a size is chosen, even one that is refused.
            QVERIFY(margin->isReadOnly());
            shown << margin->text();
        }
        QCOMPARE(f.dialog.cardLayoutLabel()->text(), note);
        QVERIFY(f.ui.messages.isEmpty()); // told in the dialog while choosing
        f.dialog.okCommand()->click();
        if (margins.isEmpty()) {
            QCOMPARE(shown, (QStringList{"1", "1", "0.5", "0.5"}));
            QCOMPARE(f.ui.messages, QStringList{note});
            QVERIFY(f.dialog.isVisible());
            // A default QSize is -1 by -1 and therefore invalid, so this shows that the callback
            // was not called.
            QVERIFY(!handed.isValid());
            QCOMPARE(::stored(MarginsSection, CardSizeKey), QStringLiteral("<absent>"));
            return;
        }
        QCOMPARE(shown, margins);
        QVERIFY(f.ui.messages.isEmpty());
        QVERIFY(!f.dialog.isVisible());
        QCOMPARE(handed, grid);
        QCOMPARE(::stored(MarginsSection, CardSizeKey), stored);
        QCOMPARE(::stored(MarginsSection, TopKey), margins[0]);
        QCOMPARE(::stored(MarginsSection, RightKey), margins[3]);
    }

    void storedCardSizeShownAgain()
    {
        Fixture f;
        // The stored name is matched without regard to case, and its layout overrules the stored
        // left margin: 0.25 gives way to 1.2208.
        store(MarginsSection, CardSizeKey, QStringLiteral("a7"));
        store(MarginsSection, LeftKey, QStringLiteral("0.25"));
        // Collects the calls, so that the empty list checked below shows that neither opening the
        // dialog, changing the unit nor switching sizes handed a grid on.
        QList<QSize> handed;
        const auto take = [&](int rows, int cols) { handed << QSize(cols, rows); };
        // Laid out afresh on the paper of this showing: A4 this time.
        f.dialog.setFlashCardPaper({QSize(11906, 16838), QStringLiteral("A4"), take});
        f.show();
        QCOMPARE(f.dialog.cardSizeBox()->currentText(), QStringLiteral("A7 (74 × 105 mm)"));
        // Two cards of 4195 twips leave 3516 of the 11906 across A4, so 1758 on either side, and
        // 1758 / 1440 is 1.2208 inches.
        QCOMPARE(f.dialog.marginLeftText()->text(), QStringLiteral("1.2208"));
        // Following the unit.
        f.dialog.marginMeas()->setCurrentIndex(1);
        // Unlike a plain margin, which keeps its digits when the unit changes, this one is worked
        // out again: 1758 / 567 is 3.1005.
        QCOMPARE(f.dialog.marginLeftText()->text(), QStringLiteral("3.1005"));
        // Custom starts from the size chosen before it.
        f.dialog.cardSizeBox()->setCurrentIndex(f.dialog.cardSizeBox()->count() - 1);
        QCOMPARE(f.dialog.cardWidthText()->text(), QStringLiteral("74"));
        QCOMPARE(f.dialog.cardHeightText()->text(), QStringLiteral("105"));
        // None: the margins are typed again and no grid is handed on.
        f.dialog.cardSizeBox()->setCurrentIndex(0);
        QVERIFY(!f.dialog.marginLeftText()->isReadOnly());
        f.dialog.okCommand()->click();
        QVERIFY(handed.isEmpty());
        QCOMPARE(stored(MarginsSection, CardSizeKey), QString());
        // The last computed margin stays behind as an ordinary value and is saved like a typed
        // one.
        QCOMPARE(stored(MarginsSection, LeftKey), QStringLiteral("3.1005"));

        // Opened for no flash set, the size is shown but not offered and not enforced.
        store(MarginsSection, CardSizeKey, QStringLiteral("A7"));
        // The size had to be stored again first, because the OK above saved an empty one over it.
        f.dialog.setFlashCardPaper({});
        f.show();
        QVERIFY(!f.dialog.cardSizeBox()->isEnabled());
        QCOMPARE(f.dialog.cardSizeBox()->currentText(), QStringLiteral("A7 (74 × 105 mm)"));
        QVERIFY(!f.dialog.marginLeftText()->isReadOnly());
        QCOMPARE(f.dialog.marginLeftText()->text(), QStringLiteral("3.1005"));
        f.dialog.okCommand()->click();
        QVERIFY(f.ui.messages.isEmpty());
        // OK passes the size through although the box is disabled, so a visit without a flash set
        // does not lose the earlier choice.
        QCOMPARE(stored(MarginsSection, CardSizeKey), QStringLiteral("A7"));
    }

    void showFormatDialogRunsModally()
    {
        // No Fixture here, since showFormatDialog() brings its own dialog; the store and the
        // scripted interface are still needed.
        test::TempStore tmp;
        test::ScriptedUi ui;
        store(MarginsSection, QStringLiteral("Top"), QStringLiteral("2"));
        QWidget preview;
        QString seenTop;
        // showFormatDialog() returns after the dialog has closed, so the steps are queued
        // beforehand. The timer of 0 ms fires once the dialog's event loop is running, when
        // activeModalWidget() can find it.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<FormatDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->objectName(), QStringLiteral("FormatForm"));
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Format"));
            seenTop = dialog->marginTopText()->text();
            dialog->marginBottomText()->setText(QStringLiteral("3"));
            dialog->okCommand()->click();
        });
        showFormatDialog(&preview);
        // Compared after the call; an empty text here would also reveal that the queued steps did
        // not get that far.
        QCOMPARE(seenTop, QStringLiteral("2"));
        QCOMPARE(stored(MarginsSection, QStringLiteral("Bottom")), QStringLiteral("3"));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestFormatDialog)
#include "tst_formatdialog.moc"
