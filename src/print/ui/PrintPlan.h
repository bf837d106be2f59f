#pragma once

#include "cards/CardSet.h"
#include "print/DocumentBuilder.h"

#include <QList>
#include <QString>

namespace lexicard {

// One print job: a page range of the recorded document (1-based, inclusive) sent
// under its own name. Every part and copy is a job of its own, so copies stays 1.
// A double-sided job holds the fronts, then the backs from `backsFrom` on; it prints
// on both sides of the paper, each back behind its front (see printOrder).
struct PrintJob
{
    QString name;
    int firstPage = 1;
    int lastPage = 1;
    int copies = 1;
    int backsFrom = 0; // 0: one-sided
    bool lastToFirst = false; // one-sided: the range from its last page back

    bool doubleSided() const { return backsFrom > 0; }

    bool operator==(const PrintJob &) const = default;
};

// The parts ticked in the print options.
struct PrintParts
{
    bool front = true;
    bool back = true;
    bool bingo = true;
    bool callCards = true;
    bool callList = true;
    // Fronts and backs as one double-sided job per copy (when both are ticked).
    bool bothSides = false;
    // Fronts, then the backs once the person has put the stack back (both ticked).
    bool byHand = false;
};

// The number of copies typed in the print options. A text that is no number or asks
// for less than one copy reads as "1" (and the box shows "1"); otherwise the value is
// rounded to the nearest whole number, halves to even. A count beyond 16 bits fails
// with Overflow.
struct Copies
{
    int count = 1;
    QString text; // what the box shows afterwards
};
Copies readCopies(const QString &typed);

// The jobs of one Print, in the order they go to the printer: for a flash set every
// front copy before any back copy; for a bingo set copy by copy, each copy holding the
// bingo cards, the call cards and the call list. Parts the main window does not ask
// for (call cards, call list) are never printed, whatever their box says.
QList<PrintJob> planJobs(const CardOptions &main, const PrintParts &parts, int copies,
                         const BuildResult &document);

// The pages of a job in the order they are printed, 1-based; 0 stands for a blank
// page. One-sided: the range (backwards when lastToFirst). Double-sided: front 1, back 1, front 2, back 2, ...; a
// front without its back gets a blank back when another front follows, so every later
// back still lands behind its own front.
QList<int> printOrder(const PrintJob &job);

// Checks a job's range against a document of `pageCount` pages; fails when it holds
// no page of it.
void checkJobRange(const PrintJob &job, int pageCount);

} // namespace lexicard
