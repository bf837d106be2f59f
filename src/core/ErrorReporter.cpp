/*
 * Turns a failure into a report, shows it to the person with a question, and writes it to a log
 * file. The handler from reportToPerson() is the way in for traps: it stores the trap's label in
 * the shared ErrorState and then calls reportError(). That function builds the text in the
 * person's language for the box and, when logging is on, an English one for appendToLog(). The
 * label has to be stored first, because the report reads it from the shared state and not from its
 * arguments.
 */
#include "core/ErrorReporter.h"

#include "core/FileAccess.h"
#include "core/ProgramDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

namespace lexicard {

namespace {
const QString crlf = QStringLiteral("\r\n");
// While this is empty, logFilePath() uses the program's writable folder.
QString g_logPath;
// The standard names of the failures. A description starts with its failure's name
// and may go on with details (a path, a count), which stay as they are.
const char *failureName(int number)
{
    // QT_TRANSLATE_NOOP marks the names for translation but returns the English text, which
    // translatedDescription() needs for its comparison. A number without a name here, such as
    // CancelError, gives nullptr.
    switch (number) {
    case failure::InvalidProcedureCall:
        return QT_TRANSLATE_NOOP("lexicard::ErrorReporter", "Invalid procedure call");
    case failure::Overflow:
        return QT_TRANSLATE_NOOP("lexicard::ErrorReporter", "Overflow");
    case failure::OutOfMemory:
        return QT_TRANSLATE_NOOP("lexicard::ErrorReporter", "Out of memory");
    case failure::SubscriptOutOfRange:
        return QT_TRANSLATE_NOOP("lexicard::ErrorReporter", "Subscript out of range");
    case failure::DivisionByZero:
        return QT_TRANSLATE_NOOP("lexicard::ErrorReporter", "Division by zero");
    case failure::TypeMismatch:
        return QT_TRANSLATE_NOOP("lexicard::ErrorReporter", "Type mismatch");
    case failure::InternalError:
        return QT_TRANSLATE_NOOP("lexicard::ErrorReporter", "Internal error");
    case failure::BadFileNameOrNumber:
        return QT_TRANSLATE_NOOP("lexicard::ErrorReporter", "Bad file name or number");
    case failure::FileNotFound:
        return QT_TRANSLATE_NOOP("lexicard::ErrorReporter", "File not found");
    case failure::DeviceIoError:
        return QT_TRANSLATE_NOOP("lexicard::ErrorReporter", "Device I/O error");
    case failure::InputPastEndOfFile:
        return QT_TRANSLATE_NOOP("lexicard::ErrorReporter", "Input past end of file");
    case failure::PermissionDenied:
        return QT_TRANSLATE_NOOP("lexicard::ErrorReporter", "Permission denied");
    case failure::PathFileAccessError:
        return QT_TRANSLATE_NOOP("lexicard::ErrorReporter", "Path/File access error");
    case failure::InvalidPropertyValue:
        return QT_TRANSLATE_NOOP("lexicard::ErrorReporter", "Invalid property value");
    case failure::InvalidPicture:
        return QT_TRANSLATE_NOOP("lexicard::ErrorReporter", "Invalid picture");
    default:
        return nullptr;
    }
}

// Replaces just the leading name. For FileNotFound, "File not found: a.txt" has its first 14
// characters translated and keeps ": a.txt". A description that starts differently is returned
// unchanged, so a step's own wording is not lost.
QString translatedDescription(const Failure &failure)
{
    const char *name = failureName(failure.number);
    if (!name || !failure.description.startsWith(QLatin1String(name)))
        return failure.description;
    return QCoreApplication::translate("lexicard::ErrorReporter", name) +
           failure.description.mid(qsizetype(qstrlen(name)));
}

} // namespace

// One object serves the whole program. It is made at the first call, so it does not depend on the
// order in which static objects are set up.
ErrorState &errorState()
{
    static ErrorState state;
    return state;
}

QString logFilePath()
{
    if (!g_logPath.isEmpty())
        return g_logPath;
    const QString dir = writableDirectory();
    return dir.isEmpty() ? QString() : QDir(dir).filePath(QStringLiteral("LogFile.Txt"));
}

// An empty path brings back the default place.
void setLogFilePath(const QString &path)
{
    g_logPath = path;
}

namespace {

// The box speaks the person's language; the log stays English for whoever reads it
// to help. The procedure's name and the description are shown as they came.
QString reportText(const Failure &failure, bool translated)
{
    const auto text = [translated](const char *source) {
        return translated ? QCoreApplication::translate("lexicard::ErrorReporter", source)
                          : QString::fromLatin1(source);
    };
    QString active = ui().activeWindowName();
    // Reports raised before any window is shown still say where they come from.
    if (active.isEmpty())
        active = QStringLiteral("(none)");
    // The window name, label and number are the same in both versions; the fixed wording and the
    // failure's name are what gets translated.
    const QStringList lines{
        text(QT_TRANSLATE_NOOP("lexicard::ErrorReporter", "ERROR!")),
        QString(),
        text(QT_TRANSLATE_NOOP("lexicard::ErrorReporter", "Active Form: %1")).arg(active),
        text(QT_TRANSLATE_NOOP("lexicard::ErrorReporter", "Module: %1"))
            .arg(errorState().errorSource),
        text(QT_TRANSLATE_NOOP("lexicard::ErrorReporter", "Error Number: %1")).arg(failure.number),
        text(QT_TRANSLATE_NOOP("lexicard::ErrorReporter", "Description: %1"))
            .arg(translated ? translatedDescription(failure) : failure.description),
        text(QT_TRANSLATE_NOOP("lexicard::ErrorReporter", "Continue?")),
    };
    return lines.join(crlf);
}

} // namespace

QString buildReport(const Failure &failure)
{
    return reportText(failure, true);
}

// The question comes before the logging, so the log entry is written once the person has answered.
// Without an alert, errorResponse keeps its earlier value.
std::optional<Answer> reportError(const Failure &failure, bool alert)
{
    std::optional<Answer> answer;
    if (alert) {
        answer = ui().errorReport(buildReport(failure));
        errorState().errorResponse = short(*answer);
    }
    // The entry ends with its own CR LF and appendToLog() adds another, which leaves an empty line
    // between reports.
    if (errorState().logErrorsOn)
        appendToLog(reportText(failure, false) + crlf +
                    (alert ? QStringLiteral("User alerted") : QStringLiteral("No alert")) + crlf);
    return answer;
}

const FailureHandler &reportToPerson()
{
    static const FailureHandler handler = [](const QString &label, const Failure &failure,
                                             FailureReport report) {
        // Stored even when nothing is to be reported, and before reportError(), which puts it on
        // the "Module" line.
        errorState().errorSource = label;
        if (report == FailureReport::None)
            return false;
        // Without a question the answer is nullopt, which is not equal to Yes. A failure that is
        // just logged therefore returns false, like a No.
        return reportError(failure, report == FailureReport::Ask) == Answer::Yes;
    };
    return handler;
}

// Opens and closes the file for each text, so nothing stays buffered between reports. A log path
// that is empty fails to open and ends in the warning below.
void appendToLog(const QString &text)
{
    QFile log;
    bool written = false;
    // Only a regular file: a named pipe in its place would keep the open waiting.
    if (!openRegularForAppend(log, logFilePath())) {
        // The length is compared in UTF-8 bytes, since one character may take several.
        const QByteArray bytes = (text + crlf).toUtf8();
        written = log.write(bytes) == bytes.size();
        // QFile buffers, so a full disk may show up first in flush(). It stands before the && so
        // that it runs even after a short write.
        written = log.flush() && written;
        log.close();
    }
    if (!written) {
        // The log is a convenience: a read-only folder or a full disk must not end the
        // program. Say so once on standard error and keep going.
        static bool warned = false;
        // The flag lasts for the whole run: later failures stay silent, even if the log path has
        // changed since.
        if (!warned) {
            warned = true;
            if (logFilePath().isEmpty())
                std::fprintf(stderr, "Lexicard: no folder for the error log could be made; "
                                     "errors are not logged\n");
            else
                std::fprintf(stderr, "Lexicard: cannot write the error log %s\n",
                             qPrintable(QDir::toNativeSeparators(logFilePath())));
        }
    }
    // Runs whether or not the text was written. Other event handlers may run before this returns,
    // so callers must not count on unchanged window state.
    ui().processEvents();
}

} // namespace lexicard
