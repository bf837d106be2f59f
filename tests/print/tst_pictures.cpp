// Every picture kind loads with its natural size and draws; broken files fail
// with a description and never crash.
#include "PrintFixtures.h"

#include "pictures/Pictures.h"
#include "pictures/Wmf.h"
#include "support/HostileFiles.h"

#include <QBuffer>
#include <QPainter>
#include <QRandomGenerator>
#include <QXmlStreamReader>
#include <QtTest>

using namespace lexicard;
using namespace lexicard::test;

namespace {

// The image is written through a QBuffer, so no file is needed. An image that cannot be encoded
// ends the whole run with qFatal, since each test built on those bytes would mean nothing.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        qFatal("cannot encode %s", format);
    return bytes;
}

QImage solid(QSize size, QColor colour, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(size, format);
    image.fill(colour);
    return image;
}

// Callers patch and cut these bytes at fixed offsets: a 14-byte file header, then a 40-byte bitmap
// header with the width at offset 18, the height at 22 and the bits per pixel at 28. The 30 × 20
// pixels take 20 rows of 92 bytes, because 90 bytes are padded to a multiple of four.
QByteArray bmpBytes()
{
    return encoded(solid(QSize(30, 20), Qt::green).convertToFormat(QImage::Format_RGB888), "BMP");
}

QByteArray icoBytes()
{
    return encoded(solid(QSize(32, 32), Qt::green, QImage::Format_ARGB32), "ICO");
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture");
    return file.readAll();
}

// The small placeable metafile with `record` (function, then parameter bytes) drawn
// before its end.
QByteArray wmfWith(quint16 function, const QByteArray &parameters)
{
    const QByteArray wmf = placeableWmf(1000, 500, 1440);
    QByteArray head(6, 0);
    // A record starts with its own length in 16-bit words, counting the three words of this head.
    // 16 parameter bytes give 3 + 8 = 11. The division drops an odd byte, so `parameters` must
    // have an even length.
    qToLittleEndian<quint32>(quint32(3 + parameters.size() / 2), head.data());
    qToLittleEndian<quint16>(function, head.data() + 4);
    // The last six bytes are the end record, so the new record goes in just before them. The
    // metafile's own header is left as it was and does not count the added record.
    return wmf.left(wmf.size() - 6) + head + parameters + wmf.right(6);
}

// A 1 × 1 bitmap header of `bits` bits counting `colours` palette entries, and its pixel.
QByteArray dibBytes(int bits, quint32 colours)
{
    // 40 bytes of header and one pixel row, padded to four bytes. No palette follows, whatever
    // `colours` says, so a caller that wants a consistent bitmap has to add the missing bytes
    // itself.
    QByteArray dib(40 + 4, 0);
    qToLittleEndian<quint32>(40, dib.data());
    qToLittleEndian<qint32>(1, dib.data() + 4);
    qToLittleEndian<qint32>(1, dib.data() + 8);
    qToLittleEndian<quint16>(1, dib.data() + 12);
    qToLittleEndian<quint16>(quint16(bits), dib.data() + 14);
    qToLittleEndian<quint32>(colours, dib.data() + 32);
    return dib;
}

// The colour in the middle of the picture drawn into a 100 × 100 image.
QColor middleColour(const Picture &picture)
{
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The box runs from 10 to 90 both ways, so the pixel read below lies at its centre, away from
    // edges that scaling may blend with the white around them. The damage test calls this only to
    // make the picture draw.
    picture.draw(painter, QRectF(10, 10, 80, 80));
    painter.end();
    return image.pixelColor(50, 50);
}

// A 600 × 400 picture with smooth and sharp parts: a gradient, a disc, one-pixel
// stripes, and alpha that falls from opaque to clear across it.
QImage testPattern(QImage::Format format)
{
    QImage image(600, 400, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool disc = (x - 300) * (x - 300) + (y - 200) * (y - 200) < 120 * 120;
            // -1 stands for "no stripe", because 0 is a real value: the black columns. The disc
            // ends at row 320 and the stripes start at row 351, so the two never overlap.
            const int stripe = y > 350 ? (x % 2) * 255 : -1;
            QColor colour = disc          ? QColor(220, 20, 40)
                            : stripe >= 0 ? QColor(stripe, stripe, stripe)
                                          : QColor(x * 255 / 599, y * 255 / 399, 128);
            // Alpha falls from 255 in the first column to 0 in the last. In column 300 it is 255 -
            // 127 = 128.
            colour.setAlpha(255 - x * 255 / 599);
            image.setPixelColor(x, y, colour);
        }
    }
    return image.convertToFormat(format);
}

} // namespace

