#pragma once

#include <QDialog>

class QRadioButton;

namespace lexicard {

class ListDocument;

// "Create a New Word List": names a new word list, either to fill in the word list
// editor or as the destination of a word transfer from the open list. Not modal; it
// keeps its choice between showings.
class NewListDialog : public QDialog
{
    Q_OBJECT
public:
    // `destination`: the word transfer's destination list, named here for a transfer.
    NewListDialog(ListDocument &list, ListDocument &destination, QWidget *parent = nullptr);

    // createOption(0) "Create by entering words", createOption(1) "Create by
    // transferring words from another word list".
    QRadioButton *createOption(int index) const;

    // Shows the dialog, or brings it forward.
    void showDialog();

    void createList();
    void cancel();

    void reject() override;

signals:
    // The named list is open as a word list: the word list editor is wanted.
    void wordListEditorRequested();
    // The transfer's destination names the new list: the word transfer is wanted.
    void wordTransferRequested();
    // Left with no list open: the welcome dialog is wanted.
    void welcomeRequested();

private:
    void createByEntering();
    void createByTransfer();

    ListDocument &m_document;
    ListDocument &m_destination;
    QRadioButton *m_options[2] = {};
};

} // namespace lexicard
