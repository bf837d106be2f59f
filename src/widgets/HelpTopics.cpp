/*
 * Holds the contents of the help book and works out which page file to open. Titles are kept in
 * English and translated only when titleOf() is called. For page paths, englishPage() strips a
 * leading language folder, and pageInLanguage() builds on it to put another language's folder in
 * front when that file exists on disk.
 */
#include "widgets/HelpTopics.h"

#include "core/InterfaceLanguage.h"
#include "core/ProgramDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace lexicard::help {

namespace {

// Has to match the context written in the QT_TRANSLATE_NOOP lines below, because a translation is
// looked up by context and source text together.
constexpr const char *Context = "lexicard::HelpTopics";

Topic topic(const char *file, const char *title, int context = 0)
{
    return {QString::fromLatin1(file), QString::fromUtf8(title), context};
}

bool isLanguageFolder(const QString &name)
{
    for (const language::InterfaceLanguage &l : language::interfaceLanguages()) {
        if (l.code == name)
            return true;
    }
    return false;
}

} // namespace

const QList<Topic> &topics()
{
    // Built once and kept for the program's life, so the references handed out by
    // topicForContext() stay valid. The welcome page has to stay first, as it is the fallback
    // there.
    static const QList<Topic> book{
        topic("welcome.html", QT_TRANSLATE_NOOP("lexicard::HelpTopics", "Welcome to Lexicard"),
              Welcome),
        topic("lists.html",
              QT_TRANSLATE_NOOP("lexicard::HelpTopics", "Word lists and picture lists")),
        topic("import-export.html",
              QT_TRANSLATE_NOOP("lexicard::HelpTopics", "Lists from other programs")),
        topic("flash-cards.html", QT_TRANSLATE_NOOP("lexicard::HelpTopics", "Making flash cards")),
        topic("bingo-cards.html", QT_TRANSLATE_NOOP("lexicard::HelpTopics", "Making bingo cards")),
        topic("call-cards.html",
              QT_TRANSLATE_NOOP("lexicard::HelpTopics", "Call cards and the call list")),
        topic("playing-bingo.html",
              QT_TRANSLATE_NOOP("lexicard::HelpTopics",
                                "Playing bingo: calling, checking and the forecast")),
        topic("speech.html", QT_TRANSLATE_NOOP("lexicard::HelpTopics", "Hearing the words")),
        topic("preview.html", QT_TRANSLATE_NOOP("lexicard::HelpTopics", "The print preview"),
              PrintPreview),
        topic("double-sided.html",
              QT_TRANSLATE_NOOP("lexicard::HelpTopics", "Printing double-sided")),
        topic("format-fonts.html",
              QT_TRANSLATE_NOOP("lexicard::HelpTopics", "Page format and fonts")),
        topic("printer-setup.html", QT_TRANSLATE_NOOP("lexicard::HelpTopics", "Printer setup")),
        topic("word-list-editor.html",
              QT_TRANSLATE_NOOP("lexicard::HelpTopics", "Editing a word list"), WordListEditor),
        topic("word-transfer.html",
              QT_TRANSLATE_NOOP("lexicard::HelpTopics", "Transferring words"), WordTransfer),
        topic("picture-list-editor.html",
              QT_TRANSLATE_NOOP("lexicard::HelpTopics", "Editing a picture list"),
              PictureListEditor),
        topic("tech-support.html", QT_TRANSLATE_NOOP("lexicard::HelpTopics", "Technical support"),
              TechnicalSupport),
    };
    return book;
}

const Topic &topicForContext(int context)
{
    for (const Topic &t : topics()) {
        // Zero marks a topic without a number, so it must not match: a call with 0 would otherwise
        // open lists.html, the first such topic, and not the welcome page.
        if (t.context == context && context != 0)
            return t;
    }
    return topics().front();
}

QString titleOf(const Topic &topic)
{
    return QCoreApplication::translate(Context, topic.title.toUtf8().constData());
}

QString bookDirectory()
{
    return QDir(programDirectory()).filePath(QStringLiteral("help"));
}

QString englishPage(const QString &file)
{
    // Cleaning first makes the folder test reliable: "fr/./welcome.html" becomes "fr/welcome.html"
    // before the first slash is sought. A first folder that is no language code stays in the path.
    const QString path = QDir::cleanPath(file);
    const qsizetype slash = path.indexOf(QLatin1Char('/'));
    if (slash > 0 && isLanguageFolder(path.left(slash)))
        return path.mid(slash + 1);
    return path;
}

QString pageInLanguage(const QString &file, const QString &language)
{
    // Going through the English name lets a reader switch between translations: "de/lists.html"
    // asked for in "fr" becomes "lists.html" and then "fr/lists.html".
    const QString english = englishPage(file);
    if (language.isEmpty() || !isLanguageFolder(language))
        return english;
    const QString translated = language + QLatin1Char('/') + english;
    if (QFileInfo::exists(QDir(bookDirectory()).filePath(translated)))
        return translated;
    return english;
}

} // namespace lexicard::help
