/*
 * Checks the two lists delivered in the program's folder. The word list is first taken apart as
 * raw bytes and then loaded by the program, so both readings have to agree on the entry count; the
 * picture list is only loaded and each of its pictures opened. Both tests use the one list that
 * testList() returns, so each must set the path before it calls load().
 */
#include "support/ScriptedUi.h"
#include "support/TestList.h"

#include "core/ProgramDir.h"
#include "lists/ListDocument.h"
#include "pictures/Pictures.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace lexicard;
using lexicard::test::testList;

// The sample list delivered with the program must be a well-formed word list.
class SampleDataTest : public QObject
{
    Q_OBJECT

private slots:
    void wordsDat()
    {
        const QString path = QDir(programDirectory()).filePath(QStringLiteral("words.dat"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n")); // every line ends in CR LF
        // The final CR LF is cut off before the split; left in place it would add an empty last
        // element and make the size check below fail by one.
        const QList<QByteArray> lines = bytes.chopped(2).replace("\r\n", "\n").split('\n');

        QVERIFY(lines.size() > 3);
        bool ok[3];
        const int maxWord = lines[0].trimmed().toInt(&ok[0]);
        const int maxDefinition = lines[1].trimmed().toInt(&ok[1]);
        const int count = lines[2].trimmed().toInt(&ok[2]);
        QVERIFY(ok[0] && ok[1] && ok[2]);
        QVERIFY(count >= 40);
        // Three header lines are followed by two lines for each entry, so 40 entries make 83
        // lines.
        QCOMPARE(lines.size(), 3 + 2 * count);

        int longestWord = 0;
        int longestDefinition = 0;
        QSet<QByteArray> words;
        for (int i = 3; i < lines.size(); ++i) {
            const QByteArray &item = lines[i];
            // A size of at least 3 demands a character between the quotes, so an empty item fails.
            QVERIFY2(item.size() >= 3 && item.startsWith('"') && item.endsWith('"'), item);
            const QByteArray text = item.mid(1, item.size() - 2);
            QVERIFY2(!text.contains('"') && text.trimmed() == text, text);
            // Items start at index 3, so words have odd indexes and definitions even ones: 3 and 4
            // make up the first entry.
            if (i % 2 == 1) {
                longestWord = qMax(longestWord, int(text.size()));
                QVERIFY2(!words.contains(text), text);
                words.insert(text);
            } else {
                longestDefinition = qMax(longestDefinition, int(text.size()));
            }
        }
        // The header must give the exact maxima, counted in bytes: with a longest word of 9 bytes,
        // a first line of 10 fails.
        QCOMPARE(maxWord, longestWord);
        QCOMPARE(maxDefinition, longestDefinition);

        // And the program reads it as such.
        test::TempStore store;
        test::ScriptedUi ui;
        testList().setPath(path);
        testList().load();
        QCOMPARE(int(testList().entryCount()), count);
        QCOMPARE(testList().kind(), short(WordListKind));
        QVERIFY(ui.reports.isEmpty());
    }

    // The sample picture list names its pictures by file name only: every one of
    // them is found beside the list and loads.
    void picturesDat()
    {
        test::TempStore store;
        test::ScriptedUi ui;
        ListDocument &list = testList();
        list.setPath(QDir(programDirectory()).filePath(QStringLiteral("pictures.dat")));
        list.load();
        QCOMPARE(list.kind(), short(PictureListKind));
        QVERIFY(list.entryCount() >= 5);
        QVERIFY(ui.reports.isEmpty());
        for (const ListEntry &entry : std::as_const(list.entries())) {
            QVERIFY2(!entry.definition.contains(QLatin1Char('/')), qPrintable(entry.definition));
            QVERIFY(!loadPicture(entry.definition, list.path())->naturalSizeTwips().isEmpty());
        }
    }
};

QTEST_MAIN(SampleDataTest)
#include "tst_sampledata.moc"
