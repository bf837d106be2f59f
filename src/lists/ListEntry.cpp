/*
 * Gives checked access to a list's entries: a negative index, or one at or past the size, fails.
 */
#include "lists/ListEntry.h"

#include "core/Failure.h"
#include <QCoreApplication>

namespace lexicard {

const ListEntry &ListContent::entryAt(int index) const
{
    if (index < 0 || index >= entries.size())
        fail(failure::SubscriptOutOfRange, QCoreApplication::translate("lexicard::ListEntry", "Subscript out of range"));
    return entries.at(index);
}

} // namespace lexicard
