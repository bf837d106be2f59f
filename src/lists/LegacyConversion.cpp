#include "lists/LegacyConversion.h"

#include "core/FileAccess.h"
#include "core/ProgramDir.h"
#include "core/StepTrap.h"
#include "lists/ListFileFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QCoreApplication>

namespace lexicard {

namespace {

// A fixed field ends at its first zero byte: what follows is fill, not text. The
// bytes of a partial last record that are not in the file read as nothing.
QString fieldText(const QString &records, qsizetype offset, qsizetype size)
{
    QString field = records.mid(offset, size);
    const qsizetype zero = field.indexOf(QChar(0));
    if (zero >= 0)
        field.truncate(zero);
    return field;
}

} // namespace

QString legacyBackupPath(const QString &listPath)
{
    const QString dir = writableDirectory();
    if (!dir.isEmpty())
        return QDir(dir).filePath(QStringLiteral("DB.TMP"));
    return listPath.isEmpty() ? QString()
                              : QFileInfo(listPath).dir().filePath(QStringLiteral("DB.TMP"));
}

QString readFirstItem(const QString &path)
{
    ListItemReader items(decodeListBytes(readListFile(path)));
    return items.readText();
}

bool isLegacyFirstItem(const QString &firstItem)
{
    return !isNumberItem(firstItem) && firstItem != QLatin1String("PicList");
}

QString legacyConversionNotice(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(legacyBackupPath(path));
    return (writableDirectory().isEmpty()
                ? QCoreApplication::translate(
                      "lexicard::LegacyConversion",
                      "This file does not appear to be in the current word list format. It "
                      "might be from an older version of Norvale Ropewalk or Gridlore. The "
                      "software will attempt to automatically update it. A backup copy will be "
                      "saved as %1. If errors occur after this update, exit the program and "
                      "restore your old file from %1 (the folder for the program's own files "
                      "could not be made, so the backup is kept beside the list)")
                : QCoreApplication::translate(
                      "lexicard::LegacyConversion",
                      "This file does not appear to be in the current word list format. It "
                      "might be from an older version of Norvale Ropewalk or Gridlore. The "
                      "software will attempt to automatically update it. A backup copy will be "
                      "saved as %1. If errors occur after this update, exit the program and "
                      "restore your old file from %1"))
        .arg(shown);
}

QString convertLegacyWordList(const QString &path, const FailureHandler &failures)
{
    const QString backup = legacyBackupPath(path);
    QFile::remove(backup); // usually there is none

    StepTrap trap(QStringLiteral("WordLists.UpdateDatabase"), failures, TrapStyle::QuietLeave);

    QByteArray records;
    QString backupProblem;
    const bool read = trap.run(
        [&] {
            if (!QFileInfo::exists(path))
                fail(failure::FileNotFound, QCoreApplication::translate("lexicard::LegacyConversion", "File not found"));
            // Reading a pipe would wait for it forever.
            if (const auto problem = regularFileProblem(path, -1))
                fail(failure::PathFileAccessError,
                     QCoreApplication::translate("lexicard::LegacyConversion", "Path/File access error: ") + problem->reason);
            records = readListFile(path);
        },
        [&] {
            // A new file of the user's only: never through a link someone left there.
            if (const auto problem = writeNewFile(backup, records)) {
                backupProblem = problem->reason;
                fail(failure::PathFileAccessError,
                     QCoreApplication::translate("lexicard::LegacyConversion", "Path/File access error: ") + problem->reason);
            }
        });
    if (!backupProblem.isEmpty())
        return QCoreApplication::translate("lexicard::LegacyConversion", "A backup copy could not be saved as %1 (%2), so the file was not "
                              "updated.")
            .arg(QDir::toNativeSeparators(backup), backupProblem);
    if (!read)
        return {};

    // The old programs counted to the nearest whole record.
    const qsizetype n = (records.size() + LegacyRecordBytes / 2) / LegacyRecordBytes;
    // More records than a list can hold would load as a broken list: leave the file.
    if (!trap.step([&] {
            if (n > MaxListEntries)
                fail(failure::Overflow,
                     QCoreApplication::translate("lexicard::LegacyConversion", "Overflow: the file holds %1 records, more than a list "
                                    "can hold")
                         .arg(n));
        }))
        return {};

    // One character per byte, so the fields keep their byte offsets.
    QStringDecoder ansi("windows-1252");
    const QString text = ansi.decode(records);
    records.clear();

    ListItemWriter out;
    out.number(LegacyWordBytes);
    out.number(LegacyDefinitionBytes);
    out.number(int(n));
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype start = i * LegacyRecordBytes;
        out.text(cleanListText(fieldText(text, start, LegacyWordBytes)));
        out.text(cleanListText(fieldText(text, start + LegacyWordBytes, LegacyDefinitionBytes)));
    }

    // The old file is replaced only once the converted one is complete.
    trap.step([&] { writeListFile(path, encodeListText(out.content())); });
    return {};
}

} // namespace lexicard
