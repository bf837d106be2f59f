/*
 * Drives the preview and the print options as a person would, then checks what the scheduler
 * received and what its queues printed. Each test stores its settings and calls `print`, which
 * presses the buttons. `finishedJobs` then reads the page log from the position noted in `init`
 * and pairs each job with its spooled document and its PDF. Where a job must not be sent,
 * `queuedEver` is also compared before and after. Without a scheduler set aside for the tests, the
 * whole class is skipped.
 */
#include "support/ScriptedUi.h"
#include "PrintFixtures.h"
#include "print/PageSetup.h"
#include "print/PrintSurface.h"
#include "print/ui/Preview.h"
#include "print/ui/PrintOptions.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

using namespace lexicard;
using namespace lexicard::test;

Q_DECLARE_METATYPE(lexicard::Answer)

namespace {

// The queues ./test.sh sets up on a scheduler of its own: both write PDF files;
// LexicardDuplex also says it prints on both sides. LexicardPDF is the default.
const QString PdfQueue = QStringLiteral("LexicardPDF");
const QString DuplexQueue = QStringLiteral("LexicardDuplex");

// One finished job as the scheduler logged it, with the document it was sent and the
// PDF the queue printed of it.
struct DoneJob
{
    QString printer;
    QString name;
    // The scheduler's own word, such as "one-sided" or "two-sided-long-edge".
    QString sides;
    // Path of the document in the spool directory, whose pages are still as the program sent them.
    QString sent;
    // Path of the printed PDF, empty as long as no matching file is in the output directory.
    QString file;
};

} // namespace

// Printing through the print system: the preview's Print command and the print options
// send jobs to a real scheduler whose queues write PDF files.
class TestPrintSystem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void flashSetOnThePrinterPaperAndOrientationOfPrinterSetup();
    void bingoSetOnTheDefaultPrinter();
    void doubleSidedFlashSetIsOneDuplexJobPerCopy();
    void doubleSidedOfferedOnlyWhereThePrinterPrintsBothSides_data();
    void doubleSidedOfferedOnlyWhereThePrinterPrintsBothSides();
    void storedPrinterGoneAsksBeforeSending_data();
    void storedPrinterGoneAsksBeforeSending();
    void cancelledJobNeverReachesTheQueue();

private:
    // Opens the preview on `set`, presses Print and runs `choose` on the print options
    // before OK with `copies`.
    void print(const CardSet &set, const QString &copies,
               const std::function<void(PrintOptions &)> &choose);
    // The jobs finished since init, in the order they were sent; waits for `count`.
    QList<DoneJob> finishedJobs(int count);
    int queuedEver() const; // every job the scheduler knows of, finished or not

    QString m_log;
    QString m_output;
    QString m_spool;
    // Number of non-empty log lines when the current test began; later lines belong to its own
    // jobs.
    qsizetype m_logAtStart = 0;
    std::unique_ptr<TempStore> m_store;
    std::unique_ptr<ScriptedUi> m_ui;
    CardSet m_set;
    // The preview reads these through a callback, so a test sets them before it calls `print`.
    CardOptions m_options;
    // Turns null by itself if the preview is destroyed elsewhere, so `cleanup` can delete it in
    // either case.
    QPointer<Preview> m_preview;
};

namespace {

// Blocks for at most 30 seconds and returns standard output alone. A program that does not start
// gives an empty string.
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A log that does not exist yet reads as no lines. Empty lines are dropped on every read, which
// keeps the count taken in `init` usable as an index later.
QStringList readLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The options dialog is one shared instance, so every box is cleared first and no tick from an
// earlier test remains. The names are object names of check boxes and must exist in the dialog.
void tickOnly(PrintOptions &dialog, std::initializer_list<const char *> names)
{
    for (QCheckBox *box : dialog.findChildren<QCheckBox *>())
        box->setChecked(false);
    for (const char *name : names)
        dialog.findChild<QCheckBox *>(QString::fromLatin1(name))->setChecked(true);
}

} // namespace

