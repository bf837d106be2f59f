#pragma once

#include "core/SettingsRegistry.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <span>

namespace lexicard::language {

// A language the interface speaks: its code ("fr") and its name in itself ("Français").
// English is the source texts and needs no translation.
struct InterfaceLanguage
{
    QString code;
    QString name;
};

// English first, then the shipped translations.
const QList<InterfaceLanguage> &interfaceLanguages();

// The teacher's remembered choice: a language code, or empty for the system's language.
struct LanguageChoice
{
    QString language;
};
std::span<const settings::Field<LanguageChoice>> fields();
QString chosenLanguage();
bool storeLanguage(const QString &code);

// The language the interface speaks: `chosen` when it is one we ship, else the first
// of the system's interface languages (QLocale::uiLanguages, most wanted first) that
// we ship, else English.
QString interfaceLanguage(const QString &chosen, const QStringList &systemLanguages);

// Installs the program's translation and Qt's own (qtbase_<code>.qm, for Qt's dialogs and
// the layout direction) for `code`, removing those installed before; English removes
// them. Returns false when the program's translation for `code` could not be loaded.
bool useLanguage(const QString &code);

// The language installed last ("en" until one is).
QString currentLanguage();

// Whether the installed language runs right to left (Arabic): the program's own
// printed texts then do too.
bool currentRightToLeft();

// The language chosen or the system's, installed at program start.
QString useStartLanguage();

} // namespace lexicard::language
