// lexicard-render --make-picture-list: a word list becomes a picture list with its
// pictures beside it; the cards made from it draw the pictures as vectors.

#include "support/RendererRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Run = lexicard::test::RendererRun;

// Builds the file by hand: two fixed lines, the number of words, then for each word a quoted line
// and an empty quoted line. `{"dog"}` gives `20`, `20`, `1`, `"dog"`, `""`. Words go in unescaped,
// so they must not contain a double quote.
QString writeWordList(const QString &path, const QStringList &words)
{
    QByteArray out = "20\r\n20\r\n" + QByteArray::number(words.size()) + "\r\n";
    for (const QString &w : words)
        out += '"' + w.toUtf8() + "\"\r\n\"\"\r\n";
    QFile file(path);
    // A short write counts as a failure too. `QVERIFY` returns without a value and cannot be used
    // in a function that returns a string, so the whole program is stopped instead.
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size())
        qFatal("cannot write the word list");
    return path;
}

// A file that cannot be read and one that is not a JSON object both give an empty object; looking
// up `pictures` in it then yields an empty array, which fails the count in the test.
QJsonObject readJson(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                          : QJsonObject();
}

// The lines of `pdfimages -list` after its two heading lines: one per image drawn.
QStringList imagesIn(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    p.waitForFinished(60000);
    // Skipping empty parts drops the piece after the last newline, which would otherwise count as
    // an image.
    QStringList lines = QString::fromLocal8Bit(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    return lines.mid(2);
}

// All 25 must find a picture under `en-GB`, and the report must keep this order. `apple` has to
// stay first, because the emoji check reads entry 0.
const QStringList ClassroomWords{
    QStringLiteral("apple"), QStringLiteral("dog"),    QStringLiteral("cat"),    QStringLiteral("house"),
    QStringLiteral("tree"),  QStringLiteral("car"),    QStringLiteral("book"),   QStringLiteral("fish"),
    QStringLiteral("bird"),  QStringLiteral("sun"),    QStringLiteral("moon"),   QStringLiteral("star"),
    QStringLiteral("flower"), QStringLiteral("banana"), QStringLiteral("horse"), QStringLiteral("cow"),
    QStringLiteral("pig"),   QStringLiteral("rabbit"), QStringLiteral("bus"),    QStringLiteral("boat"),
    QStringLiteral("train"), QStringLiteral("clock"),  QStringLiteral("key"),    QStringLiteral("hat"),
    QStringLiteral("duck")};

} // namespace

// The first test follows one list from words to printed cards, with its folder moved in between;
// the table-driven one checks that bad option sets end with the right exit code and leave no list
// behind.
class TestPictureListRender : public QObject
{
    Q_OBJECT

private slots:
    void pictureListMadeMovedAndPrintedAsVectors()
    {
        QTemporaryDir tmp;
        // The made-up last word has no picture, so the report covers 26 words, 25 matched and one
        // not.
        const QString words = writeWordList(tmp.filePath(QStringLiteral("words.dat")),
                                            ClassroomWords + QStringList{QStringLiteral("zzyzx")});
        QDir().mkpath(tmp.filePath(QStringLiteral("class")));
        const QString made = tmp.filePath(QStringLiteral("class/animals.dat"));
        const QString json = tmp.filePath(QStringLiteral("made.json"));
        const Run run = lexicard::test::runRenderer(
            {QStringLiteral("--make-picture-list"), made, QStringLiteral("--language"),
             QStringLiteral("en-GB"), QStringLiteral("--json"), json, words},
            tmp.path());
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const QJsonObject report = readJson(json);
        const QJsonArray pictures = report[QStringLiteral("pictures")].toArray();
        QCOMPARE(pictures.size(), ClassroomWords.size() + 1);
        for (int i = 0; i < ClassroomWords.size(); ++i) {
            const QJsonObject item = pictures[i].toObject();
            QCOMPARE(item[QStringLiteral("word")].toString(), ClassroomWords[i]);
            QVERIFY2(item[QStringLiteral("matched")].toBool(), qPrintable(ClassroomWords[i]));
            const QString picture = item[QStringLiteral("picture")].toString();
            // The pictures must lie in a folder beside the new list, not beside the word list it
            // was made from; the move below depends on that.
            QCOMPARE(QFileInfo(picture).absolutePath(), tmp.filePath(QStringLiteral("class/pictures")));
            QVERIFY(QFileInfo(picture).isFile());
        }
        QCOMPARE(pictures[0].toObject()[QStringLiteral("emoji")].toString(), QStringLiteral("🍎"));
        const QJsonObject none = pictures.last().toObject();
        // The default is true, so a missing `matched` fails as well. The two null checks are
        // equally strict: a missing key is undefined, which `isNull()` does not accept.
        QCOMPARE(none[QStringLiteral("matched")].toBool(true), false);
        QVERIFY(none[QStringLiteral("picture")].isNull());
        QVERIFY(none[QStringLiteral("emoji")].isNull());

        // Moved to another folder, the cards still find every picture, drawn as vectors.
        QVERIFY(QDir().rename(tmp.filePath(QStringLiteral("class")), tmp.filePath(QStringLiteral("moved"))));
        // The paths in the report above no longer exist after the rename, so the pictures can be
        // found only in relation to the list's new place.
        const QString pdf = tmp.filePath(QStringLiteral("cards.pdf"));
        const QString cardsJson = tmp.filePath(QStringLiteral("cards.json"));
        const Run cards = lexicard::test::runRenderer(
            {QStringLiteral("--flash"), QStringLiteral("--pdf"), pdf, QStringLiteral("--json"),
             cardsJson, tmp.filePath(QStringLiteral("moved/animals.dat"))},
            tmp.path());
        QVERIFY2(cards.exitCode == 0, qPrintable(cards.err));
        QCOMPARE(readJson(cardsJson)[QStringLiteral("messages")].toArray().size(), 0);
        // A picture drawn as a bitmap would add a line here; vector drawing adds none.
        QCOMPARE(imagesIn(pdf), QStringList());
        QVERIFY(QFileInfo(pdf).size() < 1024 * 1024);
    }

    // Exit code 1 goes with options that do not belong together, 2 with a proper combination whose
    // language is not known.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("language without a list to make")
            << QStringList{QStringLiteral("--language"), QStringLiteral("fr")} << 1;
        QTest::newRow("with a PDF")
            << QStringList{QStringLiteral("--make-picture-list"), QStringLiteral("out.dat"),
                           QStringLiteral("--pdf"), QStringLiteral("x.pdf")}
            << 1;
        QTest::newRow("unknown language")
            << QStringList{QStringLiteral("--make-picture-list"), QStringLiteral("out.dat"),
                           QStringLiteral("--language"), QStringLiteral("qq")}
            << 2;
    }

    void refusals()
    {
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QTemporaryDir tmp;
        const QString words = writeWordList(tmp.filePath(QStringLiteral("w.dat")), {QStringLiteral("dog")});
        // The rows name `out.dat` without a folder. With this as the current folder, a child that
        // inherits it would write the file where the last check looks.
        QDir::setCurrent(tmp.path());
        const Run run = lexicard::test::runRenderer(options + QStringList{words}, tmp.path());
        QCOMPARE(run.exitCode, exitCode);
        // A refusal must not leave a list behind, not even an unfinished one.
        QVERIFY(!QFileInfo::exists(tmp.filePath(QStringLiteral("out.dat"))));
    }
};

QTEST_GUILESS_MAIN(TestPictureListRender)
#include "tst_picturelistrender.moc"
