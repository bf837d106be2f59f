// Margins, shift, padding, cell sizes, grid lines, and where text and pictures
// land in a cell: the worked examples of the page layout.
#include "support/ScriptedUi.h"
#include "PrintFixtures.h"

#include "core/SettingsStore.h"
#include "print/PageBuilder.h"
#include "print/PrintSurface.h"

#include <QtTest>
#include <optional>

using namespace lexicard;
using namespace lexicard::test;

using Settings = QList<QStringList>; // section, key, value

namespace {

// Each entry needs three strings, since v[0], v[1] and v[2] are read without a length check. The
// tests call this after constructing their Fixture and before the first builder() call, so that
// the builder is made with the values already stored.
void storeAll(const Settings &values)
{
    for (const QStringList &v : values)
        settings::write(settings::Lexicard, v[0], v[1], v[2]);
}

// The defaulted comparison lets QCOMPARE check whole lists of lines at once, so order, position
// and width must all match exactly.
struct Line
{
    int x1, y1, x2, y2, width;
    bool operator==(const Line &) const = default;
};

QList<Line> lines(const PrintSurface &surface, int page = 0)
{
    QList<Line> list;
    // For a line item, a and b hold the start point, c and d the end point, and ref the line
    // width. Items keep the order in which the page lists them.
    for (const SurfaceItem &item : surface.pageItems(page))
        if (item.kind == SurfaceItem::Line)
            list.append(Line{item.a, item.b, item.c, item.d, item.ref});
    return list;
}

// This has no comparison operator: textInACell compares the text exactly but allows the position
// to be off by one unit.
struct Placed
{
    QString text;
    int x, y;
};

QList<Placed> texts(const PrintSurface &surface, int page = 0)
{
    QList<Placed> list;
    for (const SurfaceItem &item : surface.pageItems(page))
        if (item.kind == SurfaceItem::Text)
            list.append(Placed{surface.itemText(item), item.a, item.b});
    return list;
}

// A builder on a Letter page with nothing but the test's own values. The builder takes
// the page format as its build begins: it is made at its first use, after the test has
// stored what it needs, and made again by restart().
struct Fixture
{
    TempStore store;
    ScriptedUi ui;
    PrintSurface surface;
    CardSet set;
    CardOptions options;
    BuildInput input = inputFor({});
    // Declared last, so the builder is destroyed before the surface, card set, options and input
    // it was made from.
    std::optional<PageBuilder> made;

    // The first call fixes the moment of construction. Tests that change options, as freeSpaceCell
    // does, do so before calling it; later calls return the same builder with the state earlier
    // steps left in it.
    PageBuilder &builder()
    {
        if (!made)
            made.emplace(surface, set, options, input);
        return *made;
    }
    // Drops the builder alone. The surface and the stored settings live on, so fontsFromTheStore
    // can check that the font set before the restart is still current.
    void restart() { made.reset(); }
};

} // namespace

Q_DECLARE_METATYPE(Line)

class PageGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data first to fill the table, then the slot of the same name
    // once for each row.
    void margins_data();
    void margins();
    void cellPadding_data();
    void cellPadding();
    void cellSizes_data();
    void cellSizes();
    void gridLines();
    void fontsFromTheStore();
    void textInACell_data();
    void textInACell();
    void headerLetterCentredOverItsColumn();
    void pictureInACell_data();
    void pictureInACell();
    void freeSpaceCell_data();
    void freeSpaceCell();
};

void PageGeometryTest::margins_data()
{
    QTest::addColumn<Settings>("stored");
    QTest::addColumn<bool>("front");
    QTest::addColumn<QList<int>>("expected"); // left, right, top, bottom

    const QStringList halfLeft{"Margins", "Left", "0.5"};
    QTest::newRow("defaults, front") << Settings{} << true << QList<int>{720, 720, 1440, 1440};
    // The back swaps the sides: the stored right margin of 1 in gives 1440 on the left, and the
    // left margin of 0.5 in gives 720 on the right.
    QTest::newRow("back mirrored") << Settings{halfLeft, {"Margins", "Right", "1"}} << false
                                   << QList<int>{1440, 720, 1440, 1440};
    // One centimetre is 567 units. The missing Right and Bottom keep their default numbers, 0.5
    // and 1, but are read as centimetres too. Halves go to the even number: 1.5 cm is 850.5 and
    // gives 850, while 0.5 cm is 283.5 and gives 284.
    QTest::newRow("centimetres") << Settings{{"Margins", "Meas", "1"},
                                             {"Margins", "Top", "2"},
                                             {"Margins", "Left", "1.5"}}
                                 << true << QList<int>{850, 284, 1134, 567};
    // A shift moves the printed area without resizing it: 0.25 in is 360, so left becomes 720 -
    // 360 = 360 and right 720 + 360 = 1080.
    QTest::newRow("shift 0.25 in left")
        << Settings{{"Align", "Shift", "0.25"}} << true << QList<int>{360, 1080, 1440, 1440};
    // 720 - 1440 would be negative, so the left margin stops at 0. The right one still grows by
    // the full shift to 2160, which makes the printed area narrower.
    QTest::newRow("shift 1 in left clips the left margin")
        << Settings{{"Align", "Shift", "1"}} << true << QList<int>{0, 2160, 1440, 1440};
    QTest::newRow("shift 1 in right clips the right margin")
        << Settings{{"Align", "Shift", "1"}, {"Align", "Left", "False"}} << true
        << QList<int>{2160, 0, 1440, 1440};
    // Align has its own unit, separate from that of Margins: the margins stay at 720 from inches
    // while the shift is 567, giving 1287 and 153.
    QTest::newRow("shift 1 cm right")
        << Settings{{"Align", "Shift", "1"}, {"Align", "Meas", "1"}, {"Align", "Left", "False"}}
        << true << QList<int>{1287, 153, 1440, 1440};
    QTest::newRow("backs are never shifted")
        << Settings{{"Align", "Shift", "0.25"}} << false << QList<int>{720, 720, 1440, 1440};
}

