#pragma once

#include "core/StepTrap.h"

#include <QString>

// Word lists of the older programs: 133-byte records (an 11-byte word, a 120-byte
// definition and a 16-bit field) with no header. They are converted in place into
// the current word list format, after a backup copy.
namespace lexicard {

inline constexpr int LegacyRecordBytes = 133;
inline constexpr int LegacyWordBytes = 11;
inline constexpr int LegacyDefinitionBytes = 120;

// "DB.TMP" in the folder the program writes to; each conversion replaces it. When
// that folder cannot be made, "DB.TMP" beside the list at `listPath`.
QString legacyBackupPath(const QString &listPath = {});

// The first item of a list file, read as text. Fails like the list readers do (53
// for a missing file, 62 for an empty one, ...), for the caller's trap.
QString readFirstItem(const QString &path);

// A first item that is neither a number nor "PicList" marks a legacy word list.
bool isLegacyFirstItem(const QString &firstItem);

// What the person is told before converting the list at `path`: that it happens and
// where the backup goes.
QString legacyConversionNotice(const QString &path);

// Copies the file at `path` to the backup and rewrites it as a word list of the
// current format. Failures go to `failures` to be logged only, and stop the conversion; the file at
// `path` is replaced only by a complete converted list. The backup is a new file of
// the user's only, never made through a link: when it cannot be made, the file is
// left as it was and the message saying so is returned (else an empty text).
QString convertLegacyWordList(const QString &path, const FailureHandler &failures);

} // namespace lexicard
