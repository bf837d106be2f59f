#include "cards/ReplaceString.h"

#include "core/StepTrap.h"

namespace lexicard {

QString replaceString(const QString &text, const QString &find, const QString &replacement,
                      const FailureHandler &failures)
{
    QString result = text;
    if (find.isEmpty())
        return result;
    StepTrap trap(QStringLiteral("ComSWProcedures.ReplaceString"), failures, TrapStyle::AskGoOn);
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

QString blankWord(const QString &definition, const QString &word, const FailureHandler &failures)
{
    return replaceString(definition, word, QString(word.size(), QLatin1Char('_')), failures);
}

} // namespace lexicard
