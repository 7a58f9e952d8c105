#pragma once

#include <QString>

class QFile;

// Sound effects are short; a file far larger is not one, and reading it
// whole would stall the program and fill the memory.
constexpr qint64 MaxWaveFileBytes = qint64(64) * 1024 * 1024;

// Why the opened file cannot be a sound effect, judged from its size and its
// first twelve bytes alone; empty when it may be read. Leaves the file at
// its start.
QString waveFileRefusal(QFile& file);
