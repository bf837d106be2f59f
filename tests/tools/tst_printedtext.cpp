// Printed text as readers and eyes get it: every script read back whole by poppler
// (pdftotext) and MuPDF (mutool), made-up styles alike in the PDF and the pictures,
// symbols found in whichever face has them, and the PDF's tagged structure.

#include "lists/ListEntry.h"
#include "lists/ListWriters.h"
#include "support/RendererRun.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace lexicard;

namespace {

// Standard output of a tool, or an empty text when it fails.
QString toolOutput(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString withoutSpaces(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// Pixels darker than mid grey.
int ink(const QImage &image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    int dark = 0;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            dark += line[x] < 128 ? 1 : 0;
    }
    return dark;
}

// Pixels dark in one picture and light in the other.
int inkApart(const QImage &a, const QImage &b)
{
    const QImage ga = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage gb = b.convertToFormat(QImage::Format_Grayscale8);
    int apart = 0;
    for (int y = 0; y < std::min(ga.height(), gb.height()); ++y) {
        const uchar *la = ga.constScanLine(y);
        const uchar *lb = gb.constScanLine(y);
        for (int x = 0; x < std::min(ga.width(), gb.width()); ++x)
            apart += ((la[x] < 128) != (lb[x] < 128)) ? 1 : 0;
    }
    return apart;
}

// Pixels that pass `wanted`, and the box around them.
template <typename Wanted>
int pixels(const QImage &image, const Wanted &wanted, QRect *box)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    *box = QRect();
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (wanted(line[x])) {
                ++n;
                *box |= QRect(x, y, 1, 1);
            }
        }
    }
    return n;
}

bool colourful(QRgb p)
{
    return std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}) > 60;
}

bool dark(QRgb p)
{
    return qGray(p) < 128;
}

// Whether two boxes are about the same (a pixel's rounding apart).
bool alike(const QRect &a, const QRect &b)
{
    return std::abs(a.left() - b.left()) <= 2 && std::abs(a.top() - b.top()) <= 2 &&
           std::abs(a.right() - b.right()) <= 2 && std::abs(a.bottom() - b.bottom()) <= 2;
}

QString described(const QRect &r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestPrintedText : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void readBack_data();
    void readBack();
    void madeUpStylesAlike_data();
    void madeUpStylesAlike();
    void taggedStructure();
    void emojiDrawnAlike();
    void missingCharacterAlike();
    void characterMapPastGlyphs();

private:
    // Renders `words` (each its own entry) with `settings` and `args`; the PDF's path.
    QString render(const QStringList &words, const QString &settings, const QStringList &args);
    // Page 1 of `pdf` as pdftoppm draws it, and as the PNG pages in `pngDir` show it.
    std::pair<QImage, QImage> firstPages(const QString &pdf, const QString &pngDir);
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPrintedText::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString TestPrintedText::render(const QStringList &words, const QString &settings,
                                const QStringList &args)
{
    QList<ListEntry> entries;
    for (const QString &w : words)
        entries << ListEntry{w, QStringLiteral("d"), 0};
    const QString list = m_dir->filePath(QStringLiteral("list.dat"));
    writeWordListFile(list, entries);
    const QString conf = m_dir->filePath(QStringLiteral("Lexicard.conf"));
    QFile file(conf);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(settings.toUtf8());
    file.close();
    const QString pdf = m_dir->filePath(QStringLiteral("set.pdf"));
    const auto run = lexicard::test::runRenderer(
        QStringList{QStringLiteral("--settings"), conf, QStringLiteral("--seed"),
                    QStringLiteral("1"), QStringLiteral("--pdf"), pdf} +
            args + QStringList{list},
        m_dir->path());
    if (run.exitCode != 0)
        qWarning("%s", qPrintable(run.err));
    return run.exitCode == 0 ? pdf : QString();
}

std::pair<QImage, QImage> TestPrintedText::firstPages(const QString &pdf, const QString &pngDir)
{
    const QString prefix = m_dir->filePath(QStringLiteral("pdfpage"));
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-f"),
                       QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                       QStringLiteral("-png"), pdf, prefix});
    // pdftoppm pads the page number to the width of the page count.
    const QStringList made = QDir(m_dir->path()).entryList({QStringLiteral("pdfpage-*.png")});
    if (made.size() != 1)
        return {};
    return {QImage(m_dir->filePath(made.first())),
            QImage(QDir(pngDir).filePath(QStringLiteral("page-001.png")))};
}

