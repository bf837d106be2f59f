/*
 * Drives the font form as a user would: it shows the form, clicks a button, then compares the
 * stored texts, the sample boxes and the calls recorded by ScriptedUi. Dialog answers are queued
 * before the click, because the click runs the whole command before it returns. A slot number ties
 * together a button, a sample box and a store section, so a test can also check that other slots
 * were left alone. The face offered in the dialog may differ in name from the stored one.
 */
#include "support/ScriptedUi.h"
#include "support/StoredValues.h"
#include "core/SettingsStore.h"
#include "format/ui/FontForm.h"
#include "format/ui/FormatDialogs.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using namespace lexicard;
using namespace lexicard::format;
using lexicard::test::store;
using lexicard::test::stored;

// Lets QTest carry the optional in a QVariant from the data slot to QFETCH; the macro must stand
// at global scope.
Q_DECLARE_METATYPE(std::optional<lexicard::FontChoice>)

namespace {

// The order matters: the first four match the positions in the expected lists, and Underline comes
// last so that a loop to 4 leaves it out.
const QStringList Keys{"Name", "Size", "Bold", "Italic", "Underline"};

FontChoice font(const QString &name, float size, bool bold, bool italic)
{
    FontChoice f;
    f.name = name;
    f.size = size;
    f.bold = bold;
    f.italic = italic;
    return f;
}

// Members are built top down and destroyed in reverse, so the store and the scripted UI are in
// place before the form exists and outlive it.
struct Fixture
{
    test::TempStore tmp;
    test::ScriptedUi ui;
    FontForm form;
};

} // namespace

class TestFontForm : public QObject
{
    Q_OBJECT

private slots:
    void samplesShowDefaultsInRowOrder()
    {
        Fixture f;
        f.form.show();
        QCOMPARE(f.form.objectName(), QStringLiteral("FontForm"));
        QCOMPARE(f.form.windowTitle(), QStringLiteral("Fonts"));
        const QStringList texts{"Flash card fronts",    "Flash card backs", "Bingo cards",
                                "Bingo title\n",        "Call cards\n",     "Call list\n",
                                "Bingo Column Letter\n"};
        for (int slot = 0; slot < FontCount; ++slot) {
            const QTextEdit *box = f.form.fontText(slot);
            QCOMPARE(box->toPlainText(), texts[slot]);
            QCOMPARE(box->font().family(), QStringLiteral("Arial"));
            QCOMPARE(box->font().pointSizeF(), 12.0);
            QVERIFY(!box->font().bold());
            QVERIFY(!box->font().italic());
            QCOMPARE(f.form.fontCommand(slot)->text(), QStringLiteral("Change Font"));
        }
        // Slots from top to bottom. Screen order isn't slot order: slot 6, the column letter,
        // stands between the bingo title (3) and the call cards (4).
        const int rows[FontCount] = {0, 1, 2, 3, 6, 4, 5};
        for (int r = 1; r < FontCount; ++r)
            QVERIFY(f.form.fontText(rows[r - 1])->y() < f.form.fontText(rows[r])->y());
        // Showing the form opens no font dialog, and the absent name shows that displayed defaults
        // aren't written.
        QVERIFY(f.ui.fontPresets.isEmpty());
        QCOMPARE(stored(fontSection(0), QStringLiteral("Name")), QStringLiteral("<absent>"));
    }

    // Samples are read anew at each showing, so values changed while the form is hidden appear. A
    // size that is no number, such as "big", is shown as 12 points.
    void samplesFollowTheStoreOnShowing()
    {
        Fixture f;
        f.form.show();
        f.form.hide();
        store(fontSection(BingoHeaderFont), QStringLiteral("Name"), QStringLiteral("Courier New"));
        store(fontSection(BingoHeaderFont), QStringLiteral("Size"), QStringLiteral("20"));
        store(fontSection(BingoHeaderFont), QStringLiteral("Italic"), QStringLiteral("True"));
        store(fontSection(CallListFont), QStringLiteral("Size"), QStringLiteral("big"));
        f.form.show();
        const QFont header = f.form.fontText(BingoHeaderFont)->font();
        QCOMPARE(header.family(), QStringLiteral("Courier New"));
        QCOMPARE(header.pointSizeF(), 20.0);
        QVERIFY(header.italic());
        QVERIFY(!header.bold());
        QCOMPARE(f.form.fontText(CallListFont)->font().pointSizeF(), 12.0);
    }

