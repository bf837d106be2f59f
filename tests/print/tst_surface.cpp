// The print surface: measuring, flowing paragraphs over columns and pages, page
// headers, and painting a recorded page at any scale.
#include "output/Output.h"
#include "print/PrintSurface.h"
#include "print/TextMeasure.h"

#include "core/Failure.h"

#include <QPainter>
#include <QtTest>

using namespace lexicard;

namespace {

// Checks how a print surface measures and places text, either by reading back the items it
// recorded or by counting dark pixels in a page rendered from it. Surface positions are in twips,
// 1440 to the inch, so expected places follow by arithmetic from margins, column widths and one
// line height. The tests share no surface: each makes its own, and the helpers list the recorded
// texts, count ink or set up the page margins. A test with a matching _data slot runs once for
// each row that slot adds.
struct Placed
{
    QString text;
    int page, x, y;
};

// Goes through the pages in order and through each page's items as recorded, so entry i is the
// i-th text placed; the tests index the list on that basis. For a text item, a and b are its x and
// y.
QList<Placed> allTexts(const PrintSurface &surface)
{
    QList<Placed> list;
    for (int p = 0; p < surface.pageCount(); ++p)
        for (const SurfaceItem &item : surface.pageItems(p))
            if (item.kind == SurfaceItem::Text)
                list.append(Placed{surface.itemText(item), p, item.a, item.b});
    return list;
}

// QRect's right and bottom are inclusive, so the loops visit width × height pixels. The area has
// to lie inside the image, since pixelColor expects valid coordinates.
int darkPixels(const QImage &image, const QRect &area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixelColor(x, y).lightness() < 128;
    return n;
}

// Half an inch at the sides, but a full inch at top and bottom. On letter paper, 12240 × 15840
// twips, that leaves 10800 across and 12960 down, the figures the tests calculate with. No page
// size is set here, so they count on a new surface being letter.
void letterWithHalfInchMargins(PrintSurface &surface)
{
    surface.setMarginLeft(720);
    surface.setMarginRight(720);
    surface.setMarginTop(1440);
    surface.setMarginBottom(1440);
    surface.startDoc();
}

} // namespace

class SurfaceTest : public QObject
{
    Q_OBJECT

private slots:
    void quickWidthsEqualShapedWidths_data();
    void quickWidthsEqualShapedWidths();
    void storedFontTexts_data();
    void storedFontTexts();
    void paragraphsFlowDownThreeColumnsAndOnToNewPages();
    void paragraphWrapsAndCentres();
    void lineTallerThanThePageStillEnds();
    void headersCarryOnToFlowedPages();
    void pagePaintsAtAnyScale_data();
    void pagePaintsAtAnyScale();
    void everyCharacterFindsAFace_data();
    void everyCharacterFindsAFace();
};

void SurfaceTest::quickWidthsEqualShapedWidths_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("text");
    // Kerning pairs, ligatures, blanks at either end and mixed scripts: places where adding up
    // single characters can differ from the width of the shaped text.
    const QStringList texts{"AVATAR To Yo Wa LT",
                            "office affluent ffi fl",
                            "The cat sat on a CATalog.",
                            "(B) apple_____    ",
                            "12 345,67 – “quoted” ‘x’ …",
                            "Ærøskøbing façade naïve",
                            "Ελληνικά λέξη",
                            "Русский язык",
                            "漢字とかなカナ",
                            "한국어 낱말과 뜻",
                            "漢字 한글 かな mixed",
                            "  leading and trailing  ",
                            "X"};
    for (const QString &font : {QStringLiteral("Arial"), QStringLiteral("Times New Roman")})
        for (const QString &text : texts)
            QTest::newRow(qPrintable(font + QLatin1String(": ") + text)) << font << text;
}

