/*
 * Shows the help book as a topic list, a keyword index and a page browser. Items in both lists
 * carry the file name of the English page. Opening one turns that name into a full path, the
 * browser swaps in the page for the interface language, and loading fills in its placeholders. The
 * browser's change of source then selects the matching topic in the contents. Both lists are
 * filled once, in the constructor.
 */
#include "app/HelpWindow.h"

#include "widgets/Centre.h"
#include "core/ErrorReporter.h"
#include "core/InterfaceLanguage.h"
#include "widgets/HelpTopics.h"
#include "core/ProgramDir.h"
#include "core/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace lexicard {

namespace {

// Both lists keep the file name under this role, so one handler can open items from either.
constexpr int FileRole = Qt::UserRole;

// The pattern expects the name attribute before content, and double quotes around both; a page
// written otherwise yields no keywords, like one that cannot be opened. Blank parts are dropped:
// "cards; print ;;" gives "cards" and "print".
QStringList keywordsOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromUtf8(f.readAll());
    static const QRegularExpression meta(
        QStringLiteral(R"re(<meta\s+name="keywords"\s+content="([^"]*)")re"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList words;
    const auto m = meta.match(html);
    if (m.hasMatch()) {
        for (const QString &w : m.captured(1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (!w.trimmed().isEmpty())
                words << w.trimmed();
        }
    }
    return words;
}

QString bookPath(const QString &file)
{
    return QDir(help::bookDirectory()).absoluteFilePath(file);
}

// "fr/welcome.html" for the page's full address.
QString pathInBook(const QUrl &page)
{
    if (page.isEmpty())
        return {};
    return QDir(QDir(help::bookDirectory()).absolutePath()).relativeFilePath(page.toLocalFile());
}

// Pages name the folders of this installation through placeholders, so the
// technical support page says where this user's settings and log really are.
// Pages are addressed by their full path, so that links from a translated page reach
// its neighbours in the same language and "../" reaches the English pages; every page
// of the book opens in the interface language when it has a translation.
class HelpBrowser : public QTextBrowser
{
public:
    QVariant loadResource(int type, const QUrl &name) override
    {
        if (type != QTextDocument::HtmlResource)
            return QTextBrowser::loadResource(type, name);
        // Full file addresses are used as they are; others are looked up inside the book. A page
        // that cannot be opened is answered with a short message page, so the reader doesn't face
        // an empty view.
        const QString path = name.isLocalFile() ? name.toLocalFile() : bookPath(name.path());
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            return QStringLiteral("<html><body><p>%1</p></body></html>")
                .arg(HelpWindow::tr("The help book has no page %1. Installing Lexicard "
                                    "again puts the whole help book back.")
                         .arg(QFileInfo(path).fileName())
                         .toHtmlEscaped());
        }
        QString html = QString::fromUtf8(f.readAll());
        html.replace(QStringLiteral("@VERSION@"), programVersion());
        // The replacement happens in the HTML source, so paths are escaped; otherwise an ampersand
        // or angle bracket in a folder name would be read as markup.
        html.replace(QStringLiteral("@SETTINGS_FOLDER@"),
                     QDir::toNativeSeparators(settings::storeDirectory()).toHtmlEscaped());
        html.replace(QStringLiteral("@LOG_FILE@"),
                     QDir::toNativeSeparators(logFilePath()).toHtmlEscaped());
        html.replace(QStringLiteral("@PROGRAM_FOLDER@"),
                     QDir::toNativeSeparators(programDirectory()).toHtmlEscaped());
        return html;
    }

protected:
    // openPage() arrives here through setSource(). Addresses outside the book, and those without a
    // usable path, pass through unchanged; a path that starts with "../" after being made relative
    // to the book lies outside it.
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override
    {
        const QString book = QDir(help::bookDirectory()).absolutePath();
        QString path;
        if (name.isLocalFile())
            path = QDir(book).relativeFilePath(name.toLocalFile());
        else if (name.isRelative() && !name.path().isEmpty())
            path = name.path();
        if (path.isEmpty() || path.startsWith(QLatin1String("../"))) {
            QTextBrowser::doSetSource(name, type);
            return;
        }
        QUrl page = QUrl::fromLocalFile(
            QDir(book).filePath(help::pageInLanguage(path, language::currentLanguage())));
        // The rebuilt address has no fragment of its own. Without this copy, a link to a section
        // would open the page at its top.
        page.setFragment(name.fragment());
        QTextBrowser::doSetSource(page, type);
    }
};

} // namespace

HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Lexicard Help"));
    resize(820, 600);

    m_tabs = new QTabWidget;
    m_contents = new QListWidget;
    m_contents->setObjectName(QStringLiteral("HelpContents"));
    m_contents->setAccessibleName(tr("Contents"));
    for (const help::Topic &t : help::topics()) {
        auto *item = new QListWidgetItem(help::titleOf(t), m_contents);
        item->setToolTip(item->text()); // long titles run past the list's edge
        item->setData(FileRole, t.file);
    }
    m_tabs->addTab(m_contents, tr("Contents"));

    auto *indexPage = new QWidget;
    auto *indexLayout = new QVBoxLayout(indexPage);
    auto *prompt = new QLabel(tr("Type the first letters of a keyword:"));
    m_keyword = new QLineEdit;
    m_keyword->setAccessibleName(tr("Keyword"));
    prompt->setBuddy(m_keyword);
    m_index = new QListWidget;
    m_index->setObjectName(QStringLiteral("HelpIndex"));
    m_index->setAccessibleName(tr("Keyword index"));
    indexLayout->addWidget(prompt);
    indexLayout->addWidget(m_keyword);
    indexLayout->addWidget(m_index);
    m_tabs->addTab(indexPage, tr("Index"));

    m_page = new HelpBrowser;
    // Web links open in the system's browser instead of this view.
    m_page->setOpenExternalLinks(true);

    auto *split = new QSplitter;
    split->addWidget(m_tabs);
    split->addWidget(m_page);
    // Extra width goes to the page, while the lists keep their share: 230 of the initial 820
    // pixels.
    split->setStretchFactor(1, 1);
    split->setSizes({230, 590});
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(split);

    buildIndex();

    const auto openItem = [this](QListWidgetItem *item) {
        openPage(item->data(FileRole).toString());
    };
    // Activation adds the keyboard to the mouse click. An action that raises both signals just
    // opens the same page again.
    for (QListWidget *list : {m_contents, m_index}) {
        connect(list, &QListWidget::itemClicked, this, openItem);
        connect(list, &QListWidget::itemActivated, this, openItem);
    }
    connect(m_keyword, &QLineEdit::textChanged, this, &HelpWindow::filterIndex);
    connect(m_page, &QTextBrowser::sourceChanged, this, &HelpWindow::followContents);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    // Enter opens the entry that filterIndex() last selected, and does nothing while no entry is
    // current.
    connect(m_keyword, &QLineEdit::returnPressed, this, [this, openItem] {
        if (QListWidgetItem *item = m_index->currentItem())
            openItem(item);
    });
}

void HelpWindow::buildIndex()
{
    // keyword -> pages that name it
    QMap<QString, QList<help::Topic>> entries;
    for (const help::Topic &t : help::topics()) {
        // The keywords of the page that opens: a translated page names its own.
        const QString path =
            bookPath(help::pageInLanguage(t.file, language::currentLanguage()));
        for (const QString &word : keywordsOf(path))
            entries[word].append(t);
    }
    QStringList words = entries.keys();
    // The map's keys are ordered by character code, which puts "Zebra" before "apple"; this order
    // ignores case and follows the locale. Words that differ only in case stay separate entries.
    std::sort(words.begin(), words.end(), [](const QString &a, const QString &b) {
        return QString::localeAwareCompare(a.toLower(), b.toLower()) < 0;
    });
    for (const QString &word : words) {
        const auto &pages = entries[word];
        for (const help::Topic &t : pages) {
            // A keyword found on a single page stands alone. One shared by pages titled A and B
            // becomes two lines, "print (A)" and "print (B)", so the reader can tell them apart.
            const QString text =
                pages.size() == 1 ? word : tr("%1 (%2)", "keyword (page title)").arg(word, help::titleOf(t));
            auto *item = new QListWidgetItem(text, m_index);
            item->setData(FileRole, t.file);
        }
    }
}

// Hides nothing: it moves the selection to the first entry that starts with the typed text and
// scrolls it to the top. Empty or unmatched text leaves the earlier selection in place.
void HelpWindow::filterIndex(const QString &typed)
{
    const QString t = typed.trimmed();
    for (int i = 0; i < m_index->count(); ++i) {
        QListWidgetItem *item = m_index->item(i);
        if (!t.isEmpty() && item->text().startsWith(t, Qt::CaseInsensitive)) {
            m_index->setCurrentItem(item);
            m_index->scrollToItem(item, QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

void HelpWindow::openPage(const QString &file)
{
    // The browser picks the page's translation.
    m_page->setSource(QUrl::fromLocalFile(bookPath(file)));
}

// Maps a translated page back to its English name, since that is what the items store. Selecting a
// row by code raises neither a click nor an activation, so this does not open the page again. A
// page outside the contents leaves the selection alone.
void HelpWindow::followContents(const QUrl &shown)
{
    const QString english = help::englishPage(pathInBook(shown));
    for (int i = 0; i < m_contents->count(); ++i) {
        if (m_contents->item(i)->data(FileRole).toString() == english) {
            m_contents->setCurrentRow(i);
            return;
        }
    }
}

void HelpWindow::showTopic(int context)
{
    m_tabs->setCurrentIndex(0);
    openPage(help::topicForContext(context).file);
    bringUp();
}

void HelpWindow::showIndex()
{
    m_tabs->setCurrentIndex(1);
    m_keyword->clear();
    // A page already being read stays; the welcome page opens only when nothing has been shown
    // yet.
    if (m_page->source().isEmpty())
        openPage(help::topicForContext(help::Welcome).file);
    bringUp();
    // Focus comes after the window is shown and activated, so typing goes to the keyword field.
    m_keyword->setFocus();
}

QString HelpWindow::currentPage() const
{
    return pathInBook(m_page->source());
}

QStringList HelpWindow::indexEntries() const
{
    QStringList out;
    for (int i = 0; i < m_index->count(); ++i)
        out << m_index->item(i)->text();
    return out;
}

void HelpWindow::bringUp()
{
    // Centring happens once, so a window the reader has moved reopens where it was left.
    if (!isVisible() && !m_placed) {
        m_placed = true;
        centreOnScreen(this);
    }
    show();
    // show() does nothing for a window that is already visible, perhaps behind others, so it is
    // also raised and activated.
    raise();
    activateWindow();
}

} // namespace lexicard
