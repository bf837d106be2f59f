#pragma once

#include <QList>
#include <QString>

#include <functional>

class QIODevice;

namespace lexicard {

class PrintSurface;

// Writes recorded pages as PDF without a painter: texts as the glyphs the surface
// shapes, from face subsets HarfBuzz makes (TrueType or CFF outlines as they are),
// each cluster reading back as the characters that made it, so the text can be
// searched and copied; lines as paths, bitmaps as images, each page's drawing
// compressed. Qt's PDF engine shapes every text again and compresses each page
// through fresh buffers; this is several times faster on a document of thousands of pages.
enum class RecordedPdf {
    Written,
    Stopped,        // `beforePage` answered false
    // A face that is not OpenType (Type 1): Qt's PDF engine draws the document.
    NeedsPdfEngine,
};

// Whether the pages hold only what this writer draws: metafiles and SVG pictures go
// through Qt's PDF engine, which keeps them as vectors.
bool recordedPdfDraws(const PrintSurface &surface, const QList<int> &pages);

// `pages` (1-based; 0 is a blank page) into `out`, `title` in the document info.
// `beforePage` is asked before each page; false stops the work there.
RecordedPdf writeRecordedPdf(const PrintSurface &surface, QIODevice &out, const QString &title,
                             const QList<int> &pages, const std::function<bool()> &beforePage);

} // namespace lexicard
