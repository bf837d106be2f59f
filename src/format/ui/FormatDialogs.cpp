#include "format/ui/FormatDialogs.h"

#include "format/ui/FontForm.h"
#include "format/ui/FormatDialog.h"

#include <QPointer>

namespace lexicard {

namespace {

// Each dialog is created once and then shown and hidden. It belongs to the window
// that opened it, so it goes when that window goes and is made again next time.
template <typename Dialog> Dialog *instanceFor(QPointer<Dialog> &slot, QWidget *parent)
{
    if (slot && slot->parentWidget() != parent) {
        slot->hide();
        slot->deleteLater();
        slot.clear();
    }
    if (!slot)
        slot = new Dialog(parent);
    return slot;
}

QPointer<FormatDialog> g_formatDialog;
QPointer<FontForm> g_fontForm;

} // namespace

void showFormatDialog(QWidget *parent, const FlashCardPaper &paper)
{
    FormatDialog *dialog = instanceFor(g_formatDialog, parent);
    dialog->setFlashCardPaper(paper);
    dialog->exec();
}

QDialog *showFontDialog(QWidget *parent)
{
    FontForm *form = instanceFor(g_fontForm, parent);
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}

} // namespace lexicard
