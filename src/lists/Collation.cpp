#include "lists/Collation.h"

#include <QCollator>
#include <QLocale>

namespace lexicard {

int compareListTexts(const QString &a, const QString &b)
{
    // A collator is costly to build; one thread, so one is kept.
    static const QCollator collator = [] {
        QCollator c{QLocale()};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(a, b);
}

} // namespace lexicard
