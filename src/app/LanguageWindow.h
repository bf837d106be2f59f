#pragma once

#include <QDialog>

class QListWidget;

namespace lexicard {

// "Language": the teacher picks the language of the windows and of the program's own
// printed texts, or the system's. The choice is remembered and applies at the next start.
class LanguageWindow : public QDialog
{
    Q_OBJECT
public:
    explicit LanguageWindow(QWidget *parent = nullptr);

    // Stores the language selected in the list; tells the person when it differs from
    // the one the interface speaks now.
    void choose();

private:
    QListWidget *m_languages = nullptr;
};

} // namespace lexicard