// Qt Test calls each `_data` slot first and then runs the slot of the same name once for each row,
// which reads its columns by name with QFETCH. A column renamed in one place must be renamed in
// the other. Loading reports trouble by throwing `Failure`, so the tests check its number and
// description.
class PicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void naturalSizes_data();
    void naturalSizes();
    void brokenFilesFail_data();
    void brokenFilesFail();
    void notAFile_data();
    void notAFile();
    void damagedBytesNeverCrash_data();
    void damagedBytesNeverCrash();
    void metafileDrawingKeepsItsPlaceInTheBox();
    void cacheLoadsOnceAndRemembersFailures();
    void freeSpacePicture();
    void drawingsNeverOpenOtherFiles();
    void drawingsReferringToAPipeNeverWait_data();
    void drawingsReferringToAPipeNeverWait();
    void picturesInsideDrawingsKeepWithinTheBudget();
    void drawingsStayInTheirCell();
    void metafileTextIsEscaped();
    void largeBitmapsAreKeptSmaller();
    void largePngsAreReducedFaithfully_data();
    void largePngsAreReducedFaithfully();
};

// Sizes are in twips, 1440 to the inch. Bitmaps count 15 twips a pixel, so 30 × 20 pixels give 450
// × 300. A metafile's units are divided by its units per inch: 576 units at 576 per inch make one
// inch, 1440 twips.
void PicturesTest::naturalSizes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QSize>("natural");
    QTest::addColumn<QColor>("colour");

    const QByteArray bmp = bmpBytes();
    QByteArray cur = icoBytes();
    cur[2] = 2; // the same directory with the cursor type
    QTest::newRow("BMP") << bmp << "bmp" << QSize(450, 300) << QColor(Qt::green);
    QTest::newRow("DIB with file header") << bmp << "dib" << QSize(450, 300) << QColor(Qt::green);
    // Without its first 14 bytes the bitmap starts directly at its bitmap header, the form a DIB
    // has in memory. It has to load under both suffixes, with the same size as the complete file.
    QTest::newRow("DIB without file header")
        << bmp.mid(14) << "dib" << QSize(450, 300) << QColor(Qt::green);
    QTest::newRow("headerless bitmap named .bmp")
        << bmp.mid(14) << "bmp" << QSize(450, 300) << QColor(Qt::green);
    QTest::newRow("ICO") << icoBytes() << "ico" << QSize(480, 480) << QColor(Qt::green);
    QTest::newRow("CUR") << cur << "cur" << QSize(480, 480) << QColor(Qt::green);
    QTest::newRow("PNG") << encoded(solid(QSize(8, 4), Qt::green), "PNG") << "png" << QSize(120, 60)
                         << QColor(Qt::green);
    QTest::newRow("JPEG") << encoded(solid(QSize(16, 8), Qt::white), "JPEG") << "jpg"
                          << QSize(240, 120) << QColor(Qt::white);
    QTest::newRow("GIF") << fileBytes(QStringLiteral(LEXICARD_TEST_FIXTURES "/small.gif")) << "gif"
                         << QSize(60, 45) << QColor(Qt::blue);
    // The suffix here contradicts the content, and the content must win. The last row does the
    // same with a metafile.
    QTest::newRow("PNG named .bmp") << encoded(solid(QSize(8, 4), Qt::green), "PNG") << "bmp"
                                    << QSize(120, 60) << QColor(Qt::green);
    QTest::newRow("SVG") << QByteArray(
                                "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='30'>"
                                "<rect width='40' height='30' fill='#0000ff'/></svg>")
                         << "svg" << QSize(600, 450) << QColor(Qt::blue);
    QTest::newRow("placeable WMF, 1440 units per inch")
        << placeableWmf(2880, 720, 1440) << "wmf" << QSize(2880, 720) << QColor(Qt::red);
    QTest::newRow("placeable WMF, 576 units per inch")
        << placeableWmf(576, 288, 576) << "wmf" << QSize(1440, 720) << QColor(Qt::red);
    QTest::newRow("placeable WMF with text") << placeableWmf(2880, 1440, 1440, -1, -1, "Lexicard")
                                             << "wmf" << QSize(2880, 1440) << QColor(Qt::red);
    QTest::newRow("placeable WMF named .bmp")
        << placeableWmf(1000, 500, 1440) << "bmp" << QSize(1000, 500) << QColor(Qt::red);
}

void PicturesTest::naturalSizes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, suffix);
    QFETCH(QSize, natural);
    QFETCH(QColor, colour);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.") + suffix);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing writes out what QFile still holds in its buffer. The loader opens the file by its
    // path and could otherwise find it short or empty.
    file.close();

    const PicturePtr picture = loadPicture(path);
    QCOMPARE(picture->naturalSizeTwips(), natural);
    const QColor drawn = middleColour(*picture);
    // Up to 23 steps of difference are allowed in each channel, because JPEG is lossy and the
    // picture is scaled to the box before its pixel is read.
    QVERIFY2(std::abs(drawn.red() - colour.red()) < 24 &&
                 std::abs(drawn.green() - colour.green()) < 24 &&
                 std::abs(drawn.blue() - colour.blue()) < 24,
             qPrintable(drawn.name()));
    // The image has one pixel for every 15 twips. Dividing a QSize rounds to the nearest whole
    // number, so the metafile of 1000 × 500 twips must give 67 × 33 pixels.
    QCOMPARE(picture->toImage().size(), natural / 15);
}

