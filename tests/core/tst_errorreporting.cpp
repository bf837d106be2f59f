/*
 * Checks the way of a failure from the step that throws it to the person and the log. reportError
 * builds the report, asks if told to and logs if logging is on; ErrorTrap and StepTrap run steps,
 * catch what is thrown and turn it into a go-on or leave result by style, special-case function
 * and answer. ErrorTrap reports through the user interface, StepTrap through the handler it was
 * given. The tests share errorState(), so they set the fields they depend on before reporting.
 * ScriptedUi supplies the answers and records the questions.
 */
#include "support/HostileFiles.h"
#include "support/ScriptedUi.h"
#include "support/TestFiles.h"

#include "core/ErrorReporter.h"
#include "core/ErrorTrap.h"
#include "core/Failure.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <new>
#include <stdexcept>

using namespace lexicard;
using namespace lexicard::test;

namespace {

// The number 53 is also failure::FileNotFound, the case that the special-case functions further
// down take over.
const Failure notFound{53, QStringLiteral("File not found")};

// The whole report, line ends included. The same text is expected in two places: as the question
// shown and, in UTF-8, as the start of a log entry, so a change of wording must be made for both.
const QString notFoundReport = QStringLiteral("ERROR!\r\n"
                                              "\r\n"
                                              "Active Form: LexicardForm\r\n"
                                              "Module: Lexicard.LoadDatabase\r\n"
                                              "Error Number: 53\r\n"
                                              "Description: File not found\r\n"
                                              "Continue?");

} // namespace

class TestErrorReporting : public QObject
{
    Q_OBJECT

private slots:
    void reportText_data();
    void reportText();
    void reportAndLog_data();
    void reportAndLog();
    void trapStyles_data();
    void trapStyles();
    void specialCase_data();
    void specialCase();
    void handedFailures_data();
    void handedFailures();
    void unwritableLog_data();
    void unwritableLog();
};

void TestErrorReporting::reportText_data()
{
    QTest::addColumn<QString>("activeWindow");
    QTest::addColumn<QString>("report");
    QTest::newRow("active window") << "LexicardForm" << notFoundReport;
    // Before any window is shown the report still says so.
    QTest::newRow("no active window")
        << "" << QString(notFoundReport).replace("Form: LexicardForm", "Form: (none)");
}

// The window and the module are not part of the Failure. They are picked up from the user
// interface and from errorState(), so both must be set before the call.
void TestErrorReporting::reportText()
{
    QFETCH(QString, activeWindow);
    QFETCH(QString, report);
    ScriptedUi ui;
    TempStore store;
    ui.activeWindow = activeWindow;
    errorState().errorSource = QStringLiteral("Lexicard.LoadDatabase");

    reportError(notFound, true);

    QCOMPARE(ui.reports, QStringList{report});
}

// The rows cross asking with logging, since neither may depend on the other. A log entry is the
// report, a line saying whether the user was alerted, and an empty line; the expected log is two
// such entries back to back.
void TestErrorReporting::reportAndLog_data()
{
    QTest::addColumn<bool>("alert");
    QTest::addColumn<bool>("logOn");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QByteArray>("log"); // the log after two reports
    QTest::addColumn<short>("response"); // ErrorResponse afterwards; it starts at 42

    const QByteArray report = notFoundReport.toUtf8();
    const QByteArray alerted = report + "\r\nUser alerted\r\n\r\n";
    const QByteArray quiet = report + "\r\nNo alert\r\n\r\n";
    // The response is the number of the answer given, 7 for No and 6 for Yes. The quiet rows keep
    // 42, because nobody was asked.
    QTest::newRow("asked, logged")
        << true << true << Answer::No << 2 << alerted + alerted << short(7);
    QTest::newRow("quiet, logged")
        << false << true << Answer::No << 0 << quiet + quiet << short(42);
    QTest::newRow("asked, logging off")
        << true << false << Answer::Yes << 2 << QByteArray() << short(6);
    QTest::newRow("quiet, logging off")
        << false << false << Answer::Yes << 0 << QByteArray() << short(42);
}

