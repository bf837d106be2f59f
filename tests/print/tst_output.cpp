// Files made from a document: PDF (pages, title, fonts, vectors, any script),
// PNG pages, and the JSON "document" section.
#include "support/ScriptedUi.h"
#include "PrintFixtures.h"

#include "core/Failure.h"
#include "output/Output.h"
#include "pictures/Pictures.h"
#include "print/PrintSurface.h"

#include <QJsonArray>
#include <QProcess>
#include <QtTest>

using namespace lexicard;
using namespace lexicard::test;

namespace {

// An empty result means the program is not on the PATH. init() tests for exactly that to decide
// whether to skip.
QString tool(const QString &name)
{
    return QStandardPaths::findExecutable(name);
}

// Waits up to 60 seconds for the program. On a timeout, a failed start or a non-zero exit code the
// result is "failed: " plus the error output, so a caller's check on the text fails and qPrintable
// shows the reason.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(tool(program), arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Reads one value out of pdfinfo's "Name:   value" lines: for "Pages" the line "Pages:          4"
// gives "4". The colon is part of the match, so a field name cannot match a longer one that begins
// with it. A field that is not there gives an empty string.
QString pdfField(const QString &info, const QString &field)
{
    for (const QString &line : info.split(QLatin1Char('\n')))
        if (line.startsWith(field + QLatin1Char(':')))
            return line.mid(field.size() + 1).trimmed();
    return {};
}

// Page `page` (1-based) of a PDF as poppler draws it.
QImage pdfPage(const QString &pdf, int page, int dpi)
{
    const QString base = pdf + QStringLiteral("-page");
    // With -singlefile pdftoppm writes exactly base + ".png", with no page number added. Each call
    // for the same PDF therefore replaces the picture of the call before; the image returned is
    // already in memory, so two pages can still be compared.
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                     QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                     QString::number(page), QStringLiteral("-singlefile"), pdf, base});
    // A fixed pixel format lets images from pdftoppm be compared with each other directly,
    // whatever colour type the PNG was stored in.
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// Inked pixels of one image with no ink within a pixel of them in the other, both
// ways: rasterisers round edges and base lines differently, but a glyph drawn
// elsewhere, in another shape or not at all shows here.
int inkDifference(const QImage &a, const QImage &b)
{
    // Images of different size cannot be matched pixel by pixel. The whole area of the first is
    // returned, which is far above the limits the callers set.
    if (a.size() != b.size())
        return a.width() * a.height();
    // Only pixels darker than grey 100 are ink, so the pale fringe of anti-aliasing is left out.
    // The bounds check is needed because nearInk asks about pixels one step outside the image when
    // it looks around an edge pixel.
    const auto inked = [](const QImage &image, int x, int y) {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
               qGray(image.pixel(x, y)) < 100;
    };
    const auto nearInk = [&](const QImage &image, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (inked(image, x + dx, y + dy))
                    return true;
        return false;
    };
    int differing = 0;
    // Each pixel adds 0 or 1. Ink at (10, 10) in one image and at (11, 11) in the other counts
    // nothing, as the two are neighbours; ink at (10, 10) and (12, 10) counts both pixels, one in
    // each direction.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += (inked(a, x, y) && !nearInk(b, x, y)) || (inked(b, x, y) && !nearInk(a, x, y));
    return differing;
}

// A flash document of `entries` entries, 5 × 5.
BuildResult flashDocument(PrintSurface &surface, const QList<ListEntry> &list)
{
    // 5 × 5 puts 25 cards on a page, with the fronts ahead of the backs: 26 entries give front
    // pages 1 and 2 and back pages 3 and 4, while up to 25 entries give one of each.
    return buildDocument(surface, flashSet(list, 5), CardOptions{}, inputFor(list));
}

} // namespace

// Qt Test runs each private slot as a test, once for each row of the slot's _data function where
// it has one, with init() before each run. Tests that call buildDocument create a TempStore and a
// ScriptedUi first and keep them for the whole test; those that draw straight onto a PrintSurface
// need neither.
class OutputTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void pdfPagesTitleAndEmbeddedFonts_data();
    void pdfPagesTitleAndEmbeddedFonts();
    void pdfOfNoPagesFails();
    void pdfReportsProgressAndStopsWithoutAFile();
    void unwritableFileFailsAndLeavesNothing();
    void textOfAnyScriptPrints_data();
    void textOfAnyScriptPrints();
    void wordsReadBackInEveryScript_data();
    void wordsReadBackInEveryScript();
    void madeUpBoldIsBoldEverywhere();
    void smallCjkDocumentStaysSmall();
    void pdfPageLooksLikeThePreview_data();
    void pdfPageLooksLikeThePreview();
    void blankPagesAndProgressWhenQtsEngineTakesOver();
    void fontWithoutTheScriptFallsBack_data();
    void fontWithoutTheScriptFallsBack();
    void tinyFontKeepsItsFace();
    void metafilesStayVectorsBitmapsStayImages();
    void bitmapsAreImagesOfOurWriter();
    void pngPerPage();
    void outputsMatchTheReference();
    void jsonDocument();

private:
    // One folder for the whole run, removed with the test object. Rows of a data-driven test write
    // to the same name in it, so a later row replaces the file of the row before. A test that
    // checks that a file is missing needs a name of its own or must remove the file first.
    QTemporaryDir m_dir;
};

