#include "support/ScriptedUi.h"
#include "ListTestSupport.h"

#include "lists/ListModel.h"
#include "lists/ListWriters.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace lexicard;
using namespace lexicard::test;

namespace {

QStringList shownRows(const ListModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.index(row).data().toString();
    return out;
}

QList<int> entryIndexes(const ListModel &model)
{
    QList<int> out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.index(row).data(EntryIndexRole).toInt();
    return out;
}

} // namespace

// The model the list views share, checked by Qt's model tester while the document
// under it is edited, loaded and saved.
class TestListModel : public QObject
{
    Q_OBJECT

private slots:
    void followsEveryChange()
    {
        ScriptedUi ui;
        QTemporaryDir dir;
        ListDocument list;
        ListModel model(list);
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        list.setPath(fixture(QStringLiteral("fruit.dat")));
        list.load();
        QCOMPARE(shownRows(model), (QStringList{"apple", "banana", "cherry"}));

        list.putEntry(3, ListEntry{"date", "sweet", 0}); // added
        QCOMPARE(inserted.count(), 1);
        list.replaceEntry(1, ListEntry{"blueberry", "blue", 0}); // replaced
        QCOMPARE(changed.count(), 1);
        list.removeEntry(0); // deleted: the row goes, the slot stays
        QCOMPARE(removed.count(), 1);
        QCOMPARE(shownRows(model), (QStringList{"blueberry", "cherry", "date"}));
        QCOMPARE(entryIndexes(model), (QList<int>{1, 2, 3}));
        QCOMPARE(model.rowOf(0), -1);
        QCOMPARE(model.rowOf(3), 2);

        // A batch: one insertion for the run.
        inserted.clear();
        list.putEntries(4, {ListEntry{"1 + 1", "2", 0}, ListEntry{"1 + 2", "3", 0}});
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(shownRows(model).mid(3), (QStringList{"1 + 1", "1 + 2"}));
        // Cutting the list short removes the rows of the cut entries.
        list.putEntries(3, {});
        QCOMPARE(shownRows(model), (QStringList{"blueberry", "cherry"}));

        // Undo and redo of every step.
        while (list.undoStack()->canUndo())
            list.undoStack()->undo();
        QCOMPARE(shownRows(model), (QStringList{"apple", "banana", "cherry"}));
        while (list.undoStack()->canRedo())
            list.undoStack()->redo();

        QCOMPARE(shownRows(model),
                 (QStringList{"blueberry", "cherry", "date", "1 + 1", "1 + 2"}));

        // Saved: the rows of the file's order; the model starts over once.
        list.setPath(dir.filePath(QStringLiteral("saved.dat")));
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QCOMPARE(saveWordList(list, model.rows(), true), SaveOutcome::Saved);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(shownRows(model),
                 (QStringList{"1 + 1", "1 + 2", "blueberry", "cherry", "date"}));
        QCOMPARE(entryIndexes(model), (QList<int>{0, 1, 2, 3, 4}));
        // Undo after the save goes back across the renumbering.
        list.undoStack()->undo();
        QCOMPARE(shownRows(model), (QStringList{"blueberry", "cherry", "date"}));

        // A new, empty list: its placeholder is no row.
        list.setPath(dir.filePath(QStringLiteral("none.dat")));
        list.load();
        QCOMPARE(model.rowCount(), 0);
        list.putEntry(0, ListEntry{"fig", "purple", 0});
        QCOMPARE(shownRows(model), QStringList{"fig"});
        QVERIFY(ui.reports.isEmpty());
    }

    // A model with no document, or whose document goes, shows nothing.
    void withoutADocument()
    {
        ListModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);
        {
            ListDocument list;
            list.setContent(contentOf({ListEntry{"apple", "red", 0}}));
            model.setDocument(&list);
            QCOMPARE(model.rowCount(), 1);
            QCOMPARE(model.index(0).data(DefinitionRole).toString(), QStringLiteral("red"));
        }
        QCOMPARE(model.rowCount(), 0);
    }
};

QTEST_MAIN(TestListModel)
#include "tst_listmodel.moc"
