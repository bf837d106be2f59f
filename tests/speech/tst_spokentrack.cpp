/*
 * Makes spoken tracks with the installed espeak-ng voices, through writeSpokenTrack() and through
 * the command line renderer, and checks the sound as well as the refusals. Words are not
 * recognised but measured: each is said alone with speakToMemory(), and the track must hold
 * stretches of sound of those lengths, in the same order, with the pause between them.
 * checkTrack() makes that comparison for both ways of producing a track. English and French voices
 * are needed, so initTestCase() looks for them first; when it fails, Qt Test runs none of the
 * other tests.
 */
#include "WavFile.h"

#include "support/RendererRun.h"

#include "cards/BingoGame.h"
#include "cards/DistinctWords.h"
#include "core/Failure.h"
#include "lists/ListWriters.h"
#include "speech/SpokenTrack.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <numeric>

using namespace lexicard;
using namespace lexicard::test;

namespace {

// How long each word lasts said alone, in samples. The engine's noise differs from one
// saying to the next, its timing hardly at all.
std::vector<qint64> wordLengths(const QStringList &words, const QString &language)
{
    std::vector<qint64> lengths;
    for (const QString &w : words)
        lengths.push_back(qint64(speech::speakToMemory(w, language).samples.size()));
    return lengths;
}

// Checks a track of `words` by what a listener hears: its length, and one stretch of
// sound per word, as long as that word, with the pause between two.
void checkTrack(const WavFile &wav, const QStringList &words, const QString &language, int pauseMs)
{
    // A failed check returns from this helper only: the calling test is marked as failed but
    // carries on after the call.
    QVERIFY(wav.valid);
    const std::vector<qint64> lengths = wordLengths(words, language);
    // The pause in samples: 500 ms at a rate of 22050 gives 11025. Multiplying before dividing
    // keeps the fraction of a second, and 64 bits leave room for the product.
    const qint64 pause = qint64(pauseMs) * wav.rate / 1000;
    const qint64 spoken = std::accumulate(lengths.begin(), lengths.end(), qint64(0));
    // Pauses stand only between words, so there is one fewer than there are words: four words with
    // 1000 ms add 3 × 22050 = 66150 samples, and no silence is expected after the last.
    const qint64 expected = spoken + pause * (words.size() - 1);
    // The total may be off by 2% of the speech alone. The pauses earn no allowance, since they do
    // not vary from one saying to the next.
    QVERIFY2(std::abs(qint64(wav.samples.size()) - expected) <= spoken / 50,
             qPrintable(
                 QStringLiteral("%1 samples, %2 expected").arg(wav.samples.size()).arg(expected)));

    // The shortest silence that parts two words is half the pause, but at least a tenth of a
    // second. For 1000 ms at 22050 that is 11025 samples, so a brief break inside an entry does
    // not split it.
    const auto stretches = soundStretches(wav.samples, std::max<qint64>(pause / 2, wav.rate / 10));
    QCOMPARE(int(stretches.size()), int(words.size()));
    for (size_t i = 0; i < stretches.size(); ++i) {
        const qint64 length = stretches[i].end - stretches[i].start;
        // A tenth of the word's length plus a fiftieth of a second. At 22050 a word of 10000
        // samples may differ by 1000 + 441; the fixed part keeps the limit from getting too tight
        // for very short words.
        QVERIFY2(std::abs(length - lengths[i]) <= lengths[i] / 10 + wav.rate / 50,
                 qPrintable(QStringLiteral("\"%1\" lasts %2 samples, alone %3")
                                .arg(words[int(i)])
                                .arg(length)
                                .arg(lengths[i])));
        if (i > 0) {
            const qint64 gap = stretches[i].start - stretches[i - 1].end;
            // Quiet edges of the words add to the pause and never shorten it, so the gap may only
            // be longer, by less than a fifth of a second. For 500 ms at 22050 it runs from 11025
            // up to, but not including, 15435 samples.
            QVERIFY2(gap >= pause && gap < pause + wav.rate / 5,
                     qPrintable(QStringLiteral("gap %1 samples").arg(gap)));
        }
    }
}

// The definition is longer than the word, so a track that said definitions would fail on its
// lengths. The renderer test uses the same entries for the list file and for working out the order
// of calls.
QList<ListEntry> entriesOf(const QStringList &words)
{
    QList<ListEntry> entries;
    for (const QString &w : words)
        entries << ListEntry{w, w + QStringLiteral(" (definition)"), 0};
    return entries;
}

} // namespace

