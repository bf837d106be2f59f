#include "PrintFixtures.h"
#include "support/ScriptedUi.h"

#include "core/InterfaceLanguage.h"
#include "format/ui/FormatDialog.h"
#include "print/CalibrationSheet.h"
#include "print/PrintSurface.h"
#include "print/ui/PdfFiles.h"
#include "print/ui/PrintOptions.h"
#include "print/ui/PrinterSetup.h"
#include "print/ui/Preview.h"
#include "print/ui/TwoSidedPrinting.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QtTest>

#include <memory>

using namespace lexicard;
using namespace lexicard::test;

namespace {

// The text items of a page on the line whose top is `y`: text, left and right end.
struct PlacedText
{
    QString text;
    double left;
    double right;
};

QList<PlacedText> lineItems(const PrintSurface &surface, int page, int y)
{
    QList<PlacedText> found;
    for (const SurfaceItem &item : surface.pageItems(page)) {
        if (item.kind != SurfaceItem::Text || std::abs(item.b - y) > 60)
            continue;
        const QString &text = surface.itemText(item);
        found << PlacedText{text, double(item.a), item.a + surface.font(item.font).width(text)};
    }
    return found;
}

// Print Options is made once a run, in the language of the run; a test makes its own.
struct FreshPrintOptions : PrintOptions
{
    FreshPrintOptions() : PrintOptions(nullptr) {}
};

} // namespace

// The print windows and the program's printed texts in each interface language.
class PrintLanguagesTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempStore> m_store;
    std::unique_ptr<ScriptedUi> m_ui;

