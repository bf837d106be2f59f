#include "core/UserInterface.h"

#include <cstdio>

namespace lexicard {

namespace {

void printLine(const QString &text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

// Without windows (early start-up, tools): nothing goes on after a failure unasked.
HeadlessUserInterface headless;
UserInterface *current = &headless;

} // namespace

void HeadlessUserInterface::message(const QString &text)
{
    printLine(text);
}

Answer HeadlessUserInterface::question(const QString &text)
{
    printLine(text);
    return Answer::No;
}

Answer HeadlessUserInterface::errorReport(const QString &text)
{
    printLine(text);
    return Answer::No;
}

UserInterface &ui()
{
    return *current;
}

void setUi(UserInterface *replacement)
{
    current = replacement ? replacement : &headless;
}

} // namespace lexicard
