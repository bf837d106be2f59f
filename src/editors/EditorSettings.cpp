#include "editors/EditorSettings.h"

#include "core/SettingsStore.h"

namespace lexicard {

namespace saveorder {

namespace {

const QString alphaKey = QStringLiteral("SaveAlphaMenu");
const QString entryKey = QStringLiteral("SaveEntryMenu");

bool readBoolean(const QString &section, const QString &key, bool defaultValue)
{
    const QString text =
        settings::read(settings::WordListApp, section, key, settings::booleanText(defaultValue));
    return settings::parseBoolean(text).value_or(defaultValue);
}

} // namespace

Ticks read(const QString &section)
{
    Ticks t;
    t.alphabetical = readBoolean(section, alphaKey, true);
    t.entry = readBoolean(section, entryKey, false);
    return t;
}

bool write(const QString &section, const Ticks &ticks)
{
    const bool alpha = settings::write(settings::WordListApp, section, alphaKey,
                                       settings::booleanText(ticks.alphabetical));
    const bool entry = settings::write(settings::WordListApp, section, entryKey,
                                       settings::booleanText(ticks.entry));
    return alpha && entry;
}

} // namespace saveorder

namespace mathsettings {

namespace {

using math::FactOptions;

Setting flag(const char *section, const char *key, Form form, const char *defaultText,
             bool FactOptions::*field)
{
    return Setting{QString::fromLatin1(section),
                   QString::fromLatin1(key),
                   form,
                   QString::fromLatin1(defaultText),
                   field,
                   nullptr};
}

Setting text(const char *section, const char *key, const char *defaultText,
             QString FactOptions::*field)
{
    return Setting{QString::fromLatin1(section),
                   QString::fromLatin1(key),
                   Form::Text,
                   QString::fromLatin1(defaultText),
                   nullptr,
                   field};
}

std::optional<bool> parse(Form form, const QString &stored)
{
    if (form == Form::Boolean)
        return settings::parseBoolean(stored);
    const auto value = settings::parseShort(stored);
    if (!value || (*value != 0 && *value != 1))
        return std::nullopt;
    return *value == 1;
}

QString format(Form form, bool value)
{
    if (form == Form::Boolean)
        return settings::booleanText(value);
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

const QList<Setting> &table()
{
    static const QList<Setting> settingsTable{
        flag("Type", "Addition", Form::CheckValue, "1", &FactOptions::addition),
        flag("Type", "Subtraction", Form::CheckValue, "1", &FactOptions::subtraction),
        flag("Type", "Multiplication", Form::CheckValue, "1", &FactOptions::multiplication),
        flag("Type", "Division", Form::CheckValue, "1", &FactOptions::division),
        text("Range", "From", "1", &FactOptions::fromText),
        text("Range", "To", "10", &FactOptions::toText),
        flag("Options", "All", Form::Boolean, "True", &FactOptions::allCombinations),
        flag("Options", "Random", Form::Boolean, "False", &FactOptions::random),
        text("Options", "Number", "10", &FactOptions::numberText),
        flag("Format", "Negative", Form::CheckValue, "0", &FactOptions::negative),
        flag("Format", "Fraction", Form::CheckValue, "0", &FactOptions::fraction),
    };
    return settingsTable;
}

FactOptions read()
{
    FactOptions o;
    for (const Setting &s : table()) {
        const QString stored =
            settings::read(settings::MathListApp, s.section, s.key, s.defaultText);
        if (s.text) {
            o.*(s.text) = stored;
        } else {
            o.*(s.flag) = parse(s.form, stored).value_or(*parse(s.form, s.defaultText));
        }
    }
    // The two options are one choice: a stored pair that says both or neither
    // is taken as the random option's word.
    o.allCombinations = !o.random;
    return o;
}

bool write(const FactOptions &o)
{
    bool saved = true;
    for (const Setting &s : table()) {
        const QString value = s.text ? o.*(s.text) : format(s.form, o.*(s.flag));
        saved = settings::write(settings::MathListApp, s.section, s.key, value) && saved;
    }
    return saved;
}

} // namespace mathsettings
} // namespace lexicard