void TestErrorReporting::reportAndLog()
{
    QFETCH(bool, alert);
    QFETCH(bool, logOn);
    QFETCH(Answer, answer);
    QFETCH(int, shown);
    QFETCH(QByteArray, log);
    QFETCH(short, response);
    ScriptedUi ui;
    ui.defaultAnswer = answer;
    TempStore store;
    errorState().logErrorsOn = logOn;
    // 42 is neither of the answers used here, so a response that was wrongly written shows up.
    errorState().errorResponse = 42;
    errorState().errorSource = QStringLiteral("Lexicard.LoadDatabase");

    // Reported twice to show that the second entry is added after the first instead of replacing
    // it, and that the same failure is asked about again.
    reportError(notFound, alert);
    reportError(notFound, alert);

    QCOMPARE(ui.reports.size(), shown);
    QCOMPARE(errorState().errorResponse, response);
    QCOMPARE(fileBytes(store.logPath()), log);
    // Checked apart from the content, because an empty file and a missing one both compare equal
    // to no bytes. With logging off the file must not even be created.
    QCOMPARE(QFile::exists(store.logPath()), logOn);
}

// The answer decides only under Ask. The other rows pair the style with the opposite answer, No
// where the step goes on and Yes where it leaves, so the result cannot have come from the answer.
void TestErrorReporting::trapStyles_data()
{
    QTest::addColumn<TrapStyle>("style");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<int>("shown");

    QTest::newRow("ask, Yes") << TrapStyle::Ask << Answer::Yes << true << 1;
    QTest::newRow("ask, No") << TrapStyle::Ask << Answer::No << false << 1;
    QTest::newRow("ask and go on, No") << TrapStyle::AskGoOn << Answer::No << true << 1;
    QTest::newRow("quiet, go on") << TrapStyle::QuietGoOn << Answer::No << true << 0;
    QTest::newRow("quiet, leave") << TrapStyle::QuietLeave << Answer::Yes << false << 0;
}

void TestErrorReporting::trapStyles()
{
    QFETCH(TrapStyle, style);
    QFETCH(Answer, answer);
    QFETCH(bool, goesOn);
    QFETCH(int, shown);
    ScriptedUi ui;
    ui.defaultAnswer = answer;
    TempStore store;
    errorState().logErrorsOn = true;
    ErrorTrap trap(QStringLiteral("Test.Procedure"), style);

    bool after = false;
    // A step that succeeds returns true and marks nothing as failed. This has to be checked before
    // the failing step, after which anyFailed() is true.
    QVERIFY(trap.step([] {}));
    QVERIFY(!trap.anyFailed());
    QCOMPARE(trap.step([&] {
        fail(failure::PathFileAccessError, QStringLiteral("Path/File access error"));
        after = true;
    }),
             goesOn);

    QVERIFY(!after); // the failing step is abandoned at once
    // True also for the styles that go on, so a caller can still learn at the end that something
    // went wrong.
    QVERIFY(trap.anyFailed());
    QCOMPARE(errorState().errorSource, QStringLiteral("Test.Procedure"));
    QCOMPARE(ui.reports.size(), shown);
    const QByteArray log = fileBytes(store.logPath());
    // Logged under every style, the quiet ones included: a quiet style spares the person the
    // question, not the log the entry.
    QVERIFY(log.contains("Module: Test.Procedure\r\nError Number: 75\r\n"));
    QVERIFY(log.endsWith(shown ? "User alerted\r\n\r\n" : "No alert\r\n\r\n"));

    // Whatever is thrown, nothing escapes the trap.
    ui.reports.clear();
    // A standard exception is turned into a numbered failure: running out of memory is logged as
    // number 7. For the runtime_error below, only its being caught and reported is checked.
    trap.step([] { throw std::bad_alloc(); });
    trap.step([] { throw std::runtime_error("unexpected"); });
    QVERIFY(fileBytes(store.logPath()).contains("Error Number: 7\r\n"));
    // The list was cleared before these two throws, so a style that asks gives 2 reports and a
    // quiet one 0.
    QCOMPARE(ui.reports.size(), 2 * shown);
}

