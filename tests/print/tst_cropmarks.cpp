// Crop marks: short marks in the margins at every card edge, on fronts and backs, never
// inside the grid.
#include "support/ScriptedUi.h"
#include "PrintFixtures.h"

#include "core/SettingsStore.h"
#include "format/FormatSettings.h"
#include "print/PrintSurface.h"

#include <QtTest>

using namespace lexicard;
using namespace lexicard::test;

class CropMarksTest : public QObject
{
    Q_OBJECT

private slots:
    void marksOutsideTheGridAtEveryEdge_data();
    void marksOutsideTheGridAtEveryEdge();
    void storedChoiceIsUsed();
};

void CropMarksTest::marksOutsideTheGridAtEveryEdge_data()
{
    // The margins are strings because they are written to the settings as text.
    QTest::addColumn<QString>("left"); // inches
    QTest::addColumn<QString>("right");
    QTest::addColumn<int>("marksPerPage");
    // 5 × 5 cards: 6 column edges above and below, 6 row edges left and right.
    QTest::newRow("default margins") << "0.5" << "0.5" << 24;
    // The six row marks on the left fall away: 24 - 6 = 18. The row edges are still all marked, on
    // the right.
    QTest::newRow("no room on the left") << "0" << "0.5" << 18;
    QTest::newRow("a narrow margin still has room") << "0.1" << "1" << 24;
}

void CropMarksTest::marksOutsideTheGridAtEveryEdge()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(int, marksPerPage);
    TempStore store;
    ScriptedUi ui;
    // The build input carries no margins, so they must be in the settings before buildDocument
    // runs.
    settings::write(settings::Lexicard, format::MarginsSection, format::LeftKey, left);
    settings::write(settings::Lexicard, format::MarginsSection, format::RightKey, right);
    // One more than the 25 cards of a page, which makes two fronts and two backs.
    const QList<ListEntry> list = numberedEntries(26);
    CardOptions options;
    // Both sides need grid lines, since the plain build is where the loop below learns the grid's
    // bounds.
    options.frontGrid = true;
    options.backGrid = true;
    BuildInput input = inputFor(list);
    PrintSurface plain, marked;
    buildDocument(plain, flashSet(list, 5), options, input);
    input.cropMarks = true;
    const BuildResult result = buildDocument(marked, flashSet(list, 5), options, input);
    QCOMPARE(result.pageCount, 4);

    for (int page = 0; page < 4; ++page) {
        // The grid: the bounds of the lines both builds draw.
        QRect grid;
        QSet<int> columnEdges, rowEdges;
        for (const SurfaceItem &item : plain.pageItems(page)) {
            if (item.kind != SurfaceItem::Line)
                continue;
            // A QRect made from two points includes both, so even a vertical line has width 1 and
            // counts in the union.
            grid |= QRect(QPoint(item.a, item.b), QPoint(item.c, item.d));
            (item.a == item.c ? columnEdges : rowEdges) << (item.a == item.c ? item.a : item.b);
        }
        QCOMPARE(columnEdges.size(), 6);
        QSet<int> markedColumns, markedRows;
        int marks = 0;
        const auto items = marked.pageItems(page);
        const auto plainItems = plain.pageItems(page);
        // Crop marks may only add items, never replace any.
        QCOMPARE(qsizetype(items.size()), qsizetype(plainItems.size()) + marksPerPage);
        for (const SurfaceItem &item : items) {
            if (item.kind != SurfaceItem::Line)
                continue;
            // Normalized because a line may be drawn from either end, and contains() and
            // intersects() need ordered corners.
            const QRect line = QRect(QPoint(item.a, item.b), QPoint(item.c, item.d)).normalized();
            if (grid.contains(line))
                continue; // a grid line
            ++marks;
            // Wholly outside the grid, and on the paper.
            QVERIFY(!line.intersects(grid.adjusted(-1, -1, 1, 1)));
            const QSize paper = marked.pageSizeTwips();
            QVERIFY(QRect(QPoint(0, 0), QPoint(paper.width(), paper.height())).contains(line));
            if (item.a == item.c)
                markedColumns << item.a;
            else
                markedRows << item.b;
        }
        // The sets below merge the marks at both ends of an edge, so only this count notices a
        // missing side.
        QCOMPARE(marks, marksPerPage);
        QCOMPARE(markedColumns, columnEdges);
        QCOMPARE(markedRows, rowEdges);
    }
}

void CropMarksTest::storedChoiceIsUsed()
{
    TempStore store;
    ScriptedUi ui;
    // With nothing stored the marks are off.
    QVERIFY(!format::readCropMarks());
    settings::write(settings::Lexicard, format::TextSection, format::CropMarksKey,
                    QStringLiteral("True"));
    QVERIFY(format::readCropMarks());
    // inputFor leaves cropMarks alone, so the stored choice has to reach the build without help
    // from the caller.
    const QList<ListEntry> list = numberedEntries(3);
    PrintSurface surface;
    buildDocument(surface, flashSet(list, 5), CardOptions{}, inputFor(list));
    // Fronts have no grid lines by default: every line is a mark.
    int lines = 0;
    for (const SurfaceItem &item : surface.pageItems(0))
        lines += item.kind == SurfaceItem::Line;
    // Six column edges marked above and below and six row edges left and right: 24, although only
    // three cards are filled.
    QCOMPARE(lines, 2 * (5 + 1) + 2 * (5 + 1));
}

// Measuring text needs a GUI application, so the guiless main would not do.
QTEST_MAIN(CropMarksTest)
#include "tst_cropmarks.moc"
