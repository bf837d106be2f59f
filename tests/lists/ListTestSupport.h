#pragma once

// Helpers shared by the list tests: a recorder of the test list's signals,
// file helpers and a reader for the failures that reached the person.

#include "support/TestList.h"
#include "support/TestFiles.h"
#include "lists/ListDocument.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace lexicard::test {

// Every signal of the test list as one line, e.g. "entryRead 0 apple".
class RecordingSignals
{
public:
    explicit RecordingSignals(ListDocument &list = testList())
    {
        auto record = [this](const QString &line) { calls << line; };
        auto on = [&list](auto signal, auto slot) {
            QObject::connect(&list, signal, &list, slot);
        };
        on(&ListDocument::aboutToReload, [record] { record(QStringLiteral("aboutToReload")); });
        on(&ListDocument::entriesCleared, [record] { record(QStringLiteral("entriesCleared")); });
        on(&ListDocument::emptyListStarted,
           [record] { record(QStringLiteral("emptyListStarted")); });
        on(&ListDocument::readingStarted,
           [record](short kind) { record(QStringLiteral("readingStarted %1").arg(kind)); });
        on(&ListDocument::entryRead, [record](int index, const QString &shown) {
            record(QStringLiteral("entryRead %1 %2").arg(index).arg(shown));
        });
        on(&ListDocument::entriesRead,
           [record](short kind) { record(QStringLiteral("entriesRead %1").arg(kind)); });
        on(&ListDocument::entriesReady,
           [record](short kind) { record(QStringLiteral("entriesReady %1").arg(kind)); });
        on(&ListDocument::kindLoaded,
           [record](short kind) { record(QStringLiteral("kindLoaded %1").arg(kind)); });
        on(&ListDocument::pathLoaded,
           [record](const QString &path) { record(QStringLiteral("pathLoaded ") + path); });
        on(&ListDocument::countLoaded, [record](short kind, short count) {
            record(QStringLiteral("countLoaded %1 %2").arg(kind).arg(count));
        });
        on(&ListDocument::loaded, [record] { record(QStringLiteral("loaded")); });
        on(&ListDocument::closed, [record] { record(QStringLiteral("closed")); });
        m_list = &list;
    }
    ~RecordingSignals() { QObject::disconnect(m_list, nullptr, m_list, nullptr); }

    QStringList calls;

    bool told(const QString &call) const { return calls.contains(call); }

private:
    ListDocument *m_list = nullptr;
};

// "Lexicard.OpenWordList 9" for each error report shown.
inline QStringList reportedFailures(const QStringList &reports)
{
    static const QRegularExpression pattern(
        QStringLiteral("Module: (.*)\r\nError Number: (-?\\d+)\r\n"));
    QStringList out;
    for (const QString &report : reports) {
        const auto match = pattern.match(report);
        out << (match.hasMatch() ? match.captured(1) + u' ' + match.captured(2) : report);
    }
    return out;
}

} // namespace lexicard::test
