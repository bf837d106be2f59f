#pragma once

#include <QDialog>

class QRadioButton;

namespace lexicard {

class ListDocument;

// "Welcome to Lexicard": asks for a list when none is open.
class Welcome : public QDialog
{
    Q_OBJECT
public:
    explicit Welcome(ListDocument &list, QWidget *parent = nullptr);

    // Option1 .. Option4.
    QRadioButton *option(int number) const;

    // OK: hides the dialog, then acts on the chosen option. Any failure, a cancelled
    // file dialog included, ends it without a report.
    void openChosen();

signals:
    // "Create a new word list": the new list dialog is wanted.
    void newWordListRequested();
    // "Create a new picture list" was chosen; the main window starts it.
    void newPictureListChosen();

protected:
    void showEvent(QShowEvent *event) override;

private:
    ListDocument &m_list;
    QRadioButton *m_options[4];
};

} // namespace lexicard
