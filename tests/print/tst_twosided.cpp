// Two-sided printing: backs moved and turned for one printer, fronts left alone, the
// settings kept per printer, and the calibration sheet.
#include "support/ScriptedUi.h"
#include "PrintFixtures.h"

#include "print/CalibrationSheet.h"
#include "output/Output.h"
#include "print/PageSetup.h"
#include "print/PrintSurface.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QtTest>

// Checks that a two-sided setup moves or turns the back pages of a document and leaves the fronts
// as they were. Most tests build the same cards with different setups and compare the recorded
// items, the rendered pages or the pages of a written PDF. Others follow a setup through storing,
// rounding and the choice of output, parse typed offsets, or check the geometry of the calibration
// sheet. Offsets are given in millimetres and become whole twips in a page's placement. The
// metatype declaration lets a test row carry a whole setup, and has to stand before the first
// column that uses it.
Q_DECLARE_METATYPE(lexicard::TwoSidedSetup)

using namespace lexicard;
using namespace lexicard::test;

namespace {

// Offsets are in millimetres, positive to the right and down. faceUp keeps its default, so a test
// that needs it sets it afterwards.
TwoSidedSetup setupOf(double dx, double dy, bool shortEdge)
{
    TwoSidedSetup setup;
    setup.offsetX = dx;
    setup.offsetY = dy;
    setup.shortEdge = shortEdge;
    return setup;
}

// 26 entries, 5 × 5: fronts are pages 1 and 2, backs 3 and 4.
BuildResult build(PrintSurface &surface, const TwoSidedSetup &setup)
{
    // One entry more than a 5 × 5 page holds, which forces a second front and with it a second
    // back.
    const QList<ListEntry> list = numberedEntries(26);
    BuildInput input = inputFor(list);
    // Handing over a setup here keeps the build from depending on what is stored for a printer;
    // settingsAreKeptPerPrinter leaves it out on purpose.
    input.twoSided = setup;
    return buildDocument(surface, flashSet(list, 5), CardOptions{}, input);
}

// Dark pixels of one image with no dark pixel within `reach` pixels of the same place
// in the other, both ways. Reach 1 forgives anti-aliased edges that fall a shade
// differently; a glyph moved, missing or of another shape still counts.
int inkDifference(const QImage &a, const QImage &b, int reach = 0)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    // Places outside the image count as white, so the search around an edge pixel may step over
    // the border.
    const auto dark = [](const QImage &image, int x, int y) {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
               qGray(image.pixel(x, y)) < 128;
    };
    // Searches a square of 2 × reach + 1 pixels a side: just the pixel itself at reach 0, nine
    // pixels at reach 1.
    const auto near = [&](const QImage &image, int x, int y) {
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (dark(image, x + dx, y + dy))
                    return true;
        return false;
    };
    int differing = 0;
    // Looks both ways, so missing ink counts as well as added ink. The square includes the place
    // itself, so the two halves cannot both hold and a pixel adds at most one.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += (dark(a, x, y) && !near(b, x, y)) || (dark(b, x, y) && !near(a, x, y));
    return differing;
}

// Used to make sure a page has something on it, since two blank pages would compare as equal.
int inkCount(const QImage &image)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 128;
    return ink;
}

// `image` moved by (dx, dy) pixels on white.
QImage moved(const QImage &image, int dx, int dy)
{
    QImage out(image.size(), QImage::Format_RGB32);
    // A new QImage has undefined contents. The fill also makes the strip that the move uncovers
    // white, as it is on a page whose drawing was shifted.
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.drawImage(dx, dy, image);
    return out;
}

// Renders one PDF page through pdftoppm and loads the result. Pages count from 1 here but from 0
// on the surface, so PDF page 3 is surface page 2.
QImage pdfPage(const QString &pdf, int page, int dpi)
{
    // The page number in the name keeps pages of the same PDF apart. With -singlefile the tool
    // adds just ".png" to this base, which is the name loaded below.
    const QString base = pdf + QStringLiteral("-%1").arg(page);
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
             QString::number(page), QStringLiteral("-l"), QString::number(page),
             QStringLiteral("-singlefile"), pdf, base});
    p.waitForFinished(60000);
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TwoSidedTest : public QObject
{
    Q_OBJECT

private slots:
    void backsMovedByTheOffsetFrontsUnchanged_data();
    void backsMovedByTheOffsetFrontsUnchanged();
    void pagesAndPdfShowTheOffset();
    void shortEdgeBackIsTheLongEdgeBackTurned();
    void settingsAreKeptPerPrinter();
    void typedOffsets_data();
    void typedOffsets();
    void calibrationSheet_data();
    void calibrationSheet();

private:
    // Holds the PDFs and the images made from them, and is removed together with the test object.
    QTemporaryDir m_dir;
};

