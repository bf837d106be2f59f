#include "app/core/UserInterface.h"

#include <cstdio>

namespace lexicard {

namespace {

// Without windows (lexicard-render, early start-up): messages go to standard error
// and every question is answered No, so nothing goes on after a failure unasked.
class HeadlessUserInterface final : public UserInterface
{
public:
    void message(const QString &text) override { print(text); }
    Answer question(const QString &text) override
    {
        print(text);
        return Answer::No;
    }
    Answer errorReport(const QString &text) override
    {
        print(text);
        return Answer::No;
    }
    QString activeWindowName() override { return {}; }
    std::optional<QString> chooseFile(const QString &, const QStringList &) override
    {
        return std::nullopt;
    }
    std::optional<FontChoice> chooseFont(const FontChoice &) override { return std::nullopt; }
    void showHelpTopic(int) override {}
    void showHelpIndex() override {}
    void beep() override {}
    void processEvents() override {}
    void setBusy(bool) override {}

private:
    static void print(const QString &text)
    {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    }
};

HeadlessUserInterface headless;
UserInterface *current = &headless;

} // namespace

UserInterface &ui()
{
    return *current;
}

void setUi(UserInterface *replacement)
{
    current = replacement ? replacement : &headless;
}

} // namespace lexicard
