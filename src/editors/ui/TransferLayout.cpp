/*
 * Gives the new list dialog and the word transfer window as control tables with texts marked for
 * translation. The functions only hand out data: each table is built on its first call and the
 * same one is returned afterwards. The rows hold source texts, so whoever shows them must look up
 * the translation under the context named in the row.
 */
#include "editors/ui/TransferLayout.h"

namespace lexicard::transferui {

using controls::Control;
using controls::Kind;

// Texts are marked in the window's translation context.
const QList<Control> &newListControls()
{
    // The two options are 285 high and start 300 apart, which leaves 15 twips between them. The
    // longer one ends at 480 + 4140 = 4620, so it stays clear of the buttons at 4740; a wider text
    // has just 120 twips to grow into.
    static const QList<Control> table = {
        {Kind::Option, QStringLiteral("CreateOption0"),
         QT_TRANSLATE_NOOP("lexicard::NewListDialog", "Create by entering words"), 480, 420, 3975,
         285},
        {Kind::Option, QStringLiteral("CreateOption1"),
         QT_TRANSLATE_NOOP("lexicard::NewListDialog",
                           "Create by transferring words from another word list"),
         480, 720, 4140, 285},
        {Kind::Button, QStringLiteral("OKCommand"),
         QT_TRANSLATE_NOOP("lexicard::NewListDialog", "OK"), 4740, 120, 1200, 375},
        {Kind::Button, QStringLiteral("CancelCommand"),
         QT_TRANSLATE_NOOP("lexicard::NewListDialog", "Cancel"), 4740, 600, 1200, 375},
    };
    return table;
}

const QList<Control> &transferControls()
{
    // The last field names the frame a control sits in, and the two fields before it are the
    // spoken name and the growth shares, so they must be given as {} when unused. No row sets
    // growth shares, so this table does not say how the controls follow the window's size.
    // Controls in Frame1 are placed from its corner: the path labels end at 2040 + 3360 = 5400 of
    // its 5520, and the lower row ends at 540 + 255 = 795 of its 900. Keep Frame1 ahead of the
    // rows that name it.
    static const QList<Control> table = {
        {Kind::Line, QStringLiteral("Line1"), {}, 0, 0, TransferWidth, 30},
        {Kind::Frame, QStringLiteral("Frame1"), {}, 120, 90, 5520, 900},
        {Kind::Caption,
         QStringLiteral("SourceCaption"),
         QT_TRANSLATE_NOOP("lexicard::WordTransferWindow", "Source Word List:"),
         120,
         180,
         1860,
         255,
         {},
         {},
         QStringLiteral("Frame1")},
        {Kind::PathLabel,
         QStringLiteral("SourceName"),
         {},
         2040,
         180,
         3360,
         255,
         QT_TRANSLATE_NOOP("lexicard::WordTransferWindow", "Source word list file"),
         {},
         QStringLiteral("Frame1")},
        {Kind::Caption,
         QStringLiteral("DestinationCaption"),
         QT_TRANSLATE_NOOP("lexicard::WordTransferWindow", "Destination Word List:"),
         120,
         540,
         1860,
         255,
         {},
         {},
         QStringLiteral("Frame1")},
        {Kind::PathLabel,
         QStringLiteral("DestinationName"),
         {},
         2040,
         540,
         3360,
         255,
         QT_TRANSLATE_NOOP("lexicard::WordTransferWindow", "Destination word list file"),
         {},
         QStringLiteral("Frame1")},
        {Kind::Button, QStringLiteral("OKCommand"), QT_TRANSLATE_NOOP("lexicard::WordTransferWindow", "Save and Exit"), 5700, 120,
         TransferCommandWidth, TransferButtonHeight},
        {Kind::Button, QStringLiteral("CancelCommand"), QT_TRANSLATE_NOOP("lexicard::WordTransferWindow", "Cancel"), 5700, 600,
         TransferCommandWidth, TransferButtonHeight},
        {Kind::Caption, QStringLiteral("SourceLabel"), QT_TRANSLATE_NOOP("lexicard::WordTransferWindow", "Source"), 120, 1200, 3390,
         255},
        {Kind::ListView, QStringLiteral("DatabaseListBox"), QT_TRANSLATE_NOOP("lexicard::WordTransferWindow", "Source"), 120,
         TransferListTop, 3390, 3000},
        {Kind::Button, QStringLiteral("AddButton"), QT_TRANSLATE_NOOP("lexicard::WordTransferWindow", "Add"), 120, 4575, 1095,
         TransferButtonHeight},
        {Kind::Caption, QStringLiteral("DestinationLabel"), QT_TRANSLATE_NOOP("lexicard::WordTransferWindow", "Destination"), 3750,
         1200, 3390, 255},
        {Kind::ListView, QStringLiteral("CustomWordListBox"), QT_TRANSLATE_NOOP("lexicard::WordTransferWindow", "Destination"), 3750,
         TransferListTop, 3390, 3000},
        {Kind::Button, QStringLiteral("DeleteButton"), QT_TRANSLATE_NOOP("lexicard::WordTransferWindow", "Delete"), 3750, 4575, 1095,
         TransferButtonHeight},
    };
    return table;
}

} // namespace lexicard::transferui
