// Pictures travel with their list: stored paths written on another computer are
// found beside the list or among the program's pictures.
#include "pictures/PicturePaths.h"
#include "pictures/Pictures.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace lexicard;

class PicturePathsTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString at(const QString &relative) const
    {
        return relative.isEmpty() ? QString() : m_dir.filePath(relative);
    }
    void makePicture(const QString &relative)
    {
        QDir().mkpath(QFileInfo(at(relative)).absolutePath());
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(at(relative), "BMP"));
    }
    QString listPath() const { return at(QStringLiteral("class/animals.dat")); }

private slots:
    void initTestCase()
    {
        // The program's pictures come from here for this test.
        qputenv("LEXICARD_DATA_DIR", m_dir.filePath(QStringLiteral("program")).toLocal8Bit());
        for (const char *file : {"class/Apple.BMP", "class/pictures/cat.bmp", "class/sub/frog.bmp",
                                 "program/pictures/apple.bmp", "program/pictures/sun.bmp",
                                 "elsewhere/dog.bmp"})
            makePicture(QString::fromLatin1(file));
    }

    void resolve_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("found"); // relative to the test folder; empty: none

        QTest::newRow("existing full path") << at(QStringLiteral("elsewhere/dog.bmp"))
                                            << QStringLiteral("elsewhere/dog.bmp");
        QTest::newRow("Windows path, list folder, other case")
            << QStringLiteral("C:\\LEXICARD\\PICS\\APPLE.BMP") << QStringLiteral("class/Apple.BMP");
        QTest::newRow("Windows path, pictures beside the list")
            << QStringLiteral("D:\\Pics\\CAT.BMP") << QStringLiteral("class/pictures/cat.bmp");
        QTest::newRow("Windows path, program pictures")
            << QStringLiteral("C:\\LEXICARD\\SUN.BMP") << QStringLiteral("program/pictures/sun.bmp");
        QTest::newRow("another user's home folder")
            << QStringLiteral("/home/someone/pictures/cat.bmp")
            << QStringLiteral("class/pictures/cat.bmp");
        QTest::newRow("relative path from the list folder")
            << QStringLiteral("sub\\frog.bmp") << QStringLiteral("class/sub/frog.bmp");
        QTest::newRow("bare file name") << QStringLiteral("sun.bmp")
                                        << QStringLiteral("program/pictures/sun.bmp");
        QTest::newRow("found nowhere") << QStringLiteral("C:\\PICS\\ZEBRA.BMP") << QString();
        QTest::newRow("blank") << QStringLiteral("  ") << QString();
        QTest::newRow("a folder, not a file") << QStringLiteral("C:\\PICS\\") << QString();
    }

    void resolve()
    {
        QFETCH(QString, stored);
        QFETCH(QString, found);
        const QString result = resolvePicturePath(stored, listPath());
        if (found.isEmpty())
            QVERIFY2(result.isEmpty(), qPrintable(result));
        else
            QCOMPARE(QFileInfo(result).absoluteFilePath(), QFileInfo(at(found)).absoluteFilePath());
    }

    // The loader of the printed pages and of the editor finds pictures beside the
    // list, and a failure still names the path as the list stores it.
    void loaderResolvesAgainstTheList()
    {
        QCOMPARE(loadPicture(QStringLiteral("C:\\LEXICARD\\PICS\\APPLE.BMP"), listPath())
                     ->naturalSizeTwips(),
                 QSize(60, 60));
        try {
            loadPicture(QStringLiteral("C:\\PICS\\ZEBRA.BMP"), listPath());
            QFAIL("a missing picture loaded");
        } catch (const Failure &f) {
            QCOMPARE(f.number, failure::FileNotFound);
            QVERIFY2(f.description.contains(QStringLiteral("C:\\PICS\\ZEBRA.BMP")),
                     qPrintable(f.description));
        }
    }

    // Only the documented places: a relative name is never taken from the working
    // folder, and a NUL makes the name invalid, shown readably.
    void neverTheWorkingFolderNorACutName()
    {
        const QString old = QDir::currentPath();
        QVERIFY(QDir::setCurrent(at(QStringLiteral("elsewhere"))));
        QCOMPARE(resolvePicturePath(QStringLiteral("dog.bmp"), QString()), QString());
        QString missing;
        try {
            loadPicture(QStringLiteral("dog.bmp"));
        } catch (const Failure &f) {
            missing = f.description;
        }
        QString cut;
        try {
            loadPicture(at(QStringLiteral("elsewhere/dog.bmp")) + QChar(0) + QStringLiteral("x"));
        } catch (const Failure &f) {
            cut = f.description;
        }
        QDir::setCurrent(old);
        QCOMPARE(missing, QStringLiteral("File not found: dog.bmp"));
        QCOMPARE(resolvePicturePath(QStringLiteral("dog.bmp") + QChar(0), listPath()), QString());
        QVERIFY2(cut.contains(QStringLiteral("dog.bmp\u2400x")) && cut.contains(QStringLiteral("NUL")),
                 qPrintable(cut));
    }

    // A build lists each folder once: a file added after the first look is not seen
    // by the same listings (one listing per folder, not one per picture), the letter
    // case is still ignored, and the exact spelling is still looked at first.
    void foldersAreListedOncePerBuild()
    {
        FolderListings listings;
        QCOMPARE(QFileInfo(resolvePicturePath(QStringLiteral("C:\\X\\CAT.BMP"), listPath(), &listings))
                     .fileName(),
                 QStringLiteral("cat.bmp"));
        makePicture(QStringLiteral("class/pictures/Late.bmp"));
        QCOMPARE(resolvePicturePath(QStringLiteral("C:\\X\\LATE.BMP"), listPath(), &listings),
                 QString());
        QVERIFY(!resolvePicturePath(QStringLiteral("C:\\X\\LATE.BMP"), listPath()).isEmpty());
        QVERIFY(!resolvePicturePath(QStringLiteral("C:\\X\\Late.bmp"), listPath(), &listings)
                     .isEmpty());
    }
};

QTEST_MAIN(PicturePathsTest)
#include "tst_picturepaths.moc"
