// Whole documents as the preview builds them: page counts, headers, where the
// cards land, bingo sheets, call cards and the call list, and failures on the way.
#include "support/ScriptedUi.h"
#include "support/StoredValues.h"
#include "PrintFixtures.h"

#include "core/SettingsStore.h"
#include "print/PageBuilder.h"
#include "print/PageSetup.h"
#include "print/PrintSurface.h"

#include <QtTest>

using namespace lexicard;
using namespace lexicard::test;

namespace {

// Pages count from 0, so -1 can stand for a text that was not drawn; x and y are in twips.
struct Found
{
    int page = -1;
    int x = 0;
    int y = 0;
};

// Where a text was drawn (first occurrence).
Found findText(const PrintSurface &surface, const QString &text)
{
    // The whole item must equal the text. A text that was wrapped is stored as several items and
    // is not found.
    for (int p = 0; p < surface.pageCount(); ++p)
        for (const SurfaceItem &item : surface.pageItems(p))
            if (item.kind == SurfaceItem::Text && surface.itemText(item) == text)
                return Found{p, item.a, item.b};
    return {};
}

// Gives one string per page, empty for a page without a header, so comparing the list also checks
// the number and order of the pages.
QStringList headers(const PrintSurface &surface)
{
    QStringList list;
    for (int p = 0; p < surface.pageCount(); ++p)
        list << surface.pageHeader(p);
    return list;
}

// Each comparison adds 0 or 1.
int countKind(const PrintSurface &surface, int page, SurfaceItem::Kind kind)
{
    int n = 0;
    for (const SurfaceItem &item : surface.pageItems(page))
        n += item.kind == kind;
    return n;
}

} // namespace

// The tests share one course: open a TempStore and a ScriptedUi, store settings where needed,
// build into a PrintSurface and read the recorded items back. Settings must be stored before the
// build. Positions are in twips, 1440 to the inch, and on Letter the default margins are 720 at
// the sides and 1440 above and below.
class DocumentsTest : public QObject
{
    Q_OBJECT

private slots:
    void flashPageCountsAndHeaders_data();
    void flashPageCountsAndHeaders();
    void flashLastCardAndItsMirroredBack();
    void flashGridLinesFollowTheOptions();
    void bingoGridLoweredByTitleAndLetters_data();
    void bingoGridLoweredByTitleAndLetters();
    void bingoGridStaysAboveTheBottomMargin_data();
    void bingoGridStaysAboveTheBottomMargin();
    void bingoFreeSpaceShowsInsteadOfItsEntry();
    void callCardPages();
    void callCardsWithoutAGridEndQuietly();
    void callListSortedByLetterInThreeColumns();
    void callListHoldsEachWordOnce();
    void missingPicturesAskedOncePerBuild_data();
    void missingPicturesAskedOncePerBuild();
    void missingPicturesNotAskedAgainWhileUnchanged();
    void textThatDoesNotFitItsCard_data();
    void textThatDoesNotFitItsCard();
    void badFontReportedAndBuildGoesOn();
    void hugeOrImpossibleFormat_data();
    void hugeOrImpossibleFormat();
    void openListOnThePaperOfThePrinterSetUp_data();
    void openListOnThePaperOfThePrinterSetUp();
};

void DocumentsTest::flashPageCountsAndHeaders_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<QStringList>("expectedHeaders");
    // A page holds 5 × 5 = 25 cards, so the 26th starts a second front. All fronts come before all
    // backs.
    QTest::newRow("26 entries") << 26
                                << QStringList{"Front page 1", "Front page 2", "Back page 1",
                                               "Back page 2"};
    // Exactly one full page. flashSet gives 25 entries a grid of 25 / 5 + 1 = 6 rows, and the
    // blank sixth row must not start another page.
    QTest::newRow("25 entries") << 25 << QStringList{"Front page 1", "Back page 1"};
    QTest::newRow("1 entry") << 1 << QStringList{"Front page 1", "Back page 1"};
}

void DocumentsTest::flashPageCountsAndHeaders()
{
    QFETCH(int, entries);
    QFETCH(QStringList, expectedHeaders);
    TempStore store;
    ScriptedUi ui;
    const auto list = numberedEntries(entries);
    PrintSurface surface;
    QStringList captions;
    BuildInput input = inputFor(list);
    // The callback holds a reference to captions, so the list has to outlive the build.
    input.caption = [&](const QString &c) { captions << c; };
    const BuildResult result = buildDocument(surface, flashSet(list, 5), CardOptions{}, input);

    QCOMPARE(headers(surface), expectedHeaders);
    QCOMPARE(result.pageCount, expectedHeaders.size());
    QCOMPARE(result.FrontPageCount, expectedHeaders.size() / 2);
    QCOMPARE(result.CallCardPageCount, 0);
    QCOMPARE(captions.first(),
             QStringLiteral("Processing front of page 1 of %1").arg(expectedHeaders.size() / 2));
    // arg() replaces both places of %1 at once; with 26 entries this reads "page 2 of 2".
    QCOMPARE(captions.last(),
             QStringLiteral("Processing back of page %1 of %1").arg(expectedHeaders.size() / 2));
    // Every entry is on a front page and its definition on a back page.
    for (const ListEntry &e : list) {
        // With 26 entries pages 0 and 1 are fronts and 2 and 3 are backs, so a definition on a
        // page below FrontPageCount would be on the wrong side.
        QVERIFY2(findText(surface, e.word).page >= 0, qPrintable(e.word));
        QVERIFY(findText(surface, e.definition).page >= result.FrontPageCount);
    }
    QVERIFY(ui.reports.isEmpty());
}