void TestPrintedText::readBack_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("font"); // the face the cards are set in
    QTest::newRow("pointed Hebrew") << QStringLiteral("שָׁלוֹם") << QStringLiteral("Arial");
    QTest::newRow("Arabic with vowel marks") << QStringLiteral("السَّلَامُ") << QStringLiteral("Arial");
    QTest::newRow("Latin marks set off their letters")
        << QStringLiteral("x\u0332y\u0332") << QStringLiteral("Arial");
    QTest::newRow("Devanagari conjuncts and vowel signs")
        << QStringLiteral("क्षत्रिय") << QStringLiteral("Arial");
    // Signs one fallback face has and the next lacks.
    QTest::newRow("a check mark, then a command sign") << QStringLiteral("✓⌘") << QStringLiteral("C059");
    QTest::newRow("a line below, then a line through")
        << QStringLiteral("x\u0332Z\u0336") << QStringLiteral("C059");
}

void TestPrintedText::readBack()
{
    QFETCH(QString, word);
    QFETCH(QString, font);
    const QString pdf = render({word, QStringLiteral("cat")},
                               QStringLiteral("[FrontFont]\nName=%1\nSize=20\n").arg(font),
                               {QStringLiteral("--flash")});
    QVERIFY(!pdf.isEmpty());
    // Poppler: the spans' own text, in the order of the characters.
    const QString poppler = toolOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY2(withoutSpaces(poppler).contains(word), qPrintable(poppler));
    // MuPDF reads the glyphs through the text map: every character has one, none is
    // lost or replaced.
    const QString mupdf = toolOutput(QStringLiteral("mutool"),
                                     {QStringLiteral("draw"), QStringLiteral("-q"), QStringLiteral("-F"),
                                      QStringLiteral("txt"), QStringLiteral("-o"), QStringLiteral("-"),
                                      pdf, QStringLiteral("1")});
    QVERIFY2(!mupdf.contains(QChar(0xFFFD)), qPrintable(mupdf));
    QString sorted = withoutSpaces(mupdf);
    for (const QChar c : word)
        QVERIFY2(sorted.contains(c), qPrintable(QStringLiteral("U+%1 missing from %2")
                                                     .arg(c.unicode(), 4, 16, QLatin1Char('0'))
                                                     .arg(mupdf)));
}

void TestPrintedText::madeUpStylesAlike_data()
{
    QTest::addColumn<QString>("style");
    // A face with no bold or italic of its own: both are made up as it is drawn.
    QTest::newRow("bold") << QStringLiteral("Bold=True\n");
    QTest::newRow("italic") << QStringLiteral("Italic=True\n");
    QTest::newRow("bold italic") << QStringLiteral("Bold=True\nItalic=True\n");
}

