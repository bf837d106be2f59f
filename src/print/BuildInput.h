#pragma once

#include "core/StepTrap.h"
#include "format/FormatSettings.h"
#include "lists/ListEntry.h"
#include "print/PageSetup.h"

#include <QList>
#include <QMargins>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace lexicard {

// What a document build takes and what it gives back, shared by the document builder
// and the page builders.

// The missing or unreadable pictures a build last asked about and the answer given.
// A preview keeps one between its builds, so an unchanged set is not asked about again.
struct MissingPictureAnswer
{
    QStringList files; // sorted
    bool goOn = true;
};

// What a build takes besides the set and the options, for callers that do not use
// the stored page size (lexicard-render, tests, benchmarks).
struct BuildInput
{
    // The list the set was made from: its entries (the call list is made from them),
    // entryCount and kind.
    QList<ListEntry> entries;
    int entryCount = 0;
    short listKind = WordListKind;
    // The list's file: its pictures may lie beside it.
    QString listPath;
    // Page size in twips; none: the stored printer set-up (Letter by default).
    std::optional<QSize> pageSizeTwips;
    // Where the backs of flash cards go on the paper; none: as stored for the output
    // chosen in Printer Setup.
    std::optional<TwoSidedSetup> twoSided;
    // Page margins in twips (the fronts' left and right; backs mirror them); none: as
    // the Format dialog stored them.
    std::optional<QMargins> marginsTwips;
    // The page format to build with; none: read from the store as the build begins.
    std::optional<format::PageFormat> pageFormat;
    // Crop marks on flash card pages; none: as the Format dialog stored it.
    std::optional<bool> cropMarks;
    // Bingo cards to a sheet (0: one as laid out; 1: one filling the sheet; 2; 4); none:
    // as the Format dialog stored it.
    std::optional<int> cardsPerSheet;
    // Told each "Processing ..." caption as the build goes on.
    std::function<void(const QString &)> caption;
    // Hears the build's failures; the preview asks the person through it whether the
    // build goes on. None: nothing is shown and a failure that would ask ends the step.
    FailureHandler failures;
    // The answer about missing pictures kept between builds; none: ask every build.
    MissingPictureAnswer *missingPictures = nullptr;
};

// Counts the print job needs to cut the recorded document into its parts.
struct BuildResult
{
    int pageCount = 0;
    int FrontPageCount = 0;    // flash: front pages; bingo: bingo sheets
    int CallCardPageCount = 0; // bingo: call card pages (0 without call cards)
    // Cells whose text runs over the cell's edge (none when text is shrunk to fit),
    // and where the first of them is.
    int overflowCells = 0;
    int overflowPage = 0; // 1-based
    int overflowRow = 0;
    int overflowCol = 0;
    QString overflowText = {};
};

} // namespace lexicard
