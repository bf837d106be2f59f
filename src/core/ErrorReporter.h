#pragma once

#include "core/Failure.h"
#include "core/StepTrap.h"
#include "core/UserInterface.h"

#include <QString>
#include <optional>

namespace lexicard {

// The program's failure globals and the common report routine.
struct ErrorState
{
    QString errorSource;      // label of the trap that fired last
    short errorResponse = 0;  // answer to the last Yes/No question: 6 Yes, 7 No
    bool logErrorsOn = false; // append reports to the log
};

ErrorState &errorState();

// Builds the report for `failure` (using ErrorSource), asks when `alert` is true,
// and appends it to the log when logging is on. Returns the answer when it asked (it
// is also left in errorResponse, where other questions leave theirs); nullopt otherwise.
std::optional<Answer> reportError(const Failure &failure, bool alert);

// The handler the windows hand to the work they start: it names the procedure as the
// source, then reports and asks (or only logs) through reportError; Yes goes on.
const FailureHandler &reportToPerson();

// Appends one text and CR LF to the log, then lets pending events run. A log that
// cannot be written never ends the program.
void appendToLog(const QString &text);

// The report text exactly as shown (lines joined by CR LF).
QString buildReport(const Failure &failure);

// "LogFile.Txt" in the program's writable folder (empty when there is none: then
// nothing is logged); tests may point it elsewhere.
QString logFilePath();
void setLogFilePath(const QString &path);


} // namespace lexicard
