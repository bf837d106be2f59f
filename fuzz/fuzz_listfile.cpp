// List files: read, then saved and read again; a second save must give the same bytes.
#include "FuzzSupport.h"

#include "lists/ListFileFormat.h"
#include "lists/ListWriters.h"
#include "lists/OpenList.h"

#include <QFile>

using namespace lexicard;

namespace {

QList<EditorRow> rowsOf(const OpenList &list)
{
    QList<EditorRow> rows;
    for (int i = 0; i < list.ListEntries.size(); ++i)
        rows.append({list.ListEntries[i].Word, i});
    return rows;
}

QByteArray saved(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::writeFile(QStringLiteral("list.dat"), fuzz::bytesOf(data, size));
    OpenList &list = openList();
    list.CurrentListPath = path;
    list.LoadDatabase();
    if (list.ListEntries.size() > MaxListEntries)
        fuzz::broken("more entries than a list holds");
    if (list.ListKind != WordListKind || list.EntryCount < 1 ||
        list.ListEntries.size() != list.EntryCount)
        return 0;

    SaveDatabase(rowsOf(list), false);
    const QByteArray first = saved(path);
    SaveDatabase(rowsOf(list), false);
    if (saved(path) != first)
        fuzz::broken("a saved list does not read back as saved");
    return 0;
}
