#pragma once

#include "core/SettingsStore.h"

#include <QTest>

namespace lexicard::test {

// Writes one value of the "Lexicard" store; a store that cannot be written fails the test.
inline void store(const QString &section, const QString &key, const QString &value)
{
    QVERIFY(settings::write(settings::Lexicard, section, key, value));
}

// One value of the "Lexicard" store; "<absent>" when it has none.
inline QString stored(const QString &section, const QString &key)
{
    return settings::read(settings::Lexicard, section, key, QStringLiteral("<absent>"));
}

} // namespace lexicard::test
