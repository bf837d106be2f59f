/*
 * Puts a recorded print surface out as a PDF, as numbered PNG pictures or as a JSON object. The
 * PDF calls end in the overload that takes a page list; it tries the program's own writer first
 * and turns to Qt's PDF engine for what that writer does not draw. Page lists count from 1, with 0
 * for a blank page, while the surface itself counts from 0. The files are written through
 * QSaveFile, so a failed or stopped save leaves the file already at that name as it was.
 */
#include "output/Output.h"

#include "core/Failure.h"
#include "core/FileAccess.h"
#include "output/PdfDocumentWriter.h"
#include "print/PrintSurface.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#include <QCoreApplication>
#endif

namespace lexicard {

namespace {

constexpr int TwipsPerInch = 1440;
constexpr int MaxDpi = 1200;

// Does not return, so callers need no branch of their own after a failure.
[[noreturn]] void cannotWrite(const QString &path, const QString &why)
{
    fail(failure::PathFileAccessError,
         QCoreApplication::translate("lexicard::Output", "Path/File access error: %1 (%2)").arg(path, why));
}

// The file is made beside its name and renamed over it; a link at the name would
// have the save follow it and replace the file it points at.
void refuseLinkAtName(const QString &path)
{
    if (const auto why = linkAtName(path))
        cannotWrite(path, *why);
}

} // namespace

// Takes effect for later allocations, so main calls it before anything large is made. Blocks below
// 32 MiB then come from the heap, and freed memory at its top goes back to the system only beyond
// 64 MiB. A page picture of 1700 x 2200 pixels at 4 bytes each, about 15 MB, stays in the heap.
void keepLargeBuffersInHeap()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}

// An empty progress makes an empty gate, so there is no callback to stop the writing and the
// result can be dropped.
void writePdf(const PrintSurface &surface, const QString &path, const QString &title, int first,
              int last)
{
    writePdf(surface, path, title, first, last, PdfProgress());
}

bool writePdf(const PrintSurface &surface, const QString &path, const QString &title, int first,
              int last, const PdfProgress &progress)
{
    // The range is cut to the pages that exist: 0 to 99 of a 5-page document becomes 1 to 5. A
    // surface without pages leaves last at 0, below first, and fails.
    first = std::max(first, 1);
    last = std::min(last, surface.pageCount());
    if (first > last)
        fail(failure::InvalidProcedureCall,
             QCoreApplication::translate("lexicard::Output", "Invalid procedure call: no pages %1 to %2 in the document")
                 .arg(first)
                 .arg(last));
    QList<int> pages;
    for (int page = first; page <= last; ++page)
        pages << page;
    const int total = int(pages.size());
    int done = 0;
    // Reports the pages finished so far, ahead of the next one: three pages give (0, 3), (1, 3)
    // and (2, 3). An answer of false stops the writing.
    const PageGate gate =
        progress ? PageGate([&] { return progress(done++, total); }) : PageGate();
    if (!writePdf(surface, path, title, pages, gate))
        return false;
    // The file is already in place, so the answer to this last call is not looked at.
    if (progress)
        progress(total, total);
    return true;
}

