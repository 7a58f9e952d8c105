#include "platform/wave_file_check.h"

#include "common/regular_file.h"

#include <QFile>
#include <QtEndian>

#include <optional>

namespace {

struct WaveHeader {
    quint16 channels = 0;
    quint32 rate = 0;
    quint16 bits = 0;
    qint64 dataBytes = 0;
};

quint16 u16(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
quint32 u32(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// Walks the chunks after the RIFF header to the format and data chunks,
// reading only their headers. Returns the header, or sets why it is broken.
std::optional<WaveHeader> readHeader(QFile& file, QString* broken) {
    WaveHeader header;
    bool format = false, data = false;
    qint64 at = 12;
    while (!(format && data)) {
        if (!file.seek(at))
            break;
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8)
            break;
        const quint32 size = u32(chunk, 4);
        if (chunk.startsWith("fmt ")) {
            const QByteArray fields = file.read(16);
            if (size < 16 || fields.size() < 16) {
                *broken = "its format chunk is cut short";
                return std::nullopt;
            }
            header.channels = u16(fields, 2);
            header.rate = u32(fields, 4);
            header.bits = u16(fields, 14);
            format = true;
        } else if (chunk.startsWith("data")) {
            header.dataBytes = size;
            data = true;
        }
        // Chunks are padded to an even length.
        at += 8 + qint64(size) + (size & 1);
    }
    if (!format)
        *broken = "it has no format chunk";
    else if (!data)
        *broken = "it has no data chunk";
    else if (header.channels == 0 || header.rate == 0 || header.bits == 0)
        *broken = QString("its format chunk gives %1 channels, %2 samples a second and %3 bits")
                      .arg(header.channels)
                      .arg(header.rate)
                      .arg(header.bits);
    if (!broken->isEmpty())
        return std::nullopt;
    return header;
}

// The bytes the wave takes once converted to the mixer's format.
double decodedBytes(const WaveHeader& h, qint64 mixerBytesPerSecond) {
    const double bytesPerSecond = double(h.rate) * h.bits / 8.0 * h.channels;
    return double(h.dataBytes) * double(mixerBytesPerSecond) / bytesPerSecond;
}

} // namespace

QString waveFileKindRefusal(const QString& fileName) {
    if (notRegularFileReason(fileName).isEmpty())
        return {};
    return QString("The wave file %1 is not a regular file.").arg(fileName);
}

QString waveFileRefusal(QFile& file, qint64 mixerBytesPerSecond) {
    constexpr qint64 MB = 1024 * 1024;
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE") {
        file.seek(0);
        return QString("This is not a WAVE file: %1").arg(file.fileName());
    }
    if (file.size() > MaxWaveFileBytes) {
        file.seek(0);
        return QString("The wave file %1 is too large for a sound effect (%2 MB; at most %3 MB).")
            .arg(file.fileName())
            .arg(file.size() / MB)
            .arg(MaxWaveFileBytes / MB);
    }
    QString broken;
    const std::optional<WaveHeader> header = readHeader(file, &broken);
    file.seek(0);
    if (!header)
        return QString("The wave file %1 cannot be used: %2.").arg(file.fileName(), broken);
    const double decoded = decodedBytes(*header, mixerBytesPerSecond);
    if (decoded > double(MaxWaveFileBytes))
        return QString("The wave file %1 is too large for a sound effect: converted for "
                       "playing it would take %2 MB (at most %3 MB).")
            .arg(file.fileName())
            .arg(qint64(decoded / MB))
            .arg(MaxWaveFileBytes / MB);
    return {};
}
