/*
 * Drives a live Preview window with clicks, keys and wheel events, then checks its title, page,
 * zoom, status text, rendered pages and saved PDF. A typical test fills the shared list, sets
 * m_options and calls open(), which hands the window a callback that reads m_options afresh at
 * each call. Tests can therefore change an option while the window is open and tell from the page
 * count whether the document was rebuilt. Dialogs are answered through answers queued in
 * ScriptedUi, through a zero timer that fires while a modal dialog is running, or directly when
 * the form does not block.
 */
#include "support/ScriptedUi.h"
#include "PrintFixtures.h"
#include "core/SettingsStore.h"
#include "lists/ListDocument.h"
#include "print/PrintSurface.h"
#include "print/ui/PageView.h"
#include "print/ui/Preview.h"
#include "print/ui/PrintOptions.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QSpinBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace lexicard;
using namespace lexicard::test;

// Qt Test runs the private slots as tests, with init and cleanup around each data row. A slot
// ending in _data supplies the rows for the slot named before the suffix. The helpers sit in a
// plain private section, so they are not taken for tests.
class TestPreview : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensAtRealSize();
    void zoomSteps_data();
    void zoomSteps();
    void pagingAndCaption_data();
    void pagingAndCaption();
    void captionTellsBuildProgress();
    void pageKeys();
    void firstLastAndTypedPage();
    void overflowNoteInStatus_data();
    void overflowNoteInStatus();
    void rebuildsOnReturnFromAnotherWindow();
    void messageBoxDoesNotRebuild();
    void rebuildsAfterPrintOptions();
    void redrawsAtOnceAfterFontsAndFormat_data();
    void redrawsAtOnceAfterFontsAndFormat();
    void helpShowsPreviewTopic();
    void printSendsJobsThroughOptions();
    void savePdfWritesWholeDocument();
    void savePdfCancelledWritesNothing();

private:
    Preview *open(const CardSet &set);
    QPushButton *button(const char *name) const;
    void leaveAndReturn(QWidget *other);
    QImage renderFirstPage() const;
    QImage renderPage(int index) const;

    std::unique_ptr<TempStore> m_store;
    std::unique_ptr<ScriptedUi> m_ui;
    // Held as a member so that the set given to Preview outlives the call to open().
    CardSet m_set;
    // The callback given to Preview returns the current value, so an assignment here takes effect
    // the next time the window asks for its options.
    CardOptions m_options;
    // Turns null by itself when the window is destroyed, which pageKeys relies on to see that
    // Escape closed it.
    QPointer<Preview> m_preview;
};

void TestPreview::init()
{
    m_store = std::make_unique<TempStore>();
    m_ui = std::make_unique<ScriptedUi>();
    m_options = CardOptions{};
}

void TestPreview::cleanup()
{
    // Deleting null does nothing, so this also holds after a test in which the window has already
    // gone. The window goes first, while the scripted UI and the store it may use still exist.
    delete m_preview;
    m_ui.reset();
    m_store.reset();
}

// Shows the window and waits until it is active, because key presses and the rebuild on return
// depend on activation. A window that does not become active only causes a warning here, and the
// test goes on to its own checks.
Preview *TestPreview::open(const CardSet &set)
{
    m_set = set;
    m_preview = new Preview(testList(), m_set, [this] { return m_options; });
    m_preview->show();
    m_preview->activateWindow();
    if (!QTest::qWaitForWindowActive(m_preview))
        qWarning("preview not active");
    return m_preview;
}

QPushButton *TestPreview::button(const char *name) const
{
    return m_preview->findChild<QPushButton *>(QString::fromLatin1(name));
}

// Takes activation away from the preview and gives it back, waiting for each change so that the
// preview really goes through both. QVERIFY returns only from this helper: after a failure the
// test is marked as failed, but the caller still runs on.
void TestPreview::leaveAndReturn(QWidget *other)
{
    other->show();
    other->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(other));
    other->hide();
    m_preview->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_preview));
}

