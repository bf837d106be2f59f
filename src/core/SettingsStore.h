#pragma once

#include <QString>
#include <optional>

namespace lexicard {

// The per-user store: text values addressed by application, section and key.
// One INI file per application name ("Lexicard", "NorvaleWdLst", "MathList").
namespace settings {

inline const QString Lexicard = QStringLiteral("Lexicard");
inline const QString WordListApp = QStringLiteral("NorvaleWdLst");
inline const QString MathListApp = QStringLiteral("MathList");

// A settings file larger than this is no settings file: it is not read.
inline constexpr qint64 MaxSettingsFileBytes = 64 * 1024 * 1024;

// Why the file at `path` cannot serve as a settings file (not a regular file, larger
// than MaxSettingsFileBytes, unreadable), or an empty text. A missing file is fine.
QString unusableSettingsFile(const QString &path);

// The stored text, or `defaultValue` when the key does not exist. A store whose file
// is unusable reads as empty and refuses writes; the person is told once.
QString read(const QString &app, const QString &section, const QString &key,
             const QString &defaultValue);
// Stores a text; creates application, section and key as needed. Returns false when
// the store could not be written (the caller decides whether that matters).
bool write(const QString &app, const QString &section, const QString &key,
           const QString &value);

// Folder holding the INI files. Default: the user's config folder under "Lexicard".
// Tests and `lexicard-render --settings` point it elsewhere.
QString storeDirectory();
void setStoreDirectory(const QString &dir);
// Use exactly this file for application "Lexicard" (lexicard-render --settings FILE).
void setLexicardFile(const QString &iniFile);

// Text forms.
QString booleanText(bool value); // "True" / "False"
// "True", "False" (any case) or a number (non-zero is true); nullopt otherwise.
std::optional<bool> parseBoolean(const QString &text);
// A 16-bit integer text; nullopt when not an integer in range.
std::optional<short> parseShort(const QString &text);
// A single-precision number ("12", "10.5", also the locale's decimal separator).
std::optional<float> parseSingle(const QString &text);

} // namespace settings
} // namespace lexicard
