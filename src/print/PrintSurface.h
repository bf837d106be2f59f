#pragma once

#include <QSize>

class QPainter;

namespace lexicard {

// Records a document as pages of drawing items in twips, and paints any recorded
// page on any QPainter. The recording side (fonts, margins, text, paragraphs, lines,
// pictures) is what the page builders use; the preview and the print job use only
// the reading side below.
class PrintSurface
{
public:
    // --- reading side (stable: the preview window and print job rely on it) ---
    int pageCount() const;
    QSize pageSizeTwips() const; // width and height of every page, in twips
    // Paints page `index` (0-based) with its top-left at the painter's origin,
    // `scale` device units per twip.
    void renderPage(QPainter &painter, int index, double scale) const;
};

} // namespace lexicard
