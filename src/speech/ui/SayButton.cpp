/*
 * A push button that speaks the text its source gives at the moment of the click or F5. Both ways
 * lead to sayNow, which checks the conditions itself; refresh matches the button's state and
 * tooltip to the engine.
 */
#include "speech/ui/SayButton.h"

#include "speech/Speaker.h"
#include "speech/ui/LanguageBox.h"

#include <QShortcut>

namespace lexicard {

SayButton::SayButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    auto *key = new QShortcut(QKeySequence(Qt::Key_F5), this);
    // Anywhere in the window, the entry's text boxes included.
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, &SayButton::sayNow);
    connect(this, &QPushButton::clicked, this, &SayButton::sayNow);
    refresh();
}

void SayButton::setSource(LanguageBox *languages, std::function<QString()> text)
{
    m_languages = languages;
    m_text = std::move(text);
    refresh();
}

void SayButton::sayNow()
{
    // A hidden button stays silent, and so does one whose setSource has not been called yet.
    if (!isVisible() || !m_text || !speech::speaker().available())
        return;
    const QString text = m_text();
    if (text.trimmed().isEmpty())
        return;
    speech::speaker().say(text, m_languages ? m_languages->language() : QString());
}

void SayButton::refresh()
{
    // Read at this moment: after another speaker is installed, refresh must be called again.
    const bool engine = speech::speaker().available();
    setToolTip(engine ? tr("Says the chosen word aloud (F5)") : speech::missingEngineText());
    setEnabled(engine);
}

} // namespace lexicard
