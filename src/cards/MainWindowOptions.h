#pragma once

#include "cards/CardOptions.h"
#include "core/SettingsRegistry.h"

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <span>

namespace lexicard {

namespace mainwindow {

// One stored option of the main window ("Lexicard" store), shown by the control of its
// object name and filling a member of CardOptions. Its default, which is also the
// design value, is that member's value in a default CardOptions; the title font's
// parts, which no card option holds, name their own and are only read here.
using OptionField = settings::Field<CardOptions>;
using settings::Form;

// Every stored option, in the order readSettings reads them and
// storeSettings writes them. The main window, the store and lexicard-render all
// take their options from here.
std::span<const OptionField> storedOptions();

// The option shown by `control`; nullptr when the control is not stored.
const OptionField *optionShownBy(const QString &control);
// The number box option that fills `count`; nullptr when none does.
const OptionField *optionFilling(int CardOptions::*count);

// A stored text once it passed its option's check.
struct CheckedValue
{
    QString text;    // Count (the default after "Please enter a positive number"), Text, FontName
    short state = 0; // CheckState: 0, 1 or 2 (greyed)
    bool on = false; // Boolean, FontBold, FontItalic
    float size = 0;  // FontSize
    // A count that is no positive number was replaced by the default; whoever shows the
    // value says "Please enter a positive number" (countRefusedMessage()).
    bool countRefused = false;
};

inline QString countRefusedMessage()
{
    return QCoreApplication::translate("lexicard::MainWindowOptions",
                                       "Please enter a positive number");
}

// Checks `text` as `option` takes it. A text that cannot be converted fails with
// "Type mismatch", a check state or font size out of range with "Invalid property value".
CheckedValue check(const OptionField &option, const QString &text);
// The option's stored text (its default when absent), checked.
CheckedValue readChecked(const OptionField &option);
// Puts a checked value into the member of `options` it fills.
void fill(CardOptions &options, const OptionField &option, const CheckedValue &value);
// The text the store keeps for a value.
QString storedText(const OptionField &option, const CheckedValue &value);

// The error-log switch.
bool readLogOn();
bool writeLogOn(bool on);

} // namespace mainwindow
} // namespace lexicard