void PicturesTest::brokenFilesFail_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("why"); // in the description; empty: not checked

    const QByteArray wmf = placeableWmf(1000, 500, 1440);
    // Bytes 14 and 15 of the placeable header hold the units per inch. The natural size comes from
    // dividing by that number, so zero has to be refused before the division.
    QByteArray noUnits = wmf;
    noUnits[14] = 0;
    noUnits[15] = 0;
    // The first record starts after 22 bytes of placeable header and 18 of standard metafile
    // header. Its length is little-endian, so changing the lowest byte to 0xF0 makes it claim at
    // least 240 words, or 480 bytes.
    QByteArray recordTooLong = wmf;
    recordTooLong[22 + 18] = char(0xF0); // first record claims more words than the file has
    // The end record is taken off first so that the polygon comes before it and is reached. At
    // four bytes a point, 100 points need 400 bytes, while the whole record has eight.
    QByteArray polygonOverrun = wmf.left(wmf.size() - 6);
    // a polygon record of 4 words that says it holds 100 points, then the end record
    polygonOverrun += QByteArray::fromHex("0400000024036400") + QByteArray::fromHex("030000000000");
    // The width is little-endian, so the bytes FF 7F 00 00 make 32,767 pixels. At three bytes a
    // pixel and 20 rows that needs almost 2 MB, but only 1,840 bytes of pixels are there.
    QByteArray dibTooBig = bmpBytes();
    dibTooBig[18] = char(0xFF); // width 0x..FF: far more pixels than the file holds
    dibTooBig[19] = char(0x7F);

    QTest::newRow("empty") << QByteArray() << "bmp" << failure::InvalidPicture << "";
    QTest::newRow("text named .bmp")
        << QByteArray("not a picture at all") << "bmp" << failure::InvalidPicture << "";
    QTest::newRow("text named .wmf")
        << QByteArray("not a metafile, honestly") << "wmf" << failure::InvalidPicture << "";
    // 100 bytes leave both headers whole and 46 bytes of pixels, half of the first row. The
    // failure must therefore come from the pixels and not from an unreadable header.
    QTest::newRow("bitmap cut short")
        << bmpBytes().left(100) << "bmp" << failure::InvalidPicture << "";
    QTest::newRow("bitmap wider than its bits")
        << dibTooBig << "bmp" << failure::InvalidPicture << "";
    QTest::newRow("metafile without units per inch")
        << noUnits << "wmf" << failure::InvalidPicture << "";
    QTest::newRow("metafile record past the end")
        << recordTooLong << "wmf" << failure::InvalidPicture << "";
    QTest::newRow("metafile without end record")
        << wmf.left(wmf.size() - 6) << "wmf" << failure::InvalidPicture << "";
    QTest::newRow("metafile polygon with more points than bytes")
        << polygonOverrun << "wmf" << failure::InvalidPicture << "";
    QTest::newRow("SVG that is not")
        << QByteArray("<svg><unclosed") << "svg" << failure::InvalidPicture << "";

    // The metafile library reads a bitmap from these records and allocates what the
    // bitmap's header asks for: a palette of billions of colours, or a header read
    // from nothing when the record ends where its bitmap should start.
    const QByteArray stretchParameters(2 * 10, 0);
    // A 24-bit bitmap needs no palette, yet the colour count is still a number to check:
    // 0xFFFFFFFF entries of four bytes would be about 16 GB.
    QTest::newRow("metafile 24-bit bitmap claiming billions of colours")
        << wmfWith(0x0B41, stretchParameters + dibBytes(24, 0xFFFFFFFF)) << "wmf"
        << failure::InvalidPicture << "impossible palette";
    // Eight parameter words and the three of the head make the 11 words, which leaves no byte for
    // the bitmap header that a reader would look for next.
    QTest::newRow("metafile bitmap blit of 11 words")
        << wmfWith(0x0940, QByteArray(2 * 8, 0)) << "wmf" << failure::InvalidPicture << "cut short";
    // The second and third of the nine parameter words are 65,535, against a bitmap one row high.
    // The four bytes at the end make room for the single palette entry beside the pixel row, so
    // the palette is in order and the size is what has to be refused.
    QTest::newRow("metafile bitmap to device larger than its header")
        << wmfWith(0x0d33, QByteArray::fromHex("0000FFFFFFFF000000000000000000000000") +
                               dibBytes(8, 1) + QByteArray(4, 0))
        << "wmf" << failure::InvalidPicture << "impossible size";
    // Sizes that overflow when multiplied out before they are checked.
    QByteArray hugeBitmap = bmpBytes();
    // Width, height and bits per pixel are raised together. At four bytes a pixel the product is
    // just under 2^64, more than a signed 64-bit number holds, so the limit has to be applied
    // before multiplying everything out.
    qToLittleEndian<qint32>(0x7FFFFFFF, hugeBitmap.data() + 18);
    qToLittleEndian<qint32>(0x7FFFFFFF, hugeBitmap.data() + 22);
    qToLittleEndian<quint16>(32, hugeBitmap.data() + 28);
    QTest::newRow("bitmap of 2^31 × 2^31 pixels")
        << hugeBitmap << "bmp" << failure::InvalidPicture << "too large";
    // A PNG large enough to be decoded straight into a smaller picture.
    const QByteArray png = encoded(solid(QSize(1500, 1400), Qt::blue), "PNG");
    // The compressed data starts right after the four letters of the chunk's type. Both damaged
    // files are spoiled 40 bytes into it, so the image header is intact and decoding has already
    // begun when the trouble shows.
    const qsizetype data = png.indexOf("IDAT") + 4;
    QByteArray damagedPng = png;
    // XOR with a value other than zero changes the byte whatever it was. Writing a fixed value
    // could by chance leave it the same.
    damagedPng[data + 40] = char(damagedPng[data + 40] ^ 0x55);
    QTest::newRow("large PNG cut short")
        << png.left(data + 40) << "png" << failure::InvalidPicture << "cut short";
    QTest::newRow("large PNG with damaged data")
        << damagedPng << "png" << failure::InvalidPicture << "damaged";
    // At 15 twips a pixel the width would be 3,000,000,000 twips, above the 2,147,483,647 that an
    // int in a QSize can hold.
    QTest::newRow("SVG of 200 million pixels across")
        << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='200000000' height='10'/>")
        << "svg" << failure::InvalidPicture << "no usable size";
}