void PageGeometryTest::margins()
{
    QFETCH(Settings, stored);
    QFETCH(bool, front);
    QFETCH(QList<int>, expected);
    Fixture f;
    storeAll(stored);
    f.builder().setMargins(front);
    // The shift is a step of its own, applied to margins that setMargins has already put on the
    // surface. For a back the test leaves it out, so that row shows that setMargins alone ignores
    // the stored shift.
    if (front)
        f.builder().alignMargins();
    const QList<int> actual{f.surface.marginLeft(), f.surface.marginRight(), f.surface.marginTop(),
                            f.surface.marginBottom()};
    QCOMPARE(actual, expected);
}

void PageGeometryTest::cellPadding_data()
{
    QTest::addColumn<Settings>("stored");
    QTest::addColumn<int>("padding");
    // 0.1 in is 144 units. The centimetre row gives 0.25 * 567 = 141.75, rounded to 142.
    QTest::newRow("default 0.1 in") << Settings{} << 144;
    QTest::newRow("0.25 cm") << Settings{{"Padding", "Meas", "1"}, {"Padding", "Amount", "0.25"}}
                             << 142;
    QTest::newRow("none") << Settings{{"Padding", "Amount", "0"}} << 0;
}

void PageGeometryTest::cellPadding()
{
    QFETCH(Settings, stored);
    QFETCH(int, padding);
    Fixture f;
    storeAll(stored);
    f.builder().readCellPadding();
    QCOMPARE(f.builder().CellPadding, padding);
}

void PageGeometryTest::cellSizes_data()
{
    QTest::addColumn<int>("available");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("size");
    QTest::newRow("Letter width, 5 columns") << 12240 - 1440 << 5 << 2160;
    QTest::newRow("Letter height, 5 rows") << 15840 - 2880 << 5 << 2592;
    QTest::newRow("call cards, reduced by 10") << 15840 - 2880 - 10 << 5 << 2590;
    // 10801 / 2 is 5400.5 and goes down to 5400, while 10803 / 2 is 5401.5 and goes up to 5402.
    // Plain truncation would fail the second row, and rounding halves up would fail the first.
    QTest::newRow("half rounds down to even") << 10801 << 2 << 5400;
    QTest::newRow("half rounds up to even") << 10803 << 2 << 5402;
}

void PageGeometryTest::cellSizes()
{
    QFETCH(int, available);
    QFETCH(int, count);
    QFETCH(int, size);
    QCOMPARE(PageBuilder::cellSize(available, count), size);
}

void PageGeometryTest::gridLines()
{
    Fixture f;
    f.builder().setMargins(true);
    // GridTop pushes the whole grid down from the top margin: 1440 + 30 = 1470 is the y of the
    // first horizontal line.
    f.builder().GridTop = 30;
    f.builder().drawLines(2, 1, 100, 50, 2);
    // Two columns of 100 by one row of 50 need two horizontal lines, 200 long, and three vertical
    // ones, 50 high. The horizontal lines come first, and the comparison depends on that order.
    const QList<Line> expected{{720, 1470, 920, 1470, 30},
                               {720, 1520, 920, 1520, 30},
                               {720, 1470, 720, 1520, 30},
                               {820, 1470, 820, 1520, 30},
                               {920, 1470, 920, 1520, 30}};
    QCOMPARE(lines(f.surface), expected);
}

