#pragma once

#include "print/DocumentBuilder.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <functional>

#include <functional>

namespace lexicard {

class PrintSurface;

// Files made from a recorded document. Each fails with a Failure (number and a
// description naming the file) and never leaves a half-written file behind.

// Pages first to last (1-based, inclusive) as one PDF: vector drawing, fonts
// embedded, `title` as the document title.
void writePdf(const PrintSurface &surface, const QString &path, const QString &title, int first,
              int last);
// The whole document.
void writePdf(const PrintSurface &surface, const QString &path, const QString &title);
// Told before each page is drawn (pages done so far, pages in all); answering false
// stops the PDF and leaves no file. Returns false when stopped that way.
using PdfProgress = std::function<bool(int done, int total)>;
bool writePdf(const PrintSurface &surface, const QString &path, const QString &title, int first,
              int last, const PdfProgress &progress);

// Asked before each page is drawn; false stops the work there.
using PageGate = std::function<bool()>;
// `pages` (1-based; 0 is a blank page) in that order. False when `beforePage` stopped
// it: then no file is written.
bool writePdf(const PrintSurface &surface, const QString &path, const QString &title,
              const QList<int> &pages, const PageGate &beforePage);

// The pages `first` to `last`, fronts up to `backsFrom` and backs from it on, sheet by
// sheet: front 1, back 1, front 2, ... so that a two-sided print puts each back behind
// its front. A front without its back gets a blank back (0) when another front follows.
QList<int> sheetBySheetOrder(int first, int backsFrom, int last);
// The pages of a whole document as one file: a flash card set's sheet by sheet, any
// other in the order built.
QList<int> documentPageOrder(const BuildResult &document, bool flash);

// One PNG per page, "page-001.png", ... in `directory` (made if missing), at `dpi`.
void writePngs(const PrintSurface &surface, const QString &directory, int dpi = 96);
// One page as an image at `dpi`.
QImage renderPageImage(const PrintSurface &surface, int index, int dpi);

// Called once at start-up. Qt's PDF engine takes two 10 MB buffers for every page it
// compresses; with glibc's default thresholds each one is fresh memory from the kernel,
// given back at once (measured: more than half of a 2,622-page PDF). Keeping them in
// the heap costs about 20 MB once.
void keepLargeBuffersInHeap();

// The "document" section of lexicard-render's JSON: page size, the counts of the
// build and every page's header and items, in twips from the page's top left.
QJsonObject documentJson(const PrintSurface &surface, const BuildResult &result);

} // namespace lexicard
