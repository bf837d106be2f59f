#pragma once

#include <QSize>
#include <QString>
#include <optional>
#include <span>

namespace lexicard::format {

// A flash card's size in millimetres, as it lies on the page.
struct CardSize
{
    double widthMm = 0;
    double heightMm = 0;
};

// A size offered by name: index and business cards lying on their long side, A7 and
// A6 upright.
struct NamedCardSize
{
    const char *name;    // as typed and stored: "3x5in", "A7"
    const char *caption; // as listed: "3 × 5 in"
    CardSize size;
};
// In the order the Format dialog lists them.
std::span<const NamedCardSize> namedCardSizes();
// The size as the card size box shows it, in the interface language.
QString cardSizeCaption(const NamedCardSize &size);

// The size when it can be a card: from 10 to 1000 mm each way. nullopt otherwise.
std::optional<CardSize> checkedCardSize(double widthMm, double heightMm);

// "3x5in", "4x6in", "2x3.5in", "A7", "A6", any case; or "WxH" in millimetres ("80x50").
// nullopt otherwise.
std::optional<CardSize> parseCardSize(const QString &text);
// The text parseCardSize reads back: the name of a named size, else "WxH".
QString cardSizeText(const CardSize &size);

// How many cards of one size fit a page, and the margins that centre them (twips).
struct CardLayout
{
    int rows = 0;
    int cols = 0;
    int left = 0, right = 0, top = 0, bottom = 0;
};

// Printers leave an edge of a few millimetres unprinted: cards keep 5 mm from it.
inline constexpr int CardEdgeTwips = 283;

// nullopt when not one card of that size fits the page.
std::optional<CardLayout> cardLayout(QSize pageTwips, const CardSize &size);
// `rows` × `cols` cards of that size centred on the page; nullopt when they do not fit.
std::optional<CardLayout> cardLayout(QSize pageTwips, const CardSize &size, int rows, int cols);
// What to tell when cardLayout finds no room.
QString cardsDoNotFitText(const CardSize &size, QSize pageTwips);

} // namespace lexicard::format
