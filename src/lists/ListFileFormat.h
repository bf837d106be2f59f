#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The text format shared by word lists and picture lists: one item per line, text
// items in double quotes, number items as plain decimal digits. Files are
// Windows-1252 (so lists made on older systems open unchanged), or UTF-8 when a list
// holds a character Windows-1252 cannot carry.
namespace lexicard {

// Lists hold at most this many entries; header numbers are 16-bit as well.
inline constexpr int MaxListEntries = 32767;
// A list file larger than this is not a list; reading it is refused.
inline constexpr qint64 MaxListFileBytes = 64 * 1024 * 1024;

// Reads the whole file. Fails with 53 when it does not exist, 70 when it may not be
// read, 7 when it is far too large to be a list, 75 for anything that is not a
// regular file (a folder, a pipe: never waited on) and other access errors.
QByteArray readListFile(const QString &path);

// Valid UTF-8 holding multi-byte sequences is UTF-8; anything else is Windows-1252.
QString decodeListBytes(const QByteArray &bytes);
// Windows-1252 when every character fits, otherwise UTF-8 without a byte-order mark.
QByteArray encodeListText(const QString &text);

// Writes `bytes` to `path` all at once: the old file stays as it was until the new
// one is complete. Fails with 75 (or 70) when the file cannot be written.
void writeListFile(const QString &path, const QByteArray &bytes);

// Reads items one per line (lines end in CR LF, LF or CR alone).
class ListItemReader
{
public:
    explicit ListItemReader(const QString &text);

    // True when nothing but blank lines is left.
    bool atEnd() const;
    // A quoted item gives the text between its quotes, any other its line trimmed.
    // Fails with 62 past the end.
    QString readText();
    // A number item; one that is not numeric reads as 0. Fails with 62 past the end
    // and with 6 outside the 16-bit range.
    short readNumber();

private:
    QString nextLine();

    QString m_text;
    qsizetype m_pos = 0;
    mutable qsizetype m_blankUntil = 0;
};

// Builds the lines of a list file, each ended by CR LF.
class ListItemWriter
{
public:
    void number(int value);
    // Written in double quotes; the caller has cleaned the text.
    void text(const QString &value);
    const QString &content() const { return m_content; }

private:
    QString m_content;
};

// Whether an item's text is a number item (digits with an optional sign).
bool isNumberItem(const QString &item);

// Leading and trailing spaces removed (spaces only, as the lists have always done).
QString trimSpaces(const QString &text);

// What a writer stores: line breaks become spaces, a double quote becomes an
// apostrophe (the format has no escape for it), then spaces are trimmed.
QString cleanListText(const QString &text);

} // namespace lexicard