void DocumentsTest::flashLastCardAndItsMirroredBack()
{
    TempStore store;
    ScriptedUi ui;
    // Back margins are mirrored: make the two sides differ so the mirror shows.
    test::store(QStringLiteral("Margins"), QStringLiteral("Left"), QStringLiteral("0.5"));
    test::store(QStringLiteral("Margins"), QStringLiteral("Right"), QStringLiteral("1"));
    const auto list = numberedEntries(26);
    PrintSurface surface;
    buildDocument(surface, flashSet(list, 5), CardOptions{}, inputFor(list));

    // Fronts: left margin 720, cells 1872 wide; backs: left margin 1440.
    const Found front = findText(surface, QStringLiteral("word26"));
    // Entry 26 has index 25, so flashSet puts it in row 5, column 0: the first row of the second
    // front page.
    QCOMPARE(front.page, 1);
    QVERIFY(front.x > 720 && front.x < 720 + 1872);
    QVERIFY(front.y > 1440 && front.y < 1440 + 2592);
    const Found back = findText(surface, QStringLiteral("definition26"));
    // Two fronts come first, so the second back is page 3. On it the card has moved to column 5 -
    // 1 - 0 = 4.
    QCOMPARE(back.page, 3);
    QVERIFY(back.x > 1440 + 4 * 1872 && back.x < 1440 + 5 * 1872);
    QVERIFY(back.y > 1440 && back.y < 1440 + 2592);
    // Its front sits in column 0 and its back in column 4 at the mirrored place.
    const int frontFromLeft = front.x - 720;
    const int backFromRight = 1440 + 5 * 1872 - back.x;
    QVERIFY(std::abs(frontFromLeft - (1872 - backFromRight)) < 1872);
}

void DocumentsTest::flashGridLinesFollowTheOptions()
{
    TempStore store;
    ScriptedUi ui;
    const auto list = numberedEntries(3);
    PrintSurface surface;
    CardOptions options; // fronts without lines, backs with lines
    buildDocument(surface, flashSet(list, 5), options, inputFor(list));
    QCOMPARE(countKind(surface, 0, SurfaceItem::Line), 0);
    // Six lines each way: the full 5 × 5 grid is drawn although only three cards are filled.
    QCOMPARE(countKind(surface, 1, SurfaceItem::Line), 12);
    options.frontGrid = true;
    options.backGrid = false;
    // The same surface is used again. Pages 0 and 1 must now show only the second build, so a
    // build starts its pages afresh.
    buildDocument(surface, flashSet(list, 5), options, inputFor(list));
    QCOMPARE(countKind(surface, 0, SurfaceItem::Line), 12);
    QCOMPARE(countKind(surface, 1, SurfaceItem::Line), 0);
}

namespace {

// Bingo cards of rows × cols, cell texts "s<sheet>r<row>c<col>".
CardSet bingoSet(int sheets, int rows, int cols)
{
    // FrontGrid is left as it is, so a set from here has no call cards unless a test fills that
    // grid in.
    CardSet set;
    set.flash = false;
    for (int s = 0; s < sheets; ++s) {
        TextGrid card(rows, cols);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                card.at(r, c) = QStringLiteral("s%1r%2c%3").arg(s).arg(r).arg(c);
        set.BingoCards.append(card);
    }
    return set;
}

// Starts from bingo sheets alone; each test switches on the call cards, call list, title or
// letters that it is about.
CardOptions bingoOptions()
{
    CardOptions options;
    options.flash = false;
    options.callCards = false;
    return options;
}

// The values stay in drawing order, not sorted. Callers compare them with a list running from top
// to bottom, so the drawing order is tested as well.
QList<int> horizontalLineYs(const PrintSurface &surface, int page)
{
    QList<int> ys;
    for (const SurfaceItem &item : surface.pageItems(page))
        if (item.kind == SurfaceItem::Line && item.b == item.d)
            ys << item.b;
    return ys;
}

// Texts come in drawing order, one for each drawn line, so a wrapped text gives several. The call
// list tests rely on this order.
QStringList pageTexts(const PrintSurface &surface, int page)
{
    QStringList list;
    for (const SurfaceItem &item : surface.pageItems(page))
        if (item.kind == SurfaceItem::Text)
            list << surface.itemText(item);
    return list;
}

// Makes a real picture file of 60 × 40 pixels. It lasts only as long as the directory, so the
// caller must keep that alive during the build.
QString writeBitmap(const QTemporaryDir &dir, const QString &name)
{
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString path = dir.filePath(name);
    image.save(path, "BMP");
    return path;
}

} // namespace

void DocumentsTest::bingoGridLoweredByTitleAndLetters_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("letters"); // header text, header letters checked
    QTest::addColumn<bool>("titleShown");
    QTest::addColumn<bool>("lettersShown");
    QTest::newRow("neither") << ""
                             << "" << false << false;
    QTest::newRow("title only") << "Unit 3 Words"
                                << "" << true << false;
    // A title of blanks must neither be printed nor lower the grid.
    QTest::newRow("blank title is no title") << "   "
                                             << "" << false << false;
    QTest::newRow("letters only") << ""
                                  << "BINGO" << false << true;
    QTest::newRow("title and letters") << "Unit 3 Words"
                                       << "BINGO" << true << true;
    // The blank makes six characters for five columns. No letters are expected then, and no room
    // taken for them.
    QTest::newRow("letters with a trailing blank are not printed") << "Unit 3 Words"
                                                                   << "BINGO " << true << false;
}

