#pragma once

#include <QByteArray>
#include <QString>

// Sound effects are short; a file far larger is not one, and reading it
// whole would stall the program and fill the memory. The same holds for the
// wave once the mixer has converted it to its own format: a small file of a
// low rate grows many times over.
constexpr qint64 MaxWaveFileBytes = qint64(64) * 1024 * 1024;

// What one second of sound takes in the mixer's format (44.1 kHz, 16-bit
// stereo unless the audio output gave another).
constexpr qint64 MixerBytesPerSecond = 44100 * 4;

// A wave file holds a handful of chunks (format, data, a list of tags, a cue
// list); the walk to the format and data chunks gives up after this many, so
// that a file of millions of empty chunks costs no time.
constexpr int MaxWaveChunks = 256;

// A wave file read for the mixer: its bytes, or why it cannot be a sound
// effect.
struct WaveFileBytes {
    QByteArray bytes;
    QString refusal; // empty when the bytes may go to the mixer

    bool ok() const { return refusal.isEmpty(); }
};

// Reads a wave file through the guarded open: a folder, a pipe or a device
// is refused unopened, a file above MaxWaveFileBytes unread; then the bytes
// are judged by waveBytesRefusal.
WaveFileBytes readWaveFile(const QString& fileName,
                           qint64 mixerBytesPerSecond = MixerBytesPerSecond);

// Why the bytes of the wave file fileName cannot be a sound effect, judged
// from their RIFF, format and data chunk headers; empty when the mixer may
// take them.
QString waveBytesRefusal(const QByteArray& bytes, const QString& fileName,
                         qint64 mixerBytesPerSecond = MixerBytesPerSecond);