// pdfinfo stands for the whole poppler-utils package here. QSKIP in init() skips the test about to
// run, and since init() runs before each test, without the package the whole class is skipped, PNG
// and JSON tests included.
void OutputTest::init()
{
    if (tool(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("poppler-utils is not installed");
}

void OutputTest::pdfPagesTitleAndEmbeddedFonts_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("pages");
    QTest::newRow("whole document") << 1 << 4 << 4;
    QTest::newRow("front pages") << 1 << 2 << 2;
    QTest::newRow("back pages") << 3 << 4 << 2;
    // The document has four pages, so asking for 3 to 9 must write pages 3 and 4 and not fail.
    QTest::newRow("range past the end is cut") << 3 << 9 << 2;
}

void OutputTest::pdfPagesTitleAndEmbeddedFonts()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, pages);
    TempStore store;
    ScriptedUi ui;
    PrintSurface surface;
    // 25 words fill the first front page and the 26th goes to the second; with their two backs
    // that makes four pages, the number the rows of the data function count on.
    QCOMPARE(flashDocument(surface, numberedEntries(26)).pageCount, 4);
    const QString pdf = m_dir.filePath(QStringLiteral("range.pdf"));
    writePdf(surface, pdf, QStringLiteral("Lexicard front pages copy 1"), first, last);

    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    QCOMPARE(pdfField(info, QStringLiteral("Pages")), QString::number(pages));
    QCOMPARE(pdfField(info, QStringLiteral("Title")),
             QStringLiteral("Lexicard front pages copy 1"));
    // US Letter in points. The surface measures in twips, 20 to a point, so its 12240 × 15840 page
    // comes out as 612 × 792.
    QVERIFY2(pdfField(info, QStringLiteral("Page size")).startsWith(QStringLiteral("612 x 792")),
             qPrintable(info));
    const QString fonts = run(QStringLiteral("pdffonts"), {pdf});
    QVERIFY2(fonts.contains(QStringLiteral("LiberationSans")), qPrintable(fonts));
    // The first two lines of pdffonts are the column heads and a rule; from the third on there is
    // one line per font.
    for (const QString &line : fonts.split(QLatin1Char('\n')).mid(2))
        if (!line.isEmpty())
            QVERIFY2(line.section(QLatin1Char(' '), 0, -1).contains(QStringLiteral(" yes ")),
                     qPrintable(line)); // embedded
    // The text is real text, not outlines.
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // A range that starts at page 1 holds fronts, which carry the words; one that starts at page 3
    // holds backs, which carry the definitions. Finding the right one shows that the range picked
    // the right pages and not just the right number of them.
    QVERIFY(text.contains(first == 1 ? QStringLiteral("word1") : QStringLiteral("definition1")));
}

void OutputTest::pdfOfNoPagesFails()
{
    PrintSurface surface;
    const QString pdf = m_dir.filePath(QStringLiteral("none.pdf"));
    try {
        // First 3, last 2 is a range with nothing in it. writePdf must throw before a file
        // appears, which the check after the catch confirms.
        writePdf(surface, pdf, QString(), 3, 2);
        QFAIL("an empty range was written");
    } catch (const Failure &f) {
        QCOMPARE(f.number, failure::InvalidProcedureCall);
    }
    QVERIFY(!QFile::exists(pdf));
}

