/*
 * Drives the print options dialog as a person would, ticking boxes, typing the number of copies
 * and pressing OK, then checks which jobs, files, questions and progress texts come of it. Each
 * test sets the options and ticks the boxes first, then prepare() draws the document and shows the
 * dialog, and ok() runs the whole Print before it returns. A ScriptedUi holds the answers to
 * questions, folder dialogs and reports, so these must be queued before ok(). The dialog is one
 * shared instance whose ticks outlast a test, which is why tests state the boxes they rely on.
 */
#include "support/ScriptedUi.h"
#include "support/TestFiles.h"
#include "PrintFixtures.h"
#include "core/ErrorReporter.h"
#include "print/DocumentBuilder.h"
#include "print/PageSetup.h"
#include "print/PrintSurface.h"
#include "print/ui/JobPrinterChoice.h"
#include "print/ui/PdfJobPrinter.h"
#include "print/ui/PrintOptions.h"
#include "print/ui/PrintTheBacks.h"
#include "print/ui/SystemJobPrinter.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QtTest>

using namespace lexicard;
using namespace lexicard::test;

// Makes the type known to Qt's meta-type system, which addColumn<Answer> and QFETCH go through to
// carry answers in the data tables.
Q_DECLARE_METATYPE(lexicard::Answer)

// The print options dialog and the PDF job printer, on documents built from small sets.
class TestPrintJobs : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() and cleanup() around each data row, not just around each test function,
    // and runs the tests in the order declared here.
    void init();
    void cleanup();
    void visibleBoxes_data();
    void visibleBoxes();
    void hiddenCallCardsBoxStaysUncheckedWhenShownAgain();
    void copiesTyped_data();
    void copiesTyped();
    void pdfJobsOnePerPartAndCopy_data();
    void pdfJobsOnePerPartAndCopy();
    void existingPdfReplacedOnlyWhenAsked_data();
    void existingPdfReplacedOnlyWhenAsked();
    void folderCancelledPrintsNothing();
    void jobThatCannotBeWrittenIsReported_data();
    void jobThatCannotBeWrittenIsReported();
    void rangeOutsideTheDocumentIsReported();
    void printerGetsTheJobsPagesOnTheChosenPaper_data();
    void printerGetsTheJobsPagesOnTheChosenPaper();
    void doubleSidedPdfPutsEachBackBehindItsFront();
    void progressAndCancel_data();
    void progressAndCancel();
    void byHandIntoPdfFilesTellsWhereTheyWent_data();
    void byHandIntoPdfFilesTellsWhereTheyWent();
    void byHandAsksWithNoProgressOverIt();
    void storedPrinterGoneWithNoOtherPrinter_data();
    void storedPrinterGoneWithNoOtherPrinter();

private:
    // Builds the document and readies the dialog for it with `printer`.
    void prepare(const CardSet &set, JobPrinter &printer);
    // Finds a box by its object name. The name must exist in the dialog, since callers use the
    // pointer without testing it.
    QCheckBox *box(const char *name) const;
    // Leaves exactly the named boxes ticked among the six for parts and double-sided printing.
    // PrintByHandCheck is not among those cleared, so a test that ticks it leaves it ticked as far
    // as this helper goes.
    void tick(std::initializer_list<const char *> names);
    // Types the copies and presses OK. The click runs its handler directly, so jobs and files can
    // be checked on the next line.
    void ok(const QString &copies);

    std::unique_ptr<TempStore> m_store;
    std::unique_ptr<ScriptedUi> m_ui;
    // The set, surface and document are members because printing happens in ok(), after prepare()
    // has returned; locals there would be gone by then.
    CardSet m_set;
    CardOptions m_options;
    // Not renewed by init(): one document after another is drawn on the same surface.
    PrintSurface m_surface;
    BuildResult m_document;
};

// A new store and a new script for each row: what one row stores, such as a two-sided setup or a
// printer name, and any answers it left unused do not reach the next.
void TestPrintJobs::init()
{
    m_store = std::make_unique<TempStore>();
    m_ui = std::make_unique<ScriptedUi>();
    m_options = CardOptions{};
}

// Runs after a failed check too, so a dialog left open by an early return is closed before the
// next row. The store goes last, the reverse of the order in init().
void TestPrintJobs::cleanup()
{
    PrintOptions::instance().hide();
    m_ui.reset();
    m_store.reset();
}

