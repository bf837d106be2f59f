#pragma once

#include "cards/CardSet.h"
#include "print/ui/JobPrinter.h"
#include "support/TestList.h"

#include <QList>
#include <QStringList>

namespace lexicard::test {

// Fills the open list with `count` words ("word01", ...) and their definitions.
void openWordList(int count);

// A flash set of the open list, `cols` cards to a row, backs mirrored.
CardSet flashSet(int cols);
// `sheets` bingo sheets of `rows` × `cols` cells drawn in list order, and call cards
// (the open list in list order, `callCols` to a row).
CardSet bingoSet(int sheets, int rows, int cols, int callCols);

// Records the jobs it is given, asking the page gate for every page as a printer
// does; prepare answers as told.
class RecordingPrinter : public JobPrinter
{
public:
    bool prepare(const QList<PrintJob> &jobs) override;
    bool print(const PrintSurface &surface, const PrintJob &job,
               const PageGate &beforePage) override;
    bool printsBothSides() const override { return bothSides; }

    bool bothSides = false;
    bool prepareAnswer = true;
    int prepared = 0;
    QList<PrintJob> jobs;
};

// "name first-last xcopies", one line per job; a double-sided job adds
// " both sides: " and its pages in print order.
QString describeJobs(const QList<PrintJob> &jobs);

// Hands every call on to a printer the test keeps.
class ForwardingPrinter : public JobPrinter
{
public:
    explicit ForwardingPrinter(JobPrinter &target) : m_target(target) {}
    bool prepare(const QList<PrintJob> &jobs) override { return m_target.prepare(jobs); }
    bool print(const PrintSurface &surface, const PrintJob &job,
               const PageGate &beforePage) override
    {
        return m_target.print(surface, job, beforePage);
    }
    void finish() override { m_target.finish(); }
    bool printsBothSides() const override { return m_target.printsBothSides(); }

private:
    JobPrinter &m_target;
};

// A field of pdfinfo's report on a PDF file ("Pages", "Page size", "Title"); empty
// when the file cannot be read.
QString pdfInfo(const QString &path, const QString &field);
// The first card's text ("word07", "meaning 7") on each page of a PDF file printed
// from a set of openWordList, pages in file order.
QStringList pdfFirstCards(const QString &path);
// Page count of a PDF file; -1 when it cannot be read.
int pdfPageCount(const QString &path);

} // namespace lexicard::test
