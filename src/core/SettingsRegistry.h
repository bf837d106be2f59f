#pragma once

#include "core/SettingsStore.h"

#include <QString>
#include <optional>
#include <span>

namespace lexicard {

// The value of a number box's text when the box accepts it: a number of at least 1
// (fractions pass). nullopt otherwise.
std::optional<double> numberBoxValue(const QString &text);
// The whole number a count is used as: halves go to the even number; values beyond
// the 16-bit range stay beyond it, so the generators report them as an overflow.
int wholeNumber(double value);

namespace settings {

// How a stored text converts to the value it fills.
enum class Form {
    Boolean,    // "True" / "False" (any case, or a number: non-zero is true)
    CheckValue, // a check box: "1" checked, "0" clear; nothing else
    Text,       // a text box, as typed
    Index,      // a drop-down's item, by its number ("0", "1", ...); kept as the text
    Number,     // a number ("12", "-2.5"); the field's check puts it in range
    Words,      // a flag kept as one of two words (offWord, onWord); anything else: default
    Count,      // a number box: a number of at least 1 used as a whole number; else default
    CheckState, // a check box kept with its greyed state: "0", "1" or "2" (greyed, not checked)
    // Parts of a font only read here (written = false): they shape a box, not a value.
    FontName,
    FontSize,
    FontBold,
    FontItalic,
};

// One stored setting of an owner whose values live in a `Values` struct: where the store
// keeps it, its form and default text, the member it fills, the control that shows it
// (by object name), and the lexicard-render option that sets it (none: only the store
// does) with its help text. The owner's table of these is the one description of its
// settings: the store, its window and the renderer all read it.
template <typename Values> struct Field
{
    QString section = {};
    QString key = {};
    Form form = Form::Text;
    QString defaultText = {};
    bool Values::*flag = nullptr;      // Boolean, CheckValue, Words, CheckState
    QString Values::*text = nullptr;   // Text, Index; Count: the text as typed
    int Values::*count = nullptr;      // Count
    double Values::*number = nullptr;  // Number
    double (*check)(double) = nullptr; // Number: the value kept for any number read or set
    const char *offWord = nullptr, *onWord = nullptr; // Words
    const char *control = nullptr;
    // A flag shown by one of a pair of options: the option selected when it is false.
    const char *partner = nullptr;
    // Boolean: the second of two stored option buttons over one flag. Stored True it
    // clears the flag; stored False it leaves the flag as the first button set it.
    bool secondOfPair = false;
    // False: only read here; the owner's window never stores it.
    bool written = true;
    const char *renderFlag = nullptr;
    const char *renderHelp = nullptr;  // lines after the first start with '\n'
    const char *renderValue = nullptr; // the flag's value, as help names it; none: a switch
    bool renderSets = true;            // a switch: the value it gives `flag`
};

// A Boolean or CheckValue text as a flag; nullopt when it is not one.
std::optional<bool> parseFlag(Form form, const QString &stored);
// A number box's count: a number of at least 1 as the whole number used; nullopt otherwise.
std::optional<int> parseCount(const QString &stored);
// The text the store keeps for a flag.
QString flagText(Form form, bool value);

// A field's stored text as its value in `values`, and the text kept for that value.
template <typename Values>
void takeText(const Field<Values> &f, const QString &stored, Values &values)
{
    switch (f.form) {
    case Form::Text:
    case Form::Index:
        values.*(f.text) = stored;
        return;
    case Form::Number: {
        const auto fallback = parseSingle(f.defaultText).value_or(0);
        const double v = parseSingle(stored).value_or(fallback);
        values.*(f.number) = f.check ? f.check(v) : v;
        return;
    }
    case Form::Words:
        if (stored == QLatin1String(f.onWord) || stored == QLatin1String(f.offWord))
            values.*(f.flag) = stored == QLatin1String(f.onWord);
        else
            values.*(f.flag) = f.defaultText == QLatin1String(f.onWord);
        return;
    case Form::Boolean:
    case Form::CheckValue:
        if (f.secondOfPair) {
            if (parseFlag(f.form, stored).value_or(false))
                values.*(f.flag) = false;
            return;
        }
        values.*(f.flag) =
            parseFlag(f.form, stored).value_or(parseFlag(f.form, f.defaultText).value_or(false));
        return;
    case Form::Count: {
        const bool typed = parseCount(stored).has_value();
        values.*(f.count) = parseCount(typed ? stored : f.defaultText).value_or(1);
        if (f.text)
            values.*(f.text) = typed ? stored : f.defaultText;
        return;
    }
    case Form::CheckState: {
        const auto state = parseShort(stored);
        values.*(f.flag) = state && *state >= 0 && *state <= 2 ? *state == 1
                                                                 : f.defaultText == QLatin1String("1");
        return;
    }
    case Form::FontName:
    case Form::FontSize:
    case Form::FontBold:
    case Form::FontItalic:
        return;
    }
}

template <typename Values> QString keptText(const Field<Values> &f, const Values &values)
{
    switch (f.form) {
    case Form::Text:
    case Form::Index:
        return values.*(f.text);
    case Form::Number: {
        const double v = values.*(f.number);
        return QString::number(f.check ? f.check(v) : v);
    }
    case Form::Words:
        return QLatin1String(values.*(f.flag) ? f.onWord : f.offWord);
    case Form::Boolean:
    case Form::CheckValue:
        return flagText(f.form, f.secondOfPair ? !(values.*(f.flag)) : values.*(f.flag));
    case Form::Count:
        return f.text ? values.*(f.text) : QString::number(values.*(f.count));
    case Form::CheckState:
        return QString::number(values.*(f.flag) ? 1 : 0);
    case Form::FontName:
    case Form::FontSize:
    case Form::FontBold:
    case Form::FontItalic:
        return f.defaultText;
    }
    return {};
}

// The owner's values from application `app`: each field's stored text, or its default
// when the key is absent; a flag that is not one of its form's texts gives its default.
template <typename Values>
Values readFields(const QString &app, std::span<const Field<Values>> fields)
{
    Values values{};
    for (const Field<Values> &f : fields)
        takeText(f, read(app, f.section, f.key, f.defaultText), values);
    return values;
}

// Stores every field; false when the store could not be written.
template <typename Values>
bool writeFields(const QString &app, std::span<const Field<Values>> fields, const Values &values)
{
    bool written = true;
    for (const Field<Values> &f : fields) {
        if (f.written)
            written = write(app, f.section, f.key, keptText(f, values)) && written;
    }
    return written;
}

} // namespace settings
} // namespace lexicard
