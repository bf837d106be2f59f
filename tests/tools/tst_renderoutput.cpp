// The files lexicard-render writes: PDF, PNGs and the JSON "document" agree with each
// other and with the paper asked for.

#include "support/RendererRun.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Run = lexicard::test::RendererRun;

// Forwards to the shared runner. Each test passes the path of its own QTemporaryDir as home, and
// that directory also holds the files the run writes.
Run render(const QStringList &args, const QString &home)
{
    return lexicard::test::runRenderer(args, home);
}

// Runs poppler's pdfinfo on the file and returns the text after "field:" on the line that starts
// with it. A missing program, an unreadable PDF or an unknown field all give an empty string,
// which toInt() turns into 0, so a comparison with a real page count then fails. The field goes
// into the pattern unescaped and must hold no regular expression characters.
QString pdfInfo(const QString &pdf, const QString &field)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    // MultilineOption lets ^ and $ match at each line of the output instead of only at its two
    // ends. The dot does not match a line feed, so the capture stops at the end of the field's own
    // line.
    const auto m = QRegularExpression(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                      QRegularExpression::MultilineOption)
                       .match(out);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

// The text poppler reads from one page of a PDF, blanks run together.
QString pdfPageText(const QString &pdf, int page)
{
    // The same number for -f and -l limits the output to a single page, counted from 1. The final
    // "-" sends the text to standard output instead of a file beside the PDF.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page),
                                          QStringLiteral("-l"), QString::number(page), pdf,
                                          QStringLiteral("-")});
    p.waitForFinished(30000);
    // Line breaks become single spaces too, so a definition wrapped over several lines in its cell
    // can still be found as one phrase.
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

} // namespace

// Runs the renderer with a chosen set of options in a fresh temporary directory, then reads back
// its exit code, messages and files. Qt Test calls the private slots itself. A slot whose name
// ends in _data fills a table, and the slot of the same name without the ending runs once per row,
// so the two names, and the column names and types given to QFETCH, must stay in step. Positions
// and lengths in the JSON are in twips, 1440 to the inch and 20 to the point.
class TestRenderOutput : public QObject
{
    Q_OBJECT

private slots:
    void filesAgree_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("pageWidth");
        QTest::addColumn<QString>("pdfSize");
        // The two expectations are one width in two units: 12240 twips / 20 = 612 points. For A4
        // below, 11906 / 20 = 595.3, which pdfinfo shows as 595.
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
        // One run writes all three outputs, so they must describe the same set. The low resolution
        // keeps the pictures small: 1440 / 20 = 72 twips to a pixel, so Letter is 12240 / 72 = 170
        // pixels wide and A4 is 11906 / 72 = 165.4, rounded to 165. LEXICARD_SAMPLE_LIST has to
        // expand to a string literal, because QStringLiteral accepts nothing else.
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
        // Text that is not valid JSON gives an empty object here instead of an error, and so an
        // empty page list, which the check on the page count then catches.
        const QJsonObject doc =
            QJsonDocument::fromJson(jsonFile.readAll()).object()[QStringLiteral("document")].toObject();
        const int pages = doc[QStringLiteral("pages")].toArray().size();
        // With no pages at all the counts below could agree at 0, and with a single page they
        // would say little about paging.
        QVERIFY(pages > 1);
        QCOMPARE(doc[QStringLiteral("pageWidth")].toInt(), pageWidth);

