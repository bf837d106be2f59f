/*
 * Drives the caller window, the two list editors and the save-as-audio dialog with clicks and key
 * presses, and checks what they ask to be said. A fake speaker, installed for the whole process by
 * init(), records each text with its language. The save-as-audio test instead makes real sound and
 * reads the WAV file back. Settings live in a temporary store and file choices come from a
 * scripted UI, both rebuilt for each test. A list's language is remembered under its path before
 * the window is built, and the window is then expected to start with it.
 */
#include "WavFile.h"

#include "support/ScriptedUi.h"
#include "support/TestList.h"

#include "cards/BingoGame.h"
#include "cards/ui/CallerWindow.h"
#include "editors/ui/PictureListEditor.h"
#include "editors/ui/WordListEditor.h"
#include "lists/ListLanguage.h"
#include "lists/ListWriters.h"
#include "speech/Speaker.h"
#include "speech/SpokenTrack.h"
#include "speech/ui/LanguageBox.h"
#include "speech/ui/SaveWordsAsAudio.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace lexicard;
using namespace lexicard::test;

namespace {

// Records what the windows ask to say.
class FakeSpeaker : public speech::Speaker
{
public:
    // What available() answers. A test clears it before it builds any window, and init() sets it
    // back by assigning a new FakeSpeaker.
    bool engine = true;
    QList<std::pair<QString, QString>> said; // text, language
    // Counted apart from `said`, so that cutting the voice off can be told from merely saying
    // nothing more.
    int stops = 0;

    bool available() override { return engine; }
    void say(const QString &text, const QString &language) override
    {
        said.append({text, language});
    }
    void stop() override { ++stops; }
};

using Said = QList<std::pair<QString, QString>>;

} // namespace

class TestSpeakingWindows : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempStore> m_store;
    std::unique_ptr<ScriptedUi> m_ui;
    std::unique_ptr<QTemporaryDir> m_dir;
    // A plain member reset by assignment, so the pointer given to setSpeaker() stays valid until
    // cleanup() takes it back.
    FakeSpeaker m_speaker;

    // A game of three words; with `facts`, a math list whose calls are the facts.
    std::unique_ptr<BingoGame> game(bool facts = false)
    {
        auto g = std::make_unique<BingoGame>();
        g->entries = {{QStringLiteral("7"), QStringLiteral("3 + 4"), 0},
                      {QStringLiteral("9"), QStringLiteral("4 + 5"), 0},
                      {QStringLiteral("2"), QStringLiteral("1 + 1"), 0}};
        // The word game replaces the sums set above, so a call here is a French word and not a
        // calculation.
        if (!facts)
            g->entries = {{QStringLiteral("chat"), QStringLiteral("cat"), 0},
                          {QStringLiteral("chien"), QStringLiteral("dog"), 0},
                          {QStringLiteral("oiseau"), QStringLiteral("bird"), 0}};
        // Switched off, the call is the entry's second text, such as "3 + 4" for 7;
        // callerSaysTheFactOfAMathList() knows it by the plus sign.
        g->options.printWordsCall = !facts;
        g->listPath = m_dir->filePath(QStringLiteral("animaux.dat"));
        // The indices of the three entries and a fixed seed, so the calls come in the same order
        // on every run. The tests still compare with shownText() and do not name the word they
        // expect.
        g->caller = WordCaller({0, 1, 2}, 5);
        return g;
    }
    // Finds a control by its object name at any depth. A missing one ends the whole run, because
    // QVERIFY returns without a value and so cannot be used in a function that returns a pointer.
    template <class T> static T *child(QWidget &w, const char *name)
    {
        T *c = w.findChild<T *>(QString::fromLatin1(name));
        if (!c)
            qFatal("no control %s", name);
        return c;
    }