// The printer is not owned here. It must live until ok() is done, so tests declare it as a local
// before calling this.
void TestPrintJobs::prepare(const CardSet &set, JobPrinter &printer)
{
    m_set = set;
    // m_options is read here and again by the dialog below, so a test must set its options before
    // prepare(); later changes need another call.
    m_document = buildDocument(m_surface, m_set, m_options, listInput(testList().content()));
    PrintOptions &dialog = PrintOptions::instance();
    dialog.prepare(m_options, m_surface, m_document, printer);
    dialog.show();
}

QCheckBox *TestPrintJobs::box(const char *name) const
{
    return PrintOptions::instance().findChild<QCheckBox *>(QString::fromLatin1(name));
}

void TestPrintJobs::tick(std::initializer_list<const char *> names)
{
    // Cleared first because the shared dialog still holds the ticks of the test before.
    for (const char *name : {"PrintFrontCheck", "PrintBackCheck", "PrintBothSidesCheck",
                             "PrintBingoCheck", "PrintCallCardsCheck", "PrintCallListCheck"})
        box(name)->setChecked(false);
    for (const char *name : names)
        box(name)->setChecked(true);
}

void TestPrintJobs::ok(const QString &copies)
{
    PrintOptions::instance().findChild<QLineEdit *>(QStringLiteral("NumCopies"))->setText(copies);
    PrintOptions::instance().findChild<QPushButton *>(QStringLiteral("OKCommand"))->click();
}

void TestPrintJobs::visibleBoxes_data()
{
    QTest::addColumn<bool>("flash");
    QTest::addColumn<bool>("callCards");
    QTest::addColumn<bool>("callList");
    QTest::addColumn<bool>("bothSides"); // the printer prints on both sides
    QTest::addColumn<QString>("visible");
    // Boxes expected to be off, hidden ones included. Both lists are in the order findChildren()
    // returns the boxes, so adding or moving a box in the dialog can change these strings.
    QTest::addColumn<QString>("unchecked");
    // The double-sided box starts unticked and shows only for flash sets on a printer
    // that prints on both sides; printing by hand starts unticked and shows for every
    // flash set.
    QTest::newRow("flash") << true << true << true << false
                           << "PrintFrontCheck PrintBackCheck PrintByHandCheck"
                           << "PrintBothSidesCheck PrintByHandCheck";
    QTest::newRow("flash, printer prints both sides")
        << true << true << true << true
        << "PrintFrontCheck PrintBackCheck PrintBothSidesCheck PrintByHandCheck"
        << "PrintBothSidesCheck PrintByHandCheck";
    // The front and back boxes are hidden here but missing from the unticked list: the kind of set
    // only hides a box, while turning call cards or the call list off in the options also unticks
    // it.
    QTest::newRow("bingo with call cards and call list")
        << false << true << true << true << "PrintBingoCheck PrintCallCardsCheck PrintCallListCheck"
        << "PrintBothSidesCheck PrintByHandCheck";
    QTest::newRow("bingo without call cards")
        << false << false << true << false << "PrintBingoCheck PrintCallListCheck"
        << "PrintCallCardsCheck PrintBothSidesCheck PrintByHandCheck";
    QTest::newRow("bingo without call list")
        << false << true << false << false << "PrintBingoCheck PrintCallCardsCheck"
        << "PrintCallListCheck PrintBothSidesCheck PrintByHandCheck";
    // The call cards box is hidden for flash sets anyway, yet the option still decides its tick.
    QTest::newRow("flash without call cards")
        << true << false << true << false << "PrintFrontCheck PrintBackCheck PrintByHandCheck"
        << "PrintCallCardsCheck PrintBothSidesCheck PrintByHandCheck";
}

void TestPrintJobs::visibleBoxes()
{
    QFETCH(bool, flash);
    QFETCH(bool, callCards);
    QFETCH(bool, callList);
    QFETCH(bool, bothSides);
    QFETCH(QString, visible);
    QFETCH(QString, unchecked);
    openWordList(25);
    m_options.flash = flash;
    m_options.callCards = callCards;
    m_options.callList = callList;
    RecordingPrinter printer;
    printer.bothSides = bothSides;
    // Ticked before prepare(), so that a box found off afterwards was unticked by the dialog and
    // not left that way by an earlier row.
    tick({"PrintFrontCheck", "PrintBackCheck", "PrintBingoCheck", "PrintCallCardsCheck",
          "PrintCallListCheck"});
    prepare(flash ? flashSet(5) : bingoSet(1, 5, 5, 5), printer);
    QStringList shown, off;
    // Looks at all check boxes in the dialog, so a new one shows up as a difference here even if
    // no row names it.
    for (QCheckBox *b : PrintOptions::instance().findChildren<QCheckBox *>()) {
        if (b->isVisible())
            shown << b->objectName();
        if (!b->isChecked())
            off << b->objectName();
    }
    QCOMPARE(shown.join(QLatin1Char(' ')), visible);
    QCOMPARE(off.join(QLatin1Char(' ')), unchecked);
}