void TestPrintedText::madeUpStylesAlike()
{
    QFETCH(QString, style);
    QStringList words;
    for (int i = 0; i < 30; ++i)
        words << QStringLiteral("wordmark%1").arg(i);
    // A title and header in the same made-up style and size, drawn before the grid:
    // its thick lines come between them and the card words.
    const QString settings = QStringLiteral("[Lines]\nBingo%20Card=5\n"
                                            "[BingoFont]\nName=Noto Mono\nSize=14\n%1"
                                            "[BingoHeaderFont]\nName=Noto Mono\nSize=14\n%1"
                                            "[TitleFont]\nName=Noto Mono\nSize=14\n%1")
                                 .arg(style);
    const QString pngDir = m_dir->filePath(QStringLiteral("png"));
    const QString pdf = render(words, settings,
                               {QStringLiteral("--bingo"), QStringLiteral("--header"),
                                QStringLiteral("BINGO"), QStringLiteral("--title"),
                                QStringLiteral("Words"), QStringLiteral("--png"), pngDir,
                                QStringLiteral("--dpi"), QStringLiteral("96")});
    QVERIFY(!pdf.isEmpty());
    const QString prefix = m_dir->filePath(QStringLiteral("pdfpage"));
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-f"),
                       QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                       QStringLiteral("-png"), pdf, prefix});
    // pdftoppm pads the page number to the width of the page count.
    const QStringList made = QDir(m_dir->path()).entryList({QStringLiteral("pdfpage-*.png")});
    QCOMPARE(made.size(), 1);
    const QImage fromPdf(m_dir->filePath(made.first()));
    const QImage picture(QDir(pngDir).filePath(QStringLiteral("page-001.png")));
    QVERIFY(!fromPdf.isNull() && !picture.isNull());
    QCOMPARE(fromPdf.size(), picture.size());
    const int a = ink(fromPdf), b = ink(picture);
    QVERIFY(a > 0 && b > 0);
    // The same weight: the ink within a tenth; the same shapes in the same places:
    // few pixels dark in one and light in the other.
    QVERIFY2(std::abs(a - b) * 10 < std::max(a, b), qPrintable(QStringLiteral("%1 against %2").arg(a).arg(b)));
    const int apart = inkApart(fromPdf, picture);
    QVERIFY2(apart * 4 < std::max(a, b), qPrintable(QStringLiteral("%1 of %2").arg(apart).arg(a)));
}

