// Feeds arbitrary bytes to the stock file reader; what it reads is written
// and must read back without an error and to the same counts.
// Seeds: tests/fixtures/stock
#include "common/testing/fuzz_files.h"
#include "files/stock/stock_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString input = writeFuzzInput("input.VMs", data, size);
    if (input.isEmpty())
        return 0;
    TTrackList list;
    int language = 1;
    LoadStock(input, list, language);
    if (language != 1 && language != 2)
        std::abort();
    const QString output = fuzzFilePath("output.VMs");
    if (!SaveStock(output, list, language).isEmpty())
        std::abort();
    TTrackList again;
    int languageAgain = 0;
    if (!LoadStock(output, again, languageAgain).isEmpty() || languageAgain != language)
        std::abort();
    const auto first = readFuzzFile(output);
    if (!first || !SaveStock(output, again, languageAgain).isEmpty() ||
        readFuzzFile(output) != first)
        std::abort();
    return 0;
}
