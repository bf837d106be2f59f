#pragma once

#include "editors/MathFacts.h"

#include <QList>
#include <QString>

namespace lexicard {

// The save order ticks of a word list window, application "NorvaleWdLst".
namespace saveorder {

// The word list editor's section; the word transfer keeps its own.
inline const QString EditorSection = QStringLiteral("SaveOptions");

struct Ticks
{
    bool alphabetical = true; // "Save In Alphabetical Order"
    bool entry = false;       // "Save In Entry Order"
};

// The stored ticks; a key that is absent or holds no boolean gives its default.
Ticks read(const QString &section);
// Returns false when the store could not be written.
bool write(const QString &section, const Ticks &ticks);

} // namespace saveorder

// The math fact dialog's settings, application "MathList".
namespace mathsettings {

enum class Form {
    CheckValue, // a check box: "1" checked, "0" clear
    Text,       // a text box, as typed
    Boolean,    // an option: "True" / "False"
};

// One stored control: its key, its text form, its default and the option it fills.
struct Setting
{
    QString section;
    QString key;
    Form form;
    QString defaultText;
    bool math::FactOptions::*flag = nullptr;    // CheckValue and Boolean
    QString math::FactOptions::*text = nullptr; // Text
};

// Every stored control, in the order they are read and written.
const QList<Setting> &table();

// The stored options; a value that cannot be read as its form gives the default.
math::FactOptions read();
// Returns false when the store could not be written.
bool write(const math::FactOptions &options);

} // namespace mathsettings
} // namespace lexicard
