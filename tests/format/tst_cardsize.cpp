// Card sizes: the names and sizes a teacher types, and the rows, columns and centring
// margins they give on a page.
#include "format/CardSize.h"

#include <QtTest>

using namespace lexicard::format;

class CardSizeTest : public QObject
{
    Q_OBJECT

private slots:
    void layoutOnPaper_data();
    void layoutOnPaper();
};

// Margins are in twips, 1440 to the inch. The longer side of a typed size lies across the page,
// whichever number comes first: 3x5in is 7200 wide and 4320 high. One column leaves 12240 - 7200 =
// 5040, so 2520 a side; three rows leave 2880, so 1440 above and below.
void CardSizeTest::layoutOnPaper_data()
{
    QTest::addColumn<QSize>("paper"); // twips
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<QList<int>>("layout"); // rows, cols, left, right, top, bottom
    const QSize letter(12240, 15840);
    const QSize a4(11906, 16838);
    QTest::newRow("letter, 3 x 5 in") << letter << "3x5in" << true
                                      << QList<int>{3, 1, 2520, 2520, 1440, 1440};
    QTest::newRow("letter, 4 x 6 in as typed") << letter << "4 × 6 in" << true
                                               << QList<int>{2, 1, 1800, 1800, 2160, 2160};
    QTest::newRow("letter, 2 x 3.5 in") << letter << "2x3.5IN" << true
                                        << QList<int>{5, 2, 1080, 1080, 720, 720};
    // Odd twips left over go to the right and bottom.
    QTest::newRow("a4, A6") << a4 << "A6" << true << QList<int>{1, 1, 2976, 2977, 4223, 4224};
    QTest::newRow("a4, A7: the 5 mm edge leaves room for 2 x 2")
        << a4 << "a7" << true << QList<int>{2, 2, 1758, 1758, 2466, 2466};
    // A number without a unit counts as millimetres, so this row and the next expect one layout.
    // 50 mm is 2835 twips; five rows take 14175 of 16838 and leave 2663, split into 1331 and 1332.
    QTest::newRow("a4, 80 x 50 mm") << a4 << "80x50" << true
                                    << QList<int>{5, 2, 1418, 1418, 1331, 1332};
    QTest::newRow("a4, 80 x 50 mm with the unit") << a4 << "80x50mm" << true
                                                  << QList<int>{5, 2, 1418, 1418, 1331, 1332};
    // Rows that must fail carry an empty list, which the slot doesn't compare.
    QTest::newRow("larger than the paper") << letter << "300x100" << false << QList<int>{};
    QTest::newRow("no size") << letter << "large" << false << QList<int>{};
    QTest::newRow("one number") << letter << "80" << false << QList<int>{};
    QTest::newRow("smaller than any card") << letter << "5x5" << false << QList<int>{};
}

void CardSizeTest::layoutOnPaper()
{
    QFETCH(QSize, paper);
    QFETCH(QString, size);
    QFETCH(bool, fits);
    QFETCH(QList<int>, layout);
    const auto card = parseCardSize(size);
    // Text that is no size doesn't reach cardLayout, so a refusal by either step ends as nullopt.
    const auto placed = card ? cardLayout(paper, *card) : std::nullopt;
    // A mismatch returns from the slot here, so placed holds a value wherever it is dereferenced
    // below.
    QCOMPARE(placed.has_value(), fits);
    if (!fits)
        return;
    QCOMPARE((QList<int>{placed->rows, placed->cols, placed->left, placed->right, placed->top,
                         placed->bottom}),
             layout);
}

QTEST_APPLESS_MAIN(CardSizeTest)
#include "tst_cardsize.moc"
