/*
 * Puts the program's questions, file and font choices, help and progress on screen with Qt
 * widgets. Dialogs are parented to whichever window is active at the time and block until
 * answered; a cancelled choice comes back as an empty optional. The state kept between calls is
 * the last folder used, the busy pointer, the help window and the progress box. The progress box
 * lives from the first progress() call to endProgress(), so a piece of work should finish with the
 * latter.
 */
#include "app/WidgetUserInterface.h"

#include "app/HelpWindow.h"

#include <QDesktopServices>
#include <QUrl>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <algorithm>

namespace lexicard {

namespace {

const QString boxTitle = QStringLiteral("Lexicard");

// Messages quote words, file names and file contents: shown as they are, never as
// rich text (a word "<img src=...>" would draw a picture into the box).
void showPlain(QMessageBox &box)
{
    box.setTextFormat(Qt::PlainText);
}

// Anything other than Yes counts as No, including Escape, which Qt maps to the No button. Enter
// gives the default button, so callers pick the answer that a hasty key press may give.
Answer ask(QMessageBox::Icon icon, const QString &text,
           QMessageBox::StandardButton defaultButton = QMessageBox::Yes)
{
    QMessageBox box(icon, boxTitle, text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    showPlain(box);
    box.setDefaultButton(defaultButton);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

} // namespace

WidgetUserInterface::WidgetUserInterface() = default;

WidgetUserInterface::~WidgetUserInterface()
{
    // The help window has no parent to delete it. The guarded pointer is null if it was never
    // opened or is already gone, and deleting null does nothing.
    delete m_help.data();
    // The override cursor belongs to the application, not to this object, and would stay a wait
    // cursor after it.
    if (m_busy)
        QApplication::restoreOverrideCursor();
}

void WidgetUserInterface::message(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, boxTitle, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    showPlain(box);
    box.exec();
}

Answer WidgetUserInterface::question(const QString &text)
{
    return ask(QMessageBox::Question, text);
}

Answer WidgetUserInterface::questionDefaultNo(const QString &text)
{
    return ask(QMessageBox::Question, text, QMessageBox::No);
}

bool WidgetUserInterface::confirmDiscard(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, boxTitle, text, QMessageBox::Cancel,
                    QApplication::activeWindow());
    showPlain(box);
    // Not a standard button, so exec() has no usable code for it; the pressed button is compared
    // by pointer instead. Enter and Escape both land on Cancel, so discarding takes a deliberate
    // choice.
    QPushButton *discard = box.addButton(
        QCoreApplication::translate("lexicard::WidgetUserInterface", "&Discard Changes"),
        QMessageBox::DestructiveRole);
    discard->setObjectName(QStringLiteral("DiscardChanges"));
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == discard;
}

// Like question(), this defaults to Yes; the warning icon is the difference.
Answer WidgetUserInterface::errorReport(const QString &text)
{
    return ask(QMessageBox::Warning, text);
}

QString WidgetUserInterface::activeWindowName()
{
    // Null when none of the program's windows is active, for instance while another program has
    // the focus. The object name is returned, not the translated title.
    const QWidget *w = QApplication::activeWindow();
    return w ? w->objectName() : QString();
}

void WidgetUserInterface::configureFileDialog(QFileDialog &dialog, const QString &title,
                                              const QStringList &filters)
{
    // Qt's own dialog everywhere, so the filters behave the same on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The default for both kinds of file dialog; chooseNewFile() changes it afterwards.
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A name that does not exist yet is accepted: new lists are named here.
    dialog.setFileMode(QFileDialog::AnyFile);
    // List files are named LIST.DAT as often as list.dat.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    dialog.setNameFilters(filters);
    // "All Files (*.*)" keeps its familiar caption but matches every file, names without
    // a dot too. Queued, so it comes after the dialog has applied the filter itself.
    if (auto *types = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))) {
        // The box named "fileTypeCombo" is part of Qt's own dialog, so the native dialog must be
        // switched off before it is looked up. If it is not found, the filters simply keep Qt's
        // normal matching.
        QObject::connect(
            types, &QComboBox::currentIndexChanged, &dialog,
            [&dialog] {
                auto *model = dialog.findChild<QFileSystemModel *>();
                if (model && dialog.selectedNameFilter().endsWith(QStringLiteral("(*.*)")))
                    model->setNameFilters({QStringLiteral("*")});
            },
            Qt::QueuedConnection);
    }
    if (!filters.isEmpty())
        dialog.selectNameFilter(filters.front());
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
}

QString WidgetUserInterface::startFolder() const
{
    // The remembered folder may have been deleted or its drive removed since, so it is checked at
    // each use. After it come the documents folder and then the home folder.
    if (!m_lastFolder.isEmpty() && QFileInfo(m_lastFolder).isDir())
        return m_lastFolder;
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !docs.isEmpty() && QFileInfo(docs).isDir() ? docs : QDir::homePath();
}

std::optional<QString> WidgetUserInterface::runFileDialog(QFileDialog &dialog)
{
    dialog.setDirectory(startFolder());
    // Cancelling leaves the remembered folder as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().front();
    // Choosing "/data/lists/animals.dat" makes the next dialog start in "/data/lists". The file
    // need not exist for this, as the dialog accepts new names.
    m_lastFolder = QFileInfo(chosen).absolutePath();
    return QDir::toNativeSeparators(chosen);
}

