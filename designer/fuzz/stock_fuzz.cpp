// Feeds arbitrary bytes to the stock table reader over a small library; the
// table written afterwards reads back the same, without a message.
// Seeds: tests/fixtures/views tests/fixtures/model
#include "files/library_file.h"
#include "files/value_lines.h"
#include "model/l_definitions.h"
#include "testsupport/sample_library.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The sample library and a second brand that has an S30 too.
    SampleLibrary sample;
    L_BRAND* other = sample.lib->AddBrand();
    other->Code = "OTH";
    *other->AddPart() = *sample.s30;
    ValueLineReader reader(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    (void)ReadStock(*sample.lib, reader);
    ValueLineWriter writer;
    WriteStock(*sample.lib, writer);
    // The table written reads back without a message, every stock the same.
    SampleLibrary copy;
    L_BRAND* copyOther = copy.lib->AddBrand();
    copyOther->Code = "OTH";
    *copyOther->AddPart() = *copy.s30;
    ValueLineReader again(writer.data());
    if (!ReadStock(*copy.lib, again).isEmpty())
        __builtin_trap();
    ValueLineWriter rewritten;
    WriteStock(*copy.lib, rewritten);
    if (rewritten.data() != writer.data())
        __builtin_trap();
    return 0;
}
