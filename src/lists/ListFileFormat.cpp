#include "lists/ListFileFormat.h"

#include "core/Failure.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace lexicard {

namespace {

const char *const ansiName = "windows-1252";

QString fileFailureText(const QString &what, const QString &path, const QString &reason)
{
    return QStringLiteral("%1: %2 (%3)").arg(what, QFileInfo(path).fileName(), reason);
}

[[noreturn]] void failAccess(const QFileDevice &file, const QString &path)
{
    if (file.error() == QFileDevice::PermissionsError)
        fail(failure::PermissionDenied,
             fileFailureText(QStringLiteral("Permission denied"), path, file.errorString()));
    fail(failure::PathFileAccessError,
         fileFailureText(QStringLiteral("Path/File access error"), path, file.errorString()));
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

} // namespace

QByteArray readListFile(const QString &path)
{
    if (path.isEmpty())
        fail(failure::BadFileNameOrNumber, QStringLiteral("Bad file name or number"));
    const QFileInfo info(path);
    if (!info.exists())
        fail(failure::FileNotFound, QStringLiteral("File not found: ") + info.fileName());
    // Folders, devices and pipes are not lists (a pipe could keep a read waiting).
    if (!info.isFile())
        fail(failure::PathFileAccessError,
             fileFailureText(QStringLiteral("Path/File access error"), path,
                             QStringLiteral("not a regular file")));
    const auto tooLarge = [&] {
        fail(failure::OutOfMemory,
             fileFailureText(QStringLiteral("Out of memory"), path,
                             QStringLiteral("the file is larger than 64 MB and cannot be a list")));
    };
    if (info.size() > MaxListFileBytes)
        tooLarge();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        failAccess(file, path);
    // Read at most one byte past the limit, in case the file grew meanwhile.
    const QByteArray bytes = file.read(MaxListFileBytes + 1);
    if (bytes.size() > MaxListFileBytes)
        tooLarge();
    if (file.error() != QFileDevice::NoError)
        failAccess(file, path);
    return bytes;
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        failAccess(file, path);
    // Flush before commit: commit() alone does not notice a failed last flush (a
    // full disk) and would put the cut-off file in place of the old one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        file.commit(); // removes the temporary file
        fail(failure::DeviceIoError,
             fileFailureText(QStringLiteral("Device I/O error"), path, reason));
    }
    if (!file.commit())
        fail(failure::DeviceIoError,
             fileFailureText(QStringLiteral("Device I/O error"), path, file.errorString()));
}

ListItemReader::ListItemReader(const QString &text) : m_text(text) {}

bool ListItemReader::atEnd() const
{
    // Remember how far the blanks go, so that a long run of blank lines is scanned
    // once rather than once per item read.
    if (m_blankUntil < m_pos)
        m_blankUntil = m_pos;
    while (m_blankUntil < m_text.size() && isBlank(m_text.at(m_blankUntil)))
        ++m_blankUntil;
    return m_blankUntil >= m_text.size();
}

QString ListItemReader::nextLine()
{
    if (m_pos >= m_text.size())
        fail(failure::InputPastEndOfFile, QStringLiteral("Input past end of file"));
    qsizetype end = m_text.indexOf(u'\n', m_pos);
    qsizetype next = end + 1;
    if (end < 0)
        end = next = m_text.size();
    if (end > m_pos && m_text.at(end - 1) == u'\r')
        --end;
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
        const qsizetype close = line.lastIndexOf(u'"');
        if (close > start)
            return line.mid(start + 1, close - start - 1);
        return line.mid(start + 1);
    }
    return line.trimmed();
}

short ListItemReader::readNumber()
{
    const QString item = readText().trimmed();
    if (!isNumberItem(item))
        return 0;
    const bool negative = item.startsWith(u'-');
    qint64 value = 0;
    for (const QChar c : item) {
        if (!c.isDigit())
            continue;
        value = value * 10 + (c.unicode() - u'0');
        if (value > 32768)
            fail(failure::Overflow,
                 QStringLiteral("Overflow: the number %1 does not fit").arg(item));
    }
    if (negative)
        value = -value;
    if (value > 32767 || value < -32768)
        fail(failure::Overflow, QStringLiteral("Overflow: the number %1 does not fit").arg(item));
    return static_cast<short>(value);
}

void ListItemWriter::number(int value)
{
    m_content += QString::number(value);
    m_content += QLatin1String("\r\n");
}

void ListItemWriter::text(const QString &value)
{
    m_content += u'"';
    m_content += value;
    m_content += QLatin1String("\"\r\n");
}

bool isNumberItem(const QString &item)
{
    const QString t = item.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t.at(i) == u'-' || t.at(i) == u'+'))
        ++i;
    if (i == t.size())
        return false;
    for (; i < t.size(); ++i) {
        const char16_t c = t.at(i).unicode();
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

QString trimSpaces(const QString &text)
{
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
    cleaned.replace(u'"', u'\'');
    cleaned.replace(u'\r', u' ');
    cleaned.replace(u'\n', u' ');
    return trimSpaces(cleaned);
}

} // namespace lexicard
