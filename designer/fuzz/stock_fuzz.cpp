// Feeds arbitrary bytes to the stock table reader over a small library.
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
    return 0;
}