// A millimetre is 1440 / 25.4, about 56.69 twips, rounded to the nearest whole: 0.1 mm is 5.67 and
// becomes 6, -2.5 mm is -141.73 and becomes -142. Up is negative.
void TwoSidedTest::backsMovedByTheOffsetFrontsUnchanged_data()
{
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::addColumn<bool>("shortEdge");
    QTest::addColumn<int>("twipsX");
    QTest::addColumn<int>("twipsY");
    QTest::newRow("none") << 0.0 << 0.0 << false << 0 << 0;
    QTest::newRow("right and up") << 3.0 << -6.0 << false << 170 << -340;
    QTest::newRow("tenths round to twips") << 0.1 << 10.0 << false << 6 << 567;
    // The short edge leaves the signs of the stored offset alone; the turn is kept as a flag of
    // its own.
    QTest::newRow("left and down, short edge") << -2.5 << 1.5 << true << -142 << 85;
}

void TwoSidedTest::backsMovedByTheOffsetFrontsUnchanged()
{
    QFETCH(double, dx);
    QFETCH(double, dy);
    QFETCH(bool, shortEdge);
    QFETCH(int, twipsX);
    QFETCH(int, twipsY);
    TempStore store;
    ScriptedUi ui;
    PrintSurface plain, placed;
    const BuildResult plainResult = build(plain, TwoSidedSetup{});
    const BuildResult result = build(placed, setupOf(dx, dy, shortEdge));
    QCOMPARE(result.pageCount, 4);
    const QJsonArray before =
        documentJson(plain, plainResult).value(QStringLiteral("pages")).toArray();
    const QJsonArray after = documentJson(placed, result).value(QStringLiteral("pages")).toArray();
    QCOMPARE(after.size(), before.size());
    for (int page = 0; page < 4; ++page) {
        const QJsonObject was = before[page].toObject();
        const QJsonObject is = after[page].toObject();
        // What is drawn stays as recorded; only where the page goes changes.
        QCOMPARE(is.value(QStringLiteral("items")), was.value(QStringLiteral("items")));
        QVERIFY(!was.contains(QStringLiteral("placement")));
        // The fronts come first, so with two of them pages 2 and 3 are the backs.
        const bool back = page >= result.FrontPageCount;
        const PagePlacement expected =
            back ? PagePlacement{QPoint(twipsX, twipsY), shortEdge} : PagePlacement{};
        QCOMPARE(placed.pagePlacement(page), expected);
        // A neutral placement is left out of the JSON altogether. In the row "none" that goes for
        // the backs too.
        QCOMPARE(is.contains(QStringLiteral("placement")), !expected.isNeutral());
        if (!expected.isNeutral()) {
            const QJsonObject p = is.value(QStringLiteral("placement")).toObject();
            QCOMPARE(p.value(QStringLiteral("offsetX")).toInt(), twipsX);
            QCOMPARE(p.value(QStringLiteral("offsetY")).toInt(), twipsY);
        }
    }
}

// 3 mm right and 6 mm up are 170 and -340 twips: 17 and -34 pixels at 144 dpi.
void TwoSidedTest::pagesAndPdfShowTheOffset()
{
    TempStore store;
    ScriptedUi ui;
    PrintSurface plain, placed;
    build(plain, TwoSidedSetup{});
    build(placed, setupOf(3, -6, false));
    // One front and one back. At 144 dpi a pixel is 10 twips, so both offsets are whole pixels and
    // the moved page can be compared without any tolerance.
    for (int page : {0, 2}) {
        const QImage before = renderPageImage(plain, page, 144);
        const QImage after = renderPageImage(placed, page, 144);
        QVERIFY(inkCount(before) > 1000);
        if (page == 0)
            QCOMPARE(after, before);
        else
            QVERIFY2(inkDifference(after, moved(before, 17, -34)) == 0,
                     qPrintable(QString::number(inkDifference(after, moved(before, 17, -34)))));
    }
    // The rendered pages have been checked by now; without the tool just the PDF part is left out,
    // though the test is reported as skipped.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("poppler-utils is not installed");
    const QString plainPdf = m_dir.filePath(QStringLiteral("plain.pdf"));
    const QString placedPdf = m_dir.filePath(QStringLiteral("placed.pdf"));
    writePdf(plain, plainPdf, QStringLiteral("plain"));
    writePdf(placed, placedPdf, QStringLiteral("placed"));
    QCOMPARE(pdfPage(placedPdf, 1, 144), pdfPage(plainPdf, 1, 144));
    const QImage back = pdfPage(plainPdf, 3, 144);
    // Reach 1, because the PDF renderer may shade the edge of a moved glyph slightly differently.
    const int differing = inkDifference(pdfPage(placedPdf, 3, 144), moved(back, 17, -34), 1);
    QVERIFY2(differing == 0, qPrintable(QString::number(differing)));
}

