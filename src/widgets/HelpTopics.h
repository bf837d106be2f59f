#pragma once

#include <QList>
#include <QString>

namespace lexicard::help {

// One page of the help book.
struct Topic
{
    QString file;  // HTML file in the book's folder
    QString title; // as listed in the contents, in English
    int context;   // context number callers use, 0 when none
};

// The book's pages in contents order.
const QList<Topic> &topics();
// The page a context number opens; the welcome page for a number the book lacks.
const Topic &topicForContext(int context);
// A topic's title in the interface language.
QString titleOf(const Topic &topic);
// The help book's folder: "help" in the program directory.
QString bookDirectory();

// The book's file (a path inside the book) that shows `file` in `language`: its
// translation "<language>/<file>" when the book has one, else the English page.
// `file` may itself be a translated page's path.
QString pageInLanguage(const QString &file, const QString &language);
// The English page a book file translates ("fr/welcome.html" -> "welcome.html").
QString englishPage(const QString &file);

// Context numbers the windows pass to ui().showHelpTopic().
inline constexpr int Welcome = 10;
inline constexpr int PrintPreview = 200;
inline constexpr int TechnicalSupport = 230;
inline constexpr int WordListEditor = 540;
inline constexpr int WordTransfer = 630;
inline constexpr int PictureListEditor = 730;

} // namespace lexicard::help