namespace {

// Qt's PDF engine draws what our own writer does not: metafiles and SVG (as vectors)
// and faces without OpenType outlines.
bool writeWithPdfEngine(const PrintSurface &surface, const QString &path, const QString &title,
                        const QList<int> &pages, const PageGate &beforePage)
{
    refuseLinkAtName(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        cannotWrite(path, writeFailureReason(file));
    {
        // The inner block ends the writer before the commit, so all it has to write is in the file
        // by then.
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Lexicard"));
        // One device unit per twip: the recorded coordinates need no scaling.
        writer.setResolution(TwipsPerInch);
        const QSize twips = surface.pageSizeTwips();
        // A point is 20 twips: 12240 x 15840 becomes 612 x 792. Portrait keeps the size as given,
        // so a wide page stays wide.
        const QPageSize size(QSizeF(twips.width() / 20.0, twips.height() / 20.0), QPageSize::Point,
                             QString(), QPageSize::FuzzyMatch);
        writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&writer))
            cannotWrite(path, QCoreApplication::translate("lexicard::Output", "the PDF could not be started"));
        // Read back from the writer, so drawing stays in size whatever resolution it took; 1 when
        // it took the one set above.
        const double scale = writer.logicalDpiX() / double(TwipsPerInch);
        for (qsizetype i = 0; i < pages.size(); ++i) {
            if (beforePage && !beforePage()) {
                // The painter has to let go of the writer before both are dropped; cancelling
                // keeps the unfinished file from replacing the old one.
                painter.end();
                file.cancelWriting();
                return false;
            }
            // The writer starts with a page open; a new one before the first would leave an empty
            // sheet in front.
            if (i > 0)
                writer.newPage();
            // A 0 draws nothing, which leaves the new page blank.
            if (pages[i] > 0)
                surface.renderPage(painter, pages[i] - 1, scale);
        }
        painter.end();
    }
    if (!file.commit())
        cannotWrite(path, writeFailureReason(file));
    return true;
}

} // namespace

bool writePdf(const PrintSurface &surface, const QString &path, const QString &title,
              const QList<int> &pages, const PageGate &beforePage)
{
    // The whole list is checked before a file is opened, so a wrong number costs no half-written
    // output.
    for (int page : pages)
        if (page < 0 || page > surface.pageCount())
            fail(failure::InvalidProcedureCall,
                 QCoreApplication::translate("lexicard::Output", "Invalid procedure call: no page %1 in the document").arg(page));
    int approved = 0; // pages `beforePage` let through already
    if (recordedPdfDraws(surface, pages)) {
        refuseLinkAtName(path);
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            cannotWrite(path, writeFailureReason(file));
        // Counts what beforePage let through, in case the pages have to be drawn a second time.
        const auto gate = [&] {
            if (beforePage && !beforePage())
                return false;
            ++approved;
            return true;
        };
        switch (writeRecordedPdf(surface, file, title, pages, gate)) {
        case RecordedPdf::Written:
            if (!file.commit())
                cannotWrite(path, writeFailureReason(file));
            return true;
        case RecordedPdf::Stopped:
            file.cancelWriting();
            return false;
        // This can still happen after recordedPdfDraws agreed. The half-written file is dropped,
        // and it is closed with this block before the second attempt opens the same name.
        case RecordedPdf::NeedsPdfEngine:
            file.cancelWriting();
            break;
        }
    }
    // Started again from the first page: the pages let through are not asked again.
    return writeWithPdfEngine(surface, path, title, pages, [&] {
        // If three pages were let through before the change of writer, the first three are waved
        // on here and beforePage is next asked about the fourth. Progress therefore does not count
        // a page twice.
        if (approved > 0) {
            --approved;
            return true;
        }
        return !beforePage || beforePage();
    });
}

// Pairs each front with its back for printing on both sides. Fronts run from `first` to backsFrom
// - 1, backs from backsFrom to `last`: with 1, 4 and 5 the order is 1, 4, 2, 5, 3.
QList<int> sheetBySheetOrder(int first, int backsFrom, int last)
{
    QList<int> pages;
    // A backsFrom outside the range makes all pages backs or all fronts. `first` may be at most
    // last + 1, or the clamp has no valid range.
    const int fronts = std::clamp(backsFrom, first, last + 1) - first;
    const int backs = last - (first + fronts) + 1;
    for (int k = 0; k < std::max(fronts, backs); ++k) {
        // With more backs than fronts, a blank front keeps the later backs on the right side: 1, 2
        // and 3 give 1, 2, 0, 3. A missing back is blank as well, except on the last sheet, where
        // no page follows that it could shift.
        pages << (k < fronts ? first + k : 0);
        if (k < backs)
            pages << first + fronts + k;
        else if (k + 1 < fronts)
            pages << 0;
    }
    return pages;
}