    void changeFontStores_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<std::optional<FontChoice>>("answer");
        QTest::addColumn<QStringList>("expected"); // Name, Size, Bold, Italic
        QTest::newRow("bold title")
            << int(TitleFont) << std::optional(font("Arial", 12, true, false))
            << QStringList{"Arial", "12", "True", "False"};
        QTest::newRow("10.5 points")
            << int(CallCardFont) << std::optional(font("Times New Roman", 10.5f, false, true))
            << QStringList{"Times New Roman", "10.5", "False", "True"};
        // The empty optional stands for Cancel. The command still writes, so keys that were absent
        // hold the defaults afterwards.
        QTest::newRow("cancel writes the defaults out")
            << int(BingoHeaderFont) << std::optional<FontChoice>()
            << QStringList{"Arial", "12", "False", "False"};
        // Arial is drawn in another face here; keeping that face keeps the name.
        QTest::newRow("same face, new size")
            << int(TitleFont)
            << std::optional(
                   font(QFontInfo(QFont(QStringLiteral("Arial"))).family(), 24, false, false))
            << QStringList{"Arial", "24", "False", "False"};
    }
    void changeFontStores()
    {
        QFETCH(int, slot);
        QFETCH(std::optional<FontChoice>, answer);
        QFETCH(QStringList, expected);
        Fixture f;
        f.form.show();
        f.ui.fontAnswers << answer;
        f.form.fontCommand(slot)->click();

        QCOMPARE(f.ui.fontPresets.size(), 1);
        // The dialog can only preselect a face it lists.
        QVERIFY2(QFontDatabase::families().contains(f.ui.fontPresets[0].name),
                 qPrintable(f.ui.fontPresets[0].name));
        QCOMPARE(f.ui.fontPresets[0].size, 12.0f);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(stored(fontSection(slot), Keys[k]), expected[k]);
        // The command leaves this key alone: it isn't added here, and a stored one survives in
        // cancelStoresThePresetAgain().
        QCOMPARE(stored(fontSection(slot), QStringLiteral("Underline")),
                 QStringLiteral("<absent>"));
        for (int other = 0; other < FontCount; ++other)
            if (other != slot)
                QCOMPARE(stored(fontSection(other), QStringLiteral("Name")),
                         QStringLiteral("<absent>"));
        const QFont shown = f.form.fontText(slot)->font();
        QCOMPARE(shown.family(), expected[0]);
        QCOMPARE(shown.pointSizeF(), expected[1].toDouble());
        QCOMPARE(shown.bold(), expected[2] == QStringLiteral("True"));
        QVERIFY(f.ui.reports.isEmpty());
    }

    // The dialog is preset with the face Qt really uses for Courier New, yet the stored name must
    // stay Courier New: a substitute's name must not enter the store through a cancel.
    void cancelStoresThePresetAgain()
    {
        Fixture f;
        const QString section = fontSection(FrontFont);
        store(section, QStringLiteral("Name"), QStringLiteral("Courier New"));
        store(section, QStringLiteral("Size"), QStringLiteral("10.5"));
        store(section, QStringLiteral("Bold"), QStringLiteral("True"));
        store(section, QStringLiteral("Underline"), QStringLiteral("True"));
        f.form.show();
        f.form.fontCommand(FrontFont)->click(); // no answer scripted: cancelled
        // value(0) gives a default choice if no dialog was opened, so the checks fail instead of
        // reading past the list.
        const FontChoice preset = f.ui.fontPresets.value(0);
        QCOMPARE(preset.name, QFontInfo(QFont(QStringLiteral("Courier New"))).family());
        QCOMPARE(preset.size, 10.5f);
        QVERIFY(preset.bold);
        QVERIFY(!preset.italic);
        const QStringList expected{"Courier New", "10.5", "True", "False", "True"};
        for (int k = 0; k < Keys.size(); ++k)
            QCOMPARE(stored(section, Keys[k]), expected[k]);
    }

    // Each failed write gives one report: four keys make four reports when every answer is Yes,
    // while No stops after the first.
    void unwritableStoreIsReported_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<int>("reports");
        QTest::newRow("No ends the command") << Answer::No << 1;
        QTest::newRow("Yes goes on with each key") << Answer::Yes << 4;
    }
    void unwritableStoreIsReported()
    {
        QFETCH(Answer, answer);
        QFETCH(int, reports);
        Fixture f;
        // An ordinary file can't act as a directory, so no settings file can be created beneath it
        // and writing fails.
        const QString blocker = f.tmp.dir() + QStringLiteral("/blocker");
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        settings::setLexicardFile(blocker + QStringLiteral("/Lexicard.ini"));
        f.ui.defaultAnswer = answer;
        f.ui.fontAnswers << font("Arial", 14, true, false);
        f.form.show();
        f.form.fontCommand(BingoFont)->click();
        // Comes before the checks, because a failing QCOMPARE leaves the function at once and
        // would skip it.
        settings::setLexicardFile(QString());
        QCOMPARE(f.ui.reports.size(), reports);
        QVERIFY(f.ui.reports[0].contains(QStringLiteral("FontForm.FontCommand_Click")));
        // The sample takes the chosen size although nothing could be stored, after No as well as
        // after Yes.
        QCOMPARE(f.form.fontText(BingoFont)->font().pointSizeF(), 14.0);
    }

    void okHides()
    {
        Fixture f;
        f.form.show();
        f.form.okCommand()->click();
        QVERIFY(!f.form.isVisible());
    }

    void showFontDialogKeepsOneForm()
    {
        test::TempStore tmp;
        test::ScriptedUi ui;
        // Declared last, so it is destroyed first and takes the form, its child, with it while the
        // store and the UI still exist.
        QWidget preview;
        showFontDialog(&preview);
        auto *form = preview.findChild<FontForm *>();
        QVERIFY(form);
        QVERIFY(form->isVisible());
        QVERIFY(!form->isModal());
        form->okCommand()->click();
        // OK only hid the form, so the second call must find and show that same object rather than
        // add another child.
        showFontDialog(&preview);
        QCOMPARE(preview.findChildren<FontForm *>(), QList<FontForm *>{form});
        QVERIFY(form->isVisible());
    }
};

QTEST_MAIN(TestFontForm)
#include "tst_fontform.moc"
