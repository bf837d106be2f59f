// List files: read, then saved and read again; a second save must read back the same
// entries as the first (the header's longest lengths may shrink once: they are
// measured before texts are trimmed).
#include "FuzzSupport.h"

#include "core/ErrorReporter.h"
#include "lists/ListDocument.h"
#include "lists/ListFileFormat.h"
#include "lists/ListWriters.h"

using namespace lexicard;

namespace {

QList<EditorRow> rowsOf(const ListContent &list)
{
    QList<EditorRow> rows;
    for (int i = 0; i < list.entries.size(); ++i)
        rows.append({list.entries[i].word, i});
    return rows;
}

QStringList entriesOf(const ListContent &list)
{
    QStringList entries;
    for (const ListEntry &entry : list.entries)
        entries << entry.word << entry.definition;
    return entries;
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
    ListDocument document;
    document.setFailureHandler(reportToPerson());
    document.setPath(path);
    document.load();
    const ListContent &list = document.content();
    if (list.entries.size() > MaxListEntries)
        fuzz::broken("more entries than a list holds");
    if (list.kind != WordListKind || list.entryCount < 1 ||
        list.entries.size() != list.entryCount)
        return 0;

    saveWordList(document, rowsOf(list), false);
    const QStringList first = entriesOf(list);
    saveWordList(document, rowsOf(list), false);
    if (entriesOf(list) != first)
        fuzz::broken("a saved list does not read back as saved");
    return 0;
}
