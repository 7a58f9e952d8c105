// Feeds arbitrary bytes to the definition library reader (and so to the line
// reader and the freehand block), then writes the result back: whatever was
// read, what is written must read back to the same library, whole and
// without a message.
// Seeds: tests/fixtures/views
#include "files/library_file.h"
#include "files/value_lines.h"
#include "model/l_definitions.h"

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ValueLineReader reader(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    auto library = std::make_unique<L_DEFINITIONS>();
    (void)ReadDefinitions(*library, reader);
    ValueLineWriter writer;
    WriteDefinitions(*library, writer);
    ValueLineReader again(writer.data());
    auto copy = std::make_unique<L_DEFINITIONS>();
    if (!ReadDefinitions(*copy, again).isEmpty())
        __builtin_trap();
    ValueLineWriter rewritten;
    WriteDefinitions(*copy, rewritten);
    if (rewritten.data() != writer.data())
        __builtin_trap();
    return 0;
}