void PicturesTest::brokenFilesFail()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, suffix);
    QFETCH(int, number);
    QFETCH(QString, why);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.") + suffix);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // Only `Failure` is caught. An exception of another type, such as one from a failed
    // allocation, leaves the slot and fails the test, so a file refused in the wrong way does not
    // pass.
    try {
        loadPicture(path);
        QFAIL("a broken picture loaded");
    } catch (const Failure &f) {
        QCOMPARE(f.number, number);
        QVERIFY2(f.description.contains(path), qPrintable(f.description));
        QVERIFY2(f.description.contains(why), qPrintable(f.description));
    }
}

void PicturesTest::notAFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("why");
    QTest::newRow("missing") << "missing" << failure::FileNotFound << "File not found";
    QTest::newRow("folder") << "folder" << failure::PathFileAccessError << "a folder, not a file";
    QTest::newRow("named pipe") << "fifo" << failure::PathFileAccessError
                                << "a named pipe, not a regular file";
    QTest::newRow("link to itself")
        << "loop" << failure::PathFileAccessError << "Too many levels of symbolic links";
}

void PicturesTest::notAFile()
{
    QFETCH(QString, kind);
    QFETCH(int, number);
    QFETCH(QString, why);
    QTemporaryDir dir;
    const QString path = dir.filePath(kind + QStringLiteral(".bmp"));
    // `kind` names the file and also selects what is created under that name. "missing" matches no
    // branch, so nothing exists at the path.
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(kind + QStringLiteral(".bmp")));
    else if (kind == QLatin1String("fifo"))
        QVERIFY(makeFifo(path));
    else if (kind == QLatin1String("loop"))
        QVERIFY(makeLinkLoop(path));
    // The failure is carried out of the lambda and checked afterwards, because a QVERIFY inside
    // would leave only the lambda. If the load throws nothing, this stays empty and the check
    // after the call fails.
    std::optional<Failure> failed;
    QVERIFY(endsWithoutWaiting(path, [&] {
        try {
            loadPicture(path);
        } catch (const Failure &f) {
            failed = f;
        }
    }));
    QVERIFY(failed);
    QCOMPARE(failed->number, number);
    QVERIFY2(failed->description.contains(why), qPrintable(failed->description));
}

void PicturesTest::damagedBytesNeverCrash_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("metafile") << placeableWmf(1000, 500, 1440) << "wmf";
    QTest::newRow("metafile with text")
        << placeableWmf(1000, 500, 1440, -1, -1, "Damaged") << "wmf";
    QTest::newRow("bitmap") << bmpBytes() << "bmp";
    QTest::newRow("icon") << icoBytes() << "ico";
    // 1800 × 1200 is 2.16 million pixels, above the roughly 2 million a bitmap may keep. The
    // damage therefore reaches the code that reduces a PNG while decoding it, which the small
    // pictures do not.
    QTest::newRow("large PNG, decoded smaller")
        << encoded(testPattern(QImage::Format_ARGB32).scaled(1800, 1200), "PNG") << "png";
}