QImage TestPreview::renderFirstPage() const
{
    return renderPage(0);
}

// Draws a page off screen so that two states of it can be compared as images. The index counts
// from 0, while previewedPage() counts from 1.
QImage TestPreview::renderPage(int index) const
{
    const QSize twips = m_preview->surface().pageSizeTwips();
    // There are 20 twips to a point, so the image has one pixel per point: a page of 12240 × 15840
    // twips becomes 612 × 792 pixels. The scale passed to renderPage has to be the same 1/20 for
    // the page to fill the image.
    QImage image(twips / 20, QImage::Format_RGB32);
    // A new QImage has undefined content. Without the fill, two images of the same page could
    // differ where nothing is drawn.
    image.fill(Qt::white);
    QPainter painter(&image);
    m_preview->surface().renderPage(painter, index, 1.0 / 20);
    return image;
}

void TestPreview::opensAtRealSize()
{
    openWordList(26);
    open(flashSet(5));
    QCOMPARE(m_preview->zoomPercent(), 100);
    auto *view = m_preview->findChild<PageView *>();
    QVERIFY(view);
    const QSize twips = m_preview->surface().pageSizeTwips();
    // An inch is 1440 twips, so at 96 dpi a width of 12240 twips has to show as 816 pixels. The
    // horizontal resolution is used for both directions, which keeps the proportions of the paper.
    QCOMPARE(view->paperSize(), QSize(qRound(twips.width() * view->logicalDpiX() / 1440.0),
                                      qRound(twips.height() * view->logicalDpiX() / 1440.0)));
}

void TestPreview::zoomSteps_data()
{
    QTest::addColumn<QString>("via");
    QTest::addColumn<QString>("steps"); // '-' zoom out, '+' zoom in, from 100
    QTest::addColumn<QString>("expected");
    // Both rows run once for each way of zooming. They take one step more than the range allows,
    // so the last value repeats: 100, 50, 25, 25 going out, and 25, 50, 100, 200, 200 going in.
    for (const char *via : {"buttons", "keys", "wheel"}) {
        QTest::addRow("out from 100, %s", via) << via << "---"
                                               << "50 25 25";
        QTest::addRow("in from 25, %s", via) << via << "--++++"
                                             << "50 25 50 100 200 200";
    }
}

void TestPreview::zoomSteps()
{
    QFETCH(QString, via);
    QFETCH(QString, steps);
    QFETCH(QString, expected);
    openWordList(3);
    open(flashSet(5));
    // The wheel event goes to the widget that holds the page view, not to the view itself.
    QWidget *viewport = m_preview->findChild<PageView *>()->parentWidget();
    QStringList seen;
    for (QChar step : steps) {
        const bool in = step == QLatin1Char('+');
        if (via == QLatin1String("buttons")) {
            button(in ? "ZoomInCommand" : "ZoomOutCommand")->click();
        } else if (via == QLatin1String("keys")) {
            QTest::keyClick(m_preview, in ? Qt::Key_Plus : Qt::Key_Minus, Qt::ControlModifier);
        } else {
            const QPoint at = viewport->rect().center();
            // An angle of 120 is one notch of an ordinary mouse wheel. Control has to be part of
            // the event, as it is for the key presses.
            QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, in ? 120 : -120),
                              Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &wheel);
        }
        // Noted after each step, so a wrong value on the way fails the test even if the last one
        // is right.
        seen << QString::number(m_preview->zoomPercent());
    }
    QCOMPARE(seen.join(QLatin1Char(' ')), expected);
    QCOMPARE(m_preview->findChild<PageView *>()->zoom(), m_preview->zoomPercent());
    QCOMPARE(m_preview->findChild<QLabel *>(QStringLiteral("ZoomLabel"))->text(),
             QStringLiteral("Zoom: %1%").arg(m_preview->zoomPercent()));
    // Each row ends at a limit: that button is off, the other on.
    QCOMPARE(button("ZoomInCommand")->isEnabled(), m_preview->zoomPercent() < 200);
    QCOMPARE(button("ZoomOutCommand")->isEnabled(), m_preview->zoomPercent() > 25);
}

