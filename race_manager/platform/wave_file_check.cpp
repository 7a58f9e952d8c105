#include "platform/wave_file_check.h"

#include <QFile>

QString waveFileRefusal(QFile& file) {
    const QByteArray header = file.read(12);
    file.seek(0);
    if (header.size() < 12 || !header.startsWith("RIFF") || header.mid(8, 4) != "WAVE")
        return QString("This is not a WAVE file: %1").arg(file.fileName());
    if (file.size() > MaxWaveFileBytes)
        return QString("The wave file %1 is too large for a sound effect (%2 MB; at most %3 MB).")
            .arg(file.fileName())
            .arg(file.size() / (1024 * 1024))
            .arg(MaxWaveFileBytes / (1024 * 1024));
    return {};
}