QList<int> documentPageOrder(const BuildResult &document, bool flash)
{
    // Backs exist only when the fronts are fewer than the pages; with equal counts the plain order
    // is right.
    if (flash && document.FrontPageCount > 0 && document.FrontPageCount < document.pageCount)
        return sheetBySheetOrder(1, document.FrontPageCount + 1, document.pageCount);
    QList<int> pages;
    for (int page = 1; page <= document.pageCount; ++page)
        pages << page;
    return pages;
}

void writePdf(const PrintSurface &surface, const QString &path, const QString &title)
{
    writePdf(surface, path, title, 1, surface.pageCount());
}

namespace {

// Multiplied in 64 bits, since at 1200 dpi an int would overflow above about 1.79 million twips.
// 12240 twips at 300 dpi give 2550 pixels; a tiny page still gets one pixel.
QSize pagePixels(const PrintSurface &surface, int dpi)
{
    const QSize twips = surface.pageSizeTwips();
    return QSize(int(std::max<qint64>(1, qint64(twips.width()) * dpi / TwipsPerInch)),
                 int(std::max<qint64>(1, qint64(twips.height()) * dpi / TwipsPerInch)));
}

// A page picture larger than this (a Letter or A4 page at 1,200 dpi fits) takes
// gigabytes and half a minute a page: it is refused before any is drawn.
constexpr qint64 MaxPagePixels = 150'000'000;

// A Letter page at 1200 dpi has 10200 x 13200, about 135 million pixels, and passes; 11 x 17
// inches at 1200 dpi has about 269 million and fails.
void refuseHugePages(const PrintSurface &surface, int dpi)
{
    const QSize pixels = pagePixels(surface, dpi);
    if (qint64(pixels.width()) * pixels.height() > MaxPagePixels)
        fail(failure::Overflow,
             QCoreApplication::translate("lexicard::Output", "A page of %L1 x %L2 pixels at %3 dpi is larger than a page picture "
                            "can be (%L4 pixels): choose a lower resolution or a smaller paper.")
                 .arg(pixels.width())
                 .arg(pixels.height())
                 .arg(dpi)
                 .arg(MaxPagePixels));
}

} // namespace

QImage renderPageImage(const PrintSurface &surface, int index, int dpi)
{
    // Clamped before the size check and the drawing, so both use the same resolution; 0 becomes 1.
    dpi = std::clamp(dpi, 1, MaxDpi);
    refuseHugePages(surface, dpi);
    const QSize pixels = pagePixels(surface, dpi);
    QImage image(pixels, QImage::Format_RGB32);
    // An inch is 0.0254 m: 300 dpi is stored as 11811 dots per metre, which lets the picture print
    // at its true size.
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // A new QImage holds whatever was in memory, so the paper must be painted first.
    image.fill(Qt::white);
    QPainter painter(&image);
    surface.renderPage(painter, index, double(dpi) / TwipsPerInch);
    // The painter must be finished with the image before it is handed out.
    painter.end();
    return image;
}

void writePngs(const PrintSurface &surface, const QString &directory, int dpi)
{
    // Uses the same clamp as renderPageImage and runs before the folder is made, so a refusal
    // leaves nothing on the disk.
    refuseHugePages(surface, std::clamp(dpi, 1, MaxDpi));
    if (!QDir().mkpath(directory))
        cannotWrite(directory, QCoreApplication::translate("lexicard::Output", "the folder could not be made"));
    const QDir dir(directory);
    for (int page = 0; page < surface.pageCount(); ++page) {
        // Padded to three digits, page-001.png, so that names sort in page order up to 999.
        const QString path =
            dir.filePath(QStringLiteral("page-%1.png").arg(page + 1, 3, 10, QLatin1Char('0')));
        refuseLinkAtName(path);
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            cannotWrite(path, writeFailureReason(file));
        // Each picture is drawn, saved and released before the next. If a later page fails, the
        // pages already committed stay in the folder.
        if (!renderPageImage(surface, page, dpi).save(&file, "PNG"))
            cannotWrite(path, QCoreApplication::translate("lexicard::Output", "the picture could not be written"));
        if (!file.commit())
            cannotWrite(path, writeFailureReason(file));
    }
}