void TestPrintedText::taggedStructure()
{
    const QString pdf = render({QStringLiteral("apple"), QStringLiteral("banana")}, QString(),
                               {QStringLiteral("--flash")});
    QVERIFY(!pdf.isEmpty());
    QVERIFY(toolOutput(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Tagged:\\s+yes"))));
    // Each card's text a paragraph of the document, in reading order.
    const QString tree = toolOutput(QStringLiteral("pdfinfo"), {QStringLiteral("-struct-text"), pdf});
    QVERIFY2(tree.contains(QStringLiteral("Document")), qPrintable(tree));
    const qsizetype apple = tree.indexOf(QStringLiteral("\"apple\""));
    const qsizetype banana = tree.indexOf(QStringLiteral("\"banana\""));
    QVERIFY2(apple >= 0 && banana > apple, qPrintable(tree));
    // Two words on the fronts, their definitions on the backs; the page headers are
    // no part of the text.
    QCOMPARE(tree.count(QRegularExpression(QStringLiteral("^\\s*P\\b"), QRegularExpression::MultilineOption)), 4);
    QVERIFY(!tree.contains(QStringLiteral("Front page")));
    // Language, metadata and the marks of a tagged document in the catalogue.
    const QString catalog = toolOutput(QStringLiteral("mutool"),
                                       {QStringLiteral("show"), pdf, QStringLiteral("trailer/Root")});
    for (const QString &key : {QStringLiteral("/MarkInfo"), QStringLiteral("/StructTreeRoot"),
                               QStringLiteral("/Lang"), QStringLiteral("/Metadata")})
        QVERIFY2(catalog.contains(key), qPrintable(catalog));
    const QString xmp = toolOutput(QStringLiteral("mutool"),
                                   {QStringLiteral("show"), pdf, QStringLiteral("trailer/Root/Metadata")});
    QVERIFY2(xmp.contains(QStringLiteral("<dc:title>")) && xmp.contains(QStringLiteral("pdfuaid:part")),
             qPrintable(xmp));
}

void TestPrintedText::emojiDrawnAlike()
{
    const QString thumb = QStringLiteral("\U0001F44D\U0001F3FD");
    const QStringList words{QStringLiteral("thumb ") + thumb, QStringLiteral("flag \U0001F1EB\U0001F1F7"),
                            QStringLiteral("family \U0001F468\u200D\U0001F469\u200D\U0001F467"),
                            QStringLiteral("again ") + thumb};
    const QString pngDir = m_dir->filePath(QStringLiteral("png"));
    const QString pdf = render(words, QStringLiteral("[FrontFont]\nName=Arial\nSize=20\n"),
                               {QStringLiteral("--flash"), QStringLiteral("--png"), pngDir,
                                QStringLiteral("--dpi"), QStringLiteral("96")});
    QVERIFY(!pdf.isEmpty());
    // One picture for each emoji, the family too; the thumb shown twice is written once.
    // (pdfimages lists each use of an image, with its object number.)
    const QString images = toolOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    QStringList uses;
    const QRegularExpression use(QStringLiteral("^\\s*\\d+\\s+\\d+\\s+image(?:\\s+\\S+){7}\\s+(\\d+)"),
                                 QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &m : use.globalMatch(images))
        uses << m.captured(1);
    QVERIFY2(uses.size() == 4, qPrintable(images));
    QCOMPARE(QSet<QString>(uses.begin(), uses.end()).size(), 3);
    // The PNG page and the PDF show them in colour, the same size in the same places.
    const auto [fromPdf, picture] = firstPages(pdf, pngDir);
    QVERIFY(!fromPdf.isNull() && !picture.isNull());
    QRect inPdf, inPicture;
    const int a = pixels(fromPdf, colourful, &inPdf), b = pixels(picture, colourful, &inPicture);
    QVERIFY2(a > 200 && b > 200, qPrintable(QStringLiteral("%1 and %2").arg(a).arg(b)));
    QVERIFY2(std::abs(a - b) * 10 < std::max(a, b), qPrintable(QStringLiteral("%1 against %2").arg(a).arg(b)));
    QVERIFY2(alike(inPdf, inPicture), qPrintable(described(inPdf) + QLatin1String(" against ") + described(inPicture)));
    // And they read back as the characters they show.
    const QString poppler = toolOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY2(poppler.contains(words[0]) && poppler.contains(words[2]), qPrintable(poppler));
}

void TestPrintedText::missingCharacterAlike()
{
    // Characters no installed face has: the box of a missing character in both.
    const QString pngDir = m_dir->filePath(QStringLiteral("png"));
    const QString pdf = render({QStringLiteral("\uE000\uE001\uE002\uE003")},
                               QStringLiteral("[FrontFont]\nName=Arial\nSize=36\n"),
                               {QStringLiteral("--flash"), QStringLiteral("--png"), pngDir,
                                QStringLiteral("--dpi"), QStringLiteral("96")});
    QVERIFY(!pdf.isEmpty());
    const auto [fromPdf, picture] = firstPages(pdf, pngDir);
    QVERIFY(!fromPdf.isNull() && !picture.isNull());
    // Thin outlines: the same ink in the same box (a pixel's rounding apart).
    QRect inPdf, inPicture;
    const int a = pixels(fromPdf, dark, &inPdf), b = pixels(picture, dark, &inPicture);
    QVERIFY2(std::abs(a - b) * 10 < std::max(a, b), qPrintable(QStringLiteral("%1 against %2").arg(a).arg(b)));
    QVERIFY2(alike(inPdf, inPicture), qPrintable(described(inPdf) + QLatin1String(" against ") + described(inPicture)));
}

void TestPrintedText::characterMapPastGlyphs()
{
    // The fixture's map gives 'n' to 'z' glyphs the font says it does not hold: those
    // letters are taken from another face, as any letter a font lacks.
    const QString fonts = m_dir->filePath(QStringLiteral("data/fonts"));
    QVERIFY(QDir().mkpath(fonts));
    QVERIFY(QFile::copy(QStringLiteral(LEXICARD_FIXTURES "/short-map.ttf"),
                        fonts + QStringLiteral("/short-map.ttf")));
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("data"))));
    const auto restore = qScopeGuard([&] {
        if (dataHome.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", dataHome);
    });
    const QStringList words{QStringLiteral("zoo"), QStringLiteral("rust"),
                            QStringLiteral("worn"), QStringLiteral("lamb")};
    const QStringList bingo{QStringLiteral("--bingo"), QStringLiteral("--bingo-rows"),
                            QStringLiteral("2"), QStringLiteral("--bingo-cols"),
                            QStringLiteral("2"), QStringLiteral("--sheets"), QStringLiteral("1")};
    const auto renderIn = [&](const QStringList &words, const QString &family, const QString &name) {
        const QString pngDir = m_dir->filePath(name);
        const QString pdf = render(words, QStringLiteral("[BingoFont]\nName=%1\nSize=60\n").arg(family),
                                   bingo + QStringList{QStringLiteral("--png"), pngDir,
                                                       QStringLiteral("--dpi"), QStringLiteral("48")});
        const QImage page(QDir(pngDir).filePath(QStringLiteral("page-001.png")));
        return std::pair(pdf, page.isNull() ? -1 : ink(page));
    };
    QElapsedTimer timer;
    timer.start();
    const QString pdf = renderIn(words, QStringLiteral("Lexicard Short Map"), QStringLiteral("mixed")).first;
    QVERIFY(!pdf.isEmpty());
    // A PDF whose codes lack widths kept pdftotext busy for minutes.
    const QString text = toolOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY2(timer.elapsed() < 20000, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
    for (const QString &word : words)
        QVERIFY2(text.contains(word), qPrintable(text));
    // The letters past the last glyph come from another face; 'a' to 'm' stay the font's.
    const QString spans = toolOutput(QStringLiteral("mutool"),
                                     {QStringLiteral("draw"), QStringLiteral("-q"), QStringLiteral("-F"),
                                      QStringLiteral("stext"), QStringLiteral("-o"), QStringLiteral("-"),
                                      pdf, QStringLiteral("1")});
    QString inShortMap, inOthers;
    const QRegularExpression font(QStringLiteral("<font name=\"([^\"]*)\"(.*?)</font>"),
                                  QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression character(QStringLiteral("<char [^>]*c=\"([^\"]*)\""));
    for (const auto &span : font.globalMatch(spans)) {
        QString &into = span.captured(1).contains(QStringLiteral("LexicardShortMap"))
                            ? inShortMap
                            : inOthers;
        for (const auto &c : character.globalMatch(span.captured(2)))
            into += c.captured(1);
    }
    for (const QChar c : QStringLiteral("zorustwn"))
        QVERIFY2(inOthers.contains(c) && !inShortMap.contains(c), qPrintable(spans));
    QVERIFY2(inShortMap.contains(QLatin1Char('l')) && inShortMap.contains(QLatin1Char('m')),
             qPrintable(spans));
    // Not blank: words of those letters alone take about as much ink as in a face that
    // has every letter.
    const QStringList past{QStringLiteral("zoo"), QStringLiteral("sty"), QStringLiteral("wry"),
                           QStringLiteral("you")};
    const int pastInk = renderIn(past, QStringLiteral("Lexicard Short Map"), QStringLiteral("past")).second;
    const int wholeInk = renderIn(past, QStringLiteral("DejaVu Sans"), QStringLiteral("whole")).second;
    QVERIFY(pastInk > 0 && wholeInk > 0);
    QVERIFY2(pastInk * 10 > wholeInk * 7, qPrintable(QStringLiteral("%1 against %2").arg(pastInk).arg(wholeInk)));
}

QTEST_GUILESS_MAIN(TestPrintedText)
#include "tst_printedtext.moc"
