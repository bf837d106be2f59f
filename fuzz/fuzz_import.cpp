// Other tools' list files: the first byte picks the file name's suffix (the fallback
// when the content does not say), the rest is the file. Whatever is read must be
// entries a list can hold, and the entries written out as CSV must read back the same.
#include "FuzzSupport.h"

#include "core/Failure.h"
#include "lists/ListFileFormat.h"
#include "lists/ListImport.h"

using namespace lexicard;

namespace {

const char *const Names[] = {"words.csv", "words.txt", "words.tsv", "words.kvtml", "words"};

ImportResult read(const ImportSource &source, bool skipHeader)
{
    ImportResult result = readImport(source, skipHeader);
    if (result.entries.size() > MaxListEntries)
        fuzz::broken("more entries than a list holds");
    for (const ImportedEntry &entry : result.entries) {
        if (entry.word.isEmpty())
            fuzz::broken("an entry without a word");
    }
    return result;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QString name = QString::fromLatin1(Names[data[0] % std::size(Names)]);
    const QByteArray bytes = fuzz::bytesOf(data + 1, size - 1);
    ImportResult result;
    try {
        const ImportSource source = detectImport(bytes, name);
        read(source, true);
        result = read(source, false);
    } catch (const Failure &) {
        return 0; // refused with a message: fine
    }
    if (result.entries.isEmpty())
        return 0;
    // Control characters are kept in entries, but a short file full of them is
    // taken for a binary one; the round trip is checked for text without them.
    for (const ImportedEntry &entry : result.entries) {
        for (const QString *text : {&entry.word, &entry.definition}) {
            for (const QChar c : *text) {
                if (c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r')
                    return 0;
            }
        }
    }

    // What the program exports, it imports again unchanged.
    const QByteArray csv = exportDelimited(result.entries, u',');
    try {
        const ImportSource again = detectImport(csv, QStringLiteral("export.csv"));
        if (again.form != ImportForm::Csv)
            fuzz::broken("an exported list reads back as another form");
        const ImportResult back = readImport(again, false);
        if (back.entries.size() != result.entries.size())
            fuzz::broken("an exported list reads back with another number of entries");
        for (qsizetype i = 0; i < back.entries.size(); ++i) {
            if (back.entries[i].word != result.entries[i].word ||
                back.entries[i].definition != result.entries[i].definition)
                fuzz::broken("an exported entry reads back changed");
        }
    } catch (const Failure &) {
        fuzz::broken("an exported list is refused");
    }
    return 0;
}