// Preparing without call cards unticks the box; preparing again with them shows it but does not
// bring the tick back, although it was on at the start.
void TestPrintJobs::hiddenCallCardsBoxStaysUncheckedWhenShownAgain()
{
    openWordList(25);
    m_options.flash = false;
    m_options.callCards = false;
    RecordingPrinter printer;
    tick({"PrintBingoCheck", "PrintCallCardsCheck"});
    prepare(bingoSet(1, 5, 5, 5), printer);
    // Closed in between, as it would be between two separate visits to the dialog.
    PrintOptions::instance().hide();
    m_options.callCards = true;
    prepare(bingoSet(1, 5, 5, 5), printer);
    QVERIFY(box("PrintCallCardsCheck")->isVisible());
    QVERIFY(!box("PrintCallCardsCheck")->isChecked());
}

void TestPrintJobs::copiesTyped_data()
{
    QTest::addColumn<QString>("typed");
    // What the box reads after OK. Text that gives no count of at least 1 is replaced by "1";
    // "2.5" prints 2 copies and is left as typed.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("copies");
    QTest::newRow("abc") << "abc"
                         << "1" << 1;
    QTest::newRow("0") << "0"
                       << "1" << 1;
    QTest::newRow("-3") << "-3"
                        << "1" << 1;
    QTest::newRow("2.5") << "2.5"
                         << "2.5" << 2;
}

void TestPrintJobs::copiesTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, copies);
    // 30 words make two pages of call cards at 25 to a page. After the 3 bingo sheets they are
    // pages 4-5, the range expected below.
    openWordList(30);
    m_options.flash = false;
    RecordingPrinter printer;
    tick({"PrintBingoCheck", "PrintCallCardsCheck"});
    prepare(bingoSet(3, 5, 5, 5), printer);
    ok(typed);
    QCOMPARE(PrintOptions::instance().findChild<QLineEdit *>(QStringLiteral("NumCopies"))->text(),
             shown);
    QStringList expected;
    // Jobs go copy by copy, not part by part: bingo 1, call cards 1, bingo 2, call cards 2. Each
    // job prints once ("x1"), as further copies are jobs of their own.
    for (int c = 1; c <= copies; ++c)
        expected << QStringLiteral("Lexicard bingo cards copy %1 1-3 x1").arg(c)
                 << QStringLiteral("Lexicard call cards copy %1 4-5 x1").arg(c);
    QCOMPARE(describeJobs(printer.jobs), expected.join(QLatin1Char('\n')));
    QVERIFY(!PrintOptions::instance().isVisible());
}

void TestPrintJobs::pdfJobsOnePerPartAndCopy_data()
{
    QTest::addColumn<bool>("flash");
    QTest::addColumn<bool>("callCards");
    QTest::addColumn<QString>("copies");
    // In name order, as the folder is listed, not in the order printed: "back" comes before
    // "front", and both copies of a part stand together.
    QTest::addColumn<QStringList>("files"); // "name: pages"
    // 26 words at 25 to a page need 2 pages a side. Call cards and call list are switched on and
    // ticked in this row too, yet a flash set gives no files for them.
    QTest::newRow("flash, 26 words, 2 copies")
        << true << true << "2"
        << QStringList{"Lexicard back pages copy 1.pdf: 2", "Lexicard back pages copy 2.pdf: 2",
                       "Lexicard front pages copy 1.pdf: 2", "Lexicard front pages copy 2.pdf: 2"};
    QTest::newRow("bingo, 3 sheets, call cards and call list")
        << false << true << "1"
        << QStringList{"Lexicard bingo cards copy 1.pdf: 3", "Lexicard call cards copy 1.pdf: 2",
                       "Lexicard call list copy 1.pdf: 1"};
    QTest::newRow("bingo, call list without call cards")
        << false << false << "1"
        << QStringList{"Lexicard bingo cards copy 1.pdf: 3", "Lexicard call list copy 1.pdf: 1"};
}

