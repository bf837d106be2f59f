/*
 * Answers the program's dialogs from lists that a test fills beforehand, and records what was
 * asked, so that code with dialogs runs unattended. Answers are taken from the front; an empty
 * list gives a default or acts as a cancel. Building a ScriptedUi installs it for the process and
 * destroying it removes it, so only one should live at a time. TempStore does likewise for the
 * settings folder and the log file.
 */
#include "ScriptedUi.h"

#include "core/ErrorReporter.h"
#include "core/SettingsStore.h"

#include <QDir>
#include <QTemporaryDir>

namespace lexicard::test {

ScriptedUi::ScriptedUi()
{
    setUi(this);
}

ScriptedUi::~ScriptedUi()
{
    setUi(nullptr);
}

void ScriptedUi::message(const QString &text)
{
    messages << text;
    // Adds one only when the message comes while progress is on show.
    askedDuringProgress += m_progressShown;
}

Answer ScriptedUi::question(const QString &text)
{
    questions << text;
    askedDuringProgress += m_progressShown;
    return questionAnswers.isEmpty() ? defaultAnswer : questionAnswers.takeFirst();
}

bool ScriptedUi::confirmDiscard(const QString &text)
{
    discardQuestions << text;
    askedDuringProgress += m_progressShown;
    return discardAnswers.isEmpty() ? discardByDefault : discardAnswers.takeFirst();
}

Answer ScriptedUi::errorReport(const QString &text)
{
    reports << text;
    askedDuringProgress += m_progressShown;
    return reportAnswers.isEmpty() ? defaultAnswer : reportAnswers.takeFirst();
}

Answer ScriptedUi::questionDefaultNo(const QString &text)
{
    // The text ends up in both lists, since question() records it too, and the answer is taken
    // from `questionAnswers`.
    questionsDefaultNo << text;
    return question(text);
}

bool ScriptedUi::progress(const QString &text, int done, int total)
{
    progressTexts << text;
    progressSteps << std::pair{done, total};
    m_progressShown = true;
    // With 2, the first report goes on (1 < 2) and the second and later ones cancel; 0 never
    // cancels. Reports are counted over all runs, not afresh for each.
    return cancelProgressAt == 0 || progressTexts.size() < cancelProgressAt;
}

std::optional<QString> ScriptedUi::chooseFile(const QString &title, const QStringList &)
{
    fileDialogTitles << title;
    // No value means the user closed the dialog without choosing.
    return fileAnswers.isEmpty() ? std::nullopt : fileAnswers.takeFirst();
}

std::optional<QString> ScriptedUi::chooseFolder(const QString &title, const QString &)
{
    folderDialogTitles << title;
    return folderAnswers.isEmpty() ? std::nullopt : folderAnswers.takeFirst();
}

std::optional<QString> ScriptedUi::chooseSaveFile(const QString &title, const QString &suggested,
                                                  const QString &)
{
    saveDialogTitles << title;
    saveDialogSuggestions << suggested;
    return saveFileAnswers.isEmpty() ? std::nullopt : saveFileAnswers.takeFirst();
}

std::optional<FontChoice> ScriptedUi::chooseFont(const FontChoice &preset)
{
    fontPresets << preset;
    return fontAnswers.isEmpty() ? std::nullopt : fontAnswers.takeFirst();
}

struct TempStore::Impl
{
    // Removes the folder and its contents when destroyed.
    QTemporaryDir tmp;
};

TempStore::TempStore() : d(new Impl)
{
    settings::setStoreDirectory(d->tmp.path());
    settings::setLexicardFile(QString());
    setLogFilePath(logPath());
    // The error state belongs to the whole process, so what an earlier test left is cleared here.
    errorState() = ErrorState{};
}

TempStore::~TempStore()
{
    // Settings and log are turned away from the folder before deleting `d` removes it.
    settings::setStoreDirectory(QString());
    setLogFilePath(QString());
    delete d;
}

QString TempStore::dir() const
{
    return d->tmp.path();
}

QString TempStore::logPath() const
{
    return QDir(d->tmp.path()).filePath(QStringLiteral("LogFile.Txt"));
}

} // namespace lexicard::test
