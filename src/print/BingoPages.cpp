// Bingo sheets: title, column letters, square cells, entries and the free space.
#include "format/FormatSettings.h"
#include "lists/ListFileFormat.h"
#include "print/GridAccess.h"
#include "print/PageBuilder.h"
#include "print/PrintSurface.h"
#include "print/Rounding.h"

#include "core/StepTrap.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace lexicard {

namespace {
// The preview window's own interface font, in which the title space is measured.
const QString WindowFontName = QStringLiteral("MS Sans Serif");
constexpr double WindowFontPoints = 8.25;
// The card number: small, so it does not compete with the card.
const QString NumberFontName = QStringLiteral("Arial");
constexpr double NumberFontPoints = 8;
} // namespace

void PageBuilder::printCardNumber(int cardNumber)
{
    const int previous = m_surface.fontIndex();
    m_surface.setFont(NumberFontName, NumberFontPoints);
    const QString text = cardNumberText(m_set.number, cardNumber);
    const int height = m_surface.textHeight(text);
    // Inside the bottom margin, under the grid; on the paper even without a margin.
    const int y = std::min(m_surface.pageHeight() - m_surface.marginBottom() + 120,
                           m_surface.pageHeight() - height - 120);
    const int left = m_surface.marginLeft();
    const int width = m_surface.pageWidth() - left - m_surface.marginRight();
    m_surface.setCurrentX(left + (width - m_surface.textWidth(text)) / 2);
    m_surface.setCurrentY(y);
    m_surface.programText(text);
    m_surface.selectFont(previous);
}

int PageBuilder::windowFontTextHeight(const QString &text)
{
    const int previous = m_surface.fontIndex();
    m_surface.setFont(WindowFontName, WindowFontPoints);
    const int height = m_surface.textHeight(text);
    m_surface.selectFont(previous);
    return height;
}

int PageBuilder::bingoCardsPerSheet() const
{
    const int perSheet = m_input.cardsPerSheet ? *m_input.cardsPerSheet : m_format.cardsPerSheet;
    return perSheet == 1 || perSheet == 2 || perSheet == 4 ? perSheet : 0;
}

QList<QMargins> PageBuilder::bingoCardPlaces(int perSheet, const QMargins &page,
                                             int numberSpace) const
{
    if (perSheet < 2)
        return {page};
    // Half an inch between cards, to cut along.
    constexpr int Gap = 720;
    const int width = m_surface.pageWidth() - page.left() - page.right();
    const int height = m_surface.pageHeight() - page.top() - page.bottom();
    // Two cards share the sheet along its longer side; four take a quarter each.
    const int across = perSheet == 4 || width > height ? 2 : 1;
    const int down = perSheet / across;
    const int placeWidth = (width - (across - 1) * Gap) / across;
    const int placeHeight = (height - (down - 1) * Gap) / down;
    QList<QMargins> places;
    for (int r = 0; r < down; ++r) {
        for (int c = 0; c < across; ++c) {
            const int left = page.left() + c * (placeWidth + Gap);
            const int top = page.top() + r * (placeHeight + Gap);
            places << QMargins(left, top, m_surface.pageWidth() - left - placeWidth,
                               m_surface.pageHeight() - top - placeHeight + numberSpace);
        }
    }
    return places;
}