void TestPrintJobs::pdfJobsOnePerPartAndCopy()
{
    QFETCH(bool, flash);
    QFETCH(bool, callCards);
    QFETCH(QString, copies);
    QFETCH(QStringList, files);
    openWordList(26);
    m_options.flash = flash;
    m_options.callCards = callCards;
    m_options.callList = true;
    const QString folder = QDir(m_store->dir()).filePath(QStringLiteral("out"));
    // The folder has to exist beforehand; a job into a missing one is reported as an error, as
    // jobThatCannotBeWrittenIsReported() shows.
    QVERIFY(QDir().mkpath(folder));
    m_ui->folderAnswers << folder;
    PdfJobPrinter printer;
    // Ticks the parts of both kinds of set, so the rows also show that ticks on hidden boxes print
    // nothing.
    tick({"PrintFrontCheck", "PrintBackCheck", "PrintBingoCheck", "PrintCallCardsCheck",
          "PrintCallListCheck"});
    prepare(flash ? flashSet(5) : bingoSet(3, 5, 5, 5), printer);
    ok(copies);
    QVERIFY2(m_ui->reports.isEmpty(), qPrintable(m_ui->reports.join(QLatin1Char('\n'))));
    QCOMPARE(m_ui->folderDialogTitles.size(), 1); // one folder for the whole Print
    QStringList written;
    for (const QString &name : QDir(folder).entryList(QDir::Files, QDir::Name))
        written << QStringLiteral("%1: %2").arg(name).arg(
            pdfPageCount(QDir(folder).filePath(name)));
    QCOMPARE(written, files);
    // Afterwards the person is told where the files went, and the folder opens on Yes.
    QCOMPARE(m_ui->questions.size(), 1);
    const QString told = m_ui->questions.first();
    QVERIFY2(told.startsWith(QStringLiteral("The PDF files were saved in the folder\n") +
                             QDir::toNativeSeparators(folder) + QLatin1Char('\n')),
             qPrintable(told));
    // The expected entries carry a page count, so "Lexicard call list copy 1.pdf: 1" is cut at the
    // colon to leave the file name the message should contain.
    for (const QString &file : files)
        QVERIFY2(told.contains(QLatin1Char('\n') + file.section(QLatin1Char(':'), 0, 0)),
                 qPrintable(file));
    QVERIFY(told.endsWith(QStringLiteral("Do you want to open the folder?")));
    // No answer was queued for the folder question, so the script's default, a Yes here, is what
    // opens the folder.
    QCOMPARE(m_ui->openedFolders, QStringList{folder});
}

void TestPrintJobs::existingPdfReplacedOnlyWhenAsked_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("yes") << Answer::Yes << true;
    QTest::newRow("no") << Answer::No << false;
}

