#pragma once

#include <QPushButton>

#include <functional>

namespace lexicard {

class LanguageBox;

// A "Say" button: says the text `text()` gives in the language `languages` shows,
// from a click or the F5 key anywhere in its window. With no speech engine it is
// disabled and its tooltip says what to install.
class SayButton : public QPushButton
{
    Q_OBJECT
public:
    SayButton(const QString &caption, QWidget *parent = nullptr);

    void setSource(LanguageBox *languages, std::function<QString()> text);
    void sayNow();
    // Enabled for a speech engine and something to say.
    void refresh();

private:
    LanguageBox *m_languages = nullptr;
    std::function<QString()> m_text;
};

} // namespace lexicard
