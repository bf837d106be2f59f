// Text and pictures placed in one cell of a grid, and the free space of bingo cards.
#include "lists/ListFileFormat.h"
#include "print/PageBuilder.h"
#include "print/PrintSurface.h"
#include "print/Rounding.h"

#include "core/ErrorTrap.h"

namespace lexicard {

void PageBuilder::PositionText(const QString &textString, int row, int col, int rowHeight,
                               int colWidth)
{
    ErrorTrap trap(QStringLiteral("Preview.PositionText"));
    QStringList lines;
    int lineHeight = 0;
    if (!trap.step([&] {
            const QString t = trimSpaces(textString) + QLatin1Char(' ');
            const int available = colWidth - 2 * CellPadding;
            lines.append(QString());
            // Words end at each space; the one after the final space is no word.
            const QStringList words = t.split(QLatin1Char(' '));
            for (qsizetype w = 0; w + 1 < words.size(); ++w) {
                const QString candidate = lines.last() + QLatin1Char(' ') + words[w];
                if (m_surface.textWidth(candidate) <= available)
                    lines.last() = candidate;
                else
                    lines.append(words[w]);
            }
            lineHeight = m_surface.textHeight(QStringLiteral("X"));
        }))
        return;

    const int cellLeft = m_surface.marginLeft() + col * colWidth;
    const int cellTop = m_surface.marginTop() + GridTop + row * rowHeight;
    const int blockHeight = int(lines.size()) * lineHeight;
    int y = cellTop + roundEven((rowHeight - blockHeight) / 2.0);
    for (const QString &line : std::as_const(lines)) {
        if (!trap.step([&] {
                // Centred as built: the first line keeps its leading space in the measure.
                const int x = cellLeft + roundEven((colWidth - m_surface.textWidth(line)) / 2.0);
                m_surface.setCurrentX(x);
                m_surface.setCurrentY(y);
                m_surface.text(trimSpaces(line));
                y += lineHeight;
            }))
            return;
    }
}

void PageBuilder::PositionHeader(const QString &textString, int col, int colWidth)
{
    ErrorTrap trap(QStringLiteral("Preview.PositionText"));
    trap.step([&] {
        const QString t = trimSpaces(textString);
        const int x = m_surface.marginLeft() + col * colWidth +
                      roundEven((colWidth - m_surface.textWidth(t)) / 2.0);
        m_surface.setCurrentX(x);
        m_surface.text(t);
    });
}

void PageBuilder::placePicture(int row, int col, int rowHeight, int colWidth, QSize natural,
                               int innerWidth, int innerHeight)
{
    const double w = natural.width();
    const double h = natural.height();
    double d = w;
    double e = h;
    if (w > innerWidth || h > innerHeight) {
        // Which side limits is decided on the whole cell, not the padded one.
        if (w / colWidth > h / rowHeight) {
            d = innerWidth;
            e = h * innerWidth / w;
        } else {
            e = innerHeight;
            d = w * innerHeight / h;
        }
    }
    const double left = m_surface.marginLeft() + double(col) * colWidth + (colWidth - d) / 2;
    const double top =
        m_surface.marginTop() + double(row) * rowHeight + (rowHeight - e) / 2 + GridTop;
    // Rounded once per edge and size, so a picture keeps its drawn size exactly.
    const int l = roundEven(left);
    const int t = roundEven(top);
    m_surface.setPictureRect(l, t, l + roundEven(d), t + roundEven(e));
}

void PageBuilder::PositionPicture(int row, int col, int rowHeight, int colWidth)
{
    ErrorTrap trap(QStringLiteral("Preview.PositionPicture"));
    trap.step([&] {
        placePicture(row, col, rowHeight, colWidth, m_holder, colWidth - 2 * CellPadding,
                     rowHeight - 2 * CellPadding);
    });
}

void PageBuilder::loadHolder(const QString &path)
{
    m_holder = m_pictures.load(path)->naturalSizeTwips();
}

void PageBuilder::drawPicture(const QString &path)
{
    m_surface.picture(m_pictures.load(path), path);
}

bool PageBuilder::pictureCell(ErrorTrap &trap, const QString &path, int row, int col,
                              int rowHeight, int colWidth)
{
    // Loaded twice, as the holder and as the drawing; the build's cache reads it once.
    if (!trap.step([&] { loadHolder(path); }))
        return false;
    PositionPicture(row, col, rowHeight, colWidth);
    return trap.step([&] { drawPicture(path); });
}

void PageBuilder::GetFreeSpace()
{
    const int rows = m_options.bingoRows;
    const int cols = m_options.bingoCols;
    if (m_options.freeSpace && rows % 2 != 0 && cols % 2 != 0) {
        FreeCol = cols / 2;
        FreeRow = rows / 2;
    } else {
        FreeCol = -1;
        FreeRow = -1;
    }
}

void PageBuilder::PrintFreeSpace(int j, int i, int colWidth, int rowHeight)
{
    const PicturePtr free = freeSpacePicture();
    placePicture(i, j, rowHeight, colWidth, free->naturalSizeTwips(), colWidth - 500,
                 rowHeight - 500);
    m_surface.picture(free, freeSpacePicturePath());
}

} // namespace lexicard
