// The clip art gallery: which drawings count as public domain by their metadata, and a
// small gallery read by category and searched by word.

#include "editors/ClipArtGallery.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace lexicard;

namespace {

// The fixture folder that the scan, search and directory tests share.
QString gallery()
{
    return QStringLiteral(LEXICARD_TEST_FIXTURES "/clipart");
}

// A drawing's start with `metadata` as its metadata element's content.
QByteArray drawing(const QByteArray &metadata)
{
    // The svg element is left open after the rect, so the reader has to reach its verdict from the
    // metadata without a complete document. The prefixes cc and cc4 stand for the older and newer
    // Creative Commons namespaces, and other for an unrelated one.
    return "<?xml version=\"1.0\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" "
           "xmlns:cc=\"http://web.resource.org/cc/\" "
           "xmlns:cc4=\"http://creativecommons.org/ns#\" "
           "xmlns:other=\"http://example.org/other#\" "
           "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
           "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
           "<metadata><rdf:RDF>" +
           metadata + "</rdf:RDF></metadata><rect width=\"4\" height=\"4\"/>";
}

// Turns indexes into contents.drawings into titles and keeps their order, so a comparison checks
// the order of results as well.
QStringList titlesOf(const ClipArtContents &contents, const QList<int> &drawings)
{
    QStringList titles;
    for (const int i : drawings)
        titles << contents.drawings.at(i).title;
    return titles;
}

} // namespace

