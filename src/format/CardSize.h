#pragma once

#include <QSize>
#include <QString>
#include <optional>

namespace lexicard::format {

// A flash card's size in millimetres, as it lies on the page.
struct CardSize
{
    double widthMm = 0;
    double heightMm = 0;
};

// "3x5in", "4x6in", "2x3.5in" (index and business cards, lying on their long side),
// "A7", "A6" (upright), any case; or "WxH" in millimetres ("80x50"). nullopt otherwise.
std::optional<CardSize> parseCardSize(const QString &text);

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

} // namespace lexicard::format
