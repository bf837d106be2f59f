#pragma once

// Helpers shared by the list tests: a ListViews double that records what it is told,
// file helpers and a reader for the failures that reached the person.

#include "support/OpenListReset.h"
#include "support/TestFiles.h"
#include "lists/OpenList.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace lexicard::test {

// Every call as one line, e.g. "addWordListRow apple 0".
class RecordingViews : public ListViews
{
public:
    RecordingViews() { openList().addView(this); }
    ~RecordingViews() override { openList().removeView(this); }

    QStringList calls;

    void resetWordListEditor() override { calls << QStringLiteral("resetWordListEditor"); }
    void clearEditorLists() override { calls << QStringLiteral("clearEditorLists"); }
    void clearEditorTexts() override { calls << QStringLiteral("clearEditorTexts"); }
    void addWordListRow(const QString &word, int index) override
    {
        calls << QStringLiteral("addWordListRow %1 %2").arg(word).arg(index);
    }
    void addPictureListRow(const QString &caption, int index) override
    {
        calls << QStringLiteral("addPictureListRow %1 %2").arg(caption).arg(index);
    }
    void selectFirstWordListRow() override { calls << QStringLiteral("selectFirstWordListRow"); }
    void selectFirstPictureListRow() override
    {
        calls << QStringLiteral("selectFirstPictureListRow");
    }
    void hideWordListEditor() override { calls << QStringLiteral("hideWordListEditor"); }
    void hidePictureListEditor() override { calls << QStringLiteral("hidePictureListEditor"); }
    void hideWordTransfer() override { calls << QStringLiteral("hideWordTransfer"); }
    void setReplaceChecksEnabled(bool enabled) override
    {
        calls << QStringLiteral("setReplaceChecksEnabled %1").arg(enabled);
    }
    void showListMenus(short kind) override
    {
        calls << QStringLiteral("showListMenus %1").arg(kind);
    }
    void setPathLabels(const QString &path) override
    {
        calls << QStringLiteral("setPathLabels %1").arg(path);
    }
    void showCountAndCaptions(short kind, short count) override
    {
        calls << QStringLiteral("showCountAndCaptions %1 %2").arg(kind).arg(count);
    }
    void disablePreview() override { calls << QStringLiteral("disablePreview"); }
    void showWelcome() override { calls << QStringLiteral("showWelcome"); }

    bool told(const QString &call) const { return calls.contains(call); }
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
