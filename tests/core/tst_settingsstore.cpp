// A settings file that is no settings file: read as empty, never waited on, never
// overwritten, and the person told once.
#include "support/HostileFiles.h"
#include "support/ScriptedUi.h"

#include "core/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace lexicard;
using namespace lexicard::test;

class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void unusableFile_data();
    void unusableFile();
};

void TestSettingsStore::unusableFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");
    QTest::newRow("named pipe") << "fifo"
                                << "a named pipe, not a regular file";
    QTest::newRow("larger than 64 MB") << "huge"
                                       << "larger than 64 MB";
    QTest::newRow("folder") << "folder"
                            << "a folder, not a file";
}

void TestSettingsStore::unusableFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, why);
    ScriptedUi ui;
    TempStore store;
    const QString path = QDir(store.dir()).filePath(QStringLiteral("Lexicard.ini"));
    if (kind == QLatin1String("fifo")) {
        QVERIFY(makeFifo(path));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(store.dir()).mkdir(QStringLiteral("Lexicard.ini")));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Margins]\nTop=2\n");
        QVERIFY(file.resize(settings::MaxSettingsFileBytes + 1)); // sparse: costs no disk
    }

    QString top;
    bool written = true;
    QVERIFY(endsWithoutWaiting(path, [&] {
        top = settings::read(settings::Lexicard, QStringLiteral("Margins"), QStringLiteral("Top"),
                             QStringLiteral("1"));
        settings::read(settings::Lexicard, QStringLiteral("Margins"), QStringLiteral("Left"),
                       QStringLiteral("0.5"));
        written = settings::write(settings::Lexicard, QStringLiteral("Margins"),
                                  QStringLiteral("Top"), QStringLiteral("3"));
    }));

    QCOMPARE(top, QStringLiteral("1"));
    QVERIFY(!written);
    QCOMPARE(ui.messages.size(), 1);
    QVERIFY2(ui.messages[0].contains(why), qPrintable(ui.messages[0]));
    if (kind == QLatin1String("huge"))
        QCOMPARE(QFileInfo(path).size(), settings::MaxSettingsFileBytes + 1);
    // The other stores are not affected.
    QVERIFY(settings::write(settings::WordListApp, QStringLiteral("S"), QStringLiteral("K"),
                            QStringLiteral("v")));
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
