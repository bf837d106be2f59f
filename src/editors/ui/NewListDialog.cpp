#include "editors/ui/NewListDialog.h"

#include "core/ErrorReporter.h"
#include "core/ErrorTrap.h"
#include "widgets/ListFileDialog.h"
#include "core/UserInterface.h"
#include "editors/WordTransfer.h"
#include "editors/ui/TransferLayout.h"
#include "editors/ui/UnsavedList.h"
#include "lists/ListDocument.h"
#include "widgets/DesignFont.h"
#include "widgets/Centre.h"
#include "widgets/Twips.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>

namespace lexicard {

namespace {

// A cancelled file dialog is only logged and ends the command; the dialog stays.
ErrorTrap okTrap()
{
    return ErrorTrap(QStringLiteral("CreateNewList.OKCommand_Click"), TrapStyle::Ask,
                     [](const Failure &f) -> std::optional<TrapAction> {
                         if (f.number != failure::CancelError)
                             return std::nullopt;
                         reportError(f, false);
                         return TrapAction::Leave;
                     });
}

// The name of a file that exists opens that file; the person is told so.
void tellIfExisting(const QString &path)
{
    if (QFileInfo::exists(path))
        ui().message(NewListDialog::tr("%1 already exists. Opening existing file.").arg(path));
}

QString noNameMessage()
{
    return NewListDialog::tr("You must enter the name for the new file.");
}

} // namespace

NewListDialog::NewListDialog(ListDocument &list, ListDocument &destination, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_document(list), m_destination(destination)
{
    setUpWindow(this, QStringLiteral("CreateNewList"), tr("Create a New Word List"));

    controls::ControlSet made;
    made.build(this, transferui::newListControls(), "lexicard::NewListDialog");
    m_options[0] = made.get<QRadioButton>(QStringLiteral("CreateOption0"));
    m_options[1] = made.get<QRadioButton>(QStringLiteral("CreateOption1"));
    m_options[0]->setChecked(true);
    auto *ok = made.get<QPushButton>(QStringLiteral("OKCommand"));
    auto *cancel = made.get<QPushButton>(QStringLiteral("CancelCommand"));
    ok->setDefault(true);
    setTabOrder(m_options[0], m_options[1]);
    setTabOrder(m_options[1], ok);
    setTabOrder(ok, cancel);

    setFixedSize(twips::toPixelsX(transferui::NewListWidth),
                 twips::toPixelsY(transferui::NewListHeight));
    centreOnScreen(this);

    connect(ok, &QPushButton::clicked, this, &NewListDialog::createList);
    connect(cancel, &QPushButton::clicked, this, &NewListDialog::cancel);
}

QRadioButton *NewListDialog::createOption(int index) const
{
    return m_options[index];
}

void NewListDialog::showDialog()
{
    show();
    raise();
    activateWindow();
}

void NewListDialog::createList()
{
    if (m_options[0]->isChecked())
        createByEntering();
    else
        createByTransfer();
}

void NewListDialog::createByEntering()
{
    if (!mayReplaceOpenList(m_document))
        return;
    ErrorTrap trap = okTrap();
    // The open list is closed unsaved before the new name is asked for.
    if (!trap.step([&] {
            m_document.setPath(QString());
            m_document.releaseEditors();
        }))
        return;
    QString chosen;
    if (!trap.step([&] { chosen = chooseNewListFile(newListDialogTitle()); }))
        return;
    m_document.setPath(chosen);
    if (chosen.isEmpty()) {
        ui().message(noNameMessage());
        return;
    }
    if (!trap.step([&] { tellIfExisting(chosen); }))
        return;
    if (!trap.step([&] {
            // A list named here is a word list from the start; an existing file is
            // taken as what it holds.
            m_document.setKind(WordListKind);
            m_document.load();
        }))
        return;
    hide();
    if (m_document.isPictureList()) {
        ui().message(tr("This is not a word list. The word list editor will be closed."));
        return;
    }
    emit wordListEditorRequested();
}

void NewListDialog::createByTransfer()
{
    // The transfer reads the source from its file and ends in the new list.
    if (!mayReplaceOpenList(m_document))
        return;
    ErrorTrap trap = okTrap();
    // The open list stays open: it is the source of the transfer.
    if (!trap.step([&] { m_document.releaseEditors(); }))
        return;
    QString chosen;
    if (!trap.step([&] { chosen = chooseNewListFile(newListDialogTitle()); }))
        return;
    if (chosen.isEmpty()) {
        ui().message(noNameMessage());
        return;
    }
    bool refused = false;
    if (!trap.step([&] {
            // Only a word list, or a word list of the older programs, can receive words;
            // anything else keeps the dialog open with the destination unchanged.
            const ListFileKind kind = listFileKind(chosen);
            if (kind == ListFileKind::PictureList) {
                ui().message(tr("This is not a word list."));
                refused = true;
            } else if (kind == ListFileKind::NotAList) {
                ui().message(notAListMessage(chosen));
                refused = true;
            }
        }))
        return;
    if (refused)
        return;
    m_destination.setPath(chosen);
    if (!trap.step([&] { tellIfExisting(chosen); }))
        return;
    hide();
    emit wordTransferRequested();
}

void NewListDialog::cancel()
{
    hide();
    if (m_document.entryCount() <= 0)
        emit welcomeRequested();
}

void NewListDialog::reject()
{
    cancel();
}

} // namespace lexicard
