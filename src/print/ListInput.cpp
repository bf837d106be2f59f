/*
 * Copies a list's entries, count, kind and path into an otherwise untouched build input.
 */
#include "print/DocumentBuilder.h"

namespace lexicard {

BuildInput listInput(const ListContent &list)
{
    BuildInput input;
    input.entries = list.entries;
    input.entryCount = list.entryCount;
    input.listKind = list.kind;
    input.listPath = list.path;
    return input;
}

} // namespace lexicard
