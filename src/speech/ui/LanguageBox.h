#pragma once

#include <QComboBox>

namespace lexicard {

// Chooses the language a list's words are in: each language a voice speaks, by its
// own name. Follows one list file: shows the language chosen for it (the interface
// language when none was) and remembers a new choice for it.
class LanguageBox : public QComboBox
{
    Q_OBJECT
public:
    explicit LanguageBox(QWidget *parent = nullptr);

    // The list whose language is shown and chosen; empty for a list with no file yet
    // (the choice then lasts until another list is followed).
    void followList(const QString &listPath);
    // The chosen language's code.
    QString language() const;
    void setLanguage(const QString &code);

signals:
    void languageChosen(const QString &code);

private:
    int indexFor(const QString &code);

    QString m_listPath;
    bool m_filling = false;
};

} // namespace lexicard
