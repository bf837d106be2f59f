// Lists in the old fixed-record format: converted in place, the original kept as the
// backup byte for byte, the result readable as a list.
#include "FuzzSupport.h"

#include "core/ErrorReporter.h"
#include "core/Failure.h"
#include "lists/LegacyConversion.h"
#include "lists/ListDocument.h"

#include <QFile>

using namespace lexicard;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QString path = fuzz::writeFile(QStringLiteral("old.dat"), bytes);
    try {
        if (!isLegacyFirstItem(readFirstItem(path)))
            return 0;
    } catch (const Failure &) {
        return 0; // no first item: not a list of any kind
    }
    QFile::remove(legacyBackupPath());
    convertLegacyWordList(path, reportToPerson());
    QFile backup(legacyBackupPath());
    if (backup.open(QIODevice::ReadOnly) && backup.readAll() != bytes)
        fuzz::broken("the backup differs from the original");
    ListDocument list;
    list.setFailureHandler(reportToPerson());
    list.setPath(path);
    list.load();
    return 0;
}
