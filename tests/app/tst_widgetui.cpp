/*
 * Tests the program's real dialogs and message boxes as well as the functions that ask for list
 * files and printer settings. Boxes and dialogs that block are answered by whenModal(), which has
 * to be called before they open because its timer fires inside their event loop. chooseListFile()
 * and chooseNewListFile() open no dialog here: a test::ScriptedUi that is alive during the call
 * supplies their answers in the order they were queued.
 */
#include "support/ScriptedUi.h"

#include "print/ui/PrinterSetup.h"
#include "app/WidgetUserInterface.h"
#include "core/Failure.h"
#include "widgets/ListFileDialog.h"
#include "print/PageSetup.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace lexicard;

namespace {

// Runs `act` on the next modal dialog of type T from inside its own event loop.
template <class T> void whenModal(std::function<void(T *)> act)
{
    // Allocated on the heap because it must outlive this function: the caller goes on to open the
    // dialog, and only then can the timer find it. It looks every 5 ms and passes over modal
    // windows of another type.
    auto *poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            // Stopped before act runs, so that an event loop started by act cannot trigger it a
            // second time. deleteLater() is needed because the timer is still emitting the signal
            // that runs this lambda.
            poll->stop();
            poll->deleteLater();
            act(dialog);
        }
    });
    poll->start();
}

} // namespace

