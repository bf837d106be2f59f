#include "editors/ui/PictureListLayout.h"

namespace lexicard::layout {

using pictureui::Control;
using pictureui::Kind;

// Places and sizes in twips. The entry list's edit field and list share the place of
// the one combo box they stand for. The last four numbers share out the window's
// growth: move right, move down, grow wider, grow taller (percent).
const QList<Control> &pictureListEditor()
{
    static const QList<Control> table = {
        {Kind::Label, "Label3", "Picture List", "", 2340, 60, 975, 255},
        {Kind::WrapLabel, "Label4", "", "Path of the open list", 3360, 60, 2895, 795, true,
         0, 0, 100, 0},
        {Kind::Line, "Line1", "", "", 0, 0, 8010, 30, true, 0, 0, 100, 0},
        {Kind::TextBox, "DatabaseBoxText", "", "Find a caption", 180, 180, 1815, 315, true,
         0, 0, 30, 0},
        {Kind::EntryList, "DatabaseBox", "", "Captions", 180, 495, 1815, 3375, true,
         0, 0, 30, 100},
        {Kind::Picture, "Image1", "", "Picture", 2280, 1920, 1275, 1035, true, 30, 0, 30, 100},
        {Kind::Label, "Label1", "Description:", "", 3900, 1260, 1455, 255, true, 60, 0, 0, 0},
        {Kind::WrapLabel, "WordLabel", "", "Description", 3900, 1560, 3795, 915, true,
         60, 0, 40, 0},
        {Kind::TextBox, "WordBox", "", "Description", 3900, 1560, 3855, 330, false,
         60, 0, 40, 0},
        {Kind::Label, "Label2", "Location:", "", 3900, 2580, 1575, 255, true, 60, 0, 0, 0},
        {Kind::WrapLabel, "DefinitionLabel", "", "Location", 3900, 2880, 3855, 375, true,
         60, 0, 40, 0},
        {Kind::TextBox, "DefinitionBox", "", "Location", 3900, 2880, 3855, 375, false,
         60, 0, 40, 0},
        {Kind::Button, "AddButton", "&Add", "", 3900, 3480, 1095, 375, true, 60, 100, 0, 0},
        {Kind::Button, "OKButton", "OK", "OK, store the entry", 3900, 3480, 1095, 375, false,
         60, 100, 0, 0},
        {Kind::Button, "EditButton", "&Edit", "", 5340, 3480, 1095, 375, true, 60, 100, 0, 0},
        {Kind::Button, "CancelButton", "Cancel", "Cancel the entry", 5340, 3480, 1095, 375,
         false, 60, 100, 0, 0},
        {Kind::Button, "DeleteButton", "&Delete", "", 6660, 3480, 1095, 375, true,
         60, 100, 0, 0},
        {Kind::Button, "Command1", "&Browse", "Browse for a picture", 6660, 3480, 1095, 375,
         false, 60, 100, 0, 0},
        {Kind::Button, "OKCommand", "OK", "OK, save and close", 6600, 180, 1155, 375, true,
         100, 0, 0, 0},
        {Kind::Button, "CancelCommand", "Cancel", "Cancel, close without saving", 6600, 720,
         1155, 375, true, 100, 0, 0, 0},
    };
    return table;
}

QSize pictureListEditorSize()
{
    return {7935, 4080};
}

const QList<Control> &imageFind()
{
    static const QList<Control> table = {
        {Kind::FramedPicture, "Image1", "", "Picture", 3180, 180, 1575, 1455, true,
         50, 0, 50, 30},
        {Kind::PlaceList, "Drive1", "", "Places", 180, 195, 2775, 315, true, 0, 0, 50, 0},
        {Kind::FolderTree, "Dir1", "", "Folders", 180, 735, 2775, 2730, true, 0, 0, 50, 100},
        {Kind::FileList, "File1", "", "Files", 3195, 1755, 3015, 2400, true, 50, 30, 50, 70},
        {Kind::Button, "OKCommand", "OK", "", 4980, 300, 1215, 435, true, 100, 0, 0, 0},
        {Kind::Button, "CancelCommand", "Cancel", "", 4980, 900, 1215, 435, true, 100, 0, 0, 0},
        {Kind::Option, "ImageFilesOption", "Show &supported files", "", 300, 3660, 2475, 255,
         true, 0, 100, 0, 0},
        {Kind::Option, "AllFilesOption", "Show &all files", "", 300, 4020, 2235, 255, true,
         0, 100, 0, 0},
    };
    return table;
}

QSize imageFindSize()
{
    return {6435, 4380};
}

} // namespace lexicard::layout