void TestErrorReporting::specialCase_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<int>("shown");
    QTest::newRow("taken: no report, goes on") << failure::FileNotFound << true << 0;
    QTest::newRow("taken: no report, leaves") << failure::CancelError << false << 0;
    QTest::newRow("others go to the style") << failure::SubscriptOutOfRange << false << 1;
}

void TestErrorReporting::specialCase()
{
    QFETCH(int, number);
    QFETCH(bool, goesOn);
    QFETCH(int, shown);
    ScriptedUi ui;
    // With No as the answer, the go-on result for FileNotFound can only come from the special-case
    // function, and the failure that is passed on to the Ask style must leave.
    ui.defaultAnswer = Answer::No;
    TempStore store;
    errorState().logErrorsOn = true;
    QList<int> seen;
    // The function is consulted before the style. An action settles the matter without a report;
    // nullopt hands the failure on to the style, here Ask, which then asks and logs as usual.
    ErrorTrap trap(QStringLiteral("Test.Special"), TrapStyle::Ask,
                   [&](const Failure &f) -> std::optional<TrapAction> {
                       seen << f.number;
                       if (f.number == failure::FileNotFound)
                           return TrapAction::GoOn;
                       if (f.number == failure::CancelError)
                           return TrapAction::Leave;
                       return std::nullopt;
                   });

    QCOMPARE(trap.step([&] { fail(number, QStringLiteral("x")); }), goesOn);

    // Consulted exactly once, also for the failure it passes on.
    QCOMPARE(seen, QList<int>{number});
    // The source is noted even when the special case takes the failure and no report is made.
    QCOMPARE(errorState().errorSource, QStringLiteral("Test.Special"));
    QCOMPARE(ui.reports.size(), shown);
    QCOMPARE(QFile::exists(store.logPath()), shown > 0); // taken failures are not logged
}

// Work below the windows hands its failures to the handler it was given and asks
// nobody itself; without a handler a failure that would ask ends the procedure.
void TestErrorReporting::handedFailures_data()
{
    QTest::addColumn<TrapStyle>("style");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("handled");  // a handler is given; it answers Yes
    QTest::addColumn<QString>("heard"); // what the handler heard, "" for nothing
    QTest::addColumn<bool>("goesOn");

    // The handler is told what kind of report is wanted. Both asking styles say Ask; what they do
    // with the answer differs, but the handler's Yes makes both go on here.
    QTest::newRow("ask") << TrapStyle::Ask << 75 << true << "Ask 75" << true;
    QTest::newRow("ask, go on") << TrapStyle::AskGoOn << 75 << true << "Ask 75" << true;
    QTest::newRow("quiet, leave") << TrapStyle::QuietLeave << 75 << true << "Log 75" << false;
    // A failure settled by the special case still reaches the handler, marked None, so the caller
    // hears of it without having to ask or log.
    QTest::newRow("special takes it") << TrapStyle::Ask << 53 << true << "None 53" << true;
    QTest::newRow("special logs, leaves") << TrapStyle::Ask << 9 << true << "Log 9" << false;
    // Without a handler there is nobody to ask, so Ask leaves, whereas the quiet style in the next
    // row goes on as it would with one.
    QTest::newRow("no handler, ask") << TrapStyle::Ask << 75 << false << "" << false;
    QTest::newRow("no handler, quiet") << TrapStyle::QuietGoOn << 75 << false << "" << true;
}

