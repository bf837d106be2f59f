/*
 * Checks that paper, orientation and two-sided settings chosen for PDF output are stored and reach
 * the files written. Dialogs are created directly, their controls set by code, and the result is
 * read back from the store, from a second dialog or from the PDF itself through pdfinfo and
 * pdftotext. Each data row starts with a new TempStore and ScriptedUi, so the defaults apply until
 * the test stores something. A folder answer has to be queued before the step that asks for it.
 */
#include "support/ScriptedUi.h"
#include "PrintFixtures.h"
#include "print/DocumentBuilder.h"
#include "print/PageSetup.h"
#include "print/PrintSurface.h"
#include "print/ui/PdfJobPrinter.h"
#include "print/ui/PrinterSetup.h"
#include "print/ui/TwoSidedPrinting.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace lexicard;
using namespace lexicard::test;

// Printer Setup on a machine without a printer: paper and orientation for PDF output.
class TestPrinterSetup : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_store = std::make_unique<TempStore>();
        m_ui = std::make_unique<ScriptedUi>();
    }
    void cleanup()
    {
        // Taken down in the reverse order of init, so the store outlives the scripted UI.
        m_ui.reset();
        m_store.reset();
    }

    void choiceIsKeptForPdfOutput_data()
    {
        QTest::addColumn<int>("paper"); // QPageSize::PageSizeId
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QString>("pdfPageSize");
        // Sizes are width by height in points, 72 to the inch: Letter, 8.5 × 11 inches, is 612 x
        // 792. Landscape swaps the two, so Legal, 8.5 × 14 inches, comes out as 1008 x 612.
        QTest::newRow("Letter, portrait")
            << int(QPageSize::Letter) << false << QStringLiteral("612 x 792 pts (letter)");
        QTest::newRow("A4, landscape")
            << int(QPageSize::A4) << true << QStringLiteral("842 x 595 pts (A4)");
        QTest::newRow("Legal, landscape")
            << int(QPageSize::Legal) << true << QStringLiteral("1008 x 612 pts");
    }
    void choiceIsKeptForPdfOutput()
    {
        QFETCH(int, paper);
        QFETCH(bool, landscape);
        QFETCH(QString, pdfPageSize);
        {
            // The inner block destroys the dialog before the stored layout is read, so the checks
            // below rest on what was stored and not on live controls.
            PaperSetup setup;
            // Letter and portrait until something is chosen.
            QCOMPARE(setup.paperBox()->currentData().toInt(), int(QPageSize::Letter));
            QVERIFY(setup.portraitOption()->isChecked());
            // Looked up by page size id, so the test does not depend on the order of the entries
            // in the box.
            setup.paperBox()->setCurrentIndex(setup.paperBox()->findData(paper));
            (landscape ? setup.landscapeOption() : setup.portraitOption())->setChecked(true);
            setup.accept();
        }
        const QPageLayout stored = storedPageLayout();
        QCOMPARE(int(stored.pageSize().id()), paper);
        QCOMPARE(stored.orientation() == QPageLayout::Landscape, landscape);
        {
            PaperSetup again; // shows what was chosen
            QCOMPARE(again.paperBox()->currentData().toInt(), paper);
            QCOMPARE(again.landscapeOption()->isChecked(), landscape);
        }

        // The pages of a print job to PDF come out on that paper.
        openWordList(3);
        // Three words in five columns fill one row, so the single front page is all the job has to
        // print.
        const CardSet set = flashSet(5);
        PrintSurface surface;
        buildDocument(surface, set, CardOptions{}, listInput(testList().content()));
        m_ui->folderAnswers << m_store->dir();
        PdfJobPrinter printer;
        const PrintJob job{QStringLiteral("Lexicard front pages copy 1"), 1, 1, 1};
        QVERIFY(printer.prepare({job}));
        printer.print(surface, job, {});
        // The job's name becomes the file name, inside the folder given as the answer above.
        const QString file = QDir(m_store->dir()).filePath(job.name + QStringLiteral(".pdf"));
        QCOMPARE(pdfInfo(file, QStringLiteral("Page size")), pdfPageSize);
        // Nothing but the folder of the job was asked for.
        QCOMPARE(m_ui->folderDialogTitles.size(), 1);
        QVERIFY(m_ui->fileDialogTitles.isEmpty() && m_ui->saveDialogTitles.isEmpty());
    }

    void cancelKeepsTheStoredChoice()
    {
        PaperSetup setup;
        setup.paperBox()->setCurrentIndex(setup.paperBox()->findData(int(QPageSize::A5)));
        setup.landscapeOption()->setChecked(true);
        setup.reject();
        // The rejected A5 landscape must leave no trace, so the store still gives the defaults,
        // Letter and portrait.
        QCOMPARE(storedPageLayout().pageSize().id(), QPageSize::Letter);
        QCOMPARE(storedPageLayout().orientation(), QPageLayout::Portrait);
    }

    void twoSidedSettingsOpenFromPrinterSetupForPdfFiles()
    {
        PaperSetup setup;
        auto *button = setup.findChild<QPushButton *>(QStringLiteral("TwoSidedCommand"));
        QVERIFY(button);
        bool opened = false;
        // The click below blocks while the two-sided dialog is open, so its controls are set from
        // a timer that fires inside it. If another window is in front, opened stays false and the
        // test fails.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<TwoSidedPrinting *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            opened = true;
            dialog->offsetXBox()->setValue(-2.35); // shown and kept in tenths
            dialog->offsetYBox()->setValue(12);    // beyond the range: 10
            dialog->shortEdgeOption()->setChecked(true);
            dialog->accept();
        });
        button->click();
        QVERIFY(opened);
        const TwoSidedSetup stored = storedTwoSided(PdfOutputKey);
        // The spin boxes adjust the values as they are set: -2.35 is rounded to one decimal, and
        // 12 is cut to the upper limit of 10. The store must hold these adjusted values.
        QCOMPARE(stored.offsetX, -2.4);
        QCOMPARE(stored.offsetY, 10.0);
        QVERIFY(stored.shortEdge);
        QVERIFY(!stored.faceUp); // not chosen: printing by hand still asks
        // Settings are kept separately for each key, so saving under PdfOutputKey must leave
        // another key at its defaults.
        QCOMPARE(storedTwoSided(QStringLiteral("LexicardPDF")), TwoSidedSetup{});

        TwoSidedPrinting again(PdfOutputKey);
        QCOMPARE(again.offsetXBox()->value(), -2.4);
        QVERIFY(again.shortEdgeOption()->isChecked());
        // A stored setting whose control was renamed would silently stop being kept.
        for (const auto &field : twoSidedFields(PdfOutputKey))
            QVERIFY2(again.findChild<QWidget *>(QString::fromLatin1(field.control)), field.control);
    }

    void calibrationSheetPrintsWithTheSettingsShown()
    {
        TwoSidedPrinting dialog(PdfOutputKey);
        // Set but not accepted, so this value exists only in the open dialog. The text "now 1.5 mm
        // across" in the file then shows that the sheet was printed from the controls.
        dialog.offsetXBox()->setValue(1.5);
        m_ui->folderAnswers << m_store->dir();
        dialog.findChild<QPushButton *>(QStringLiteral("CalibrationCommand"))->click();
        const QString file =
            QDir(m_store->dir()).filePath(QStringLiteral("Lexicard calibration sheet.pdf"));
        // One page for the front and one for the back. pdfInfo returns text, hence the comparison
        // with a string.
        QCOMPARE(pdfInfo(file, QStringLiteral("Pages")), QStringLiteral("2"));
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
        // The output is complete only when the program has ended, so it is read after the wait.
        QVERIFY(text.waitForFinished(30000));
        const QString out = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY(out.contains(QStringLiteral("Calibration sheet: front")));
        QVERIFY(out.contains(QStringLiteral("Calibration sheet: back")));
        QVERIFY(out.contains(QStringLiteral("now 1.5 mm across")));
        // Tried, not stored: only OK keeps the settings.
        QCOMPARE(storedTwoSided(PdfOutputKey).offsetX, 0.0);
    }

private:
    std::unique_ptr<TempStore> m_store;
    std::unique_ptr<ScriptedUi> m_ui;
};

// QTEST_MAIN supplies main() and runs the slots above. The moc output follows because the class is
// defined in this source file.
QTEST_MAIN(TestPrinterSetup)
#include "tst_printersetup.moc"
