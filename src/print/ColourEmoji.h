#pragma once

#include <QStringView>

namespace lexicard {

// Where an emoji that is drawn in colour ends, when one starts at `start`: a pictograph
// shown as emoji by default (or asked to be with U+FE0F), with its skin tone, keycap
// and tags, and the pictographs joined to it by zero width joiners (a family is one
// picture); two regional indicators (a flag). `start` itself when none starts there
// (text, or a symbol asked to look like text with U+FE0E).
qsizetype colourEmojiEnd(QStringView text, qsizetype start);

// Whether `c` may begin such an emoji: a cheap test before the full one.
inline bool mayBeginEmoji(char32_t c)
{
    // Keycaps begin with a digit, '#' or '*'; every other emoji lies in these ranges
    // (none among the letters of any script).
    if (c < 0x2000)
        return (c >= '0' && c <= '9') || c == '#' || c == '*' || c == 0xA9 || c == 0xAE;
    return c <= 0x2B55 || c == 0x3030 || c == 0x303D || c == 0x3297 || c == 0x3299 ||
           c >= 0x1F000;
}

} // namespace lexicard
