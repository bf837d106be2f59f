/*
 * Lets a command replace the open list at once when it has no unsaved changes, and otherwise only
 * after the person agrees to discard them.
 */
#include "editors/ui/UnsavedList.h"

#include "core/UserInterface.h"
#include "lists/ListDocument.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace lexicard {

bool mayReplaceOpenList(ListDocument &list)
{
    if (!list.isModified())
        return true;
    // Whole sentences, so that each language can say them its own way.
    const QString question =
        list.hasPath()
            ? QCoreApplication::translate("lexicard::UnsavedList",
                                          "The changes to \"%1\" have not been saved.\n\n"
                                          "Discard them and open another list?")
                  .arg(QFileInfo(list.path()).fileName())
            : QCoreApplication::translate("lexicard::UnsavedList",
                                          "The changes to the open list have not been saved.\n\n"
                                          "Discard them and open another list?");
    if (!ui().confirmDiscard(question))
        return false;
    // Only the flag is cleared here. The changed entries stay in memory until the caller loads
    // another list over them.
    list.setModified(false);
    return true;
}

} // namespace lexicard
