/*
 * Builds a complete wave file in memory: the sine samples first, then the RIFF header, whose size
 * fields depend on how many samples came out.
 */
#include "platform/tone_wave.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

void putLe16(QByteArray& b, quint16 v) {
    char bytes[2];
    qToLittleEndian(v, bytes);
    b.append(bytes, 2);
}

void putLe32(QByteArray& b, quint32 v) {
    char bytes[4];
    qToLittleEndian(v, bytes);
    b.append(bytes, 4);
}

} // namespace

QByteArray toneWave(double hz, int ms) {
    constexpr int rate = 22050;
    const int samples = std::max(0, rate * ms / 1000);
    // 110 samples, about 5 ms; edge climbs from 0 at the first sample and returns to 0 at the
    // last.
    const int fade = rate / 200;
    QByteArray data;
    for (int i = 0; i < samples; ++i) {
        const double edge = std::min({1.0, double(i) / fade, double(samples - 1 - i) / fade});
        const double v = 0.4 * edge * std::sin(2 * std::numbers::pi * hz * i / rate);
        putLe16(data, quint16(qint16(std::lround(v * 32767))));
    }
    QByteArray wave("RIFF");
    // The 36 bytes that follow this field before the samples: 4 for WAVE, 24 for the format chunk,
    // 8 for the data chunk's header.
    putLe32(wave, quint32(36 + data.size()));
    wave.append("WAVEfmt ");
    putLe32(wave, 16);
    putLe16(wave, 1); // PCM
    putLe16(wave, 1); // mono
    putLe32(wave, rate);
    putLe32(wave, rate * 2);
    putLe16(wave, 2);
    putLe16(wave, 16);
    wave.append("data");
    putLe32(wave, quint32(data.size()));
    return wave + data;
}
