// Feeds arbitrary bytes to the wave header check, which walks chunk headers
// by the sizes the file gives, and checks that it judges the same bytes the
// same way when they come from a file.
// Seeds: data
#include "common/testing/fuzz_files.h"
#include "platform/wave_file_check.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString refusal = waveBytesRefusal(bytes, "fuzz.wav");
    if (refusal.isEmpty() && !bytes.startsWith("RIFF"))
        std::abort();

    const QString path = writeFuzzInput("fuzz.wav", data, size);
    if (path.isEmpty())
        return 0;
    const WaveFileBytes read = readWaveFile(path);
    if (read.ok() != refusal.isEmpty() || (read.ok() && read.bytes != bytes))
        std::abort();
    return 0;
}