void OutputTest::pdfReportsProgressAndStopsWithoutAFile()
{
    TempStore store;
    ScriptedUi ui;
    PrintSurface surface;
    flashDocument(surface, numberedEntries(26));
    // A folder of its own, because the last check lists it and expects a single file.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("progress.pdf"));
    QList<int> told;
    // The callback gets the pages done and the total, and returning false stops the writing.
    // Returning total == 4 checks the total as well: any other value would stop the run and make
    // writePdf return false.
    QVERIFY(writePdf(surface, pdf, QString(), 1, 4, [&](int done, int total) {
        told << done;
        return total == 4;
    }));
    // Four pages give five calls: one with 0 before anything is done, then one after each page.
    QCOMPARE(told, (QList<int>{0, 1, 2, 3, 4}));
    QVERIFY(QFile::exists(pdf));

    // Stopped half way: the file written before stays as it was, and no other is left.
    const QByteArray before = [&] {
        QFile f(pdf);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // The third call, with 2 pages done, returns false. writePdf then reports false, and the bytes
    // read before must still be in the file, so a stopped run may not write over the old file as
    // it goes.
    QVERIFY(!writePdf(surface, pdf, QString(), 1, 4, [](int done, int) { return done < 2; }));
    QFile after(pdf);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
    // A temporary file left behind by the stopped run would show up as a second name here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("progress.pdf")});
}

void OutputTest::unwritableFileFailsAndLeavesNothing()
{
    PrintSurface surface;
    // The parent folder is never created, so the file cannot be opened for writing. The failure
    // has to carry the access error number and name the path in its description.
    const QString pdf = m_dir.filePath(QStringLiteral("no-such-folder/out.pdf"));
    try {
        writePdf(surface, pdf, QString());
        QFAIL("a PDF was written into a folder that does not exist");
    } catch (const Failure &f) {
        QCOMPARE(f.number, failure::PathFileAccessError);
        QVERIFY(f.description.contains(pdf));
    }
    QVERIFY(!QFile::exists(pdf));
}

void OutputTest::textOfAnyScriptPrints_data()
{
    QTest::addColumn<QList<ListEntry>>("list");
    QTest::newRow("Latin, Greek, Cyrillic")
        << QList<ListEntry>{{"Ärger straße", "Ελληνικά", 0}, {"слово", "Русский", 0}};
    QTest::newRow("Arabic, shaped") << QList<ListEntry>{{"كتاب جميل", "book", 0}};
    // Noto Sans CJK has PostScript outlines: embedded as they are (CFF).
    QTest::newRow("Chinese and Japanese")
        << QList<ListEntry>{{"λέξη", "Ελληνικά", 0}, {"漢字", "かなカナ", 0}};
}

void OutputTest::textOfAnyScriptPrints()
{
    QFETCH(QList<ListEntry>, list);
    TempStore store;
    ScriptedUi ui;
    PrintSurface surface;
    flashDocument(surface, list);
    const QString pdf = m_dir.filePath(QStringLiteral("scripts.pdf"));
    writePdf(surface, pdf, QString());
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    QCOMPARE(pdfField(info, QStringLiteral("Producer")), QStringLiteral("Lexicard")); // our writer
    // Two entries fit on one front page, so there is that page and its back.
    QCOMPARE(pdfField(info, QStringLiteral("Pages")), QStringLiteral("2"));
    const QString fonts = run(QStringLiteral("pdffonts"), {pdf});
    for (const QString &line : fonts.split(QLatin1Char('\n')).mid(2))
        if (!line.isEmpty())
            QVERIFY2(line.contains(QStringLiteral(" yes ")), qPrintable(fonts)); // embedded
    // Form KC folds compatibility characters to plain ones, such as the joined shapes of Arabic
    // letters, so a reader that returns shaped letters still matches the words as typed.
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                             .normalized(QString::NormalizationForm_KC);
    // Words are looked up one at a time, so line breaks and spacing in the extracted text do not
    // matter.
    for (const ListEntry &e : list)
        for (const QString &word : (e.word + QLatin1Char(' ') + e.definition).split(QLatin1Char(' ')))
            QVERIFY2(text.contains(word), qPrintable(text));
}

void OutputTest::wordsReadBackInEveryScript_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("text");
    // Each é is typed as e plus U+0301. The test composes both sides to form C, so the PDF may
    // give back the single letter or the pair.
    const QString ecole = QStringLiteral("e\u0301cole cafe\u0301"); // accents as marks
    QTest::newRow("Latin marks, C059 (no accent of its own)") << "C059" << false << ecole;
    QTest::newRow("Latin marks, DejaVu Serif") << "DejaVu Serif" << false << ecole;
    QTest::newRow("ligatures, Noto Serif")
        << "Noto Serif" << false << QStringLiteral("office flight affluent");
    QTest::newRow("ligatures, Liberation Serif")
        << "Liberation Serif" << false << QStringLiteral("office flight");
    // Lam followed by alef is drawn as one joined glyph, yet both letters have to come back from
    // the text.
    QTest::newRow("Arabic with lam-alef, Noto Sans Arabic")
        << "Noto Sans Arabic" << false << QStringLiteral("لا سلام الكتاب");
    QTest::newRow("Arabic with lam-alef, DejaVu Sans")
        << "DejaVu Sans" << false << QStringLiteral("لا سلام الكتاب");
    QTest::newRow("Hebrew, Noto Sans Hebrew")
        << "Noto Sans Hebrew" << false << QStringLiteral("שלום עולם");
    QTest::newRow("Hebrew with points, DejaVu Sans")
        << "DejaVu Sans" << false << QStringLiteral("שָׁלוֹם");
    QTest::newRow("Devanagari conjuncts") << "Noto Sans Devanagari" << false
                                          << QStringLiteral("क्षत्रिय विद्यालय");
    QTest::newRow("Devanagari, made-up italic") << "Noto Sans Devanagari" << true
                                                << QStringLiteral("क्षत्रिय हिन्दी");
    QTest::newRow("Thai tone marks") << "Noto Sans Thai" << false << QStringLiteral("ที่นี่ น้ำ");
    // One glyph for two characters: each comes back as typed.
    QTest::newRow("CJK, shared glyphs")
        << "Noto Sans CJK JP" << false << QStringLiteral("脁朓 한十二 ⼗ 漢字");
    QTest::newRow("CJK in a Latin face") << "Liberation Sans" << false << QStringLiteral("汉字 かな");
    // From a face with plain outlines, never a coloured one the PDF cannot show.
    QTest::newRow("emoji in a Latin face") << "Liberation Sans" << false << QStringLiteral("smile 😀");
}

// The PDF's text gives back the words as typed (compared in NFC), in any script.
void OutputTest::wordsReadBackInEveryScript()
{
    QFETCH(QString, family);
    QFETCH(bool, italic);
    QFETCH(QString, text);
    PrintSurface surface;
    surface.setFont(family, 16, false, italic);
    surface.setCurrentY(1440);
    surface.paragraph(text);
    const QString pdf = m_dir.filePath(QStringLiteral("words.pdf"));
    writePdf(surface, pdf, QString());
    QCOMPARE(pdfField(run(QStringLiteral("pdfinfo"), {pdf}), QStringLiteral("Producer")),
             QStringLiteral("Lexicard"));
    // Form C and not KC on purpose of the rows: KC would turn the radical ⼗ into the ideograph 十
    // and a ligature character into its letters, and so hide a glyph mapped back to the wrong
    // character.
    const QString extracted = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                                  .normalized(QString::NormalizationForm_C);
    for (const QString &word : text.normalized(QString::NormalizationForm_C).split(QLatin1Char(' ')))
        QVERIFY2(extracted.contains(word), qPrintable(word + QStringLiteral(" not in: ") + extracted));
}

namespace {
// Counts pixels darker than mid grey. This gives an amount of ink to compare between two drawings;
// where the ink lies is the business of inkDifference.
int inkOf(const QImage &image)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 128;
    return ink;
}
} // namespace