void TestErrorReporting::handedFailures()
{
    QFETCH(TrapStyle, style);
    QFETCH(int, number);
    QFETCH(bool, handled);
    QFETCH(QString, heard);
    QFETCH(bool, goesOn);
    ScriptedUi ui;
    QStringList calls;
    QStringList labels;
    // Stays empty in the rows without a handler, which is how StepTrap is told that there is none.
    FailureHandler handler;
    if (handled)
        handler = [&](const QString &label, const Failure &f, FailureReport report) {
            // Indexed by the value of FailureReport, so the names must stay in the order of that
            // enumeration: 0 None, 1 Log, 2 Ask.
            const char *kinds[] = {"None", "Log", "Ask"};
            calls << QStringLiteral("%1 %2").arg(QLatin1String(kinds[int(report)])).arg(f.number);
            labels << label;
            // The handler answers Yes throughout. A step that leaves although a handler was given,
            // such as "Log 75", therefore leaves because of its style or special case.
            return true;
        };
    StepTrap trap(QStringLiteral("Test.Handed"), handler, style,
                  [](const Failure &f) -> std::optional<TrapAction> {
                      if (f.number == failure::FileNotFound)
                          return TrapAction::GoOn;
                      if (f.number == failure::SubscriptOutOfRange)
                          return TrapAction::LogAndLeave;
                      return std::nullopt;
                  });

    QCOMPARE(trap.step([&] { fail(number, QStringLiteral("x")); }), goesOn);
    QCOMPARE(calls, heard.isEmpty() ? QStringList() : QStringList{heard});
    QCOMPARE(labels, heard.isEmpty() ? QStringList() : QStringList{QStringLiteral("Test.Handed")});
    QVERIFY(ui.reports.isEmpty()); // nobody was asked but through the handler
}

// Three ways in which the log cannot be written. In the second the parent folder is never made; in
// the third, opening a pipe that nobody reads could block.
void TestErrorReporting::unwritableLog_data()
{
    QTest::addColumn<QString>("logName");
    QTest::newRow("log path is a folder") << "folder";
    QTest::newRow("log folder missing") << "missing/LogFile.Txt";
    QTest::newRow("log path is a named pipe") << "fifo";
}

void TestErrorReporting::unwritableLog()
{
    QFETCH(QString, logName);
    ScriptedUi ui;
    ui.defaultAnswer = Answer::Yes;
    TempStore store;
    QDir(store.dir()).mkdir(QStringLiteral("folder"));
    const QString logPath = QDir(store.dir()).filePath(logName);
    if (logName == QLatin1String("fifo"))
        QVERIFY(makeFifo(logPath));
    setLogFilePath(logPath);
    errorState().logErrorsOn = true;
    ErrorTrap trap(QStringLiteral("Test.Procedure"));

    bool goesOn = false;
    // Opening a named pipe for writing normally waits until someone opens it for reading, which
    // would hang the program inside its own error report. The guard makes such a wait fail the
    // test.
    QVERIFY(endsWithoutWaiting(logPath, [&] {
        goesOn =
            trap.step([] { fail(failure::DeviceIoError, QStringLiteral("Device I/O error")); });
        // A direct write after the failed one, so that a second attempt on the same path is also
        // shown to return.
        appendToLog(QStringLiteral("more"));
    }));

    // The report was shown and answered; the program carries on without its log.
    QVERIFY(goesOn);
    QCOMPARE(ui.reports.size(), 1);
    // The answer is kept although the log entry could not be written, so losing the log does not
    // change how the failure is handled.
    QCOMPARE(errorState().errorResponse, short(Answer::Yes));
    // Holds for all three rows: the folder and the pipe were not replaced by a regular file, and
    // the missing folder was not created to hold one.
    QVERIFY(!QFileInfo(logPath).isFile());
}

QTEST_GUILESS_MAIN(TestErrorReporting)
#include "tst_errorreporting.moc"
