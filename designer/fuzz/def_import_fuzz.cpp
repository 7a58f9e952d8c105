// Feeds arbitrary bytes to the older part list import.
// Seeds: tests/fixtures/views
#include "files/library_file.h"
#include "files/value_lines.h"
#include "model/l_brand.h"

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto brand = std::make_unique<L_BRAND>();
    L_PARTDEF* first = brand->AddPart();
    first->Silkscreen = std::make_unique<F_FREEHAND>();
    first->Silkscreen->AddShape()->AddPoint(1.0f, 2.0f);
    ValueLineReader reader(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    ReadDefList(reader, *brand);
    for (int i = 0; i < brand->PartCount; ++i) {
        const L_PARTDEF& p = brand->Parts[i];
        if (p.CurveAngle < 0 || p.CurveAngle >= 1440)
            __builtin_trap();
    }
    return 0;
}