void PageGeometryTest::fontsFromTheStore()
{
    Fixture f;
    storeAll({{"TitleFont", "Size", "10.5"}, {"TitleFont", "Bold", "True"}});
    // Index 3 reads the TitleFont section, and index 0 below reads FrontFont. The name and the
    // italic flag were not stored, so the checks on them show the defaults.
    f.builder().selectFont(3);
    QCOMPARE(f.surface.currentFont().size, 10.5);
    QVERIFY(f.surface.currentFont().bold);
    QVERIFY(!f.surface.currentFont().italic);
    QCOMPARE(f.surface.currentFont().name, QStringLiteral("Arial"));
    // A size the surface cannot take fails and keeps the font it had.
    storeAll({{"FrontFont", "Size", "big"}});
    f.restart();
    try {
        f.builder().selectFont(0);
        QFAIL("a size that is no number was taken");
    } catch (const Failure &failure) {
        QCOMPARE(failure.number, failure::TypeMismatch);
    }
    QCOMPARE(f.surface.currentFont().size, 10.5);
}

void PageGeometryTest::textInACell_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expectedLines");
    QTest::newRow("one short word") << "cat" << QStringList{"cat"};
    QTest::newRow("spaces around are dropped") << "  cat  " << QStringList{"cat"};
    QTest::newRow("only the first two words fit together")
        << "apple banana cherry" << QStringList{"apple banana", "cherry"};
    // The word does not fit behind the empty first line, so that line is closed and the word
    // starts a second one. The block is two lines high, and the word sits one line height below
    // its top.
    QTest::newRow("a word wider than the cell")
        << "Supercalifragilisticexpialidocious"
        << QStringList{"", "Supercalifragilisticexpialidocious"};
    QTest::newRow("empty text") << "" << QStringList{""};
}

void PageGeometryTest::textInACell()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expectedLines);
    Fixture f;
    f.builder().setMargins(true);
    f.builder().readCellPadding();
    // Cell row 1, column 2 of a Letter page of 5 × 5 cards: 2160 × 2592.
    f.builder().placeText(text, 1, 2, 2592, 2160);

    const int cellLeft = 720 + 2 * 2160;
    const int cellTop = 1440 + 2592;
    const int lineHeight = f.surface.textHeight(QStringLiteral("X"));
    // The block of lines is centred vertically as a whole, and empty lines count towards its
    // height.
    const int blockTop = cellTop + qRound((2592 - double(expectedLines.size()) * lineHeight) / 2);
    QList<Placed> expected;
    for (int i = 0; i < expectedLines.size(); ++i) {
        if (expectedLines[i].isEmpty())
            continue; // an empty line takes its height but draws nothing
        // Measured as built: the first line with the space in front of its first word.
        const QString built = i == 0 ? QLatin1Char(' ') + expectedLines[i] : expectedLines[i];
        // The leading space is measured but not drawn, so the first line starts half a space
        // further left than its visible text alone would.
        const int x = cellLeft + qRound((2160 - f.surface.textWidth(built)) / 2.0);
        expected.append(Placed{expectedLines[i], x, blockTop + i * lineHeight});
    }
    const QList<Placed> actual = texts(f.surface);
    // Comparing the counts first keeps the indexing below in range, because QCOMPARE leaves the
    // function on a mismatch. For empty text both lists are empty and the loop does nothing.
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        QCOMPARE(actual[i].text, expected[i].text);
        // One unit of slack absorbs differences in rounding, as qRound takes halves away from
        // zero.
        QVERIFY2(std::abs(actual[i].x - expected[i].x) <= 1, qPrintable(actual[i].text));
        QVERIFY2(std::abs(actual[i].y - expected[i].y) <= 1, qPrintable(actual[i].text));
    }
    // Lines are never wider than the cell less its padding unless a word alone is.
    for (const Placed &p : actual)
        if (p.text.contains(QLatin1Char(' ')))
            QVERIFY(f.surface.textWidth(p.text) <= 2160 - 2 * 144);
}

void PageGeometryTest::headerLetterCentredOverItsColumn()
{
    Fixture f;
    f.builder().setMargins(true);
    // The header takes its vertical position from the surface's current y, and must leave that y
    // unchanged so that the other letters of the row land at the same height.
    f.surface.setCurrentY(1700);
    f.builder().placeHeader(QStringLiteral(" N "), 2, 2160);
    const QList<Placed> placed = texts(f.surface);
    QCOMPARE(placed.size(), 1);
    QCOMPARE(placed[0].text, QStringLiteral("N"));
    const int width = f.surface.textWidth(QStringLiteral("N"));
    QVERIFY(std::abs(placed[0].x - (720 + 2 * 2160 + (2160 - width) / 2)) <= 1);
    QCOMPARE(placed[0].y, 1700);
    QCOMPARE(f.surface.currentY(), 1700);
}

