#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "RealDisplay.h"

// Starts the real lexicard under X with a word list, opens the word list editor from the
// main window's menu, adds a word from the keyboard, saves and exits, and reads the file.
class EditorWindowTest : public QObject
{
    Q_OBJECT

private:
    RealDisplay m_x;

private slots:
    void initTestCase()
    {
        const QString why = m_x.open();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
    }

    void addAWordAndSaveAndExit()
    {
        QTemporaryDir home;
        const QString list = home.filePath(QStringLiteral("fruit.dat"));
        QVERIFY(QFile::copy(
            QDir(QStringLiteral(LEXICARD_TEST_FIXTURES)).filePath(QStringLiteral("fruit.dat")),
            list));
        QFile::setPermissions(list, QFile::ReadOwner | QFile::WriteOwner);

        QProcess program;
        program.setProcessEnvironment(m_x.programEnvironment(home));
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(LEXICARD_EXE), {list});
        QVERIFY(program.waitForStarted(10000));
        auto stop = qScopeGuard([&] {
            program.kill();
            program.waitForFinished(5000);
        });

        QVERIFY2(!m_x.waitFor(QStringLiteral("Lexicard"), 40).isEmpty(),
                 "the main window did not appear");
        // "Edit List" > "Edit Word List"
        QVERIFY(m_x.keys(QStringLiteral("Lexicard"), {QStringLiteral("alt+e"), QStringLiteral("w")}));
        QVERIFY2(!m_x.waitFor(QStringLiteral("Word List Editor"), 10).isEmpty(),
                 "the word list editor did not appear");

        // Add, the word, Tab to the definition, back to the word, Enter is OK.
        QVERIFY(m_x.keys(QStringLiteral("Word List Editor"),
                         {QStringLiteral("alt+a"), QStringLiteral("=kiwi"), QStringLiteral("Tab"),
                          QStringLiteral("=a green fruit"), QStringLiteral("shift+Tab"),
                          QStringLiteral("Return"), QStringLiteral("alt+x")}));
        QVERIFY2(m_x.waitGone(QStringLiteral("Word List Editor"), 10), "the editor did not close");

        QFile saved(list);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = saved.readAll().split('\n');
        QCOMPARE(lines.value(2).trimmed(), QByteArray("5"));
        // Saved in alphabetical order, the default.
        const int kiwi = lines.indexOf("\"kiwi\"\r");
        QVERIFY2(kiwi > 0, "kiwi was not saved");
        QCOMPARE(lines.value(kiwi + 1), QByteArray("\"a green fruit\"\r"));
        QCOMPARE(lines.value(kiwi - 2), QByteArray("\"date\"\r"));
    }
};

QTEST_GUILESS_MAIN(EditorWindowTest)
#include "tst_editorwindow.moc"
