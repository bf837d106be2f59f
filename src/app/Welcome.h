#pragma once

#include "editors/StarterLists.h"

#include <QDialog>

class QComboBox;
class QRadioButton;

namespace lexicard {

class ListDocument;

// "Welcome to Lexicard": asks for a list when none is open.
class Welcome : public QDialog
{
    Q_OBJECT
public:
    explicit Welcome(ListDocument &list, QWidget *parent = nullptr);

    // Option1 .. Option6: the sample list, a file, a new word list, a new picture list,
    // a recent list and a starter list.
    QRadioButton *option(int number) const;
    QComboBox *recentListBox() const { return m_recent; }
    QComboBox *starterListBox() const { return m_starter; }

    // OK: hides the dialog, then acts on the chosen option. Any failure, a cancelled
    // file dialog included, ends it without a report.
    void openChosen();

signals:
    // "Create a new word list": the new list dialog is wanted.
    void newWordListRequested();
    // "Create a new picture list" was chosen; the main window starts it.
    void newPictureListChosen();
    // A starter list was chosen; the main window opens the teacher's copy of it.
    void starterListChosen(const lexicard::StarterList &list);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fillRecentLists();

    ListDocument &m_list;
    QRadioButton *m_options[6];
    QComboBox *m_recent;
    QComboBox *m_starter;
};

} // namespace lexicard
