/*
 * Runs a whole build and words the note about overflowing text. buildDocument gives the surface
 * its languages, then makes a PageBuilder that lives for this one call. Its refreshPages settles
 * page size, padding and the other settings, starts the document and lets the print methods append
 * their pages in order. Page size, crop marks and two-sided setup come from the input when it
 * gives them, otherwise from what is stored.
 */
#include "print/DocumentBuilder.h"

#include "core/InterfaceLanguage.h"
#include "core/StepTrap.h"
#include "format/FormatSettings.h"
#include "lists/ListLanguage.h"
#include "print/PageBuilder.h"
#include "print/PageSetup.h"
#include "print/PrintSurface.h"

#include <QCoreApplication>

namespace lexicard {

BuildResult PageBuilder::refreshPages()
{
    // Set before anything is measured: flashPages, for one, works out its cell sizes from the
    // surface's page size.
    m_surface.setPageSizeTwips(m_input.pageSizeTwips ? *m_input.pageSizeTwips
                                                     : storedPageSizeTwips());
    // Nothing of the build itself traps this; a bad padding is reported and the
    // cells go without it.
    StepTrap(QStringLiteral("Preview.RefreshPuzzle"), m_input.failures, TrapStyle::AskGoOn)
        .step([&] { readCellPadding(); });
    m_shrinkText = format::taken(m_format.shrinkText);
    m_cropMarks = m_input.cropMarks ? *m_input.cropMarks : format::taken(m_format.cropMarks);
    m_backPlacement = backPagePlacement(m_input.twoSided ? *m_input.twoSided
                                                         : storedTwoSided(chosenOutputKey()));
    m_surface.startDoc();
    // Margins that leave no room fail the whole build with one message.
    checkPrintableArea();
    CallCardPageCount = 0;
    BuildResult result;
    if (m_options.flash) {
        printFront();
        m_surface.newPage();
        printBack();
        // flashPages sets this member during printFront and leaves it alone for the backs.
        result.FrontPageCount = FrontPageCount;
    } else {
        printBingo();
        // Read before the call cards and the call list open pages of their own, so that those are
        // not counted as bingo sheets.
        result.FrontPageCount = m_surface.pageCount();
        if (m_options.callCards) {
            m_surface.newPage();
            printCallCards();
        }
        if (m_options.callList) {
            m_surface.newPage();
            printCallList();
        }
        result.CallCardPageCount = CallCardPageCount;
    }
    m_surface.endDoc();
    result.pageCount = m_surface.pageCount();
    result.overflowCells = m_overflow.overflowCells;
    result.overflowPage = m_overflow.overflowPage;
    result.overflowRow = m_overflow.overflowRow;
    result.overflowCol = m_overflow.overflowCol;
    result.overflowText = m_overflow.overflowText;
    return result;
}

QString overflowNote(const BuildResult &result)
{
    if (result.overflowCells <= 0)
        return {};
    QString word = result.overflowText;
    // A text of 24 characters stays whole; one of 25 becomes its first 23 and an ellipsis, 24
    // again.
    if (word.size() > 24)
        word = word.left(23) + QChar(0x2026);
    const QString where =
        result.overflowCells == 1
            ? QCoreApplication::translate("lexicard::DocumentBuilder",
                                          "Text runs over 1 card, first on page %1, row %2, "
                                          "column %3 (\"%4\"); Format can shrink it to fit.")
            : QCoreApplication::translate("lexicard::DocumentBuilder",
                                          "Text runs over %1 cards, first on page %2, row %3, "
                                          "column %4 (\"%5\"); Format can shrink it to fit.")
                  .arg(result.overflowCells);
    // Each arg fills the lowest marker left. The plural sentence has already used %1 for the
    // number of cards, so the page lands in %2 there and in %1 in the singular. The word goes last
    // because a card text such as "%1" would otherwise be filled by a later arg.
    return where.arg(result.overflowPage)
        .arg(result.overflowRow)
        .arg(result.overflowCol)
        .arg(word);
}

BuildResult buildDocument(PrintSurface &surface, const CardSet &set, const CardOptions &options,
                          const BuildInput &input)
{
    // The builder keeps references to the surface, set, options and input, so all four must
    // outlive it; as a local it ends with this call.
    surface.setLanguage(listlanguage::forList(input.listPath));
    surface.setProgramRightToLeft(language::currentRightToLeft());
    PageBuilder builder(surface, set, options, input);
    return builder.refreshPages();
}

} // namespace lexicard
