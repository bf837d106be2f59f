/*
 * Checks the help window and the book in English, French, Spanish, German and Arabic. The data
 * rows hold the texts expected in each language; the window test switches the language, builds a
 * window, and then moves through the book by link clicks, showTopic and the index, comparing page
 * and contents selection on the way. A second test reads the translated HTML files themselves,
 * without a window. The interface language is shared by the whole process, so each step depends on
 * the last call to useLanguage.
 */
#include "app/HelpWindow.h"
#include "core/InterfaceLanguage.h"
#include "widgets/HelpTopics.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

using namespace lexicard;

namespace {

// Clicks the first link to `href` on the page shown, as the teacher would.
bool clickLink(QTextBrowser *browser, const QString &href)
{
    QTextDocument *doc = browser->document();
    // A link's target is kept in the character format of a text fragment, so the search goes
    // through the fragments of each block, not through the plain text.
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // The click goes to the middle of the fragment: length 2 gives position + 1, between
            // its two characters. Length 1 would give position + 0, the very edge of the link, so
            // such fragments are passed over.
            if (f.charFormat().anchorHref() != href || f.length() < 2)
                continue;
            QTextCursor cursor(doc);
            cursor.setPosition(f.position() + f.length() / 2);
            browser->setTextCursor(cursor);
            // Scrolling moves the text under the viewport, so it must happen before cursorRect is
            // read. That rectangle is in viewport coordinates, which is why the click is sent to
            // the viewport and not to the browser.
            browser->ensureCursorVisible();
            QTest::mouseClick(browser->viewport(), Qt::LeftButton, {},
                              browser->cursorRect(cursor).center());
            return true;
        }
    }
    return false;
}

QString readPage(const QString &path)
{
    QFile f(QDir(help::bookDirectory()).filePath(path));
    // Empty both for a file that cannot be opened and for one without content; the caller treats
    // the two alike.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

const help::Topic &topicOf(const char *file)
{
    for (const help::Topic &t : help::topics()) {
        if (t.file == QLatin1String(file))
            return t;
    }
    // qFatal does not return, so no value is needed here; a misspelt file name in a test ends the
    // whole run instead of failing one check.
    qFatal("no topic %s", file);
}

// Files that must exist in the folder of each language but English, such as fr/welcome.html.
// translatedPagesAreWhole goes by this list, so a newly translated page has to be added here to be
// checked.
const QStringList translatedPages{QStringLiteral("welcome.html"),
                                  QStringLiteral("flash-cards.html"),
                                  QStringLiteral("bingo-cards.html")};

} // namespace

