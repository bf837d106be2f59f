#include "core/SettingsRegistry.h"

namespace lexicard::settings {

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

} // namespace lexicard::settings
