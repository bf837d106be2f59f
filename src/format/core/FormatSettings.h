#pragma once

#include <QString>

namespace lexicard {

// Widget-free reader of the page format kept in the "Lexicard" store. The Format
// dialog fills its boxes from it and the page builders read it at every build.
namespace format {

inline constexpr int InchTwips = 1440;
inline constexpr int CentimetreTwips = 567;

// Twips per unit of a stored unit index (0 inches, 1 centimetres).
int unitFactor(int unitIndex);

struct Margins
{
    int unit = 0;
    float top = 1, bottom = 1, left = 0.5f, right = 0.5f;
};
struct Alignment
{
    int unit = 0;
    bool left = true; // shift to the left
    float shift = 0;
};
struct Padding
{
    int unit = 0;
    float amount = 0.1f;
};
enum LineKind { FlashFrontLine = 0, FlashBackLine = 1, BingoLine = 2, CallLine = 3 };
enum FontIndex {
    FrontFont = 0, BackFont, BingoFont, TitleFont, CallCardFont, CallListFont, BingoHeaderFont
};
struct StoredFont // texts as stored, handed unchanged to the surface
{
    QString name = QStringLiteral("Arial");
    QString size = QStringLiteral("12");
    QString bold = QStringLiteral("False");
    QString italic = QStringLiteral("False");
    QString underline = QStringLiteral("False");
};

Margins readMargins();
Alignment readAlignment();
Padding readPadding();
// Pixels; a stored width failing the line width check reads as 1.
int readLineWidth(LineKind kind);
QString fontSection(int index);
StoredFont readFont(int index);

} // namespace format
} // namespace lexicard
