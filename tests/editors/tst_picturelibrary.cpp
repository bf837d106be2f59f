// The picture library found by word in four languages, and a picture list made from
// words: written with its pictures beside it, and still whole after its folder moved.

#include "editors/PictureLibrary.h"
#include "editors/PictureListMaker.h"
#include "lists/ListDocument.h"
#include "pictures/PicturePaths.h"
#include "pictures/Pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace lexicard;

namespace {

// A picture's code is the hexadecimal code point of its emoji: 1F34E is U+1F34E, the red apple,
// which is what emoji() gives back for Apple in ranking().
const QString Apple = QStringLiteral("1F34E");
const QString Dog = QStringLiteral("1F415");
const QString House = QStringLiteral("1F3E0");

// Keeps the order of the search result, so front() is the best match and a code's position is its
// rank.
QStringList codesOf(const QList<LibraryPicture> &pictures)
{
    QStringList codes;
    for (const LibraryPicture &p : pictures)
        codes << p.code;
    return codes;
}

} // namespace

class TestPictureLibrary : public QObject
{
    Q_OBJECT

    PictureLibrary &library() { return PictureLibrary::installed(); }

private slots:
    // Qt Test runs this first and skips the other tests when it fails, so a build without its
    // picture library gives one clear failure instead of many.
    void initTestCase()
    {
        QVERIFY2(library().isAvailable(), "the build makes the picture library");
        QVERIFY(library().languages().size() > 100);
        QVERIFY(library().hasOutlines());
    }

