// The files lexicard-render writes: PDF, PNGs and the JSON "document" agree with each
// other and with the paper asked for.

#include "support/RendererRun.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Run = lexicard::test::RendererRun;

Run render(const QStringList &args, const QString &home)
{
    return lexicard::test::runRenderer(args, home);
}

QString pdfInfo(const QString &pdf, const QString &field)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    const auto m = QRegularExpression(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                      QRegularExpression::MultilineOption)
                       .match(out);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

} // namespace

class TestRenderOutput : public QObject
{
    Q_OBJECT

private slots:
    void filesAgree_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("pageWidth");
        QTest::addColumn<QString>("pdfSize");
        QTest::newRow("flash letter") << QStringList{QStringLiteral("--flash")} << 12240
                                      << QStringLiteral("612 x 792 pts (letter)");
        QTest::newRow("bingo a4")
            << QStringList{QStringLiteral("--bingo"), QStringLiteral("--sheets"), QStringLiteral("3"),
                           QStringLiteral("--header"), QStringLiteral("BINGO"),
                           QStringLiteral("--call-list"), QStringLiteral("--paper"),
                           QStringLiteral("A4")}
            << 11906 << QStringLiteral("595 x 842 pts (A4)");
    }

    void filesAgree()
    {
        QFETCH(QStringList, options);
        QFETCH(int, pageWidth);
        QFETCH(QString, pdfSize);
        QTemporaryDir tmp;
        const QString pdf = tmp.filePath(QStringLiteral("set.pdf"));
        const QString pngDir = tmp.filePath(QStringLiteral("pages"));
        const QString json = tmp.filePath(QStringLiteral("set.json"));
        const Run run = render(options + QStringList{QStringLiteral("--seed"), QStringLiteral("7"),
                                                     QStringLiteral("--pdf"), pdf,
                                                     QStringLiteral("--png"), pngDir,
                                                     QStringLiteral("--dpi"), QStringLiteral("20"),
                                                     QStringLiteral("--json"), json,
                                                     QStringLiteral(LEXICARD_SAMPLE_LIST)},
                               tmp.path());
        QCOMPARE(run.exitCode, 0);

        QFile jsonFile(json);
        QVERIFY(jsonFile.open(QIODevice::ReadOnly));
        const QJsonObject doc =
            QJsonDocument::fromJson(jsonFile.readAll()).object()[QStringLiteral("document")].toObject();
        const int pages = doc[QStringLiteral("pages")].toArray().size();
        QVERIFY(pages > 1);
        QCOMPARE(doc[QStringLiteral("pageWidth")].toInt(), pageWidth);

        QCOMPARE(pdfInfo(pdf, QStringLiteral("Pages")).toInt(), pages);
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Page size")), pdfSize);
        const QStringList pngs = QDir(pngDir).entryList({QStringLiteral("page-*.png")}, QDir::Files,
                                                        QDir::Name);
        QCOMPARE(pngs.size(), pages);
        QCOMPARE(pngs.first(), QStringLiteral("page-001.png"));
        // 20 dpi: a page of pageWidth twips is pageWidth / 72 pixels wide.
        QCOMPARE(QImage(QDir(pngDir).filePath(pngs.first())).width(), qRound(pageWidth / 72.0));
    }

    void badOutputOptionsAreUsageErrors_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("paper") << QStringList{QStringLiteral("--paper"), QStringLiteral("b5")};
        QTest::newRow("dpi text") << QStringList{QStringLiteral("--dpi"), QStringLiteral("many")};
        QTest::newRow("dpi huge") << QStringList{QStringLiteral("--dpi"), QStringLiteral("100000")};
        QTest::newRow("back offset beyond 10 mm")
            << QStringList{QStringLiteral("--back-offset"), QStringLiteral("11,0")};
        QTest::newRow("back offset of one number")
            << QStringList{QStringLiteral("--back-offset"), QStringLiteral("2")};
        QTest::newRow("flip") << QStringList{QStringLiteral("--flip"), QStringLiteral("sideways")};
        QTest::newRow("card size") << QStringList{QStringLiteral("--card-size"),
                                                  QStringLiteral("huge")};
        QTest::newRow("calibration with a list")
            << QStringList{QStringLiteral("--calibration"), QStringLiteral("--pdf"),
                           QStringLiteral("sheet.pdf")};
    }

    // The two-sided options reach the pages: backs moved and turned, fronts not; crop
    // marks and card sizes change the grid.
    void twoSidedAndCardOptions_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("backPlacement"); // offsetX offsetY turned, or "none"
        QTest::addColumn<int>("lines");             // on the first back page
        QTest::newRow("as stored: nothing moved") << QStringList{} << "none" << 12;
        QTest::newRow("offset")
            << QStringList{QStringLiteral("--back-offset"), QStringLiteral("2.5,-1")}
            << "142 -57 false" << 12;
        QTest::newRow("short edge")
            << QStringList{QStringLiteral("--flip"), QStringLiteral("short")} << "0 0 true" << 12;
        // 3 rows of 1 card: 4 + 2 grid lines, 2 × 2 + 4 × 2 marks.
        QTest::newRow("3 x 5 in cards with crop marks")
            << QStringList{QStringLiteral("--card-size"), QStringLiteral("3x5in"),
                           QStringLiteral("--crop-marks")}
            << "none" << 6 + 12;
    }

    void twoSidedAndCardOptions()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, backPlacement);
        QFETCH(int, lines);
        QTemporaryDir tmp;
        const QString json = tmp.filePath(QStringLiteral("set.json"));
        const Run run =
            render(options + QStringList{QStringLiteral("--rows"), QStringLiteral("5"),
                                         QStringLiteral("--cols"), QStringLiteral("5"),
                                         QStringLiteral("--paper"), QStringLiteral("letter"),
                                         QStringLiteral("--json"), json,
                                         QStringLiteral(LEXICARD_SAMPLE_LIST)},
                   tmp.path());
        QCOMPARE(run.exitCode, 0);
        QFile file(json);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject doc = QJsonDocument::fromJson(file.readAll())
                                    .object()[QStringLiteral("document")]
                                    .toObject();
        const int fronts = doc[QStringLiteral("frontPageCount")].toInt();
        const QJsonArray pages = doc[QStringLiteral("pages")].toArray();
        QVERIFY(fronts > 0 && pages.size() == 2 * fronts);
        QVERIFY(!pages[0].toObject().contains(QStringLiteral("placement")));
        const QJsonObject back = pages[fronts].toObject();
        const QJsonObject p = back[QStringLiteral("placement")].toObject();
        const QString placed =
            back.contains(QStringLiteral("placement"))
                ? QStringLiteral("%1 %2 %3")
                      .arg(p[QStringLiteral("offsetX")].toInt())
                      .arg(p[QStringLiteral("offsetY")].toInt())
                      .arg(p[QStringLiteral("turned")].toBool() ? QStringLiteral("true")
                                                                 : QStringLiteral("false"))
                : QStringLiteral("none");
        QCOMPARE(placed, backPlacement);
        int drawn = 0;
        for (const QJsonValue item : back[QStringLiteral("items")].toArray())
            drawn += item.toObject()[QStringLiteral("type")].toString() == QStringLiteral("line");
        QCOMPARE(drawn, lines);
    }

    void calibrationSheetWithoutAList()
    {
        QTemporaryDir tmp;
        const QString pdf = tmp.filePath(QStringLiteral("sheet.pdf"));
        const Run run = render({QStringLiteral("--calibration"), QStringLiteral("--flip"),
                                QStringLiteral("short"), QStringLiteral("--pdf"), pdf},
                               tmp.path());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("2"));
        const Run noOutput = render({QStringLiteral("--calibration")}, tmp.path());
        QCOMPARE(noOutput.exitCode, 1);
        QVERIFY(noOutput.err.contains(QStringLiteral("--calibration needs --pdf or --png")));
    }

    void badOutputOptionsAreUsageErrors()
    {
        QFETCH(QStringList, options);
        QTemporaryDir tmp;
        const Run run = render(options + QStringList{QStringLiteral(LEXICARD_SAMPLE_LIST)}, tmp.path());
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.err.contains(QStringLiteral("Usage:")));
    }

    void unwritablePdfSaysSoAndMakesNoFile()
    {
        QTemporaryDir tmp;
        const QString pdf = tmp.filePath(QStringLiteral("no-such-folder/set.pdf"));
        const Run run = render({QStringLiteral("--pdf"), pdf, QStringLiteral(LEXICARD_SAMPLE_LIST)},
                               tmp.path());
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.err.contains(QStringLiteral("set.pdf")));
        QVERIFY(!QFile::exists(pdf));
    }
};

QTEST_GUILESS_MAIN(TestRenderOutput)
#include "tst_renderoutput.moc"