void TestPrintJobs::existingPdfReplacedOnlyWhenAsked()
{
    QFETCH(Answer, answer);
    QFETCH(bool, replaced);
    openWordList(5);
    m_options.flash = true;
    const QString folder = m_store->dir();
    const QString existing =
        QDir(folder).filePath(QStringLiteral("Lexicard front pages copy 1.pdf"));
    {
        // The inner block closes the file, which writes its bytes out before the Print looks for
        // it. The text is no PDF, so a page count of 1 later can only mean the file was replaced.
        QFile f(existing);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    m_ui->folderAnswers << folder;
    PdfJobPrinter printer;
    // Answers are taken in the order asked: first whether to replace the front pages' file, then
    // whether to open the folder.
    m_ui->questionAnswers << answer << Answer::No; // No: leave the folder closed
    tick({"PrintFrontCheck", "PrintBackCheck"});
    prepare(flashSet(5), printer);
    ok(QStringLiteral("1"));
    QCOMPARE(m_ui->questions.size(), 2);
    QVERIFY(m_ui->questions.first().contains(QStringLiteral("Lexicard front pages copy 1.pdf")));
    // Five words fit on one page, so the new file has exactly 1 page; the two sides must agree in
    // both rows.
    QCOMPARE(pdfPageCount(existing) == 1, replaced);
    // The report names only the files written.
    QCOMPARE(m_ui->questions.last().contains(QStringLiteral("front pages")), replaced);
    QVERIFY(m_ui->questions.last().contains(QStringLiteral("Lexicard back pages copy 1.pdf")));
    QVERIFY(m_ui->openedFolders.isEmpty());
    // The other job goes on either way.
    QCOMPARE(pdfPageCount(QDir(folder).filePath(QStringLiteral("Lexicard back pages copy 1.pdf"))),
             1);
}

void TestPrintJobs::folderCancelledPrintsNothing()
{
    openWordList(5);
    m_options.flash = true;
    // An empty optional stands for closing the folder dialog without choosing, as opposed to
    // choosing a folder that fails.
    m_ui->folderAnswers << std::nullopt;
    PdfJobPrinter printer;
    tick({"PrintFrontCheck", "PrintBackCheck"});
    prepare(flashSet(5), printer);
    ok(QStringLiteral("1"));
    // Cancelling is not an error: no file, no report, and the dialog stays so the person can
    // choose again.
    QCOMPARE(QDir(m_store->dir()).entryList({QStringLiteral("*.pdf")}), QStringList{});
    QVERIFY(m_ui->reports.isEmpty());
    QVERIFY(PrintOptions::instance().isVisible()); // back to the options
}

void TestPrintJobs::jobThatCannotBeWrittenIsReported_data()
{
    QTest::addColumn<Answer>("answer");
    // Two jobs, fronts and backs, both fail. Yes after the first leads to the second report and
    // then closes the dialog; No ends after one.
    QTest::addColumn<int>("reports");
    QTest::addColumn<bool>("dialogOpen");
    // Yes goes on with the next job (which fails too), No stops with the options open.
    QTest::newRow("yes") << Answer::Yes << 2 << false;
    QTest::newRow("no") << Answer::No << 1 << true;
}

void TestPrintJobs::jobThatCannotBeWrittenIsReported()
{
    QFETCH(Answer, answer);
    QFETCH(int, reports);
    QFETCH(bool, dialogOpen);
    openWordList(5);
    m_options.flash = true;
    // Never created, so neither file can be opened for writing.
    m_ui->folderAnswers << QDir(m_store->dir()).filePath(QStringLiteral("gone"));
    PdfJobPrinter printer;
    // One answer for each possible report; in the "no" row the second is left unused.
    m_ui->reportAnswers << answer << answer;
    tick({"PrintFrontCheck", "PrintBackCheck"});
    prepare(flashSet(5), printer);
    ok(QStringLiteral("1"));
    QCOMPARE(m_ui->reports.size(), reports);
    QCOMPARE(errorState().errorSource, QStringLiteral("PrintOptions.OKCommand"));
    QCOMPARE(PrintOptions::instance().isVisible(), dialogOpen);
}

void TestPrintJobs::rangeOutsideTheDocumentIsReported()
{
    // Counts that promise more pages than were drawn (a build stopped early): the
    // missing range is reported, the rest still prints.
    openWordList(26);
    m_options.flash = true;
    // Does by hand what prepare() does, because the dialog has to be given a different result from
    // the one the build returned.
    m_set = flashSet(5);
    m_document = buildDocument(m_surface, m_set, m_options, listInput(testList().content()));
    RecordingPrinter printer;
    tick({"PrintFrontCheck", "PrintBackCheck"});
    PrintOptions &dialog = PrintOptions::instance();
    // The 26 words gave 4 pages, 2 fronts and 2 backs. The altered result claims 6 with 4 fronts,
    // so fronts 1-4 can be printed and the backs, 5-6, lie past the last page drawn.
    dialog.prepare(m_options, m_surface, BuildResult{m_document.pageCount + 2, 4, 0}, printer);
    dialog.show();
    m_ui->reportAnswers << Answer::Yes;
    ok(QStringLiteral("1"));
    // The failed range never reaches the printer; only the job whose pages exist is recorded.
    QCOMPARE(describeJobs(printer.jobs), QStringLiteral("Lexicard front pages copy 1 1-4 x1"));
    QCOMPARE(m_ui->reports.size(), 1);
    QVERIFY(m_ui->reports.first().contains(QStringLiteral("Lexicard back pages copy 1")));
}

void TestPrintJobs::printerGetsTheJobsPagesOnTheChosenPaper_data()
{
    // Only tells whether a layout is stored: any text stores A4, an empty one leaves the new store
    // without a layout, which comes out as Letter.
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QString>("pageSize");
    // In points, 72 to the inch: 8.5 x 72 = 612 and 11 x 72 = 792.
    QTest::newRow("letter") << ""
                            << "612 x 792 pts (letter)";
    QTest::newRow("a4") << "a4"
                        << "595 x 842 pts (A4)";
}

void TestPrintJobs::printerGetsTheJobsPagesOnTheChosenPaper()
{
    QFETCH(QString, paper);
    QFETCH(QString, pageSize);
    if (!paper.isEmpty())
        storePageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    openWordList(26);
    m_set = flashSet(5);
    m_document = buildDocument(m_surface, m_set, m_options, listInput(testList().content()));
    QCOMPARE(m_document.pageCount, 4);
    const QString file = QDir(m_store->dir()).filePath(QStringLiteral("printed.pdf"));
    // Calls the printer directly, with no dialog or script between, so the page range, paper and
    // title checked below are its own work.
    SystemJobPrinter printer{QString()};
    printer.setOutputFile(file);
    // Pages 3-4 are the two back pages of the four. The file must hold just those 2, not the whole
    // document, and take its title from the job's name.
    QVERIFY(printer.print(m_surface, PrintJob{QStringLiteral("Lexicard back pages copy 1"), 3, 4, 1},
                          {}));
    QCOMPARE(pdfPageCount(file), 2);
    QCOMPARE(pdfInfo(file, QStringLiteral("Page size")), pageSize);
    QCOMPARE(pdfInfo(file, QStringLiteral("Title")), QStringLiteral("Lexicard back pages copy 1"));
}

void TestPrintJobs::doubleSidedPdfPutsEachBackBehindItsFront()
{
    openWordList(26);
    m_options.flash = true;
    const QString folder = m_store->dir();
    m_ui->folderAnswers << folder;
    PdfJobPrinter printer;
    tick({"PrintFrontCheck", "PrintBackCheck", "PrintBothSidesCheck"});
    prepare(flashSet(5), printer);
    // The tick alone is not enough to go by: this also shows that the PDF printer counts as one
    // that prints on both sides.
    QVERIFY(box("PrintBothSidesCheck")->isVisible());
    ok(QStringLiteral("2"));
    QVERIFY2(m_ui->reports.isEmpty(), qPrintable(m_ui->reports.join(QLatin1Char('\n'))));
    // One file for each copy with both sides in it, in place of separate front and back files.
    QCOMPARE(QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name),
             (QStringList{"Lexicard front and back pages copy 1.pdf",
                          "Lexicard front and back pages copy 2.pdf"}));
    // Fronts hold the words (5 to a row, 25 to a page), backs their meanings.
    const QString file =
        QDir(folder).filePath(QStringLiteral("Lexicard front and back pages copy 2.pdf"));
    // Pages alternate front, back, front, back. A back row runs the other way, so the first row's
    // backs read 5, 4, 3, 2, 1 and "meaning 5" comes first on page 2; turned over, each meaning
    // lies behind its word. The second sheet holds only card 26, so both of its sides start with
    // it.
    QCOMPARE(pdfFirstCards(file), (QStringList{"word01", "meaning 5", "word26", "meaning 26"}));
}