class TestSpokenTrack : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failure and not a skip, so that a machine without voices cannot pass with nothing
        // tested.
        if (speech::voiceLanguages().isEmpty())
            QFAIL("espeak-ng has no voices: install espeak-ng-data");
        QVERIFY(speech::voiceLanguages().contains(QStringLiteral("en")));
        QVERIFY(speech::voiceLanguages().contains(QStringLiteral("fr")));
    }

    void trackHoldsOneStretchPerWord_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("pauseMs");
        // "ice cream" is one entry of two words and has to come out as a single stretch of sound.
        QTest::newRow("English") << QStringLiteral("en")
                                 << QStringList{QStringLiteral("apple"), QStringLiteral("banana"),
                                                QStringLiteral("cherry"),
                                                QStringLiteral("ice cream")}
                                 << 1000;
        QTest::newRow("French") << QStringLiteral("fr")
                                << QStringList{QStringLiteral("pomme"), QStringLiteral("banane"),
                                               QStringLiteral("cerise")}
                                << 700;
    }
    void trackHoldsOneStretchPerWord()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, words);
        QFETCH(int, pauseMs);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("track.wav"));
        QList<std::pair<int, int>> steps;
        QVERIFY(
            speech::writeSpokenTrack(path, {words, language, pauseMs}, [&](int done, int total) {
                // Returning true lets the work go on; cancelOrFailureLeavesNoFile() uses the same
                // callback to stop it.
                steps.append({done, total});
                return true;
            }));
        // There is one report more than there are words: four words give five, the last of them
        // (4, 4).
        QCOMPARE(steps.size(), words.size() + 1);
        QCOMPARE(steps.last(), std::make_pair(int(words.size()), int(words.size())));

        const WavFile wav = readWav(path);
        QVERIFY(wav.valid);
        // Format 1 is plain PCM. With one channel of 16 bits each sample takes two bytes, which
        // the size check below relies on.
        QCOMPARE(wav.format, 1);
        QCOMPARE(wav.channels, 1);
        QCOMPARE(wav.bits, 16);
        QCOMPARE(wav.rate, 22050);
        // A header of 44 bytes and then nothing but samples, so an extra chunk would fail here.
        // The RIFF size leaves out the first 8 bytes of the file, its tag and the size field
        // itself.
        QCOMPARE(wav.fileSize, 44 + qint64(wav.samples.size()) * 2);
        QCOMPARE(wav.riffSize, wav.fileSize - 8);

        checkTrack(wav, words, language, pauseMs);
    }

    void languagePicksTheVoice()
    {
        // The same letters said by an English and a French voice: "dukes" and "deu".
        const auto length = [](const char *language) {
            // Each call says the word anew and the length may vary a little, so the checks below
            // allow for a margin. A double keeps the factors 1.4 and 0.05 from being rounded to
            // whole samples.
            return double(
                speech::speakToMemory(QStringLiteral("deux"), QString::fromLatin1(language))
                    .samples.size());
        };
        // Without this, a French voice that made no sound would let the next check pass for any
        // English sound at all.
        QVERIFY(length("fr") > 0);
        QVERIFY2(length("en") > 1.4 * length("fr"), qPrintable(QString::number(length("en"))));
        // A region is dropped when only the language has a voice.
        QVERIFY(std::abs(length("fr-XX") - length("fr")) < 0.05 * length("fr"));
    }

    void cancelOrFailureLeavesNoFile_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QString>("message");
        const QStringList words{QStringLiteral("one"), QStringLiteral("two"),
                                QStringLiteral("three")};
        // The empty message means that nothing is thrown: a cancel is told by the return value, a
        // failure by a Failure.
        QTest::newRow("cancelled after a word")
            << QStringLiteral("en") << words << true << QString();
        QTest::newRow("no voice for the language")
            << QStringLiteral("xx") << words << false
            << QStringLiteral("No installed voice speaks the language \"xx\".");
        // A list of one blank entry counts as a list with nothing to say.
        QTest::newRow("nothing to say")
            << QStringLiteral("en") << QStringList{QStringLiteral(" ")} << false
            << QStringLiteral("The list holds no words to say.");
    }
    void cancelOrFailureLeavesNoFile()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, words);
        QFETCH(bool, cancelled);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // Runs once with no file at the target and once with an older track there. A cancel or a
        // failure must neither create the one nor change the other.
        for (const bool existing : {false, true}) {
            // The bool is written as a number, which gives track0.wav and track1.wav.
            const QString path = dir.filePath(QStringLiteral("track%1.wav").arg(existing));
            if (existing) {
                QFile old(path);
                QVERIFY(old.open(QIODevice::WriteOnly));
                // The file is closed when `old` goes out of scope, so the text is on disk before
                // the track is tried.
                old.write("an older track");
            }
            QString thrown;
            try {
                // The callback answers false as soon as one word is done, which cancels the track
                // with two of the three words still to come.
                const bool made = speech::writeSpokenTrack(path, {words, language, 500},
                                                           [](int done, int) { return done < 1; });
                // The rows that must fail throw before they get here. One that did not would leave
                // `thrown` empty and be caught by the comparison of messages.
                QCOMPARE(made, !cancelled);
            } catch (const Failure &f) {
                thrown = f.description;
            }
            QCOMPARE(thrown, message);
            if (existing) {
                QFile old(path);
                QVERIFY(old.open(QIODevice::ReadOnly));
                QCOMPARE(old.readAll(), QByteArray("an older track"));
            } else {
                QVERIFY(!QFileInfo::exists(path));
            }
        }
        // Nothing half-written beside the target either.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("track1.wav")});
    }

    void rendererSaysTheListOrTheCalls_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("seed"); // 0: list order
        QTest::newRow("list order, French")
            << QStringList{QStringLiteral("--language"), QStringLiteral("fr")}
            << QStringLiteral("fr") << 0;
        // A 2 by 2 card has four cells, fewer than the six words, yet the track must hold a call
        // for every word.
        QTest::newRow("bingo call order")
            << QStringList{QStringLiteral("--bingo"), QStringLiteral("--bingo-rows"),
                           QStringLiteral("2"),       QStringLiteral("--bingo-cols"),
                           QStringLiteral("2"),       QStringLiteral("--seed"),
                           QStringLiteral("11")}
            << QStringLiteral("en") << 11;
    }
    void rendererSaysTheListOrTheCalls()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, language);
        QFETCH(int, seed);
        QTemporaryDir dir;
        // Lengths far apart, so that each stretch shows which word it is.
        const QStringList words{
            QStringLiteral("I"),        QStringLiteral("hippopotamus"),
            QStringLiteral("cat"),      QStringLiteral("a very long yellow bus"),
            QStringLiteral("elephant"), QStringLiteral("seventy seven")};
        const QString list = dir.filePath(QStringLiteral("colours.dat"));
        writeWordListFile(list, entriesOf(words));
        const QString out = dir.filePath(QStringLiteral("colours.wav"));
        // The pause of 0.5 seconds here is the 500 ms handed to checkTrack() at the end.
        const RendererRun run =
            runRenderer(QStringList{QStringLiteral("--speak"), out, QStringLiteral("--pause"),
                                    QStringLiteral("0.5")} +
                            options + QStringList{list},
                        dir.filePath(QStringLiteral("config")));
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));

        QStringList said = words;
        if (seed) {
            // As the caller calls them with that seed.
            const QList<ListEntry> entries = entriesOf(words);
            // Built from the same entries as the list file and called with the same seed, so this
            // caller has to give the order that the renderer used.
            const DistinctWords distinct(entries, short(entries.size()), WordListKind);
            WordCaller caller(distinct.firsts(), quint64(seed));
            said.clear();
            // callNext() gives the index of an entry, and a negative number once all have been
            // called.
            for (int entry = caller.callNext(); entry >= 0; entry = caller.callNext())
                said << words[entry];
            QCOMPARE(said.size(), words.size());
            // If the seed happened to keep the list order, the track could not show that the calls
            // were followed.
            QVERIFY(said != words);
        }
        checkTrack(readWav(out), said, language, 500);
    }

    void rendererRefusesBadSpeechOptions_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        // A language without a voice ends with 2, whereas a value out of range ends with 1, as
        // does --language without --speak.
        QTest::newRow("unknown language")
            << QStringList{QStringLiteral("--language"), QStringLiteral("xx")} << 2
            << QStringLiteral("No installed voice speaks the language \"xx\".");
        // One past the top of the range, which ends at 60.
        QTest::newRow("pause too long")
            << QStringList{QStringLiteral("--pause"), QStringLiteral("61")} << 1
            << QStringLiteral("--pause needs a number of seconds from 0 to 60, not \"61\"");
    }
    void rendererRefusesBadSpeechOptions()
    {
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString list = dir.filePath(QStringLiteral("one.dat"));
        writeWordListFile(list, entriesOf({QStringLiteral("one")}));
        const QString out = dir.filePath(QStringLiteral("one.wav"));
        const RendererRun run =
            runRenderer(QStringList{QStringLiteral("--speak"), out} + options + QStringList{list},
                        dir.filePath(QStringLiteral("config")));
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // Looks from outside the process for the same rule as cancelOrFailureLeavesNoFile(): a
        // refused run leaves no track.
        QVERIFY(!QFileInfo::exists(out));
        // --language alone asks for no track.
        QCOMPARE(runRenderer({QStringLiteral("--language"), QStringLiteral("fr"), list}).exitCode,
                 1);
    }
};

// No window is opened in this process, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestSpokenTrack)
#include "tst_spokentrack.moc"
