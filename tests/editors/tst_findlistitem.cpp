/*
 * Checks the search for a list entry at two levels: findListPosition() on plain texts handed over
 * by a callback, and findListItem() on a view whose current row it moves. Both ignore case and
 * outer blanks where tested and give -1 for a miss. The last test pins the comparison that puts
 * texts in list order.
 */
#include "editors/FindListItem.h"
#include "support/TestList.h"
#include "lists/ListModel.h"
#include "editors/ui/ListBoxes.h"
#include "lists/Collation.h"

#include <QListView>
#include <QListWidget>
#include <QTest>
#include <memory>

using namespace lexicard;

class TestFindListItem : public QObject
{
    Q_OBJECT

private slots:
    void findsPosition_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");

        // In order only when case and blanks are ignored: by character codes " cherry " and
        // "Banana" would come before "apple".
        const QStringList sorted{QStringLiteral("apple"), QStringLiteral("Banana"),
                                 QStringLiteral(" cherry "), QStringLiteral("date"),
                                 QStringLiteral("fig")};
        // The callback must not be called here, since there is no item 0 to read.
        QTest::newRow("empty list") << QStringList{} << QStringLiteral("apple") << -1;
        QTest::newRow("first") << sorted << QStringLiteral("apple") << 0;
        QTest::newRow("last") << sorted << QStringLiteral("fig") << 4;
        QTest::newRow("case and blanks ignored") << sorted << QStringLiteral("  BANANA ") << 1;
        QTest::newRow("item text trimmed") << sorted << QStringLiteral("Cherry") << 2;
        // "grape" belongs after "fig", so the search runs past the last item.
        QTest::newRow("absent") << sorted << QStringLiteral("grape") << -1;
        // Added since the last load: out of order, found by the exact look.
        QTest::newRow("added at the end")
            << (sorted + QStringList{QStringLiteral("avocado")}) << QStringLiteral("Avocado") << 5;
        QTest::newRow("unsorted list")
            << QStringList{QStringLiteral("zebra"), QStringLiteral("ant"), QStringLiteral("moth")}
            << QStringLiteral("ant") << 1;
    }

    void findsPosition()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, text);
        QFETCH(int, position);
        // The search sees only a count and a way to read item i, so it does not depend on how the
        // texts are stored.
        QCOMPARE(findListPosition(text, int(items.size()), [&](int i) { return items.at(i); }),
                 position);
    }

    void selectsFoundItemAndKeepsSelectionOtherwise_data()
    {
        QTest::addColumn<bool>("model"); // the word list editor's list, or a list widget
        QTest::newRow("list widget") << false;
        QTest::newRow("list model") << true;
    }

    void selectsFoundItemAndKeepsSelectionOtherwise()
    {
        QFETCH(bool, model);
        const QStringList words{QStringLiteral("ant"), QStringLiteral("bee"),
                                QStringLiteral("cat")};
        // Declared before the view so that they are destroyed after it: setModel() does not take
        // ownership, and the model works on the document.
        ListDocument list;
        ListModel rows(list);
        std::unique_ptr<QAbstractItemView> box;
        if (model) {
            auto *view = new QListView;
            QList<ListEntry> entries;
            for (const QString &word : words)
                entries.append(ListEntry{word, QString(), 0});
            list.setContent(test::contentOf(entries));
            view->setModel(&rows);
            box.reset(view);
        } else {
            auto *widget = new QListWidget;
            widget->addItems(words);
            box.reset(widget);
        }
        box->setSelectionMode(QAbstractItemView::SingleSelection);
        // Starting on row 0 makes the move to row 2 visible.
        box->setCurrentIndex(box->model()->index(0, 0));
        QCOMPARE(findListItem(QStringLiteral("Cat"), *box), short(2));
        QCOMPARE(box->currentIndex().row(), 2);
        // Qt keeps the current index and the selection apart, so both are checked; exactly one row
        // may be selected.
        QCOMPARE(box->selectionModel()->selectedIndexes(), QModelIndexList{box->currentIndex()});
        // A miss reports -1 and leaves row 2 current instead of clearing it.
        QCOMPARE(findListItem(QStringLiteral("dog"), *box), short(-1));
        QCOMPARE(box->currentIndex().row(), 2);
    }

    void collationIgnoresCase()
    {
        QCOMPARE(compareListTexts(QStringLiteral("Apple"), QStringLiteral("apple")), 0);
        // By character codes "B" (66) comes before "a" (97), so a plain comparison would give the
        // opposite sign.
        QVERIFY(compareListTexts(QStringLiteral("apple"), QStringLiteral("Banana")) < 0);
    }
};

QTEST_MAIN(TestFindListItem)
#include "tst_findlistitem.moc"