// `QSKIP` at this stage skips every test of the class, so none of them runs against a print system
// that was not set up for it.
void TestPrintSystem::initTestCase()
{
    const QByteArray server = qgetenv("LEXICARD_TEST_CUPS_SERVER");
    if (server.isEmpty()) {
        const QByteArray why = qgetenv("LEXICARD_TEST_CUPS_WHY");
        QSKIP(qPrintable(QStringLiteral("no print system of the tests' own: %1")
                             .arg(why.isEmpty() ? QStringLiteral("run through ./test.sh, "
                                                                 "which starts one")
                                                : QString::fromLocal8Bit(why))));
    }
    // Before the print support asks the print system anything.
    qputenv("CUPS_SERVER", server);
    m_output = qEnvironmentVariable("LEXICARD_TEST_CUPS_OUTPUT");
    m_log = qEnvironmentVariable("LEXICARD_TEST_CUPS_PAGE_LOG");
    m_spool = qEnvironmentVariable("LEXICARD_TEST_CUPS_SPOOL");
    // The server may answer and still lack the queues; both are needed, since the tests tell
    // default from chosen printer and one-sided from duplex by their names.
    if (QPrinterInfo::printerInfo(PdfQueue).isNull() ||
        QPrinterInfo::printerInfo(DuplexQueue).isNull())
        QSKIP(qPrintable(QStringLiteral("the test queues are not in the print system at %1")
                             .arg(QString::fromLocal8Bit(server))));
}

void TestPrintSystem::init()
{
    m_store = std::make_unique<TempStore>();
    m_ui = std::make_unique<ScriptedUi>();
    m_options = CardOptions{};
    // Taken before the test prints anything, so jobs of earlier tests are left out.
    m_logAtStart = readLines(m_log).size();
}

// The preview goes first, while the scripted answers and the store still exist. The shared options
// dialog is only hidden, as later tests use it again.
void TestPrintSystem::cleanup()
{
    delete m_preview;
    PrintOptions::instance().hide();
    m_ui.reset();
    m_store.reset();
}

// Pressing Print opens a modal dialog and does not return until it closes. The answers are
// therefore queued on a timer before the click, and the dialog's own event loop runs them.
void TestPrintSystem::print(const CardSet &set, const QString &copies,
                            const std::function<void(PrintOptions &)> &choose)
{
    m_set = set;
    m_preview = new Preview(testList(), m_set, [this] { return m_options; });
    m_preview->show();
    m_preview->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_preview));
    bool answered = false;
    QTimer::singleShot(0, this, [&] {
        // If no options dialog is open, the callback leaves without touching the locals it
        // captured by reference.
        auto *dialog = qobject_cast<PrintOptions *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->findChild<QLineEdit *>(QStringLiteral("NumCopies"))->setText(copies);
        choose(*dialog);
        dialog->findChild<QPushButton *>(QStringLiteral("OKCommand"))->click();
        answered = true;
    });
    m_preview->findChild<QPushButton *>(QStringLiteral("PrintCommand"))->click();
    QVERIFY2(m_ui->reports.isEmpty(), qPrintable(m_ui->reports.join(QLatin1Char('\n'))));
    // The options do not open when the person declines another printer.
    QVERIFY(answered || !m_ui->questions.isEmpty());
}

// `lpstat` prints one line per job, so the number of lines is the number of jobs. Tests use only
// the difference between two calls.
int TestPrintSystem::queuedEver() const
{
    return int(run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"),
                                             QStringLiteral("-o")})
                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                   .size());
}

// Polls until at least `count` jobs are logged, none is waiting and each has its PDF. After three
// minutes it returns what it has, and the caller's comparison shows what is missing. With a
// `count` of 0 it waits just for the queue to be empty.
QList<DoneJob> TestPrintSystem::finishedJobs(int count)
{
    // printer user id [date] total pages billing host job-name media sides
    static const QRegularExpression line(
        QStringLiteral("^(\\S+) \\S+ (\\d+) \\[[^\\]]*\\] \\S+ \\S+ \\S+ \\S+ (.*) \\S+ (\\S+)$"));
    QList<DoneJob> jobs;
    QDeadlineTimer deadline(180000); // the queues convert through Ghostscript
    while (!deadline.hasExpired()) {
        // Each pass reads the log again from the start of the test, so the list is rebuilt and not
        // added to.
        jobs.clear();
        const QStringList lines = readLines(m_log).mid(m_logAtStart);
        for (const QString &text : lines) {
            // The job name may hold spaces: the pattern splits off the last two words as media and
            // sides and leaves "Lexicard front pages copy 1" whole.
            const QRegularExpressionMatch m = line.match(text);
            if (!m.hasMatch())
                continue;
            const QString id = m.captured(2);
            const QStringList files = QDir(m_output).entryList(
                {QStringLiteral("*job_%1.pdf").arg(id)}, QDir::Files);
            // The spool file carries the job number padded to five digits: job 7 is d00007-001.
            // The PDF name above uses the number as logged.
            jobs << DoneJob{
                m.captured(1), m.captured(3), m.captured(4),
                QDir(m_spool).filePath(QStringLiteral("d%1-001").arg(id.toInt(), 5, 10,
                                                                     QLatin1Char('0'))),
                files.isEmpty() ? QString() : QDir(m_output).filePath(files.first())};
        }
        // Waiting for an empty queue also lets a job beyond `count` finish and show up in the
        // result.
        const bool pending =
            !run(QStringLiteral("lpstat"), {QStringLiteral("-o")}).trimmed().isEmpty();
        const bool written = std::all_of(jobs.begin(), jobs.end(),
                                         [](const DoneJob &j) { return !j.file.isEmpty(); });
        if (jobs.size() >= count && !pending && written)
            break;
        QTest::qWait(200);
    }
    return jobs;
}

