#pragma once

#include <QWidget>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QUrl;

namespace lexicard {

// The help book: contents and keyword index on the left, the page on the right.
// Keywords come from each page's <meta name="keywords"> (separated by ';').
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Shows the page of a context number.
    void showTopic(int context);
    // Shows the keyword index with an empty keyword.
    void showIndex();

    // The page shown now: its path inside the book ("welcome.html", "fr/welcome.html").
    QString currentPage() const;
    // Every index entry as listed.
    QStringList indexEntries() const;

private:
    void openPage(const QString &file);
    void followContents(const QUrl &shown);
    void buildIndex();
    void filterIndex(const QString &typed);
    void bringUp();

    QTabWidget *m_tabs;
    QListWidget *m_contents;
    QLineEdit *m_keyword;
    QListWidget *m_index;
    QTextBrowser *m_page;
    bool m_placed = false;
};

} // namespace lexicard