void TestPreview::pagingAndCaption_data()
{
    QTest::addColumn<bool>("flash");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("pages");
    // One bingo sheet alone is the one-page document; 26 words on 5 × 5 flash cards
    // make two fronts and two backs.
    QTest::newRow("one page") << false << 25 << 1;
    QTest::newRow("four pages") << true << 26 << 4;
}

void TestPreview::pagingAndCaption()
{
    QFETCH(bool, flash);
    QFETCH(int, entries);
    QFETCH(int, pages);
    openWordList(entries);
    // The option has to agree with the kind of set opened below. Call cards and call list are
    // switched off so that the bingo case is left with its single sheet.
    m_options.flash = flash;
    m_options.callCards = false;
    m_options.callList = false;
    open(flash ? flashSet(5) : bingoSet(1, 5, 5, 5));
    QPushButton *next = button("NextPageCommand");
    QPushButton *previous = button("PreviousPageCommand");
    auto yes = [](bool b) { return b ? QStringLiteral("on") : QStringLiteral("off"); };
    auto state = [&] {
        // Passing the three texts in one arg() call replaces them in a single pass, so a percent
        // sign in the title could not be taken for a placeholder.
        return QStringLiteral("%1 next %2 previous %3")
            .arg(m_preview->windowTitle(), yes(next->isEnabled()), yes(previous->isEnabled()));
    };
    QCOMPARE(state(), QStringLiteral("Print Preview: Page 1 of %1 next %2 previous off")
                          .arg(QString::number(pages), yes(pages > 1)));
    // From page 1, pages - 1 clicks reach the last page: three clicks for four pages and none for
    // one.
    for (int i = 1; i < pages; ++i)
        next->click();
    next->click(); // past the last page: nothing happens
    // The first placeholder occurs twice because the current page is also the last: "Page 4 of 4
    // next off previous on". With one page both buttons are off.
    QCOMPARE(state(), QStringLiteral("Print Preview: Page %1 of %1 next off previous %2")
                          .arg(QString::number(pages), yes(pages > 1)));
    // PageView counts from 0, so page 4 of the title is 3 here.
    QCOMPARE(m_preview->findChild<PageView *>()->page(), pages - 1);
    if (pages > 1) {
        previous->click();
        QCOMPARE(m_preview->windowTitle(),
                 QStringLiteral("Print Preview: Page %1 of %2").arg(pages - 1).arg(pages));
    }
}

void TestPreview::captionTellsBuildProgress()
{
    openWordList(26);
    m_options.flash = true;
    QStringList titles;
    m_set = flashSet(5);
    // Built by hand instead of through open(), because the title signal has to be connected before
    // the window is shown. The progress titles appear while it opens and would otherwise be
    // missed.
    m_preview = new Preview(testList(), m_set, [this] { return m_options; });
    connect(m_preview, &QWidget::windowTitleChanged, [&](const QString &t) { titles << t; });
    m_preview->show();
    m_preview->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_preview));
    // Progress counts sheets for each side: 26 cards fill two fronts and two backs, so both run to
    // 2, while the finished title counts 4 pages.
    QVERIFY2(titles.contains(QStringLiteral("Processing front of page 1 of 2")), qPrintable(titles.join(u'|')));
    QVERIFY2(titles.contains(QStringLiteral("Processing back of page 2 of 2")), qPrintable(titles.join(u'|')));
    QCOMPARE(m_preview->windowTitle(), QStringLiteral("Print Preview: Page 1 of 4"));
}

void TestPreview::pageKeys()
{
    openWordList(26);
    open(flashSet(5));
    QTest::keyClick(m_preview, Qt::Key_PageDown);
    QTest::keyClick(m_preview, Qt::Key_PageDown);
    QCOMPARE(m_preview->previewedPage(), 3);
    QTest::keyClick(m_preview, Qt::Key_PageUp);
    QCOMPARE(m_preview->windowTitle(), QStringLiteral("Print Preview: Page 2 of 4"));
    QTest::keyClick(m_preview, Qt::Key_Escape);
    // The window need not be destroyed within the key press itself, so this keeps processing
    // events until the pointer is null or the time runs out.
    QTRY_VERIFY(m_preview.isNull());
}