// Compares the quick width with the shaped one to within 0.02. A 12 point em is 240 twips, so the
// bounds of 120 and 200 for "X" would catch a width given in pixels.
void SurfaceTest::quickWidthsEqualShapedWidths()
{
    QFETCH(QString, font);
    QFETCH(QString, text);
    PrintSurface surface;
    surface.setFont(font, 12);
    const TextMeasure &measure = *surface.currentFont().measure;
    // Measured twice: the second time comes from what the first one kept.
    for (int round = 0; round < 2; ++round)
        QVERIFY2(std::abs(measure.width(text) - measure.shapedWidth(text)) < 0.02,
                 qPrintable(QStringLiteral("%1 vs %2")
                                .arg(measure.width(text))
                                .arg(measure.shapedWidth(text))));
    // Twips: a 12 point "X" is some 160 twips wide, whatever the screen.
    if (text == QStringLiteral("X"))
        QVERIFY(surface.textWidth(text) > 120 && surface.textWidth(text) < 200);
}

void SurfaceTest::storedFontTexts_data()
{
    QTest::addColumn<QStringList>("texts"); // size, bold, italic, underline
    QTest::addColumn<int>("failure");       // 0: taken
    QTest::newRow("plain") << QStringList{"12", "False", "False", "False"} << 0;
    // Truth values are taken in any of these spellings: "True", "true" and "-1" all switch the
    // style on.
    QTest::newRow("bold italic underlined") << QStringList{"10.5", "True", "true", "-1"} << 0;
    QTest::newRow("size no number")
        << QStringList{"large", "False", "False", "False"} << failure::TypeMismatch;
    // Zero is a readable number but no usable size, so it fails differently from "large", which is
    // no number at all.
    QTest::newRow("size zero") << QStringList{"0", "False", "False", "False"}
                               << failure::InvalidProcedureCall;
    QTest::newRow("bold no truth value")
        << QStringList{"12", "Yes", "False", "False"} << failure::TypeMismatch;
}

void SurfaceTest::storedFontTexts()
{
    QFETCH(QStringList, texts);
    QFETCH(int, failure);
    PrintSurface surface;
    // A font unlike the requested one, so that the catch branch can tell that a refused call left
    // the current font alone.
    surface.setFont(QStringLiteral("Courier New"), 9);
    try {
        surface.setFont(QStringLiteral("Arial"), texts[0], texts[1], texts[2], texts[3]);
        // Reached when setFont did not throw, so a row that expects a failure number stops the
        // test here.
        QCOMPARE(failure, 0);
        const SurfaceFont &f = surface.currentFont();
        QCOMPARE(f.name, QStringLiteral("Arial"));
        QCOMPARE(f.size, texts[0].toDouble());
        // Whatever is not exactly "False" is expected to be on. A new row that spells false
        // another way needs this comparison changed too.
        QCOMPARE(f.bold, texts[1] != QStringLiteral("False"));
        QCOMPARE(f.italic, texts[2] != QStringLiteral("False"));
        QCOMPARE(f.underline, texts[3] != QStringLiteral("False"));
    } catch (const Failure &f) {
        QCOMPARE(f.number, failure);
        QCOMPARE(surface.currentFont().name, QStringLiteral("Courier New"));
    }
}

void SurfaceTest::paragraphsFlowDownThreeColumnsAndOnToNewPages()
{
    PrintSurface surface;
    letterWithHalfInchMargins(surface);
    surface.setTextColumns(3);
    const int lineHeight = surface.textHeight(QStringLiteral("X"));
    // Whole lines that fit in a column: with a line height of 230, 12960 / 230 gives 56. Three
    // columns then hold 168 items, and the five extra ones start page 1 at column 0, row 0.
    const int perColumn = (15840 - 2880) / lineHeight;
    const int items = perColumn * 3 + 5;
    for (int i = 0; i < items; ++i)
        surface.paragraph(QStringLiteral("item %1_____    ").arg(i));

    const QList<Placed> placed = allTexts(surface);
    QCOMPARE(placed.size(), items);
    // With a spacing of 180 this is (10800 - 360) / 3 = 3480, which puts the columns at 720, 4380
    // and 8040.
    const int columnWidth = (10800 - 2 * PrintSurface::ColumnSpacing) / 3;
    const QList<int> columnLefts{720, 720 + columnWidth + 180, 720 + 2 * (columnWidth + 180)};
    for (int i = 0; i < items; ++i) {
        const int page = i / (perColumn * 3);
        const int column = (i % (perColumn * 3)) / perColumn;
        const int row = i % perColumn;
        QCOMPARE(placed[i].page, page);
        QCOMPARE(placed[i].x, columnLefts[column]);
        QCOMPARE(placed[i].y, 1440 + row * lineHeight);
        QVERIFY(placed[i].y + lineHeight <= 15840 - 1440);
    }
    QCOMPARE(surface.pageCount(), 2);
}