void TestPrintSystem::flashSetOnThePrinterPaperAndOrientationOfPrinterSetup()
{
    storePrinterName(DuplexQueue);
    storePageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
    openWordList(26);
    m_options.flash = true;
    print(flashSet(5), QStringLiteral("2"),
          [](PrintOptions &d) { tickOnly(d, {"PrintFrontCheck", "PrintBackCheck"}); });
    // Half of the preview's pages are fronts and half backs, so this is the length of each job.
    const int pages = m_preview->surface().pageCount() / 2;
    QVERIFY(pages > 0);
    QStringList seen;
    // Two parts times two copies, each a job of its own.
    for (const DoneJob &job : finishedJobs(4))
        seen << QStringLiteral("%1 %2 %3: %4 pages, sent %5, printed %6")
                    .arg(job.printer, job.name, job.sides)
                    .arg(pdfPageCount(job.file))
                    .arg(pdfInfo(job.sent, QStringLiteral("Page size")),
                         pdfInfo(job.file, QStringLiteral("Page size")));
    // Landscape pages go out as such; the queue prints them turned on A4 paper.
    QStringList expected;
    // The part is the outer loop because both copies of the fronts are sent before the first
    // backs.
    for (const char *part : {"front", "back"})
        for (int copy = 1; copy <= 2; ++copy)
            expected << QStringLiteral("LexicardDuplex Lexicard %1 pages copy %2 one-sided: %3 "
                                       "pages, sent 842 x 595 pts (A4), printed 595 x 842 pts (A4)")
                            .arg(QLatin1String(part))
                            .arg(copy)
                            .arg(pages);
    QCOMPARE(seen, expected);
}

// No printer name is stored, so the jobs must arrive at the default queue. Bingo parts are grouped
// by copy, hence the copy as outer loop below and 3 x 2 = 6 jobs.
void TestPrintSystem::bingoSetOnTheDefaultPrinter()
{
    openWordList(26);
    m_options.flash = false;
    m_options.callCards = true;
    m_options.callList = true;
    print(bingoSet(3, 5, 5, 5), QStringLiteral("2"), [](PrintOptions &d) {
        tickOnly(d, {"PrintBingoCheck", "PrintCallCardsCheck", "PrintCallListCheck"});
    });
    QStringList seen;
    for (const DoneJob &job : finishedJobs(6))
        seen << QStringLiteral("%1 %2: %3 pages, %4")
                    .arg(job.printer, job.name)
                    .arg(pdfPageCount(job.file))
                    .arg(pdfInfo(job.file, QStringLiteral("Page size")));
    QStringList expected;
    for (int copy = 1; copy <= 2; ++copy)
        expected << QStringLiteral("LexicardPDF Lexicard bingo cards copy %1: 3 pages, 612 x 792 "
                                   "pts (letter)")
                        .arg(copy)
                 << QStringLiteral("LexicardPDF Lexicard call cards copy %1: 2 pages, 612 x 792 "
                                   "pts (letter)")
                        .arg(copy)
                 << QStringLiteral("LexicardPDF Lexicard call list copy %1: 1 pages, 612 x 792 "
                                   "pts (letter)")
                        .arg(copy);
    QCOMPARE(seen, expected);
}

void TestPrintSystem::doubleSidedFlashSetIsOneDuplexJobPerCopy()
{
    storePrinterName(DuplexQueue);
    openWordList(26);
    m_options.flash = true;
    print(flashSet(5), QStringLiteral("2"), [](PrintOptions &d) {
        tickOnly(d, {"PrintFrontCheck", "PrintBackCheck", "PrintBothSidesCheck"});
    });
    // One job per copy, where separate fronts and backs would make four.
    const QList<DoneJob> jobs = finishedJobs(2);
    QStringList seen;
    for (const DoneJob &job : jobs) {
        // Card order is read from the document as sent, the page count from the PDF as printed, so
        // a page lost in the queue would show.
        seen << QStringLiteral("%1 %2 %3: %4").arg(job.printer, job.name, job.sides,
                                                   pdfFirstCards(job.sent).join(QStringLiteral(" / ")))
             << QString::number(pdfPageCount(job.file));
    }
    // Four pages, each named by its first card: front, its back, second front, its back.
    const QString order = QStringLiteral("word01 / meaning 5 / word26 / meaning 26");
    // Each job is sent with its pages in print order and printed whole.
    QCOMPARE(seen, (QStringList{
                       QStringLiteral("LexicardDuplex Lexicard front and back pages copy 1 "
                                      "two-sided-long-edge: ") + order, QStringLiteral("4"),
                       QStringLiteral("LexicardDuplex Lexicard front and back pages copy 2 "
                                      "two-sided-long-edge: ") + order, QStringLiteral("4")}));
}

