#include "editors/ui/WordListEditorControls.h"

#include "speech/ui/LanguageBox.h"
#include "speech/ui/SayButton.h"

namespace lexicard {

using controls::Control;
using controls::Follow;
using controls::Kind;

const QList<Control> &databaseEditorControls()
{
    // Enlarged, the entry list takes 40 % of the extra width and all the extra height;
    // the word and definition take the rest of the width, the definition the height.
    const Follow list{0, 0, 40, 100};
    const Follow right{40, 0, 0, 0};
    const Follow word{40, 0, 60, 0};
    const Follow definition{40, 0, 60, 100};
    const Follow buttons{40, 100, 0, 0};
    const Follow commands{100, 0, 0, 0};
    static const QList<Control> table{
        {Kind::Label, QStringLiteral("Label3"), QStringLiteral("Word List"), 240, 60, 975, 255},
        {Kind::Label, QStringLiteral("Label4"), QString(), 1320, 60, 3795, 255,
         QStringLiteral("List file"), Follow{0, 0, 100, 0}},
        {Kind::Line, QStringLiteral("Line1"), QString(), 0, 0, DatabaseEditorWidth, 30, QString(),
         Follow{0, 0, 100, 0}},
        {Kind::LineEdit, QStringLiteral("DatabaseBoxText"), QString(), 240, 420, 1815, 315,
         QStringLiteral("Find a word"), Follow{0, 0, 40, 0}},
        {Kind::ListView, QStringLiteral("DatabaseBox"), QString(), 240, 735, 1815, 2790,
         QStringLiteral("Words"), list},
        {Kind::Label, QStringLiteral("Label1"), QStringLiteral("&Word"), 2400, 960, 1455, 255,
         QString(), right},
        {Kind::Label, QStringLiteral("WordLabel"), QString(), 2400, 1200, 2955, 375,
         QStringLiteral("Word"), word},
        {Kind::LineEdit, QStringLiteral("WordBox"), QString(), 2400, 1200, 1455, 375,
         QStringLiteral("Word"), word},
        {Kind::Label, QStringLiteral("Label2"), QStringLiteral("Defi&nition"), 2400, 1800, 1575,
         255, QString(), right},
        {Kind::Label, QStringLiteral("DefinitionLabel"), QString(), 2400, 2040, 3855, 855,
         QStringLiteral("Definition"), definition},
        {Kind::TextEdit, QStringLiteral("DefinitionBox"), QString(), 2400, 2040, 3855, 855,
         QStringLiteral("Definition"), definition},
        {Kind::Button, QStringLiteral("AddButton"), QStringLiteral("&Add"), 2400, 3120, 1095, 375,
         QString(), buttons},
        {Kind::Button, QStringLiteral("OKButton"), QStringLiteral("OK"), 2400, 3120, 1095, 375,
         QString(), buttons},
        {Kind::Button, QStringLiteral("EditButton"), QStringLiteral("Edi&t"), 3840, 3120, 1095, 375,
         QString(), buttons},
        {Kind::Button, QStringLiteral("CancelButton"), QStringLiteral("Cancel"), 3840, 3120, 1095,
         375, QString(), buttons},
        {Kind::Button, QStringLiteral("DeleteButton"), QStringLiteral("&Delete"), 5160, 3120, 1095,
         375, QString(), buttons},
        {Kind::Button, QStringLiteral("OKCommand"), QStringLiteral("Save and E&xit"), 5460, 120,
         1215, 375, QString(), commands},
        {Kind::Button, QStringLiteral("CancelCommand"), QStringLiteral("Cancel"), 5460, 600, 1215,
         375, QStringLiteral("Cancel and close"), commands},
        {Kind::Custom, QStringLiteral("SayButton"), QString(), 5460, 1080, 1215, 375,
         QStringLiteral("Say"), commands, {}, true,
         [](QWidget *parent) { return new SayButton(QStringLiteral("&Say"), parent); }},
        {Kind::Custom, QStringLiteral("LanguageBox"), QString(), 5460, 1560, 1215, 315,
         QStringLiteral("Language of the words"), commands, {}, true,
         [](QWidget *parent) { return new LanguageBox(parent); }},
    };
    return table;
}

} // namespace lexicard
