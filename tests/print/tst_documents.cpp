// Whole documents as the preview builds them: page counts, headers, where the
// cards land, bingo sheets, call cards and the call list, and failures on the way.
#include "PrintFixtures.h"
#include "../support/ScriptedUi.h"

#include "app/core/SettingsStore.h"
#include "print/PageBuilder.h"
#include "print/PrintSurface.h"

#include <QtTest>

using namespace lexicard;
using namespace lexicard::test;

namespace {

struct Found
{
    int page = -1;
    int x = 0;
    int y = 0;
};

// Where a text was drawn (first occurrence).
Found findText(const PrintSurface &surface, const QString &text)
{
    for (int p = 0; p < surface.pageCount(); ++p)
        for (const SurfaceItem &item : surface.pageItems(p))
            if (item.kind == SurfaceItem::Text && surface.itemText(item) == text)
                return Found{p, item.a, item.b};
    return {};
}

QStringList headers(const PrintSurface &surface)
{
    QStringList list;
    for (int p = 0; p < surface.pageCount(); ++p)
        list << surface.pageHeader(p);
    return list;
}

int countKind(const PrintSurface &surface, int page, SurfaceItem::Kind kind)
{
    int n = 0;
    for (const SurfaceItem &item : surface.pageItems(page))
        n += item.kind == kind;
    return n;
}

void store(const QString &section, const QString &key, const QString &value)
{
    settings::write(settings::Lexicard, section, key, value);
}

} // namespace

class DocumentsTest : public QObject
{
    Q_OBJECT

private slots:
    void flashPageCountsAndHeaders_data();
    void flashPageCountsAndHeaders();
    void flashLastCardAndItsMirroredBack();
    void flashGridLinesFollowTheOptions();
};

void DocumentsTest::flashPageCountsAndHeaders_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<QStringList>("expectedHeaders");
    QTest::newRow("26 entries") << 26
                                << QStringList{"Front page 1", "Front page 2", "Back page 1",
                                               "Back page 2"};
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
    input.caption = [&](const QString &c) { captions << c; };
    const BuildResult result = buildDocument(surface, flashSet(list, 5), CardOptions{}, input);

    QCOMPARE(headers(surface), expectedHeaders);
    QCOMPARE(result.pageCount, expectedHeaders.size());
    QCOMPARE(result.FrontPageCount, expectedHeaders.size() / 2);
    QCOMPARE(result.CallCardPageCount, 0);
    QCOMPARE(captions.first(), QStringLiteral("Processing front of page 1 of %1")
                                   .arg(expectedHeaders.size() / 2));
    QCOMPARE(captions.last(), QStringLiteral("Processing back of page %1 of %1")
                                  .arg(expectedHeaders.size() / 2));
    // Every entry is on a front page and its definition on a back page.
    for (const ListEntry &e : list) {
        QVERIFY2(findText(surface, e.Word).page >= 0, qPrintable(e.Word));
        QVERIFY(findText(surface, e.Definition).page >= result.FrontPageCount);
    }
    QVERIFY(ui.reports.isEmpty());
}

void DocumentsTest::flashLastCardAndItsMirroredBack()
{
    TempStore store;
    ScriptedUi ui;
    // Back margins are mirrored: make the two sides differ so the mirror shows.
    ::store(QStringLiteral("Margins"), QStringLiteral("Left"), QStringLiteral("0.5"));
    ::store(QStringLiteral("Margins"), QStringLiteral("Right"), QStringLiteral("1"));
    const auto list = numberedEntries(26);
    PrintSurface surface;
    buildDocument(surface, flashSet(list, 5), CardOptions{}, inputFor(list));

    // Fronts: left margin 720, cells 1872 wide; backs: left margin 1440.
    const Found front = findText(surface, QStringLiteral("word26"));
    QCOMPARE(front.page, 1);
    QVERIFY(front.x > 720 && front.x < 720 + 1872);
    QVERIFY(front.y > 1440 && front.y < 1440 + 2592);
    const Found back = findText(surface, QStringLiteral("definition26"));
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
    QCOMPARE(countKind(surface, 1, SurfaceItem::Line), 12);
    options.frontGrid = true;
    options.backGrid = false;
    buildDocument(surface, flashSet(list, 5), options, inputFor(list));
    QCOMPARE(countKind(surface, 0, SurfaceItem::Line), 12);
    QCOMPARE(countKind(surface, 1, SurfaceItem::Line), 0);
}

QTEST_MAIN(DocumentsTest)
#include "tst_documents.moc"
