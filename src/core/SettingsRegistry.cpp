/*
 * Converts stored or typed text to counts and flags, and flags back to text. Unusable text gives
 * nullopt, which leaves the choice of a default to the caller.
 */
#include "core/SettingsRegistry.h"

#include <QLocale>

#include <cmath>

namespace lexicard {

std::optional<double> numberBoxValue(const QString &text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    // The C locale is tried first, so "1.234" is a little over one even where the dot groups
    // thousands; "2,5" needs the second try, in a locale with a decimal comma.
    double value = trimmed.toDouble(&ok);
    if (!ok)
        value = QLocale().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value) || value < 1)
        return std::nullopt;
    return value;
}

int wholeNumber(double value)
{
    if (value > 32767.0)
        return 32768;
    // 2.5 gives 2 and 3.5 gives 4.
    return int(std::nearbyint(value)); // the default rounding mode sends halves to even
}

namespace settings {

std::optional<int> parseCount(const QString &stored)
{
    const auto value = numberBoxValue(stored);
    if (!value)
        return std::nullopt;
    return wholeNumber(*value);
}


std::optional<bool> parseFlag(Form form, const QString &stored)
{
    if (form == Form::Boolean)
        return parseBoolean(stored);
    const auto value = parseShort(stored);
    if (!value || (*value != 0 && *value != 1))
        return std::nullopt;
    return *value == 1;
}

QString flagText(Form form, bool value)
{
    if (form == Form::Boolean)
        return booleanText(value);
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace settings
} // namespace lexicard
