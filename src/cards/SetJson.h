#pragma once

#include "cards/CardSet.h"
#include "lists/ListEntry.h"

#include <QJsonArray>
#include <QJsonObject>

namespace lexicard {

// What lexicard-render reports, in its JSON names.
// {"path", "kind", "entryCount", "entries": [{"word", "definition", "deleted"}]}
QJsonObject listToJson(const ListContent &list);
// {"type": "flash"|"bingo", "frontGrid", "backGrid": rows of columns,
//  "bingoCards": sheets of rows of columns}
QJsonObject setToJson(const CardSet &set);
QJsonArray gridToJson(const TextGrid &grid);

} // namespace lexicard
