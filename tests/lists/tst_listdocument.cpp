#include "support/ScriptedUi.h"
#include "ListTestSupport.h"

#include "core/Failure.h"
#include "lists/ListWriters.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace lexicard;
using namespace lexicard::test;

// The open list as the windows see it: what each change signals and what it leaves.
class TestListDocument : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetOpenList(); }

    void editsSignalAndMarkTheListChanged_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("first");
        QTest::newRow("put past the end") << "put" << 4 << "apple";
        QTest::newRow("replace") << "replace" << 2 << "pear";
        QTest::newRow("remove") << "remove" << 2 << "apple";
        QTest::newRow("facts from the start") << "facts" << 1 << "2 + 2";
    }
    void editsSignalAndMarkTheListChanged()
    {
        QFETCH(QString, edit);
        QFETCH(int, entries);
        QFETCH(QString, first);
        setTestEntries({ListEntry{"apple", "a fruit", 0}, ListEntry{"banana", "yellow", 0}});
        ListDocument &list = testList();
        QSignalSpy changed(&list, &ListDocument::entriesChanged);
        QSignalSpy modified(&list, &ListDocument::modifiedChanged);

        if (edit == QLatin1String("put"))
            list.putEntry(3, ListEntry{"cherry", "red", 0});
        else if (edit == QLatin1String("replace"))
            list.replaceEntry(0, ListEntry{"pear", "green", 0});
        else if (edit == QLatin1String("remove"))
            list.removeEntry(1);
        else
            list.putEntries(0, {ListEntry{"2 + 2", "4", 0}});

        QCOMPARE(changed.count(), 1);
        QCOMPARE(modified.count(), 1);
        QCOMPARE(modified.first().first().toBool(), true);
        QVERIFY(list.isModified());
        QCOMPARE(list.entries().size(), entries);
        QCOMPARE(list.entries().first().Word, first);
        if (edit == QLatin1String("remove"))
            QCOMPARE(list.entries().at(1).Deleted, short(-1)); // kept until the next save
    }

    void unchangedOrImpossibleEditsSayNothing()
    {
        setTestEntries({ListEntry{"apple", "a fruit", 0}});
        ListDocument &list = testList();
        QSignalSpy changed(&list, &ListDocument::entriesChanged);

        list.replaceEntry(0, ListEntry{"apple", "a fruit", 0});
        list.putEntries(1, {});
        for (int index : {-1, 1}) {
            try {
                list.removeEntry(index);
                QFAIL("an entry outside the list was removed");
            } catch (const Failure &f) {
                QCOMPARE(f.number, failure::SubscriptOutOfRange);
            }
        }

        QCOMPARE(changed.count(), 0);
        QVERIFY(!list.isModified());
    }

    // A save writes the file, reloads it renumbered and leaves the list unchanged.
    void saveReloadsAndClearsTheChangedMark()
    {
        ScriptedUi ui;
        QTemporaryDir dir;
        ListDocument &list = testList();
        list.setPath(dir.filePath(QStringLiteral("new.dat")));
        list.load(); // a new list
        list.putEntry(0, ListEntry{"kiwi", "brown", 0});
        list.putEntry(1, ListEntry{"fig", "purple", 0});
        list.removeEntry(0);
        RecordingSignals signals_;
        QSignalSpy modified(&list, &ListDocument::modifiedChanged);

        QCOMPARE(saveWordList(list, {{"fig", 1}}, false), SaveOutcome::Saved); // no row for kiwi

        QCOMPARE(modified.count(), 1);
        QVERIFY(!list.isModified());
        QCOMPARE(signals_.calls.first(), QStringLiteral("aboutToReload"));
        QVERIFY(signals_.told(QStringLiteral("entryRead 0 fig")));
        QCOMPARE(signals_.calls.last(), QStringLiteral("loaded"));
        QCOMPARE(list.entryCount(), short(1));
        QVERIFY(ui.messages.isEmpty() && ui.reports.isEmpty());
    }

    void closeAndReleaseOnlySignal()
    {
        setTestEntries({ListEntry{"apple", "a fruit", 0}});
        ListDocument &list = testList();
        list.setPath(QStringLiteral("fruit.dat"));
        RecordingSignals signals_;

        list.releaseEditors();
        list.close();

        QCOMPARE(signals_.calls, (QStringList{"aboutToReload", "closed"}));
        QCOMPARE(list.entries().size(), 1);
        QCOMPARE(list.path(), QStringLiteral("fruit.dat"));
    }
};

QTEST_MAIN(TestListDocument)
#include "tst_listdocument.moc"