void DocumentsTest::bingoGridLoweredByTitleAndLetters()
{
    QFETCH(QString, title);
    QFETCH(QString, letters);
    QFETCH(bool, titleShown);
    QFETCH(bool, lettersShown);
    TempStore store;
    ScriptedUi ui;
    CardOptions options = bingoOptions();
    options.title = title;
    options.headerCheck = !letters.isEmpty();
    options.headerText = letters;
    PrintSurface surface;
    QStringList captions;
    // The sheets take their texts from bingoSet, so these entries are not what appears in the
    // cells.
    BuildInput input = inputFor(numberedEntries(75));
    input.caption = [&](const QString &c) { captions << c; };
    const BuildResult result = buildDocument(surface, bingoSet(2, 5, 5), options, input);
    QCOMPARE(result.pageCount, 2);
    QCOMPARE(result.FrontPageCount, 2);
    // Bingo sheets carry no page header.
    QCOMPARE(headers(surface), (QStringList{QString(), QString()}));
    QCOMPARE(captions, (QStringList{"Processing bingo card sheet 1 of 2",
                                    "Processing bingo card sheet 2 of 2"}));

    // The title space is measured in the window's own font.
    PrintSurface measure;
    measure.setFont(QStringLiteral("MS Sans Serif"), 8.25);
    const int titleHeight = measure.textHeight(title);
    // This depends on the build having run: it measures with the font that the build left set on
    // the surface. A new surface would give another height.
    const int letterHeight = surface.textHeight(QStringLiteral("X")); // bingo font: Arial 12
    const int gridTop =
        (titleShown ? titleHeight + 500 : 0) + (lettersShown ? letterHeight + 200 : 0);
    // Square cells of the smaller side: 2160 on Letter.
    const int above = titleShown ? gridTop : gridTop + titleHeight;
    // The width allows 10800 / 5 = 2160 and the full height 12960 / 5 = 2592. The height decides
    // only once more than 12960 - 10800 = 2160 twips are taken off above the grid.
    const int cell = std::min(2160, qRound((12960.0 - above) / 5));
    QList<int> expectedYs;
    // Five rows have six lines, the first at the top margin plus the room for title and letters.
    for (int i = 0; i <= 5; ++i)
        expectedYs << 1440 + gridTop + i * cell;
    for (int page = 0; page < 2; ++page) {
        QCOMPARE(horizontalLineYs(surface, page), expectedYs);
        // Line items keep their width in ref: 5 pixels of 15 twips each make 75.
        for (const SurfaceItem &item : surface.pageItems(page))
            if (item.kind == SurfaceItem::Line)
                QCOMPARE(item.ref, 75); // bingo lines: 5 pixels
    }

    const Found titleText = findText(surface, title.trimmed());
    if (titleShown) {
        QCOMPARE(titleText.y, 1440);
        // The title is centred between the side margins, 10800 twips apart. One twip is allowed
        // for rounding.
        QVERIFY(std::abs(titleText.x - (720 + (10800 - surface.textWidth(title)) / 2)) <= 1);
    }
    // The letters are searched for in every row of the table, so those without letters prove that
    // none is printed. Cell texts such as "s0r0c0" cannot be taken for a single letter.
    for (int k = 0; k < 5; ++k) {
        const Found letter = findText(surface, QString(QStringLiteral("BINGO").at(k)));
        QCOMPARE(letter.page >= 0, lettersShown);
        if (lettersShown) {
            // Below a title the letters start one line of their own font down; without one they
            // take its place at the top margin.
            QCOMPARE(letter.y, titleShown ? 1440 + letterHeight : 1440);
            QVERIFY(letter.x > 720 + k * cell && letter.x < 720 + (k + 1) * cell);
        }
    }
    // Every cell of both sheets is printed, below the grid top.
    const Found last = findText(surface, QStringLiteral("s1r4c4"));
    QCOMPARE(last.page, 1);
    QVERIFY(last.y > 1440 + gridTop + 4 * cell && last.y < 1440 + gridTop + 5 * cell);
}

void DocumentsTest::bingoGridStaysAboveTheBottomMargin_data()
{
    QTest::addColumn<QSize>("page");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<QString>("margin"); // top and bottom, inches
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("letters");
    const QSize letter(12240, 15840);
    const QSize landscape(15840, 12240);
    // Here the height decides: (12240 - 2 × 1440) / 5 = 1872 a row at most, against (15840 - 2 ×
    // 720) / 5 = 2880 a column.
    QTest::newRow("landscape, title and letters") << landscape << 5 << 5 << "1"
                                                  << "Unit 3 Words"
                                                  << "BINGO";
    // Four columns allow cells of 10800 / 4 = 2700, and five such rows need 13500 of the 14400
    // twips between the margins. The height decides as soon as title and letters take more than
    // 900.
    QTest::newRow("more rows than columns") << letter << 5 << 4 << "0.5"
                                            << "Unit 3 Words"
                                            << "BING";
    QTest::newRow("letters only") << landscape << 5 << 5 << "0.5"
                                  << ""
                                  << "BINGO";
}

void DocumentsTest::bingoGridStaysAboveTheBottomMargin()
{
    QFETCH(QSize, page);
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(QString, margin);
    QFETCH(QString, title);
    QFETCH(QString, letters);
    TempStore store;
    ScriptedUi ui;
    test::store(QStringLiteral("Margins"), QStringLiteral("Top"), margin);
    test::store(QStringLiteral("Margins"), QStringLiteral("Bottom"), margin);
    CardOptions options = bingoOptions();
    // The options must name the same size as the grid that bingoSet makes below, since both
    // describe one card.
    options.bingoRows = rows;
    options.bingoCols = cols;
    options.title = title;
    options.headerCheck = true;
    options.headerText = letters;
    BuildInput input = inputFor(numberedEntries(75));
    input.pageSizeTwips = page;
    PrintSurface surface;
    buildDocument(surface, bingoSet(1, rows, cols), options, input);

    const QList<int> ys = horizontalLineYs(surface, 0);
    QCOMPARE(ys.size(), rows + 1);
    // The stored margin is in inches, the surface in twips: "0.5" becomes 720.
    const int bottomMargin = qRound(margin.toDouble() * 1440);
    const int limit = page.height() - bottomMargin;
    // Without a title, its empty measure in the window's font still comes off.
    PrintSurface measure;
    measure.setFont(QStringLiteral("MS Sans Serif"), 8.25);
    const int slack = title.isEmpty() ? measure.textHeight(title) : 0;
    // Tall cells fill the room below the letters, up to rounding, and no further.
    QVERIFY2(ys.last() <= limit + rows / 2, qPrintable(QString::number(ys.last())));
    // Rounding a cell to whole twips shifts the last line by at most half a twip for each row, so
    // a full twip per row is ample. A grid that ends higher has cells smaller than the page
    // allows.
    QVERIFY2(ys.last() > limit - slack - rows, qPrintable(QString::number(ys.last())));
    // Still square, and the letters still sit above the grid.
    const int cell = ys[1] - ys[0];
    // Each vertical line must run from the first row line to the last, neither stopping short nor
    // reaching into the margin.
    for (const SurfaceItem &item : surface.pageItems(0))
        if (item.kind == SurfaceItem::Line && item.a == item.c)
            QCOMPARE(item.d - item.b, rows * cell);
    const Found letter = findText(surface, QString(letters.at(0)));
    QVERIFY(letter.page == 0 && letter.y + surface.textHeight(QStringLiteral("X")) <= ys.first());
}

