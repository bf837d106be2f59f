#pragma once

#include "core/SettingsStore.h"

#include <QString>
#include <optional>
#include <span>

namespace lexicard::settings {

// How a stored text converts to the value it fills.
enum class Form {
    Boolean,    // "True" / "False" (any case, or a number: non-zero is true)
    CheckValue, // a check box: "1" checked, "0" clear; nothing else
    Text,       // a text box, as typed
};

// One stored setting of an owner whose values live in a `Values` struct: where the store
// keeps it, its form and default text, the member it fills, the control that shows it
// (by object name), and the lexicard-render option that sets it (none: only the store
// does) with its help text. The owner's table of these is the one description of its
// settings: the store, its window and the renderer all read it.
template <typename Values> struct Field
{
    QString section;
    QString key;
    Form form;
    QString defaultText;
    bool Values::*flag = nullptr;    // Boolean, CheckValue
    QString Values::*text = nullptr; // Text
    const char *control = nullptr;
    const char *renderFlag = nullptr;
    const char *renderHelp = nullptr;
};

// A Boolean or CheckValue text as a flag; nullopt when it is not one.
std::optional<bool> parseFlag(Form form, const QString &stored);
// The text the store keeps for a flag.
QString flagText(Form form, bool value);

// The owner's values from application `app`: each field's stored text, or its default
// when the key is absent; a flag that is not one of its form's texts gives its default.
template <typename Values>
Values readFields(const QString &app, std::span<const Field<Values>> fields)
{
    Values values{};
    for (const Field<Values> &f : fields) {
        const QString stored = read(app, f.section, f.key, f.defaultText);
        if (f.text)
            values.*(f.text) = stored;
        else
            values.*(f.flag) = parseFlag(f.form, stored)
                                   .value_or(parseFlag(f.form, f.defaultText).value_or(false));
    }
    return values;
}

// Stores every field; false when the store could not be written.
template <typename Values>
bool writeFields(const QString &app, std::span<const Field<Values>> fields, const Values &values)
{
    bool written = true;
    for (const Field<Values> &f : fields) {
        const QString text = f.text ? values.*(f.text) : flagText(f.form, values.*(f.flag));
        written = write(app, f.section, f.key, text) && written;
    }
    return written;
}

} // namespace lexicard::settings
