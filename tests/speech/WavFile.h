#pragma once

// Reads a WAV file as a player would, and finds the stretches of sound in it.

#include <QFile>
#include <QtEndian>

#include <cstdlib>
#include <vector>

namespace lexicard::test {

struct WavFile
{
    bool valid = false;
    int format = 0; // 1: PCM
    int channels = 0;
    int rate = 0;
    int bits = 0;
    qint64 riffSize = 0;
    qint64 fileSize = 0;
    std::vector<qint16> samples;
};

inline WavFile readWav(const QString &path)
{
    WavFile wav;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return wav;
    const QByteArray bytes = file.readAll();
    wav.fileSize = bytes.size();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return wav;
    wav.riffSize = qFromLittleEndian<quint32>(bytes.constData() + 4);
    bool haveFormat = false;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qint64 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const char *body = bytes.constData() + at + 8;
        if (at + 8 + size > bytes.size())
            return wav;
        if (id == "fmt " && size >= 16) {
            wav.format = qFromLittleEndian<quint16>(body);
            wav.channels = qFromLittleEndian<quint16>(body + 2);
            wav.rate = int(qFromLittleEndian<quint32>(body + 4));
            wav.bits = qFromLittleEndian<quint16>(body + 14);
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            for (qint64 i = 0; i + 1 < size; i += 2)
                wav.samples.push_back(qFromLittleEndian<qint16>(body + i));
            wav.valid = true;
        }
        at += 8 + size + (size & 1);
    }
    return wav;
}

struct Stretch
{
    qint64 start = 0; // first loud sample
    qint64 end = 0;   // one past the last loud sample
};

// Runs of sound: samples louder than `level`, joined across quiet gaps shorter than
// `joinGap` samples (the closure of a "p" or "t" inside one word).
inline std::vector<Stretch> soundStretches(const std::vector<qint16> &samples, qint64 joinGap,
                                           int level = 200)
{
    std::vector<Stretch> found;
    for (qint64 i = 0; i < qint64(samples.size()); ++i) {
        if (std::abs(int(samples[size_t(i)])) <= level)
            continue;
        if (!found.empty() && i - found.back().end < joinGap)
            found.back().end = i + 1;
        else
            found.push_back({i, i + 1});
    }
    return found;
}

} // namespace lexicard::test
