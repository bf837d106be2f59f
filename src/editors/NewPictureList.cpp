/*
 * Starts or opens a picture list from the menu or from the welcome screen. Both ways empty the
 * shared OpenList, ask for a file, keep its name in CurrentListPath and load it through
 * openNamedList. The menu way first saves an open picture list and runs its work as steps of an
 * ErrorTrap, while the welcome way catches each Failure silently and works out its outcome from
 * the state left behind.
 */
#include "editors/NewPictureList.h"

#include "core/ErrorTrap.h"
#include "core/ListFileDialog.h"
#include "core/UserInterface.h"
#include "lists/ListWriters.h"
#include "lists/OpenList.h"

#include <QFileInfo>

namespace lexicard {

namespace {

// Loads the named list. A name that is new becomes a picture list now, so that its
// first save writes "PicList" and the main window counts pictures.
NewPictureListOutcome openNamedList(bool isNew)
{
    OpenList &list = openList();
    if (isNew)
        list.ListKind = PictureListKind;
    list.LoadDatabase();
    if (isNew)
        list.tellViews([](ListViews &v) { v.showListMenus(PictureListKind); });
    // The kind is read again after loading because an existing file can turn out to be a word
    // list.
    return list.ListKind == PictureListKind ? NewPictureListOutcome::PictureList
                                            : NewPictureListOutcome::WordList;
}

void closeOpenList()
{
    OpenList &list = openList();
    list.CurrentListPath.clear();
    list.ResetWordListEditor();
}

} // namespace

NewPictureListOutcome CreatePictureList()
{
    OpenList &list = openList();
    bool cancelled = false;
    // The handler deals with a cancel alone, noting it and leaving; for other failures it returns
    // nullopt and so picks no action itself.
    ErrorTrap trap(QStringLiteral("LexicardForm.CreatePLMenu_Click"), TrapStyle::AskGoOn,
                   [&cancelled](const Failure &f) -> std::optional<TrapAction> {
                       if (f.number != failure::CancelError)
                           return std::nullopt;
                       cancelled = true;
                       return TrapAction::Leave;
                   });

    trap.step([&] {
        if (list.ListKind == PictureListKind)
            SavePictureList();
    });
    trap.step([&] { closeOpenList(); });

    QString chosen;
    // A step can also fail without a cancel. Then `chosen` is still empty, and the check below
    // ends the call with NoList as well.
    if (!trap.step([&] { chosen = chooseNewListFile(); }) && cancelled)
        return NewPictureListOutcome::NoList;
    list.CurrentListPath = chosen;
    if (chosen.isEmpty())
        return NewPictureListOutcome::NoList;

    const bool isNew = !QFileInfo::exists(chosen);
    if (!isNew) {
        trap.step([&] {
            ui().message(chosen + QStringLiteral(" already exists. Opening existing file."));
        });
    }
    // Stays NoList if loading fails before openNamedList returns.
    NewPictureListOutcome outcome = NewPictureListOutcome::NoList;
    trap.step([&] { outcome = openNamedList(isNew); });
    return outcome;
}

NewPictureListOutcome StartPictureListFromWelcome()
{
    try {
        closeOpenList();
        const QString chosen = chooseNewListFile();
        openList().CurrentListPath = chosen;
        if (chosen.isEmpty())
            return NewPictureListOutcome::NoList;
        return openNamedList(!QFileInfo::exists(chosen));
    } catch (const Failure &) {
        // Cancelled or failed: nothing more happens and nothing is said.
    }
    // A cancelled file choice leaves the path that closeOpenList cleared, hence NoList. A failure
    // while loading comes after the path was set, so the kind the list has by then is reported.
    const OpenList &list = openList();
    if (list.CurrentListPath.isEmpty())
        return NewPictureListOutcome::NoList;
    return list.ListKind == PictureListKind ? NewPictureListOutcome::PictureList
                                            : NewPictureListOutcome::WordList;
}

} // namespace lexicard
