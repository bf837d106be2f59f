#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace lexicard {

// Answers as the error report stores them in ErrorResponse.
enum class Answer : short { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

struct FontChoice
{
    QString name = QStringLiteral("Arial");
    float size = 12.0f;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// Everything that talks to the person goes through here, so every window can be
// driven by a test with a scripted double. Message boxes carry the title "Lexicard".
class UserInterface
{
public:
    virtual ~UserInterface() = default;

    // Message box with an OK button only.
    virtual void message(const QString &text) = 0;
    // Question with Yes and No buttons.
    virtual Answer question(const QString &text) = 0;
    // Question with Yes and No buttons and No as the default, for what cannot be undone
    // (replacing a file): a stray Enter keeps what is there.
    virtual Answer questionDefaultNo(const QString &text) { return question(text); }
    // Whether unsaved changes may be lost: "Discard Changes" and "Cancel", Cancel the
    // default so that a stray Enter or Esc keeps them. True for Discard.
    virtual bool confirmDiscard(const QString &text) { return question(text) == Answer::Yes; }
    // The error report: Yes and No, warning icon.
    virtual Answer errorReport(const QString &text) = 0;
    // Name of the program window that is active, empty when none is.
    virtual QString activeWindowName() = 0;

    // File dialog, always shown as the open dialog; nullopt when cancelled.
    // filters: "Data Files (*.DAT)" style entries; title empty for the default one.
    virtual std::optional<QString> chooseFile(const QString &title,
                                              const QStringList &filters) = 0;
    // The same for naming a new file (an existing one may be named too): the dialog says
    // it creates rather than opens.
    virtual std::optional<QString> chooseNewFile(const QString &title, const QStringList &filters)
    {
        return chooseFile(title, filters);
    }
    // Folder dialog starting in `start`; nullopt when cancelled.
    virtual std::optional<QString> chooseFolder(const QString &title, const QString &start) = 0;
    // Save dialog proposing `suggested`; filter: "PDF Files (*.pdf)" style entries separated
    // by ";;". nullopt when cancelled. Does not ask about an existing file: the caller does.
    virtual std::optional<QString> chooseSaveFile(const QString &title, const QString &suggested,
                                                  const QString &filter) = 0;
    // Font dialog preset with `preset`; nullopt when cancelled.
    virtual std::optional<FontChoice> chooseFont(const FontChoice &preset) = 0;

    // Help book: a topic by context number, or the keyword index.
    virtual void showHelpTopic(int context) = 0;
    virtual void showHelpIndex() = 0;

    // Shows a folder in the desktop's file manager (nothing where there is none).
    virtual void openFolder(const QString &) {}

    virtual void beep() = 0;
    // Lets pending window events run (no-op without a window system).
    virtual void processEvents() = 0;
    // Screen-wide hourglass pointer on or off.
    virtual void setBusy(bool busy) = 0;

    // Long work, step by step: shows `text` with a Cancel button once the work looks
    // long, `done` of `total` steps finished. False once the person has pressed Cancel.
    // Without a window the work just goes on.
    virtual bool progress(const QString &text, int done, int total)
    {
        (void)text, (void)done, (void)total;
        return true;
    }
    // The work is over (finished or cancelled): the progress goes away.
    virtual void endProgress() {}
};

// Talks to nobody: messages go to standard error, questions are answered No, dialogs
// are cancelled and the rest does nothing. Programs without windows derive from it.
class HeadlessUserInterface : public UserInterface
{
public:
    void message(const QString &text) override;
    Answer question(const QString &text) override;
    Answer errorReport(const QString &text) override;
    QString activeWindowName() override { return {}; }
    std::optional<QString> chooseFile(const QString &, const QStringList &) override
    {
        return std::nullopt;
    }
    std::optional<QString> chooseFolder(const QString &, const QString &) override
    {
        return std::nullopt;
    }
    std::optional<QString> chooseSaveFile(const QString &, const QString &,
                                          const QString &) override
    {
        return std::nullopt;
    }
    std::optional<FontChoice> chooseFont(const FontChoice &) override { return std::nullopt; }
    void showHelpTopic(int) override {}
    void showHelpIndex() override {}
    void beep() override {}
    void processEvents() override {}
    void setBusy(bool) override {}
};

// The process-wide interface. Defaults to a headless one that prints messages to
// standard error and answers questions with No.
UserInterface &ui();
// Installs another interface (the window one, or a test double); the caller keeps
// ownership. nullptr restores the headless default.
void setUi(UserInterface *replacement);

} // namespace lexicard
