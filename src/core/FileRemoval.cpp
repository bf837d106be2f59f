/*
 * Deletes one file by its path. An absent file is raised as a failure with its own number, which
 * the handler answers with Leave; for other failures the handler gives no answer.
 */
#include "core/FileRemoval.h"

#include "core/ErrorTrap.h"

#include <QFile>

namespace lexicard {

void deleteFile(const QString &path)
{
    if (path.isEmpty())
        return;
    ErrorTrap trap(QStringLiteral("ComSWProcedures.KillFile"), TrapStyle::Ask,
                   [](const Failure &f) -> std::optional<TrapAction> {
                       if (f.number == failure::FileNotFound)
                           return TrapAction::Leave;
                       return std::nullopt;
                   });
    trap.step([&] {
        QFile file(path);
        if (!file.exists())
            fail(failure::FileNotFound, QStringLiteral("File not found"));
        // The reason comes from the same `file` object straight after the failed remove.
        if (!file.remove())
            fail(failure::PathFileAccessError,
                 QStringLiteral("Path/File access error: ") + file.errorString());
    });
}

} // namespace lexicard