void DocumentsTest::bingoFreeSpaceShowsInsteadOfItsEntry()
{
    TempStore store;
    ScriptedUi ui;
    CardOptions options = bingoOptions();
    options.freeSpace = true;
    PrintSurface surface;
    buildDocument(surface, bingoSet(1, 5, 5), options, inputFor(numberedEntries(30)));
    QVERIFY(!pageTexts(surface, 0).contains(QStringLiteral("s0r2c2")));
    // The centre of 5 × 5 is row 2, column 2. Its text gives way to the picture, which leaves 24.
    QCOMPARE(pageTexts(surface, 0).size(), 24);
    QCOMPARE(countKind(surface, 0, SurfaceItem::Picture), 1);
    for (const SurfaceItem &item : surface.pageItems(0))
        if (item.kind == SurfaceItem::Picture) {
            QVERIFY(surface.itemPictureFile(item).endsWith(QStringLiteral("free.bmp")));
            // The centre cell starts at 720 + 2 × 2160 = 5040 and 1440 + 2 × 2160 = 5760. The
            // picture of 1335 × 375 is centred in it: (2160 - 1335) / 2 = 412.5, cut to 412, and
            // (2160 - 375) / 2 = 892.5, cut to 892.
            QCOMPARE(QRect(item.a, item.b, item.c - item.a, item.d - item.b),
                     QRect(720 + 2 * 2160 + 412, 1440 + 2 * 2160 + 892, 1335, 375));
        }
    // Four rows have no middle one, so the free space is dropped although the option is still on,
    // and all 20 texts are printed.
    options.bingoRows = 4;
    buildDocument(surface, bingoSet(1, 4, 5), options, inputFor(numberedEntries(30)));
    QCOMPARE(countKind(surface, 0, SurfaceItem::Picture), 0);
    QCOMPARE(pageTexts(surface, 0).size(), 20);
}

void DocumentsTest::callCardPages()
{
    TempStore store;
    ScriptedUi ui;
    const auto list = numberedEntries(30);
    CardSet set = bingoSet(3, 5, 5);
    // Call cards in list order, five to a row.
    set.FrontGrid = TextGrid(7, 5);
    // Thirty words fill six of the seven rows; the blank last row must not add anything to the
    // count of call card pages.
    for (int i = 0; i < 30; ++i)
        set.FrontGrid.at(i / 5, i % 5) = list[i].word;
    CardOptions options = bingoOptions();
    options.callCards = true;
    PrintSurface surface;
    const BuildResult result = buildDocument(surface, set, options, inputFor(list));
    QCOMPARE(result.FrontPageCount, 3);
    // A page takes 25 call cards, so 30 words need a second one with 5.
    QCOMPARE(result.CallCardPageCount, 2);
    QCOMPARE(headers(surface), (QStringList{"", "", "", "Call Cards", "Call Cards"}));
    QCOMPARE(pageTexts(surface, 3).size(), 25);
    // The second page: entries 26 to 30 across its first row.
    QCOMPARE(pageTexts(surface, 4).size(), 5);
    // The grid is 10 twips smaller than the space between the margins: 10790 / 5 = 2158 across and
    // 12950 / 5 = 2590 down.
    const int colWidth = qRound((10800 - 10) / 5.0);
    const int rowHeight = qRound((12960 - 10) / 5.0);
    for (int i = 0; i < 5; ++i) {
        // list[25 + i] is the card in column i: call cards are not mirrored as backs are.
        const Found card = findText(surface, list[25 + i].word);
        QCOMPARE(card.page, 4);
        QVERIFY(card.x > 720 + i * colWidth && card.x < 720 + (i + 1) * colWidth);
        QVERIFY(card.y > 1440 && card.y < 1440 + rowHeight);
    }
    // The grid is complete, six lines each way, although only the first row is filled.
    QCOMPARE(countKind(surface, 4, SurfaceItem::Line), 12);
}

void DocumentsTest::callCardsWithoutAGridEndQuietly()
{
    TempStore store;
    ScriptedUi ui;
    // Call cards are asked for, but bingoSet gives no FrontGrid to take them from.
    CardOptions options = bingoOptions();
    options.callCards = true;
    options.callList = true;
    PrintSurface surface;
    const BuildResult result =
        buildDocument(surface, bingoSet(1, 5, 5), options, inputFor(numberedEntries(25)));
    QVERIFY(ui.reports.isEmpty());
    // The call card page is begun, then the call list follows as usual.
    QCOMPARE(headers(surface), (QStringList{"", "Call Cards", "Call List"}));
    // The page counts although nothing is printed on it.
    QCOMPARE(result.CallCardPageCount, 1);
    QCOMPARE(pageTexts(surface, 1).size(), 0);
    QCOMPARE(pageTexts(surface, 2).size(), 25);
}

