#pragma once

#include <QString>

class QFile;

// Sound effects are short; a file far larger is not one, and reading it
// whole would stall the program and fill the memory. The same holds for the
// wave once the mixer has converted it to its own format: a small file of a
// low rate grows many times over.
constexpr qint64 MaxWaveFileBytes = qint64(64) * 1024 * 1024;

// What one second of sound takes in the mixer's format (44.1 kHz, 16-bit
// stereo unless the audio output gave another).
constexpr qint64 MixerBytesPerSecond = 44100 * 4;

// Why the wave file cannot be opened as a sound effect, judged before it is
// opened: empty when it is a regular file or does not exist (opening it then
// says why). A pipe or a device would block the program or never end.
QString waveFileKindRefusal(const QString& fileName);

// Why the opened file cannot be a sound effect, judged from its size and
// its RIFF, format and data chunk headers alone; empty when it may be read.
// Leaves the file at its start.
QString waveFileRefusal(QFile& file, qint64 mixerBytesPerSecond = MixerBytesPerSecond);