void PageBuilder::printBingo()
{
    StepTrap trap(QStringLiteral("Preview.PrintBingo"), m_input.failures);
    const int rows = m_options.bingoRows;
    const int cols = m_options.bingoCols;
    const int sheets = int(m_set.BingoCards.size());
    const QString title = m_options.title;
    const bool hasTitle = !trimSpaces(title).isEmpty();
    // Letters only when the untrimmed text has one character per column.
    const QString letters = m_options.headerCheck ? m_options.headerText : QString();
    const bool hasLetters = letters.size() == cols;
    const bool pictures = !m_options.printWords && m_listKind == PictureListKind;
    const int perSheet = bingoCardsPerSheet();
    int titleHeight = 0;
    int colWidth = 0;
    int rowHeight = 0;
    m_fontScale = 1.0;

    if (!trap.step([&] { selectFont(format::BingoFont); }))
        return;
    if (!trap.step([&] { setMargins(true); }))
        return;
    m_surface.setTextColumns(1);
    readFreeSpace();

    const auto measureGridTop = [&] {
        titleHeight = windowFontTextHeight(title);
        const int titleSpace = hasTitle ? roundEven(titleHeight + 500.0) : 0;
        const int letterSpace = hasLetters ? m_surface.textHeight(QStringLiteral("X")) + 200 : 0;
        GridTop = titleSpace + letterSpace;
    };
    // The cells of one card between the current margins; square unless `fill`.
    const auto measureCells = [&](bool fill) {
        if (!trap.step([&] {
                colWidth = cellSize(
                    m_surface.pageWidth() - m_surface.marginLeft() - m_surface.marginRight(), cols);
            }))
            return false;
        if (!trap.step([&] {
                // The whole space above the grid comes off, so tall cells never push the
                // grid past the bottom margin (or off the paper with small margins). The
                // measured height of an absent title comes off too.
                const int above = hasTitle ? GridTop : GridTop + titleHeight;
                rowHeight = cellSize(m_surface.pageHeight() - m_surface.marginTop() -
                                         m_surface.marginBottom() - above,
                                     rows);
            }))
            return false;
        if (fill)
            return true;
        if (rowHeight < colWidth)
            colWidth = rowHeight;
        if (colWidth < rowHeight)
            rowHeight = colWidth;
        return true;
    };

    if (!trap.step([&] { measureGridTop(); }))
        return;
    m_surface.setHeader(QString());
    if (!measureCells(false))
        return;
    const QMargins page(m_surface.marginLeft(), m_surface.marginTop(), m_surface.marginRight(),
                        m_surface.marginBottom());
    QList<QMargins> places{page};
    if (perSheet > 0) {
        // The usual square cell is the measure the text grows or shrinks by.
        const double usualCell = std::max(1, colWidth);
        const int numberSpace =
            perSheet >= 2 && m_options.numberCards ? windowFontTextHeight(QStringLiteral("X")) + 240
                                                   : 0;
        places = bingoCardPlaces(perSheet, page, numberSpace);
        const QMargins &first = places.first();
        m_surface.setMarginLeft(first.left());
        m_surface.setMarginTop(first.top());
        m_surface.setMarginRight(first.right());
        m_surface.setMarginBottom(first.bottom());
        if (!measureCells(perSheet == 1))
            return;
        m_fontScale = std::sqrt(double(colWidth) * rowHeight) / usualCell;
        // Measured again in the fonts the card is printed in.
        if (!trap.step([&] {
                selectFont(format::BingoFont);
                measureGridTop();
            }))
            return;
        if (!measureCells(perSheet == 1))
            return;
        // Square cells leave room across: each card, its title and its number centred in
        // its place.
        for (QMargins &place : places) {
            const int extra =
                m_surface.pageWidth() - place.left() - place.right() - cols * colWidth;
            if (extra > 0) {
                place.setLeft(place.left() + extra / 2);
                place.setRight(place.right() + extra - extra / 2);
            }
        }
    }
    checkCellRoom(rowHeight, colWidth, pictures);

    for (int s = 0; s < sheets; ++s) {
        const qsizetype place = s % places.size();
        if (s > 0 && place == 0)
            m_surface.newPage();
        caption(perSheet >= 2
                    ? QCoreApplication::translate("lexicard::PageBuilder", "Processing bingo card %1 of %2").arg(s + 1).arg(sheets)
                    : QCoreApplication::translate("lexicard::PageBuilder", "Processing bingo card sheet %1 of %2").arg(s + 1).arg(sheets));
        m_surface.setMarginLeft(places[place].left());
        m_surface.setMarginTop(places[place].top());
        m_surface.setMarginRight(places[place].right());
        m_surface.setMarginBottom(places[place].bottom());
        m_surface.setCurrentY(m_surface.marginTop());
        if (hasTitle) {
            m_surface.setTextAlign(1);
            m_surface.setCurrentX(m_surface.marginLeft());
            if (!trap.step([&] { selectFont(format::TitleFont); }))
                return;
            m_surface.paragraph(title);
            m_surface.setTextAlign(0);
            if (!trap.step([&] { selectFont(format::BingoFont); }))
                return;
        }
        if (hasLetters) {
            if (!trap.step([&] { selectFont(format::BingoHeaderFont); }))
                return;
            for (int k = 0; k < cols; ++k)
                placeHeader(QString(letters.at(k)), k, colWidth);
            if (!trap.step([&] { selectFont(format::BingoFont); }))
                return;
        }
        if (!trap.step([&] {
                drawLines(cols, rows, colWidth, rowHeight,
                          format::taken(m_format.lineWidths[format::BingoLine]));
            }))
            return;
        const TextGrid &card = m_set.BingoCards[s];
        for (int r = 0; r < rows; ++r) {
            for (int k = 0; k < cols; ++k) {
                if (r == FreeRow && k == FreeCol) {
                    if (!trap.step([&] { printFreeSpace(FreeCol, FreeRow, colWidth, rowHeight); }))
                        return;
                    continue;
                }
                QString text;
                if (!trap.step([&] { text = cellText(card, r, k); }))
                    return;
                if (!pictures) {
                    placeText(text, r, k, rowHeight, colWidth);
                    continue;
                }
                if (!pictureCell(trap, text, r, k, rowHeight, colWidth))
                    return;
            }
        }
        if (m_options.numberCards)
            printCardNumber(s + 1);
    }
    // The call cards and the call list keep the page's own margins and fonts.
    m_fontScale = 1.0;
    m_surface.setMarginLeft(page.left());
    m_surface.setMarginTop(page.top());
    m_surface.setMarginRight(page.right());
    m_surface.setMarginBottom(page.bottom());
}

} // namespace lexicard