class WidgetUiTest : public QObject
{
    Q_OBJECT

private slots:
    void fileDialogMatchesDataFilesInAnyCase()
    {
        QTemporaryDir dir;
        // Two names differ in the case of their extension, one has another extension and one has
        // none, so each filter below gives a different set. Opening a file for writing is enough
        // to create it.
        for (const char *name : {"upper.DAT", "lower.dat", "notes.txt", "animals"}) {
            QFile f(QDir(dir.path()).filePath(QString::fromLatin1(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QFileDialog dialog;
        WidgetUserInterface::configureFileDialog(dialog, QString(), listFileFilters());
        dialog.setDirectory(dir.path());
        QCOMPARE(dialog.selectedNameFilter(), QStringLiteral("Data Files (*.DAT)"));
        QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptOpen);

        // The dialog is never shown; what it would list is read from the file system model inside
        // it.
        auto *model = dialog.findChild<QFileSystemModel *>();
        QVERIFY(model);
        // Sorts the names, so the checks do not depend on the order of the model's rows.
        auto listed = [&] {
            QStringList names;
            const QModelIndex parent = model->index(dir.path());
            for (int i = 0; i < model->rowCount(parent); ++i)
                names << model->fileName(model->index(i, 0, parent));
            names.sort();
            return names;
        };
        // QFileSystemModel reads folders in a separate thread, so the list is compared again and
        // again until it is filled. The pattern is in capitals, yet lower.dat has to match.
        QTRY_COMPARE(listed(),
                     (QStringList{QStringLiteral("lower.dat"), QStringLiteral("upper.DAT")}));
        // "All Files" lists a name without an extension too, under its usual caption.
        dialog.selectNameFilter(listFileFilters().back());
        QCOMPARE(dialog.selectedNameFilter(), QStringLiteral("All Files (*.*)"));
        QTRY_COMPARE(listed(), (QStringList{"animals", "lower.dat", "notes.txt", "upper.DAT"}));

        QFileDialog named;
        WidgetUserInterface::configureFileDialog(named, newListDialogTitle(), listFileFilters());
        QCOMPARE(named.windowTitle(), QStringLiteral("Enter a name for the new file"));
    }

    void cancelledFileDialogFails()
    {
        test::ScriptedUi ui;
        // The first call takes std::nullopt, which stands for a cancelled dialog, and the second
        // takes the path.
        ui.fileAnswers << std::nullopt << QStringLiteral("/lists/new.dat");
        try {
            chooseListFile();
            QFAIL("a cancel must fail");
        } catch (const Failure &f) {
            // A cancel reaches the caller as a Failure with this number and not as an empty path,
            // so code that handles it must compare the number.
            QCOMPARE(f.number, 32755);
        }
        QCOMPARE(chooseListFile(newListDialogTitle()), QStringLiteral("/lists/new.dat"));
        QCOMPARE(ui.fileDialogTitles, (QStringList{QString(), newListDialogTitle()}));
    }

    // DAT is added only when the typed name has no extension and no such file exists. In
    // v1.2/animals the dot belongs to the folder, so the name still counts as having none.
    void newListNameGetsDataExtension_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("named");
        QTest::newRow("no extension") << "animals" << "animals.DAT";
        QTest::newRow("own extension") << "animals.txt" << "animals.txt";
        QTest::newRow("existing file without extension") << "old" << "old";
        QTest::newRow("folder with a dot") << "v1.2/animals" << "v1.2/animals.DAT";
    }

    void newListNameGetsDataExtension()
    {
        QFETCH(QString, typed);
        QFETCH(QString, named);
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("v1.2"));
        QFile old(QDir(dir.path()).filePath(QStringLiteral("old")));
        // Creates the empty file that makes the "old" row an existing one; it must be there before
        // the name is chosen.
        QVERIFY(old.open(QIODevice::WriteOnly));
        test::ScriptedUi ui;
        ui.fileAnswers << QDir(dir.path()).filePath(typed);
        QCOMPARE(chooseNewListFile(newListDialogTitle()), QDir(dir.path()).filePath(named));
    }

    void messageBoxes_data()
    {
        // 0 message, 1 question, 2 error report, 3 question with No as default
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("defaultButton");
        QTest::newRow("message") << 0 << int(QMessageBox::NoIcon) << int(QMessageBox::Ok)
                                 << int(QMessageBox::NoButton);
        QTest::newRow("question") << 1 << int(QMessageBox::Question)
                                  << int(QMessageBox::Yes | QMessageBox::No)
                                  << int(QMessageBox::Yes);
        // Differs from a plain question only in its icon.
        QTest::newRow("error report")
            << 2 << int(QMessageBox::Warning) << int(QMessageBox::Yes | QMessageBox::No)
            << int(QMessageBox::Yes);
        // No is the default here, so pressing Enter does not agree to the replacement.
        QTest::newRow("replace question")
            << 3 << int(QMessageBox::Question) << int(QMessageBox::Yes | QMessageBox::No)
            << int(QMessageBox::No);
    }

    void messageBoxes()
    {
        QFETCH(int, kind);
        QFETCH(int, icon);
        QFETCH(int, buttons);
        QFETCH(int, defaultButton);
        WidgetUserInterface ui;
        QString title;
        QString text;
        // The values start at -1 because NoIcon and NoButton are 0: starting from 0, the message
        // row could pass without a box ever being seen.
        int shownIcon = -1;
        int shownButtons = -1;
        int shownDefault = -1;
        int format = -1;
        // The locals are captured by reference, which works because the calls below return only
        // after the box has been closed. Everything is read before the click, while the box is
        // still there.
        whenModal<QMessageBox>([&](QMessageBox *box) {
            title = box->windowTitle();
            text = box->text();
            format = int(box->textFormat());
            shownIcon = box->icon();
            shownButtons = int(box->standardButtons());
            // defaultButton() is null when none was set, as the message row expects, and is then
            // recorded as NoButton.
            shownDefault = box->defaultButton() ? int(box->standardButton(box->defaultButton()))
                                                : int(QMessageBox::NoButton);
            // For kinds 1 and 2 the default is Yes, so an answer of No shows that the clicked
            // button, not the default one, is returned.
            box->button(kind == 0 ? QMessageBox::Ok : QMessageBox::No)->click();
        });
        // A word of a list, quoted in a message, is shown as it is written.
        const QString said = QStringLiteral("The word \"<img src=\"x.png\">\" is too long");
        if (kind == 0)
            ui.message(said);
        else if (kind == 1)
            QCOMPARE(ui.question(said), Answer::No);
        else if (kind == 3)
            QCOMPARE(ui.questionDefaultNo(said), Answer::No);
        else
            QCOMPARE(ui.errorReport(said), Answer::No);
        QCOMPARE(title, QStringLiteral("Lexicard"));
        QCOMPARE(text, said);
        QCOMPARE(shownIcon, icon);
        QCOMPARE(shownButtons, buttons);
        QCOMPARE(shownDefault, defaultButton);
        // With its standard text format QMessageBox would guess that the quoted tag is rich text
        // and render it; plain text shows it letter by letter.
        QCOMPARE(format, int(Qt::PlainText));
    }

    void activeWindowName()
    {
        WidgetUserInterface ui;
        QCOMPARE(ui.activeWindowName(), QString());
        QWidget window;
        window.setObjectName(QStringLiteral("LexicardForm"));
        window.show();
        window.activateWindow();
        // The name is the active window's object name, not its title. Activation arrives through
        // the event loop, so the check is repeated until it has.
        QTRY_COMPARE(ui.activeWindowName(), QStringLiteral("LexicardForm"));
    }

    // Qt keeps override cursors on a stack, and each one set needs its own restore. After two
    // calls with true, a single false must clear the pointer, so the second true may not push
    // another cursor.
    void busyPointerIsASwitch()
    {
        WidgetUserInterface ui;
        ui.setBusy(true);
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        ui.setBusy(true);
        ui.setBusy(false);
        QVERIFY(!QApplication::overrideCursor());
    }

    void printerSetupStoresTheChoice()
    {
        test::TempStore store;
        // Starts from the stored layout and changes only paper and orientation. Storing goes to
        // the TempStore, so the tester's own settings stay as they are.
        QPageLayout a4 = storedPageLayout();
        a4.setPageSize(QPageSize(QPageSize::A4));
        a4.setOrientation(QPageLayout::Landscape);
        storePageLayout(a4);

        // With a printer Qt's print dialog chooses; without one, paper and orientation
        // for the PDF files are all there is to choose.
        const bool noPrinter = QPrinterInfo::availablePrinters().isEmpty();
        // Arms whenModal() for the dialog type that will open on this machine, so it must be
        // called before each showPrinterSetup(); waiting for the other type would leave the dialog
        // unanswered.
        const auto answer = [noPrinter](bool accept) {
            if (noPrinter)
                whenModal<PaperSetup>([accept](PaperSetup *d) { accept ? d->accept() : d->reject(); });
            else
                whenModal<QPrintDialog>(
                    [accept](QPrintDialog *d) { accept ? d->accept() : d->reject(); });
        };
        // Rejecting must return false and must not switch the output to PDF.
        answer(false);
        QVERIFY(!showPrinterSetup(nullptr));
        QVERIFY(!pdfOutputChosen());

        answer(true);
        QVERIFY(showPrinterSetup(nullptr));
        // The dialog was accepted untouched, so A4 landscape survives only if it opened with the
        // stored layout and not with defaults of its own.
        QCOMPARE(storedPageLayout().pageSize().id(), QPageSize::A4);
        QCOMPARE(storedPageLayout().orientation(), QPageLayout::Landscape);
    }
};

QTEST_MAIN(WidgetUiTest)
#include "tst_widgetui.moc"
