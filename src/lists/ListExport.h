#pragma once

#include "lists/ListEntry.h"

#include <QString>
#include <QStringList>

// Writing the open list in the forms of other tools, chosen by the file's extension.
namespace lexicard {

// The extensions exportList() knows, without dots: "apkg", "csv", "tsv", "txt".
QStringList exportExtensions();

// Writes the live entries of `list` to `path` in the form its extension names: an
// Anki deck (.apkg) named after the list, or comma- (.csv) or tab-separated text
// (.tsv, .txt, and any other extension). Fails with the writers' failures.
void exportList(const QString &path, const ListContent &list);

} // namespace lexicard
