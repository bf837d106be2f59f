#pragma once

#include "core/StepTrap.h"

#include <QString>

namespace lexicard {

// Every occurrence of find in text replaced by replacement, ignoring letter case, also
// inside longer words. An empty find leaves the text as it is. A failure on the way goes
// to `failures` and leaves the text as far as it got.
QString replaceString(const QString &text, const QString &find, const QString &replacement,
                      const FailureHandler &failures);

// The text a card shows for a definition with its word blanked: the word replaced by
// as many underscores as it has characters.
QString blankWord(const QString &definition, const QString &word, const FailureHandler &failures);

} // namespace lexicard