void DocumentsTest::callListSortedByLetterInThreeColumns()
{
    TempStore store;
    ScriptedUi ui;
    // 75 entries whose words sort against their bands: the last band's words come first.
    QList<ListEntry> list;
    // Three words share each initial, from z for 0 to 2 down to b for 72 to 74. List order and
    // alphabet thus run in opposite directions, and a list printed unsorted would fail.
    for (int i = 0; i < 75; ++i)
        list.append(
            ListEntry{QStringLiteral("%1word%2").arg(QChar(u'z' - i / 3)).arg(i), QString(), 0});
    CardOptions options = bingoOptions();
    options.callList = true;
    options.headerCheck = true;
    options.headerText = QStringLiteral("BINGO");
    PrintSurface surface;
    const BuildResult result = buildDocument(surface, bingoSet(1, 5, 5), options, inputFor(list));
    // One bingo sheet and one page for the call list.
    QCOMPARE(result.pageCount, 2);
    QCOMPARE(surface.pageHeader(1), QStringLiteral("Call List"));

    const QStringList printed = pageTexts(surface, 1);
    QCOMPARE(printed.size(), 75);
    // Grouped by letter in the letters' own order, each group sorted.
    const QString order = QStringLiteral("BGINO");
    // Each of the five letters covers 75 / 5 = 15 entries, so line i belongs to letter i / 15 of
    // the sorted letters.
    for (int i = 0; i < 75; ++i) {
        QVERIFY2(printed[i].startsWith(QStringLiteral("(%1) ").arg(order[i / 15])),
                 qPrintable(printed[i]));
        QVERIFY(printed[i].endsWith(QStringLiteral("_____    ")));
        // The first line of a group has no neighbour in its group. The comparison is strict, so a
        // repeated line fails as well.
        if (i % 15 != 0)
            QVERIFY(QString::compare(printed[i - 1], printed[i], Qt::CaseInsensitive) < 0);
    }
    QVERIFY(printed.contains(QStringLiteral("(B) zword0_____    ")));
    // Word 30 begins ten letters before z, with p, and 30 / 15 = 2 makes it part of the third
    // band, N.
    QVERIFY(printed.contains(QStringLiteral("(N) pword30_____    ")));
    // 75 lines run down three columns: 1440 + 40 lines of 268 twips fill a column.
    QSet<int> columns;
    // The lines of one column share their x, so the number of different x values is the number of
    // columns in use. The third stays empty.
    for (const SurfaceItem &item : surface.pageItems(1))
        columns.insert(item.a);
    QCOMPARE(columns.size(), 2);
}

void DocumentsTest::callListHoldsEachWordOnce()
{
    TempStore store;
    ScriptedUi ui;
    // Five entries hold three words: "apple " repeats Apple and "Cherry" repeats cherry.
    const QList<ListEntry> list{{"cherry", "", 0},
                                {"Apple", "", 0},
                                {"banana", "", 0},
                                {"apple ", "", 0},
                                {"Cherry", "", 0}};
    CardOptions options = bingoOptions();
    options.bingoRows = 1;
    options.bingoCols = 1;
    options.callList = true;
    PrintSurface surface;
    buildDocument(surface, bingoSet(1, 1, 1), options, inputFor(list));
    QStringList printed = pageTexts(surface, 1);
    // Printed lines end in blanks after the underscores, which are of no interest here.
    for (QString &line : printed)
        line = line.trimmed();
    // Words that differ only in case or blanks are one word, under its first spelling.
    QCOMPARE(printed, (QStringList{"Apple_____", "banana_____", "cherry_____"}));
}

namespace {

// A picture list of two pictures that exist and 23 that do not, four cards to a row
// and three rows to a page: three back pages.
struct MissingPictureList
{
    // The entries hold paths into this directory, and it is deleted with the struct, so the list
    // must live as long as its builds.
    QTemporaryDir dir;
    QList<ListEntry> entries;
    // File names only, in rising order; this is the text expected in the placeholders.
    QStringList missingNames;
    CardOptions options;

    MissingPictureList()
    {
        entries << ListEntry{"apple", writeBitmap(dir, QStringLiteral("apple.bmp")), 0}
                << ListEntry{"pear", writeBitmap(dir, QStringLiteral("pear.bmp")), 0};
        // The number is padded to two digits, gone01 to gone23, so that alphabetical order is also
        // number order. The test sorts the names it finds and compares them with this list.
        for (int i = 1; i <= 23; ++i) {
            const QString name = QStringLiteral("gone%1.bmp").arg(i, 2, 10, QLatin1Char('0'));
            entries << ListEntry{QStringLiteral("gone%1").arg(i), dir.filePath(name), 0};
            missingNames << name;
        }
        // Twelve cards to a page put the 25 entries on three pages of 12, 12 and 1.
        options.flashCols = 4;
        options.flashRows = 3;
        options.backGrid = false; // every line on a back page is a placeholder's
    }
    // With kept null the build has no answer from before to go by. Otherwise the caller owns the
    // object and passes it to each build that should remember the last one.
    BuildResult build(PrintSurface &surface, MissingPictureAnswer *kept = nullptr) const
    {
        BuildInput input = inputFor(entries, PictureListKind);
        input.missingPictures = kept;
        return buildDocument(surface, flashSet(entries, 4), options, input);
    }
};

} // namespace

void DocumentsTest::missingPicturesAskedOncePerBuild_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("placeholders");
    QTest::newRow("Yes: a placeholder for each") << Answer::Yes << true;
    QTest::newRow("No: the backs end there") << Answer::No << false;
}

