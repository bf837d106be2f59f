/*
 * Supplies print tests with predictable input and with readable views of what was printed.
 * openWordList puts numbered entries into the shared testList(), and the two set builders lay out
 * whatever that list holds when they are called, so the list has to be filled first. Output is
 * read back either from the jobs a RecordingPrinter kept or from PDF files, through the pdfinfo
 * and pdftotext programs, which must be on the path.
 */
#include "PrintFixtures.h"

#include "lists/ListDocument.h"

#include <QProcess>
#include <QRegularExpression>

namespace lexicard::test {

void openWordList(int count)
{
    ListContent list;
    // Numbers start at 1. Words are zero-padded to two digits and definitions are not, so entry 7
    // is "word07" with "meaning 7", and entry 100 is "word100".
    for (int i = 1; i <= count; ++i)
        list.entries.append(ListEntry{QStringLiteral("word%1").arg(i, 2, 10, QLatin1Char('0')),
                                          QStringLiteral("meaning %1").arg(i), 0});
    // The count is narrowed to short, so it must not exceed 32767.
    list.entryCount = short(count);
    list.kind = WordListKind;
    list.path = QStringLiteral("test.dat");
    testList().setContent(list);
}

CardSet flashSet(int cols)
{
    const QList<ListEntry> &entries = testList().entries();
    // Rounds up to whole rows: 26 entries in 5 columns give (26 + 4) / 5 = 6. An empty list would
    // give 0, hence the minimum of one row.
    const int gridRows = std::max(1, int((entries.size() + cols - 1) / cols));
    CardSet set;
    set.flash = true;
    set.FrontGrid = TextGrid(gridRows, cols);
    set.BackGrid = TextGrid(gridRows, cols);
    for (int i = 0; i < entries.size(); ++i) {
        set.FrontGrid.at(i / cols, i % cols) = entries[i].word;
        // The column is reversed within the row, so a definition lies behind its word once the
        // sheet is turned sideways. With 5 columns, entry 25 is at row 5, column 0 on the front
        // and column 4 on the back.
        set.BackGrid.at(i / cols, cols - 1 - i % cols) = entries[i].definition;
    }
    return set;
}

CardSet bingoSet(int sheets, int rows, int cols, int callCols)
{
    const QList<ListEntry> &entries = testList().entries();
    CardSet set;
    set.flash = false;
    for (int s = 0; s < sheets; ++s) {
        TextGrid card(rows, cols);
        // Each sheet starts one entry later than the one before and wraps round the list. With 25
        // words on 5 × 5 cells, the second sheet starts at word02 and its last cell is (1 + 24) %
        // 25 = 0, word01. The list must not be empty, because its size is the divisor.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                card.at(r, c) = entries[(s + r * cols + c) % entries.size()].word;
        set.BingoCards.append(card);
    }
    const int callRows = int((entries.size() + callCols - 1) / callCols);
    set.FrontGrid = TextGrid(callRows, callCols);
    for (int i = 0; i < entries.size(); ++i)
        set.FrontGrid.at(i / callCols, i % callCols) = entries[i].word;
    return set;
}

bool RecordingPrinter::prepare(const QList<PrintJob> &)
{
    ++prepared;
    return prepareAnswer;
}

bool RecordingPrinter::print(const PrintSurface &, const PrintJob &job,
                             const PageGate &beforePage)
{
    // An empty gate lets the page through. The job is recorded only after the gate has passed its
    // last page.
    for (qsizetype i = 0; i < printOrder(job).size(); ++i)
        if (beforePage && !beforePage())
            return false; // cancelled: the job never arrives
    jobs << job;
    return true;
}

QString describeJobs(const QList<PrintJob> &jobs)
{
    QStringList lines;
    for (const PrintJob &j : jobs) {
        QString line = QStringLiteral("%1 %2-%3 x%4")
                           .arg(j.name)
                           .arg(j.firstPage)
                           .arg(j.lastPage)
                           .arg(j.copies);
        if (j.doubleSided()) {
            line += QStringLiteral(" both sides:");
            for (int page : printOrder(j))
                line += QLatin1Char(' ') + QString::number(page);
        }
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

QString pdfInfo(const QString &path, const QString &field)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    // The wait fails both when the program cannot be started and when it runs longer than 30
    // seconds.
    if (!pdfinfo.waitForFinished(30000) || pdfinfo.exitCode() != 0)
        return {};
    const QString out = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    // Multiline mode anchors the match to one line of the report, and escaping makes the field
    // name match literally. "Pages:   4" yields "4".
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^%1:\\s+(.*)$").arg(QRegularExpression::escape(field)),
                           QRegularExpression::MultilineOption)
            .match(out);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

QStringList pdfFirstCards(const QString &path)
{
    static const QRegularExpression card(QStringLiteral("word\\d+|meaning \\d+"));
    QStringList cards;
    // An unreadable file counts as -1 pages, so the loop is skipped and the list stays empty.
    for (int page = 1; page <= pdfPageCount(path); ++page) {
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"),
                        {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                         QString::number(page), path, QStringLiteral("-")});
        pdftotext.waitForFinished(30000);
        // A page without card text adds an empty string, which keeps list positions in step with
        // page numbers.
        cards << card.match(QString::fromUtf8(pdftotext.readAllStandardOutput())).captured();
    }
    return cards;
}

int pdfPageCount(const QString &path)
{
    // toInt gives 0 for text that is no number, so the flag is needed to tell a failed read from a
    // count.
    bool ok = false;
    const int pages = pdfInfo(path, QStringLiteral("Pages")).toInt(&ok);
    return ok ? pages : -1;
}

} // namespace lexicard::test
