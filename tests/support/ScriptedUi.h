#pragma once

#include "core/UserInterface.h"

#include <QList>
#include <QStringList>

namespace lexicard::test {

// A UserInterface double: records what would be shown, answers from scripts.
// Installs itself on construction and restores the default on destruction.
class ScriptedUi : public UserInterface
{
public:
    ScriptedUi();
    ~ScriptedUi() override;

    // What was shown, in order.
    QStringList messages;  // OK boxes
    QStringList questions; // Yes/No questions
    QStringList reports;   // error reports
    QList<int> helpTopics; // context numbers; -1 for the keyword index
    QStringList openedFolders;
    int beeps = 0;

    // Answers given in order; when a queue is empty the default answer is used.
    QList<Answer> questionAnswers;
    QList<Answer> reportAnswers;
    Answer defaultAnswer = Answer::Yes;
    QList<std::optional<QString>> fileAnswers;       // nullopt = cancel
    QList<std::optional<FontChoice>> fontAnswers;    // nullopt = cancel
    QList<std::optional<QString>> folderAnswers;     // nullopt = cancel
    QList<std::optional<QString>> saveFileAnswers;   // nullopt = cancel
    QStringList folderDialogTitles;
    QStringList saveDialogTitles;
    QStringList saveDialogSuggestions;
    QList<FontChoice> fontPresets;                   // what the font dialog was preset with
    QStringList fileDialogTitles;
    QString activeWindow = QStringLiteral("LexicardForm");

    void message(const QString &text) override;
    Answer question(const QString &text) override;
    // Recorded in questionsDefaultNo as well as in questions, answered as a question.
    Answer questionDefaultNo(const QString &text) override;
    // Recorded in discardQuestions; answered from discardAnswers, then discardByDefault.
    bool confirmDiscard(const QString &text) override;
    Answer errorReport(const QString &text) override;
    QString activeWindowName() override { return activeWindow; }
    std::optional<QString> chooseFile(const QString &title, const QStringList &filters) override;
    std::optional<QString> chooseFolder(const QString &title, const QString &start) override;
    std::optional<QString> chooseSaveFile(const QString &title, const QString &suggested,
                                          const QString &filter) override;
    std::optional<FontChoice> chooseFont(const FontChoice &preset) override;
    void showHelpTopic(int context) override { helpTopics << context; }
    void showHelpIndex() override { helpTopics << -1; }
    void openFolder(const QString &folder) override { openedFolders << folder; }
    void beep() override { ++beeps; }
    void processEvents() override {}
    void setBusy(bool) override {}
    // Records each text; answers Cancel from the call numbered cancelProgressAt on
    // (1-based; 0 never).
    bool progress(const QString &text, int done, int total) override;
    void endProgress() override
    {
        ++progressEnds;
        m_progressShown = false;
    }
    QStringList progressTexts;
    QList<std::pair<int, int>> progressSteps; // done, total of each progress call
    QStringList questionsDefaultNo;
    QStringList discardQuestions;
    QList<bool> discardAnswers; // true = "Discard Changes", false = "Cancel"
    bool discardByDefault = true;
    // Messages, questions and reports that came while a progress was showing.
    int askedDuringProgress = 0;
    int cancelProgressAt = 0;
    int progressEnds = 0;
    bool progressShowing() const { return m_progressShown; }

private:
    bool m_progressShown = false;
};

// Points the settings store and the log at a fresh temporary folder for one test.
class TempStore
{
public:
    TempStore();
    ~TempStore();
    QString dir() const;
    QString logPath() const;

private:
    struct Impl;
    Impl *d;
};

} // namespace lexicard::test