void TestPreview::firstLastAndTypedPage()
{
    openWordList(26);
    open(flashSet(5));
    auto *box = m_preview->findChild<QSpinBox *>(QStringLiteral("PageBox"));
    QCOMPARE(box->maximum(), 4);
    QTest::keyClick(m_preview, Qt::Key_End);
    QCOMPARE(m_preview->previewedPage(), 4);
    QCOMPARE(box->value(), 4);
    QVERIFY(!button("NextPageCommand")->isEnabled());
    QTest::keyClick(m_preview, Qt::Key_Home);
    QCOMPARE(m_preview->previewedPage(), 1);
    QVERIFY(!button("PreviousPageCommand")->isEnabled());

    box->setFocus();
    // With the old number selected, the typed digit replaces the 1 instead of being added to it.
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("3"));
    QCOMPARE(m_preview->previewedPage(), 1); // not before the number is entered
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(m_preview->previewedPage(), 3);
    QCOMPARE(m_preview->windowTitle(), QStringLiteral("Print Preview: Page 3 of 4"));
    QCOMPARE(m_preview->findChild<QLabel *>(QStringLiteral("PageCountLabel"))->text(),
             QStringLiteral("of 4"));
}

void TestPreview::overflowNoteInStatus_data()
{
    QTest::addColumn<QString>("shrink"); // stored value, null: none
    QTest::addColumn<QString>("note");
    // The third card holds the same long word, so the count is 2 while only the first place is
    // named: entry 1 is in row 1, column 2. The quoted word is cut to 23 letters and an ellipsis.
    const QString note =
        QStringLiteral("Text runs over 2 cards, first on page 1, row 1, column 2 "
                       "(\"Pneumonoultramicroscopi\u2026\"); Format can shrink it to fit.");
    // A null string means that no setting is written at all, so this row tests the default. An
    // empty note is expected once shrinking is on.
    QTest::newRow("not shrinking") << QString() << note;
    QTest::newRow("shrinking") << "True" << QString();
}

void TestPreview::overflowNoteInStatus()
{
    QFETCH(QString, shrink);
    QFETCH(QString, note);
    // Written before the window opens, so that the first build already finds the setting.
    if (!shrink.isNull())
        settings::write(settings::Lexicard, QStringLiteral("Text"), QStringLiteral("Shrink"), shrink);
    openWordList(3);
    ListContent list = testList().content();
    // Works on a copy of the content, so the change reaches the list only through setContent
    // below.
    list.entries[1].word = QStringLiteral("Pneumonoultramicroscopicsilicovolcanoconiosis");
    list.entries[2].word = list.entries[1].word;
    testList().setContent(list);
    open(flashSet(5));
    QCOMPARE(m_preview->statusText(), note);
    QCOMPARE(m_preview->findChild<QLabel *>(QStringLiteral("StatusLabel"))->text(), note);
    QVERIFY(m_ui->messages.isEmpty()); // said in the status only
    QVERIFY(m_ui->reports.isEmpty());
}

void TestPreview::rebuildsOnReturnFromAnotherWindow()
{
    openWordList(25);
    m_options.flash = false;
    m_options.callCards = false;
    m_options.callList = false;
    open(bingoSet(2, 5, 5, 5));
    button("NextPageCommand")->click();
    QCOMPARE(m_preview->windowTitle(), QStringLiteral("Print Preview: Page 2 of 2"));
    // Taken before the changes, as the picture that page 1 must no longer match.
    const QImage before = renderFirstPage();

    // A main window option and a stored page format both change while the preview waits.
    m_options.callList = true;
    settings::write(settings::Lexicard, QStringLiteral("Margins"), QStringLiteral("Top"),
                    QStringLiteral("3"));
    QWidget other;
    leaveAndReturn(&other);
    // The call list adds the third page, which shows that the options were read again, while page
    // 2 stays the one shown. The picture of page 1 is compared for the sake of the margin, which
    // does not show in the title.
    QCOMPARE(m_preview->windowTitle(), QStringLiteral("Print Preview: Page 2 of 3"));
    QVERIFY(renderFirstPage() != before);
}

