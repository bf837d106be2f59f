/*
 * Describes the word list editor's controls as one table of data, with places and sizes in twips
 * at the design size. Rows name a kind, an object name, a text and a rectangle, and a Follow says
 * how that rectangle moves and grows with the window. The two Custom rows also carry a function
 * that makes their widget under the parent it is given. Texts in the rows are only marked for
 * translation, so whoever builds the controls has to translate them.
 */
#include "editors/ui/WordListEditorControls.h"

#include "speech/ui/LanguageBox.h"
#include "speech/ui/SayButton.h"

#include <QCoreApplication>

namespace lexicard {

using controls::Control;
using controls::Follow;
using controls::Kind;

// The table is made on the first call and the same object is returned afterwards, so the reference
// stays valid and a language change does not alter the rows.
const QList<Control> &databaseEditorControls()
{
    // Enlarged, the entry list takes 40 % of the extra width and all the extra height;
    // the word and definition take the rest of the width, the definition the height.
    const Follow list{0, 0, 40, 100};
    // The four numbers are percentages of the extra size, for left, top, width and height. In a
    // window 1000 twips wider this caption moves 400 to the right, just as far as the list's right
    // edge, and keeps its size.
    const Follow right{40, 0, 0, 0};
    // Moving 40 and growing 60 adds up to 100, so the right edge keeps its distance from the
    // window's edge.
    const Follow word{40, 0, 60, 0};
    // The height grows with the window, so the buttons below have to move down by as much or they
    // would be covered.
    const Follow definition{40, 0, 60, 100};
    // With 500 twips of extra height the definition grows by 500 and these move down by 500.
    const Follow buttons{40, 100, 0, 0};
    // The right-hand column keeps its distance from the window's right edge.
    const Follow commands{100, 0, 0, 0};
    // Texts are marked in the window's translation context.
    static const QList<Control> table{
        {Kind::Label, QStringLiteral("Label3"), QT_TRANSLATE_NOOP("lexicard::WordListEditor", "Word List"), 240, 60, 975, 255},
        {Kind::Label, QStringLiteral("Label4"), QString(), 1320, 60, 3795, 255,
         QT_TRANSLATE_NOOP("lexicard::WordListEditor", "List file"), Follow{0, 0, 100, 0}},
        {Kind::Line, QStringLiteral("Line1"), QString(), 0, 0, DatabaseEditorWidth, 30, QString(),
         Follow{0, 0, 100, 0}},
        {Kind::LineEdit, QStringLiteral("DatabaseBoxText"), QString(), 240, 420, 1815, 315,
         QT_TRANSLATE_NOOP("lexicard::WordListEditor", "Find a word"), Follow{0, 0, 40, 0}},
        {Kind::ListView, QStringLiteral("DatabaseBox"), QString(), 240, 735, 1815, 2790,
         QT_TRANSLATE_NOOP("lexicard::WordListEditor", "Words"), list},
        {Kind::Label, QStringLiteral("Label1"), QT_TRANSLATE_NOOP("lexicard::WordListEditor", "&Word"), 2400, 960, 1455, 255,
         QString(), right},
        {Kind::Label, QStringLiteral("WordLabel"), QString(), 2400, 1200, 2955, 375,
         QT_TRANSLATE_NOOP("lexicard::WordListEditor", "Word"), word},
        {Kind::LineEdit, QStringLiteral("WordBox"), QString(), 2400, 1200, 1455, 375,
         QT_TRANSLATE_NOOP("lexicard::WordListEditor", "Word"), word},
        {Kind::Label, QStringLiteral("Label2"), QT_TRANSLATE_NOOP("lexicard::WordListEditor", "Defi&nition"), 2400, 1800, 1575,
         255, QString(), right},
        {Kind::Label, QStringLiteral("DefinitionLabel"), QString(), 2400, 2040, 3855, 855,
         QT_TRANSLATE_NOOP("lexicard::WordListEditor", "Definition"), definition},
        {Kind::TextEdit, QStringLiteral("DefinitionBox"), QString(), 2400, 2040, 3855, 855,
         QT_TRANSLATE_NOOP("lexicard::WordListEditor", "Definition"), definition},
        {Kind::Button, QStringLiteral("AddButton"), QT_TRANSLATE_NOOP("lexicard::WordListEditor", "&Add"), 2400, 3120, 1095, 375,
         QString(), buttons},
        {Kind::Button, QStringLiteral("OKButton"), QT_TRANSLATE_NOOP("lexicard::WordListEditor", "OK"), 2400, 3120, 1095, 375,
         QString(), buttons},
        {Kind::Button, QStringLiteral("EditButton"), QT_TRANSLATE_NOOP("lexicard::WordListEditor", "Edi&t"), 3840, 3120, 1095, 375,
         QString(), buttons},
        {Kind::Button, QStringLiteral("CancelButton"), QT_TRANSLATE_NOOP("lexicard::WordListEditor", "Cancel"), 3840, 3120, 1095,
         375, QString(), buttons},
        {Kind::Button, QStringLiteral("DeleteButton"), QT_TRANSLATE_NOOP("lexicard::WordListEditor", "&Delete"), 5160, 3120, 1095,
         375, QString(), buttons},
        {Kind::Button, QStringLiteral("OKCommand"), QT_TRANSLATE_NOOP("lexicard::WordListEditor", "Save and E&xit"), 5460, 120,
         1215, 375, QString(), commands},
        {Kind::Button, QStringLiteral("CancelCommand"), QT_TRANSLATE_NOOP("lexicard::WordListEditor", "Cancel"), 5460, 600, 1215,
         375, QT_TRANSLATE_NOOP("lexicard::WordListEditor", "Cancel and close"), commands},
        {Kind::Custom, QStringLiteral("SayButton"), QString(), 5460, 1080, 1215, 375,
         QT_TRANSLATE_NOOP("lexicard::WordListEditor", "Say"), commands, {}, true,
         [](QWidget *parent) { return new SayButton(QCoreApplication::translate("lexicard::WordListEditor", "&Say"), parent); }},
        {Kind::Custom, QStringLiteral("LanguageBox"), QString(), 5460, 1560, 1215, 315,
         QT_TRANSLATE_NOOP("lexicard::WordListEditor", "Language of the words"), commands, {}, true,
         [](QWidget *parent) { return new LanguageBox(parent); }},
    };
    return table;
}

} // namespace lexicard
