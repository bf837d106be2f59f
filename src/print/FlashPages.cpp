// Front and back pages of flash cards.
#include "format/FormatSettings.h"
#include "print/GridAccess.h"
#include "print/PageBuilder.h"
#include "print/PrintSurface.h"

#include "core/StepTrap.h"

#include <QCoreApplication>

#include <algorithm>

namespace lexicard {

void PageBuilder::printFront()
{
    flashPages(true);
}

void PageBuilder::printBack()
{
    flashPages(false);
}

// Lays out either side, with `front` choosing grid, font, margins, lines and labels. A step that
// returns false ends this side alone: refreshPages isn't told and goes on to what follows.
void PageBuilder::flashPages(bool front)
{
    // Fronts and backs share one trap label.
    StepTrap trap(QStringLiteral("Preview.PrintFront"), m_input.failures);
    const int rows = m_options.flashRows;
    const int cols = m_options.flashCols;
    const TextGrid &grid = front ? m_set.FrontGrid : m_set.BackGrid;
    // Only backs can hold pictures; the fronts of a picture list are placed as text.
    const bool pictures = !front && m_listKind == PictureListKind;
    int rowHeight = 0;
    int colWidth = 0;
    int pages = 1;

    if (!trap.step([&] { selectFont(front ? format::FrontFont : format::BackFont); }))
        return;
    // Margins come before the cell sizes, which are what is left of the page between them.
    if (!trap.step([&] { setMargins(front); }))
        return;
    if (front)
        alignMargins();
    m_surface.setTextColumns(1);
    // Backs alone are moved and turned to land behind their fronts on this printer.
    m_surface.setPagePlacement(front ? PagePlacement() : m_backPlacement);
    GridTop = 0;
    if (!trap.step([&] {
            rowHeight = cellSize(
                m_surface.pageHeight() - m_surface.marginTop() - m_surface.marginBottom(), rows);
        }))
        return;
    if (!trap.step([&] {
            colWidth = cellSize(
                m_surface.pageWidth() - m_surface.marginLeft() - m_surface.marginRight(), cols);
        }))
        return;
    // With 31 entries on pages of 2 rows and 5 columns this gives 4, since 3 pages hold only 30.
    // No entries still give one page.
    if (!trap.step([&] { pages = pagesFor(m_entryCount, rows, cols); }))
        return;
    // Called outside the trap, so a failure here leaves flashPages and refreshPages as an
    // exception, before any cell is filled.
    checkCellRoom(rowHeight, colWidth, pictures);
    if (front)
        FrontPageCount = pages;

    // Only marked for translation here; the lookup in the page loop must use the same "FlashCards"
    // context to find it.
    const char *const header = front ? QT_TRANSLATE_NOOP("FlashCards", "Front page %1")
                                     : QT_TRANSLATE_NOOP("FlashCards", "Back page %1");
    const format::LineKind lineKind = front ? format::FlashFrontLine : format::FlashBackLine;
    const bool gridLines = front ? m_options.frontGrid : m_options.backGrid;

    for (int k = 0; k < pages; ++k) {
        // The first page is already open, from startDoc for the fronts and from refreshPages'
        // newPage for the backs.
        if (k > 0)
            m_surface.newPage();
        caption((front ? QCoreApplication::translate("lexicard::PageBuilder", "Processing front of page %1 of %2")
                       : QCoreApplication::translate("lexicard::PageBuilder", "Processing back of page %1 of %2"))
                    .arg(k + 1)
                    .arg(pages));
        m_surface.setHeader(QCoreApplication::translate("FlashCards", header).arg(k + 1));
        if (gridLines && !trap.step([&] {
                drawLines(cols, rows, colWidth, rowHeight, format::taken(m_format.lineWidths[std::size_t(lineKind)]));
            }))
            return;
        if (m_cropMarks && !trap.step([&] { drawCropMarks(cols, rows, colWidth, rowHeight); }))
            return;
        if (!fillGridPage(trap, grid, k, rows, cols, rowHeight, colWidth, pictures))
            return;
    }
}

bool PageBuilder::fillGridPage(StepTrap &trap, const TextGrid &grid, int page, int rows, int cols,
                               int rowHeight, int colWidth, bool pictures)
{
    // Only the rows the grid has are visited: with thousands of rows per page, the
    // cells below the last entry would cost far more than the ones that hold text.
    int last = -1;
    if (!trap.step([&] { last = lastRow(grid); }))
        return false;
    const int firstRow = page * rows;
    // For a grid of 12 rows at 5 rows a page, page 2 starts at row 10 and has 12 - 10 = 2 rows to
    // visit; page 3 would give -3, raised to 0. If `last` is still -1, no row is visited.
    const int rowsHere = int(std::clamp<qint64>(qint64(last) + 1 - firstRow, 0, rows));
    for (int i = 0; i < cols; ++i) {
        for (int j = 0; j < rowsHere; ++j) {
            QString text;
            // The grid row counts on from firstRow, while placing uses j, the row on this page.
            if (!trap.step([&] { text = cellText(grid, firstRow + j, i); }))
                return false;
            if (!pictures) {
                placeText(text, j, i, rowHeight, colWidth);
                continue;
            }
            if (text.isEmpty())
                continue; // a cell no entry reached
            if (!pictureCell(trap, text, j, i, rowHeight, colWidth))
                return false;
        }
    }
    return true;
}

} // namespace lexicard