void TestPreview::messageBoxDoesNotRebuild()
{
    openWordList(25);
    m_options.flash = false;
    m_options.callCards = false;
    m_options.callList = false;
    open(bingoSet(2, 5, 5, 5));
    // A rebuild would now give three pages, as in the test above. The title still saying two is
    // the proof that a message box does not cause one.
    m_options.callList = true;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Lexicard"), QStringLiteral("report"));
    leaveAndReturn(&box);
    QCOMPARE(m_preview->windowTitle(), QStringLiteral("Print Preview: Page 1 of 2"));
}

void TestPreview::rebuildsAfterPrintOptions()
{
    openWordList(25);
    m_options.flash = false;
    m_options.callCards = false;
    m_options.callList = false;
    open(bingoSet(2, 5, 5, 5));
    RecordingPrinter printer;
    // The factory gives away a new printer each time, so it returns a thin wrapper. The recorder
    // stays on the stack of the test, and its jobs can be read after the wrapper is gone.
    m_preview->setJobPrinterFactory(
        [&] { return std::make_unique<ForwardingPrinter>(printer); });
    // Has to be queued before the click, which does not return until the dialog is closed. The
    // timer fires in the dialog's own event loop and changes the option while the dialog is open.
    QTimer::singleShot(0, this, [&] {
        m_options.callList = true;
        if (auto *dialog = qobject_cast<PrintOptions *>(QApplication::activeModalWidget()))
            dialog->findChild<QPushButton *>(QStringLiteral("CancelCommand"))->click();
    });
    button("PrintCommand")->click();
    // Even a cancelled dialog leads to a rebuild: the call list turned on meanwhile makes the
    // third page, though no job was printed.
    QCOMPARE(m_preview->windowTitle(), QStringLiteral("Print Preview: Page 1 of 3"));
    QVERIFY(printer.jobs.isEmpty());
}

void TestPreview::redrawsAtOnceAfterFontsAndFormat_data()
{
    QTest::addColumn<bool>("fonts"); // else Format
    QTest::newRow("Change Font") << true;
    QTest::newRow("Format") << false;
}

void TestPreview::redrawsAtOnceAfterFontsAndFormat()
{
    // Right after OK the shown page is rebuilt and redrawn, on the same page number,
    // before any activation of the window could come by.
    QFETCH(bool, fonts);
    openWordList(25);
    m_options.flash = false;
    m_options.callCards = false;
    m_options.callList = false;
    open(bingoSet(3, 5, 5, 5));
    button("NextPageCommand")->click();
    // Index 1 is page 2, the one on screen, since it is the page that has to be redrawn.
    const QImage before = renderPage(1);
    if (fonts) {
        button("FontCommand")->click();
        auto *form = m_preview->findChild<QDialog *>(QStringLiteral("FontForm"));
        QVERIFY(form && form->isVisible());
        FontChoice small;
        small.name = QStringLiteral("Liberation Sans");
        small.size = 10;
        // The answer must be waiting before the button below asks for a font.
        m_ui->fontAnswers << small;
        form->findChild<QPushButton *>(QStringLiteral("FontCommand2"))->click(); // bingo cards
        form->findChild<QPushButton *>(QStringLiteral("OKCommand"))->click();
        QVERIFY(!form->isVisible());
    } else {
        // Format runs as a modal dialog, so it is filled in from a timer. The font form above
        // leaves the click at once and can be worked directly.
        QTimer::singleShot(0, this, [] {
            QWidget *dialog = QApplication::activeModalWidget();
            QVERIFY(dialog && dialog->objectName() == QStringLiteral("FormatForm"));
            dialog->findChild<QLineEdit *>(QStringLiteral("MarginTopText"))->setText("2");
            dialog->findChild<QPushButton *>(QStringLiteral("OKCommand"))->click();
        });
        button("FormatCommand")->click();
    }
    // The rebuild must not jump back to the first page: the window still says 2, and the view,
    // counting from 0, says 1.
    QCOMPARE(m_preview->previewedPage(), 2);
    QCOMPARE(m_preview->findChild<PageView *>()->page(), 1);
    QVERIFY(renderPage(1) != before);
    QCOMPARE(m_preview->windowTitle(), QStringLiteral("Print Preview: Page 2 of 3"));
}