void TestPrintJobs::progressAndCancel_data()
{
    QTest::addColumn<int>("cancelAt"); // progress call answered with Cancel, 0 none
    QTest::addColumn<QStringList>("files");
    // Pages announced one after the other, leaving out the closing "4 of 4" that a finished Print
    // adds.
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("replaceAsked"); // the back pages' file is there already
    QTest::newRow("to the end")
        << 0 << QStringList{"Lexicard back pages copy 1.pdf", "Lexicard front pages copy 1.pdf"}
        << 4 << false;
    // Asked before the first page, not over the progress; kept, the old file stays.
    QTest::newRow("to the end, an existing file kept")
        << 0 << QStringList{"Lexicard back pages copy 1.pdf", "Lexicard front pages copy 1.pdf"}
        << 2 << true;
    QTest::newRow("cancel at the first page") << 1 << QStringList{} << 1 << false;
    // The job at hand leaves no file behind; the finished one stays, later ones never start.
    QTest::newRow("cancel inside the second job")
        << 4 << QStringList{"Lexicard front pages copy 1.pdf"} << 4 << false;
}

void TestPrintJobs::progressAndCancel()
{
    QFETCH(int, cancelAt);
    QFETCH(QStringList, files);
    QFETCH(int, shown);
    QFETCH(bool, replaceAsked);
    openWordList(26);
    m_options.flash = true;
    const QString folder = m_store->dir();
    const QString existing = QDir(folder).filePath(QStringLiteral("Lexicard back pages copy 1.pdf"));
    if (replaceAsked) {
        writeFile(folder, QStringLiteral("Lexicard back pages copy 1.pdf"), "old");
        // Must be queued ahead of anything else, as replacing is asked about before the question
        // on opening the folder.
        m_ui->questionAnswers << Answer::No;
    }
    m_ui->folderAnswers << folder;
    m_ui->cancelProgressAt = cancelAt;
    PdfJobPrinter printer;
    tick({"PrintFrontCheck", "PrintBackCheck"});
    prepare(flashSet(5), printer);
    ok(QStringLiteral("1"));
    QStringList expected;
    for (int n = 1; n <= shown; ++n)
        expected << QStringLiteral("Printing page %1 of 4").arg(n);
    // With no cancel in the first row this makes "page 4 of 4" appear twice: once as that page
    // starts, once as the end.
    if (cancelAt == 0) // a finished Print shows its last step full
        expected << QStringLiteral("Printing page 4 of 4");
    QCOMPARE(m_ui->progressTexts, expected);
    if (cancelAt == 0)
        QCOMPARE(m_ui->progressSteps.back(), (std::pair{4, 4}));
    // Ended exactly once, whether the Print finished or was cancelled.
    QCOMPARE(m_ui->progressEnds, 1);
    // Only the question about replacing a file is counted here, the one where No is the default;
    // the folder question is not.
    QCOMPARE(m_ui->questionsDefaultNo.size(), replaceAsked ? 1 : 0);
    // The question about the folder and any other comes after the progress is gone.
    QCOMPARE(m_ui->askedDuringProgress, 0);
    // A cancelled Print asks nothing about the folder, even when a finished file stays there. A
    // finished one asks once, so the row with the kept file has 2 questions.
    QCOMPARE(m_ui->questions.size(), (replaceAsked ? 1 : 0) + (cancelAt == 0 ? 1 : 0));
    QCOMPARE(QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name), files);
    if (replaceAsked)
        QCOMPARE(fileBytes(existing), QByteArray("old"));
    QVERIFY(m_ui->reports.isEmpty());
    // Cancelling the progress closes the dialog, unlike cancelling the folder choice, which goes
    // back to the options.
    QVERIFY(!PrintOptions::instance().isVisible());
}

