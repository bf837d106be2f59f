#pragma once

#include "cards/CardOptions.h"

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

namespace mainwindow {

// How a stored value is written, checked and read back.
enum class Form {
    Count,      // a number box: a number of at least 1, else its default after a message
    Text,       // a text box's text, unchanged
    CheckState, // a check box's state: "0", "1" (or "2" greyed)
    Boolean,    // an option button: "True" / "False"
    FontName,   // the title box's font, read only: the font dialog writes it
    FontSize,
    FontBold,
    FontItalic,
};

// One stored option of the main window ("Lexicard" store): its key, the control that
// shows it (by object name), its form, and the member of CardOptions it fills. The
// design value, which is also the default when the store has none, is that member's
// value in a default CardOptions; the title font, which no card option holds, names
// its own.
struct StoredOption
{
    const char *section;
    const char *key;
    const char *control;
    Form form;
    int CardOptions::*count = nullptr;    // Count: the whole number the generators use
    QString CardOptions::*text = nullptr; // Text; Count: the text as typed, where messages quote it
    bool CardOptions::*flag = nullptr;    // CheckState: fully checked; Boolean: selected
    // Boolean: the second button of `flag`'s pair. Set to True it selects itself (so
    // `flag` is false); set to False it only clears itself.
    bool partner = false;
    const char *fontDefault = nullptr; // title font forms
    // The lexicard-render option that sets it (none: the renderer takes it from the
    // store only), its help text, and for a flag the value it gives `flag`.
    const char *renderFlag = nullptr;
    const char *renderHelp = nullptr;
    bool renderSets = true;

    QString defaultText() const;
    // The title font is only read here; everything else is written back at exit.
    bool written() const
    {
        return form == Form::Count || form == Form::Text || form == Form::CheckState ||
               form == Form::Boolean;
    }
};

// Every stored option, in the order GetLexicardSettings reads them and
// SaveLexicardSettings writes them. The main window, the store and lexicard-render all
// take their options from here.
std::span<const StoredOption> storedOptions();

// The option shown by `control`; nullptr when the control is not stored.
const StoredOption *optionShownBy(const QString &control);
// The number box option that fills `count`; nullptr when none does.
const StoredOption *optionFilling(int CardOptions::*count);

// A stored text once it passed its option's check.
struct CheckedValue
{
    QString text;    // Count (the default after "Please enter a positive number"), Text, FontName
    short state = 0; // CheckState: 0, 1 or 2 (greyed)
    bool on = false; // Boolean, FontBold, FontItalic
    float size = 0;  // FontSize
    // A count that is no positive number was replaced by the default; whoever shows the
    // value says "Please enter a positive number".
    bool countRefused = false;
};

inline const QString &countRefusedMessage()
{
    static const QString text = QStringLiteral("Please enter a positive number");
    return text;
}

// Checks `text` as `option` takes it. A text that cannot be converted fails with
// "Type mismatch", a check state or font size out of range with "Invalid property value".
CheckedValue check(const StoredOption &option, const QString &text);
// The option's stored text (its default when absent), checked.
CheckedValue readChecked(const StoredOption &option);
// Puts a checked value into the member of `options` it fills.
void fill(CardOptions &options, const StoredOption &option, const CheckedValue &value);
// The text the store keeps for a value.
QString storedText(const StoredOption &option, const CheckedValue &value);

// The error-log switch.
bool readLogOn();
bool writeLogOn(bool on);

} // namespace mainwindow
} // namespace lexicard
