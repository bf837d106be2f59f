/*
 * Turns the typed number of copies and the ticked parts into a list of page ranges to print.
 * readCopies() gives the count, planJobs() cuts the document into ranges using the page counts of
 * its build, and printOrder() spells out one job page by page. The functions keep no state.
 * planJobs() does not check its ranges, so checkJobRange() has to run on a job before it is
 * printed.
 */
#include "print/ui/PrintPlan.h"

#include "core/Failure.h"
#include "output/Output.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace lexicard {

namespace {

// Only marked for translation here; job() looks the text up at run time, so the context must be
// the same in both places.
const char *const FrontPages = QT_TRANSLATE_NOOP("lexicard::PrintPlan", "Lexicard front pages copy %1");
const char *const BackPages = QT_TRANSLATE_NOOP("lexicard::PrintPlan", "Lexicard back pages copy %1");

// Accepts what a teacher types for a number: the C form or the locale's, blanks around.
std::optional<double> numberValue(const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    // The C form goes first, so "2.5" reads the same under any locale; the locale's own form is
    // tried only when that fails.
    double value = QLocale::c().toDouble(text, &ok);
    if (!ok)
        value = QLocale().toDouble(text, &ok);
    // Infinity and NaN count as no number, so readCopies() never has to compare or round them.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double roundHalfEven(double value)
{
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff > 0.5)
        return floor + 1;
    if (diff < 0.5)
        return floor;
    // Exactly halfway, the even neighbour wins: 2.5 gives 2 and 3.5 gives 4.
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

// `name` holds the copy's number as %1; a job's name names its PDF file.
PrintJob job(const char *name, int copy, int first, int last)
{
    return PrintJob{QCoreApplication::translate("lexicard::PrintPlan", name).arg(copy), first,
                    last, 1};
}

} // namespace

Copies readCopies(const QString &typed)
{
    const std::optional<double> value = numberValue(typed);
    // Tested before rounding, so 0.7 puts "1" in the box, while 1.4 also counts as 1 but leaves
    // "1.4" standing.
    if (!value || *value < 1)
        return Copies{1, QStringLiteral("1")};
    const double rounded = roundHalfEven(*value);
    // Checked on the rounded value and before the conversion to int, which is undefined for a
    // double out of range. 32767.4 still passes; 32767.5 rounds to 32768 and fails.
    if (rounded > 32767)
        fail(failure::Overflow, QCoreApplication::translate("lexicard::PrintPlan", "Overflow"));
    return Copies{int(rounded), typed};
}

QList<PrintJob> planJobs(const CardOptions &main, const PrintParts &parts, int copies,
                         const BuildResult &document)
{
    QList<PrintJob> jobs;
    const int front = document.FrontPageCount;
    const int last = document.pageCount;
    if (main.flash) {
        // Tested before bothSides, so by hand wins if both are set. The jobs alternate front,
        // back, front, back, and printChosen() relies on that when it takes two at a time.
        if (parts.front && parts.back && parts.byHand) {
            // Copy by copy: each stack goes back into the printer before the next.
            for (int c = 1; c <= copies; ++c)
                jobs << job(FrontPages, c, 1, front) << job(BackPages, c, front + 1, last);
            return jobs;
        }
        if (parts.front && parts.back && parts.bothSides) {
            for (int c = 1; c <= copies; ++c) {
                PrintJob both = job(QT_TRANSLATE_NOOP("lexicard::PrintPlan", "Lexicard front and back pages copy %1"), c, 1, last);
                // With 3 fronts and 6 pages the job covers 1 to 6 and its backs start at 4; a
                // value above 0 is what makes it double-sided.
                both.backsFrom = front + 1;
                jobs << both;
            }
            return jobs;
        }
        // Two copies of both parts come out as front 1, front 2, back 1, back 2.
        if (parts.front)
            for (int c = 1; c <= copies; ++c)
                jobs << job(FrontPages, c, 1, front);
        if (parts.back)
            for (int c = 1; c <= copies; ++c)
                jobs << job(BackPages, c, front + 1, last);
        return jobs;
    }
    // Bingo: the sheets come first, then the call cards (none when not asked for),
    // then the call list to the end.
    const int sheets = front;
    // Moves the start of the call list. With 10 sheets, 4 call cards and 15 pages the ranges are 1
    // to 10, 11 to 14 and 15 to 15.
    const int callCards = document.CallCardPageCount;
    for (int c = 1; c <= copies; ++c) {
        if (parts.bingo)
            jobs << job(QT_TRANSLATE_NOOP("lexicard::PrintPlan", "Lexicard bingo cards copy %1"), c, 1, sheets);
        if (parts.callCards && main.callCards)
            jobs << job(QT_TRANSLATE_NOOP("lexicard::PrintPlan", "Lexicard call cards copy %1"), c,
                        sheets + 1, sheets + callCards);
        if (parts.callList && main.callList)
            jobs << job(QT_TRANSLATE_NOOP("lexicard::PrintPlan", "Lexicard call list copy %1"), c,
                        sheets + callCards + 1, last);
    }
    return jobs;
}

QList<int> printOrder(const PrintJob &job)
{
    QList<int> pages;
    if (!job.doubleSided()) {
        for (int page = job.firstPage; page <= job.lastPage; ++page)
            pages << page;
        // Pages 4 to 6 become 6, 5, 4. A double-sided job takes the other path, where lastToFirst
        // has no effect.
        if (job.lastToFirst)
            std::reverse(pages.begin(), pages.end());
        return pages;
    }
    return sheetBySheetOrder(job.firstPage, job.backsFrom, job.lastPage);
}

void checkJobRange(const PrintJob &job, int pageCount)
{
    // The whole range must lie in the document: pages 4 to 8 of 7 fail. The last test catches an
    // empty part, such as backs from 4 to 3 when all 3 pages are fronts.
    if (job.firstPage < 1 || job.lastPage > pageCount || job.firstPage > job.lastPage)
        fail(failure::InvalidProcedureCall,
             QCoreApplication::translate("lexicard::PrintPlan", "%1: pages %2 to %3 are not in the document of %4 pages")
                 .arg(job.name)
                 .arg(job.firstPage)
                 .arg(job.lastPage)
                 .arg(pageCount));
}

} // namespace lexicard