        QCOMPARE(pdfInfo(pdf, QStringLiteral("Pages")).toInt(), pages);
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Page size")), pdfSize);
        // The numbers in the names are padded with zeros to three digits, so sorting by name is
        // also sorting by page.
        const QStringList pngs = QDir(pngDir).entryList({QStringLiteral("page-*.png")}, QDir::Files,
                                                        QDir::Name);
        // A failed QCOMPARE leaves the test at once, so the calls to first() below are reached
        // only with a list that is not empty.
        QCOMPARE(pngs.size(), pages);
        QCOMPARE(pngs.first(), QStringLiteral("page-001.png"));
        // 20 dpi: a page of pageWidth twips is pageWidth / 72 pixels wide.
        QCOMPARE(QImage(QDir(pngDir).filePath(pngs.first())).width(), qRound(pageWidth / 72.0));
    }

    // A flash set's PDF goes sheet by sheet, so that printing it on both sides puts each
    // back behind its front; the PNGs keep the order of the preview.
    void flashPdfAlternatesFrontsAndBacks()
    {
        QTemporaryDir tmp;
        const QString pdf = tmp.filePath(QStringLiteral("set.pdf"));
        const QString pngDir = tmp.filePath(QStringLiteral("pages"));
        // Two rows of one column put two cards on each sheet, few enough that the first four PDF
        // pages can be told apart by the words on them.
        const Run run = render({QStringLiteral("--flash"), QStringLiteral("--rows"),
                                QStringLiteral("2"), QStringLiteral("--cols"), QStringLiteral("1"),
                                QStringLiteral("--pdf"), pdf, QStringLiteral("--png"), pngDir,
                                QStringLiteral("--dpi"), QStringLiteral("10"),
                                QStringLiteral(LEXICARD_SAMPLE_LIST)},
                               tmp.path());
        QCOMPARE(run.exitCode, 0);
        // 25 fronts and 25 backs, two cards to each.
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Pages")).toInt(), 50);
        // Fronts hold two words, backs their two definitions.
        QVERIFY2(pdfPageText(pdf, 1).contains(QStringLiteral("adjective")), qPrintable(pdfPageText(pdf, 1)));
        QVERIFY2(pdfPageText(pdf, 1).contains(QStringLiteral("amphibian")), qPrintable(pdfPageText(pdf, 1)));
        // The back of page 1 has to come directly after it. Were all the fronts written first,
        // page 2 would hold the next two words instead of this definition.
        QVERIFY2(pdfPageText(pdf, 2).contains(QStringLiteral("a word that describes a noun")),
                 qPrintable(pdfPageText(pdf, 2)));
        // The second sheet repeats the pattern: page 3 is its front and page 4 its back, which
        // shows that the alternation goes on past the first pair.
        QVERIFY2(pdfPageText(pdf, 3).contains(QStringLiteral("antonym")), qPrintable(pdfPageText(pdf, 3)));
        QVERIFY2(pdfPageText(pdf, 4).contains(QStringLiteral("opposite")), qPrintable(pdfPageText(pdf, 4)));
        QCOMPARE(QDir(pngDir).entryList({QStringLiteral("page-*.png")}, QDir::Files).size(), 50);
    }

    // A card size chosen on one paper keeps its size when the paper changes: the margins
    // it gave on Letter are not used on A4.
    void storedCardSizeKeepsItsSizeOnOtherPaper_data()
    {
        QTest::addColumn<QString>("paper");
        QTest::newRow("letter") << QStringLiteral("letter");
        QTest::newRow("a4") << QStringLiteral("a4");
    }

    void storedCardSizeKeepsItsSizeOnOtherPaper()
    {
        QFETCH(QString, paper);
        QTemporaryDir tmp;
        const QString settingsFile = tmp.filePath(QStringLiteral("Lexicard.conf"));
        {
            // The inner block matters: QSettings writes its values out when it is destroyed, so
            // the file is complete before the renderer is started with it.
            QSettings store(settingsFile, QSettings::IniFormat);
            store.setValue(QStringLiteral("Margins/Card Size"), QStringLiteral("3x5in"));
            // What the Format dialog wrote for 3 × 5 in cards on Letter, in inches.
            store.setValue(QStringLiteral("Margins/Top"), QStringLiteral("1"));
            // On Letter these margins leave exactly three cards: 11 - 2 × 1 = 9 inches down, and
            // 8.5 - 2 × 1.75 = 5 inches across. A4 is 11906 twips wide, so the same side margins
            // would leave 11906 - 2 × 2520 = 6866 twips instead of the 7200 of a 5 inch card.
            store.setValue(QStringLiteral("Margins/Bottom"), QStringLiteral("1"));
            store.setValue(QStringLiteral("Margins/Left"), QStringLiteral("1.75"));
            store.setValue(QStringLiteral("Margins/Right"), QStringLiteral("1.75"));
        }
        const QString json = tmp.filePath(QStringLiteral("set.json"));
        const Run run = render({QStringLiteral("--flash"), QStringLiteral("--rows"),
                                QStringLiteral("3"), QStringLiteral("--cols"), QStringLiteral("1"),
                                QStringLiteral("--paper"), paper, QStringLiteral("--settings"),
                                settingsFile, QStringLiteral("--json"), json,
                                QStringLiteral(LEXICARD_SAMPLE_LIST)},
                               tmp.path());
        QCOMPARE(run.exitCode, 0);
        QFile file(json);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // In the JSON the fronts come before the backs, so frontPageCount is also the index of the
        // first back page.
        const QJsonObject doc = QJsonDocument::fromJson(file.readAll())
                                    .object()[QStringLiteral("document")]
                                    .toObject();
        // The first back page: its grid lines are drawn by default.
        const QJsonArray items = doc[QStringLiteral("pages")]
                                     .toArray()[doc[QStringLiteral("frontPageCount")].toInt()]
                                     .toObject()[QStringLiteral("items")]
                                     .toArray();
        QList<int> xs, ys; // where the grid lines run
        for (const QJsonValue &v : items) {
            const QJsonObject line = v.toObject();
            if (line[QStringLiteral("type")].toString() != QStringLiteral("line"))
                continue;
            // Equal x at both ends means a vertical line, whose x is a column edge. The other
            // lines are taken as horizontal, and their y is a row edge.
            if (line[QStringLiteral("x1")] == line[QStringLiteral("x2")])
                xs << line[QStringLiteral("x1")].toInt();
            else
                ys << line[QStringLiteral("y1")].toInt();
        }
        // max_element and min_element return the end iterator for an empty list, which must not be
        // dereferenced, so the test has to stop here if either direction has no lines.
        QVERIFY(!xs.isEmpty() && !ys.isEmpty());
        // 5 in across, 3 in down for each of 3 rows, within a twip of rounding.
        QVERIFY2(std::abs(*std::max_element(xs.begin(), xs.end()) -
                          *std::min_element(xs.begin(), xs.end()) - 7200) <= 2,
                 qPrintable(QString::number(*std::max_element(xs.begin(), xs.end()) -
                                            *std::min_element(xs.begin(), xs.end()))));
        // The distance between the outermost lines is the height of the whole grid, wherever the
        // margins put it: three rows of 3 × 1440 = 4320 twips make 12960. The tolerance allows one
        // twip of rounding for each row.
        QVERIFY(std::abs(*std::max_element(ys.begin(), ys.end()) -
                         *std::min_element(ys.begin(), ys.end()) - 3 * 4320) <= 3);
    }

    // Bingo cards to a sheet: the usual one, one filling the sheet with larger text, or
    // two or four smaller ones, each whole on the paper.
    void bingoCardsPerSheet_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("sheetPages");
        QTest::addColumn<int>("textSize"); // against the usual layout: -1, 0 or 1
        // All the rows ask for 8 bingo sheets, so the page count follows from the cards on a page:
        // 8 / 1 = 8, 8 / 2 = 4 and 8 / 4 = 2.
        QTest::newRow("usual") << QStringList{} << 8 << 0;
        QTest::newRow("1") << QStringList{QStringLiteral("--cards-per-sheet"), QStringLiteral("1")}
                           << 8 << 1;
        QTest::newRow("2") << QStringList{QStringLiteral("--cards-per-sheet"), QStringLiteral("2")}
                           << 4 << -1;
        QTest::newRow("4") << QStringList{QStringLiteral("--cards-per-sheet"), QStringLiteral("4")}
                           << 2 << -1;
    }

    void bingoCardsPerSheet()
    {
        QFETCH(QStringList, options);
        QFETCH(int, sheetPages);
        QFETCH(int, textSize);
        // The size most of a page's words are printed in, and the grid's lines.
        const auto pageOf = [](const QStringList &more, const QString &dir, int &pages,
                               double &size, QList<QJsonObject> &lines) {
            // Both calls write to the same set.json, so the second replaces the first. This works
            // because each call copies what it needs into its reference parameters before it
            // returns. They are references because a failing QCOMPARE or QVERIFY does a plain
            // return, which needs a lambda that returns void. Such a return leaves only the
            // lambda; the test itself goes on with the values it started from, and the failure is
            // already recorded.
            const QString json = QDir(dir).filePath(QStringLiteral("set.json"));
            const Run run = render(QStringList{QStringLiteral("--bingo"), QStringLiteral("--sheets"),
                                               QStringLiteral("8"), QStringLiteral("--seed"),
                                               QStringLiteral("3"), QStringLiteral("--paper"),
                                               QStringLiteral("letter"), QStringLiteral("--json"),
                                               json, QStringLiteral(LEXICARD_SAMPLE_LIST)} +
                                       more,
                                   dir);
            QCOMPARE(run.exitCode, 0);
            QFile file(json);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QJsonObject doc = QJsonDocument::fromJson(file.readAll())
                                        .object()[QStringLiteral("document")]
                                        .toObject();
            // Counts the front pages, not the length of the page array, so that other pages in the
            // document would not be taken for bingo sheets.
            pages = doc[QStringLiteral("frontPageCount")].toInt();
            const QJsonArray fonts = doc[QStringLiteral("fonts")].toArray();
            // Maps a font size to the number of text items printed in it on the first page. An
            // item names its font by an index into the document's fonts array, and a size not met
            // before starts at 0.
            QMap<double, int> sizes;
            for (const QJsonValue &v : doc[QStringLiteral("pages")].toArray().first().toObject()
                                           [QStringLiteral("items")]
                                               .toArray()) {
                const QJsonObject item = v.toObject();
                if (item[QStringLiteral("type")].toString() == QStringLiteral("text"))
                    ++sizes[fonts[item[QStringLiteral("font")].toInt()][QStringLiteral("size")].toDouble()];
                else if (item[QStringLiteral("type")].toString() == QStringLiteral("line"))
                    lines << item;
            }
            // Picks the size with the highest count, so a few larger or smaller texts do not
            // decide the result. With 24 items at 10 points and 5 at 30, the answer is 10. The map
            // runs from small to large and the comparison is strict, so a tie goes to the smaller
            // size.
            size = 0;
            int most = 0;
            for (auto it = sizes.cbegin(); it != sizes.cend(); ++it)
                if (it.value() > most)
                    most = it.value(), size = it.key();
        };
        QTemporaryDir tmp;
        int usualPages = 0, pages = 0;
        double usualSize = 0, size = 0;
        QList<QJsonObject> usualLines, lines;
        // The reference run, with no extra options. It uses the same seed, paper and list as the
        // second run, so a difference in text size comes from the options of the row. In the
        // "usual" row both runs are the same and must compare as 0.
        pageOf({}, tmp.path(), usualPages, usualSize, usualLines);
        pageOf(options, tmp.path(), pages, size, lines);
        QCOMPARE(usualPages, 8);
        // The number of pages also sets the number of cards expected on the first one: with 4
        // pages it is 8 / 4 = 2 cards, so 24 lines.
        QCOMPARE(pages, sheetPages);
        QCOMPARE(size < usualSize ? -1 : size > usualSize ? 1 : 0, textSize);
        // Every card whole on the Letter page, one grid of 6 + 6 lines per card.
        QCOMPARE(lines.size(), 12 * (8 / sheetPages));
        // 12240 by 15840 twips is 8.5 by 11 inches. Both ends of each line are tested, so a card
        // that reaches past any edge of the paper is caught.
        for (const QJsonObject &line : lines) {
            for (const char *x : {"x1", "x2"})
                QVERIFY(line[QLatin1String(x)].toInt() >= 0 && line[QLatin1String(x)].toInt() <= 12240);
            for (const char *y : {"y1", "y2"})
                QVERIFY(line[QLatin1String(y)].toInt() >= 0 && line[QLatin1String(y)].toInt() <= 15840);
        }
    }

    // A word that fills its cell, at its own size or shrunk, is centred on the same middle
    // line as the words beside it; it never sinks under an empty line.
    void wordsThatFillTheirCellStayCentred_data()
    {
        // More columns make narrower cells, so the same long word goes from just fitting to being
        // shrunk further and further.
        QTest::addColumn<QString>("cols");
        QTest::newRow("just fits") << QStringLiteral("6");
        QTest::newRow("shrunk") << QStringLiteral("8");
        QTest::newRow("shrunk more") << QStringLiteral("10");
    }

    void wordsThatFillTheirCellStayCentred()
    {
        QFETCH(QString, cols);
        QTemporaryDir tmp;
        const QString list = tmp.filePath(QStringLiteral("animals.dat"));
        {
            // The block closes the file, and so writes out its buffer, before the renderer is
            // asked to read it.
            QFile file(list);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Three quoted words, each followed by its quoted definition, with the long word
            // between two short ones. The file is opened without the Text flag, so the line ends
            // go out exactly as written here.
            file.write("12\r\n12\r\n3\r\n\"cat\"\r\n\"a pet\"\r\n\"hippopotamus\"\r\n"
                       "\"a big animal\"\r\n\"dog\"\r\n\"barks\"\r\n");
        }
        const QString settingsFile = tmp.filePath(QStringLiteral("Lexicard.conf"));
        // The temporary object is destroyed at the end of this statement, which writes the setting
        // to the file before the run below.
        QSettings(settingsFile, QSettings::IniFormat).setValue(QStringLiteral("Text/Shrink"),
                                                               QStringLiteral("True"));
        const QString json = tmp.filePath(QStringLiteral("set.json"));
        // With a single row all the words lie side by side, so their middles can be compared
        // directly.
        const Run run = render({QStringLiteral("--flash"), QStringLiteral("--rows"),
                                QStringLiteral("1"), QStringLiteral("--cols"), cols,
                                QStringLiteral("--settings"), settingsFile,
                                QStringLiteral("--json"), json, list},
                               tmp.path());
        QCOMPARE(run.exitCode, 0);
        QFile file(json);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject doc = QJsonDocument::fromJson(file.readAll())
                                    .object()[QStringLiteral("document")]
                                    .toObject();
        const QJsonArray fonts = doc[QStringLiteral("fonts")].toArray();
        const QJsonArray items = doc[QStringLiteral("pages")]
                                     .toArray()
                                     .first()
                                     .toObject()[QStringLiteral("items")]
                                     .toArray();
        // The middle of a line of Arial (Liberation Sans) text: 1.15 × its size below its top.
        QMap<QString, double> middles;
        for (const QJsonValue &v : items) {
            const QJsonObject item = v.toObject();
            if (item[QStringLiteral("type")].toString() != QStringLiteral("text"))
                continue;
            // A text item carries only the index of its font; the size in points is looked up in
            // the document's fonts array.
            const double points =
                fonts[item[QStringLiteral("font")].toInt()][QStringLiteral("size")].toDouble();
            // Points × 20 gives twips, and half the line height is added to the top. Text of 20
            // points at y 1000 has its middle at 1000 + 230 = 1230, and so has text of 10 points
            // at y 1115, since 1115 + 115 = 1230. Tops therefore differ between sizes while
            // middles should not.
            middles[item[QStringLiteral("text")].toString()] =
                item[QStringLiteral("y")].toInt() + 1.15 * points * 20 / 2;
        }
        // The map is keyed by the text itself, so exactly three entries are expected, one for each
        // word. A word split into different pieces would add entries.
        QCOMPARE(middles.size(), 3);
        // The tolerance of 20 twips is one point. For comparison, a whole line of 12 point text is
        // 1.15 × 12 × 20 = 276 twips high.
        QVERIFY2(std::abs(middles[QStringLiteral("hippopotamus")] - middles[QStringLiteral("cat")]) <= 20,
                 qPrintable(QStringLiteral("%1 against %2")
                                .arg(middles[QStringLiteral("hippopotamus")])
                                .arg(middles[QStringLiteral("cat")])));
    }

    // Each row breaks one rule. The test that uses these rows adds the sample list to the options,
    // so a missing list cannot be the cause of the error.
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
        QTest::newRow("cards per sheet")
            << QStringList{QStringLiteral("--cards-per-sheet"), QStringLiteral("3")};
        // Here the list added by the test is itself the mistake, since a calibration sheet is made
        // without one. An output file is named so that the run cannot fail for the lack of it.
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
        // 5 rows and 5 columns of cards need 6 + 6 = 12 grid lines.
        QTest::newRow("as stored: nothing moved") << QStringList{} << "none" << 12;
        // The option takes millimetres and the JSON gives twips: 2.5 / 25.4 × 1440 = 141.7,
        // rounded to 142, and -1 / 25.4 × 1440 = -56.7, rounded to -57.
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
        // Every row asks for 5 by 5 cards. The row with a card size nevertheless expects 3 rows of
        // 1 card, so the card size has to win over --rows and --cols.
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
        // Each front has one back. The check also makes sure that the index of the first back,
        // used below, lies inside the array.
        QVERIFY(fronts > 0 && pages.size() == 2 * fronts);
        // Holds for all the rows: whatever is done to the backs, the first front carries no
        // placement.
        QVERIFY(!pages[0].toObject().contains(QStringLiteral("placement")));
        const QJsonObject back = pages[fronts].toObject();
        const QJsonObject p = back[QStringLiteral("placement")].toObject();
        // Folds the placement into one string to compare with the table. The test with contains()
        // is needed because an absent object would read as "0 0 false" and could not be told from
        // a placement that is present but zero.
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
        // The comparison adds 1 for a line and 0 for anything else. Crop marks are line items as
        // well, so they are counted together with the grid: 6 + 12 = 18 in the last row.
        for (const QJsonValue item : back[QStringLiteral("items")].toArray())
            drawn += item.toObject()[QStringLiteral("type")].toString() == QStringLiteral("line");
        QCOMPARE(drawn, lines);
    }

    // The calibration sheet needs no word list and comes out as two pages. It does need somewhere
    // to go: without an output option the run ends with 1, the code also expected for bad options,
    // and the message names what is lacking.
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
        // The list goes last, after the options under test. The exit code 1 together with the
        // usage text marks a mistake on the command line, as opposed to the 2 expected when a file
        // cannot be written.
        const Run run = render(options + QStringList{QStringLiteral(LEXICARD_SAMPLE_LIST)}, tmp.path());
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.err.contains(QStringLiteral("Usage:")));
    }

    void unwritablePdfSaysSoAndMakesNoFile()
    {
        QTemporaryDir tmp;
        // The folder is never created, so the PDF cannot be opened for writing.
        const QString pdf = tmp.filePath(QStringLiteral("no-such-folder/set.pdf"));
        const Run run = render({QStringLiteral("--pdf"), pdf, QStringLiteral(LEXICARD_SAMPLE_LIST)},
                               tmp.path());
        // The options are valid and only the writing fails, hence 2 and not 1. The message must
        // name the file, and nothing may be left at its path.
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.err.contains(QStringLiteral("set.pdf")));
        QVERIFY(!QFile::exists(pdf));
    }
};

// Creates a QCoreApplication instead of a GUI application, so the tests need no display; QImage
// can load the PNGs without one. The moc output is included after this because the class with
// Q_OBJECT is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestRenderOutput)
#include "tst_renderoutput.moc"
