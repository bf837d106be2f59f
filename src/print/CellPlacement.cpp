// Text and pictures placed in one cell of a grid, and the free space of bingo cards.
#include "lists/ListFileFormat.h"
#include "print/PageBuilder.h"
#include "print/PrintSurface.h"
#include "print/Rounding.h"

#include "core/StepTrap.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <optional>

namespace lexicard {

namespace {
// Text is never shrunk below this size.
constexpr double SmallestPoints = 6;

// Scripts written without spaces between words: a line may end inside their runs.
bool writtenWithoutSpaces(char32_t c)
{
    if (c < 0x0E00)
        return false;
    if ((c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF))
        return true; // CJK signs and full-width forms
    switch (QChar::script(c)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Bopomofo:
    case QChar::Script_Yi:
    case QChar::Script_Thai:
    case QChar::Script_Lao:
    case QChar::Script_Khmer:
    case QChar::Script_Myanmar:
    case QChar::Script_Tibetan:
        return true;
    default:
        return false;
    }
}

// A word cut where the Unicode line breaking rules let a line end inside it, but only
// next to characters of a script written without spaces: other words stay whole.
QStringList breakablePieces(const QString &word)
{
    bool any = false;
    for (const QChar c : word)
        any = any || c.unicode() >= 0x0E00;
    if (!any)
        return {word};
    QStringList pieces;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, word);
    qsizetype start = 0;
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < word.size();
         at = finder.toNextBoundary()) {
        const char32_t before = word[at - 1].isLowSurrogate() && at >= 2
                                    ? QChar::surrogateToUcs4(word[at - 2], word[at - 1])
                                    : word[at - 1].unicode();
        const char32_t after = word[at].isHighSurrogate() && at + 1 < word.size()
                                   ? QChar::surrogateToUcs4(word[at], word[at + 1])
                                   : word[at].unicode();
        if (!writtenWithoutSpaces(before) && !writtenWithoutSpaces(after))
            continue;
        pieces.append(word.mid(start, at - start));
        start = at;
    }
    pieces.append(word.mid(start));
    return pieces;
}

} // namespace

QStringList PageBuilder::wrapWords(const QString &textString, int available) const
{
    const QString t = trimSpaces(textString) + QLatin1Char(' ');
    QStringList lines{QString()};
    // Words end at each space; the one after the final space is no word.
    const QStringList words = t.split(QLatin1Char(' '));
    for (qsizetype w = 0; w + 1 < words.size(); ++w) {
        const QStringList pieces = breakablePieces(words[w]);
        for (qsizetype p = 0; p < pieces.size(); ++p) {
            // The first piece follows a space; the others go on where the last one ended.
            const QString candidate =
                p == 0 ? lines.last() + QLatin1Char(' ') + pieces[p] : lines.last() + pieces[p];
            if (m_surface.textWidth(candidate) <= available)
                lines.last() = candidate;
            else if (m_shrinkText && trimSpaces(lines.last()).isEmpty())
                lines.last() = pieces[p]; // a word made to fit sits on no empty line
            else
                lines.append(pieces[p]);
        }
    }
    return lines;
}

int PageBuilder::widestLine(const QStringList &lines) const
{
    int widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, m_surface.textWidth(trimSpaces(line)));
    return widest;
}

QStringList PageBuilder::shrinkToFit(const QString &textString, int rowHeight, int colWidth,
                                     int &lineHeight)
{
    const SurfaceFont &base = m_surface.currentFont();
    const QString name = base.name;
    const bool bold = base.bold, italic = base.italic, underline = base.underline;
    const int innerWidth = colWidth - 2 * CellPadding;
    const int innerHeight = rowHeight - 2 * CellPadding;
    QStringList lines = wrapWords(textString, innerWidth);
    // The largest half-point size below the set one that fits, down to the smallest:
    // found by halving the range (a handful of sizes tried, each a font kept, even for
    // a size of 1,638 points), as text grows with its size.
    const int smallest = int(SmallestPoints * 2);
    const int largest = int(std::ceil(base.size * 2 - 1));
    const auto tryHalfPoints = [&](int halfPoints) {
        m_surface.setFont(name, halfPoints / 2.0, bold, italic, underline);
        lines = wrapWords(textString, innerWidth);
        lineHeight = m_surface.textHeight(QStringLiteral("X"));
        return widestLine(lines) <= innerWidth && lines.size() * lineHeight <= innerHeight;
    };
    if (largest >= smallest) {
        int low = smallest - 1, high = largest; // fits at low (or nothing does), not above high
        while (low < high) {
            const int mid = low + (high - low + 1) / 2;
            if (tryHalfPoints(mid))
                low = mid;
            else
                high = mid - 1;
        }
        if (low >= smallest) {
            tryHalfPoints(low);
            return lines;
        }
        tryHalfPoints(smallest);
    }
    // Nothing fits: keep what the cell itself holds, from the first line and from the
    // start of each line, so what shows can still be read.
    const qsizetype rowsThatFit = lineHeight > 0 ? rowHeight / lineHeight : lines.size();
    lines = lines.mid(0, std::min(lines.size(), rowsThatFit));
    for (QString &line : lines) {
        line = trimSpaces(line);
        qsizetype low = 0, high = line.size();
        while (low < high) {
            const qsizetype mid = (low + high + 1) / 2;
            if (m_surface.textWidth(line.left(mid)) <= colWidth)
                low = mid;
            else
                high = mid - 1;
        }
        line.truncate(low);
    }
    return lines;
}

