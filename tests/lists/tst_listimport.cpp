/*
 * Checks the import of word lists from text and vocabulary files, and the export that must read
 * back the same. Bytes and a file name go to detectImport(), which settles form, encoding and
 * separator; the source it returns goes to readImport(), which gives entries and counts of the
 * rows it met. Refusals arrive as Failure exceptions, from either call, and failureOf() turns them
 * into text to compare. The export tests run the other way, from entries to bytes and back through
 * both calls. The tests share no state.
 */
#include "ListTestSupport.h"
#include "support/HostileFiles.h"
#include "core/Failure.h"
#include "lists/ListImport.h"

#include <QFile>
#include <QStringEncoder>
#include <QTest>

using namespace lexicard;

// Registers the type so that a data column can hold it and QFETCH can take it out again. The macro
// specialises a template in the global namespace, so it has to stand outside lexicard, with the
// name written in full.
Q_DECLARE_METATYPE(lexicard::ImportForm)

namespace {

// Opens without the Text flag, so line ends and byte-order marks reach the detector unchanged. A
// missing fixture ends the whole run through qFatal() and doesn't hand empty bytes to a test.
QByteArray importFixture(const QString &name)
{
    QFile file(test::fixture(QStringLiteral("import/") + name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture");
    return file.readAll();
}

// "word=definition" pairs, one string per entry, for compact expectations.
QStringList pairs(const ImportResult &result)
{
    QStringList out;
    // Entries stay in the order they were read, so a comparison checks order as well; an entry
    // without a definition becomes the word and a bare equals sign, as in lonely=.
    for (const ImportedEntry &e : result.entries)
        out << e.word + u'=' + e.definition;
    return out;
}

// Runs step and returns the description of the Failure it throws. An empty string means nothing
// was thrown, so comparing with a message also catches a missing refusal; other exception types
// pass through and fail the test.
QString failureOf(const std::function<void()> &step)
{
    try {
        step();
    } catch (const Failure &f) {
        return f.description;
    }
    return {};
}

// QStringEncoder writes no byte-order mark unless asked, so FF FE, the little-endian mark, is put
// in front by hand.
QByteArray utf16le(const QString &text)
{
    QStringEncoder enc(QStringConverter::Utf16LE);
    return QByteArray("\xFF\xFE") + QByteArray(enc.encode(text));
}

} // namespace

class TestListImport : public QObject
{
    Q_OBJECT

private slots:
    void readsEachFormAndEncoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<ImportForm>("form");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<bool>("skipHeader");
        QTest::addColumn<QStringList>("entries");

        // The fixture also has an empty row and a row without a word, counted in
        // countsWhatIsLeftOut(); neither gives an entry here. Commas and line breaks inside quotes
        // belong to the field, and the CR LF stays as it was.
        QTest::newRow("csv, quotes, commas, line breaks, header")
            << importFixture(QStringLiteral("spreadsheet.csv")) << QStringLiteral("spreadsheet.csv")
            << ImportForm::Csv << QStringLiteral("UTF-8") << true
            << QStringList{QStringLiteral("apple=a red fruit, or green"),
                           QStringLiteral("say \"hi\"=line one\r\nline two"),
                           QStringLiteral("lonely=")};
        QTest::newRow("semicolon csv from a European spreadsheet")
            << QByteArray("Haus;house\nBaum;tree\n") << QStringLiteral("de.csv")
            << ImportForm::Csv << QStringLiteral("UTF-8") << false
            << QStringList{QStringLiteral("Haus=house"), QStringLiteral("Baum=tree")};
        QTest::newRow("tab-separated, LF, UTF-8 with byte-order mark")
            << QByteArray("\xEF\xBB\xBF\xC3\xA9t\xC3\xA9\tsummer\nhiver\twinter")
            << QStringLiteral("cards.txt") << ImportForm::Tabbed << QStringLiteral("UTF-8")
            << false << QStringList{QString::fromUtf8("\xC3\xA9t\xC3\xA9=summer"),
                                    QStringLiteral("hiver=winter")};
        // E9 followed by a tab isn't valid UTF-8, so the bytes are read as Windows-1252, where E9
        // is an e with an acute accent. A lone CR ends a row.
        QTest::newRow("tab-separated, CR only, Windows-1252")
            << QByteArray("caf\xE9\tcoffee\rna\xEFve\tinnocent\r") << QStringLiteral("old.tsv")
            << ImportForm::Tabbed << QStringLiteral("Windows-1252") << false
            << QStringList{QString::fromUtf8("caf\xC3\xA9=coffee"),
                           QString::fromUtf8("na\xC3\xAFve=innocent")};
        QTest::newRow("UTF-16 with byte-order mark, Greek and Arabic")
            << utf16le(QString::fromUtf8("\xCE\xB1\xCE\xBB\xCF\x86\xCE\xB1\t\xD8\xA3\xD9\x84\xD9\x81\r\n"))
            << QStringLiteral("x.txt") << ImportForm::Tabbed << QStringLiteral("UTF-16") << false
            << QStringList{QString::fromUtf8("\xCE\xB1\xCE\xBB\xCF\x86\xCE\xB1=\xD8\xA3\xD9\x84\xD9\x81")};
        // Counted without regard to quotes there are 3 tabs and 2 commas, which would favour tab.
        // All three tabs stand inside quoted fields, so comma is the separator.
        QTest::newRow("csv whose quoted fields hold tabs and line ends")
            << QByteArray("\"a\tb\",\"c\td\"\n\"e\tf\nf\",g\n") << QStringLiteral("x.txt")
            << ImportForm::Csv << QStringLiteral("UTF-8") << false
            << QStringList{QStringLiteral("a\tb=c\td"), QStringLiteral("e\tf\nf=g")};
        QTest::newRow("two files joined: the second byte-order mark is not part of a word")
            << QByteArray("\xEF\xBB\xBFone,1\r\n\xEF\xBB\xBFtwo,2\r\n") << QStringLiteral("x.csv")
            << ImportForm::Csv << QStringLiteral("UTF-8") << false
            << QStringList{QStringLiteral("one=1"), QStringLiteral("two=2")};
        // The length is given because the bytes contain zeros, at which a plain literal would end.
        // DC00 has no high surrogate before it and becomes U+FFFD; D83D DE00 is a proper pair and
        // stays U+1F600.
        QTest::newRow("UTF-16, a lone surrogate replaced, a pair kept")
            << QByteArray("\xFF\xFEx\0\x00\xDC\t\0\x3D\xD8\x00\xDE\r\0\n\0", 16)
            << QStringLiteral("x.txt") << ImportForm::Tabbed << QStringLiteral("UTF-16") << false
            << QStringList{QString::fromUtf8("x\xEF\xBF\xBD=\xF0\x9F\x98\x80")};
        QTest::newRow("spaced-repetition export with HTML and a deck column")
            << importFixture(QStringLiteral("annotated.txt")) << QStringLiteral("annotated.txt")
            << ImportForm::Annotated << QStringLiteral("UTF-8") << false
            << QStringList{QStringLiteral("chat=cat & kitten\npet"),
                           QString::fromUtf8("chien=dog \xC3\xA9")};
        QTest::newRow("KVTML with three translations")
            << importFixture(QStringLiteral("three_languages.kvtml")) << QStringLiteral("a.kvtml")
            << ImportForm::Kvtml << QStringLiteral("UTF-8") << false
            << QStringList{QStringLiteral("dog=Hund"), QStringLiteral("cat & kitten=Katze"),
                           QStringLiteral("bird=")};
        QTest::newRow("KVTML with one language takes the comment")
            << importFixture(QStringLiteral("one_language.kvtml")) << QStringLiteral("b.kvtml")
            << ImportForm::Kvtml << QStringLiteral("UTF-8") << false
            << QStringList{QStringLiteral("ocean=Lots of salt water"),
                           QStringLiteral("desert=Dry and sandy")};
        QTest::newRow("KVTML of the first version")
            << importFixture(QStringLiteral("first_version.kvtml")) << QStringLiteral("c.kvtml")
            << ImportForm::Kvtml << QStringLiteral("UTF-8") << false
            << QStringList{QStringLiteral("leketid="), QStringLiteral("eple=apple")};
        // Neither row has a separator, yet under a .csv name they are words with empty
        // definitions. The prose in refusesWhatIsNoList_data() has none either and is refused
        // under a .txt name.
        QTest::newRow("one column csv: words without definitions")
            << QByteArray("one\ntwo\n") << QStringLiteral("words.csv") << ImportForm::Csv
            << QStringLiteral("UTF-8") << false
            << QStringList{QStringLiteral("one="), QStringLiteral("two=")};
    }

    void readsEachFormAndEncoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, fileName);
        QFETCH(ImportForm, form);
        QFETCH(QString, encoding);
        QFETCH(bool, skipHeader);
        QFETCH(QStringList, entries);

