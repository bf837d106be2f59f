/*
 * Offers a fixed set of ready-made lists and puts an editable copy of one in a folder when asked.
 * The catalogue only describes the lists: an entry names either a shipped file or a times table.
 * Making the copy turns that description into a file, by copying or by generating facts, unless
 * one of that name is already there.
 */
#include "editors/StarterLists.h"

#include "core/Failure.h"
#include "core/ProgramDir.h"
#include "editors/MathFacts.h"
#include "lists/ListWriters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace lexicard {

QList<StarterList> starterLists()
{
    QList<StarterList> lists;
    for (const char *level : {"1 - Pre-Primer", "2 - Primer", "3 - First Grade", "4 - Second Grade",
                              "5 - Third Grade", "6 - Nouns"}) {
        const QString title = QStringLiteral("Dolch Sight Words ") + QLatin1String(level);
        lists << StarterList{title, title + QStringLiteral(".dat"), 0};
    }
    for (const char *name : {"Number Words", "Colours", "Days and Months"})
        lists << StarterList{QLatin1String(name), QLatin1String(name) + QStringLiteral(".dat"), 0};
    lists << StarterList{QStringLiteral("Times Tables 1 to 12"), QString(), 1};
    // Tables 2 to 12 use their own number as the marker. Table 1 has no list of its own, because 1
    // stands for the whole set.
    for (int table = 2; table <= 12; ++table)
        lists << StarterList{QStringLiteral("Times Table of %1").arg(table), QString(), table};
    return lists;
}

QString starterListsFolder()
{
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty())
        docs = QDir::homePath();
    return QDir(docs).filePath(QStringLiteral("Lexicard Starter Lists"));
}

namespace {

// n × 1 to n × 12, or every table from 1 to 12, as the math facts write them.
QList<ListEntry> timesTable(int table)
{
    QList<ListEntry> entries;
    // Table 1 widens the range to 1..12 and gives 144 entries; any other number is a range of one,
    // so 7 gives the 12 facts 7 × 1 to 7 × 12.
    const int first = table == 1 ? 1 : table;
    const int last = table == 1 ? 12 : table;
    for (int a = first; a <= last; ++a)
        for (int b = 1; b <= 12; ++b)
            entries << math::makeFact(math::Operation::Multiplication, a, b, false).entry;
    return entries;
}

void copyShipped(const QString &from, const QString &to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        fail(failure::FileNotFound,
             QCoreApplication::translate("lexicard::StarterLists",
                                         "The starter list \"%1\" could not be read: %2")
                 .arg(QDir::toNativeSeparators(from), in.errorString()));
    QSaveFile out(to);
    // Nothing appears at `to` until commit() succeeds; leaving early through fail() discards the
    // temporary file.
    if (!out.open(QIODevice::WriteOnly) || out.write(in.readAll()) < 0 || !out.commit())
        fail(failure::PathFileAccessError,
             QCoreApplication::translate("lexicard::StarterLists",
                                         "The starter list could not be written to \"%1\": %2")
                 .arg(QDir::toNativeSeparators(to), out.errorString()));
}

} // namespace

QString starterListCopy(const StarterList &list, const QString &folder)
{
    if (!QDir().mkpath(folder))
        fail(failure::PathFileAccessError,
             QCoreApplication::translate("lexicard::StarterLists",
                                         "The folder \"%1\" could not be made.")
                 .arg(QDir::toNativeSeparators(folder)));
    const QString path = QDir(folder).filePath(list.title + QStringLiteral(".dat"));
    // This test must come before any writing: it keeps a teacher's edited copy from being
    // replaced. The title is the file name, so changing a title would start a fresh copy.
    if (QFileInfo::exists(path))
        return path;
    if (list.timesTable > 0)
        writeWordListFile(path, timesTable(list.timesTable));
    else
        copyShipped(QDir(programDirectory()).filePath(QStringLiteral("starter/") + list.file), path);
    return path;
}

} // namespace lexicard