// Bold asked of a family with no bold face: thicker in the PDF and the picture alike.
void OutputTest::madeUpBoldIsBoldEverywhere()
{
    // The second index is the output: 0 for the picture from renderPageImage, 1 for the PDF page
    // drawn by poppler.
    int ink[2][2] = {}; // [bold][pdf]
    for (const bool bold : {false, true}) {
        // A fresh surface for each weight keeps one paragraph on the page, so the ink counts
        // compare the same words in normal and bold. The PDF name is reused, which is fine because
        // its ink is counted before the next pass writes.
        PrintSurface surface;
        surface.setFont(QStringLiteral("Noto Mono"), 28, bold); // no bold face
        // Guards the premise of the test: if a real bold face were found for this family, the flag
        // would stay false and the rest would no longer test made-up bold.
        QVERIFY(surface.currentFont().madeUpBold == bold);
        surface.setCurrentY(1440);
        surface.paragraph(QStringLiteral("made-up bold"));
        const QString pdf = m_dir.filePath(QStringLiteral("bold.pdf"));
        writePdf(surface, pdf, QString());
        ink[bold][0] = inkOf(renderPageImage(surface, 0, 100));
        ink[bold][1] = inkOf(pdfPage(pdf, 1, 100));
    }
    // Bold must have over a fifth more ink in each output: with 1000 dark pixels in the normal
    // weight, bold needs at least 1201.
    for (int output = 0; output < 2; ++output)
        QVERIFY2(ink[1][output] > ink[0][output] * 6 / 5,
                 qPrintable(QStringLiteral("%1 against %2").arg(ink[1][output]).arg(ink[0][output])));
    // And the two outputs agree on how bold.
    QVERIFY(std::abs(ink[1][0] - ink[1][1]) < ink[1][0] / 10);
}

// Only the glyphs used go into the file: a few CJK words make a small PDF.
void OutputTest::smallCjkDocumentStaysSmall()
{
    TempStore store;
    ScriptedUi ui;
    const QList<ListEntry> list{{"漢字", "かんじ", 0}, {"日本", "にほん", 0}, {"学校", "がっこう", 0}};
    PrintSurface surface;
    flashDocument(surface, list);
    const QString pdf = m_dir.filePath(QStringLiteral("cjk.pdf"));
    writePdf(surface, pdf, QString());
    // The limit of 12000 bytes covers the whole file, fonts included. A complete CJK face takes
    // megabytes, so embedding one whole would break it at once.
    QVERIFY2(QFileInfo(pdf).size() < 12000, qPrintable(QString::number(QFileInfo(pdf).size())));
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (const ListEntry &e : list)
        QVERIFY2(text.contains(e.word) && text.contains(e.definition), qPrintable(text));
}

void OutputTest::pdfPageLooksLikeThePreview_data()
{
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("producer");
    QTest::newRow("upright") << false << "Lexicard";
    // Noto Sans Mono has no italic face: slanted alike in the PDF and the picture.
    QTest::newRow("a family without italics") << true << "Lexicard";
}

// Our writer places glyphs where the preview draws them: kerning, accents made of
// parts, joined Arabic letters, converted outlines, underlines, lines and the header.
void OutputTest::pdfPageLooksLikeThePreview()
{
    QFETCH(bool, italic);
    QFETCH(QString, producer);
    PrintSurface surface;
    surface.setHeader(QStringLiteral("Header of the page"));
    // One line of text for each thing that can shift a glyph. The bold field comes last and
    // defaults to false, so rows that do not need it leave it out.
    const struct
    {
        const char *family;
        double size;
        bool underline;
        QString text;
        bool bold = false;
    } texts[] = {
        {"Arial", 28, false, QStringLiteral("AVATAR Wave To Ta")},
        {"Noto Serif", 28, false, QStringLiteral("office flight affluent")}, // ligatures
        {"Noto Sans Devanagari", 20, false, QStringLiteral("क्षत्रिय हिन्दी")},
        {"Noto Mono", 20, false, QStringLiteral("made-up bold"), true},
        {"Liberation Serif", 28, true, QStringLiteral("Ärger straße Ñandú")},
        {"DejaVu Sans", 28, false, QStringLiteral("كتاب جميل Ελληνικά")},
        {"Noto Sans CJK JP", 28, false, QStringLiteral("漢字かなカナ")}, // PostScript outlines
        {"DejaVu Serif", 20, false, QStringLiteral("a paragraph long enough to wrap onto a "
                                                   "second line and then onto a third one")},
        {"Noto Sans Mono", 20, false, QStringLiteral("monospaced text")},
    };
    int y = 1440;
    for (const auto &t : texts) {
        const QString family = QString::fromLatin1(t.family);
        // The italic row of the data changes only the Noto Sans Mono sample; the other samples are
        // drawn upright in both rows.
        surface.setFont(family, t.size, t.bold,
                        italic && family == QStringLiteral("Noto Sans Mono"), t.underline);
        surface.setCurrentY(y);
        surface.setCurrentX(1440);
        surface.paragraph(t.text);
        // The next sample starts a quarter inch (360 twips) below where this one ended. Reading
        // the position back from the surface keeps samples apart even after the paragraph that
        // wraps onto several lines.
        y = surface.currentY() + 360;
    }
    // 45 twips are 2.25 points, so at 72 dpi the lines are about two pixels wide and dark enough
    // to count as ink in both images.
    surface.setPenWidth(45);
    surface.line(1440, y, 10800, y);
    surface.line(1440, y, 1440, y + 2000);
    const QString pdf = m_dir.filePath(QStringLiteral("look.pdf"));
    writePdf(surface, pdf, QString());
    QVERIFY(pdfField(run(QStringLiteral("pdfinfo"), {pdf}), QStringLiteral("Producer"))
                .startsWith(producer));

    // At 72 dpi a pixel is a point. Both images must be drawn at the same resolution, since
    // inkDifference can only match images of equal size.
    const QImage drawn = pdfPage(pdf, 1, 72);
    // A help for looking at a mismatch by eye: with DUMPLOOK set, the upright row also stores both
    // images and the PDF under /tmp. It has no part in the result.
    if (qEnvironmentVariableIsSet("DUMPLOOK") && !italic) { drawn.save("/tmp/shaping-drawn.png"); renderPageImage(surface, 0, 72).save("/tmp/shaping-preview.png"); QFile::copy(pdf, "/tmp/shaping-look.pdf"); }
    const QImage preview = renderPageImage(surface, 0, 72);
    QCOMPARE(drawn.size(), preview.size());
    int ink = 0;
    for (int py = 0; py < preview.height(); ++py)
        for (int px = 0; px < preview.width(); ++px)
            ink += qGray(preview.pixel(px, py)) < 100;
    // A floor that gives the next check something to work on: the limit there is one percent of
    // the ink, so it is at least 20 pixels. A page of 5000 dark pixels may differ in at most 49.
    QVERIFY(ink > 2000);
    QVERIFY2(inkDifference(drawn, preview) < ink / 100,
             qPrintable(QStringLiteral("%1 of %2").arg(inkDifference(drawn, preview)).arg(ink)));
}

