#pragma once

#include "lists/ListDocument.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class QWidget;

namespace lexicard {

struct StarterList;
class AboutForm;
class NewListDialog;
class PictureListEditor;
class Welcome;
class WordListEditor;
class WordTransferWindow;

// The program's windows besides the main one and those of a card set: made when first
// wanted, wired to one another, and kept above the main window once it is handed over.
// The editors are there from the start, so that each follows the open list.
class ProgramWindows : public QObject
{
    Q_OBJECT
public:
    explicit ProgramWindows(ListDocument &list);
    ~ProgramWindows() override;

    // The window the dialogs belong to; they close with it.
    void setMainWindow(QWidget *main);

    ListDocument &list() const { return m_list; }
    WordListEditor *wordListEditor() const { return m_wordListEditor.get(); }
    PictureListEditor *pictureListEditor() const { return m_pictureEditor.get(); }
    Welcome *welcome();
    NewListDialog *createNewList();
    WordTransferWindow *wordTransfer();
    AboutForm *about();

    void showWelcome();
    void showAbout();
    // The windows a choice in the welcome window opened and left on screen.
    QList<QWidget *> openedByWelcome() const;

signals:
    // "Open Starter List" chosen in the welcome window: the main window opens it.
    void starterListChosen(const StarterList &starter);

private:
    ListDocument &m_list;
    // The word transfer's destination: a list of its own, never the open one.
    ListDocument m_transferDestination;
    QPointer<QWidget> m_main;
    std::unique_ptr<PictureListEditor> m_pictureEditor;
    std::unique_ptr<WordListEditor> m_wordListEditor;
    QPointer<Welcome> m_welcome;
    QPointer<AboutForm> m_about;
    QPointer<NewListDialog> m_createNewList;
    QPointer<WordTransferWindow> m_wordTransfer;
};

} // namespace lexicard
