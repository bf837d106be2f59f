// Margins, cell padding, fonts, cell sizes and grid lines of the page builders.
#include "format/FormatSettings.h"
#include "print/PageBuilder.h"
#include "print/PrintSurface.h"
#include "print/Rounding.h"

#include "core/ErrorTrap.h"

namespace lexicard {

PageBuilder::PageBuilder(PrintSurface &surface, const CardSet &set, const CardOptions &options,
                         const BuildInput &input)
    : m_surface(surface), m_set(set), m_options(options), m_input(input),
      m_entryCount(input.entryCount), m_listKind(input.listKind)
{
}

void PageBuilder::caption(const QString &text)
{
    if (m_input.caption)
        m_input.caption(text);
}

void PageBuilder::SetMargins(bool front)
{
    const format::Margins m = format::readMargins();
    const double f = format::unitFactor(m.unit);
    m_surface.setMarginTop(roundEven(m.top * f));
    m_surface.setMarginBottom(roundEven(m.bottom * f));
    // Backs are mirrored: printed on the reverse, each back falls behind its front.
    const int left = roundEven(m.left * f);
    const int right = roundEven(m.right * f);
    m_surface.setMarginLeft(front ? left : right);
    m_surface.setMarginRight(front ? right : left);
}

void PageBuilder::AlignMargins()
{
    ErrorTrap trap(QStringLiteral("Preview.AlignMargins"));
    int s = 0;
    if (!trap.step([&] {
            const format::Alignment a = format::readAlignment();
            s = roundEven(double(a.shift) * format::unitFactor(a.unit));
            if (s != 0 && a.left)
                s = -s;
        }))
        return;
    if (s == 0)
        return;
    const int c = s;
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

void PageBuilder::GetCellPadding()
{
    const format::Padding p = format::readPadding();
    const int padding = roundEven(double(p.amount) * format::unitFactor(p.unit));
    if (padding < -32768 || padding > 32767)
        fail(failure::Overflow, QStringLiteral("Overflow: cell padding %1 twips").arg(padding));
    CellPadding = padding;
}

void PageBuilder::GetFont(int index)
{
    const format::StoredFont f = format::readFont(index);
    m_surface.setFont(f.name, f.size, f.bold, f.italic, f.underline);
}

void PageBuilder::DrawLines(int numCol, int numRow, int colWidth, int rowHeight, int width)
{
    const int left = m_surface.marginLeft();
    const int top = m_surface.marginTop() + GridTop;
    m_surface.setPenWidth(width * m_surface.twipsPerPixel());
    for (int i = 0; i <= numRow; ++i)
        m_surface.line(left, top + i * rowHeight, left + numCol * colWidth, top + i * rowHeight);
    for (int i = 0; i <= numCol; ++i)
        m_surface.line(left + i * colWidth, top, left + i * colWidth, top + numRow * rowHeight);
}

int PageBuilder::cellSize(int available, int count)
{
    if (count == 0)
        fail(failure::DivisionByZero, QStringLiteral("Division by zero"));
    return roundEven(double(available) / count);
}

int PageBuilder::pagesFor(int entries, int rows, int cols)
{
    const long long perPage = static_cast<long long>(rows) * cols;
    if (perPage <= 0)
        fail(failure::DivisionByZero, QStringLiteral("Division by zero"));
    const long long pages = (static_cast<long long>(entries) + perPage - 1) / perPage;
    return int(std::max(1LL, pages));
}

} // namespace lexicard
