#pragma once

#include <QString>

namespace lexicard {

// The platform this build runs on, for the version texts: "Linux", "Windows", "macOS".
QString platformName();
// "64-bit" or "32-bit": the word size of this build.
QString wordSizeText();

// Title page: "Version 1.3.0 for Linux".
QString titleVersionText();
// About box: "Version 1.3.0 for Linux 64-bit".
QString aboutVersionText();

// The block written to a fresh log when logging is on: today's date (short system
// format), the program file's name without extension, the program directory, the
// version and the word size, joined by CR LF.
QString startupLogBlock();

} // namespace lexicard
