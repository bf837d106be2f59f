#pragma once

#include "lists/ListEntry.h"

#include <QString>
#include <QStringList>

#include <functional>

// Writing the open list in the forms of other tools, chosen by the file's extension.
namespace lexicard {

// The extensions exportList() knows, without dots: "apkg", "csv", "tsv", "txt".
QStringList exportExtensions();

// Writes the live entries of `list` to `path` in the form its extension names: an
// Anki deck (.apkg) named after the list, or comma- (.csv) or tab-separated text
// (.tsv, .txt, and any other extension). A deck takes a picture list's pictures from
// the files `findPicture` gives for the stored paths (empty: the stored path itself).
// Fails with the writers' failures.
using PictureFinder = std::function<QString(const QString &stored)>;
void exportList(const QString &path, const ListContent &list, const PictureFinder &findPicture = {});

} // namespace lexicard