void PicturesTest::damagedBytesNeverCrash()
{
    QFETCH(QByteArray, original);
    QFETCH(QString, suffix);
    // The fixed seed gives the same damage on each run, so a round that fails can be repeated.
    QRandomGenerator random(20240601);
    int failed = 0;
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes = original;
        // One to six bytes are overwritten. A new value may equal the old one, or two changes may
        // hit the same place, so a round can leave the bytes as they were.
        const int changes = 1 + random.bounded(6);
        for (int c = 0; c < changes; ++c)
            bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
        // Every fifth round, 60 of the 300, also cuts the bytes to a random length from 0 to one
        // less than the whole, so even empty input can occur.
        if (round % 5 == 0)
            bytes.truncate(random.bounded(int(bytes.size())));
        // Both outcomes are accepted. Damaged bytes may still load, but then the picture must have
        // a usable size and survive being drawn; otherwise a `Failure` with a description must
        // come out.
        try {
            const PicturePtr p = pictureFromBytes(bytes, suffix, QStringLiteral("damaged"));
            QVERIFY(!p->naturalSizeTwips().isEmpty());
            middleColour(*p);
        } catch (const Failure &f) {
            QVERIFY(!f.description.isEmpty());
            ++failed;
        }
    }
    // If no round failed, the damage would have reached nothing that the loader checks, and the
    // test would prove little.
    QVERIFY(failed > 0);
}

void PicturesTest::metafileDrawingKeepsItsPlaceInTheBox()
{
    // The rectangle covers the left half of the box only: it must not be stretched.
    const PicturePtr p = pictureFromBytes(placeableWmf(2000, 1000, 1440, 1000, 1000),
                                          QStringLiteral("wmf"), QStringLiteral("half"));
    QCOMPARE(p->naturalSizeTwips(), QSize(2000, 1000));
    // The image has the picture's 2:1 shape at a tenth of its units, so the rectangle of 1000 ×
    // 1000 units should fill columns 0 to 99. The two pixels read below are the centres of the
    // halves.
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    p->draw(painter, QRectF(0, 0, 200, 100));
    painter.end();
    QCOMPARE(image.pixelColor(50, 50), QColor(Qt::red));
    QCOMPARE(image.pixelColor(150, 50), QColor(Qt::white));
}

void PicturesTest::cacheLoadsOnceAndRemembersFailures()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.bmp"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bmpBytes());
    file.close();
    PictureCache cache;
    const PicturePtr first = cache.load(path);
    // This compares pointers, not pixels: the second call must return the very same picture
    // object.
    QCOMPARE(cache.load(path), first);

    const QString missing = dir.filePath(QStringLiteral("missing.bmp"));
    // The first attempt meets the missing file, the second asks again after the cache has seen it
    // fail. Both must throw the same number and name the path.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            cache.load(missing);
            QFAIL("a missing file loaded");
        } catch (const Failure &f) {
            QCOMPARE(f.number, failure::FileNotFound);
            QVERIFY(f.description.contains(missing));
        }
    }
}

void PicturesTest::freeSpacePicture()
{
    // The namespace is needed: inside this slot the plain name finds the slot itself, which hides
    // the function.
    const PicturePtr free = lexicard::freeSpacePicture();
    QCOMPARE(free->naturalSizeTwips(), QSize(1335, 375));
    const QImage image = free->toImage();
    QCOMPARE(image.size(), QSize(89, 25));
    // Black letters on white.
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
    // Row 12 is the middle of the 25 rows and so crosses the letters. Each comparison adds 0 or 1,
    // and more than 10 of the 89 pixels must be dark.
    int dark = 0;
    for (int x = 0; x < image.width(); ++x)
        dark += image.pixelColor(x, 12).lightness() < 64;
    QVERIFY(dark > 10);
}

// An image an SVG drawing names by address is never opened (a named pipe kept the
// renderer waiting for ever); one held in the drawing itself is drawn.
void PicturesTest::drawingsNeverOpenOtherFiles()
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.png"));
    QVERIFY(makeFifo(fifo));
    PicturePtr picture;
    // Opening a named pipe to read blocks until something opens it to write, so a renderer that
    // followed the address would hang here. The pixel checked afterwards is the one that turns red
    // when the image is held inside the drawing.
    QVERIFY(endsWithoutWaiting(fifo, [&] {
        picture = pictureFromBytes(svgWithImage(fifo), QStringLiteral("svg"), QStringLiteral("p"));
    }));
    QVERIFY(picture);
    QCOMPARE(picture->toImage().pixelColor(20, 20), QColor(Qt::white));

    const QByteArray red = "data:image/png;base64," + encoded([] {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        return image;
    }(), "PNG").toBase64();
    const PicturePtr inside = pictureFromBytes(svgWithImage(QString::fromLatin1(red)),
                                               QStringLiteral("svg"), QStringLiteral("p"));
    QCOMPARE(inside->toImage().pixelColor(20, 20), QColor(Qt::red));

    // The limits of other markup hold for drawings too.
    for (const QByteArray &svg :
         {"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\">" +
              nestedElements(300, "", "g") + "</svg>",
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"" +
              manyAttributes(300) + "/>"}) {
        // One drawing nests 300 `g` elements and the other carries 300 attributes on a single
        // element. Each must be refused as an invalid picture.
        try {
            pictureFromBytes(svg, QStringLiteral("svg"), QStringLiteral("deep"));
            QFAIL("a hostile drawing loaded");
        } catch (const Failure &f) {
            QCOMPARE(f.number, failure::InvalidPicture);
        }
    }
}