void TestPrintSystem::doubleSidedOfferedOnlyWhereThePrinterPrintsBothSides_data()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<bool>("offered");
    QTest::newRow("duplex queue") << DuplexQueue << true;
    QTest::newRow("one-sided queue") << PdfQueue << false;
}

void TestPrintSystem::doubleSidedOfferedOnlyWhereThePrinterPrintsBothSides()
{
    QFETCH(QString, printer);
    QFETCH(bool, offered);
    storePrinterName(printer);
    openWordList(5);
    m_options.flash = true;
    // Starts as the wrong answer, so the comparison fails if the dialog never opens and the
    // callback does not run.
    bool shown = !offered;
    print(flashSet(5), QStringLiteral("1"), [&](PrintOptions &d) {
        // A widget counts as visible only while its window is shown, so this has to be read inside
        // the open dialog.
        shown = d.findChild<QCheckBox *>(QStringLiteral("PrintBothSidesCheck"))->isVisible();
        d.findChild<QPushButton *>(QStringLiteral("CancelCommand"))->click();
    });
    QCOMPARE(shown, offered);
}

void TestPrintSystem::storedPrinterGoneAsksBeforeSending_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QStringList>("jobs");
    QTest::newRow("yes: the default printer")
        << Answer::Yes << QStringList{"LexicardPDF Lexicard front pages copy 1"};
    QTest::newRow("no: nothing is sent") << Answer::No << QStringList{};
}

void TestPrintSystem::storedPrinterGoneAsksBeforeSending()
{
    QFETCH(Answer, answer);
    QFETCH(QStringList, jobs);
    // A name that none of the test queues has, which makes the program ask before it prints.
    storePrinterName(QStringLiteral("Room 12 Laser"));
    openWordList(5);
    m_options.flash = true;
    // The question comes up during the click on Print, so its answer must be waiting beforehand.
    m_ui->questionAnswers << answer;
    const int before = queuedEver();
    print(flashSet(5), QStringLiteral("1"),
          [](PrintOptions &d) { tickOnly(d, {"PrintFrontCheck"}); });
    QCOMPARE(m_ui->questions,
             QStringList{QStringLiteral("The printer \"Room 12 Laser\" chosen in Printer Setup is "
                                        "not available. Do you want to print on \"LexicardPDF\" "
                                        "instead?")});
    QStringList seen;
    // For "no" the list is empty and the wait ends once nothing is queued.
    for (const DoneJob &job : finishedJobs(int(jobs.size())))
        seen << job.printer + QLatin1Char(' ') + job.name;
    QCOMPARE(seen, jobs);
    // The page log holds printed jobs only; this count would also reveal one that was queued but
    // not printed.
    QCOMPARE(queuedEver(), before + int(jobs.size()));
}

void TestPrintSystem::cancelledJobNeverReachesTheQueue()
{
    openWordList(26);
    m_options.flash = true;
    // The fronts take progress steps 1 and 2, the backs 3 and 4. By step 4 the front job is
    // complete, while the back job is still being drawn.
    m_ui->cancelProgressAt = 4; // the second page of the back pages
    const int before = queuedEver();
    print(flashSet(5), QStringLiteral("1"),
          [](PrintOptions &d) { tickOnly(d, {"PrintFrontCheck", "PrintBackCheck"}); });
    // Progress stops at the cancelled page.
    QCOMPARE(m_ui->progressTexts.size(), 4);
    QStringList seen;
    for (const DoneJob &job : finishedJobs(1))
        seen << QStringLiteral("%1 %2: %3 pages")
                    .arg(job.printer, job.name)
                    .arg(pdfPageCount(job.file));
    QCOMPARE(seen, QStringList{"LexicardPDF Lexicard front pages copy 1: 2 pages"});
    // Exactly one job was added: the cancelled one is unknown to the scheduler, not merely marked
    // as cancelled there.
    QCOMPARE(queuedEver(), before + 1);
}

// These tests show widgets, so they need the full application object.
QTEST_MAIN(TestPrintSystem)
#include "tst_printsystem.moc"