        const ImportSource source = detectImport(bytes, fileName);
        QCOMPARE(source.form, form);
        QCOMPARE(source.encoding, encoding);
        QCOMPARE(pairs(readImport(source, skipHeader)), entries);
    }

    void countsWhatIsLeftOut()
    {
        const ImportSource source =
            detectImport(importFixture(QStringLiteral("spreadsheet.csv")), QStringLiteral("s.csv"));
        // headerLikely is a hint: the caller decides through the second argument, and the last
        // check reads the same source with the header kept.
        QVERIFY(source.headerLikely);
        const ImportResult result = readImport(source, true);
        QVERIFY(result.headerSkipped);
        // The counts differ in effect: empty rows and rows without a word give no entry, while a
        // row without a definition is counted and still imported, as lonely= in
        // readsEachFormAndEncoding_data() shows.
        QCOMPARE(result.emptyRows, 1);
        QCOMPARE(result.rowsWithoutWord, 1);
        QCOMPARE(result.rowsWithoutDefinition, 1);
        // Without skipping, the header row is an entry like any other.
        QCOMPARE(readImport(source, false).entries.front().word, QStringLiteral("Word"));
    }

    void refusesWhatIsNoList_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("why");

        QTest::newRow("empty") << QByteArray() << QStringLiteral("empty.csv")
                               << QStringLiteral("\"empty.csv\" cannot be imported: the file is empty.");
        QTest::newRow("blank") << QByteArray(" \r\n\r\n") << QStringLiteral("blank.txt")
                               << QStringLiteral("\"blank.txt\" cannot be imported: the file is empty.");
        // The 16 bytes include zeros, so the length has to be passed; a literal without it would
        // stop after the first 8 bytes.
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)
                                << QStringLiteral("photo.png")
                                << QStringLiteral("\"photo.png\" cannot be imported: it is not a text file.");
        QTest::newRow("other XML") << QByteArray("<?xml version=\"1.0\"?><svg/>")
                                   << QStringLiteral("pic.svg")
                                   << QStringLiteral("\"pic.svg\" cannot be imported: it is an XML "
                                                     "file, but not a vocabulary document.");
        QTest::newRow("prose") << QByteArray("Dear parents\nthe trip is on Monday\n")
                               << QStringLiteral("letter.txt")
                               << QStringLiteral("\"letter.txt\" cannot be imported: no rows of a "
                                                 "word and a definition were found (comma- or "
                                                 "tab-separated text, or a KVTML vocabulary "
                                                 "document).");
    }

    void refusesWhatIsNoList()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, fileName);
        QFETCH(QString, why);
        // readImport() isn't called: these files must be turned down by detection, before a source
        // exists.
        QCOMPARE(failureOf([&] { detectImport(bytes, fileName); }), why);
    }

    void damagedKvtmlSaysWhere()
    {
        const QByteArray bytes = "<kvtml version=\"2.0\"><entries>\n<entry><translation id=\"0\">"
                                 "<text>dog</text></translation></entry>\n<entry>";
        const ImportSource source = detectImport(bytes, QStringLiteral("cut.kvtml"));
        QVERIFY(failureOf([&] { readImport(source, false); })
                    .startsWith(QStringLiteral("The vocabulary document is damaged at line 3")));
    }

    void moreThanAListHoldsTakesNone()
    {
        QByteArray bytes;
        // Counting from 0 through 32767 gives 32,768 rows, one more than a list holds.
        for (int i = 0; i <= 32767; ++i)
            bytes += "w" + QByteArray::number(i) + ",d\n";
        const ImportSource source = detectImport(bytes, QStringLiteral("big.csv"));
        QCOMPARE(failureOf([&] { readImport(source, false); }),
                 QStringLiteral("The file holds more than 32,767 entries, more than a word list "
                                "can hold. No entries were taken."));
        // Cuts the last row, w32767,d and its line feed, 9 bytes in all, which leaves exactly
        // 32,767 rows: the limit itself is allowed.
        bytes.chop(bytes.size() - bytes.lastIndexOf("w32767"));
        QCOMPARE(readImport(detectImport(bytes, QStringLiteral("full.csv")), false).entries.size(),
                 32767);
    }

    // Each limit of the vocabulary reader, just past it: refused with a message before
    // the work or the memory is spent (the recursion of the XML reader's own text
    // reading overflowed the stack on 60,000 nested elements).
    void hostileMarkupIsRefused_data()
    {
        using namespace test;
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // A reference to big costs 5 bytes in the file and expands to 4,000 characters, so 300 of
        // them make 1,200,000 and pass the limit of 1,000,000.
        const QByteArray big = "<!DOCTYPE kvtml [<!ENTITY big \"" + QByteArray(4000, 'x') + "\">]>";
        QTest::newRow("nested in a field") << kvtmlEntry(nestedElements(300, "x"))
                                           << QStringLiteral("elements nested more than 256 deep");
        QTest::newRow("nested in the first version")
            << "<kvtml><e><o>" + nestedElements(300, "x") + "</o><t>y</t></e></kvtml>"
            << QStringLiteral("elements nested more than 256 deep");
        QTest::newRow("entity text") << kvtmlEntry(QByteArray("&big;").repeated(300), big)
                                     << QStringLiteral("more than 1,000,000 characters from entities");
        QTest::newRow("entities in an attribute")
            << kvtmlEntry("<a b=\"" + QByteArray("&big;").repeated(300) + "\"/>", big)
            << QStringLiteral("more than 1,000,000 characters from entities");
        // Expanded in full, two is 8 characters and 300 references make 2,400, far below the
        // limit. The refusal expected here therefore follows from one entity referring to another
        // and not from the length.
        QTest::newRow("entity referring on")
            << kvtmlEntry(QByteArray("&two;").repeated(300),
                          "<!DOCTYPE kvtml [<!ENTITY one \"xxxx\"><!ENTITY two \"&one;&one;\">]>")
            << QStringLiteral("more than 1,000,000 characters from entities");
        QTest::newRow("attributes") << kvtmlEntry("<a" + manyAttributes(257) + "/>")
                                    << QStringLiteral("an element with more than 256 attributes");
        QTest::newRow("long field") << kvtmlEntry(QByteArray(32768, 'x'))
                                    << QStringLiteral("a field of more than 32,767 characters");
        QTest::newRow("long field in text") << "cat," + QByteArray(32768, 'x') + "\n"
                                            << QStringLiteral("a field of more than 32,767 characters");
        // A lone ampersand stays as it is when HTML becomes text, so the field still has 40,000
        // characters after conversion.
        QTest::newRow("long field of HTML")
            << "#separator:tab\n#html:true\ncat\t" + QByteArray(40000, '&') + "\n"
            << QStringLiteral("a field of more than 32,767 characters");
    }
    void hostileMarkupIsRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        // Both calls run inside the step, so a refusal may come from either. The name is the same
        // for all rows, plain text included, so the form has to come from the content.
        const QString problem = failureOf([&] {
            readImport(detectImport(bytes, QStringLiteral("hostile.kvtml")), false);
        });
        QVERIFY2(problem.startsWith(QStringLiteral("The file holds ") + message) &&
                     problem.endsWith(QStringLiteral("No entries were taken.")),
                 qPrintable(problem));
    }

    // Just inside the limits the same shapes read as they should.
    void markupWithinTheLimitsReads()
    {
        using namespace test;
        const auto read = [](const QByteArray &bytes) {
            return pairs(readImport(detectImport(bytes, QStringLiteral("ok.kvtml")), false));
        };
        // The text sits 200 elements deep, within the limit of 256, and the entity after it is
        // expanded: pet and one join to pet one.
        QCOMPARE(read(kvtmlEntry(nestedElements(200, "pet") + " &one;",
                                 "<!DOCTYPE kvtml [<!ENTITY one \"one\">]>")),
                 QStringList{QStringLiteral("cat=pet one")});
        QCOMPARE(read(kvtmlEntry("<a" + manyAttributes(256) + ">pet</a>")),
                 QStringList{QStringLiteral("cat=pet")});
        // Identifiers at the top of the range: the next one is counted past it.
        QCOMPARE(read("<kvtml version=\"2.0\"><entries><entry><translation id=\"2147483647\">"
                      "<text>cat</text></translation><translation><text>a pet</text>"
                      "</translation></entry></entries></kvtml>"),
                 QStringList{QStringLiteral("cat=a pet")});
        // Named entities of a document type that is not read are left out, not counted.
        QByteArray many = "<!DOCTYPE kvtml SYSTEM \"kvtml2.dtd\">";
        // Left out, the references leave 2,000 times pet, 6,000 characters, well inside the field
        // limit.
        QCOMPARE(read(kvtmlEntry(QByteArray("pet&nbsp;").repeated(2000), many)).size(), 1);
    }

    // Rows are counted while they are split: millions of rows stop at the first entry
    // too many, and rows without entries take no memory.
    void manyRowsStopAtTheLimit()
    {
        const QByteArray rows = QByteArray("a,b\n").repeated(200000);
        QCOMPARE(failureOf([&] { readImport(detectImport(rows, QStringLiteral("rows.csv")), false); }),
                 QStringLiteral("The file holds more than 32,767 entries, more than a word list "
                                "can hold. No entries were taken."));
        // One real row is followed by 200,000 that hold just a comma. They count as empty rows and
        // not towards the 32,767 entries, so the read succeeds.
        const QByteArray empty = "a,b\n" + QByteArray(",\n").repeated(200000);
        const ImportResult result = readImport(detectImport(empty, QStringLiteral("e.csv")), false);
        QCOMPARE(result.entries.size(), 1);
        QCOMPARE(result.emptyRows, 200000);
    }

    void htmlToText_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::newRow("tags") << QStringLiteral("<b>bold</b> <span style=\"x\">s</span>")
                              << QStringLiteral("bold s");
        // Each br gives a line feed and so does the opening div; the closing div at the end adds
        // none.
        QTest::newRow("breaks") << QStringLiteral("a<br>b<br/>c<div>d</div>")
                                << QStringLiteral("a\nb\nc\nd");
        // 65 is decimal and x42 hexadecimal, which is 66, so the two references give A and B.
        QTest::newRow("entities") << QStringLiteral("&lt;&amp;&gt; &#65;&#x42; &quot;q&quot;")
                                  << QStringLiteral("<&> AB \"q\"");
        QTest::newRow("unknown entity and lone ampersand")
            << QStringLiteral("&bogus; R&D") << QStringLiteral("&bogus; R&D");
        QTest::newRow("unclosed tag") << QStringLiteral("x <b") << QStringLiteral("x <b");
        // Each '&' looks for its ';' only as far as a name goes (it searched to the end).
        QTest::newRow("ampersands") << QString(200000, u'&') << QString(200000, u'&');
        QTest::newRow("name too long")
            << QStringLiteral("&abcdefghijk;") << QStringLiteral("&abcdefghijk;");
    }

    void htmlToText()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        // The slot has the same name and hides the function inside the class, so the call must be
        // qualified.
        QCOMPARE(lexicard::htmlToText(html), text);
    }

    void exportReadsBack_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("firstWord");
        // A first word that looks like markup or a settings line must not make the
        // file look like another form.
        for (const QChar separator : {QChar(u','), QChar(u'\t')}) {
            const char *name = separator == u',' ? "csv" : "tab";
            QTest::addRow("%s", name) << separator << QStringLiteral("plain");
            QTest::addRow("%s, markup first", name) << separator << QStringLiteral("<b>bold</b>");
            QTest::addRow("%s, settings line first", name)
                << separator << QStringLiteral("#separator:tab");
            QTest::addRow("%s, a formula first", name) << separator << QStringLiteral("=SUM(A1:A9)");
            // Reading takes off the apostrophe that export puts before a formula, so one that
            // belongs to the word must be told apart from it and kept.
            QTest::addRow("%s, a typed apostrophe first", name) << separator << QStringLiteral("'tis");
        }
    }

    void exportReadsBack()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, firstWord);
        // The second entry holds both separators and double quotes, the third non-ASCII text and a
        // line feed, so quoting and encoding are both needed to get them back.
        const QList<ImportedEntry> entries{
            {firstWord, QStringLiteral("text")},
            {QStringLiteral("a, b"), QStringLiteral("say \"hi\"\tthere")},
            {QString::fromUtf8("\xE6\xB0\xB4"), QStringLiteral("water\nfresh")}};
        const QByteArray bytes = exportDelimited(entries, separator);
        // The name ends in .csv for tabs too, so the separator has to be found in the content.
        const ImportSource source = detectImport(bytes, QStringLiteral("out.csv"));
        QCOMPARE(source.separator, separator);
        const ImportResult back = readImport(source, false);
        // The size is compared first: QCOMPARE leaves the function on failure, so the loop can't
        // index past the end. It also shows that the first entry wasn't dropped as a header.
        QCOMPARE(back.entries.size(), entries.size());
        for (qsizetype i = 0; i < entries.size(); ++i) {
            QCOMPARE(back.entries.at(i).word, entries.at(i).word);
            QCOMPARE(back.entries.at(i).definition, entries.at(i).definition);
        }
    }

    void formulaCellsNeutralised_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("cell"); // as exported
        QTest::newRow("equals") << QStringLiteral("=1+1") << QByteArray("'=1+1");
        QTest::newRow("plus") << QStringLiteral("+cmd|' /C calc'!A0") << QByteArray("'+cmd|' /C calc'!A0");
        // The first character alone doesn't decide: -2+3 gets an apostrophe, while -5 and +1.5 are
        // plain numbers and go out unchanged.
        QTest::newRow("minus, not a number") << QStringLiteral("-2+3") << QByteArray("'-2+3");
        QTest::newRow("at") << QStringLiteral("@SUM(1)") << QByteArray("'@SUM(1)");
        QTest::newRow("a plain negative number") << QStringLiteral("-5") << QByteArray("-5");
        QTest::newRow("a signed decimal") << QStringLiteral("+1.5") << QByteArray("+1.5");
        QTest::newRow("a word") << QStringLiteral("cat") << QByteArray("cat");
    }

    void formulaCellsNeutralised()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, cell);
        // A spreadsheet would run the first four; the apostrophe makes them text.
        const QByteArray bytes = exportDelimited({{QStringLiteral("w"), text}}, u'\t');
        // Fixes the exact bytes: no byte-order mark, no quotes, and CR LF after the last row too.
        QCOMPARE(bytes, QByteArray("w\t") + cell + "\r\n");
        const ImportResult back = readImport(detectImport(bytes, QStringLiteral("a.txt")), false);
        QCOMPARE(back.entries.size(), 1);
        // The added apostrophe belongs to the file and not to the entry, so it must be gone after
        // reading.
        QCOMPARE(back.entries.front().definition, text);
    }

    void exportedTabsDoNotChangeTheSeparator()
    {
        // Unquoted, the tab in half the rows made the reader take tab for the separator.
        const QList<ImportedEntry> entries{{QStringLiteral("one\ttwo"), QString()},
                                           {QStringLiteral("three"), QStringLiteral("four")}};
        const ImportSource source = detectImport(exportDelimited(entries, u','), QStringLiteral("a.csv"));
        QCOMPARE(source.separator, QChar(u','));
        QCOMPARE(pairs(readImport(source, false)),
                 (QStringList{QStringLiteral("one\ttwo="), QStringLiteral("three=four")}));
    }
};

QTEST_GUILESS_MAIN(TestListImport)
#include "tst_listimport.moc"