// Tests the gallery code from the inside out: first the verdict on a licence address, then on a
// drawing's metadata, then a scan of a folder that applies it, and last the search over what the
// scan kept. The first two and the search by title run from data tables, one row to a rule. The
// ranking test fills ClipArtContents by hand and needs no files.
class TestClipArtGallery : public QObject
{
    Q_OBJECT

private slots:
    // The accepted rows vary the scheme, a leading www and the closing slash, none of which may
    // change the verdict. The refused rows include addresses on the same Creative Commons host, so
    // the host alone is not enough.
    void publicDomainLicences_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<bool>("publicDomain");
        QTest::newRow("the gallery's own") << "http://web.resource.org/cc/PublicDomain" << true;
        QTest::newRow("dedication") << "http://creativecommons.org/licenses/publicdomain/" << true;
        QTest::newRow("CC0 over https with www")
            << "https://www.creativecommons.org/publicdomain/zero/1.0/" << true;
        QTest::newRow("mark, no closing slash")
            << "http://creativecommons.org/publicdomain/mark/1.0" << true;
        QTest::newRow("GPL") << "http://creativecommons.org/licenses/GPL/2.0/" << false;
        QTest::newRow("attribution") << "http://creativecommons.org/licenses/by/4.0/" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("words, no address") << "Public Domain" << false;
        // The accepted address appears here only inside the path of another host, so a plain
        // substring search would wrongly accept it.
        QTest::newRow("another site's path")
            << "http://example.org/web.resource.org/cc/PublicDomain" << false;
    }
    void publicDomainLicences()
    {
        QFETCH(QString, uri);
        QFETCH(bool, publicDomain);
        QCOMPARE(isPublicDomainLicence(uri), publicDomain);
    }

    void metadataSaysPublicDomain_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<bool>("publicDomain");
        QTest::addColumn<QString>("title");
        // A licence element that is accepted by itself. The rows that reuse it and still expect
        // false therefore fail for the reason their name gives.
        const QByteArray pd =
            "<cc:license rdf:resource=\"http://web.resource.org/cc/PublicDomain\"/>";
        // The title also checks white space: " A  cat " must come out as "A cat", trimmed and with
        // the double space made single.
        QTest::newRow("public domain work")
            << drawing("<cc:Work><dc:title> A  cat </dc:title>" + pd + "</cc:Work>") << true
            << "A cat";
        // The only dc:title here names the creator, nested inside cc4:Agent, so the work itself
        // has no title and the expected one is empty.
        QTest::newRow("CC0, newer namespace, title of its creator not taken")
            << drawing("<cc4:Work><dc:creator><cc4:Agent><dc:title>Ann</dc:title></cc4:Agent>"
                       "</dc:creator><cc4:license rdf:resource="
                       "\"http://creativecommons.org/publicdomain/zero/1.0/\"/></cc4:Work>")
            << true << "";
        QTest::newRow("GPL") << drawing(
                                    "<cc:Work><cc:license rdf:resource="
                                    "\"http://creativecommons.org/licenses/GPL/2.0/\"/></cc:Work>")
                             << false << "";
        QTest::newRow("empty licence")
            << drawing("<cc:Work><cc:license rdf:resource=\"\"/></cc:Work>") << false << "";
        QTest::newRow("no licence") << drawing("<cc:Work/>") << false << "";
        // One accepted licence is not enough: a second one that is not public domain turns the
        // verdict to false.
        QTest::newRow("public domain and GPL")
            << drawing("<cc:Work>" + pd +
                       "<cc:license rdf:resource=\"http://creativecommons.org/licenses/GPL/2.0/\"/>"
                       "</cc:Work>")
            << false << "";
        // The local name and the address both match, and only the namespace differs, so the reader
        // must compare namespaces and not just the word license.
        QTest::newRow("a license element of another vocabulary")
            << drawing("<cc:Work><other:license rdf:resource="
                       "\"http://web.resource.org/cc/PublicDomain\"/></cc:Work>")
            << false << "";
        // Written out in full because drawing() puts its argument inside the metadata element,
        // while here the licence stands before an empty one.
        QTest::newRow("licence outside the metadata")
            << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                          "xmlns:cc=\"http://web.resource.org/cc/\" "
                          "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">" +
                          pd + "<metadata/>")
            << false << "";
        // The closing tag does not match cc:Work, which is an XML error. The licence was already
        // read by then, yet the verdict must still be false.
        QTest::newRow("metadata broken after the licence")
            << drawing("<cc:Work>" + pd + "</cc:Wrk>") << false << "";
        // The text stops inside the metadata. Another licence could follow the part that was read,
        // as in the public domain and GPL row, so an unfinished element must not count as public
        // domain.
        QTest::newRow("metadata that never ends")
            << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                          "xmlns:cc=\"http://web.resource.org/cc/\" "
                          "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
                          "<metadata><cc:Work>" +
                          pd)
            << false << "";
    }
    void metadataSaysPublicDomain()
    {
        QFETCH(QByteArray, head);
        QFETCH(bool, publicDomain);
        QFETCH(QString, title);
        const DrawingMetadata metadata = readDrawingMetadata(head);
        QCOMPARE(saysPublicDomain(metadata), publicDomain);
        QCOMPARE(metadata.title, title);
    }

    // Of the five drawings, the GPL one and the one with an empty licence are left out.
    void galleryReadByCategory()
    {
        const ClipArtContents contents = scanClipArt(gallery());
        // Five drawings less these two leaves the three whose titles are checked below.
        QCOMPARE(contents.leftOut, 2);
        QCOMPARE(contents.categories, (QStringList{"animals", "animals/birds", "food"}));
        QCOMPARE(titlesOf(contents, contents.drawingsIn(QStringLiteral("animals"))),
                 (QStringList{"Sitting cat", "owl 01"})); // a subfolder's drawings after
        QCOMPARE(titlesOf(contents, contents.drawingsIn(QStringLiteral("food"))),
                 QStringList{"Banana"});
        // A category matches by whole folder names: "animals" takes in "animals/birds", but "anim"
        // is only the beginning of a name and finds nothing.
        QCOMPARE(contents.drawingsIn(QStringLiteral("anim")), QList<int>{});
        // drawingsIn() gives indexes, not drawings, so the entry is looked up in
        // contents.drawings. The reference stays valid as long as contents does.
        const ClipArtDrawing &owl =
            contents.drawings.at(contents.drawingsIn("animals/birds").at(0));
        QCOMPARE(owl.path, QDir(gallery()).filePath(QStringLiteral("animals/birds/owl_01.svg")));
        QCOMPARE(owl.category, QStringLiteral("animals/birds"));
    }

    // Case is ignored, and a search word may be just the beginning of a word in the drawing. With
    // several words their order is free: "cat sit" finds "Sitting cat" through "cat" and the start
    // of "Sitting".
    void gallerySearchedByTitleAndFileName_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("title word") << "CAT" << QStringList{"Sitting cat"};
        QTest::newRow("beginning of a word") << "ban" << QStringList{"Banana"};
        QTest::newRow("file name word") << "owl" << QStringList{"owl 01"};
        QTest::newRow("two words") << "cat sit" << QStringList{"Sitting cat"};
        QTest::newRow("not public domain") << "apple" << QStringList{};
        QTest::newRow("no licence") << "pear" << QStringList{};
        // Spaces alone hold no word to look for, and the result is empty rather than the whole
        // gallery.
        QTest::newRow("only spaces") << "  " << QStringList{};
    }
    void gallerySearchedByTitleAndFileName()
    {
        QFETCH(QString, words);
        QFETCH(QStringList, titles);
        const ClipArtContents contents = scanClipArt(gallery());
        QCOMPARE(titlesOf(contents, contents.search(words)), titles);
    }

    void wholeWordsBeforeBeginnings()
    {
        ClipArtContents contents;
        // The longer title is added first, so plain list order would give "catalogue" before
        // "cat". Only ranking the whole word above the mere beginning gives the order expected
        // below.
        for (const char *title : {"catalogue", "cat"}) {
            ClipArtDrawing d;
            d.title = QString::fromLatin1(title);
            d.path = d.target = d.title + QStringLiteral(".svg");
            // The search is given its words here directly, as no scan runs to fill them in.
            d.words = QStringList{d.title};
            contents.drawings << d;
        }
        QCOMPARE(titlesOf(contents, contents.search(QStringLiteral("cat"))),
                 (QStringList{"cat", "catalogue"}));
        // Both titles match, so a size of 1 shows that the second argument limits the number of
        // results.
        QCOMPARE(contents.search(QStringLiteral("cat"), 1).size(), 1);
    }

    // A folder that does not exist gives empty contents. The same folder named in the environment
    // variable gives an empty directory name, while an existing one is returned unchanged.
    void noGallery()
    {
        const ClipArtContents contents = scanClipArt(gallery() + QStringLiteral("/missing"));
        QVERIFY(contents.drawings.isEmpty());
        QVERIFY(contents.categories.isEmpty());
        qputenv("LEXICARD_CLIPART_DIR", QFile::encodeName(gallery() + QStringLiteral("/missing")));
        QCOMPARE(clipArtDirectory(), QString());
        qputenv("LEXICARD_CLIPART_DIR", QFile::encodeName(gallery()));
        QCOMPARE(clipArtDirectory(), gallery());
        // The variable belongs to the whole process and would otherwise stay set for whatever runs
        // after this test.
        qunsetenv("LEXICARD_CLIPART_DIR");
    }
};

// No widgets are used, so the test needs no display.
QTEST_GUILESS_MAIN(TestClipArtGallery)
#include "tst_clipartgallery.moc"