void TwoSidedTest::shortEdgeBackIsTheLongEdgeBackTurned()
{
    TempStore store;
    ScriptedUi ui;
    PrintSurface longEdge, shortEdge;
    build(longEdge, setupOf(1.5, -2, false));
    build(shortEdge, setupOf(1.5, -2, true));
    // Fronts stay as they are.
    QCOMPARE(renderPageImage(shortEdge, 0, 96), renderPageImage(longEdge, 0, 96));
    for (int page : {2, 3}) {
        // Mirroring both ways is a half turn. The offset is turned along with the drawing, so on
        // the paper it points the opposite way from the long-edge back.
        const QImage turned = renderPageImage(longEdge, page, 96).mirrored(true, true);
        const QImage image = renderPageImage(shortEdge, page, 96);
        QVERIFY(inkCount(image) > 500);
        const int differing = inkDifference(image, turned, 1);
        QVERIFY2(differing == 0, qPrintable(QString::number(differing)));
    }
}

void TwoSidedTest::settingsAreKeptPerPrinter()
{
    TempStore store;
    QCOMPARE(storedTwoSided(QStringLiteral("Office")), TwoSidedSetup{});
    // Neither offset is a whole tenth, so reading them back shows the rounding: 1.25 becomes 1.3
    // and -3.04 becomes -3.0.
    TwoSidedSetup office = setupOf(1.25, -3.04, true);
    office.faceUp = true;
    storeTwoSided(QStringLiteral("Office"), office);
    storeTwoSided(PdfOutputKey, setupOf(-10, 10, false));

    const TwoSidedSetup read = storedTwoSided(QStringLiteral("Office"));
    QCOMPARE(read.offsetX, 1.3); // kept in tenths of a millimetre
    QCOMPARE(read.offsetY, -3.0);
    QVERIFY(read.shortEdge);
    QCOMPARE(read.faceUp, std::optional<bool>(true));
    // A printer with nothing stored still gets the default after others have been saved.
    QCOMPARE(storedTwoSided(QStringLiteral("Library")), TwoSidedSetup{});
    QCOMPARE(storedTwoSided(PdfOutputKey), setupOf(-10, 10, false));

    // The build takes the one of the output Printer Setup chose.
    storePrinterName(QStringLiteral("Office"));
    QCOMPARE(chosenOutputKey(), QStringLiteral("Office"));
    // Three entries fit on one front, so page 1 is the back.
    const QList<ListEntry> list = numberedEntries(3);
    PrintSurface surface;
    buildDocument(surface, flashSet(list, 5), CardOptions{}, inputFor(list));
    // Compared with the setup as read back, not as typed: 1.3 mm makes 74 twips, where 1.25 mm
    // would make 71.
    QCOMPARE(surface.pagePlacement(1), backPagePlacement(read));
    // The stored printer name is still "Office", so this shows that the PDF choice goes before it.
    storePdfOutputChosen(true);
    QCOMPARE(chosenOutputKey(), PdfOutputKey);
    buildDocument(surface, flashSet(list, 5), CardOptions{}, inputFor(list));
    QCOMPARE(surface.pagePlacement(1), (PagePlacement{QPoint(-567, 567), false}));
}

void TwoSidedTest::typedOffsets_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QPointF>("offset");
    QTest::newRow("whole") << "2,-1" << true << QPointF(2, -1);
    // Blanks around the numbers are ignored, and the values are rounded to tenths as in the stored
    // settings.
    QTest::newRow("tenths and blanks") << " 0.35 , -9.94" << true << QPointF(0.4, -9.9);
    // The limit of 10 mm either way is itself allowed; 10.1 in the next row is not.
    QTest::newRow("edges") << "-10,10" << true << QPointF(-10, 10);
    QTest::newRow("beyond") << "10.1,0" << false << QPointF();
    QTest::newRow("one number") << "2" << false << QPointF();
    QTest::newRow("three") << "1,2,3" << false << QPointF();
    QTest::newRow("words") << "a,b" << false << QPointF();
}