void DocumentsTest::missingPicturesAskedOncePerBuild()
{
    QFETCH(Answer, answer);
    QFETCH(bool, placeholders);
    TempStore store;
    ScriptedUi ui;
    // One answer is scripted, for the one question that is expected.
    ui.reportAnswers = {answer};
    const MissingPictureList list;
    PrintSurface surface;
    const BuildResult result = list.build(surface);

    QCOMPARE(result.FrontPageCount, 3);
    // No ends the backs at the first missing picture, on the first back page.
    QCOMPARE(result.pageCount, placeholders ? 6 : 4);
    // One question for all 23 missing files, not one for each card or page.
    QCOMPARE(ui.reports.size(), 1);
    const QString &report = ui.reports.first();
    QVERIFY(report.contains(QStringLiteral("Module: Preview.PrintFront")));
    QVERIFY(report.contains(QStringLiteral("Error Number: 53")));
    // The report names one file and counts the others: 23 - 1 = 22.
    QVERIFY(report.contains(QStringLiteral("and 22 more pictures of this set")));

    QStringList drawnNames;
    // Pages 0 to 2 are the fronts, so the backs start at 3. After a No only page 3 is looked at.
    for (int page = 3; page < result.pageCount; ++page) {
        const QStringList names = pageTexts(surface, page);
        // A thin frame around each name; the pictures that exist are drawn as pictures.
        QCOMPARE(countKind(surface, page, SurfaceItem::Line), 4 * names.size());
        // The backs hold 10, 12 and 1 missing pictures, so with Yes no page may be without a name.
        if (placeholders)
            QVERIFY2(!names.isEmpty(), qPrintable(QStringLiteral("back page %1").arg(page)));
        drawnNames << names;
    }
    // Backs are mirrored within each row, so the names are not drawn in list order.
    drawnNames.sort();
    QCOMPARE(drawnNames, placeholders ? list.missingNames : QStringList{});
    int pictures = 0;
    for (int page = 3; page < result.pageCount; ++page)
        pictures += countKind(surface, page, SurfaceItem::Picture);
    // From the left the mirrored first row holds the second and first missing pictures, then pear
    // and apple. A No therefore ends the backs before either existing picture is drawn.
    QCOMPARE(pictures, placeholders ? 2 : 0);
}

void DocumentsTest::missingPicturesNotAskedAgainWhileUnchanged()
{
    TempStore store;
    ScriptedUi ui;
    MissingPictureList list;
    // Carries the files and the answer from one build to the next; it starts out with neither.
    MissingPictureAnswer kept;
    PrintSurface surface;
    list.build(surface, &kept);
    list.build(surface, &kept);
    // The second build finds the same files missing and takes over the kept answer.
    QCOMPARE(ui.reports.size(), 1);
    QCOMPARE(kept.files.size(), 23);
    // The rebuild still draws every placeholder.
    QCOMPARE(pageTexts(surface, 5).size() + pageTexts(surface, 4).size() +
                 pageTexts(surface, 3).size(),
             23);

    // One of them turns up: a changed set is asked about again.
    writeBitmap(list.dir, list.missingNames.first());
    // Now 22 files are missing, which no longer matches the 23 remembered ones. The report names
    // one and counts 21 more.
    list.build(surface, &kept);
    QCOMPARE(ui.reports.size(), 2);
    QVERIFY(ui.reports.last().contains(QStringLiteral("and 21 more pictures")));

    // A "No" is remembered too, so coming back to the preview does not ask again.
    ui.reportAnswers = {Answer::No};
    // Taking the file away changes the set once more. Without that the kept answer would still
    // hold and the scripted No would never be asked for.
    QFile::remove(list.dir.filePath(list.missingNames.first()));
    list.build(surface, &kept);
    list.build(surface, &kept);
    // The third report belongs to the first of these two builds; the second follows the kept No.
    QCOMPARE(ui.reports.size(), 3);
    QVERIFY(!kept.goOn);
}

namespace {

// Repeats a phrase of 42 characters, blank included, and cuts it to length. The end is trimmed
// because the test joins the drawn lines with single blanks and compares that with the text; a
// trailing blank would never match.
QString repeatedWords(int characters)
{
    const QString words = QStringLiteral("the quick brown fox jumps over a lazy dog ");
    QString text;
    while (text.size() < characters)
        text += words;
    return text.left(characters).trimmed();
}

} // namespace

void DocumentsTest::textThatDoesNotFitItsCard_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shrink");
    QTest::addColumn<bool>("overflows"); // noted when not shrinking
    QTest::addColumn<QString>("drawnAt"); // "12": the set size, "smaller", "6 clipped"

    const QString longWord = QStringLiteral("Antidisestablishmentarianism");
    const QString longerWord = QStringLiteral("Pneumonoultramicroscopicsilicovolcanoconiosis");
    const QString definition = repeatedWords(200);
    const QString essay = repeatedWords(1500);
    // The two short rows show that shrinking leaves a text alone that fits at the set size.
    QTest::newRow("short word, kept") << QStringLiteral("cat") << false << false << "12";
    QTest::newRow("short word, shrink on") << QStringLiteral("cat") << true << false << "12";
    QTest::newRow("long word runs over") << longWord << false << true << "12";
    QTest::newRow("long word shrunk") << longWord << true << false << "smaller";
    QTest::newRow("200 characters run over") << definition << false << true << "12";
    QTest::newRow("200 characters shrunk") << definition << true << false << "smaller";
    // Shrinking stops at 6 points. What still does not fit is clipped, and this is not counted as
    // an overflow.
    QTest::newRow("word too long even at 6 pt") << longerWord << true << false << "6 clipped";
    QTest::newRow("1500 characters clipped") << essay << true << false << "6 clipped";
    // Written without spaces: lines end between characters, as the Unicode rules allow.
    QTest::newRow("Chinese wraps inside its card")
        << QStringLiteral("学校的老师每天都在教室里给学生们讲很多有意思的故事和历史知识") << false
        << false << "12";
    QTest::newRow("Thai wraps inside its card")
        << QStringLiteral("ภาษาไทยเป็นภาษาที่ไม่มีการเว้นวรรคระหว่างคำในประโยค") << false << false
        << "12";
}