void PageBuilder::noteOverflow(const QString &text, int row, int col)
{
    if (m_overflow.overflowCells++ > 0)
        return;
    m_overflow.overflowPage = m_surface.pageCount();
    m_overflow.overflowRow = row + 1;
    m_overflow.overflowCol = col + 1;
    m_overflow.overflowText = trimSpaces(text);
}

void PageBuilder::placeText(const QString &textString, int row, int col, int rowHeight,
                               int colWidth)
{
    StepTrap trap(QStringLiteral("Preview.PositionText"), m_input.failures);
    const int font = m_surface.fontIndex();
    QStringList lines;
    int lineHeight = 0;
    if (!trap.step([&] {
            lines = wrapWords(textString, colWidth - 2 * CellPadding);
            lineHeight = m_surface.textHeight(QStringLiteral("X"));
            if (trimSpaces(textString).isEmpty())
                return;
            const int blockHeight = int(lines.size()) * lineHeight;
            if (!m_shrinkText) {
                if (widestLine(lines) > colWidth || blockHeight > rowHeight)
                    noteOverflow(textString, row, col);
            } else if (widestLine(lines) > colWidth - 2 * CellPadding ||
                       blockHeight > rowHeight - 2 * CellPadding) {
                lines = shrinkToFit(textString, rowHeight, colWidth, lineHeight);
            }
        })) {
        m_surface.selectFont(font);
        return;
    }
    drawTextBlock(trap, lines, lineHeight, row, col, rowHeight, colWidth);
    // A shrunk cell leaves the builder's font as it was for the next cell.
    m_surface.selectFont(font);
}

void PageBuilder::drawTextBlock(StepTrap &trap, const QStringList &lines, int lineHeight, int row,
                                int col, int rowHeight, int colWidth)
{
    const int cellLeft = m_surface.marginLeft() + col * colWidth;
    const int cellTop = m_surface.marginTop() + GridTop + row * rowHeight;
    const int blockHeight = int(lines.size()) * lineHeight;
    int y = cellTop + roundEven((rowHeight - blockHeight) / 2.0);
    for (const QString &line : lines) {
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

void PageBuilder::placeHeader(const QString &textString, int col, int colWidth)
{
    StepTrap trap(QStringLiteral("Preview.PositionText"), m_input.failures);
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

void PageBuilder::placePicture(int row, int col, int rowHeight, int colWidth)
{
    StepTrap trap(QStringLiteral("Preview.PositionPicture"), m_input.failures);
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
    // A picture list's captions, by picture path, made at the first picture.
    if (m_captions.isEmpty() && m_listKind == PictureListKind) {
        for (const ListEntry &entry : m_input.entries)
            if (!m_captions.contains(entry.definition))
                m_captions.insert(entry.definition, trimSpaces(entry.word));
    }
    m_surface.picture(m_pictures.load(path), path, m_captions.value(path));
}

bool PageBuilder::pictureCell(StepTrap &trap, const QString &path, int row, int col, int rowHeight,
                              int colWidth)
{
    // Loaded twice, as the holder and as the drawing; the build's cache reads it once.
    std::optional<Failure> missing;
    if (!trap.step([&] {
            try {
                loadHolder(path);
            } catch (const Failure &f) {
                missing = f;
            }
        }))
        return false;
    if (missing) {
        if (!missingPictureGoesOn(trap, *missing))
            return false;
        drawPlaceholder(path, row, col, rowHeight, colWidth);
        return true;
    }
    placePicture(row, col, rowHeight, colWidth);
    return trap.step([&] { drawPicture(path); });
}

void PageBuilder::readFreeSpace()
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

void PageBuilder::printFreeSpace(int j, int i, int colWidth, int rowHeight)
{
    const PicturePtr free = freeSpacePicture();
    placePicture(i, j, rowHeight, colWidth, free->naturalSizeTwips(), colWidth - 500,
                 rowHeight - 500);
    m_surface.picture(free, freeSpacePicturePath(), QStringLiteral("FREE"));
}

} // namespace lexicard
