/*
 * Drives a HelpWindow through its public calls and its child widgets, and checks the help book
 * behind it. Context numbers must lead to the right page, the index must open clean and sorted,
 * and Escape must close the window even while the keyword box has the focus. One test does without
 * a window and reads the topics' HTML from the book folder, so that a missing page or a dead link
 * fails here. Tests that need a window build their own, so nothing typed or opened carries over.
 */
#include "support/ScriptedUi.h"

#include "app/HelpWindow.h"
#include "core/ErrorReporter.h"
#include "widgets/HelpTopics.h"
#include "core/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextBrowser>
#include <QtTest>

using namespace lexicard;

class HelpBookTest : public QObject
{
    Q_OBJECT

private slots:
    void contextNumbers_data()
    {
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("page");
        QTest::newRow("welcome") << 10 << "welcome.html";
        QTest::newRow("print preview") << 200 << "preview.html";
        QTest::newRow("technical support") << 230 << "tech-support.html";
        QTest::newRow("word list editor") << 540 << "word-list-editor.html";
        QTest::newRow("word transfer") << 630 << "word-transfer.html";
        QTest::newRow("picture list editor") << 730 << "picture-list-editor.html";
        // A number without a topic must fall back to the welcome page.
        QTest::newRow("unknown number") << 999 << "welcome.html";
    }

    void contextNumbers()
    {
        QFETCH(int, context);
        QFETCH(QString, page);
        HelpWindow window;
        window.showTopic(context);
        QVERIFY(window.isVisible());
        QCOMPARE(window.currentPage(), page);
        // The page name alone could be right while nothing was loaded, so the text is checked too.
        QVERIFY(!window.findChild<QTextBrowser *>()->toPlainText().isEmpty());
    }

    void everyPageAndLinkExists()
    {
        const QDir book(help::bookDirectory());
        // Captures lists.html from href="lists.html"; a target with a # in it does not match at
        // all and is passed over.
        static const QRegularExpression link(QStringLiteral("href=\"([^\"#]+)\""));
        static const QRegularExpression keywords(
            QStringLiteral("<meta name=\"keywords\" content=\"[^\"]+\""));
        for (const help::Topic &t : help::topics()) {
            QFile page(book.filePath(t.file));
            QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(t.file));
            const QString html = QString::fromUtf8(page.readAll());
            QVERIFY2(html.contains(keywords), qPrintable(t.file));
            for (auto it = link.globalMatch(html); it.hasNext();) {
                const QString target = it.next().captured(1);
                // Targets are resolved from the book folder, so each one must be a file inside or
                // relative to it.
                QVERIFY2(QFile::exists(book.filePath(target)),
                         qPrintable(t.file + QStringLiteral(" links to ") + target));
            }
        }
    }

    void keywordIndex()
    {
        HelpWindow window;
        // Leftover typing gives showIndex something to clear; in a fresh box the isEmpty check
        // below would prove nothing.
        window.findChild<QLineEdit *>()->setText(QStringLiteral("left over"));
        window.showIndex();
        QCOMPARE(window.findChild<QTabWidget *>()->currentIndex(), 1);
        QVERIFY(window.findChild<QLineEdit *>()->text().isEmpty());
        const QStringList entries = window.indexEntries();
        QVERIFY(entries.contains(QStringLiteral("double-sided")));
        QVERIFY(entries.contains(QStringLiteral("error log")));
        // Sorts a copy by the order expected of the window, locale-aware and ignoring case, so one
        // comparison covers the whole index.
        QStringList sorted = entries;
        std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
            return QString::localeAwareCompare(a.toLower(), b.toLower()) < 0;
        });
        QCOMPARE(entries, sorted);
    }

    void escapeCloses()
    {
        HelpWindow window;
        window.showTopic(help::PrintPreview);
        window.activateWindow();
        // The keyword box gets the real focus only in an active window, so this wait comes before
        // setFocus.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Also from the keyword box, where the typing goes.
        window.showIndex();
        window.findChild<QLineEdit *>()->setFocus();
        QTest::keyClick(window.findChild<QLineEdit *>(), Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }

    void supportPageNamesThisUsersFolders()
    {
        test::TempStore store;
        HelpWindow window;
        window.showTopic(help::TechnicalSupport);
        const QString text = window.findChild<QTextBrowser *>()->toPlainText();
        QVERIFY(text.contains(QDir::toNativeSeparators(settings::storeDirectory())));
        QVERIFY(text.contains(QDir::toNativeSeparators(logFilePath())));
        // No @ anywhere in the text also means that no e-mail address is shown.
        QVERIFY(!text.contains(QLatin1Char('@')));
    }
};

QTEST_MAIN(HelpBookTest)
#include "tst_helpbook.moc"
