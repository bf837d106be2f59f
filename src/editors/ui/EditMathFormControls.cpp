#include "editors/ui/EditMathFormControls.h"

namespace lexicard {

using controls::Control;
using controls::Kind;

const QList<Control> &editMathFormControls()
{
    static const QList<Control> table{
        {Kind::Check, QStringLiteral("AddCheck"), QStringLiteral("Additon"), 240, 240, 1800, 285,
         QStringLiteral("Addition")},
        {Kind::Check, QStringLiteral("SubCheck"), QStringLiteral("Subtraction"), 240, 540, 1800,
         285},
        {Kind::Check, QStringLiteral("MultCheck"), QStringLiteral("Multiplication"), 240, 840, 1800,
         285},
        {Kind::Check, QStringLiteral("DivCheck"), QStringLiteral("Division"), 240, 1140, 1800, 285},
        {Kind::Label, QStringLiteral("FromLabel"), QStringLiteral("Numbers &from"), 2280, 285, 1080,
         255},
        {Kind::LineEdit, QStringLiteral("FromText"), QStringLiteral("1"), 3360, 240, 735, 315,
         QStringLiteral("Numbers from")},
        {Kind::Label, QStringLiteral("ToLabel"), QStringLiteral("t&o"), 4215, 285, 255, 255},
        {Kind::LineEdit, QStringLiteral("ToText"), QStringLiteral("10"), 4500, 240, 735, 315,
         QStringLiteral("to")},
        {Kind::Option, QStringLiteral("AllOption"),
         QStringLiteral("Include all possible combinations in this range.."), 2280, 720, 4200, 285},
        {Kind::Option, QStringLiteral("RandomOption"), QStringLiteral("Randomly generate "), 2280,
         1050, 1920, 285},
        {Kind::LineEdit, QStringLiteral("RandomText"), QStringLiteral("20"), 4200, 1035, 555, 315,
         QStringLiteral("Number of combinations to generate")},
        {Kind::Label, QStringLiteral("RandomLabel1"), QStringLiteral("combinations from this "),
         4815, 1080, 1900, 255},
        {Kind::Label, QStringLiteral("RandomLabel2"),
         QStringLiteral("range for each selected operation."), 2550, 1380, 3900, 255},
        {Kind::Check, QStringLiteral("NegCheck"),
         QStringLiteral("Allow negative answers for subtraction"), 240, 1860, 4000, 285},
        {Kind::Check, QStringLiteral("FractionCheck"),
         QStringLiteral("Allow fractions in answers for division"), 240, 2160, 4000, 285},
        {Kind::Button, QStringLiteral("Command1"), QStringLiteral("Add Functions"), 4020, 2640,
         1455, 375},
        {Kind::Button, QStringLiteral("Command2"), QStringLiteral("Cancel"), 5580, 2640, 1095, 375},
    };
    return table;
}

} // namespace lexicard
