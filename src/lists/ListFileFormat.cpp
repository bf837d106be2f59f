/*
 * Turns list files into items and items back into files. Reading goes from readListFile() for the
 * bytes through decodeListBytes() for the text to a ListItemReader, which takes one item from each
 * line. Writing runs the other way: ListItemWriter collects the lines, encodeListText() picks the
 * encoding and writeListFile() replaces the file. encodeListText() checks its result with
 * decodeListBytes(), so a change to how one of them picks an encoding must suit the other.
 * Problems are raised through fail(), for the caller's trap.
 */
#include "lists/ListFileFormat.h"

#include "core/Failure.h"
#include "core/FileAccess.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <QCoreApplication>

namespace lexicard {

namespace {

const char *const ansiName = "windows-1252";

QString fileFailureText(const QString &what, const QString &path, const QString &reason)
{
    // Shows the file name without its folder. The three texts go in with one arg() call, so a "%1"
    // within a file name is not taken for a place marker.
    return QStringLiteral("%1: %2 (%3)").arg(what, QFileInfo(path).fileName(), reason);
}

[[noreturn]] void failAccess(const QFileDevice &file, const QString &path)
{
    if (file.error() == QFileDevice::PermissionsError)
        fail(failure::PermissionDenied,
             fileFailureText(QCoreApplication::translate("lexicard::ListFileFormat", "Permission denied"), path, file.errorString()));
    fail(failure::PathFileAccessError,
         fileFailureText(QCoreApplication::translate("lexicard::ListFileFormat", "Path/File access error"), path, file.errorString()));
}

// Line ends count as blank, which lets atEnd() look past whole empty lines.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

} // namespace

QByteArray readListFile(const QString &path)
{
    // An empty path gets its own failure before the disk is touched.
    if (path.isEmpty())
        fail(failure::BadFileNameOrNumber, QCoreApplication::translate("lexicard::ListFileFormat", "Bad file name or number"));
    auto read = readRegularFile(path, MaxListFileBytes);
    // Moved out because the bytes sit inside the variant, and a plain return would copy them.
    if (auto *bytes = std::get_if<QByteArray>(&read))
        return std::move(*bytes);
    const FileProblem &problem = std::get<FileProblem>(read);
    switch (problem.kind) {
    case FileProblem::Missing:
        fail(failure::FileNotFound,
             QCoreApplication::translate("lexicard::ListFileFormat", "File not found: ") + QFileInfo(path).fileName());
    case FileProblem::Denied:
        fail(failure::PermissionDenied,
             fileFailureText(QCoreApplication::translate("lexicard::ListFileFormat", "Permission denied"), path, problem.reason));
    case FileProblem::TooLarge:
        fail(failure::OutOfMemory,
             fileFailureText(QCoreApplication::translate("lexicard::ListFileFormat", "Out of memory"), path,
                             QCoreApplication::translate("lexicard::ListFileFormat", "the file is larger than 64 MB and cannot be a list")));
    case FileProblem::NotRegular:
    case FileProblem::Unreadable:
        // Both kinds share the general access failure after the switch.
        break;
    }
    fail(failure::PathFileAccessError,
         fileFailureText(QCoreApplication::translate("lexicard::ListFileFormat", "Path/File access error"), path, problem.reason));
}

QString decodeListBytes(const QByteArray &bytes)
{
    bool multiByte = false;
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            multiByte = true;
            break;
        }
    }
    // Plain ASCII reads the same in every encoding the lists use; it is most lists, and
    // the converters cost several times a direct copy.
    if (!multiByte)
        return QString::fromLatin1(bytes);
    // UTF-8 is tried first because it rejects most text in other encodings, while windows-1252
    // accepts nearly any bytes. The byte E9 before a closing quote mark is not valid UTF-8, so
    // such a file is read as windows-1252 and shows é.
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder ansi(ansiName);
    return ansi.decode(bytes);
}

QByteArray encodeListText(const QString &text)
{
    const bool ascii = std::all_of(text.cbegin(), text.cend(),
                                   [](QChar c) { return c.unicode() < 0x80; });
    if (ascii)
        return text.toLatin1();
    QStringEncoder ansi(ansiName);
    const QByteArray bytes = ansi.encode(text);
    // Windows-1252 bytes that happen to form UTF-8 (say "Ã©") would read back as
    // other letters; UTF-8 reads back as written.
    if (!ansi.hasError() && decodeListBytes(bytes) == text)
        return bytes;
    return text.toUtf8();
}

void writeListFile(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and puts it in place at commit(), so a failure before
    // that leaves the old list as it was.
    QSaveFile file(path);
    // Unbuffered, and written until every byte is taken: a write cut short by a full
    // disk only says why when the next write is refused.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        failAccess(file, path);
    qint64 done = 0;
    while (done < bytes.size()) {
        // A write may take only part: if 4096 of 10000 bytes go, the next round offers the
        // remaining 5904.
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            // Taken before cancelWriting(), which sets an error of its own on the file.
            const QString reason = writeFailureReason(file);
            file.cancelWriting();
            file.commit(); // removes the temporary file
            fail(failure::DeviceIoError,
                 fileFailureText(QCoreApplication::translate("lexicard::ListFileFormat", "Device I/O error"), path, reason));
        }
        done += n;
    }
    if (!file.commit())
        fail(failure::DeviceIoError,
             fileFailureText(QCoreApplication::translate("lexicard::ListFileFormat", "Device I/O error"), path, writeFailureReason(file)));
}

