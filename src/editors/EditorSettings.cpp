/*
 * Ties option structs to stored settings through tables of Field rows. Each row names a section, a
 * key, the stored form, a default text, one member pointer and a control, with the pointer for the
 * other member type left null. readFields and writeFields go through the same table, so reading
 * and writing agree on keys and forms. The ticks build their table per call because the section
 * varies, while the math options share one static table.
 */
#include "editors/EditorSettings.h"

#include <array>

namespace lexicard {

using settings::Field;
using settings::Form;

namespace saveorder {

std::array<Field<Ticks>, 2> fields(const QString &section)
{
    return {{
        {section, QStringLiteral("SaveAlphaMenu"), Form::Boolean, QStringLiteral("True"),
         &Ticks::alphabetical, nullptr, "SaveAlphaMenu"},
        {section, QStringLiteral("SaveEntryMenu"), Form::Boolean, QStringLiteral("False"),
         &Ticks::entry, nullptr, "SaveEntryMenu"},
    }};
}

Ticks read(const QString &section)
{
    const auto table = fields(section);
    return settings::readFields<Ticks>(settings::WordListApp, table);
}

bool write(const QString &section, const Ticks &ticks)
{
    const auto table = fields(section);
    return settings::writeFields<Ticks>(settings::WordListApp, table, ticks);
}

} // namespace saveorder

namespace mathsettings {

namespace {

using math::FactOptions;

// The form is passed in because the check boxes default to "1" or "0" and the two option buttons
// to "True" or "False"; the default text has to suit the form.
Field<FactOptions> flag(const char *section, const char *key, Form form, const char *defaultText,
                        bool FactOptions::*member, const char *control)
{
    return {QString::fromLatin1(section), QString::fromLatin1(key), form,
            QString::fromLatin1(defaultText), member, nullptr, control};
}

Field<FactOptions> text(const char *section, const char *key, const char *defaultText,
                        QString FactOptions::*member, const char *control)
{
    return {QString::fromLatin1(section), QString::fromLatin1(key), Form::Text,
            QString::fromLatin1(defaultText), nullptr, member, control};
}

} // namespace

std::span<const settings::Field<FactOptions>> fields()
{
    // Static because the returned span only points at the array; a local table would be gone by
    // the time a caller walks it.
    static const std::array<Field<FactOptions>, 11> table{
        flag("Type", "Addition", Form::CheckValue, "1", &FactOptions::addition, "AddCheck"),
        flag("Type", "Subtraction", Form::CheckValue, "1", &FactOptions::subtraction, "SubCheck"),
        flag("Type", "Multiplication", Form::CheckValue, "1", &FactOptions::multiplication,
             "MultCheck"),
        flag("Type", "Division", Form::CheckValue, "1", &FactOptions::division, "DivCheck"),
        text("Range", "From", "1", &FactOptions::fromText, "FromText"),
        text("Range", "To", "10", &FactOptions::toText, "ToText"),
        flag("Options", "All", Form::Boolean, "True", &FactOptions::allCombinations, "AllOption"),
        flag("Options", "Random", Form::Boolean, "False", &FactOptions::random, "RandomOption"),
        text("Options", "Number", "10", &FactOptions::numberText, "RandomText"),
        flag("Format", "Negative", Form::CheckValue, "0", &FactOptions::negative, "NegCheck"),
        flag("Format", "Fraction", Form::CheckValue, "0", &FactOptions::fraction,
             "FractionCheck"),
    };
    return table;
}

FactOptions read()
{
    // Stored True for both All and Random comes out as random only, and False for both as all
    // combinations.
    FactOptions o = settings::readFields<FactOptions>(settings::MathListApp, fields());
    // The two options are one choice: a stored pair that says both or neither
    // is taken as the random option's word.
    o.allCombinations = !o.random;
    return o;
}

bool write(const FactOptions &o)
{
    return settings::writeFields<FactOptions>(settings::MathListApp, fields(), o);
}

} // namespace mathsettings
} // namespace lexicard
