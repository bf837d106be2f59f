#pragma once

#include <optional>
#include <utility>

#include "cards/CardSet.h"
#include "lists/ListEntry.h"

#include <QJsonArray>
#include <QJsonObject>

namespace lexicard {

// What lexicard-render reports, in its JSON names.
// {"path", "kind", "entryCount", "entries": [{"word", "definition", "deleted"}]}
QJsonObject listToJson(const ListContent &list);
// {"type": "flash"|"bingo", "frontGrid", "backGrid": rows of columns,
//  "bingoCards": sheets of rows of columns,
//  bingo only: "number": the set number, "cards": [{"number", "grid"}],
//  "freeCell": {"row", "column"} or null}
// `freeCell` (row, column from 0), when the cards have a free space: that cell of every
// bingo card is null, and the set says where it is.
QJsonObject setToJson(const CardSet &set,
                      std::optional<std::pair<int, int>> freeCell = std::nullopt);
QJsonArray gridToJson(const TextGrid &grid);

} // namespace lexicard