void TwoSidedTest::typedOffsets()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QPointF, offset);
    const auto parsed = parseBackOffset(text);
    QCOMPARE(parsed.has_value(), valid);
    // Rows that are not valid carry an empty point that is never compared.
    if (valid)
        QCOMPARE(*parsed, offset);
}

void TwoSidedTest::calibrationSheet_data()
{
    QTest::addColumn<TwoSidedSetup>("setup");
    QTest::newRow("as it comes") << TwoSidedSetup{};
    QTest::newRow("moved") << setupOf(2, -1.5, false);
    QTest::newRow("moved, short edge") << setupOf(-4, 3, true);
}

void TwoSidedTest::calibrationSheet()
{
    QFETCH(TwoSidedSetup, setup);
    TempStore store;
    PrintSurface surface;
    const QSize letter(12240, 15840);
    buildCalibrationSheet(surface, letter, setup);
    QCOMPARE(surface.pageCount(), 2);
    QVERIFY(surface.pagePlacement(0).isNeutral());
    QCOMPARE(surface.pagePlacement(1), backPagePlacement(setup));

    // Where each side's cross meets on the paper: the front's at the page's centre,
    // the back's moved by the offset as the back is read (the other way on the paper
    // when it is turned).
    const QPoint centre(letter.width() / 2, letter.height() / 2);
    // In the short-edge row, -4 and 3 mm are -227 and 170 twips. From the centre at (6120, 7920)
    // the back's cross therefore lands at (6347, 7750), the centre minus the offset.
    const QPoint offset(millimetreTwips(setup.offsetX), millimetreTwips(setup.offsetY));
    QCOMPARE(surface.pageTransform(1).map(centre), setup.shortEdge ? centre - offset
                                                                   : centre + offset);

    // Numbers on the horizontal ruler: each back number lies, mirrored across the
    // page, where the front carries the same number.
    const auto rulerNumbers = [&](int page) {
        QMap<QString, int> centres; // number -> centre across, twips
        for (const SurfaceItem &item : surface.pageItems(page)) {
            if (item.kind != SurfaceItem::Text)
                continue;
            const QString text = surface.itemText(item);
            bool number = false;
            // Headings and other words fail to parse, which leaves the ruler's numbers.
            text.toInt(&number);
            // item.a is the left edge of the text, so half its width leads to the middle, the
            // point that can be mirrored.
            const int middle = item.a + surface.textWidth(text) / 2;
            // The vertical ruler's numbers stand beside it, left of the centre line.
            // (the nearest of those, at 10 mm, are more than 480 twips above or below).
            if (number && std::abs(item.b - centre.y()) < 465 && std::abs(middle - centre.x()) > 20)
                centres.insert(text, middle);
        }
        return centres;
    };
    const auto front = rulerNumbers(0);
    const auto back = rulerNumbers(1);
    // Keyed by their text, the numbers would merge if two were alike, so eight entries mean eight
    // different labels.
    QCOMPARE(front.size(), 8);
    QCOMPARE(QSet<QString>(back.keyBegin(), back.keyEnd()),
             QSet<QString>(front.keyBegin(), front.keyEnd()));
    // Turning the sheet over swaps left and right: a front number at 6687 needs its partner at
    // 12240 - 6687 = 5553. Positions are read as recorded, before the placement is applied, so the
    // offset plays no part. The 40 twips of slack are about 0.7 mm.
    for (auto it = front.cbegin(); it != front.cend(); ++it)
        QVERIFY2(std::abs(letter.width() - back.value(it.key()) - it.value()) <= 40,
                 qPrintable(it.key()));

    const QString front1 = QStringLiteral("Calibration sheet: front");
    // Expects the heading to be the first item recorded on the front, so drawing anything before
    // it breaks this check.
    QCOMPARE(surface.itemText(surface.pageItems(0)[0]), front1);
    QVERIFY(calibrationInstructions(setup).contains(setup.shortEdge ? QStringLiteral("short edge")
                                                                    : QStringLiteral("long edge")));
}

QTEST_MAIN(TwoSidedTest)
#include "tst_twosided.moc"