// A page our writer does not draw itself (a metafile) hands the document to Qt's PDF
// engine from the first page: pages already let through are not asked again, blank
// pages stay blank.
void OutputTest::blankPagesAndProgressWhenQtsEngineTakesOver()
{
    QFile wmf(m_dir.filePath(QStringLiteral("takeover.wmf")));
    QVERIFY(wmf.open(QIODevice::WriteOnly));
    wmf.write(placeableWmf(1440, 720, 1440));
    wmf.close();
    for (const bool metafile : {false, true}) {
        PrintSurface surface;
        surface.setFont(QStringLiteral("Noto Sans Mono"), 14);
        surface.text(QStringLiteral("word"));
        surface.newPage();
        surface.text(QStringLiteral("definition"));
        // The metafile goes on the second surface page, which comes third in the order {1, 0, 2,
        // 0}. A text page and a blank one therefore stand before it when the document needs the
        // other engine.
        if (metafile) {
            surface.setPictureRect(1440, 2880, 2880, 3600);
            surface.picture(loadPicture(wmf.fileName()), wmf.fileName());
        }
        const QString pdf = m_dir.filePath(QStringLiteral("blank.pdf"));
        int asked = 0;
        // In this form writePdf takes a list of pages to write: numbers count from 1 and 0 stands
        // for a blank page. The callback has no arguments and here lets each page through while
        // counting the calls.
        QVERIFY(writePdf(surface, pdf, QString(), {1, 0, 2, 0}, [&] { return ++asked > 0; }));
        // One call per page written, blanks included. A restart that asked again about pages
        // already let through would push the count above 4.
        QCOMPARE(asked, 4);
        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        QCOMPARE(pdfField(info, QStringLiteral("Pages")), QStringLiteral("4"));
        // Both sides are booleans: the producer must be Qt when a metafile is present and must not
        // be Qt when there is none.
        QCOMPARE(pdfField(info, QStringLiteral("Producer")).startsWith(QStringLiteral("Qt")), metafile);
        const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY2(text.contains(QStringLiteral("word")) && text.contains(QStringLiteral("definition")),
                 qPrintable(text));
        QCOMPARE(pdfPage(pdf, 2, 20), pdfPage(pdf, 4, 20)); // both blank
        // Needed beside the check above it: two renderings that both failed would be equal as
        // well, but then page 1 would be equal too.
        QVERIFY(pdfPage(pdf, 2, 20) != pdfPage(pdf, 1, 20));

        asked = 0;
        // A stopped run leaves an existing file alone, so the finished PDF has to go before the
        // test can see that the stopped run makes none.
        QFile::remove(pdf);
        // The third call returns false, so writing stops at the third page of the list, which is
        // the metafile's page in the second pass.
        QVERIFY(!writePdf(surface, pdf, QString(), {1, 0, 2, 0}, [&] { return ++asked < 3; }));
        QCOMPARE(asked, 3);
        QVERIFY(!QFile::exists(pdf));
    }
}

void OutputTest::fontWithoutTheScriptFallsBack_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("drawnIn"); // a pattern of a font pdffonts lists
    const QString arabic = QStringLiteral("كتاب جميل");
    const QString chinese = QStringLiteral("汉字书法");
    const QString greek = QStringLiteral("λέξη ελληνική");
    // Any installed face with Arabic letters; DejaVu Sans is the one always there.
    const QString arabicFace = QStringLiteral("DejaVuSans|Noto\\w*Arabic");
    QTest::newRow("Arabic, serif italic") << "DejaVu Serif" << true << arabic << arabicFace;
    const QString chineseFace = QStringLiteral("NotoSansCJK|DroidSansFallback");
    QTest::newRow("Chinese, serif italic") << "DejaVu Serif" << true << chinese << chineseFace;
    // DejaVu Serif has Greek letters, so no fallback may happen: the italic face asked for must
    // itself be in the PDF. The Arabic and Chinese rows expect another face instead.
    QTest::newRow("Greek, serif italic") << "DejaVu Serif" << true << greek << "DejaVuSerif-Italic";
    QTest::newRow("Arabic, Liberation Sans") << "Liberation Sans" << false << arabic << arabicFace;
    QTest::newRow("Chinese, Liberation Sans") << "Liberation Sans" << false << chinese << chineseFace;
    QTest::newRow("Greek, Liberation Sans") << "Liberation Sans" << false << greek << "LiberationSans";
    // One line that needs two faces. The pattern looks for the Arabic one, and the test checks
    // each drawn piece of text against its own font.
    QTest::newRow("Latin and Arabic in one line")
        << "DejaVu Serif" << true << QStringLiteral("book كتاب") << arabicFace;
}

