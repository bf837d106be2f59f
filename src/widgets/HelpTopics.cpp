#include "widgets/HelpTopics.h"

#include "core/ProgramDir.h"

#include <QDir>

namespace lexicard::help {

const QList<Topic> &topics()
{
    static const QList<Topic> book{
        {QStringLiteral("welcome.html"), QStringLiteral("Welcome to Lexicard"), Welcome},
        {QStringLiteral("lists.html"), QStringLiteral("Word lists and picture lists"), 0},
        {QStringLiteral("import-export.html"), QStringLiteral("Lists from other programs"), 0},
        {QStringLiteral("flash-cards.html"), QStringLiteral("Making flash cards"), 0},
        {QStringLiteral("bingo-cards.html"), QStringLiteral("Making bingo cards"), 0},
        {QStringLiteral("call-cards.html"), QStringLiteral("Call cards and the call list"), 0},
        {QStringLiteral("playing-bingo.html"),
         QStringLiteral("Playing bingo: calling, checking and the forecast"), 0},
        {QStringLiteral("speech.html"), QStringLiteral("Hearing the words"), 0},
        {QStringLiteral("preview.html"), QStringLiteral("The print preview"), PrintPreview},
        {QStringLiteral("double-sided.html"), QStringLiteral("Printing double-sided"), 0},
        {QStringLiteral("format-fonts.html"), QStringLiteral("Page format and fonts"), 0},
        {QStringLiteral("printer-setup.html"), QStringLiteral("Printer setup"), 0},
        {QStringLiteral("word-list-editor.html"), QStringLiteral("Editing a word list"),
         WordListEditor},
        {QStringLiteral("word-transfer.html"), QStringLiteral("Transferring words"), WordTransfer},
        {QStringLiteral("picture-list-editor.html"), QStringLiteral("Editing a picture list"),
         PictureListEditor},
        {QStringLiteral("tech-support.html"), QStringLiteral("Technical support"),
         TechnicalSupport},
    };
    return book;
}

const Topic &topicForContext(int context)
{
    for (const Topic &t : topics()) {
        if (t.context == context && context != 0)
            return t;
    }
    return topics().front();
}

QString bookDirectory()
{
    return QDir(programDirectory()).filePath(QStringLiteral("help"));
}

} // namespace lexicard::help
