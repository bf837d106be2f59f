#pragma once

#include <QString>

namespace lexicard::speech {

// Says a text aloud in a language (a BCP 47 code: "en", "fr", "pt-BR"). Windows talk to
// the process-wide speaker below, so tests put a recording one in its place.
class Speaker
{
public:
    virtual ~Speaker() = default;
    // False when no speech engine is installed: nothing can be said.
    virtual bool available() = 0;
    // Starts saying `text` and returns at once; whatever was being said stops.
    virtual void say(const QString &text, const QString &language) = 0;
    virtual void stop() = 0;
};

// What a person must install when no engine speaks, for the tooltip of a disabled
// speech control.
QString missingEngineText();

// The caller's "Read aloud" option, remembered in the "Speech" settings; off at first.
bool readAloudChosen();
void chooseReadAloud(bool on);

// The process-wide speaker: the system's text-to-speech engine unless replaced.
Speaker &speaker();
// Starts the system's engine now. Qt 6.4's speech-dispatcher engine made once the event
// loop runs never reports its state (so a new word could not wait for the last one to
// stop): programs call this before the loop starts.
void prepareSpeaker();

// Installs another speaker (a test double); the caller keeps ownership. nullptr
// restores the system one.
void setSpeaker(Speaker *replacement);

} // namespace lexicard::speech
