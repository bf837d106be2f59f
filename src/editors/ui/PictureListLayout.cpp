/*
 * Describes two windows, the picture list editor and the picture finder, as data: each has a table
 * with one row per control and a matching design size in twips. A row carries the control's kind,
 * object name, text, place and size, spoken name and growth shares, and the Custom rows add a
 * function that makes the widget. Table and size belong together, so moving a control at the right
 * or bottom edge means checking the size as well. Names such as OKCommand and Image1 occur in both
 * tables, so a name identifies a control only within its own table.
 */
#include "editors/ui/PictureListLayout.h"

#include "editors/ui/PictureBox.h"
#include "speech/ui/LanguageBox.h"
#include "speech/ui/SayButton.h"

#include <QCoreApplication>

namespace lexicard::layout {

using controls::Control;
using controls::Kind;

namespace {

// A Custom row's function receives just the parent widget, so the flag for PictureBox cannot
// travel in the row. Each flag value therefore has its own small function; this one serves the
// editor's Image1.
QWidget *picture(QWidget *parent)
{
    return new PictureBox(false, parent);
}

// The counterpart with the flag set, for the finder's Image1.
QWidget *framedPicture(QWidget *parent)
{
    return new PictureBox(true, parent);
}

} // namespace

// Places and sizes in twips. The entry list's edit field and list share the place of
// the one combo box they stand for. The follow shares give out the window's growth:
// move right, move down, grow wider, grow taller (percent). Texts are marked in the
// window's translation context.
const QList<Control> &pictureListEditor()
{
    // The growth shares add up from left to right so that gaps survive resizing. With 100 twips
    // more width the search box grows by 30, the picture moves 30 and grows 30, and the
    // description box moves 60 and grows 40, so its right edge moves the full 100. The rows marked
    // false share their top left corner with a browse control: WordBox with WordLabel,
    // DefinitionBox with DefinitionLabel, OKButton with AddButton, CancelButton with EditButton
    // and Command1 with DeleteButton. Move both of such a pair together.
    static const QList<Control> table = {
        // The caption and the path move with the search box's growth, which would
        // otherwise run under them.
        {Kind::Caption, QStringLiteral("Label3"), QT_TRANSLATE_NOOP("lexicard::PictureListEditor", "Picture List"), 2340, 60, 975,
         255, {}, {30, 0, 0, 0}},
        {Kind::PlainLabel, QStringLiteral("Label4"), {}, 3360, 60, 2895, 795,
         QT_TRANSLATE_NOOP("lexicard::PictureListEditor", "Path of the open list"), {30, 0, 70, 0}},
        {Kind::Line, QStringLiteral("Line1"), {}, 0, 0, 8010, 30, {}, {0, 0, 100, 0}},
        {Kind::LineEdit, QStringLiteral("DatabaseBoxText"), {}, 180, 180, 1815, 315,
         QT_TRANSLATE_NOOP("lexicard::PictureListEditor", "Find a caption"), {0, 0, 30, 0}},
        {Kind::ListView, QStringLiteral("DatabaseBox"), {}, 180, 495, 1815, 3375,
         QT_TRANSLATE_NOOP("lexicard::PictureListEditor", "Captions"), {0, 0, 30, 100}},
        {Kind::Custom, QStringLiteral("Image1"), {}, 2280, 1920, 1275, 1035,
         QT_TRANSLATE_NOOP("lexicard::PictureListEditor", "Picture"), {30, 0, 30, 100}, {}, true, picture},
        {Kind::Caption, QStringLiteral("Label1"), QT_TRANSLATE_NOOP("lexicard::PictureListEditor", "Description:"), 3900, 1260, 1455,
         255, {}, {60, 0, 0, 0}},
        {Kind::PlainLabel, QStringLiteral("WordLabel"), {}, 3900, 1560, 3795, 915,
         QT_TRANSLATE_NOOP("lexicard::PictureListEditor", "Description"), {60, 0, 40, 0}},
        {Kind::LineEdit, QStringLiteral("WordBox"), {}, 3900, 1560, 3855, 330,
         QT_TRANSLATE_NOOP("lexicard::PictureListEditor", "Description"), {60, 0, 40, 0}, {}, false},
        {Kind::Caption, QStringLiteral("Label2"), QT_TRANSLATE_NOOP("lexicard::PictureListEditor", "Location:"), 3900, 2580, 1575,
         255, {}, {60, 0, 0, 0}},
        {Kind::PlainLabel, QStringLiteral("DefinitionLabel"), {}, 3900, 2880, 3855, 375,
         QT_TRANSLATE_NOOP("lexicard::PictureListEditor", "Location"), {60, 0, 40, 0}},
        {Kind::LineEdit, QStringLiteral("DefinitionBox"), {}, 3900, 2880, 3855, 375,
         QT_TRANSLATE_NOOP("lexicard::PictureListEditor", "Location"), {60, 0, 40, 0}, {}, false},
        {Kind::Button, QStringLiteral("AddButton"), QT_TRANSLATE_NOOP("lexicard::PictureListEditor", "&Add"), 3900, 3480, 1095, 375,
         {}, {60, 100, 0, 0}},
        {Kind::Button, QStringLiteral("OKButton"), QT_TRANSLATE_NOOP("lexicard::PictureListEditor", "OK"), 3900, 3480, 1095, 375,
         QT_TRANSLATE_NOOP("lexicard::PictureListEditor", "OK, store the entry"), {60, 100, 0, 0}, {}, false},
        {Kind::Button, QStringLiteral("EditButton"), QT_TRANSLATE_NOOP("lexicard::PictureListEditor", "&Edit"), 5340, 3480, 1095, 375,
         {}, {60, 100, 0, 0}},
        {Kind::Button, QStringLiteral("CancelButton"), QT_TRANSLATE_NOOP("lexicard::PictureListEditor", "Cancel"), 5340, 3480, 1095,
         375, QT_TRANSLATE_NOOP("lexicard::PictureListEditor", "Cancel the entry"), {60, 100, 0, 0}, {}, false},
        {Kind::Button, QStringLiteral("DeleteButton"), QT_TRANSLATE_NOOP("lexicard::PictureListEditor", "&Delete"), 6660, 3480, 1095,
         375, {}, {60, 100, 0, 0}},
        {Kind::Button, QStringLiteral("Command1"), QT_TRANSLATE_NOOP("lexicard::PictureListEditor", "&Browse"), 6660, 3480, 1095, 375,
         QT_TRANSLATE_NOOP("lexicard::PictureListEditor", "Browse for a picture"), {60, 100, 0, 0}, {}, false},
        {Kind::Button, QStringLiteral("OKCommand"), QT_TRANSLATE_NOOP("lexicard::PictureListEditor", "OK"), 6600, 180, 1155, 375,
         QT_TRANSLATE_NOOP("lexicard::PictureListEditor", "OK, save and close"), {100, 0, 0, 0}},
        {Kind::Button, QStringLiteral("CancelCommand"), QT_TRANSLATE_NOOP("lexicard::PictureListEditor", "Cancel"), 6600, 720, 1155,
         375, QT_TRANSLATE_NOOP("lexicard::PictureListEditor", "Cancel, close without saving"), {100, 0, 0, 0}},
        {Kind::Custom, QStringLiteral("SayButton"), {}, 6600, 1140, 1155, 375,
         QT_TRANSLATE_NOOP("lexicard::PictureListEditor", "Say"), {100, 0, 0, 0}, {}, true,
         [](QWidget *parent) { return new SayButton(QCoreApplication::translate("lexicard::PictureListEditor", "&Say"), parent); }},
        {Kind::Custom, QStringLiteral("LanguageBox"), {}, 2280, 1260, 1500, 315,
         QT_TRANSLATE_NOOP("lexicard::PictureListEditor", "Language of the words"), {30, 0, 0, 0}, {}, true,
         [](QWidget *parent) { return new LanguageBox(parent); }},
    };
    // The table is built on the first call and shared from then on. QT_TRANSLATE_NOOP only marks a
    // literal, so the rows keep the source texts whatever the language was at that moment. The Say
    // button's text is translated inside its function, which runs when the button is made.
    return table;
}

QSize pictureListEditorSize()
{
    // The rightmost controls end at 7755 (6600 + 1155, or 3900 + 3855), which leaves the same
    // margin of 180 twips as on the left. The entry list ends at 495 + 3375 = 3870, 210 above the
    // bottom edge.
    return {7935, 4080};
}

const QList<Control> &imageFind()
{
    // The height shares split the window's growth between an upper and a lower half. With 200
    // twips more height the picture grows by 30, the file list below it moves 30 and grows 70, and
    // the folder tree grows 100, so both columns end 100 lower. The options and the search and
    // gallery rows move down by that 100, and the picture grid moves 100 and grows 100. Changing
    // one share in a column means adjusting the others, or controls will overlap or drift apart.
    static const QList<Control> table = {
        {Kind::Custom, QStringLiteral("Image1"), {}, 3180, 180, 1575, 1455,
         QT_TRANSLATE_NOOP("lexicard::PictureFinder", "Picture"), {50, 0, 50, 15}, {}, true, framedPicture},
        {Kind::ComboBox, QStringLiteral("Drive1"), {}, 180, 195, 2775, 315,
         QT_TRANSLATE_NOOP("lexicard::PictureFinder", "Places"), {0, 0, 50, 0}},
        {Kind::Tree, QStringLiteral("Dir1"), {}, 180, 735, 2775, 2730, QT_TRANSLATE_NOOP("lexicard::PictureFinder", "Folders"),
         {0, 0, 50, 50}},
        {Kind::ListView, QStringLiteral("File1"), {}, 3195, 1755, 3015, 2400,
         QT_TRANSLATE_NOOP("lexicard::PictureFinder", "Files"), {50, 15, 50, 35}},
        {Kind::Button, QStringLiteral("OKCommand"), QT_TRANSLATE_NOOP("lexicard::PictureFinder", "OK"), 4980, 300, 1215, 435, {},
         {100, 0, 0, 0}},
        {Kind::Button, QStringLiteral("CancelCommand"), QT_TRANSLATE_NOOP("lexicard::PictureFinder", "Cancel"), 4980, 900, 1215,
         435, {}, {100, 0, 0, 0}},
        {Kind::Option, QStringLiteral("ImageFilesOption"), QT_TRANSLATE_NOOP("lexicard::PictureFinder", "Show &supported files"),
         300, 3660, 2475, 255, {}, {0, 50, 0, 0}},
        {Kind::Option, QStringLiteral("AllFilesOption"), QT_TRANSLATE_NOOP("lexicard::PictureFinder", "Show &all files"), 300,
         4020, 2235, 255, {}, {0, 50, 0, 0}},
        // The picture library, searched by word; the grid shares the window's growth
        // with the folders above it.
        {Kind::Caption, QStringLiteral("LibrarySearchCaption"),
         QT_TRANSLATE_NOOP("lexicard::PictureFinder", "Search the picture &library:"), 180, 4440, 2775, 255, {}, {0, 50, 0, 0}},
        {Kind::LineEdit, QStringLiteral("LibrarySearch"), {}, 180, 4710, 2775, 315,
         QT_TRANSLATE_NOOP("lexicard::PictureFinder", "Search the picture library"), {0, 50, 50, 0}},
        {Kind::ComboBox, QStringLiteral("LibraryLanguage"), {}, 3195, 4710, 1800, 315,
         QT_TRANSLATE_NOOP("lexicard::PictureFinder", "Language of the picture names"), {50, 50, 50, 0}},
        {Kind::Check, QStringLiteral("OutlineCheck"), QT_TRANSLATE_NOOP("lexicard::PictureFinder", "&Outlines"), 5100, 4740,
         1215, 255, QT_TRANSLATE_NOOP("lexicard::PictureFinder", "Outline pictures, for colouring in"), {100, 50, 0, 0}},
        // The clip art gallery's categories; a category chosen fills the same grid.
        {Kind::Caption, QStringLiteral("GalleryCaption"), QT_TRANSLATE_NOOP("lexicard::PictureFinder", "Clip art &gallery:"),
         180, 5175, 1455, 255, {}, {0, 50, 0, 0}},
        {Kind::ComboBox, QStringLiteral("GalleryCategory"), {}, 1680, 5130, 4575, 315,
         QT_TRANSLATE_NOOP("lexicard::PictureFinder", "Clip art gallery categories"), {0, 50, 100, 0}},
        {Kind::ListView, QStringLiteral("LibraryPictures"), {}, 180, 5535, 6075, 2070,
         QT_TRANSLATE_NOOP("lexicard::PictureFinder", "Library pictures"), {0, 50, 100, 50}},
    };
    return table;
}

QSize imageFindSize()
{
    // The picture grid sets both measures: it ends at 180 + 6075 = 6255 across and 5535 + 2070 =
    // 7605 down, with a margin of 180 twips added to each.
    return {6435, 7785};
}

} // namespace lexicard::layout
