/*
 * Creates the program's secondary windows and connects their requests to one another. The two
 * editors are built with the object, while the dialogs are built by their accessors on first use
 * and then reused. The guarded pointers turn null when the main window deletes its dialogs, so an
 * accessor never hands out a dead one.
 */
#include "app/ProgramWindows.h"

#include "app/AboutForm.h"
#include "app/Welcome.h"
#include "editors/StarterLists.h"
#include "editors/ui/NewListDialog.h"
#include "editors/ui/NewPictureList.h"
#include "editors/ui/PictureListEditor.h"
#include "editors/ui/WordListEditor.h"
#include "editors/ui/WordTransferWindow.h"

namespace lexicard {

ProgramWindows::ProgramWindows(ListDocument &list)
    : m_list(list), m_pictureEditor(std::make_unique<PictureListEditor>(list)),
      m_wordListEditor(std::make_unique<WordListEditor>(list))
{
    // Closing the open list leads back to the welcome window, which is built here if it was not
    // wanted before.
    connect(&m_list, &ListDocument::closed, this, &ProgramWindows::showWelcome);
}

ProgramWindows::~ProgramWindows()
{
    // Dialogs of a main window that is still there go before the lists they show.
    delete m_wordTransfer.data();
    delete m_createNewList.data();
    delete m_welcome.data();
    delete m_about.data();
}

void ProgramWindows::setMainWindow(QWidget *main)
{
    // Has to come before the first dialog is asked for: the parent is passed at construction, and
    // a dialog already made keeps the one it got.
    m_main = main;
}

Welcome *ProgramWindows::welcome()
{
    if (!m_welcome) {
        m_welcome = new Welcome(m_list, m_main);
        // The new list dialog is reached through its accessor inside the lambda, so it is not
        // built until the choice is made.
        connect(m_welcome, &Welcome::newWordListRequested, this,
                [this] { createNewList()->showDialog(); });
        connect(m_welcome, &Welcome::newPictureListChosen, this,
                [this] { m_pictureEditor->openOn(startPictureListFromWelcome(m_list)); });
        connect(m_welcome, &Welcome::starterListChosen, this, &ProgramWindows::starterListChosen);
    }
    return m_welcome;
}

NewListDialog *ProgramWindows::createNewList()
{
    if (!m_createNewList) {
        // Shares its destination list with the word transfer window, so both work on the same
        // object.
        m_createNewList = new NewListDialog(m_list, m_transferDestination, m_main);
        connect(m_createNewList, &NewListDialog::wordListEditorRequested, this,
                [this] { m_wordListEditor->showEditor(); });
        connect(m_createNewList, &NewListDialog::wordTransferRequested, this,
                [this] { wordTransfer()->showTransfer(); });
        connect(m_createNewList, &NewListDialog::welcomeRequested, this,
                &ProgramWindows::showWelcome);
    }
    return m_createNewList;
}

WordTransferWindow *ProgramWindows::wordTransfer()
{
    if (!m_wordTransfer) {
        m_wordTransfer = new WordTransferWindow(m_list, m_transferDestination, m_main);
        connect(m_wordTransfer, &WordTransferWindow::welcomeRequested, this,
                &ProgramWindows::showWelcome);
    }
    return m_wordTransfer;
}

AboutForm *ProgramWindows::about()
{
    if (!m_about)
        m_about = new AboutForm(m_main);
    return m_about;
}

void ProgramWindows::showWelcome()
{
    // show() does nothing for a window already visible; raising and activating bring it forward
    // from behind others.
    welcome()->show();
    welcome()->raise();
    welcome()->activateWindow();
}

void ProgramWindows::showAbout()
{
    about()->show();
    about()->raise();
    about()->activateWindow();
}

QList<QWidget *> ProgramWindows::openedByWelcome() const
{
    QList<QWidget *> opened;
    // Reads the pointers directly, since calling createNewList() here would build the dialog just
    // to find it hidden. The pointer may be null; the picture editor exists throughout and is
    // merely hidden.
    for (QWidget *window : {static_cast<QWidget *>(m_createNewList.data()),
                            static_cast<QWidget *>(m_pictureEditor.get())}) {
        if (window && window->isVisible())
            opened << window;
    }
    return opened;
}

} // namespace lexicard
