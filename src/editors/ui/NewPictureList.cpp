/*
 * Two commands replace the open list with a picture list: both check that the open list may go,
 * close it, ask for a file name and then load that name. Because the old list is closed before the
 * file dialog opens, cancelling there leaves no list open rather than the old one.
 * createPictureList runs its steps through an ErrorTrap, while startPictureListFromWelcome catches
 * failures itself and then reads the outcome from the state the list was left in.
 */
#include "editors/ui/NewPictureList.h"

#include "core/ErrorTrap.h"
#include "widgets/ListFileDialog.h"
#include "core/UserInterface.h"
#include "editors/ui/UnsavedList.h"
#include "lists/ListWriters.h"
#include "lists/ListDocument.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace lexicard {

namespace {

// Loads the named list. A name that is new becomes a picture list now, so that its
// first save writes "PicList" and the main window counts pictures.
NewPictureListOutcome openNamedList(ListDocument &list, bool isNew)
{
    if (isNew)
        list.setKind(PictureListKind);
    list.load();
    // Read after the load, because an existing name may turn out to hold a word list.
    return list.isPictureList() ? NewPictureListOutcome::PictureList
                                : NewPictureListOutcome::WordList;
}

void closeOpenList(ListDocument &list)
{
    list.setPath(QString());
    list.releaseEditors();
}

} // namespace

NewPictureListOutcome createPictureList(ListDocument &list)
{
    bool cancelled = false;
    ErrorTrap trap(QStringLiteral("LexicardForm.CreatePLMenu_Click"), TrapStyle::AskGoOn,
                   [&cancelled](const Failure &f) -> std::optional<TrapAction> {
                       // The handler acts only on a cancelled file dialog; the flag lets the code
                       // after the step tell that from other failures.
                       if (f.number != failure::CancelError)
                           return std::nullopt;
                       cancelled = true;
                       return TrapAction::Leave;
                   });

    trap.step([&] {
        if (list.isPictureList() && savePictureList(list) == SaveOutcome::NothingToSave) {
            ui().message(QCoreApplication::translate(
                "lexicard::NewPictureList",
                "This picture list does not contain any pictures. It will not be saved."));
            list.close();
        }
    });
    // Runs even when the save step failed, so a list that could not be written still passes this
    // check before it is closed.
    if (!mayReplaceOpenList(list))
        return NewPictureListOutcome::Kept;
    trap.step([&] { closeOpenList(list); });

    QString chosen;
    if (!trap.step([&] { chosen = chooseNewListFile(); }) && cancelled)
        return NewPictureListOutcome::NoList;
    list.setPath(chosen);
    // A file dialog that failed for another reason also ends here, since chosen is then still
    // empty.
    if (chosen.isEmpty())
        return NewPictureListOutcome::NoList;

    const bool isNew = !QFileInfo::exists(chosen);
    if (!isNew) {
        trap.step([&] {
            ui().message(QCoreApplication::translate("lexicard::NewPictureList",
                                                     "%1 already exists. Opening existing file.")
                             .arg(chosen));
        });
    }
    // This value stands if the load below fails.
    NewPictureListOutcome outcome = NewPictureListOutcome::NoList;
    trap.step([&] { outcome = openNamedList(list, isNew); });
    return outcome;
}

NewPictureListOutcome startPictureListFromWelcome(ListDocument &list)
{
    if (!mayReplaceOpenList(list))
        return NewPictureListOutcome::Kept;
    try {
        closeOpenList(list);
        const QString chosen = chooseNewListFile();
        list.setPath(chosen);
        if (chosen.isEmpty())
            return NewPictureListOutcome::NoList;
        return openNamedList(list, !QFileInfo::exists(chosen));
    } catch (const Failure &) {
        // Cancelled or failed: nothing more happens and nothing is said.
    }
    // Reached only after a failure. A cancelled dialog leaves the path that closeOpenList emptied;
    // a failed load comes after setPath, so the kind the list has by then decides.
    if (!list.hasPath())
        return NewPictureListOutcome::NoList;
    return list.isPictureList() ? NewPictureListOutcome::PictureList
                                : NewPictureListOutcome::WordList;
}

} // namespace lexicard
