/*
 * Finds where a coloured emoji ends by reading one code point at a time and asking ICU for its
 * properties. colourEmojiEnd first decides from the opening code point and the one after it
 * whether a coloured picture starts at all, then moves an index over modifiers and joined
 * pictographs. Positions count UTF-16 units, so a code point above U+FFFF takes two.
 */
#include "print/ColourEmoji.h"

#include <QChar>

#include <unicode/uchar.h>

namespace lexicard {

namespace {

constexpr char32_t TextStyle = 0xFE0E;
constexpr char32_t EmojiStyle = 0xFE0F;
constexpr char32_t Keycap = 0x20E3;
constexpr char32_t Joiner = 0x200D;

// Gives 0 past the end, which matches none of the tests here, so callers can look ahead without
// checking the length.
char32_t codePointAt(QStringView text, qsizetype i)
{
    if (i >= text.size())
        return 0;
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(text[i], text[i + 1]);
    return text[i].unicode();
}

qsizetype units(char32_t c)
{
    return c > 0xFFFF ? 2 : 1;
}

bool has(char32_t c, UProperty property)
{
    return u_hasBinaryProperty(UChar32(c), property);
}

bool tag(char32_t c)
{
    return c >= 0xE0020 && c <= 0xE007F;
}

// Past what may follow a pictograph and belongs to it: its style, skin tone, keycap
// and tags (subdivision flags).
qsizetype pastModifiers(QStringView text, qsizetype i)
{
    if (codePointAt(text, i) == EmojiStyle)
        ++i;
    if (has(codePointAt(text, i), UCHAR_EMOJI_MODIFIER))
        i += 2;
    if (codePointAt(text, i) == Keycap)
        ++i;
    while (tag(codePointAt(text, i)))
        i += 2;
    return i;
}

} // namespace

qsizetype colourEmojiEnd(QStringView text, qsizetype start)
{
    const char32_t c = codePointAt(text, start);
    qsizetype i = start + units(c);
    if (has(c, UCHAR_REGIONAL_INDICATOR)) {
        const char32_t next = codePointAt(text, i);
        return has(next, UCHAR_REGIONAL_INDICATOR) ? i + units(next) : i;
    }
    const char32_t next = codePointAt(text, i);
    // ICU counts digits as emoji, though not as shown in colour by default: '5' alone gives
    // `start`, while '5', U+FE0F, U+20E3 ends at start + 3.
    const bool colour =
        (has(c, UCHAR_EMOJI_PRESENTATION) && next != TextStyle) ||
        (has(c, UCHAR_EMOJI) && (next == EmojiStyle || next == Keycap ||
                                 (has(c, UCHAR_EMOJI_MODIFIER_BASE) && has(next, UCHAR_EMOJI_MODIFIER))));
    if (!colour)
        return start;
    i = pastModifiers(text, i);
    // Pictographs joined into one (a family, a profession, a rainbow flag).
    while (codePointAt(text, i) == Joiner) {
        const char32_t joined = codePointAt(text, i + 1);
        // Leaving the loop here keeps i on the joiner, so a joiner with no pictograph after it
        // stays outside the emoji.
        if (!has(joined, UCHAR_EXTENDED_PICTOGRAPHIC) && !has(joined, UCHAR_EMOJI))
            break;
        i = pastModifiers(text, i + 1 + units(joined));
    }
    return i;
}

} // namespace lexicard
