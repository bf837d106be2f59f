#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Limits for XML that comes from outside (vocabulary documents, SVG pictures). Real
// files stay far below them; they keep a hostile file from taking the stack, the
// memory or minutes of work.
namespace lexicard {

inline constexpr int MaxMarkupDepth = 256;          // elements inside elements
inline constexpr int MaxAttributesPerElement = 256;
inline constexpr qsizetype MaxEntityChars = 1'000'000; // characters produced by entities

// What breaks the limits on attributes and entity text, found in one linear pass
// before an XML reader sees `text` ("an element with more than 256 attributes (line
// 3)"), or nullopt. The reader takes all attributes of an element at once, checking
// each against all others, and gives the text of entity references joined into one
// piece, however many there are: both are counted here instead. The depth is left to
// the caller, who reads the elements.
std::optional<QString> markupProblem(QStringView text);

} // namespace lexicard
