#include "editors/ui/UnsavedList.h"

#include "core/UserInterface.h"
#include "lists/ListDocument.h"

#include <QFileInfo>

namespace lexicard {

bool mayReplaceOpenList(ListDocument &list)
{
    if (!list.isModified())
        return true;
    const QString name = list.hasPath() ? QFileInfo(list.path()).fileName()
                                        : QStringLiteral("the open list");
    if (!ui().confirmDiscard(
            QStringLiteral("The changes to %1 have not been saved.\n\n"
                           "Discard them and open another list?")
                .arg(list.hasPath() ? QStringLiteral("\"%1\"").arg(name) : name)))
        return false;
    list.setModified(false);
    return true;
}

} // namespace lexicard
