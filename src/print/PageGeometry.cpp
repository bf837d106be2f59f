// Margins, cell padding, fonts, cell sizes and grid lines of the page builders.
#include "format/FormatSettings.h"
#include "print/PageBuilder.h"
#include "print/PrintSurface.h"
#include "print/Rounding.h"

#include "core/StepTrap.h"

#include <QCoreApplication>
#include <cmath>

namespace lexicard {

// The page format is settled here: one handed in with the input wins, and the stored one is read
// when there is none.
PageBuilder::PageBuilder(PrintSurface &surface, const CardSet &set, const CardOptions &options,
                         const BuildInput &input)
    : m_surface(surface), m_set(set), m_options(options), m_input(input),
      m_entryCount(input.entryCount), m_listKind(input.listKind), m_pictures(input.listPath),
      m_format(input.pageFormat ? *input.pageFormat : format::readPageFormat())
{
}

void PageBuilder::caption(const QString &text)
{
    if (m_input.caption)
        m_input.caption(text);
}

namespace {

// No page is larger than this many twips on a side (the 16-bit range the layout has
// always had).
constexpr double MaxLayoutTwips = 32767;

QString unitName(int unit)
{
    // Every value but 1 reads as inches, so a further unit would need its own name here.
    return unit == 1 ? QCoreApplication::translate("lexicard::PageBuilder", "cm")
                     : QCoreApplication::translate("lexicard::PageBuilder", "inches");
}

} // namespace

// Turns a stored length into twips, or fails with the given message, whose %1 is the value and %2
// the unit's name.
int PageBuilder::twipsOf(double value, int unit, const char *tooLarge)
{
    // Checked before the conversion: a huge stored number must not wrap around.
    const double twips = value * format::unitFactor(unit);
    // Written as a negated <= so that a NaN, for which each comparison is false, fails too. The
    // size counts without its sign: -40000 twips is refused like 40000, while exactly 32767
    // passes.
    if (!(std::fabs(twips) <= MaxLayoutTwips))
        fail(failure::Overflow, QCoreApplication::translate("lexicard::PageBuilder", tooLarge)
                                    .arg(value)
                                    .arg(unitName(unit)));
    return roundEven(twips);
}

// Three sources in falling rank: margins given with the input, margins worked out from a card
// size, margins of the page format. The first two are returned as they are; the last go through
// the range check of twipsOf.
QMargins PageBuilder::marginTwips() const
{
    if (m_input.marginsTwips)
        return *m_input.marginsTwips;
    // A card size is kept, not the margins it gave on the paper it was chosen for: the
    // cards keep their size on whatever paper this build is for.
    if (m_options.flash && m_format.cardSize) {
        // When no layout comes back for this paper and this number of rows and columns, control
        // falls through to the format's own margins.
        if (const auto layout = format::cardLayout(
                QSize(m_surface.pageWidth(), m_surface.pageHeight()), *m_format.cardSize,
                m_options.flashRows, m_options.flashCols))
            return QMargins(layout->left, layout->top, layout->right, layout->bottom);
    }
    const format::Margins m = format::taken(m_format.margins);
    // QMargins takes left, top, right, bottom; the order of these four calls must follow that.
    return QMargins(
        twipsOf(m.left, m.unit, QT_TRANSLATE_NOOP("lexicard::PageBuilder", "Overflow: the left margin of %1 %2 is larger than any page")),
        twipsOf(m.top, m.unit, QT_TRANSLATE_NOOP("lexicard::PageBuilder", "Overflow: the top margin of %1 %2 is larger than any page")),
        twipsOf(m.right, m.unit, QT_TRANSLATE_NOOP("lexicard::PageBuilder", "Overflow: the right margin of %1 %2 is larger than any page")),
        twipsOf(m.bottom, m.unit, QT_TRANSLATE_NOOP("lexicard::PageBuilder", "Overflow: the bottom margin of %1 %2 is larger than any page")));
}

// Tests the margins marginTwips settles on, which may come from the input or a card size, but
// words the message in the unit of the page format.
void PageBuilder::checkPrintableArea()
{
    const format::Margins m = format::taken(m_format.margins);
    const QMargins margins = marginTwips();
    const int top = margins.top();
    const int bottom = margins.bottom();
    const int left = margins.left();
    const int right = margins.right();
    const double f = format::unitFactor(m.unit);
    // Twips back to the user's unit, with four significant digits.
    const auto shown = [&](double twips) { return QString::number(twips / f, 'g', 4); };
    const int width = m_surface.pageWidth();
    const int height = m_surface.pageHeight();
    // Margins that just meet are refused too: 6120 + 6120 on a page 12240 twips wide leaves
    // nothing, 6120 + 6119 still passes with one twip.
    if (left + right >= width)
        fail(failure::InvalidPropertyValue,
             QCoreApplication::translate("lexicard::PageBuilder", "Invalid property value: the left and right margins (%1 %3 together) "
                            "leave no room on a page %2 %3 wide. Make them smaller in the "
                            "Format dialog.")
                 .arg(shown(left + right), shown(width), unitName(m.unit)));
    if (top + bottom >= height)
        fail(failure::InvalidPropertyValue,
             QCoreApplication::translate("lexicard::PageBuilder", "Invalid property value: the top and bottom margins (%1 %3 together) "
                            "leave no room on a page %2 %3 high. Make them smaller in the "
                            "Format dialog.")
                 .arg(shown(top + bottom), shown(height), unitName(m.unit)));
}

// Needs CellPadding, so readCellPadding has to come first. Equality passes: a padding of 100 in a
// column of 200 leaves a width of zero and is accepted, 101 is refused. The height counts against
// the padding for pictures alone.
void PageBuilder::checkCellRoom(int rowHeight, int colWidth, bool pictures)
{
    // The padding goes on both sides of a cell, across for text, all round for
    // pictures; beyond that nothing fits in it.
    if (colWidth < 0 || rowHeight < 0 || 2 * CellPadding > colWidth ||
        (pictures && 2 * CellPadding > rowHeight))
        fail(failure::InvalidPropertyValue,
             QCoreApplication::translate("lexicard::PageBuilder", "Invalid property value: a cell padding of %1 twips leaves no room in "
                            "cells of %2 × %3 twips. Make the padding smaller in the Format "
                            "dialog, or use fewer rows or columns.")
                 .arg(CellPadding)
                 .arg(colWidth)
                 .arg(rowHeight));
}

// Sets all four margins afresh from marginTwips, which drops any shift alignMargins has made; the
// shift therefore has to follow this call.
void PageBuilder::setMargins(bool front)
{
    const QMargins m = marginTwips();
    m_surface.setMarginTop(m.top());
    m_surface.setMarginBottom(m.bottom());
    // Backs are mirrored: printed on the reverse, each back falls behind its front.
    const int left = m.left();
    const int right = m.right();
    // With 1440 left and 720 right, a front gets 1440 and 720, a back 720 and 1440.
    m_surface.setMarginLeft(front ? left : right);
    m_surface.setMarginRight(front ? right : left);
}

// Moves the printed area sideways by changing the margins the surface has now. Calling it twice
// without setMargins in between shifts twice.
void PageBuilder::alignMargins()
{
    StepTrap trap(QStringLiteral("Preview.AlignMargins"), m_input.failures);
    int s = 0;
    // The shift is worked out inside the trap, since twipsOf can fail; when the step reports
    // false, the margins stay as they were.
    if (!trap.step([&] {
            const format::Alignment a = format::taken(m_format.alignment);
            s = twipsOf(a.shift, a.unit,
                        QT_TRANSLATE_NOOP("lexicard::PageBuilder", "Overflow: the front side shift of %1 %2 is larger than any page"));
            // From here on a positive shift means to the right and a negative one to the left.
            if (s != 0 && a.left)
                s = -s;
        }))
        return;
    if (s == 0)
        return;
    const int c = s;
    // What one margin loses the other gains, so the width between them stays: a shift of 100 turns
    // 720 and 720 into 820 left and 620 right. A margin stops at 0, though: a shift of 800 gives
    // 1520 and 0, and the width shrinks by 80.
    if (!trap.step([&] {
            const int right = m_surface.marginRight() - c;
            m_surface.setMarginRight(right <= 0 ? 0 : right);
        }))
        return;
    trap.step([&] {
        const int left = m_surface.marginLeft() + c;
        m_surface.setMarginLeft(left <= 0 ? 0 : left);
    });
}

// Fills the value checkCellRoom measures against.
void PageBuilder::readCellPadding()
{
    const format::Padding p = format::taken(m_format.padding);
    CellPadding = twipsOf(p.amount, p.unit,
                          QT_TRANSLATE_NOOP("lexicard::PageBuilder", "Overflow: the cell padding of %1 %2 is larger than any page"));
}

void PageBuilder::selectFont(int index)
{
    const format::StoredFont f = format::taken(m_format.fonts.at(std::size_t(index)));
    m_surface.setFont(f.name, f.size, f.bold, f.italic, f.underline);
    // The scale works on the size the surface reports after the first setFont. As that call starts
    // from the stored size again, repeated selections do not compound. The result never falls
    // below 4: size 10 at a scale of 0.3 gives 4, not 3. At a scale of exactly 1 this floor does
    // not apply.
    if (m_fontScale != 1.0) {
        const SurfaceFont c = m_surface.currentFont();
        m_surface.setFont(c.name, std::max(4.0, c.size * m_fontScale), c.bold, c.italic,
                          c.underline);
    }
}

// The loops run to the count inclusive, to close the grid on its far sides: 4 rows of 3 columns
// take 5 lines across and 4 down. The width is given in pixels and turned into twips for the pen.
void PageBuilder::drawLines(int numCol, int numRow, int colWidth, int rowHeight, int width)
{
    const int left = m_surface.marginLeft();
    const int top = m_surface.marginTop() + GridTop;
    m_surface.setPenWidth(width * m_surface.twipsPerPixel());
    for (int i = 0; i <= numRow; ++i)
        m_surface.line(left, top + i * rowHeight, left + numCol * colWidth, top + i * rowHeight);
    for (int i = 0; i <= numCol; ++i)
        m_surface.line(left + i * colWidth, top, left + i * colWidth, top + numRow * rowHeight);
}

void PageBuilder::drawCropMarks(int numCol, int numRow, int colWidth, int rowHeight)
{
    // 2 mm clear of the grid, 5 mm long: a trimmer's blade finds them, the cards keep
    // none of them.
    constexpr int Gap = 113;
    // Both in twips: 2 mm × 1440 / 25.4 is 113.4 and 5 mm × 1440 / 25.4 is 283.5, cut to whole
    // numbers.
    constexpr int Length = 283;
    const int left = m_surface.marginLeft();
    const int top = m_surface.marginTop() + GridTop;
    const int right = left + numCol * colWidth;
    const int bottom = top + numRow * rowHeight;
    const int width = m_surface.pageWidth();
    const int height = m_surface.pageHeight();
    // The direction is read from the order of the two positions, so one helper serves marks
    // towards 0 and marks towards the far edge.
    const auto span = [](int from, int towards, int limit) {
        // From `from` outwards by Length, cut at the paper's edge `limit`.
        return towards < from ? std::max(limit, towards) : std::min(limit, towards);
    };
    m_surface.setPenWidth(m_surface.twipsPerPixel());
    for (int i = 0; i <= numCol; ++i) {
        const int x = left + i * colWidth;
        // With the grid's top at 300 the mark starts at 187 and would end at -96; span cuts it at
        // 0. With the top at 113 or less there is no paper beyond the gap and the mark is left
        // out.
        if (top - Gap > 0)
            m_surface.line(x, top - Gap, x, span(top - Gap, top - Gap - Length, 0));
        if (bottom + Gap < height)
            m_surface.line(x, bottom + Gap, x, span(bottom + Gap, bottom + Gap + Length, height));
    }
    for (int j = 0; j <= numRow; ++j) {
        const int y = top + j * rowHeight;
        if (left - Gap > 0)
            m_surface.line(left - Gap, y, span(left - Gap, left - Gap - Length, 0), y);
        if (right + Gap < width)
            m_surface.line(right + Gap, y, span(right + Gap, right + Gap + Length, width), y);
    }
}

int PageBuilder::cellSize(int available, int count)
{
    // Has to come before the division: in double, dividing by zero gives an infinity or NaN, which
    // has no int value.
    if (count == 0)
        fail(failure::DivisionByZero, QCoreApplication::translate("lexicard::PageBuilder", "Division by zero"));
    // The size is a whole number of twips, so the cells together can miss the space by a little:
    // 10001 over 3 is 3333.67, and no whole size times 3 makes 10001.
    return roundEven(double(available) / count);
}

// Pages needed, rounded up, and at least one. With 3 × 4 cells, 24 entries give (24 + 11) / 12 = 2
// pages and 25 give 36 / 12 = 3; no entries give 0, raised to 1.
int PageBuilder::pagesFor(int entries, int rows, int cols)
{
    // Widened before multiplying, so that neither this product nor the sum below overflows an int.
    const long long perPage = static_cast<long long>(rows) * cols;
    if (perPage <= 0)
        fail(failure::DivisionByZero, QCoreApplication::translate("lexicard::PageBuilder", "Division by zero"));
    const long long pages = (static_cast<long long>(entries) + perPage - 1) / perPage;
    return int(std::max(1LL, pages));
}

} // namespace lexicard