ListItemReader::ListItemReader(const QString &text) : m_text(text) {}

bool ListItemReader::atEnd() const
{
    // Remember how far the blanks go, so that a long run of blank lines is scanned
    // once rather than once per item read.
    if (m_blankUntil < m_pos)
        m_blankUntil = m_pos;
    // Only looks ahead: m_pos stays, so a blank line before a later item is still read, as an
    // empty text.
    while (m_blankUntil < m_text.size() && isBlank(m_text.at(m_blankUntil)))
        ++m_blankUntil;
    return m_blankUntil >= m_text.size();
}

QString ListItemReader::nextLine()
{
    if (m_pos >= m_text.size())
        fail(failure::InputPastEndOfFile, QCoreApplication::translate("lexicard::ListFileFormat", "Input past end of file"));
    // For "cat", CR, LF, "dog" read from 0, `end` is 3 and `next` is 5, where the following line
    // begins. At most one CR and one LF are passed, so an empty line remains an item.
    qsizetype end = m_pos;
    while (end < m_text.size() && m_text.at(end) != u'\n' && m_text.at(end) != u'\r')
        ++end;
    // CR LF, LF or a lone CR ends the line.
    qsizetype next = end;
    if (next < m_text.size() && m_text.at(next) == u'\r')
        ++next;
    if (next < m_text.size() && m_text.at(next) == u'\n')
        ++next;
    const QString line = m_text.mid(m_pos, end - m_pos);
    m_pos = next;
    return line;
}

QString ListItemReader::readText()
{
    const QString line = nextLine();
    qsizetype start = 0;
    while (start < line.size() && (line.at(start) == u' ' || line.at(start) == u'\t'))
        ++start;
    if (start < line.size() && line.at(start) == u'"') {
        // The last quote mark closes the text, so inner ones survive: "say "hi" now" gives say
        // "hi" now. What follows the last mark is dropped, and spaces inside the marks are kept.
        const qsizetype close = line.lastIndexOf(u'"');
        if (close > start)
            return line.mid(start + 1, close - start - 1);
        // With no closing mark the rest of the line is the text.
        return line.mid(start + 1);
    }
    return line.trimmed();
}

short ListItemReader::readNumber()
{
    const QString item = readText().trimmed();
    // A text where a number belongs counts as 0 and does not fail; callers must check for a 0 that
    // makes no sense to them.
    if (!isNumberItem(item))
        return 0;
    const bool negative = item.startsWith(u'-');
    qint64 value = 0;
    for (const QChar c : item) {
        if (!c.isDigit())
            continue;
        value = value * 10 + (c.unicode() - u'0');
        // Stops a long run of digits before it can overflow `value`. 32768 itself must pass, since
        // "-32768" fits once the sign is applied; without the sign it fails in the test below.
        if (value > 32768)
            fail(failure::Overflow,
                 QCoreApplication::translate("lexicard::ListFileFormat", "Overflow: the number %1 does not fit").arg(item));
    }
    if (negative)
        value = -value;
    if (value > 32767 || value < -32768)
        fail(failure::Overflow, QCoreApplication::translate("lexicard::ListFileFormat", "Overflow: the number %1 does not fit").arg(item));
    return static_cast<short>(value);
}

void ListItemWriter::number(int value)
{
    m_content += QString::number(value);
    m_content += QLatin1String("\r\n");
}

// The value goes out as it is. A line break in it would split the item in two on reading, so texts
// should pass through cleanListText() first.
void ListItemWriter::text(const QString &value)
{
    m_content += u'"';
    m_content += value;
    m_content += QLatin1String("\"\r\n");
}

bool isNumberItem(const QString &item)
{
    // Judges the form, not the size: "-12" and "+7" are numbers; "", "-" and "1.5" are not.
    // readNumber() checks the range.
    const QString t = item.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t.at(i) == u'-' || t.at(i) == u'+'))
        ++i;
    if (i == t.size())
        return false;
    for (; i < t.size(); ++i) {
        // Only 0 to 9 pass, not the digits of other scripts, because readNumber() works out each
        // value by its distance from '0'.
        const char16_t c = t.at(i).unicode();
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

QString trimSpaces(const QString &text)
{
    // Takes off the space character alone, unlike trimmed(), so tabs at the ends stay. A text of
    // spaces only gives an empty one.
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == u' ')
        ++start;
    while (end > start && text.at(end - 1) == u' ')
        --end;
    return text.mid(start, end - start);
}

QString cleanListText(const QString &text)
{
    QString cleaned = text;
    // The quote mark encloses items in the file and a line end closes them, so neither may remain
    // in a text.
    cleaned.replace(u'"', u'\'');
    cleaned.replace(u'\r', u' ');
    cleaned.replace(u'\n', u' ');
    // Trimmed last, so that spaces made from line ends at the edges go as well: say "hi" with CR
    // LF after it becomes say 'hi'.
    return trimSpaces(cleaned);
}

} // namespace lexicard