// Every other way a drawing can name a file: the renderer opens none of them (it opened
// the style sheet of a processing instruction, and a drawing held as an image read its
// own images unchecked), and the drawing still draws, its references inside itself too.
void PicturesTest::drawingsReferringToAPipeNeverWait_data()
{
    QTest::addColumn<QByteArray>("head"); // before the <svg> element
    QTest::addColumn<QByteArray>("body"); // inside it, after a red square; PIPE is the pipe
    QTest::addColumn<bool>("held");       // the drawing is held as an image by another

    // The quote is left open on purpose, so that a row can add a fragment such as `#a` before
    // closing it.
    const QByteArray xlink = "xlink:href=\"PIPE";
    QTest::newRow("use of another file") << QByteArray() << "<use " + xlink + "#a\"/>" << false;
    QTest::newRow("use, plain href")
        << QByteArray() << QByteArray("<use href=\"PIPE#a\"/>") << false;
    // The blue square covers the red one, and the `use` paints red over it again. If references
    // inside the drawing were dropped together with the outside ones, the middle would stay blue.
    QTest::newRow("use inside the drawing")
        << QByteArray()
        << QByteArray("<defs><rect id=\"r\" width=\"40\" height=\"40\" fill=\"red\"/></defs>"
                      "<rect width=\"40\" height=\"40\" fill=\"blue\"/><use xlink:href=\"#r\"/>")
        << false;
    // The shapes that refer to the pipe are small and sit in the corner: 9 of 40 units reach only
    // pixel 28 of the test image. However such a shape is painted, the middle still shows the red
    // square.
    QTest::newRow("paint of another file")
        << QByteArray() << QByteArray("<rect width=\"9\" height=\"9\" fill=\"url(PIPE#g)\"/>")
        << false;
    QTest::newRow("style attribute")
        << QByteArray() << QByteArray("<rect width=\"9\" height=\"9\" style=\"fill:url(PIPE#g)\"/>")
        << false;
    QTest::newRow("style element")
        << QByteArray()
        << QByteArray(
               "<style>@import url(PIPE); @import \"PIPE\"; circle { fill: url(PIPE#g) }</style>"
               "<circle r=\"3\"/>")
        << false;
    QTest::newRow("style sheet processing instruction")
        << QByteArray("<?xml-stylesheet href=\"PIPE\" type=\"text/css\"?>") << QByteArray()
        << false;
    QTest::newRow("font file")
        << QByteArray()
        << "<font-face font-family=\"F\"><font-face-src><font-face-uri " + xlink +
               "#f\"/></font-face-src></font-face><text font-family=\"F\">a</text>"
        << false;
    QTest::newRow("gradient of another file")
        << QByteArray()
        << "<linearGradient id=\"g\" " + xlink +
               "#h\"/><rect width=\"9\" height=\"9\" fill=\"url(#g)\"/>"
        << false;
    QTest::newRow("external document type")
        << QByteArray("<!DOCTYPE svg SYSTEM \"PIPE\">") << QByteArray() << false;
    QTest::newRow("external entity") << QByteArray("<!DOCTYPE svg [<!ENTITY e SYSTEM \"PIPE\">]>")
                                     << QByteArray("<text>&e;</text>") << false;
    QTest::newRow("image by file address")
        << QByteArray()
        << QByteArray("<image width=\"9\" height=\"9\" xlink:href=\"file://PIPE\"/>") << false;
    QTest::newRow("Tiny 1.2 elements")
        << QByteArray()
        << "<animation width=\"9\" height=\"9\" " + xlink + "\"/><prefetch " + xlink +
               "\"/><text><tref " + xlink + "#t\"/></text>"
        << false;
    QTest::newRow("drawing held as an image, naming the pipe by an image")
        << QByteArray() << QByteArray("<image width=\"9\" height=\"9\" xlink:href=\"PIPE\"/>")
        << true;
    QTest::newRow("drawing held as an image, naming the pipe as its style sheet")
        << QByteArray("<?xml-stylesheet href=\"PIPE\" type=\"text/css\"?>") << QByteArray() << true;
}

