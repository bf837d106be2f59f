/*
 * Turns word lists and card sets into JSON trees. setToJson runs the front, back and bingo grids
 * through gridToJson and blanks the free cell in the JSON copies, so the set itself stays
 * unchanged. Bingo cards go out twice, as bare grids and again with their sheet numbers.
 */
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
    // Deleted entries go out too, marked by their flag, so a reader has to filter them itself.
    for (const ListEntry &entry : list.entries) {
        entries.append(QJsonObject{
            {QStringLiteral("word"), entry.word},
            {QStringLiteral("definition"), entry.definition},
            {QStringLiteral("deleted"), entry.deleted},
        });
    }
    return QJsonObject{
        {QStringLiteral("path"), list.path},
        {QStringLiteral("kind"), list.kind},
        {QStringLiteral("entryCount"), list.entryCount},
        {QStringLiteral("entries"), entries},
    };
}

QJsonObject setToJson(const CardSet &set, std::optional<std::pair<int, int>> freeCell)
{
    // A flash set has no bingo cards, whatever an earlier set left behind.
    QJsonArray cards;
    QJsonArray numbered;
    if (!set.flash) {
        for (qsizetype s = 0; s < set.BingoCards.size(); ++s) {
            QJsonArray grid = gridToJson(set.BingoCards[s]);
            // The card prints the free space there, not the word the draw left in it.
            if (freeCell && freeCell->first < grid.size()) {
                QJsonArray row = grid.at(freeCell->first).toArray();
                // A free cell beyond this grid's last row or column is passed over.
                if (freeCell->second < row.size()) {
                    row.replace(freeCell->second, QJsonValue::Null);
                    // toArray() gave a copy of the row, so the null would be lost unless the row
                    // is put back.
                    grid.replace(freeCell->first, row);
                }
            }
            cards.append(grid);
            // Sheets count from 1: the card at index 0 gets number 1.
            numbered.append(QJsonObject{{QStringLiteral("number"), int(s + 1)},
                                        {QStringLiteral("grid"), grid}});
        }
    }
    QJsonObject json{
        {QStringLiteral("type"), set.flash ? QStringLiteral("flash") : QStringLiteral("bingo")},
        {QStringLiteral("frontGrid"), gridToJson(set.FrontGrid)},
        {QStringLiteral("backGrid"), gridToJson(set.BackGrid)},
        {QStringLiteral("bingoCards"), cards},
    };
    if (!set.flash) {
        // A bingo set without a free space still gets the key, with null as its value.
        json.insert(QStringLiteral("freeCell"),
                    freeCell ? QJsonValue(QJsonObject{{QStringLiteral("row"), freeCell->first},
                                                      {QStringLiteral("column"), freeCell->second}})
                             : QJsonValue(QJsonValue::Null));
        json.insert(QStringLiteral("number"), set.number);
        json.insert(QStringLiteral("cards"), numbered);
    }
    return json;
}

} // namespace lexicard