private slots:
    void init()
    {
        m_store = std::make_unique<TempStore>();
        m_ui = std::make_unique<ScriptedUi>();
    }

    void cleanup()
    {
        language::useLanguage(QStringLiteral("en"));
        m_ui.reset();
        m_store.reset();
    }

    void windowsSpeakTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("previewTitle");
        QTest::addColumn<QString>("printButton");
        QTest::addColumn<QString>("formatTitle");
        QTest::addColumn<QString>("formatCancel");
        QTest::addColumn<QString>("badNumbers");    // Format's message
        QTest::addColumn<QString>("optionsTitle");  // Print Options
        QTest::addColumn<QString>("setupTitle");    // Printer Setup without a printer
        QTest::addColumn<QString>("calibrate");     // Two-Sided Printing's button
        QTest::addColumn<QString>("pdfSaved");      // first line of the question after a PDF
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("C") << "en" << "Print Preview" << "Print" << "Format" << "Cancel"
                           << "Please enter postitive numbers in the boxes" << "Print Options"
                           << "Printer Setup" << "Print &Calibration Sheet"
                           << "The PDF file was saved in the folder" << false;
        QTest::newRow("fr") << "fr" << "Aperçu avant impression" << "Imprimer" << "Mise en forme"
                            << "Annuler" << "Veuillez saisir des nombres positifs dans les cases"
                            << "Options d'impression" << "Configuration de l'imprimante"
                            << "Imprimer la feuille d'é&talonnage"
                            << "Le fichier PDF a été enregistré dans le dossier" << false;
        QTest::newRow("es") << "es" << "Vista previa de impresión" << "Imprimir" << "Formato"
                            << "Cancelar" << "Escriba números positivos en las casillas"
                            << "Opciones de impresión" << "Configurar impresora"
                            << "&Imprimir hoja de calibración"
                            << "El archivo PDF se guardó en la carpeta" << false;
        QTest::newRow("de") << "de" << "Druckvorschau" << "Drucken" << "Format" << "Abbrechen"
                            << "Bitte geben Sie in die Felder positive Zahlen ein"
                            << "Druckoptionen" << "Druckereinrichtung" << "Kalibrierblatt &drucken"
                            << "Die PDF-Datei wurde im Ordner" << false;
        QTest::newRow("ar") << "ar" << "معاينة الطباعة" << "طباعة" << "التنسيق" << "إلغاء"
                            << "يُرجى إدخال أعداد موجبة في الخانات" << "خيارات الطباعة"
                            << "إعداد الطابعة" << "طباعة ورقة &معايرة" << "حُفظ ملف PDF في المجلد"
                            << true;
    }

    void windowsSpeakTheLanguage()
    {
        QFETCH(QString, code);
        QVERIFY(language::useLanguage(code));
        QFETCH(bool, rightToLeft);

        openWordList(4);
        const CardSet set = flashSet(2);
        Preview preview(testList(), set, [] { return CardOptions{}; });
        QFETCH(QString, previewTitle);
        QCOMPARE(preview.windowTitle(), previewTitle);
        auto *print = preview.findChild<QPushButton *>(QStringLiteral("PrintCommand"));
        QFETCH(QString, printButton);
        QCOMPARE(print->text(), printButton);
        QCOMPARE(print->accessibleName(), printButton);
        // Placed in code: right to left the buttons stand right of the pages, and the
        // count after the page box stands left of it; nothing runs off the window.
        auto *pages = preview.findChild<QScrollArea *>(QStringLiteral("PageArea"));
        auto *pageBox = preview.findChild<QSpinBox *>(QStringLiteral("PageBox"));
        auto *pageCount = preview.findChild<QLabel *>(QStringLiteral("PageCountLabel"));
        QCOMPARE(print->x() > pages->x(), rightToLeft);
        QCOMPARE(pageCount->x() < pageBox->x(), rightToLeft);
        for (const QWidget *w : {static_cast<QWidget *>(print), static_cast<QWidget *>(pages),
                                 static_cast<QWidget *>(pageCount)}) {
            QVERIFY(w->x() >= 0);
            QVERIFY(w->geometry().right() < preview.width());
        }

        FormatDialog format;
        QFETCH(QString, formatTitle);
        QCOMPARE(format.windowTitle(), formatTitle);
        QFETCH(QString, formatCancel);
        QCOMPARE(format.findChild<QPushButton *>(QStringLiteral("CancelCommand"))->text(),
                 formatCancel);
        format.findChild<QLineEdit *>(QStringLiteral("MarginTopText"))->setText(QStringLiteral("-1"));
        format.findChild<QPushButton *>(QStringLiteral("OKCommand"))->click();
        QFETCH(QString, badNumbers);
        QCOMPARE(m_ui->messages, QStringList{badNumbers});

        FreshPrintOptions options;
        QFETCH(QString, optionsTitle);
        QCOMPARE(options.windowTitle(), optionsTitle);
        PaperSetup setup;
        QFETCH(QString, setupTitle);
        QCOMPARE(setup.windowTitle(), setupTitle);
        TwoSidedPrinting twoSided(PdfOutputKey);
        QFETCH(QString, calibrate);
        QCOMPARE(twoSided.findChild<QPushButton *>(QStringLiteral("CalibrationCommand"))->text(),
                 calibrate);

        m_ui->defaultAnswer = Answer::No;
        tellWherePdfFilesWent(QDir::tempPath(), {QStringLiteral("a.pdf")});
        QCOMPARE(m_ui->questions.size(), 1);
        QFETCH(QString, pdfSaved);
        QCOMPARE(m_ui->questions.first().section(QLatin1Char('\n'), 0, 0), pdfSaved);
    }

    // The calibration sheet's heading and instructions stand at the left margin, and
    // under Arabic at the right one, their lines running from it.
    void calibrationSheetFollowsTheDirection_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("C") << "en" << false;
        QTest::newRow("de") << "de" << false;
        QTest::newRow("ar") << "ar" << true;
    }

    void calibrationSheetFollowsTheDirection()
    {
        QFETCH(QString, code);
        QFETCH(bool, rightToLeft);
        QVERIFY(language::useLanguage(code));
        QCOMPARE(language::currentRightToLeft(), rightToLeft);
        PrintSurface surface;
        const QSize letter(LetterWidthTwips, LetterHeightTwips);
        buildCalibrationSheet(surface, letter, TwoSidedSetup{});
        const QList<PlacedText> heading = lineItems(surface, 0, 1440);
        QVERIFY(!heading.isEmpty());
        double left = letter.width(), right = 0;
        for (const PlacedText &t : heading) {
            left = std::min(left, t.left);
            right = std::max(right, t.right);
        }
        const double marginRight = letter.width() - 1440;
        if (rightToLeft) {
            QVERIFY2(std::abs(right - marginRight) <= 15, qPrintable(QString::number(right)));
            QVERIFY(left > 1440 + 1000); // a heading, far shorter than the line
        } else {
            QCOMPARE(left, 1440.0);
            QVERIFY(right < marginRight - 1000);
        }
    }

    // Right to left, a line's left-to-right words keep their order but the line runs
    // from the right: what comes first stands rightmost. The teacher's own paragraphs
    // keep the left margin and their own direction whatever the interface.
    void programLinesRunFromTheRight_data()
    {
        QTest::addColumn<bool>("programText");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("program text, left to right") << true << false;
        QTest::newRow("program text, right to left") << true << true;
        QTest::newRow("teacher's words, right to left interface") << false << true;
    }

    void programLinesRunFromTheRight()
    {
        QFETCH(bool, programText);
        QFETCH(bool, rightToLeft);
        PrintSurface surface;
        surface.setProgramRightToLeft(rightToLeft);
        surface.startDoc();
        surface.setFont(QStringLiteral("Arial"), 12);
        surface.setCurrentY(1440);
        const QString line = QStringLiteral("Lexicard 1.5 مرحبا بكم");
        if (programText)
            surface.programParagraph(line);
        else
            surface.paragraph(line);
        const QList<PlacedText> items = lineItems(surface, 0, 1440);
        const auto latin = std::find_if(items.begin(), items.end(), [](const PlacedText &t) {
            return t.text.contains(QStringLiteral("Lexicard 1.5"));
        });
        const auto arabic = std::find_if(items.begin(), items.end(), [](const PlacedText &t) {
            return t.text.contains(QStringLiteral("مرحبا"));
        });
        QVERIFY(latin != items.end() && arabic != items.end() && latin != arabic);
        const bool fromRight = programText && rightToLeft;
        QCOMPARE(latin->left > arabic->left, fromRight);
        // At the margin it starts from, within a pixel (15 twips: pieces are measured
        // apart, without the kerning between them).
        double left = surface.pageWidth(), right = 0, widths = 0;
        for (const PlacedText &t : items) {
            left = std::min(left, t.left);
            right = std::max(right, t.right);
            widths += t.right - t.left;
        }
        const double margin = fromRight ? surface.pageWidth() - 1440 - right : left - 1440;
        QVERIFY2(std::abs(margin) <= 15, qPrintable(QString::number(margin)));
        // The pieces lie side by side: nothing overlaps or leaves a hole.
        QVERIFY2(std::abs(right - left - widths) <= 15, qPrintable(QString::number(right - left - widths)));
    }

    // A header runs right to left within its own width in the header font, whatever
    // font the page's text was last set in.
    void headerRunsWithinItsWidth()
    {
        PrintSurface surface;
        surface.startDoc();
        surface.setFont(QStringLiteral("Arial"), 40);
        const QString header = QStringLiteral("Lexicard 2 مرحبا بكم");
        const auto runs = surface.placedRuns(surface.headerFont(), header, true);
        QVERIFY(runs.size() >= 2);
        double left = 1e9, right = -1e9, widths = 0;
        for (const auto &run : runs) {
            const double width = surface.font(run.font).width(QStringView(header).mid(run.start, run.length));
            left = std::min(left, run.x);
            right = std::max(right, run.x + width);
            widths += width;
        }
        QVERIFY2(std::abs(left) <= 15, qPrintable(QString::number(left)));
        QVERIFY2(std::abs(right - widths) <= 15, qPrintable(QString::number(right - widths)));
    }
};

QTEST_MAIN(PrintLanguagesTest)
#include "tst_printlanguages.moc"