void SurfaceTest::paragraphWrapsAndCentres()
{
    PrintSurface surface;
    letterWithHalfInchMargins(surface);
    surface.setCurrentY(2000);
    surface.setTextAlign(1);
    const QString title = QStringLiteral("Unit 3 Words");
    surface.paragraph(title);
    surface.setTextAlign(0);
    const QString longText = QString(QStringLiteral("many words ")).repeated(60).trimmed();
    surface.paragraph(longText);

    const QList<Placed> placed = allTexts(surface);
    QCOMPARE(placed[0].text, title);
    // Half of the space left over goes before the title; one twip of slack allows for rounding.
    QVERIFY(std::abs(placed[0].x - (720 + (10800 - surface.textWidth(title)) / 2)) <= 1);
    QCOMPARE(placed[0].y, 2000);
    // Makes sure the long text really wrapped, into three lines or more, before the loop checks
    // them.
    QVERIFY(placed.size() > 3);
    QStringList words;
    const int lineHeight = surface.textHeight(QStringLiteral("X"));
    for (int i = 1; i < placed.size(); ++i) {
        QCOMPARE(placed[i].x, 720);
        QCOMPARE(placed[i].y, 2000 + i * lineHeight);
        // Trimmed, because a blank at the break may hang past the margin.
        QVERIFY(surface.textWidth(placed[i].text.trimmed()) <= 10800);
        words += placed[i].text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    // Joining the words of all lines again shows that none was lost, repeated, split or put out of
    // order.
    QCOMPARE(words.join(QLatin1Char(' ')), longText);
    QCOMPARE(surface.currentY(), 2000 + placed.size() * lineHeight);
}

// A 500 point line is about 10000 twips high, while the page has 1800 between its margins. No new
// page could ever make room, so the flow has to place a line anyway instead of looking for a
// better page. Each W is also wider than the column, so "W W W" breaks into three lines.
void SurfaceTest::lineTallerThanThePageStillEnds()
{
    PrintSurface surface;
    surface.setPageSizeTwips(QSize(2000, 2000));
    surface.setMarginTop(100);
    surface.setMarginBottom(100);
    surface.setMarginLeft(100);
    surface.setMarginRight(100);
    surface.startDoc();
    surface.setFont(QStringLiteral("Arial"), 500);
    surface.paragraph(QStringLiteral("W W W"));
    surface.paragraph(QStringLiteral("W"));
    // One line per page, each printed once, no page left empty.
    QCOMPARE(allTexts(surface).size(), 4);
    QCOMPARE(surface.pageCount(), 4);
}

void SurfaceTest::headersCarryOnToFlowedPages()
{
    PrintSurface surface;
    letterWithHalfInchMargins(surface);
    surface.setHeader(QStringLiteral("Bingo"));
    surface.newPage();
    surface.setHeader(QStringLiteral("Call List"));
    for (int i = 0; i < 200; ++i)
        surface.paragraph(QStringLiteral("word"));
    // Page 1 came from newPage, so a third page proves that the flow itself started one.
    QVERIFY(surface.pageCount() > 2);
    QCOMPARE(surface.pageHeader(0), QStringLiteral("Bingo"));
    for (int p = 1; p < surface.pageCount(); ++p)
        QCOMPARE(surface.pageHeader(p), QStringLiteral("Call List"));
    surface.startDoc();
    QCOMPARE(surface.pageCount(), 1);
    QCOMPARE(surface.pageHeader(0), QString());
}

void SurfaceTest::pagePaintsAtAnyScale_data()
{
    QTest::addColumn<int>("dpi");
    QTest::newRow("screen") << 96;
    QTest::newRow("preview at 50 %") << 48;
    QTest::newRow("print") << 300;
}

void SurfaceTest::pagePaintsAtAnyScale()
{
    QFETCH(int, dpi);
    PrintSurface surface;
    letterWithHalfInchMargins(surface);
    surface.setHeader(QStringLiteral("Front page 1"));
    surface.setFont(QStringLiteral("Arial"), 24);
    surface.setCurrentX(1440);
    surface.setCurrentY(2880);
    surface.text(QStringLiteral("MMMM"));
    // Measured while the 24 point font is still current; a font change before this would give the
    // wrong box.
    const int textWidth = surface.textWidth(QStringLiteral("MMMM"));
    const int textHeight = surface.textHeight(QStringLiteral("MMMM"));
    surface.setPenWidth(75);
    surface.line(1440, 7200, 10800, 7200);

    const QImage image = renderPageImage(surface, 0, dpi);
    QCOMPARE(image.size(), QSize(8.5 * dpi, 11 * dpi));
    // Rounds down to whole pixels: 100 twips are 3 pixels at 48 dpi and 20 at 300.
    const auto px = [&](int twips) { return twips * dpi / 1440; };
    // The text fills its box, and nothing is drawn just outside it.
    const QRect box(px(1440), px(2880), px(textWidth), px(textHeight));
    QVERIFY(darkPixels(image, box) > box.width() * box.height() / 8);
    // Shifted by its own width and a small gap, the box must be white, which catches text painted
    // wider than it was measured.
    QCOMPARE(darkPixels(image, box.translated(box.width() + px(100), 0)), 0);
    QCOMPARE(darkPixels(image, box.translated(0, box.height() + px(100))), 0);
    // The line, 75 twips wide, across the page.
    QVERIFY(darkPixels(image, QRect(px(1440), px(7200), px(9360) - 1, 1)) >= px(9360) - 2);
    // 200 twips lie well beyond the 75 of the pen, so this row is white unless the line came out
    // too thick or too low.
    QCOMPARE(darkPixels(image, QRect(px(1440), px(7200) + px(200), px(9360), 1)), 0);
    // The header sits in the top margin.
    QVERIFY(darkPixels(image, QRect(0, 0, image.width(), px(1440))) > 0);
}

void SurfaceTest::everyCharacterFindsAFace_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("text");
    // Signs and marks share a script: the face found for the first may lack the next.
    QTest::newRow("a check mark, then a command sign") << "C059" << QStringLiteral("\u2713 \u2318");
    // Both signs are combining marks that follow a letter, so the mark may need another face than
    // its letter.
    QTest::newRow("a line below, then a line through") << "C059" << QStringLiteral("x\u0332 Z\u0336");
    QTest::newRow("a command sign alone") << "C059" << QStringLiteral("\u2318");
}

void SurfaceTest::everyCharacterFindsAFace()
{
    QFETCH(QString, font);
    QFETCH(QString, text);
    PrintSurface surface;
    surface.setFont(font, 20);
    // Each run gives a font index with a start and length in UTF-16 units. toUcs4 then joins
    // surrogate pairs, so that whole characters are looked up. Blanks are let through, as they
    // need no glyph.
    for (const PrintSurface::FontRun &run : surface.fontRuns(surface.fontIndex(), text)) {
        const SurfaceFont &face = surface.font(run.font);
        for (const char32_t c : QStringView(text).mid(run.start, run.length).toUcs4())
            QVERIFY2(c == u' ' || face.draws(c),
                     qPrintable(QStringLiteral("U+%1 in %2").arg(quint32(c), 4, 16).arg(face.name)));
    }
}

// Creates the application object that fonts and painting need. The moc include follows because the
// Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(SurfaceTest)
#include "tst_surface.moc"
