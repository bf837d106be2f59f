#include "cards/ReplaceString.h"

#include "core/ErrorTrap.h"

namespace lexicard {

QString ReplaceString(const QString &text, const QString &find, const QString &replacement)
{
    QString result = text;
    if (find.isEmpty())
        return result;
    ErrorTrap trap(QStringLiteral("ComSWProcedures.ReplaceString"), TrapStyle::AskGoOn);
    trap.step([&] {
        // Searching on after the inserted replacement keeps a replacement that holds
        // the word from being matched again.
        qsizetype at = result.indexOf(find, 0, Qt::CaseInsensitive);
        while (at >= 0) {
            result.replace(at, find.size(), replacement);
            at = result.indexOf(find, at + replacement.size(), Qt::CaseInsensitive);
        }
    });
    return result;
}

QString blankWord(const QString &definition, const QString &word)
{
    return ReplaceString(definition, word, QString(word.size(), QLatin1Char('_')));
}

} // namespace lexicard