void PicturesTest::drawingsReferringToAPipeNeverWait()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, body);
    QFETCH(bool, held);
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    QVERIFY(makeFifo(fifo));
    const QByteArray svgStart =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"40\" height=\"40\">";
    QByteArray svg = "<?xml version=\"1.0\"?>" + head + svgStart +
                     "<rect width=\"40\" height=\"40\" fill=\"red\"/>" + body + "</svg>";
    // The pipe's path has to go in before the drawing is turned into base64 below, since the
    // placeholder could not be found afterwards.
    svg.replace("PIPE", QFile::encodeName(fifo));
    // The outer drawing has nothing red of its own, so a red middle shows that the held drawing
    // was really rendered and not just left out.
    if (held)
        svg = svgStart +
              "<image width=\"40\" height=\"40\" xlink:href=\"data:image/svg+xml;base64," +
              svg.toBase64() + "\"/></svg>";
    PicturePtr picture;
    // Drawing belongs inside the watched call as well as loading, because a renderer may open what
    // a drawing refers to at either moment.
    QVERIFY(endsWithoutWaiting(fifo, [&] {
        picture = pictureFromBytes(svg, QStringLiteral("svg"), QStringLiteral("p"));
        middleColour(*picture);
    }));
    QVERIFY(picture);
    QCOMPARE(middleColour(*picture), QColor(Qt::red));
}

// The pictures a drawing holds are read whole by the renderer and kept for the build:
// together they keep within the pixels a bitmap may keep (eight of 5,600 × 5,600 pixels
// in a drawing of 1 MB took 2 GB).
void PicturesTest::picturesInsideDrawingsKeepWithinTheBudget()
{
    // One such image has 25 million pixels, and eight have 200 million, about 800 MB at four bytes
    // each. As base64 text the plain green stays small, so the size of the drawing gives no
    // warning.
    const QByteArray png = encoded(solid(QSize(5000, 5000), Qt::green), "PNG").toBase64();
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                     "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"40\" height=\"40\">";
    for (int i = 0; i < 8; ++i)
        svg +=
            "<image width=\"40\" height=\"40\" xlink:href=\"data:image/png;base64," + png + "\"/>";
    svg += "</svg>";
    const PicturePtr p = pictureFromBytes(svg, QStringLiteral("svg"), QStringLiteral("many"));
    // Zero would mean that the held images are not counted at all, and the limit checked next
    // would then hold for any drawing.
    QVERIFY(p->keptPixels() > 0);
    QVERIFY(p->keptPixels() <= MaxKeptPixels);
    QCOMPARE(middleColour(*p), QColor(Qt::green));
}

// A drawing that reaches outside its own box is cut at the cell it is drawn in.
void PicturesTest::drawingsStayInTheirCell()
{
    const PicturePtr p = pictureFromBytes(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\">"
        "<rect x=\"-500\" y=\"-500\" width=\"1000\" height=\"1000\" fill=\"black\"/></svg>",
        QStringLiteral("svg"), QStringLiteral("big"));
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The cell matches the drawing's 20 × 20 size, so nothing is scaled and the black square would
    // cover the entire image if it were not clipped. The white pixels checked lie on opposite
    // sides of the cell.
    p->draw(painter, QRectF(40, 40, 20, 20));
    painter.end();
    QCOMPARE(image.pixelColor(50, 50), QColor(Qt::black));
    QCOMPARE(image.pixelColor(10, 10), QColor(Qt::white));
    QCOMPARE(image.pixelColor(90, 90), QColor(Qt::white));
}

// Text of a metafile goes into the drawing as text, never as markup.
void PicturesTest::metafileTextIsEscaped()
{
    const QByteArray text = "a<b&\"c'</text><image xlink:href=\"/dev/zero\"/>";
    // The parameters are a length word, the text padded to an even number of bytes, and two
    // coordinates of 100. The text has 45 characters, so one zero is added and the record comes to
    // 3 + 52 / 2 = 29 words. The length word keeps the unpadded 45.
    QByteArray parameters(2, 0);
    qToLittleEndian<quint16>(quint16(text.size()), parameters.data());
    parameters += text + QByteArray(text.size() % 2, '\0');
    // The length is given because the literal contains zero bytes; without it QByteArray would
    // stop at the first one and hold a single byte.
    parameters += QByteArray("\x64\x00\x64\x00", 4);
    const wmf::Drawing drawing = wmf::toSvg(wmfWith(0x0521, parameters));
    QXmlStreamReader xml(drawing.svg);
    QString drawn;
    while (!xml.atEnd()) {
        xml.readNext();
        QVERIFY2(!(xml.isStartElement() && xml.name() == QStringLiteral("image")),
                 drawing.svg.constData());
        // The reader may hand over one text in several pieces, so they are joined before the
        // comparison.
        if (xml.isCharacters())
            drawn += xml.text();
    }
    // The loop also ends when the reader meets malformed markup, so only this check tells a
    // complete drawing from one broken by the text.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY2(drawn.contains(QString::fromLatin1(text)), qPrintable(drawn));
}