void PageGeometryTest::pictureInACell_data()
{
    QTest::addColumn<QSize>("natural");
    QTest::addColumn<QRect>("drawn");
    // Cell row 0, column 0 of 2160 × 2592 at (720, 1440), padding 144.
    QTest::newRow("fits: natural size, centred")
        << QSize(1000, 500) << QRect(1300, 2486, 1000, 500);
    // The padded cell is 2160 - 288 = 1872 wide and 2592 - 288 = 2304 high. Width limits here:
    // 4000 shrinks to 1872 and 1000 to 468 in proportion. The left edge is 720 + 144 = 864, and
    // the top is the cell's middle, 2736, less 234.
    QTest::newRow("too wide: padded width") << QSize(4000, 1000) << QRect(864, 2502, 1872, 468);
    // Height limits here: 4000 shrinks to 2304 and 500 to 288, centred on x = 1800, so the left
    // edge is 1656.
    QTest::newRow("too tall: padded height") << QSize(500, 4000) << QRect(1656, 1584, 288, 2304);
}

void PageGeometryTest::pictureInACell()
{
    QFETCH(QSize, natural);
    QFETCH(QRect, drawn);
    Fixture f;
    f.builder().setMargins(true);
    f.builder().readCellPadding();
    // A metafile of exactly the natural size stands in the picture holder.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.wmf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(placeableWmf(natural.width(), natural.height(), 1440));
    // Closing flushes the buffered bytes, so that loadHolder finds the complete metafile on disk.
    file.close();
    f.builder().loadHolder(path);
    // Checking the loaded size first separates a loading error from a placement error.
    QCOMPARE(f.builder().holderSize(), natural);
    f.builder().placePicture(0, 0, 2592, 2160);
    QCOMPARE(f.surface.pictureRect(), drawn);
}

void PageGeometryTest::freeSpaceCell_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QPoint>("freeCell"); // column, row
    QTest::addColumn<QSize>("drawn");
    QTest::newRow("5 × 5 in 2160 cells")
        << 5 << 5 << true << 2160 << QPoint(2, 2) << QSize(1335, 375);
    // The middle cell comes from whole-number halves, 7 / 2 = 3 and 3 / 2 = 1, and exists when
    // both counts are odd. The drawing keeps its proportions: 375 * 1000 / 1335 is about 281.
    QTest::newRow("3 × 7 in 1500 cells")
        << 3 << 7 << true << 1500 << QPoint(3, 1) << QSize(1000, 281);
    // The default QSize counts as empty, which the test reads as no item expected on the page.
    QTest::newRow("cell too small to hold it: nothing drawn")
        << 5 << 5 << true << 400 << QPoint(2, 2) << QSize();
    QTest::newRow("4 × 5: none") << 4 << 5 << true << 2160 << QPoint(-1, -1) << QSize();
    QTest::newRow("5 × 4: none") << 5 << 4 << true << 2160 << QPoint(-1, -1) << QSize();
    QTest::newRow("not asked for") << 5 << 5 << false << 2160 << QPoint(-1, -1) << QSize();
}

void PageGeometryTest::freeSpaceCell()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(bool, checked);
    QFETCH(int, cell);
    QFETCH(QPoint, freeCell);
    QFETCH(QSize, drawn);
    Fixture f;
    f.options.bingoRows = rows;
    f.options.bingoCols = cols;
    f.options.freeSpace = checked;
    // This sets FreeCol and FreeRow, which printFreeSpace is given below; -1 in both means the
    // card has no free cell.
    f.builder().readFreeSpace();
    QCOMPARE(QPoint(f.builder().FreeCol, f.builder().FreeRow), freeCell);
    if (freeCell.x() < 0)
        return;
    f.builder().setMargins(true);
    f.builder().printFreeSpace(f.builder().FreeCol, f.builder().FreeRow, cell, cell);
    const auto items = f.surface.pageItems(0);
    QCOMPARE(items.size(), std::size_t(drawn.isEmpty() ? 0 : 1));
    if (drawn.isEmpty())
        return;
    const SurfaceItem &item = items[0];
    QCOMPARE(QSize(item.c - item.a, item.d - item.b), drawn);
    // Centred in its cell.
    const int cellLeft = 720 + freeCell.x() * cell;
    const int cellTop = 1440 + freeCell.y() * cell;
    // The gaps on both sides may differ by one when the space left over is odd: 2160 - 1335 = 825
    // splits into 412 and 413.
    QVERIFY(std::abs((item.a - cellLeft) - (cellLeft + cell - item.c)) <= 1);
    QVERIFY(std::abs((item.b - cellTop) - (cellTop + cell - item.d)) <= 1);
}

QTEST_MAIN(PageGeometryTest)
#include "tst_pagegeometry.moc"
