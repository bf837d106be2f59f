/*
 * Reads words aloud through Qt's text-to-speech and keeps the setting that turns reading aloud on.
 * Callers get a Speaker from speaker(): the one given to setSpeaker, or else a single shared
 * SystemSpeaker. That one creates its engine on first use and holds at most one waiting text,
 * which is said when the engine reports Ready. Once the engine has failed it is marked broken and
 * stays silent until the program ends.
 */
#include "speech/Speaker.h"

#include "core/SettingsStore.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QTextToSpeech>

namespace lexicard::speech {

namespace {

// Qt's text-to-speech through speech-dispatcher. Qt 6.4 has no queue: a new text stops
// the one being said and waits for the Ready state.
class SystemSpeaker : public Speaker
{
public:
    bool available() override
    {
        // Answers without creating an engine, so asking is cheap until something is to be said.
        if (m_broken)
            return false;
        return !QTextToSpeech::availableEngines().isEmpty();
    }

    void say(const QString &text, const QString &language) override
    {
        // Blank text is dropped before anything else, so it does not interrupt the words being
        // said.
        if (text.trimmed().isEmpty() || !engine())
            return;
        // A newer text replaces the waiting one. If "dog" is being said and "cat" and then "bird"
        // arrive before Ready, only "bird" follows.
        m_pending = text;
        m_pendingLanguage = language;
        if (m_engine->state() == QTextToSpeech::Ready)
            sayPending();
        else
            m_engine->stop(); // Ready follows, then the pending text is said
    }

    void stop() override
    {
        // Cleared before the engine stops: stopping leads to Ready, and a text still waiting would
        // then be said.
        m_pending.clear();
        if (m_engine)
            m_engine->stop();
    }

    QTextToSpeech *engine()
    {
        if (m_broken)
            return nullptr;
        if (!m_engine) {
            const QStringList engines = QTextToSpeech::availableEngines();
            if (engines.isEmpty()) {
                m_broken = true;
                return nullptr;
            }
            const QString name = engines.contains(QStringLiteral("speechd"))
                                     ? QStringLiteral("speechd")
                                     : engines.first();
            m_engine = new QTextToSpeech(name);
            // The engine is its own context object, so the connection goes away with it.
            QObject::connect(m_engine, &QTextToSpeech::stateChanged, m_engine,
                             [this](QTextToSpeech::State state) {
                                 if (state == QTextToSpeech::Ready && !m_pending.isEmpty())
                                     sayPending();
                             });
        }
        // Checked on every call, since an engine can fail while starting or at any later time.
        if (m_engine->state() == QTextToSpeech::Error) {
            m_broken = true;
            return nullptr;
        }
        return m_engine;
    }

private:
    void sayPending()
    {
        const QLocale wanted(m_pendingLanguage);
        // An exact match wins. Otherwise the voice changes only if its language is wrong, and
        // stays as it is when no available locale has that language.
        if (m_engine->locale() != wanted && m_engine->availableLocales().contains(wanted))
            m_engine->setLocale(wanted);
        else if (m_engine->locale().language() != wanted.language()) {
            // "pt-BR" asked, only "pt" there: the language matters more than the country.
            for (const QLocale &locale : m_engine->availableLocales())
                if (locale.language() == wanted.language()) {
                    m_engine->setLocale(locale);
                    break;
                }
        }
        // Emptied before say(), so that the next Ready does not repeat the same text.
        const QString text = m_pending;
        m_pending.clear();
        m_engine->say(text);
    }

    QPointer<QTextToSpeech> m_engine;
    QString m_pending;
    QString m_pendingLanguage;
    bool m_broken = false;
};

// Not owned: whoever sets it must keep it alive until setSpeaker is called again. Null brings back
// the system speaker.
Speaker *g_replacement = nullptr;

SystemSpeaker &systemSpeaker()
{
    static SystemSpeaker system;
    return system;
}

} // namespace

void prepareSpeaker()
{
    // Creates the engine ahead of time, so the first say() finds it already started.
    if (systemSpeaker().available())
        systemSpeaker().engine();
}

QString missingEngineText()
{
    return QCoreApplication::translate("lexicard::Speaker",
                                       "No speech engine is installed. Install the packages "
                                       "qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng "
                                       "to hear the words.");
}

bool readAloudChosen()
{
    // A missing or unreadable value counts as off.
    return settings::parseBoolean(settings::read(settings::Lexicard, QStringLiteral("Speech"),
                                                 QStringLiteral("ReadAloud"),
                                                 settings::booleanText(false)))
        .value_or(false);
}

void chooseReadAloud(bool on)
{
    settings::write(settings::Lexicard, QStringLiteral("Speech"), QStringLiteral("ReadAloud"),
                    settings::booleanText(on));
}

Speaker &speaker()
{
    if (g_replacement)
        return *g_replacement;
    return systemSpeaker();
}

void setSpeaker(Speaker *replacement)
{
    g_replacement = replacement;
}

} // namespace lexicard::speech