std::optional<QString> WidgetUserInterface::chooseFile(const QString &title,
                                                       const QStringList &filters)
{
    // The result may name a file that does not exist, so the caller has to be ready for that.
    QFileDialog dialog(QApplication::activeWindow());
    configureFileDialog(dialog, title, filters);
    return runFileDialog(dialog);
}

std::optional<QString> WidgetUserInterface::chooseNewFile(const QString &title,
                                                          const QStringList &filters)
{
    QFileDialog dialog(QApplication::activeWindow());
    configureFileDialog(dialog, title, filters);
    // It names a file to create; naming an existing one opens it, which its caller says.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Must follow configureFileDialog(), which sets the dialog up for opening. The overwrite
    // question is off because picking an existing file here does not replace it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setLabelText(QFileDialog::Accept,
                        QCoreApplication::translate("lexicard::WidgetUserInterface", "&Create"));
    if (title.isEmpty())
        dialog.setWindowTitle(
            QCoreApplication::translate("lexicard::WidgetUserInterface", "Name the New List"));
    return runFileDialog(dialog);
}

std::optional<QString> WidgetUserInterface::chooseFolder(const QString &title,
                                                         const QString &start)
{
    // Starts where the caller says and leaves the remembered folder alone, unlike the file
    // dialogs.
    const QString folder =
        QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, start);
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

std::optional<QString> WidgetUserInterface::chooseSaveFile(const QString &title,
                                                           const QString &suggested,
                                                           const QString &filter)
{
    // Callers ask before replacing a file, through this interface, so tests see it too.
    const QString file = QFileDialog::getSaveFileName(QApplication::activeWindow(), title,
                                                      suggested, filter, nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    if (file.isEmpty())
        return std::nullopt;
    // Also moves the starting point of the next open dialog, although this one starts from the
    // suggested name.
    m_lastFolder = QFileInfo(file).absolutePath();
    return file;
}

std::optional<FontChoice> WidgetUserInterface::chooseFont(const FontChoice &preset)
{
    QFont font(preset.name);
    // Qt accepts point sizes above zero only, so an unset size of 0 becomes 12 while 9.5 stays
    // 9.5.
    font.setPointSizeF(preset.size > 0 ? preset.size : 12.0);
    font.setBold(preset.bold);
    font.setItalic(preset.italic);
    font.setUnderline(preset.underline);
    bool ok = false;
    const QFont chosen =
        QFontDialog::getFont(&ok, font, QApplication::activeWindow(),
                             QCoreApplication::translate("lexicard::WidgetUserInterface", "Font"),
                             QFontDialog::DontUseNativeDialog);
    // On cancel getFont() returns the font it was given, so the flag is the one sign that nothing
    // was chosen.
    if (!ok)
        return std::nullopt;
    FontChoice choice;
    choice.name = chosen.family();
    choice.size = float(chosen.pointSizeF());
    choice.bold = chosen.bold();
    choice.italic = chosen.italic();
    choice.underline = chosen.underline();
    return choice;
}

HelpWindow *WidgetUserInterface::helpWindow()
{
    // Built on first use and again if the earlier window has been deleted, so the topic and index
    // calls need no check of their own.
    if (!m_help)
        m_help = new HelpWindow;
    return m_help;
}

void WidgetUserInterface::showHelpTopic(int context)
{
    helpWindow()->showTopic(context);
}

void WidgetUserInterface::showHelpIndex()
{
    helpWindow()->showIndex();
}

void WidgetUserInterface::beep()
{
    QApplication::beep();
}

void WidgetUserInterface::openFolder(const QString &folder)
{
    // fromLocalFile() keeps characters such as "#" in a folder name as part of the path; read as a
    // plain URL, they would cut it short.
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void WidgetUserInterface::processEvents()
{
    // Handlers of waiting events run inside this call, so a caller's own state must be consistent
    // before it.
    QCoreApplication::processEvents();
}

void WidgetUserInterface::setBusy(bool busy)
{
    // One pointer state for the whole screen, as a switch rather than a stack.
    if (busy == m_busy)
        return;
    // Qt stacks override cursors, so each one set needs one restore. Because repeats are ignored
    // above, setBusy(true) twice followed by setBusy(false) once gives the normal pointer back.
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// Returns false once Cancel has been pressed; stopping the work is up to the caller. The box is
// created by the first call and updated by later ones.
bool WidgetUserInterface::progress(const QString &text, int done, int total)
{
    if (!m_progress) {
        m_progress = new QProgressDialog(QApplication::activeWindow());
        m_progress->setObjectName(QStringLiteral("Progress"));
        m_progress->setWindowTitle(boxTitle);
        m_progress->setWindowModality(Qt::ApplicationModal);
        // With automatic reset on, reaching the maximum would reset and hide the box, even if the
        // caller goes on to another stage. It stays until endProgress() instead.
        m_progress->setAutoReset(false);
        m_progress->setAutoClose(false);
        m_progress->setMinimumDuration(1000); // short work shows no box at all
    }
    m_progress->setLabelText(text);
    // A range of 0 to 0 would make Qt show an endless busy bar, so a total of 0 counts as 1. A
    // done of 5 with a total of 3 is shown as 3.
    m_progress->setMaximum(std::max(total, 1));
    m_progress->setValue(std::clamp(done, 0, std::max(total, 1))); // also lets Cancel be pressed
    QApplication::processEvents();
    return !m_progress->wasCanceled();
}

void WidgetUserInterface::endProgress()
{
    // Clears the guarded pointer as well, so the next job gets a new box without an old Cancel
    // still in force. Calling it when no box exists does nothing.
    delete m_progress.data();
}

} // namespace lexicard
