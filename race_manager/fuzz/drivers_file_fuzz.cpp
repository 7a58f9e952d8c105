// Feeds arbitrary bytes to the driver-file reader, from memory and through
// a file, and checks that what it reads survives a write and a second read
// unchanged.
// Seeds: tests/fixtures/race
#include "common/testing/fuzz_files.h"
#include "race/driver_file.h"
#include "race/driver_results.h"
#include "race/driver_roster.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList lines = parseDriverLines(bytes);
    for (const QString& line : lines)
        if (line.contains('\r') || line.contains('\n'))
            std::abort();

    // The guarded read of a file takes it as it stands.
    const QString path = writeFuzzInput("drivers.dat", data, size);
    QStringList read;
    if (!path.isEmpty() && readDriverFile(path, read).isEmpty() != (size <= MaxDriverFileBytes))
        std::abort();
    if (size <= MaxDriverFileBytes && !path.isEmpty() && read != lines)
        std::abort();

    // A first description that itself starts with a byte-order mark cannot
    // be told apart from the file's own mark once written.
    const bool leadingMark = !lines.isEmpty() && lines.first().startsWith(QChar(0xFEFF));
    if (!leadingMark && parseDriverLines(formatDriverLines(lines)) != lines)
        std::abort();

    sortDriverNames(lines);
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (driverLess(lines[i], lines[i - 1]))
            std::abort();
    if (!lines.isEmpty() && sortedInsertPosition(lines, lines.first()) < 1)
        std::abort();

    RaceResults results;
    InitResults(results, lines.mid(0, MaxDrivers));
    if (results.ResultDriverCount > MaxDrivers)
        std::abort();
    for (int d = 1; d <= results.ResultDriverCount; ++d)
        if (results.DriverResults[d].Name.size() > ResultNameLength)
            std::abort();
    return 0;
}
