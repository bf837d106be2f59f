#include "cards/SetJson.h"

namespace lexicard {

QJsonArray gridToJson(const TextGrid &grid)
{
    QJsonArray rows;
    for (int r = 0; r < grid.rows(); ++r) {
        QJsonArray row;
        for (int c = 0; c < grid.cols(); ++c)
            row.append(grid.at(r, c));
        rows.append(row);
    }
    return rows;
}

QJsonObject listToJson(const ListContent &list)
{
    QJsonArray entries;
    for (const ListEntry &entry : list.ListEntries) {
        entries.append(QJsonObject{
            {QStringLiteral("word"), entry.Word},
            {QStringLiteral("definition"), entry.Definition},
            {QStringLiteral("deleted"), entry.Deleted},
        });
    }
    return QJsonObject{
        {QStringLiteral("path"), list.CurrentListPath},
        {QStringLiteral("kind"), list.ListKind},
        {QStringLiteral("entryCount"), list.EntryCount},
        {QStringLiteral("entries"), entries},
    };
}

QJsonObject setToJson(const CardSet &set)
{
    // A flash set has no bingo cards, whatever an earlier set left behind.
    QJsonArray cards;
    if (!set.flash) {
        for (const TextGrid &card : set.BingoCards)
            cards.append(gridToJson(card));
    }
    return QJsonObject{
        {QStringLiteral("type"), set.flash ? QStringLiteral("flash") : QStringLiteral("bingo")},
        {QStringLiteral("frontGrid"), gridToJson(set.FrontGrid)},
        {QStringLiteral("backGrid"), gridToJson(set.BackGrid)},
        {QStringLiteral("bingoCards"), cards},
    };
}

} // namespace lexicard
