/*
 * Turns words into speech in memory with espeak-ng and joins them, with silence between, into one
 * WAV file. writeSpokenTrack settles the voice first, then has speakToMemory say one word at a
 * time and streams the samples into a QSaveFile, whose header is filled in last. The first
 * sampleRate() call starts the engine. The engine's callback delivers samples through the global
 * g_collected, so two syntheses must not overlap. Errors leave as a thrown Failure, a cancel as
 * false.
 */
#include "speech/SpokenTrack.h"

#include "core/Failure.h"
#include "core/SettingsStore.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QtEndian>

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cstring>

namespace lexicard::speech {

namespace {

// Samples quieter than this at the ends of a word are the engine's own padding.
constexpr int SilenceLevel = 64;
// A word longer than this is not a word: it would take minutes to say.
constexpr int MaxTextLength = 2000;

// Points at the sound being made for the length of one synthesis and is null otherwise, so the
// callback cannot write into a vector that is gone.
std::vector<qint16> *g_collected = nullptr;

int collectSamples(short *wav, int count, espeak_EVENT *)
{
    // espeak-ng delivers a text in pieces, each appended here, and marks the end with a call whose
    // wav is null.
    if (g_collected && wav && count > 0)
        g_collected->insert(g_collected->end(), wav, wav + count);
    return 0; // go on
}

// The engine, started once; 0 when it cannot start (no data installed).
int sampleRate()
{
    // The static keeps the first outcome, a failure too: after a 0, voice data installed later is
    // seen only by a new process.
    static const int rate = [] {
        espeak_ng_InitializePath(nullptr);
        espeak_ng_ERROR_CONTEXT context = nullptr;
        if (espeak_ng_Initialize(&context) != ENS_OK) {
            espeak_ng_ClearErrorContext(&context);
            return 0;
        }
        // Synchronous mode runs the callback inside the synthesis call, so all samples have
        // arrived when that call returns.
        if (espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK)
            return 0;
        espeak_SetSynthCallback(collectSamples);
        return espeak_ng_GetSampleRate();
    }();
    return rate;
}

// espeak-ng names languages in lower case ("pt-br"); MBROLA voices need data of their own.
QByteArray voiceFor(const QString &language)
{
    // Tries the full code, then the language alone: "pt_BR" becomes "pt-br", then "pt". The result
    // is the language name that matched, or empty when neither has a usable voice.
    const QString code = language.toLower().replace(u'_', u'-');
    for (const QString &tried : {code, code.section(u'-', 0, 0)}) {
        if (tried.isEmpty())
            continue;
        const QByteArray name = tried.toLatin1();
        espeak_VOICE spec;
        std::memset(&spec, 0, sizeof spec);
        spec.languages = name.constData();
        const espeak_VOICE **voices = espeak_ListVoices(&spec);
        for (; voices && *voices; ++voices)
            if (std::strncmp((*voices)->identifier, "mb/", 3) != 0)
                return name;
    }
    return {};
}

// Must succeed before any synthesis: it starts the engine if need be and throws when that fails or
// no voice fits.
void chooseVoice(const QString &language)
{
    static QString chosen;
    if (!sampleRate())
        fail(failure::FileNotFound,
             QCoreApplication::translate(
                 "lexicard::SpokenTrack",
                 "The espeak-ng speech engine could not start: are its voices "
                 "(the espeak-ng-data package) installed?"));
    if (chosen == language)
        return;
    // Kept in a local because spec.languages points into its bytes until the voice is set.
    const QByteArray voice = voiceFor(language);
    espeak_VOICE spec;
    std::memset(&spec, 0, sizeof spec);
    spec.languages = voice.constData();
    if (voice.isEmpty() || espeak_ng_SetVoiceByProperties(&spec) != ENS_OK)
        fail(failure::InvalidProcedureCall,
             QCoreApplication::translate("lexicard::SpokenTrack",
                                         "No installed voice speaks the language \"%1\".")
                 .arg(language));
    // Remembered only after success, so a language that failed is looked up again next time.
    chosen = language;
}

// Builds the 44-byte header of a PCM file. For 22050 samples the data is 44100 bytes and the RIFF
// size 44136: the 36 header bytes after that field, plus the data.
QByteArray wavHeader(int rate, quint32 sampleCount)
{
    QByteArray h(44, '\0');
    char *p = h.data();
    const quint32 dataBytes = sampleCount * 2;
    std::memcpy(p, "RIFF", 4);
    qToLittleEndian<quint32>(36 + dataBytes, p + 4);
    std::memcpy(p + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, p + 16); // format chunk size
    qToLittleEndian<quint16>(1, p + 20);  // PCM
    qToLittleEndian<quint16>(1, p + 22);  // mono
    qToLittleEndian<quint32>(quint32(rate), p + 24);
    qToLittleEndian<quint32>(quint32(rate) * 2, p + 28); // bytes per second
    qToLittleEndian<quint16>(2, p + 32);                 // bytes per sample frame
    qToLittleEndian<quint16>(16, p + 34);                // bits per sample
    std::memcpy(p + 36, "data", 4);
    qToLittleEndian<quint32>(dataBytes, p + 40);
    return h;
}

const QString section = QStringLiteral("Speech");
const QString pauseKey = QStringLiteral("TrackPause");

} // namespace

QStringList voiceLanguages()
{
    // A missing engine gives an empty list here, not a Failure, so a language box can still be
    // built.
    if (!sampleRate())
        return {};
    QStringList codes;
    for (const espeak_VOICE **v = espeak_ListVoices(nullptr); v && *v; ++v) {
        if (std::strncmp((*v)->identifier, "mb/", 3) == 0 || !(*v)->languages)
            continue;
        // A priority byte, then the language name.
        const QString name = QString::fromLatin1((*v)->languages + 1);
        // Regions are cut off, so "en-gb" and "en-us" both give "en"; the repeats go below.
        const QString code = name.section(u'-', 0, 0);
        if (!code.isEmpty())
            codes << code;
    }
    codes.sort();
    codes.removeDuplicates();
    return codes;
}

SpokenSound speakToMemory(const QString &text, const QString &language)
{
    chooseVoice(language);
    SpokenSound sound;
    sound.rate = sampleRate();
    const QByteArray utf8 = text.left(MaxTextLength).toUtf8();
    g_collected = &sound.samples;
    // The size counts the closing zero byte. Start 0 and end 0 mean the whole text.
    const espeak_ng_STATUS status =
        espeak_ng_Synthesize(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                             espeakCHARS_UTF8, nullptr, nullptr);
    // Cleared before the status is looked at, since fail() leaves the function and `sound` with
    // it.
    g_collected = nullptr;
    if (status != ENS_OK)
        fail(failure::InternalError,
             QCoreApplication::translate("lexicard::SpokenTrack",
                                         "The speech engine could not say \"%1\".")
                 .arg(text));
    auto loud = [](qint16 s) { return std::abs(int(s)) > SilenceLevel; };
    // Finds the first loud sample and the place after the last one: 0, 10, 500, -300, 5 keeps 500,
    // -300. With no loud sample `first` is the end and `last` the beginning, so the sound becomes
    // empty.
    const auto first = std::find_if(sound.samples.begin(), sound.samples.end(), loud);
    const auto last = std::find_if(sound.samples.rbegin(), sound.samples.rend(), loud).base();
    if (first >= last)
        sound.samples.clear();
    else
        sound.samples = std::vector<qint16>(first, last);
    return sound;
}

int storedPauseMs()
{
    bool ok = false;
    const int ms =
        settings::read(settings::Lexicard, section, pauseKey, QStringLiteral("2000")).toInt(&ok);
    // Text that is no number gives 2000; a number out of range is pulled to the nearest limit, so
    // 90000 gives 60000.
    return ok ? std::clamp(ms, MinPauseMs, MaxPauseMs) : 2000;
}

void storePauseMs(int pauseMs)
{
    settings::write(settings::Lexicard, section, pauseKey,
                    QString::number(std::clamp(pauseMs, MinPauseMs, MaxPauseMs)));
}

bool writeSpokenTrack(const QString &path, const TrackRequest &request,
                      const std::function<bool(int, int)> &progress)
{
    QStringList words;
    for (const QString &w : request.words)
        if (!w.trimmed().isEmpty())
            words << w.trimmed();
    if (words.isEmpty())
        fail(failure::InvalidProcedureCall,
             QCoreApplication::translate("lexicard::SpokenTrack",
                                         "The list holds no words to say."));
    chooseVoice(request.language); // before anything is written
    const int rate = sampleRate();

    // Written beside the target and renamed at the end: Cancel or a failure leaves
    // no half-written file.
    QSaveFile out(path);
    // Throws, so the code after a call is not reached; `out`, destroyed without a commit, drops
    // its temporary file.
    auto cannotWrite = [&] {
        fail(failure::PathFileAccessError,
             QCoreApplication::translate("lexicard::SpokenTrack",
                                         "Cannot write the sound file \"%1\": %2")
                 .arg(path, out.errorString()));
    };
    // A header for 0 samples holds the place until the real count is known.
    if (!out.open(QIODevice::WriteOnly) || out.write(wavHeader(rate, 0)) != 44)
        cannotWrite();
    // Multiplied in 64 bits, as 60000 ms at 44100 samples a second would overflow an int. Whole
    // samples are counted before doubling to bytes: 2000 ms at 22050 gives 44100 samples, 88200
    // bytes.
    const QByteArray pause(qsizetype(qint64(request.pauseMs) * rate / 1000) * 2, '\0');
    quint64 sampleCount = 0;
    for (int i = 0; i < words.size(); ++i) {
        // Asked before each word with the number already done: three words give 0, 1, 2 and, after
        // the loop, 3 of 3.
        if (progress && !progress(i, int(words.size()))) {
            out.cancelWriting();
            return false;
        }
        // Silence goes before every word but the first, so three words get two pauses.
        if (i > 0) {
            if (out.write(pause) != pause.size())
                cannotWrite();
            sampleCount += quint64(pause.size() / 2);
        }
        SpokenSound sound = speakToMemory(words[i], request.language);
        // WAV samples are little-endian; on a little-endian machine this changes nothing.
        for (qint16 &s : sound.samples)
            s = qToLittleEndian(s);
        const qint64 bytes = qint64(sound.samples.size()) * 2;
        if (out.write(reinterpret_cast<const char *>(sound.samples.data()), bytes) != bytes)
            cannotWrite();
        sampleCount += sound.samples.size();
        // A WAV file counts its bytes in 32 bits.
        if (sampleCount * 2 + 36 > 0xFFFFFFFFull)
            fail(failure::Overflow,
                 QCoreApplication::translate("lexicard::SpokenTrack",
                                             "The sound file would be larger than 4 GB: choose a "
                                             "shorter pause or fewer words."));
    }
    // The last chance to cancel: the target file is not replaced until commit() below.
    if (progress && !progress(int(words.size()), int(words.size()))) {
        out.cancelWriting();
        return false;
    }
    // The real header has the same 44 bytes, so it overwrites the first one without touching the
    // samples.
    if (!out.seek(0) || out.write(wavHeader(rate, quint32(sampleCount))) != 44 || !out.commit())
        cannotWrite();
    return true;
}

} // namespace lexicard::speech
