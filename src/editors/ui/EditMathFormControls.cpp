/*
 * Describes the math fact dialog's controls as one constant table instead of building widgets. An
 * entry gives the kind, a name, the starting text, then position and size, and in some entries a
 * further text. The numbers fit the dialog size in the header: Cancel starts at 5580 and is 1095
 * wide, ending at 6675 of 6900, and its bottom edge is 2640 + 375 = 3015 of 3180.
 */
#include "editors/ui/EditMathFormControls.h"

namespace lexicard {

using controls::Control;
using controls::Kind;

// The table is built on the first call and shared by later ones. QT_TRANSLATE_NOOP only marks a
// text for extraction and leaves it untranslated, so the lookup must happen when the text is used,
// with the same context string. The line edits start with plain values (1, 10 and 20), which are
// not marked for translation.
const QList<Control> &editMathFormControls()
{
    // Texts are marked in the window's translation context.
    static const QList<Control> table{
        {Kind::Check, QStringLiteral("AddCheck"), QT_TRANSLATE_NOOP("lexicard::MathFactsDialog", "Additon"), 240, 240, 1800, 285,
         QT_TRANSLATE_NOOP("lexicard::MathFactsDialog", "Addition")},
        {Kind::Check, QStringLiteral("SubCheck"), QT_TRANSLATE_NOOP("lexicard::MathFactsDialog", "Subtraction"), 240, 540, 1800,
         285},
        {Kind::Check, QStringLiteral("MultCheck"), QT_TRANSLATE_NOOP("lexicard::MathFactsDialog", "Multiplication"), 240, 840, 1800,
         285},
        {Kind::Check, QStringLiteral("DivCheck"), QT_TRANSLATE_NOOP("lexicard::MathFactsDialog", "Division"), 240, 1140, 1800, 285},
        {Kind::Label, QStringLiteral("FromLabel"), QT_TRANSLATE_NOOP("lexicard::MathFactsDialog", "Numbers &from"), 2280, 285, 1080,
         255},
        {Kind::LineEdit, QStringLiteral("FromText"), QStringLiteral("1"), 3360, 240, 735, 315,
         QT_TRANSLATE_NOOP("lexicard::MathFactsDialog", "Numbers from")},
        {Kind::Label, QStringLiteral("ToLabel"), QT_TRANSLATE_NOOP("lexicard::MathFactsDialog", "t&o"), 4215, 285, 255, 255},
        {Kind::LineEdit, QStringLiteral("ToText"), QStringLiteral("10"), 4500, 240, 735, 315,
         QT_TRANSLATE_NOOP("lexicard::MathFactsDialog", "to")},
        {Kind::Option, QStringLiteral("AllOption"),
         QT_TRANSLATE_NOOP("lexicard::MathFactsDialog", "Include all possible combinations in this range.."), 2280, 720, 4200, 285},
        {Kind::Option, QStringLiteral("RandomOption"), QT_TRANSLATE_NOOP("lexicard::MathFactsDialog", "Randomly generate "), 2280,
         1050, 1920, 285},
        {Kind::LineEdit, QStringLiteral("RandomText"), QStringLiteral("20"), 4200, 1035, 555, 315,
         QT_TRANSLATE_NOOP("lexicard::MathFactsDialog", "Number of combinations to generate")},
        {Kind::Label, QStringLiteral("RandomLabel1"), QT_TRANSLATE_NOOP("lexicard::MathFactsDialog", "combinations from this "),
         4815, 1080, 1900, 255},
        {Kind::Label, QStringLiteral("RandomLabel2"),
         QT_TRANSLATE_NOOP("lexicard::MathFactsDialog", "range for each selected operation."), 2550, 1380, 3900, 255},
        {Kind::Check, QStringLiteral("NegCheck"),
         QT_TRANSLATE_NOOP("lexicard::MathFactsDialog", "Allow negative answers for subtraction"), 240, 1860, 4000, 285},
        {Kind::Check, QStringLiteral("FractionCheck"),
         QT_TRANSLATE_NOOP("lexicard::MathFactsDialog", "Allow fractions in answers for division"), 240, 2160, 4000, 285},
        {Kind::Button, QStringLiteral("Command1"), QT_TRANSLATE_NOOP("lexicard::MathFactsDialog", "Add Functions"), 4020, 2640,
         1455, 375},
        {Kind::Button, QStringLiteral("Command2"), QT_TRANSLATE_NOOP("lexicard::MathFactsDialog", "Cancel"), 5580, 2640, 1095, 375},
    };
    // The reference stays valid until the program ends, because the list is a function-local
    // static.
    return table;
}

} // namespace lexicard