    void bestMatchFirst_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("best"); // empty: nothing found
        QTest::newRow("en apple") << "en" << "apple" << Apple;
        QTest::newRow("fr pomme") << "fr" << "pomme" << Apple;
        QTest::newRow("es manzana") << "es" << "manzana" << Apple;
        QTest::newRow("de Apfel") << "de" << "Apfel" << Apple;
        QTest::newRow("en dog") << "en" << "dog" << Dog;
        QTest::newRow("fr chien") << "fr" << "chien" << Dog;
        QTest::newRow("es perro") << "es" << "perro" << Dog;
        QTest::newRow("de Hund") << "de" << "Hund" << Dog;
        QTest::newRow("en house") << "en" << "house" << House;
        QTest::newRow("fr maison") << "fr" << "maison" << House;
        QTest::newRow("es casa") << "es" << "casa" << House;
        QTest::newRow("de Haus") << "de" << "Haus" << House;
        // Letter case, accents and spaces ignored; a region finds its language.
        QTest::newRow("case and spaces") << "en" << "  APPLE " << Apple;
        // The accent is one the French word does not have: pómme has to fold to pomme before it
        // can match.
        QTest::newRow("accents typed") << "fr" << "pómme" << Apple;
        // The French word is éléphant, so here the accents are missing from the search and have to
        // be ignored in the name.
        QTest::newRow("accents left out") << "fr" << "elephant" << QStringLiteral("1F418");
        QTest::newRow("region") << "fr-CA" << "pomme" << Apple;
        QTest::newRow("plural") << "en" << "dogs" << Dog;
        QTest::newRow("hiragana for katakana") << "ja" << "ぞう" << QStringLiteral("1F418");
        QTest::newRow("no picture") << "en" << "photosynthesis" << QString();
        // An unknown language finds nothing; it does not fall back to English, where the same word
        // has a picture.
        QTest::newRow("unknown language") << "xx" << "apple" << QString();
    }

    void bestMatchFirst()
    {
        QFETCH(QString, language);
        QFETCH(QString, word);
        QFETCH(QString, best);
        const QStringList found = codesOf(library().search(word, language));
        // The joined codes go into the failure message, so a failed row shows what was found and
        // in what order. The isEmpty() check has to stand before front(), which must not be called
        // on an empty list.
        if (best.isEmpty())
            QVERIFY2(found.isEmpty(), qPrintable(found.join(u' ')));
        else
            QVERIFY2(!found.isEmpty() && found.front() == best, qPrintable(found.join(u' ')));
    }

    // An accented name is found without its accents, and with them.
    void accentsIgnoredBothWays()
    {
        // "grüner Apfel": the green apple.
        const QStringList plain = codesOf(library().search(QStringLiteral("gruner apfel"), QStringLiteral("de")));
        const QStringList accented = codesOf(library().search(QStringLiteral("GRÜNER APFEL"), QStringLiteral("de")));
        QVERIFY(!plain.isEmpty());
        QCOMPARE(plain.front(), QStringLiteral("1F34F"));
        // Whole lists are compared, so neither capitals nor the umlaut may change the rank of the
        // later results.
        QCOMPARE(accented, plain);
        // Folding makes letters small, removes accents, writes ß as ss and reduces the two spaces
        // to one.
        QCOMPARE(foldForSearch(QStringLiteral("Éléphant  Straße")), QStringLiteral("elephant strasse"));
        // Marks that make another script's letters stay.
        QCOMPARE(foldForSearch(QStringLiteral("कुत्ता")).size(), QStringLiteral("कुत्ता").size());
    }

    // The name outranks a keyword, a keyword a word of a longer name, which outranks a
    // word that only begins with the search.
    void ranking()
    {
        const QStringList cat = codesOf(library().search(QStringLiteral("cat"), QStringLiteral("en")));
        QCOMPARE(cat.front(), QStringLiteral("1F408")); // "cat" before "cat face"
        // indexOf() gives -1 for a missing code and 0 for the first place, so > 0 says both that
        // the cat face was found and that it ranks below the cat.
        QVERIFY(cat.indexOf(QStringLiteral("1F431")) > 0);
        // The third argument limits the number of results. It is large here because a word that
        // merely begins with "ca" is a weak match and could be cut off the end by a small limit.
        const QStringList ca = codesOf(library().search(QStringLiteral("ca"), QStringLiteral("en"), 500));
        QVERIFY(ca.contains(QStringLiteral("1F408"))); // a word beginning with "ca"
        QVERIFY(library().search(QStringLiteral("apple"), QStringLiteral("en"), 3).size() <= 3);
        // The French name has two words, so the search for "pomme" in bestMatchFirst() puts this
        // picture first without matching its whole name.
        QCOMPARE(library().picture(Apple, QStringLiteral("fr")).name, QStringLiteral("pomme rouge"));
        QCOMPARE(library().picture(Apple, QStringLiteral("en")).emoji(), QStringLiteral("🍎"));
    }

    void bothStylesAreDrawings()
    {
        for (PictureStyle style : {PictureStyle::Colour, PictureStyle::Outline}) {
            const QString file = library().pictureFile(Apple, style);
            QVERIFY(QFileInfo(file).isFile());
            const PicturePtr picture = loadPicture(file);
            QVERIFY(picture);
            QVERIFY(!picture->isBitmap());
        }
        // Two styles that shared one file would pass the loop above, so the paths are compared as
        // well.
        QVERIFY(library().pictureFile(Apple, PictureStyle::Outline) !=
                library().pictureFile(Apple, PictureStyle::Colour));
    }

    void readableNames_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "apple" << "apple";
        QTest::newRow("spaces and accents kept") << "pomme  rouge" << "pomme rouge";
        // A separator becomes a space instead of vanishing, which keeps the four letters apart.
        // The doubled backslash is a single character in the word.
        QTest::newRow("separators") << "a/b\\c:d" << "a b c d";
        // A leading dot would make the file hidden on Unix-like systems.
        QTest::newRow("hidden file") << "..apple" << "apple";
        // When no usable character is left the name would be empty, so a fixed word takes its
        // place.
        QTest::newRow("nothing left") << "???" << "picture";
    }

    void readableNames()
    {
        QFETCH(QString, word);
        QFETCH(QString, name);
        QCOMPARE(readablePictureName(word), name);
    }

    // The list and its pictures; moved to another folder, the list still finds them by
    // the usual lookup (a "pictures" folder beside the list).
    void listWrittenWithItsPicturesAndMoved()
    {
        QTemporaryDir dir;
        // The list lies in a subfolder, not in the temporary folder itself, so the subfolder can
        // be renamed below while dir keeps its path and still removes everything at the end.
        const QString listPath = dir.filePath(QStringLiteral("made/fruit pictures.DAT"));
        QDir().mkpath(dir.filePath(QStringLiteral("made")));
        // The items stay in step with the words, including the one without a picture and the
        // repeated one. With the limit of 2 an apple gets its best picture and one alternative.
        QList<PictureListItem> items = matchPictures(
            library(), {QStringLiteral("Apfel"), QStringLiteral("Hund"), QStringLiteral("Photosynthese"),
                        QStringLiteral("Apfel")},
            QStringLiteral("de"), 2);
        QCOMPARE(items.size(), 4);
        QCOMPARE(items[0].code, Apple);
        QCOMPARE(items[0].alternatives, QStringList{QStringLiteral("1F34F")}); // the green one
        QVERIFY(!items[2].hasPicture());
        // The second apple swapped for the green one: a second file with its own name.
        items[3].code = QStringLiteral("1F34F");
        const QList<WrittenPicture> written =
            writePictureList(library(), listPath, items, PictureStyle::Outline);
        QCOMPARE(written.size(), 4);
        // Files are named after the word. Items 0 and 3 share the word but not the picture, so the
        // later file gets "(2)" instead of overwriting the first.
        QCOMPARE(QFileInfo(written[0].picture).fileName(), QStringLiteral("Apfel.svg"));
        QCOMPARE(QFileInfo(written[3].picture).fileName(), QStringLiteral("Apfel (2).svg"));
        QCOMPARE(written[0].emoji, QStringLiteral("🍎"));
        // A word without a picture still has its place in the result, unmatched and with an empty
        // path.
        QVERIFY(written[0].matched && !written[2].matched && written[2].picture.isEmpty());
        QFile outline(library().pictureFile(Apple, PictureStyle::Outline));
        QFile copied(written[0].picture);
        QVERIFY(outline.open(QIODevice::ReadOnly) && copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), outline.readAll());

        // After the rename the folder "made" no longer exists, so a list that held full paths into
        // it could not find its pictures.
        QVERIFY(QDir().rename(dir.filePath(QStringLiteral("made")), dir.filePath(QStringLiteral("moved"))));
        const QString movedList = dir.filePath(QStringLiteral("moved/fruit pictures.DAT"));
        ListDocument list;
        list.setPath(movedList);
        list.load();
        QVERIFY(list.isPictureList());
        QCOMPARE(list.entries().size(), 4);
        QCOMPARE(list.entries()[2].word, QStringLiteral("Photosynthese"));
        // The empty definition keeps the word's place in the list; the loop below leaves out index
        // 2 because there is no path to resolve.
        QCOMPARE(list.entries()[2].definition, QString());
        for (int i : {0, 1, 3}) {
            const QString found = resolvePicturePath(list.entries()[i].definition, movedList);
            QVERIFY2(found.startsWith(dir.filePath(QStringLiteral("moved/pictures/"))),
                     qPrintable(found));
            QVERIFY(loadPicture(found));
        }
    }
};

int main(int argc, char **argv)
{
    // Loading pictures needs a GUI application object but no widgets. Declared first, app outlives
    // test.
    QGuiApplication app(argc, argv);
    TestPictureLibrary test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_picturelibrary.moc"