void DocumentsTest::textThatDoesNotFitItsCard()
{
    QFETCH(QString, text);
    QFETCH(bool, shrink);
    QFETCH(bool, overflows);
    QFETCH(QString, drawnAt);
    TempStore store;
    ScriptedUi ui;
    if (shrink)
        ::store(QStringLiteral("Text"), QStringLiteral("Shrink"), QStringLiteral("True"));
    // One card of 5 × 5 on Letter: fronts from 720 across, backs mirrored to the
    // last column; cells 2160 × 2592 with 144 of padding.
    const QList<ListEntry> list{{text, text, 0}, {QStringLiteral("dog"), QStringLiteral("dog"), 0}};
    // The short second card follows the long one on the same page and shows whether its font is
    // put back.
    PrintSurface surface;
    const BuildResult result =
        buildDocument(surface, flashSet(list, 5), CardOptions{}, inputFor(list));
    QVERIFY(ui.reports.isEmpty());

    // Front and back alike: both cells hold the text.
    QCOMPARE(result.overflowCells, overflows ? 2 : 0);
    // Page, row and column count from 1 here, unlike the page index of the surface. The place kept
    // is that of the first overflow, on the front, although the back overflows too.
    if (overflows) {
        QCOMPARE(result.overflowPage, 1);
        QCOMPARE(result.overflowRow, 1);
        QCOMPARE(result.overflowCol, 1);
        QCOMPARE(result.overflowText, text);
    }
    // One side of the sheet: the index of its page and the cell in which the text under test
    // belongs.
    struct Side
    {
        int page;
        QRect cell;
    };
    for (const Side &side : {Side{0, QRect(720, 1440, 2160, 2592)},
                             Side{1, QRect(720 + 4 * 2160, 1440, 2160, 2592)}}) {
        QStringList texts;
        // Grows to the box around all drawn lines of the text; a null rectangle adds nothing to
        // the first one.
        QRect drawn;
        // Larger than the sizes used here, so the first line drawn replaces it.
        double smallest = 99;
        for (const SurfaceItem &item : surface.pageItems(side.page)) {
            if (item.kind != SurfaceItem::Text)
                continue;
            const SurfaceFont &font = surface.font(item.font);
            const QString &drawnText = surface.itemText(item);
            if (drawnText == QStringLiteral("dog")) {
                // The next card is back in the builder's own font after any shrinking.
                QCOMPARE(font.size, 12.0);
                continue;
            }
            texts << drawnText;
            // An item keeps only its starting point, so width and height are worked out from the
            // font it was drawn in.
            drawn |= QRect(item.a, item.b, qRound(font.width(drawnText)), qRound(font.height));
            smallest = std::min(smallest, font.size);
        }
        // Lines of a text written without spaces join without them.
        const QString joined =
            texts.join(text.contains(QLatin1Char(' ')) ? QStringLiteral(" ") : QString()).simplified();
        if (drawnAt == QStringLiteral("12")) {
            QCOMPARE(smallest, 12.0);
            QCOMPARE(joined, text);
            // At the set size the text leaves its cell exactly when an overflow was noted. The
            // cell is taken with its padding, as running into that alone is not an overflow.
            QCOMPARE(side.cell.contains(drawn), !overflows);
            // A long word stays whole on one line; text without spaces wraps.
            if (!text.contains(QLatin1Char(' ')) && text.size() >= 20)
                QCOMPARE(texts.size() == 1, overflows);
        } else if (drawnAt == QStringLiteral("smaller")) {
            QVERIFY2(smallest < 12 && smallest >= 6, qPrintable(QString::number(smallest)));
            QCOMPARE(joined, text); // every word, none cut
            // A shrunken text must also keep clear of the padding, which leaves 2160 - 2 × 144 =
            // 1872 across and 2592 - 288 = 2304 down.
            QVERIFY(side.cell.adjusted(144, 144, -144, -144).contains(drawn));
        } else {
            QCOMPARE(smallest, 6.0);
            QVERIFY(side.cell.contains(drawn));
            // Something must be missing from a clipped text, and what is left must be its
            // beginning.
            QVERIFY(joined.size() < text.size());
            QVERIFY(text.startsWith(joined.left(10)));
        }
    }
}

void DocumentsTest::badFontReportedAndBuildGoesOn()
{
    TempStore store;
    ScriptedUi ui;
    // A size that is not a number can be stored; it is noticed only when the build sets the font
    // for the backs.
    test::store(QStringLiteral("BackFont"), QStringLiteral("Size"), QStringLiteral("huge"));
    test::store(QStringLiteral("FrontFont"), QStringLiteral("Size"), QStringLiteral("20"));
    const auto list = numberedEntries(4);
    PrintSurface surface;
    buildDocument(surface, flashSet(list, 5), CardOptions{}, inputFor(list));
    // One report for the bad font, not one for each of the four cards.
    QCOMPARE(ui.reports.size(), 1);
    QVERIFY(ui.reports[0].contains(QStringLiteral("Module: Preview.PrintFront")));
    QVERIFY(ui.reports[0].contains(QStringLiteral("Error Number: 13")));
    // The backs are printed in the font that was set last.
    QCOMPARE(pageTexts(surface, 1).size(), 4);
    // 20 is the size of the front font. Setting the back font failed, so that one stayed in use.
    for (const SurfaceItem &item : surface.pageItems(1))
        if (item.kind == SurfaceItem::Text)
            QCOMPARE(surface.font(item.font).size, 20.0);
}

