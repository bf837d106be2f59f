// Call cards to cut apart, and the alphabetical call list.
#include "cards/DistinctWords.h"
#include "format/FormatSettings.h"
#include "print/GridAccess.h"
#include "print/PageBuilder.h"
#include "print/PrintSurface.h"
#include "print/Rounding.h"

#include "core/StepTrap.h"

#include <QCoreApplication>

#include <algorithm>

namespace lexicard {

// Lays out the call cards as page-sized grids and the call list as flowing text in three columns,
// both on the builder's shared surface. The cards take their cells from the set's front grid,
// while their page count comes from the distinct words among the input entries. The list is built
// from those entries, sorted, then written one paragraph per item. Work that can fail runs in trap
// steps, and a step that reports false ends the method, leaving what is already drawn.
void PageBuilder::printCallCards()
{
    // An index out of range (no call card grid was ever made) ends the cards quietly.
    StepTrap trap(QStringLiteral("Preview.PrintCallCards"), m_input.failures, TrapStyle::Ask,
                  [](const Failure &f) -> std::optional<TrapAction> {
                      if (f.number != failure::SubscriptOutOfRange)
                          return std::nullopt;
                      return TrapAction::LogAndLeave;
                  });
    const int rows = m_options.callRows;
    const int cols = m_options.callCols;
    const bool pictures = !m_options.printWordsCall && m_listKind == PictureListKind;
    int rowHeight = 0;
    int colWidth = 0;
    int pages = 1;

    if (!trap.step([&] { selectFont(format::CallCardFont); }))
        return;
    if (!trap.step([&] { setMargins(true); }))
        return;
    m_surface.setTextColumns(1);
    // Cell placement adds GridTop to every row, so the title and letter space of a bingo sheet
    // must be cleared here or the cards would sit too low.
    GridTop = 0;
    if (!trap.step([&] {
            rowHeight = cellSize(m_surface.pageHeight() - m_surface.marginTop() -
                                     m_surface.marginBottom() - 10,
                                 rows);
            colWidth = cellSize(m_surface.pageWidth() - m_surface.marginLeft() -
                                    m_surface.marginRight() - 10,
                                cols);
        }))
        return;
    // One call card per word.
    if (!trap.step([&] {
            pages = pagesFor(DistinctWords(m_input.entries, m_entryCount, m_listKind).count(),
                             rows, cols);
        }))
        return;
    checkCellRoom(rowHeight, colWidth, pictures);
    // Recorded before drawing, so it holds the planned pages even if a later step ends the method
    // early.
    CallCardPageCount = pages;

    const TextGrid &grid = m_set.FrontGrid;
    for (int k = 0; k < pages; ++k) {
        if (k > 0)
            m_surface.newPage();
        caption(QCoreApplication::translate("lexicard::PageBuilder", "Processing call card page %1 of %2").arg(k + 1).arg(pages));
        m_surface.setHeader(QCoreApplication::translate("CallCards", "Call Cards"));
        if (!trap.step([&] {
                drawLines(cols, rows, colWidth, rowHeight, format::taken(m_format.lineWidths[format::CallLine]));
            }))
            return;
        if (!fillGridPage(trap, grid, k, rows, cols, rowHeight, colWidth, pictures))
            return;
    }
}

QStringList PageBuilder::callListItems() const
{
    QStringList items;
    const int e = m_entryCount;
    const int columns = m_options.bingoCols;
    // Checked by hand because a floating-point division by zero would give infinity, not a
    // failure.
    if (columns == 0)
        fail(failure::DivisionByZero, QCoreApplication::translate("lexicard::PageBuilder", "Division by zero"));
    // Entries per letter: 24 entries in 5 columns give 4.8, so bands of 5 starting at entries 0,
    // 5, 10, 15 and 20.
    const int band = roundEven(double(e) / columns);
    const QString &letters = m_options.headerText;
    // Each word once, under the letter of its first entry.
    const DistinctWords words(m_input.entries, e, m_listKind);
    int p = 0;
    for (int i = 0; i < e; ++i) {
        // The entry count is held apart from the list and may exceed it.
        if (i >= m_input.entries.size())
            fail(failure::SubscriptOutOfRange, QCoreApplication::translate("lexicard::PageBuilder", "Subscript out of range"));
        const QString &word = m_input.entries.at(i).word;
        if (!m_options.headerCheck) {
            if (words.isFirst(i))
                items.append(word);
            continue;
        }
        if (band == 0)
            fail(failure::DivisionByZero, QCoreApplication::translate("lexicard::PageBuilder", "Division by zero"));
        // Counted before repeats are skipped, so a repeated word still uses up its place in the
        // band. Entry 0 always starts a band, which keeps p - 1 from going negative.
        if (i % band == 0)
            ++p;
        if (!words.isFirst(i))
            continue;
        // Rounding down can leave more bands than letters: 12 entries in 5 columns make bands of
        // 2, and entries 10 and 11 get empty brackets.
        const QString letter = p <= letters.size() ? QString(letters.at(p - 1)) : QString();
        items.append(QLatin1Char('(') + letter + QStringLiteral(") ") + word);
    }
    return items;
}

// A letter prefix is part of the compared text, so lettered items group by letter in alphabetical,
// not column, order. Items differing only in case keep their list order.
void PageBuilder::sortCallList(QStringList &items)
{
    std::stable_sort(items.begin(), items.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
}

void PageBuilder::printCallList()
{
    StepTrap trap(QStringLiteral("Preview.PrintCallList"), m_input.failures);
    if (!trap.step([&] { selectFont(format::CallListFont); }))
        return;
    if (!trap.step([&] { setMargins(true); }))
        return;
    QStringList items;
    caption(QCoreApplication::translate("lexicard::PageBuilder", "Processing call list"));
    // All items are made before any is written, so a failure here leaves no partial list.
    if (!trap.step([&] { items = callListItems(); }))
        return;
    sortCallList(items);
    m_surface.setHeader(QCoreApplication::translate("CallCards", "Call List"));
    m_surface.setTextColumns(3);
    for (const QString &item : std::as_const(items))
        m_surface.paragraph(item + QStringLiteral("_____    "));
}

} // namespace lexicard
