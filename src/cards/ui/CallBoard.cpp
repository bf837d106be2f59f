/*
 * Draws the calls of a bingo game as a grid and marks those already made. setGame collects and
 * sorts the entries, layOut chooses columns, rows and text size for them, and cellRect and
 * paintEvent work from that result, so layOut has to run again when the entries or the window size
 * change. refresh only updates the title and repaints, which is enough after a call. The game is
 * held by plain pointer and read at each paint, so it must stay alive until setGame replaces it.
 */
#include "cards/ui/CallBoard.h"

#include "cards/BingoGame.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace lexicard {

namespace {

constexpr int Gap = 6;       // between cells, in pixels
constexpr int Inset = 6;     // inside a cell, around its text
constexpr int SmallestPixels = 10;
// layOut measures and paintEvent draws with these same flags; if they differed, text that measured
// as fitting could wrap differently and spill out of its cell.
const int Flags = Qt::AlignCenter | Qt::TextWordWrap;

QFont boardFont(const QFont &base, int pixels)
{
    QFont font = base;
    font.setBold(true);
    font.setPixelSize(pixels);
    return font;
}

} // namespace

CallBoard::CallBoard(BingoGame *game, QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("CallBoard"));
    setWindowTitle(tr("Class Board"));
    setAccessibleName(tr("Class board"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(320, 240);
    resize(960, 640);
    // Comes after the resize, so that the first layout measures the starting size.
    setGame(game);
}

void CallBoard::setGame(BingoGame *game)
{
    m_game = game;
    m_entries.clear();
    if (m_game) {
        m_entries = m_game->words.firsts();
        // Alphabetical, so that a called word is easy to find on the board.
        std::stable_sort(m_entries.begin(), m_entries.end(), [this](int a, int b) {
            // Texts that differ only in case count as equal and keep the order firsts() gave them.
            return QString::compare(m_game->callText(a), m_game->callText(b),
                                    Qt::CaseInsensitive) < 0;
        });
    }
    layOut();
    refresh();
}

void CallBoard::refresh()
{
    if (m_game)
        setWindowTitle(tr("Class Board - %1 of %2 called")
                           .arg(m_game->caller.calls().size())
                           .arg(m_entries.size()));
    update();
}

QStringList CallBoard::cellTexts() const
{
    QStringList texts;
    for (int entry : m_entries)
        texts << m_game->callText(entry);
    return texts;
}

// Gives the called texts in board order, not in the order they were called.
QStringList CallBoard::calledTexts() const
{
    QStringList texts;
    if (!m_game)
        return texts;
    const std::vector<int> &calls = m_game->caller.calls();
    for (int entry : m_entries)
        if (std::find(calls.begin(), calls.end(), entry) != calls.end())
            texts << m_game->callText(entry);
    return texts;
}

void CallBoard::layOut()
{
    // The grid whose cells take the largest text that every call fits in.
    const int n = int(m_entries.size());
    // What remains when no grid below fits: one column at the smallest size, where text may be cut
    // or overlap.
    m_cols = 1;
    m_rows = std::max(1, n);
    m_pixelSize = SmallestPixels;
    if (n == 0 || width() <= 0 || height() <= 0)
        return;
    const QStringList texts = cellTexts();
    for (int cols = 1; cols <= std::min(n, 16); ++cols) {
        // Rounded up so that a partly filled last row counts: 24 words in 5 columns give 28 / 5 =
        // 5 rows.
        const int rows = (n + cols - 1) / cols;
        // Each cell carries one gap, with one more at the far edge. A width of 960 in 5 columns
        // gives 954 / 5 = 190, less 6 for the gap and 12 for the insets: 172 pixels for text.
        const int cellW = (width() - Gap) / cols - Gap - 2 * Inset;
        const int cellH = (height() - Gap) / rows - Gap - 2 * Inset;
        if (cellW < SmallestPixels || cellH < SmallestPixels)
            continue;
        int low = SmallestPixels, high = std::min(cellH, 400);
        if (high <= m_pixelSize)
            continue; // cannot beat the best grid so far
        const auto fits = [&](int pixels) {
            const QFontMetrics metrics(boardFont(font(), pixels));
            for (const QString &text : texts) {
                const QRect need = metrics.boundingRect(QRect(0, 0, cellW, cellH), Flags, text);
                // Wrapping breaks only between words, so one long word shows up here as too much
                // width.
                if (need.width() > cellW || need.height() > cellH)
                    return false;
            }
            return true;
        };
        // A grid has to beat the best size by at least a pixel; on a tie the one with fewer
        // columns stays.
        if (!fits(std::max(low, m_pixelSize + 1)))
            continue;
        low = std::max(low, m_pixelSize + 1);
        // Binary search in which low is a size known to fit. Rounding mid up keeps it moving: from
        // 20 and 21, rounding down would give 20 again and never end.
        while (low < high) {
            const int mid = (low + high + 1) / 2;
            if (fits(mid))
                low = mid;
            else
                high = mid - 1;
        }
        m_pixelSize = low;
        m_cols = cols;
        m_rows = rows;
    }
}

QRect CallBoard::cellRect(int index) const
{
    // The same sums as in layOut, without the insets. With 5 columns, index 7 falls in column 2 of
    // row 1, both counted from 0.
    const int cellW = (width() - Gap) / m_cols - Gap;
    const int cellH = (height() - Gap) / m_rows - Gap;
    // Read in the interface's direction: right to left, the first word stands top right.
    return QStyle::visualRect(layoutDirection(), rect(),
                              QRect(Gap + index % m_cols * (cellW + Gap),
                                    Gap + index / m_cols * (cellH + Gap), cellW, cellH));
}

void CallBoard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0xff, 0xff, 0xff));
    if (!m_game || m_entries.empty())
        return;
    const std::vector<int> &calls = m_game->caller.calls();
    const int last = calls.empty() ? -1 : calls.back();
    p.setFont(boardFont(font(), m_pixelSize));
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const int entry = m_entries[i];
        const QRect cell = cellRect(int(i));
        const bool called = std::find(calls.begin(), calls.end(), entry) != calls.end();
        // Called: white on dark blue, the last call on orange; not yet: grey on white.
        QColor fill(0xf4, 0xf4, 0xf4), ink(0x9a, 0x9a, 0x9a);
        // Tested before `called`, because the last call is also among the calls and would
        // otherwise turn blue.
        if (entry == last)
            fill = QColor(0xd9, 0x5f, 0x02), ink = Qt::white;
        else if (called)
            fill = QColor(0x1f, 0x3a, 0x93), ink = Qt::white;
        p.fillRect(cell, fill);
        p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
        // A one-pixel outline drawn by drawRect reaches one pixel past the rectangle's right and
        // bottom, so it is shrunk to stay inside the cell.
        p.drawRect(cell.adjusted(0, 0, -1, -1));
        p.setPen(ink);
        p.drawText(cell.adjusted(Inset, Inset, -Inset, -Inset), Flags, m_game->callText(entry));
    }
}

void CallBoard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void CallBoard::toggleFullScreen()
{
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

void CallBoard::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_F11:
        toggleFullScreen();
        return;
    case Qt::Key_Escape:
        if (isFullScreen())
            toggleFullScreen();
        else
            close();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace lexicard
