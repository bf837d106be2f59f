#pragma once

#include "core/SettingsRegistry.h"
#include "editors/MathFacts.h"

#include <QString>
#include <array>
#include <span>

namespace lexicard {

// The save order ticks of the word list windows, application "NorvaleWdLst".
namespace saveorder {

// The word list editor's section, and the word transfer's.
inline const QString EditorSection = QStringLiteral("SaveOptions");
inline const QString TransferSection = QStringLiteral("TransferOptions");

struct Ticks
{
    bool alphabetical = true; // "Save In Alphabetical Order"
    bool entry = false;       // "Save In Entry Order"
};

// Both ticks as kept in `section` (EditorSection or TransferSection), with the menu
// entries that show them.
std::array<settings::Field<Ticks>, 2> fields(const QString &section);

// The stored ticks; a key that is absent or holds no boolean gives its default.
Ticks read(const QString &section);
// Returns false when the store could not be written.
bool write(const QString &section, const Ticks &ticks);

} // namespace saveorder

// The math fact dialog's settings, application "MathList".
namespace mathsettings {

// Every stored control, in the order they are read and written.
std::span<const settings::Field<math::FactOptions>> fields();

// The stored options; a value that cannot be read as its form gives the default.
math::FactOptions read();
// Returns false when the store could not be written.
bool write(const math::FactOptions &options);

} // namespace mathsettings
} // namespace lexicard