void TestPreview::helpShowsPreviewTopic()
{
    openWordList(3);
    open(flashSet(5));
    button("HelpCommand")->click();
    // Comparing the whole list also shows that help was asked for exactly once.
    QCOMPARE(m_ui->helpTopics, QList<int>{200});
}

void TestPreview::printSendsJobsThroughOptions()
{
    openWordList(26);
    open(flashSet(5));
    RecordingPrinter printer;
    m_preview->setJobPrinterFactory(
        [&] { return std::make_unique<ForwardingPrinter>(printer); });
    // Stays false if the timer finds no print dialog, so the test then fails here and not only at
    // the comparison of jobs.
    bool answered = false;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<PrintOptions *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->findChild<QLineEdit *>(QStringLiteral("NumCopies"))->setText(QStringLiteral("2"));
        // Both sides are ticked explicitly, so the result does not depend on how the boxes stood
        // when the dialog opened.
        for (const char *name : {"PrintFrontCheck", "PrintBackCheck"})
            dialog->findChild<QCheckBox *>(QString::fromLatin1(name))->setChecked(true);
        dialog->findChild<QPushButton *>(QStringLiteral("OKCommand"))->click();
        answered = true;
    });
    QTest::keyClick(m_preview, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(answered);
    // Two copies become separate jobs of one copy each, and both front jobs come before the back
    // jobs. The 26 cards have their fronts on pages 1-2 and their backs on pages 3-4.
    QCOMPARE(
        describeJobs(printer.jobs),
        QStringLiteral("Lexicard front pages copy 1 1-2 x1\nLexicard front pages copy 2 1-2 x1\n"
                       "Lexicard back pages copy 1 3-4 x1\nLexicard back pages copy 2 3-4 x1"));
    QVERIFY(!PrintOptions::instance().isVisible());
}

void TestPreview::savePdfWritesWholeDocument()
{
    openWordList(26);
    open(flashSet(5));
    // A name typed without its suffix gets ".pdf".
    const QString typed = QDir(m_store->dir()).filePath(QStringLiteral("cards"));
    // Queued before the click, because the save dialog takes its answer from here.
    m_ui->saveFileAnswers << typed;
    button("SavePdfCommand")->click();
    QVERIFY2(m_ui->reports.isEmpty(), qPrintable(m_ui->reports.join(QLatin1Char('\n'))));
    // Four pages show that the whole document was saved, not just the page in view.
    QCOMPARE(pdfPageCount(typed + QStringLiteral(".pdf")), 4);
}

void TestPreview::savePdfCancelledWritesNothing()
{
    openWordList(3);
    open(flashSet(5));
    // An empty optional stands for a dialog that was cancelled.
    m_ui->saveFileAnswers << std::nullopt;
    button("SavePdfCommand")->click();
    // Makes sure that the dialog was really reached. Otherwise the missing file would prove
    // nothing about cancelling.
    QCOMPARE(m_ui->saveDialogTitles, QStringList{QStringLiteral("Save PDF")});
    QCOMPARE(QDir(m_store->dir()).entryList({QStringLiteral("*.pdf")}), QStringList{});
    QVERIFY(m_ui->reports.isEmpty());
}

// The class with Q_OBJECT is defined in this source file, so the code moc generates for it is
// included below, after the definition.
QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