void DocumentsTest::hugeOrImpossibleFormat_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("why");
    QTest::addColumn<bool>("buildFails"); // else: reported, and the cards still printed
    // Letter paper, 8.5 × 11 inches; five columns of cards 1.5 inches wide.
    QTest::newRow("margin of 1e9 inches")
        << "Margins" << "Top" << "1e9" << 6
        << "the top margin of 1e+09 inches is larger than any page" << true;
    // The right margin keeps its default of half an inch: 8 + 0.5 = 8.5 is the whole width, which
    // leaves nothing for cards.
    QTest::newRow("left and right margins wider than the page")
        << "Margins" << "Left" << "8" << 380 << "(8.5 inches together) leave no room on a page 8.5 inches wide"
        << true;
    // With the default top margin of one inch, 10 + 1 = 11 uses up the whole height.
    QTest::newRow("top and bottom margins taller than the page")
        << "Margins" << "Bottom" << "10" << 380 << "(11 inches together) leave no room on a page 11 inches high"
        << true;
    // Padding applies to both sides of a cell: 2 × 1440 = 2880 is more than its width of 2160.
    QTest::newRow("padding wider than a cell")
        << "Padding" << "Amount" << "1" << 380 << "a cell padding of 1440 twips leaves no room"
        << true;
    // Unlike the padding of one inch above, this value is only reported and the cards are still
    // printed.
    QTest::newRow("padding of 1e9 inches")
        << "Padding" << "Amount" << "1e9" << 6
        << "the cell padding of 1e+09 inches is larger than any page" << false;
    QTest::newRow("shift of 1e9 inches")
        << "Align" << "Shift" << "1e9" << 6
        << "the front side shift of 1e+09 inches is larger than any page" << false;
}

void DocumentsTest::hugeOrImpossibleFormat()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(int, number);
    QFETCH(QString, why);
    QFETCH(bool, buildFails);
    TempStore store;
    ScriptedUi ui;
    ::store(section, key, value);
    const auto list = numberedEntries(4);
    PrintSurface surface;
    // Both outcomes are handled in one body: a build that fails lands in the handler, one that
    // goes on is checked here. buildFails is tested on both paths, so the wrong outcome cannot
    // pass.
    try {
        buildDocument(surface, flashSet(list, 5), CardOptions{}, inputFor(list));
        QVERIFY2(!buildFails, "the build went on");
        QCOMPARE(ui.reports.size(), 1);
        QVERIFY2(ui.reports[0].contains(QStringLiteral("Error Number: %1").arg(number)),
                 qPrintable(ui.reports[0]));
        QVERIFY2(ui.reports[0].contains(why), qPrintable(ui.reports[0]));
        // Every card is still printed, on the paper.
        QCOMPARE(pageTexts(surface, 0).size(), 4);
        // Only the starting point of each text is checked: a shift of the reported size would put
        // it far off the paper.
        for (const SurfaceItem &item : surface.pageItems(0))
            if (item.kind == SurfaceItem::Text)
                QVERIFY(item.a >= 0 && item.a < 12240 && item.b >= 0 && item.b < 15840);
    } catch (const Failure &f) {
        QVERIFY2(buildFails, qPrintable(f.description));
        QCOMPARE(f.number, number);
        QVERIFY2(f.description.contains(why), qPrintable(f.description));
    }
}

void DocumentsTest::openListOnThePaperOfThePrinterSetUp_data()
{
    QTest::addColumn<QString>("paper"); // empty: nothing stored
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QSize>("page");
    QTest::newRow("nothing stored: Letter") << "" << false << QSize(12240, 15840);
    // A4 is 210 × 297 mm: 210 / 25.4 × 1440 = 11905.5, rounded to 11906, and 297 gives 16838 in
    // the same way.
    QTest::newRow("A4") << "a4" << false << QSize(11906, 16838);
    QTest::newRow("A4 landscape") << "a4" << true << QSize(16838, 11906);
    QTest::newRow("Letter landscape") << "letter" << true << QSize(15840, 12240);
}

void DocumentsTest::openListOnThePaperOfThePrinterSetUp()
{
    QFETCH(QString, paper);
    QFETCH(bool, landscape);
    QFETCH(QSize, page);
    TempStore store;
    ScriptedUi ui;
    // An empty name leaves the store untouched, so the row shows what is used when no printer was
    // ever set up.
    if (!paper.isEmpty()) {
        const QPageSize size(paper == QStringLiteral("a4") ? QPageSize::A4 : QPageSize::Letter);
        storePageLayout(QPageLayout(
            size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
        // paperSizeTwips knows the paper by name and gives it upright, so a landscape page is
        // turned back first. An unknown name would give an invalid size and fail.
        QCOMPARE(paperSizeTwips(paper).value_or(QSize()), landscape ? page.transposed() : page);
    }
    // The stored layout includes the orientation, so here the landscape rows expect width and
    // height exchanged.
    QCOMPARE(storedPageSizeTwips(), page);

    ListContent list;
    list.entries = numberedEntries(7);
    // The count is kept apart from the entries and has to be set to match them.
    list.entryCount = 7;
    PrintSurface surface;
    // listInput is used in place of inputFor, which always sets Letter. The paper must come from
    // the stored layout.
    const BuildResult result =
        buildDocument(surface, flashSet(list.entries, 5), CardOptions{}, listInput(list));

    QCOMPARE(result.pageCount, 2);
    QCOMPARE(surface.pageSizeTwips(), page);
    // The grid of the backs spans the page less its margins.
    int right = 0;
    int bottom = 0;
    // Page 1 is the back, which has grid lines by default while the front has none.
    for (const SurfaceItem &item : surface.pageItems(1))
        if (item.kind == SurfaceItem::Line) {
            right = std::max(right, item.c);
            bottom = std::max(bottom, item.d);
        }
    // Five twips are allowed because the cells are whole twips: on upright A4, (11906 - 1440) / 5
    // = 2093.2 cannot be met exactly.
    QVERIFY(std::abs(right - (page.width() - 720)) <= 5);
    QVERIFY(std::abs(bottom - (page.height() - 1440)) <= 5);
}

// The surfaces measure text in real fonts, which takes a GUI application.
QTEST_MAIN(DocumentsTest)
#include "tst_documents.moc"