void OutputTest::fontWithoutTheScriptFallsBack()
{
    QFETCH(QString, family);
    QFETCH(bool, italic);
    QFETCH(QString, text);
    QFETCH(QString, drawnIn);
    PrintSurface surface;
    surface.setFont(family, 14, false, italic);
    // Measured before drawing, and compared further down with the pieces that drawing really
    // produced.
    const int width = surface.textWidth(text);
    surface.setCurrentX(1440);
    surface.setCurrentY(1440);
    surface.text(text);
    // Every character is drawn from a font that has it: no missing-glyph boxes.
    double drawnWidth = 0;
    // Each item has a single font, so text that needs a fallback ends up as several items. Their
    // widths are added up to get the width of the line.
    for (const SurfaceItem &item : surface.pageItems(0)) {
        const SurfaceFont &f = surface.font(item.font);
        // Whole code points are tested, not UTF-16 units; a character beyond U+FFFF would
        // otherwise be looked up as two halves that no font has.
        for (const char32_t c : surface.itemText(item).toUcs4())
            QVERIFY2(f.draws(c), qPrintable(f.name + QStringLiteral(" lacks U+") +
                                            QString::number(c, 16)));
        drawnWidth += f.width(surface.itemText(item));
    }
    // The measure is the width of what is drawn.
    QCOMPARE(width, qRound(drawnWidth));

    const QString pdf = m_dir.filePath(QStringLiteral("fallback.pdf"));
    writePdf(surface, pdf, QString());
    const QString fonts = run(QStringLiteral("pdffonts"), {pdf});
    QVERIFY2(fonts.contains(QRegularExpression(drawnIn)), qPrintable(fonts));
    const QString extracted = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // A box would come back as nothing.
    const QString words = extracted.normalized(QString::NormalizationForm_KC);
    for (const QString &word : text.split(QLatin1Char(' ')))
        QVERIFY2(words.contains(word), qPrintable(extracted));
}

// A font smaller than a pixel still has its glyphs: no character is sent looking for a
// fallback through every installed family (that took a minute).
void OutputTest::tinyFontKeepsItsFace()
{
    PrintSurface surface;
    surface.setFont(QStringLiteral("DejaVu Sans"), 0.1, false, false);
    surface.setCurrentX(1440);
    surface.setCurrentY(1440);
    surface.text(QStringLiteral("cat λέξη"));
    // Without an item the loop would check nothing and the test would pass for the wrong reason.
    QVERIFY(!surface.pageItems(0).empty());
    for (const SurfaceItem &item : surface.pageItems(0)) {
        const SurfaceFont &f = surface.font(item.font);
        // Both the Latin and the Greek word must stay in the family asked for, as DejaVu Sans has
        // the letters of both.
        QCOMPARE(f.name, QStringLiteral("DejaVu Sans"));
        for (const char32_t c : surface.itemText(item).toUcs4())
            QVERIFY2(f.draws(c), qPrintable(QString::number(c, 16)));
    }
}

void OutputTest::metafilesStayVectorsBitmapsStayImages()
{
    TempStore store;
    ScriptedUi ui;
    QFile wmf(m_dir.filePath(QStringLiteral("p.wmf")));
    QVERIFY(wmf.open(QIODevice::WriteOnly));
    // Width, height and units per inch: at 1440 units an inch the picture is 1 inch by half an
    // inch.
    wmf.write(placeableWmf(1440, 720, 1440));
    wmf.close();
    QImage bitmap(40, 30, QImage::Format_RGB32);
    bitmap.fill(Qt::darkGreen);
    QVERIFY(bitmap.save(m_dir.filePath(QStringLiteral("p.bmp"))));

    const QList<ListEntry> list{{"vector", wmf.fileName(), 0},
                                {"bitmap", m_dir.filePath(QStringLiteral("p.bmp")), 0}};
    PrintSurface surface;
    // PictureListKind makes the definitions of the list count as picture files, so the pictures
    // land on the back page, page 2, which is the one written below.
    buildDocument(surface, flashSet(list, 5), CardOptions{}, inputFor(list, PictureListKind));
    QVERIFY(ui.reports.isEmpty());
    const QString pdf = m_dir.filePath(QStringLiteral("pictures.pdf"));
    writePdf(surface, pdf, QString(), 2, 2);
    const QString images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    // Header, rule, then one line per image: the bitmap only.
    const QStringList rows = images.trimmed().split(QLatin1Char('\n'));
    QCOMPARE(rows.size(), 3);
    // The width and height columns of the one image are the pixels of the BMP, so it was stored at
    // its own size and not redrawn at the size of the card.
    QVERIFY2(rows[2].contains(QStringLiteral("   40    30 ")), qPrintable(rows[2]));
}