private slots:
    void init()
    {
        // The store comes before anything that reads or writes settings, so that remembered
        // languages and options land in a temporary folder and start empty for each test.
        m_store = std::make_unique<TempStore>();
        m_ui = std::make_unique<ScriptedUi>();
        m_dir = std::make_unique<QTemporaryDir>();
        m_speaker = FakeSpeaker();
        speech::setSpeaker(&m_speaker);
        // The open list is shared by the whole process; without this the entries and path of one
        // editor test would still be there in the next.
        resetOpenList();
    }
    void cleanup()
    {
        // The windows are locals of the test slots and are gone by now, so none of them can speak
        // once the fake is withdrawn.
        speech::setSpeaker(nullptr);
        m_ui.reset();
        m_store.reset();
        m_dir.reset();
    }

    // Follows one session and the number of sayings through it: none while reading is off, 1 for
    // the second call, 3 after the button and F5, and still 3 after Backspace.
    void callerReadsEachCallAloud()
    {
        auto g = game();
        listlanguage::remember(g->listPath, QStringLiteral("fr"));
        CallerWindow caller(g.get());
        caller.show();
        auto *readAloud = child<QCheckBox>(caller, "ReadAloudCheck");
        auto *again = child<QPushButton>(caller, "SayAgainCommand");
        auto *language = child<LanguageBox>(caller, "LanguageBox");
        QVERIFY(readAloud->isEnabled());
        QCOMPARE(language->language(), QStringLiteral("fr"));

        // Off at first: calls are shown, not said.
        QVERIFY(!readAloud->isChecked());
        QTest::keyClick(&caller, Qt::Key_Space);
        QVERIFY(m_speaker.said.isEmpty());

        readAloud->click();
        QTest::keyClick(&caller, Qt::Key_Space);
        const QString second = caller.shownText();
        QCOMPARE(m_speaker.said, (Said{{second, QStringLiteral("fr")}}));
        // Say again, by button and by F5; taking a call back says nothing.
        again->click();
        QTest::keyClick(&caller, Qt::Key_F5);
        QCOMPARE(m_speaker.said.size(), 3);
        QCOMPARE(m_speaker.said.last(), std::make_pair(second, QStringLiteral("fr")));
        QTest::keyClick(&caller, Qt::Key_Backspace);
        QCOMPARE(m_speaker.said.size(), 3);

        // Another language: said in it, and remembered for the list.
        language->setCurrentIndex(language->findData(QStringLiteral("de")));
        QCOMPARE(listlanguage::forList(g->listPath), QStringLiteral("de"));
        QTest::keyClick(&caller, Qt::Key_Space);
        QCOMPARE(m_speaker.said.last(), std::make_pair(caller.shownText(), QStringLiteral("de")));

        // The option is remembered; turned off, the voice stops and calls are silent.
        CallerWindow another(g.get());
        QVERIFY(child<QCheckBox>(another, "ReadAloudCheck")->isChecked());
        readAloud->click();
        // The total since init(), so it also holds that no earlier step, not even Backspace or the
        // change of language, stopped the voice.
        QCOMPARE(m_speaker.stops, 1);
        const int saidBefore = int(m_speaker.said.size());
        QTest::keyClick(&caller, Qt::Key_Space);
        QCOMPARE(m_speaker.said.size(), saidBefore);
    }

    void callerSaysTheFactOfAMathList()
    {
        auto g = game(true);
        // Stored before the window is built, because the check box takes its first state from the
        // stored choice.
        speech::chooseReadAloud(true);
        CallerWindow caller(g.get());
        caller.show();
        caller.callNext();
        QVERIFY(caller.shownText().contains(u'+'));
        QCOMPARE(m_speaker.said, (Said{{caller.shownText(), listlanguage::interfaceLanguage()}}));
    }

    void withoutAnEngineNothingIsSaid()
    {
        m_speaker.engine = false;
        // Reading aloud is stored as wanted, so the unticked box below shows that a missing engine
        // overrides the stored choice.
        speech::chooseReadAloud(true);
        auto g = game();
        CallerWindow caller(g.get());
        caller.show();
        auto *readAloud = child<QCheckBox>(caller, "ReadAloudCheck");
        QVERIFY(!readAloud->isEnabled());
        QVERIFY(!readAloud->isChecked());
        QCOMPARE(readAloud->toolTip(), speech::missingEngineText());
        QVERIFY(readAloud->toolTip().contains(QStringLiteral("qt6-speech-speechd-plugin")));
        QTest::keyClick(&caller, Qt::Key_Space);
        QTest::keyClick(&caller, Qt::Key_F5);
        // Calling goes on.
        QCOMPARE(caller.shownText(), g->callText(g->caller.calls().back()));
        QVERIFY(!child<QPushButton>(caller, "SayAgainCommand")->isEnabled());

        WordListEditor editor(testList());
        auto *say = child<QPushButton>(editor, "SayButton");
        QVERIFY(!say->isEnabled());
        QCOMPARE(say->toolTip(), speech::missingEngineText());
        // One check at the end covers Space, F5 and the editor together.
        QVERIFY(m_speaker.said.isEmpty());
    }

    void wordListEditorSaysTheChosenWord()
    {
        const QString path = m_dir->filePath(QStringLiteral("words.dat"));
        writeWordListFile(path, {{QStringLiteral("apple"), QStringLiteral("a fruit"), 0},
                                 {QStringLiteral("Baum"), QStringLiteral("a tree"), 0}});
        listlanguage::remember(path, QStringLiteral("de"));
        WordListEditor editor(testList());
        // The editor exists before its list is loaded, so it has to pick up the entries and the
        // language afterwards.
        testList().setPath(path);
        testList().load();
        editor.showEditor();
        // Qt lets shortcuts act only in the active window, so the F5 press below has to wait for
        // it.
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        auto *language = child<LanguageBox>(editor, "LanguageBox");
        QCOMPARE(language->language(), QStringLiteral("de"));
        auto *list = child<QListView>(editor, "DatabaseBox");
        // "Baum" is row 1 after "apple", both in file order and by the alphabet.
        list->setCurrentIndex(list->model()->index(1, 0));
        QCOMPARE(child<QLabel>(editor, "WordLabel")->text(), QStringLiteral("Baum"));
        child<QPushButton>(editor, "SayButton")->click();
        QTest::keyClick(list, Qt::Key_F5);
        // One saying from the button and one from F5. The exact match also means that choosing the
        // word said nothing by itself.
        QCOMPARE(m_speaker.said, (Said{{QStringLiteral("Baum"), QStringLiteral("de")},
                                       {QStringLiteral("Baum"), QStringLiteral("de")}}));
        language->setCurrentIndex(language->findData(QStringLiteral("en")));
        QCOMPARE(listlanguage::forList(path), QStringLiteral("en"));
    }

    void savingTheWordsAsAudio()
    {
        ListContent list;
        list.path = m_dir->filePath(QStringLiteral("fruit.dat"));
        list.entries = {{QStringLiteral("pomme"), QString(), 0},
                            {QStringLiteral("poire"), QString(), true}, // deleted
                            {QStringLiteral("banane"), QString(), 0}};
        listlanguage::remember(list.path, QStringLiteral("fr"));
        const QString out = m_dir->filePath(QStringLiteral("fruit.wav"));
        QString languageShown;
        // Answers the dialog as a person would: a pause of half a second, then Save.
        const auto answerDialog = [&languageShown] {
            // saveWordsAsAudio() returns only after its dialog has closed, so the answer has to be
            // queued before the call. The zero timer then fires inside the dialog's own event
            // loop, when the dialog is already on show.
            QTimer::singleShot(0, [&languageShown] {
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (auto *d = qobject_cast<SaveAudioDialog *>(w); d && d->isVisible()) {
                        languageShown = d->language();
                        d->findChild<QDoubleSpinBox *>(QStringLiteral("PauseBox"))->setValue(0.5);
                        d->accept();
                    }
            });
        };

        // Cancel while the words are said: no file.
        m_ui->saveFileAnswers << out;
        // ScriptedUi::progress() answers true to the first report (1 < 2) and false to the second,
        // so the track is given up part way.
        m_ui->cancelProgressAt = 2;
        answerDialog();
        saveWordsAsAudio(nullptr, list);
        QCOMPARE(languageShown, QStringLiteral("fr"));
        // The name offered is the list's own path with wav in place of dat.
        QCOMPARE(m_ui->saveDialogSuggestions, QStringList{out});
        QVERIFY(!QFileInfo::exists(out));
        // The progress display has to be closed on the cancelled path too, and a cancel is not
        // reported to the user as an error.
        QCOMPARE(m_ui->progressEnds, 1);
        QVERIFY(m_ui->messages.isEmpty());

        // The first run took its answer off the list, so the second needs one of its own.
        m_ui->saveFileAnswers << out;
        // Zero never cancels. The reports of the first run are still counted, so a small number
        // here would cancel at once.
        m_ui->cancelProgressAt = 0;
        answerDialog();
        saveWordsAsAudio(nullptr, list);
        QVERIFY(m_ui->messages.isEmpty());
        const WavFile wav = readWav(out);
        QVERIFY(wav.valid);
        // A quarter of a second is half the pause set in the dialog, so the pause still parts the
        // two words.
        const auto stretches = soundStretches(wav.samples, wav.rate / 4);
        QCOMPARE(stretches.size(), size_t(2)); // the deleted entry is not said
        // Half a second in samples, which is 11025 at a rate of 22050.
        QVERIFY(stretches[1].start - stretches[0].end >= wav.rate / 2);
        // Saving also stores the pause chosen: 0.5 seconds in the box becomes 500 milliseconds.
        QCOMPARE(speech::storedPauseMs(), 500);

        // An empty list says so and asks nothing.
        saveWordsAsAudio(nullptr, ListContent());
        QCOMPARE(m_ui->messages,
                 QStringList{QStringLiteral("The list holds no words to save as audio.")});
    }

    void pictureListEditorSaysTheCaption()
    {
        const QString path = m_dir->filePath(QStringLiteral("pictures.dat"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The bitmap is named but never made, so the caption has to be said even though its
        // picture is missing.
        file.write("\"PicList\"\r\n40\r\n200\r\n1\r\n\"pomme\"\r\n\"" +
                   m_dir->filePath(QStringLiteral("pomme.bmp")).toUtf8() + "\"\r\n");
        file.close();
        listlanguage::remember(path, QStringLiteral("fr"));
        PictureListEditor editor(testList());
        testList().setPath(path);
        testList().load();
        editor.show();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        auto *captions = child<QListView>(editor, "DatabaseBox");
        captions->setCurrentIndex(captions->model()->index(0, 0));
        child<QPushButton>(editor, "SayButton")->click();
        QTest::keyClick(&editor, Qt::Key_F5);
        QCOMPARE(m_speaker.said, (Said{{QStringLiteral("pomme"), QStringLiteral("fr")},
                                       {QStringLiteral("pomme"), QStringLiteral("fr")}}));
    }
};

// Makes a QApplication, which widgets cannot do without.
QTEST_MAIN(TestSpeakingWindows)
#include "tst_speakingwindows.moc"
