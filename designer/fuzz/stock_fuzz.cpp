// Feeds arbitrary bytes to the stock table reader over a small library.
// Seeds: tests/fixtures/views tests/fixtures/model
#include "files/library_file.h"
#include "files/value_lines.h"
#include "model/l_definitions.h"

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto library = std::make_unique<L_DEFINITIONS>();
    for (const char* brandCode : {"SCX", "NINCO"}) {
        L_BRAND* brand = library->AddBrand();
        brand->Code = QString::fromLatin1(brandCode);
        for (const char* partCode : {"S350", "C2", "LC350"})
            brand->AddPart()->Code = QString::fromLatin1(partCode);
    }
    ValueLineReader reader(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    ReadStock(*library, reader);
    ValueLineWriter writer;
    WriteStock(*library, writer);
    return 0;
}