// The help book in each interface language: the window's texts, the translated pages
// and the way from them to the pages that stay English.
class HelpLanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after each test function and each data row, failed ones included, so a
    // failing Arabic row cannot leave the next test in Arabic.
    void cleanup() { language::useLanguage(QStringLiteral("en")); }

    void windowFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");      // the window's
        QTest::addColumn<QString>("contents");   // first tab
        QTest::addColumn<QString>("prompt");     // over the keyword box
        QTest::addColumn<QString>("welcome");    // first topic, and its page's title
        QTest::addColumn<QString>("editor");     // a topic that stays English
        QTest::addColumn<QString>("keyword");    // from the translated flash card page
        QTest::addColumn<QString>("missing");    // message for a page the book lacks
        QTest::addColumn<QString>("folder");     // of the translated pages
        // The English pages lie at the top of the book, so the folder is empty and page names get
        // no prefix.
        QTest::newRow("C") << "en" << "Lexicard Help" << "Contents"
                           << "Type the first letters of a keyword:" << "Welcome to Lexicard"
                           << "Editing a word list" << "replace word in definition" << "The help book has no page"
                           << "";
        QTest::newRow("fr") << "fr" << "Aide de Lexicard" << "Sommaire"
                            << "Tapez le début d'un mot-clé :" << "Bienvenue dans Lexicard"
                            << "Modifier une liste de mots" << "taille des cartes"
                            << "L'aide ne contient pas la page" << "fr/";
        QTest::newRow("es") << "es" << "Ayuda de Lexicard" << "Contenido"
                            << "Escriba las primeras letras de una palabra clave:"
                            << "Bienvenida a Lexicard" << "Editar una lista de palabras"
                            << "tamaño de tarjeta" << "La ayuda no tiene la página" << "es/";
        QTest::newRow("de") << "de" << "Lexicard-Hilfe" << "Inhalt"
                            << "Geben Sie die ersten Buchstaben eines Stichworts ein:"
                            << "Willkommen bei Lexicard" << "Eine Wortliste bearbeiten"
                            << "Kartengröße" << "Die Hilfe enthält keine Seite" << "de/";
        QTest::newRow("ar") << "ar" << "تعليمات Lexicard" << "المحتويات"
                            << "اكتب الأحرف الأولى من كلمة مفتاحية:" << "مرحبًا بك في Lexicard"
                            << "تحرير قائمة كلمات" << "حجم البطاقة"
                            << "لا يحتوي دليل التعليمات على الصفحة" << "ar/";
    }

    void windowFollowsTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, folder);
        QVERIFY(language::useLanguage(code));
        const bool rightToLeft = code == QLatin1String("ar");
        HelpWindow window;
        window.resize(820, 600);
        window.showTopic(help::Welcome);
        // The positions compared below and the rectangles used by clickLink depend on a finished
        // layout, so the window must be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *tabs = window.findChild<QTabWidget *>();
        auto *contents = window.findChild<QListWidget *>(QStringLiteral("HelpContents"));
        auto *page = window.findChild<QTextBrowser *>();

        // QTEST looks up the named column of the current row by itself; welcome is fetched by hand
        // because it is compared twice.
        QTEST(window.windowTitle(), "title");
        QTEST(tabs->tabText(0), "contents");
        QTEST(window.findChild<QLabel *>()->text(), "prompt");
        QFETCH(QString, welcome);
        QCOMPARE(contents->item(0)->text(), welcome);
        QCOMPARE(window.currentPage(), folder + QStringLiteral("welcome.html"));
        QCOMPARE(page->documentTitle(), welcome);

        // Mirrored: the contents stand right of the page, and the page runs right to left.
        QCOMPARE(window.layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        // Both corners are mapped to the window, as x values of widgets with different parents
        // cannot be compared. In Arabic the tabs must have the larger x, in the other languages
        // they must not.
        QCOMPARE(tabs->mapTo(&window, QPoint()).x() > page->mapTo(&window, QPoint()).x(),
                 rightToLeft);
        QCOMPARE(page->document()->firstBlock().blockFormat().layoutDirection(),
                 rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

        // Links: to a translated neighbour, to a page that stays English, and from that
        // English page back to a translated one.
        QVERIFY(clickLink(page, QStringLiteral("flash-cards.html")));
        QCOMPARE(window.currentPage(), folder + QStringLiteral("flash-cards.html"));
        // The click went to the browser, not through showTopic, so this shows that the contents
        // selection follows the page however it was reached.
        QCOMPARE(contents->currentItem()->text(), help::titleOf(topicOf("flash-cards.html")));
        // Links are matched as written in the page. Translated pages lie one folder down and write
        // ../preview.html where the English welcome page writes preview.html.
        const QString up = folder.isEmpty() ? QString() : QStringLiteral("../");
        QVERIFY(clickLink(page, up + QStringLiteral("preview.html")));
        QCOMPARE(window.currentPage(), QStringLiteral("preview.html"));
        // The title is the same English one in each row, since this page has no translation.
        QCOMPARE(page->documentTitle(), QStringLiteral("The print preview"));
        // Returns to the welcome page, which holds the next link to click.
        window.showTopic(help::Welcome);
        QVERIFY(clickLink(page, up + QStringLiteral("call-cards.html")));
        QCOMPARE(window.currentPage(), QStringLiteral("call-cards.html"));
        // The English page names the plain file, yet the window must open the translated one: in
        // French, bingo-cards.html has to lead to fr/bingo-cards.html.
        QVERIFY(clickLink(page, QStringLiteral("bingo-cards.html")));
        QCOMPARE(window.currentPage(), folder + QStringLiteral("bingo-cards.html"));
        QCOMPARE(contents->currentItem()->text(), help::titleOf(topicOf("bingo-cards.html")));

        // Context help of a window whose page stays English.
        window.showTopic(help::WordListEditor);
        QCOMPARE(window.currentPage(), QStringLiteral("word-list-editor.html"));
        // The entry in the contents is translated even though the page it opens is English.
        QTEST(contents->currentItem()->text(), "editor");

        // The index holds the translated pages' own keywords and opens those pages.
        window.showIndex();
        QFETCH(QString, keyword);
        QVERIFY2(window.indexEntries().contains(keyword), qPrintable(keyword));
        // An English keyword has to be in the index in each language, beside the translated ones.
        QVERIFY(window.indexEntries().contains(QStringLiteral("double-sided")));
        auto *index = window.findChild<QListWidget *>(QStringLiteral("HelpIndex"));
        const auto found = index->findItems(keyword, Qt::MatchExactly);
        // Not missing, which would leave first() without an item, and not listed twice.
        QCOMPARE(found.size(), 1);
        // Emitting the signal takes the place of a double click or Enter on the entry.
        emit index->itemActivated(found.first());
        QCOMPARE(window.currentPage(), folder + QStringLiteral("flash-cards.html"));

        // A page the book lacks says so, in the interface language.
        page->setSource(QUrl::fromLocalFile(
            QDir(help::bookDirectory()).absoluteFilePath(QStringLiteral("no-such-page.html"))));
        QFETCH(QString, missing);
        const QString text = page->toPlainText();
        QVERIFY2(text.contains(missing) && text.contains(QStringLiteral("no-such-page.html")),
                 qPrintable(text));
    }

    // Each translated page: in its language, titled as its topic in the contents, with
    // keywords for the index and links that lead somewhere.
    void translatedPagesAreWhole()
    {
        static const QRegularExpression link(QStringLiteral("href=\"([^\"#]+)\""));
        static const QRegularExpression keywords(
            QStringLiteral("<meta name=\"keywords\" content=\"[^\"]+\""));
        static const QRegularExpression title(QStringLiteral("<title>([^<]+)</title>"));
        for (const language::InterfaceLanguage &l : language::interfaceLanguages()) {
            if (l.code == QLatin1String("en"))
                continue;
            // titleOf takes no language and answers in the current one, so the switch must come
            // before the titles are compared.
            QVERIFY(language::useLanguage(l.code));
            for (const QString &file : translatedPages) {
                const QString path = l.code + QLatin1Char('/') + file;
                const QString what = path + QStringLiteral(": ");
                // For flash-cards.html and fr the expected path is fr/flash-cards.html.
                QCOMPARE(help::pageInLanguage(file, l.code), path);
                const QString html = readPage(path);
                QVERIFY2(!html.isEmpty(), qPrintable(path));
                QVERIFY2(html.contains(QStringLiteral("lang=\"%1\"").arg(l.code)), qPrintable(path));
                // Compares two truth values: the mark must be present in Arabic and absent in the
                // other languages.
                QCOMPARE(html.contains(QStringLiteral("dir=\"rtl\"")), l.code == QLatin1String("ar"));
                QVERIFY2(html.contains(keywords), qPrintable(path));
                const help::Topic &topic = topicOf(file.toLatin1().constData());
                QCOMPARE(title.match(html).captured(1), help::titleOf(topic));
                // Without this, a page title and a contents entry both left in English would agree
                // and pass the check above.
                QVERIFY2(help::titleOf(topic) != topic.title, qPrintable(path));
                for (auto it = link.globalMatch(html); it.hasNext();) {
                    const QString target = it.next().captured(1);
                    // Resolved from the language's folder, as the browser would: ../preview.html
                    // in a French page becomes fr/../preview.html, at the top of the book.
                    QVERIFY2(QFile::exists(QDir(help::bookDirectory())
                                               .filePath(l.code + QLatin1Char('/') + target)),
                             qPrintable(what + target));
                }
            }
            // A page with no translation opens in English.
            QCOMPARE(help::pageInLanguage(QStringLiteral("lists.html"), l.code),
                     QStringLiteral("lists.html"));
        }
    }
};

QTEST_MAIN(HelpLanguagesTest)
#include "tst_helplanguages.moc"
