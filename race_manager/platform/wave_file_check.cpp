/*
 * Decides whether a file's bytes can serve as a sound effect before the mixer gets them.
 * readWaveFile loads the file under a size limit and passes the bytes to waveBytesRefusal, which
 * checks the signature, lets readHeader walk the chunks and works out the converted size from what
 * the walk found. The verdict is a text for the user, and an empty one means accepted, so each
 * failing path has to set it.
 */
#include "platform/wave_file_check.h"

#include "common/user_file.h"

#include <QtEndian>

#include <optional>

namespace {

struct WaveHeader {
    quint16 channels = 0;
    quint32 rate = 0;
    quint16 bits = 0;
    qint64 dataBytes = 0;
};

// Neither this nor u32 checks bounds; readHeader makes sure the bytes are there before it calls
// them.
quint16 u16(const QByteArray& bytes, qint64 at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
quint32 u32(const QByteArray& bytes, qint64 at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// Walks the chunks after the RIFF header to the format and data chunks,
// reading only their headers, for at most MaxWaveChunks chunks. Returns the
// header, or sets why it is broken.
std::optional<WaveHeader> readHeader(const QByteArray& bytes, QString* broken) {
    WaveHeader header;
    bool format = false, data = false;
    const qint64 end = bytes.size();
    // The first chunk follows RIFF, a 4-byte size and WAVE; the caller has checked that these 12
    // bytes exist.
    qint64 at = 12;
    int chunks = 0;
    // Ends once both chunks are known, in either order, so whatever follows them is not examined.
    // The bound guarantees a whole 8-byte chunk header for the reads below.
    while (!(format && data) && at + 8 <= end) {
        if (++chunks > MaxWaveChunks) {
            *broken = QString("it has over %1 chunks before its format and data chunks")
                          .arg(MaxWaveChunks);
            return std::nullopt;
        }
        const QByteArrayView id = QByteArrayView(bytes).sliced(at, 4);
        const quint32 size = u32(bytes, at + 4);
        const qint64 body = at + 8;
        if (id == "fmt ") {
            // Only the first 16 bytes of the body are used, so a longer format chunk is accepted.
            if (size < 16 || body + 16 > end) {
                *broken = "its format chunk is cut short";
                return std::nullopt;
            }
            header.channels = u16(bytes, body + 2);
            header.rate = u32(bytes, body + 4);
            header.bits = u16(bytes, body + 14);
            format = true;
        } else if (id == "data") {
            // Added in 64 bits: in 32 bits a claimed size near 4 GB could wrap round and pass.
            if (body + qint64(size) > end) {
                *broken = QString("its data chunk runs past the file's end (it claims %1 bytes; "
                                  "%2 follow its header)")
                              .arg(size)
                              .arg(end - body);
                return std::nullopt;
            }
            header.dataBytes = size;
            data = true;
        }
        // Chunks are padded to an even length.
        at = body + qint64(size) + (size & 1);
    }
    // A zero among the three format values must be refused here, since decodedBytes divides by
    // their product.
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
    // Example: 8-bit mono at 8000 Hz takes 8000 bytes a second. For a mixer taking 176400 the data
    // grows 22.05 times, so 3 MB becomes about 66 MB, over the limit.
    const double bytesPerSecond = double(h.rate) * h.bits / 8.0 * h.channels;
    return double(h.dataBytes) * double(mixerBytesPerSecond) / bytesPerSecond;
}

constexpr qint64 MB = 1024 * 1024;

} // namespace

WaveFileBytes readWaveFile(const QString& fileName, qint64 mixerBytesPerSecond) {
    UserFileBytes read = readUserFile(fileName, MaxWaveFileBytes);
    WaveFileBytes wave;
    switch (read.failure) {
    case UserFile::Failure::None:
        wave.refusal = waveBytesRefusal(read.data, fileName, mixerBytesPerSecond);
        // Refused bytes are not handed on, so bytes stays empty whenever refusal is set.
        if (wave.ok())
            wave.bytes = std::move(read.data);
        break;
    case UserFile::Failure::System:
        wave.refusal = QString("Failed to open wave file %1").arg(fileName);
        break;
    case UserFile::Failure::Directory:
    case UserFile::Failure::NotRegular:
        wave.refusal = QString("The wave file %1 is not a regular file.").arg(fileName);
        break;
    case UserFile::Failure::TooLarge:
        wave.refusal = QString("The wave file %1 is too large (%2 bytes) for a sound effect "
                               "(at most %3 MB).")
                           .arg(fileName)
                           .arg(read.size)
                           .arg(MaxWaveFileBytes / MB);
        break;
    }
    return wave;
}

QString waveBytesRefusal(const QByteArray& bytes, const QString& fileName,
                         qint64 mixerBytesPerSecond) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return QString("This is not a WAVE file: %1").arg(fileName);
    QString broken;
    const std::optional<WaveHeader> header = readHeader(bytes, &broken);
    if (!header)
        return QString("The wave file %1 cannot be used: %2.").arg(fileName, broken);
    const double decoded = decodedBytes(*header, mixerBytesPerSecond);
    if (decoded > double(MaxWaveFileBytes))
        return QString("The wave file %1 is too large for a sound effect: converted for "
                       "playing it would take %2 MB (at most %3 MB).")
            .arg(fileName)
            .arg(qint64(decoded / MB))
            .arg(MaxWaveFileBytes / MB);
    return {};
}