QJsonObject documentJson(const PrintSurface &surface, const BuildResult &result)
{
    // Each font is written once, in the order of first use; a text item gives its
    // place in that table (a font's name could otherwise fill the file many times over).
    QJsonArray fonts;
    // One place for each of the surface's fonts; -1 means not written yet.
    std::vector<int> fontPlace(size_t(surface.fontCount()), -1);
    const auto placeOf = [&](int index) {
        // A reference, so the place set below is remembered for the next item. Items using fonts
        // 4, 2 and 4 get the places 0, 1 and 0.
        int &place = fontPlace[size_t(index)];
        if (place < 0) {
            const SurfaceFont &f = surface.font(index);
            place = int(fonts.size());
            fonts.append(QJsonObject{{QStringLiteral("name"), f.name},
                                     {QStringLiteral("size"), f.size},
                                     {QStringLiteral("bold"), f.bold},
                                     {QStringLiteral("italic"), f.italic},
                                     {QStringLiteral("underline"), f.underline}});
        }
        return place;
    };
    QJsonArray pages;
    for (int page = 0; page < surface.pageCount(); ++page) {
        QJsonArray items;
        for (const SurfaceItem &item : surface.pageItems(page)) {
            switch (item.kind) {
            case SurfaceItem::Text:
                items.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("text")},
                                         {QStringLiteral("x"), item.a},
                                         {QStringLiteral("y"), item.b},
                                         {QStringLiteral("text"), surface.itemText(item)},
                                         {QStringLiteral("font"), placeOf(item.font)}});
                break;
            case SurfaceItem::Line:
                // What a to d and ref mean depends on the kind: here they are the two ends and the
                // line width.
                items.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("line")},
                                         {QStringLiteral("x1"), item.a},
                                         {QStringLiteral("y1"), item.b},
                                         {QStringLiteral("x2"), item.c},
                                         {QStringLiteral("y2"), item.d},
                                         {QStringLiteral("width"), item.ref}});
                break;
            case SurfaceItem::Picture:
                items.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("picture")},
                                         {QStringLiteral("left"), item.a},
                                         {QStringLiteral("top"), item.b},
                                         {QStringLiteral("right"), item.c},
                                         {QStringLiteral("bottom"), item.d},
                                         {QStringLiteral("file"), surface.itemPictureFile(item)}});
                break;
            }
        }
        QJsonObject json{{QStringLiteral("header"), surface.pageHeader(page)},
                         {QStringLiteral("items"), items}};
        // Only moved or turned pages say where they go: the items stay as recorded.
        if (const PagePlacement p = surface.pagePlacement(page); !p.isNeutral())
            json.insert(QStringLiteral("placement"),
                        QJsonObject{{QStringLiteral("offsetX"), p.offset.x()},
                                    {QStringLiteral("offsetY"), p.offset.y()},
                                    {QStringLiteral("turned"), p.turned}});
        pages.append(json);
    }
    const QSize size = surface.pageSizeTwips();
    // Put together only after the loop over the pages, because placeOf adds to `fonts` while the
    // items are written and the object takes the array as it stands.
    return QJsonObject{{QStringLiteral("pageWidth"), size.width()},
                       {QStringLiteral("pageHeight"), size.height()},
                       {QStringLiteral("frontPageCount"), result.FrontPageCount},
                       {QStringLiteral("callCardPageCount"), result.CallCardPageCount},
                       {QStringLiteral("fonts"), fonts},
                       {QStringLiteral("pages"), pages}};
}

} // namespace lexicard
