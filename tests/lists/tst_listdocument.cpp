/*
 * Checks how a word list document reports its edits, tracks whether it has unsaved changes, undoes
 * and redoes steps, and is written to disk. The tests fill a list, make edits and then compare
 * signals, entries and the changed flag. Some work on the list shared through testList(), which
 * init() resets; those about undo build their own document. Saving ties the parts together, since
 * it moves the point on the undo stack that counts as unchanged.
 */
#include "support/ScriptedUi.h"
#include "ListTestSupport.h"

#include "core/Failure.h"
#include "lists/ListModel.h"
#include "lists/ListWriters.h"

#include <QAbstractItemModelTester>
#include <QUndoStack>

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
    // QtTest calls init() before each test function and each data row, so a row starts from a
    // reset list and not from the one the row before it edited.
    void init() { resetOpenList(); }

    void editsSignalAndMarkTheListChanged_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("first");
        // Putting at index 3 of a two-entry list stores the new entry there and fills the gap at
        // index 2, which makes 4 entries.
        QTest::newRow("put past the end") << "put" << 4 << "apple";
        QTest::newRow("replace") << "replace" << 2 << "pear";
        // The size stays 2 because removal marks the entry as deleted and leaves it in place, so
        // other indexes don't shift.
        QTest::newRow("remove") << "remove" << 2 << "apple";
        // A batch put at index 0 replaces the list from there on: one fact goes in and both old
        // entries are gone, which leaves 1.
        QTest::newRow("facts from the start") << "facts" << 1 << "2 + 2";
    }
    void editsSignalAndMarkTheListChanged()
    {
        QFETCH(QString, edit);
        QFETCH(int, entries);
        QFETCH(QString, first);
        setTestEntries({ListEntry{"apple", "a fruit", 0}, ListEntry{"banana", "yellow", 0}});
        ListDocument &list = testList();
        // The spies are attached after setTestEntries(), so signals from filling the list aren't
        // counted.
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
        QCOMPARE(list.entries().first().word, first);
        if (edit == QLatin1String("remove"))
            QVERIFY(list.entries().at(1).deleted); // kept until the next save
    }

    void unchangedOrImpossibleEditsSayNothing()
    {
        setTestEntries({ListEntry{"apple", "a fruit", 0}});
        ListDocument &list = testList();
        QSignalSpy changed(&list, &ListDocument::entriesChanged);

        // Storing an entry equal to the one already there is no change, and an empty batch put
        // right after the last entry neither adds nor cuts.
        list.replaceEntry(0, ListEntry{"apple", "a fruit", 0});
        list.putEntries(1, {});
        // With one entry the valid index is 0, so -1 and 1 lie just outside at either end.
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

    // A save writes the file and keeps the list as written: in the file's order,
    // deleted and empty entries gone, counted afresh, without reading the file back.
    void saveKeepsTheListAsWritten()
    {
        ScriptedUi ui;
        QTemporaryDir dir;
        ListDocument &list = testList();
        list.setPath(dir.filePath(QStringLiteral("new.dat")));
        list.load(); // a new list
        list.putEntry(0, ListEntry{"kiwi", "brown", 0});
        list.putEntry(1, ListEntry{"fig", "purple", 0});
        list.putEntry(2, ListEntry{" apple ", "say \"red\"", 0});
        // Kiwi is only marked deleted, so fig and apple keep the indexes 1 and 2 that the rows
        // passed to saveWordList() refer to.
        list.removeEntry(0);
        RecordingSignals signals_;
        QSignalSpy modified(&list, &ListDocument::modifiedChanged);

        // The rows go in as fig, apple and the list must end up as apple, fig, so the order can't
        // simply be the one passed in.
        QCOMPARE(saveWordList(list, {{"fig", 1}, {"apple", 2}}, true), SaveOutcome::Saved);

        QCOMPARE(modified.count(), 1);
        QVERIFY(!list.isModified());
        QCOMPARE(signals_.calls, QStringList{"reset"});
        QCOMPARE(list.entryCount(), short(2));
        QCOMPARE(list.entries().size(), 2);
        QCOMPARE(list.entries().at(0).word, QStringLiteral("apple"));
        QCOMPARE(list.entries().at(0).definition, QStringLiteral("say 'red'"));
        QCOMPARE(list.entries().at(1).word, QStringLiteral("fig"));
        // The stored word has a space on either side of apple: 1 + 5 + 1 = 7, though the cleaned
        // word has 5.
        QCOMPARE(list.maxWordLength(), short(7)); // the stored text, before cleaning
        QVERIFY(ui.messages.isEmpty() && ui.reports.isEmpty());

        // The file holds the same list a load gives.
        const QList<ListEntry> kept = list.entries();
        // kept is a copy, so load() can replace the document's entries while the expected ones
        // stay as they were.
        list.load();
        QCOMPARE(list.entries().size(), kept.size());
        for (int i = 0; i < kept.size(); ++i) {
            QCOMPARE(list.entries().at(i).word, kept.at(i).word);
            QCOMPARE(list.entries().at(i).definition, kept.at(i).definition);
        }
    }

    // Each kind of edit is one step: undone and done again, with the changed flag
    // following the steps back to the saved list.
    void undoAndRedoEachEdit_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("after"); // the rows after the edit
        QTest::newRow("add") << "add" << "Add Entry"
                             << QStringList{"apple", "banana", "cherry"};
        QTest::newRow("edit") << "edit" << "Edit Entry" << QStringList{"pear", "banana"};
        QTest::newRow("delete") << "delete" << "Delete Entry" << QStringList{"apple"};
        QTest::newRow("math facts, one step for the batch")
            << "facts" << "Add Math Facts" << QStringList{"apple", "banana", "1 + 1", "1 + 2"};
        QTest::newRow("words transferred") << "transfer" << "Transfer Words"
                                           << QStringList{"apple", "banana", "fig", "kiwi"};
        QTest::newRow("words deleted together") << "deleteMany" << "Delete Words"
                                                << QStringList{};
    }
    void undoAndRedoEachEdit()
    {
        QFETCH(QString, edit);
        QFETCH(QString, step);
        QFETCH(QStringList, after);
        ScriptedUi ui;
        QTemporaryDir dir;
        ListDocument list;
        list.setPath(dir.filePath(QStringLiteral("fruit.dat")));
        list.load();
        list.putEntry(0, ListEntry{"apple", "red", 0});
        list.putEntry(1, ListEntry{"banana", "yellow", 0});
        // Saving here puts the clean mark after the two setup edits; without it the undo below
        // would not bring the list back to unchanged.
        QCOMPARE(saveWordList(list, ListModel(list).rows(), false), SaveOutcome::Saved);
        QVERIFY(!list.isModified());
        ListModel model(list);
        // Watches the model through the edits, undo and redo below and reports inconsistent row
        // signals as test failures.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Reads the words as a view would see them; a deleted entry has no row here, so deleting
        // banana leaves just apple.
        const auto rows = [&model] {
            QStringList out;
            for (int row = 0; row < model.rowCount(); ++row)
                out << model.index(row).data().toString();
            return out;
        };
        const QStringList before = rows();
        // The steps before the save stay on the stack, behind the clean mark.
        QUndoStack &steps = *list.undoStack();
        const int stepsBefore = steps.count();

        if (edit == QLatin1String("add"))
            list.putEntry(2, ListEntry{"cherry", "red", 0});
        else if (edit == QLatin1String("edit"))
            list.replaceEntry(0, ListEntry{"pear", "green", 0});
        else if (edit == QLatin1String("delete"))
            list.removeEntry(1);
        else if (edit == QLatin1String("facts"))
            list.putEntries(2, {ListEntry{"1 + 1", "2", 0}, ListEntry{"1 + 2", "3", 0}});
        else if (edit == QLatin1String("transfer"))
            list.putEntries(2, {ListEntry{"fig", "", 0}, ListEntry{"kiwi", "", 0}},
                            QStringLiteral("Transfer Words"));
        else
            list.removeEntries({0, 1}, QStringLiteral("Delete Words"));

        // A batch must add one step, not one per entry, so that a single undo takes back the whole
        // transfer or deletion.
        QCOMPARE(steps.count(), stepsBefore + 1);
        QCOMPARE(steps.undoText(), step);
        QCOMPARE(rows(), after);
        QVERIFY(list.isModified());

        steps.undo();
        QCOMPARE(rows(), before);
        QVERIFY(!list.isModified()); // back to the saved list
        QCOMPARE(steps.redoText(), step);

        steps.redo();
        QCOMPARE(rows(), after);
        QVERIFY(list.isModified());

        if (after.isEmpty())
            return; // a list without words is not saved
        // Saved after the edit: undoing it is a change again, redoing it is none.
        QCOMPARE(saveWordList(list, model.rows(), false), SaveOutcome::Saved);
        QVERIFY(!list.isModified());
        steps.undo();
        QCOMPARE(rows(), before);
        QVERIFY(list.isModified());
        steps.redo();
        QCOMPARE(rows(), after);
        QVERIFY(!list.isModified());
    }

    // Typing marks the list changed until the entry it was for is stored; undoing that
    // entry then leaves the saved list.
    void typingCountsUntilTheEntryIsStored()
    {
        ListDocument list;
        list.setContent(contentOf({ListEntry{"apple", "red", 0}}));
        list.markTyped();
        QVERIFY(list.isModified());
        list.putEntry(1, ListEntry{"fig", "purple", 0});
        list.undoStack()->undo();
        // The undo returns the stack to its clean index, so this fails if putEntry() leaves the
        // typing mark set.
        QVERIFY(!list.isModified());
        // A change marked by hand stays, whatever is undone.
        list.setModified(true);
        list.undoStack()->redo();
        list.undoStack()->undo();
        QVERIFY(list.isModified());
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
        // Both calls leave the data alone: entries and path remain readable after closed is
        // signalled.
        QCOMPARE(list.entries().size(), 1);
        QCOMPARE(list.path(), QStringLiteral("fruit.dat"));
    }
};

QTEST_MAIN(TestListDocument)
#include "tst_listdocument.moc"
