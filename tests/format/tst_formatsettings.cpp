/*
 * Checks that stored format settings come back as usable values even when the text is absent,
 * unreadable or out of range. Each test that touches the store builds its own TempStore, writes
 * raw texts with store() and only then calls the read functions. The data slots pair a stored text
 * with the expected value, and one text is often put under several keys to hold their readers to
 * the same rule. The default QLocale is shared by the whole process and decides how a comma in a
 * length is read.
 */
#include "support/ScriptedUi.h"
#include "support/StoredValues.h"
#include "core/SettingsStore.h"
#include "format/FormatSettings.h"

#include <QLocale>
#include <QTest>

using namespace lexicard;
using namespace lexicard::format;
using lexicard::test::store;

class TestFormatSettings : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every row, also when a failed check has returned early, so the locale set by
    // lengths() can't leak into the next row.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void nothingStoredGivesDefaults()
    {
        test::TempStore tmp;
        const Margins m = readMargins();
        QCOMPARE(m.unit, 0);
        QCOMPARE(m.top, 1.0f);
        QCOMPARE(m.bottom, 1.0f);
        QCOMPARE(m.left, 0.5f);
        QCOMPARE(m.right, 0.5f);
        const Alignment a = readAlignment();
        QCOMPARE(a.unit, 0);
        QVERIFY(a.left);
        QCOMPARE(a.shift, 0.0f);
        const Padding p = readPadding();
        QCOMPARE(p.unit, 0);
        QCOMPARE(p.amount, 0.1f);
        QCOMPARE(readLineWidth(FlashFrontLine), 1);
        QCOMPARE(readLineWidth(FlashBackLine), 1);
        QCOMPARE(readLineWidth(BingoLine), 5);
        QCOMPARE(readLineWidth(CallLine), 1);
        for (int i = 0; i < FontCount; ++i) {
            const StoredFont f = readFont(i);
            QCOMPARE(f.name, QStringLiteral("Arial"));
            QCOMPARE(f.size, QStringLiteral("12"));
            QCOMPARE(f.bold, QStringLiteral("False"));
            QCOMPARE(f.italic, QStringLiteral("False"));
            QCOMPARE(f.underline, QStringLiteral("False"));
        }
    }

    void unitFactors_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("unit");
        QTest::newRow("inches") << "0" << 0;
        QTest::newRow("centimetres") << "1" << 1;
        // An index other than 0 or 1 falls back to inches, as does text that is no number.
        QTest::newRow("no item selected") << "-1" << 0;
        QTest::newRow("beyond the items") << "2" << 0;
        QTest::newRow("no number") << "cm" << 0;
    }
    void unitFactors()
    {
        QFETCH(QString, stored);
        QFETCH(int, unit);
        test::TempStore tmp;
        store(MarginsSection, MeasKey, stored);
        store(AlignSection, MeasKey, stored);
        store(PaddingSection, MeasKey, stored);
        QCOMPARE(readMargins().unit, unit);
        QCOMPARE(readAlignment().unit, unit);
        QCOMPARE(readPadding().unit, unit);
        // Twips per unit: 1440 to the inch, and 1440 / 2.54 = 566.9, rounded to 567, to the
        // centimetre.
        QCOMPARE(unitFactor(unit), unit == 1 ? 567 : 1440);
    }

    void lengths_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<float>("value"); // -1: the default
        QTest::newRow("point") << "en_US"
                               << "2.25" << 2.25f;
        QTest::newRow("zero") << "en_US"
                              << "0" << 0.0f;
        QTest::newRow("blanks around") << "en_US"
                                       << " 3 " << 3.0f;
        QTest::newRow("exponent") << "en_US"
                                  << "2e1" << 20.0f;
        QTest::newRow("comma is no decimal in English") << "en_US"
                                                        << "1,5" << -1.0f;
        QTest::newRow("grouping refused") << "en_US"
                                          << "1,000" << -1.0f;
        QTest::newRow("locale comma") << "de_DE"
                                      << "1,5" << 1.5f;
        // In German the point groups digits, yet 1.5 must not turn into 15: a point is the decimal
        // in both locales, a comma only where the locale uses it so.
        QTest::newRow("point in a comma locale") << "de_DE"
                                                 << "1.5" << 1.5f;
        // Here -1 is both the stored text and the marker for the default; negative lengths are
        // refused, so the two don't clash.
        QTest::newRow("negative") << "en_US"
                                  << "-1" << -1.0f;
        QTest::newRow("empty") << "en_US"
                               << "" << -1.0f;
        QTest::newRow("word") << "en_US"
                              << "one" << -1.0f;
        QTest::newRow("trailing junk") << "en_US"
                                       << "1cm" << -1.0f;
        QTest::newRow("infinite") << "en_US"
                                  << "inf" << -1.0f;
        QTest::newRow("not a number") << "en_US"
                                      << "nan" << -1.0f;
        // Single precision ends near 3.4e38, so 1e40 can't be held as a finite value and counts as
        // unreadable.
        QTest::newRow("beyond single precision") << "en_US"
                                                 << "1e40" << -1.0f;
    }
    void lengths()
    {
        QFETCH(QString, locale);
        QFETCH(QString, stored);
        QFETCH(float, value);
        QLocale::setDefault(QLocale(locale));
        test::TempStore tmp;
        for (const char *key : {"Top", "Bottom", "Left", "Right"})
            store(MarginsSection, QString::fromLatin1(key), stored);
        store(AlignSection, QStringLiteral("Shift"), stored);
        store(PaddingSection, QStringLiteral("Amount"), stored);
        const Margins m = readMargins();
        // Refused text has no common fallback: the same bad input gives 1.0 for top and bottom,
        // 0.5 for left and right, 0 for the shift and 0.1 for the padding.
        const bool bad = value < 0;
        QCOMPARE(m.top, bad ? 1.0f : value);
        QCOMPARE(m.bottom, bad ? 1.0f : value);
        QCOMPARE(m.left, bad ? 0.5f : value);
        QCOMPARE(m.right, bad ? 0.5f : value);
        QCOMPARE(readAlignment().shift, bad ? 0.0f : value);
        QCOMPARE(readPadding().amount, bad ? 0.1f : value);
    }

    void shiftSide_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("left");
        QTest::newRow("True") << "True" << true;
        QTest::newRow("False") << "False" << false;
        QTest::newRow("numeric false") << "0" << false;
        // Text that is neither true nor false gives the same side as an empty store: left.
        QTest::newRow("garbage") << "sideways" << true;
    }
    void shiftSide()
    {
        QFETCH(QString, stored);
        QFETCH(bool, left);
        test::TempStore tmp;
        store(AlignSection, QStringLiteral("Left"), stored);
        // Only "Left" decides the side.
        store(AlignSection, QStringLiteral("Right"), QStringLiteral("True"));
        QCOMPARE(readAlignment().left, left);
    }

    // Widths are rounded to a whole number, halves to the even one, and kept within 1 to 2184. So
    // 2.5 gives 2, 3.5 gives 4, and 0.5 gives 0, which is raised to 1. 32767 is cut to 2184, but
    // 32768 is refused as a number and gives 1, not the upper limit.
    void lineWidths_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("width");
        QTest::newRow("whole") << "3" << 3;
        QTest::newRow("half rounds down to even") << "2.5" << 2;
        QTest::newRow("half rounds up to even") << "3.5" << 4;
        QTest::newRow("rounds up to 1") << "0.6" << 1;
        QTest::newRow("half rounds to 0") << "0.5" << 1;
        QTest::newRow("below a half") << "0.2" << 1;
        QTest::newRow("widest a pen draws") << "2184" << 2184;
        QTest::newRow("wider than a pen draws: limited") << "32767" << 2184;
        QTest::newRow("beyond 16 bits") << "32768" << 1;
        QTest::newRow("zero") << "0" << 1;
        QTest::newRow("negative") << "-4" << 1;
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("word") << "thick" << 1;
    }
    void lineWidths()
    {
        QFETCH(QString, stored);
        QFETCH(int, width);
        test::TempStore tmp;
        for (int k = 0; k < LineKindCount; ++k)
            store(LinesSection, lineKey(LineKind(k)), stored);
        // BingoLine reads 5 when nothing is stored, but is held to the same widths here, so empty
        // or unreadable text gives 1 and not that default.
        for (int k = 0; k < LineKindCount; ++k)
            QCOMPARE(readLineWidth(LineKind(k)), width);
    }

    void fontsAreReadAsStored()
    {
        test::TempStore tmp;
        const QString section = fontSection(BingoHeaderFont);
        QCOMPARE(section, QStringLiteral("BingoHeaderFont"));
        store(section, QStringLiteral("Name"), QStringLiteral("Times New Roman"));
        store(section, QStringLiteral("Size"), QStringLiteral("10.5"));
        store(section, QStringLiteral("Bold"), QStringLiteral("True"));
        store(section, QStringLiteral("Underline"), QStringLiteral("True"));
        // Italic was not stored and must fall back to False on its own, without disturbing the
        // keys that were. The size stays text, so 10.5 comes back unchanged.
        const StoredFont f = readFont(BingoHeaderFont);
        QCOMPARE(f.name, QStringLiteral("Times New Roman"));
        QCOMPARE(f.size, QStringLiteral("10.5"));
        QCOMPARE(f.bold, QStringLiteral("True"));
        QCOMPARE(f.italic, QStringLiteral("False"));
        QCOMPARE(f.underline, QStringLiteral("True"));
        // Other slots keep their defaults.
        QCOMPARE(readFont(TitleFont).name, QStringLiteral("Arial"));
        QCOMPARE(fontSection(TitleFont), QStringLiteral("TitleFont"));
        QCOMPARE(fontSection(CallListFont), QStringLiteral("CallListFont"));
        // FontCount is one past the last slot and has no section, so the name is empty.
        QVERIFY(fontSection(FontCount).isEmpty());
    }

    void singleTexts_data()
    {
        QTest::addColumn<float>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 12.0f << "12";
        QTest::newRow("half") << 10.5f << "10.5";
        // 10.3f widened to double is about 10.30000019, so the text has to be made to single
        // precision to give 10.3.
        QTest::newRow("not exact in binary") << 10.3f << "10.3";
    }
    void singleTexts()
    {
        QFETCH(float, size);
        QFETCH(QString, text);
        QCOMPARE(singleText(size), text);
    }
};

QTEST_GUILESS_MAIN(TestFormatSettings)
#include "tst_formatsettings.moc"