// A bitmap of many pixels keeps its natural size but is kept at most about 2 million
// pixels large, and smaller once a build's budget is spent.
void PicturesTest::largeBitmapsAreKeptSmaller()
{
    QImage image(2400, 1200, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QByteArray png = encoded(image, "PNG");
    const PicturePtr p = pictureFromBytes(png, QStringLiteral("png"), QStringLiteral("big"));
    QCOMPARE(p->naturalSizeTwips(), QSize(2400, 1200) * TwipsPerBitmapPixel);
    QVERIFY(p->keptPixels() <= MaxKeptPixels);
    // The lower bound matters as much as the upper one: a picture reduced much further than the
    // limit asks would lose detail for nothing.
    QVERIFY(p->keptPixels() > MaxKeptPixels * 9 / 10);
    QCOMPARE(p->toImage().width(), 2 * p->toImage().height());
    QCOMPARE(middleColour(*p), QColor(Qt::blue));

    // The last argument is the number of pixels this picture may keep. A smaller allowance changes
    // only the stored detail; the natural size stays, so the page layout does not depend on what
    // was loaded before.
    const PicturePtr budgetSpent = pictureFromBytes(png, QStringLiteral("png"),
                                                    QStringLiteral("big"), MinKeptPixels);
    QVERIFY(budgetSpent->keptPixels() <= MinKeptPixels);
    QCOMPARE(budgetSpent->naturalSizeTwips(), p->naturalSizeTwips());
}

// Large PNG files of every kind are decoded straight into the smaller picture kept; it
// looks as Qt's own reader, scaled down smoothly, makes it look.
void PicturesTest::largePngsAreReducedFaithfully_data()
{
    QTest::addColumn<QByteArray>("png");
    QTest::newRow("RGB") << encoded(testPattern(QImage::Format_RGB32), "PNG");
    QTest::newRow("RGBA, see-through in part")
        << encoded(testPattern(QImage::Format_ARGB32), "PNG");
    QTest::newRow("palette") << encoded(testPattern(QImage::Format_Indexed8), "PNG");
    QTest::newRow("grey, 16 bits") << encoded(testPattern(QImage::Format_Grayscale16), "PNG");
    QTest::newRow("RGBA, 16 bits") << encoded(testPattern(QImage::Format_RGBA64), "PNG");
    // This file must be 600 × 400 pixels like the generated patterns, since the test checks that
    // size for every row.
    QTest::newRow("interlaced") << fileBytes(
        QStringLiteral(LEXICARD_TEST_FIXTURES "/interlaced.png"));
}

void PicturesTest::largePngsAreReducedFaithfully()
{
    QFETCH(QByteArray, png);
    const QImage whole = QImage::fromData(png);
    QCOMPARE(whole.size(), QSize(600, 400));
    // The limit of 60,000 pixels is a quarter of the 240,000 in the file, so each side is halved
    // exactly and the result can be compared pixel by pixel.
    const PicturePtr p =
        pictureFromBytes(png, QStringLiteral("png"), QStringLiteral("big"), 300 * 200);
    QCOMPARE(p->naturalSizeTwips(), QSize(600, 400) * TwipsPerBitmapPixel);
    // With premultiplied colours a fully clear pixel is zero in all four channels. Otherwise
    // colours hidden under clear pixels would count as differences that nobody can see.
    const QImage kept = p->toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(kept.size(), QSize(300, 200));
    const QImage expected =
        whole.convertToFormat(QImage::Format_ARGB32_Premultiplied)
            .scaled(kept.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    qint64 total = 0;
    int largest = 0;
    for (int y = 0; y < kept.height(); ++y) {
        for (int x = 0; x < kept.width(); ++x) {
            const QRgb a = kept.pixel(x, y), b = expected.pixel(x, y);
            // The shifts pick blue, green, red and alpha out of the 32-bit pixel.
            for (const int shift : {0, 8, 16, 24}) {
                const int difference =
                    std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff));
                total += difference;
                largest = std::max(largest, difference);
            }
        }
    }
    const double mean = double(total) / (kept.width() * kept.height() * 4);
    // The two limits catch different faults. The mean over 240,000 channel values finds a slight
    // shift across the whole picture, and the largest difference finds a few wrong pixels that the
    // mean would hide.
    QVERIFY2(mean < 1.5 && largest < 40,
             qPrintable(QStringLiteral("mean %1, largest %2").arg(mean).arg(largest)));
}

// The macro writes a `main` that creates the Qt application object before the tests run, which
// drawing text relies on. The include after it brings in the meta-object code for a class declared
// in a .cpp file, through which Qt Test finds the slots.
QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
