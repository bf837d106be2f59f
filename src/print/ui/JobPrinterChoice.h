#pragma once

#include "print/ui/JobPrinter.h"

#include <memory>

namespace lexicard {

// The printer for one Print: PDF files when PDF output was chosen in Printer Setup or
// no printer is installed, otherwise the chosen (or default) printer. When the printer
// chosen in Printer Setup is gone, the person is told which one was chosen and which
// would be used instead (or that the pages can be saved as PDF files) and decides;
// nullptr when they say No, and nothing is printed.
std::unique_ptr<JobPrinter> makeJobPrinter();

} // namespace lexicard
