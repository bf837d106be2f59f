#include "lists/Collation.h"

#include <QCollator>
#include <QLocale>

namespace lexicard {

QLocale listCollationLocale(const QLocale &user)
{
    // Qt compares code points for the C locale, which puts every accented word last.
    // English adds nothing to the root collation, so it stands for the neutral order.
    if (user.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return user;
}

int compareListTexts(const QString &a, const QString &b)
{
    // A collator is costly to build; one thread, so one is kept.
    static const QCollator collator = [] {
        QCollator c{listCollationLocale(QLocale())};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(a, b);
}

} // namespace lexicard
