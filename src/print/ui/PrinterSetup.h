#pragma once

class QPrinter;
class QWidget;

namespace lexicard {

// Prepares `printer` with the stored printer set-up: printer or PDF output, paper
// and orientation.
void loadPrinterChoice(QPrinter &printer);
// Stores the set-up `printer` now holds, for every later page build and print job.
void storePrinterChoice(const QPrinter &printer);

// The "Printer Setup" dialog: printer (or PDF output), paper size and orientation.
// Stores the choice when accepted; returns whether it was.
bool showPrinterSetup(QWidget *parent);

} // namespace lexicard
