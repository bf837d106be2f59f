#include "lists/ListEntry.h"

#include "core/Failure.h"

namespace lexicard {

const ListEntry &ListContent::entryAt(int index) const
{
    if (index < 0 || index >= ListEntries.size())
        fail(failure::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    return ListEntries.at(index);
}

} // namespace lexicard