// A document with bitmaps only (the free space picture among them) stays with our
// writer: each bitmap one image object, transparency as a soft mask, drawn where the
// preview draws it.
void OutputTest::bitmapsAreImagesOfOurWriter()
{
    TempStore store;
    ScriptedUi ui;
    QImage bitmap(40, 30, QImage::Format_RGB32);
    bitmap.fill(Qt::darkGreen);
    QVERIFY(bitmap.save(m_dir.filePath(QStringLiteral("green.bmp"))));
    QImage clear(24, 24, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 12; ++x)
            clear.setPixel(x, y, qRgba(0, 0, 128, 255)); // left half dark, right half clear
    QVERIFY(clear.save(m_dir.filePath(QStringLiteral("half.png"))));
    // The same BMP is used by two entries, which is what lets the test see whether its data is
    // stored once or twice.
    const QList<ListEntry> list{{"green", m_dir.filePath(QStringLiteral("green.bmp")), 0},
                                {"half", m_dir.filePath(QStringLiteral("half.png")), 0},
                                {"again", m_dir.filePath(QStringLiteral("green.bmp")), 0}};
    PrintSurface surface;
    buildDocument(surface, flashSet(list, 5), CardOptions{}, inputFor(list, PictureListKind));
    QVERIFY(ui.reports.isEmpty());
    const QString pdf = m_dir.filePath(QStringLiteral("bitmaps.pdf"));
    writePdf(surface, pdf, QString());
    QCOMPARE(pdfField(run(QStringLiteral("pdfinfo"), {pdf}), QStringLiteral("Producer")),
             QStringLiteral("Lexicard"));
    const QStringList rows =
        run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).trimmed().split(QLatin1Char('\n'));
    // Header, rule, then per drawing: the bitmap twice (one object), the PNG and its mask.
    QCOMPARE(rows.size(), 6);
    QStringList objects; // object number of each drawing
    int masks = 0;
    // Split at single spaces, a row of pdfimages has the type in field 2, the width in field 3 and
    // the object number in field 10. The mask is tested first; of the rest, width 40 picks out the
    // BMP, and the 24 pixel wide PNG is passed over.
    for (const QString &row : rows.mid(2)) {
        const QStringList fields = row.simplified().split(QLatin1Char(' '));
        if (fields.value(2) == QStringLiteral("smask"))
            ++masks;
        else if (fields.value(3) == QStringLiteral("40"))
            objects << fields.value(10);
    }
    QCOMPARE(masks, 1);
    QCOMPARE(objects.size(), 2);
    // The same object number on both rows means that the two cards share one stored image.
    QCOMPARE(objects[0], objects[1]);
    // The pictures alone (coloured pixels as ink): grid lines are drawn finer in the preview.
    const auto pictures = [](QImage image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                const int spread = std::max({c.red(), c.green(), c.blue()}) -
                                   std::min({c.red(), c.green(), c.blue()});
                image.setPixel(x, y, spread > 60 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
            }
        return image;
    };
    // pdfPage counts pages from 1 and renderPageImage from 0, so 2 and 1 are the same page, the
    // back with the pictures.
    const QImage drawn = pictures(pdfPage(pdf, 2, 72));
    const QImage preview = pictures(renderPageImage(surface, 1, 72));
    QVERIFY(inkOf(preview) > 500);
    // Up to two percent of the coloured pixels may be out of place: with 1000 of them, fewer than
    // 20.
    QVERIFY2(inkDifference(drawn, preview) < inkOf(preview) / 50,
             qPrintable(QString::number(inkDifference(drawn, preview))));
}

void OutputTest::pngPerPage()
{
    TempStore store;
    ScriptedUi ui;
    PrintSurface surface;
    flashDocument(surface, numberedEntries(26));
    const QString folder = m_dir.filePath(QStringLiteral("pages"));
    // The folder does not exist yet, so writePngs has to create it. Numbers padded to three digits
    // keep the files in page order when sorted by name.
    writePngs(surface, folder, 48);
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    QCOMPARE(files, (QStringList{"page-001.png", "page-002.png", "page-003.png", "page-004.png"}));
    const QImage back(QDir(folder).filePath(QStringLiteral("page-003.png")));
    // 8.5 × 11 inches at 48 dpi: 8.5 × 48 = 408 and 11 × 48 = 528.
    QCOMPARE(back.size(), QSize(408, 528));
    // The back page has its grid: the top left corner of the grid is dark.
    QVERIFY(back.pixelColor(30, 48).lightness() < 230);
    QVERIFY(back.pixelColor(5, 5).lightness() > 200);
}

