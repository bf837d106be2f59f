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

// Every signal of the test list as one line, e.g. "entriesChanged 0 2".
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
        on(&ListDocument::reset, [record] { record(QStringLiteral("reset")); });
        on(&ListDocument::entriesChanged, [record](int first, int last) {
            record(QStringLiteral("entriesChanged %1 %2").arg(first).arg(last));
        });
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
