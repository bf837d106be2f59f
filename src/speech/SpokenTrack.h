#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace lexicard::speech {

// Speech made in memory by espeak-ng, for a listening track. One engine serves the
// whole process; it is made on first use.

// The languages espeak-ng has voices for, as language codes ("af", "en", "pt"...),
// sorted and without repeats; empty when espeak-ng or its data is missing.
QStringList voiceLanguages();

// One stretch of speech: 16-bit mono samples at `rate` per second, silence at both
// ends cut away.
struct SpokenSound
{
    int rate = 0;
    std::vector<qint16> samples;
};
// Says `text` in `language` into memory; throws Failure when no voice speaks the
// language or the engine cannot start.
SpokenSound speakToMemory(const QString &text, const QString &language);

struct TrackRequest
{
    QStringList words;  // said in this order; empty ones are left out
    QString language;   // BCP 47 code
    int pauseMs = 2000; // silence between two words
};
inline constexpr int MinPauseMs = 0;
inline constexpr int MaxPauseMs = 60000;

// The pause between words a listening track was last made with ("Speech" settings).
int storedPauseMs();
void storePauseMs(int pauseMs);

// Writes the words as a 16-bit mono WAV file at `path`. `progress(done, total)` is
// asked after each word; when it answers false the work stops and no file is left
// (an older file at `path` stays as it was). Returns false when cancelled; throws
// Failure when the language has no voice or the file cannot be written.
bool writeSpokenTrack(const QString &path, const TrackRequest &request,
                      const std::function<bool(int done, int total)> &progress = {});

} // namespace lexicard::speech