void TestPrintJobs::byHandIntoPdfFilesTellsWhereTheyWent_data()
{
    QTest::addColumn<bool>("goOn"); // Continue in "Print the Backs", or Cancel
    QTest::addColumn<QStringList>("files");
    QTest::newRow("continue")
        << true << QStringList{"Lexicard back pages copy 1.pdf", "Lexicard front pages copy 1.pdf"};
    // The fronts are written before the window asks: they are told about all the same.
    QTest::newRow("cancel") << false << QStringList{"Lexicard front pages copy 1.pdf"};
}

void TestPrintJobs::byHandIntoPdfFilesTellsWhereTheyWent()
{
    QFETCH(bool, goOn);
    QFETCH(QStringList, files);
    openWordList(26);
    m_options.flash = true;
    // With the way the pages come out already stored for PDF output, the face-up question is not
    // asked, so the one answer queued below goes to the folder question.
    TwoSidedSetup faceDown;
    faceDown.faceUp = false;
    storeTwoSided(PdfOutputKey, faceDown);
    const QString folder = m_store->dir();
    m_ui->folderAnswers << folder;
    m_ui->questionAnswers << Answer::No; // leave the folder closed
    bool answered = false;
    // ok() does not return while "Print the Backs" waits for an answer, so the test cannot press
    // its button afterwards. The timer still fires in the window's own event loop and presses it
    // from there.
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        auto *window = qobject_cast<PrintTheBacks *>(QApplication::activeModalWidget());
        // Most ticks find no such window. Once the button is pressed, later ticks do nothing, even
        // if the window is still closing.
        if (!window || answered)
            return;
        answered = true;
        window->findChild<QPushButton *>(goOn ? QStringLiteral("ContinueCommand")
                                              : QStringLiteral("CancelCommand"))
            ->click();
    });
    watch.start(20);
    PdfJobPrinter printer;
    tick({"PrintFrontCheck", "PrintBackCheck", "PrintByHandCheck"});
    prepare(flashSet(5), printer);
    ok(QStringLiteral("1"));
    watch.stop();
    // Without this, a Print that never opened the window could pass for one that was answered.
    QVERIFY(answered);
    QCOMPARE(QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name), files);
    QCOMPARE(m_ui->questions.size(), 1);
    const QString told = m_ui->questions.first();
    // In both rows files.last() is the front pages' file: last by name, but the first written and
    // so the first listed in the message. The wording changes with the number of files, "file was"
    // for one and "files were" for two.
    QVERIFY2(told.startsWith((files.size() == 1 ? QStringLiteral("The PDF file was")
                                                : QStringLiteral("The PDF files were")) +
                             QStringLiteral(" saved in the folder\n") +
                             QDir::toNativeSeparators(folder) + QStringLiteral("\n\n") +
                             files.last()),
             qPrintable(told));
    QCOMPARE(m_ui->askedDuringProgress, 0);
    QVERIFY(m_ui->reports.isEmpty());
}