// A small document's PDF text, page count and one PNG page, against files made by an
// earlier version: faster drawing must not change what is drawn. With
// LEXICARD_WRITE_REFERENCE set, the test writes the files instead (commit them).
void OutputTest::outputsMatchTheReference()
{
    TempStore store;
    ScriptedUi ui;
    QList<ListEntry> list = numberedEntries(26);
    // Two of the plain entries are replaced so that the reference also covers accents, Greek,
    // Cyrillic, CJK and a definition that wraps.
    list[0] = {"Ärger straße", "Ελληνικά και русский текст", 0};
    list[1] = {"漢字", "a definition long enough to wrap onto a second and a third line", 0};
    PrintSurface surface;
    flashDocument(surface, list);
    const QString pdf = m_dir.filePath(QStringLiteral("reference.pdf"));
    writePdf(surface, pdf, QStringLiteral("reference"));
    const QString pages = pdfField(run(QStringLiteral("pdfinfo"), {pdf}), QStringLiteral("Pages"));
    // The page count goes in as the first line, so one text file holds both the count and the
    // words.
    const QString text =
        pages + QLatin1Char('\n') + run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // Index 2 is the third page, the first of the backs, where the grid and the long definitions
    // are.
    const QImage back = renderPageImage(surface, 2, 72);

    const QDir fixtures(QStringLiteral(LEXICARD_TEST_FIXTURES));
    const QString textFile = fixtures.filePath(QStringLiteral("reference-pdf.txt"));
    const QString pngFile = fixtures.filePath(QStringLiteral("reference-back.png"));
    if (qEnvironmentVariableIsSet("LEXICARD_WRITE_REFERENCE")) {
        QFile out(textFile);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text.toUtf8());
        QVERIFY(back.save(pngFile));
        // Skipping keeps a run that has just written the files from passing as a comparison with
        // them.
        QSKIP("reference written");
    }
    QFile in(textFile);
    QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(textFile));
    QCOMPARE(text, QString::fromUtf8(in.readAll()));
    const QImage expected = QImage(pngFile).convertToFormat(back.format());
    QCOMPARE(back.size(), expected.size());
    int differing = 0;
    // Greys are compared in 16 bands of 16 levels, so 16 and 31 are equal while 31 and 32 are not.
    // A slight change of shade counts only when it crosses a band edge.
    for (int y = 0; y < back.height(); ++y)
        for (int x = 0; x < back.width(); ++x)
            differing += qGray(back.pixel(x, y)) / 16 != qGray(expected.pixel(x, y)) / 16;
    // Anti-aliased edges may round differently; a moved or missing glyph does not.
    QVERIFY2(differing < 40, qPrintable(QString::number(differing)));
}

void OutputTest::jsonDocument()
{
    TempStore store;
    ScriptedUi ui;
    QFile wmf(m_dir.filePath(QStringLiteral("j.wmf")));
    QVERIFY(wmf.open(QIODevice::WriteOnly));
    wmf.write(placeableWmf(1000, 500, 1440));
    wmf.close();
    const QList<ListEntry> list{{"apple", wmf.fileName(), 0}};
    PrintSurface surface;
    const BuildResult result =
        buildDocument(surface, flashSet(list, 5), CardOptions{}, inputFor(list, PictureListKind));
    const QJsonObject json = documentJson(surface, result);

    // Sizes in the JSON are twips, 1440 to an inch: 8.5 inches are 12240 and 11 inches are 15840.
    QCOMPARE(json.value(QStringLiteral("pageWidth")).toInt(), 12240);
    QCOMPARE(json.value(QStringLiteral("pageHeight")).toInt(), 15840);
    QCOMPARE(json.value(QStringLiteral("frontPageCount")).toInt(), 1);
    QCOMPARE(json.value(QStringLiteral("callCardPageCount")).toInt(), 0);
    const QJsonArray pages = json.value(QStringLiteral("pages")).toArray();
    // One entry makes one front and its back, so pages[0] is the front and pages[1] the back.
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages[0][QStringLiteral("header")].toString(), QStringLiteral("Front page 1"));

    const QJsonObject text = pages[0][QStringLiteral("items")][0].toObject();
    QCOMPARE(text[QStringLiteral("type")].toString(), QStringLiteral("text"));
    QCOMPARE(text[QStringLiteral("text")].toString(), QStringLiteral("apple"));
    // The word must lie inside the first cell. The grid is 10800 twips wide from x = 720, so a
    // column is 2160 wide and the first ends at 2880; a row is 2592 high, from 1440 to 4032.
    QVERIFY(text[QStringLiteral("x")].toInt() > 720 && text[QStringLiteral("x")].toInt() < 2880);
    QVERIFY(text[QStringLiteral("y")].toInt() > 1440 && text[QStringLiteral("y")].toInt() < 4032);
    const QJsonObject font = text[QStringLiteral("font")].toObject();
    QCOMPARE(font, (QJsonObject{{"name", "Arial"},
                                {"size", 12},
                                {"bold", false},
                                {"italic", false},
                                {"underline", false}}));

    const QJsonArray backItems = pages[1][QStringLiteral("items")].toArray();
    // A 5 × 5 grid takes 6 lines across and 6 down. They come first in the list, so the top line
    // is item 0 and the picture is item 12.
    QCOMPARE(backItems.size(), 13); // 12 grid lines and the picture
    const QJsonObject line = backItems[0].toObject();
    QCOMPARE(line, (QJsonObject{{"type", "line"},
                                {"x1", 720},
                                {"y1", 1440},
                                {"x2", 11520},
                                {"y2", 1440},
                                {"width", 15}}));
    // Backs run from right to left so that they fall behind their fronts: column 0 moves to column
    // 4, which starts at 720 + 4 × 2160 = 9360. The 1000 × 500 picture is centred in the 2160 ×
    // 2592 cell, with (2160 − 1000) / 2 = 580 to its left and (2592 − 500) / 2 = 1046 above it.
    const QJsonObject picture = backItems[12].toObject();
    // The back of column 0 is in column 4, the picture drawn at its natural size.
    QCOMPARE(picture, (QJsonObject{{"type", "picture"},
                                   {"left", 720 + 4 * 2160 + 580},
                                   {"top", 1440 + 1046},
                                   {"right", 720 + 4 * 2160 + 1580},
                                   {"bottom", 1440 + 1546},
                                   {"file", wmf.fileName()}}));
}

// Provides main() with an application object, which fonts and images need. The moc output is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(OutputTest)
#include "tst_output.moc"