// The progress of the fronts is gone before the face-up question and "Print the Backs"
// (a modal progress over them takes their clicks); Continue writes the backs, twice over.
void TestPrintJobs::byHandAsksWithNoProgressOverIt()
{
    openWordList(26);
    m_options.flash = true;
    const QString folder = m_store->dir();
    // Gets one entry for each time the window is answered, so comparing with {false, false} also
    // shows that it came up exactly once in each run.
    QList<bool> progressAtWindow;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        auto *window = qobject_cast<PrintTheBacks *>(QApplication::activeModalWidget());
        if (!window)
            return;
        progressAtWindow << m_ui->progressShowing();
        window->findChild<QPushButton *>(QStringLiteral("ContinueCommand"))->click();
    });
    watch.start(20);
    PdfJobPrinter printer;
    // The second run finds the first run's files and its stored face-down answer, so it asks about
    // replacing both files but not about the printer again. The store is the same throughout, as
    // init() runs only before the test.
    for (int run = 0; run < 2; ++run) {
        m_ui->folderAnswers << folder;
        if (run == 0)
            m_ui->questionAnswers << Answer::No; // face down, asked once
        else
            m_ui->questionAnswers << Answer::Yes << Answer::Yes; // replace both files
        // Last in both runs, because the folder question comes after the files are written.
        m_ui->questionAnswers << Answer::No; // leave the folder closed
        tick({"PrintFrontCheck", "PrintBackCheck", "PrintByHandCheck"});
        prepare(flashSet(5), printer);
        ok(QStringLiteral("1"));
    }
    watch.stop();
    QCOMPARE(progressAtWindow, (QList<bool>{false, false}));
    QCOMPARE(m_ui->askedDuringProgress, 0);
    QVERIFY(m_ui->questions.first().startsWith(
        QStringLiteral("When you print these PDF files, do the printed pages come out of your printer face up")));
    QCOMPARE(QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name),
             (QStringList{"Lexicard back pages copy 1.pdf", "Lexicard front pages copy 1.pdf"}));
    QVERIFY(m_ui->reports.isEmpty());
}

void TestPrintJobs::storedPrinterGoneWithNoOtherPrinter_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("savesPdf");
    QTest::newRow("yes: PDF files instead") << Answer::Yes << true;
    QTest::newRow("no: nothing is printed") << Answer::No << false;
}

void TestPrintJobs::storedPrinterGoneWithNoOtherPrinter()
{
    QFETCH(Answer, answer);
    QFETCH(bool, savesPdf);
    // Whether printers are installed depends on the machine, and with one there the question would
    // not be this one, so the test is skipped rather than failed.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("the print system in reach has printers; this case needs none");
    // Stored before makeJobPrinter() is called, since that is where the name is looked up and the
    // question asked.
    storePrinterName(QStringLiteral("Room 12 Laser"));
    m_ui->questionAnswers << answer;
    const std::unique_ptr<JobPrinter> printer = makeJobPrinter();
    QCOMPARE(m_ui->questions,
             QStringList{QStringLiteral("The printer \"Room 12 Laser\" chosen in Printer Setup is "
                                        "not available, and no other printer is installed. Do you "
                                        "want to save the pages as PDF files instead?")});
    // The cast gives null for a null pointer as well as for another kind of printer. The check
    // after it tells these apart: on No there must be no printer at all.
    QCOMPARE(dynamic_cast<PdfJobPrinter *>(printer.get()) != nullptr, savesPdf);
    QCOMPARE(printer != nullptr, savesPdf);
}

// Supplies main() with the application object that the widgets need. The .moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestPrintJobs)
#include "tst_printjobs.moc"
