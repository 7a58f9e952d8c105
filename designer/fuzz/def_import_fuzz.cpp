// Feeds arbitrary bytes to the older part list import.
// Seeds: tests/fixtures/views
#include "files/library_file.h"
#include "files/value_lines.h"
#include "model/l_brand.h"
#include "testsupport/sample_library.h"

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Imported parts start as copies of the first, here one with a silkscreen.
    SampleLibrary sample;
    L_BRAND* brand = sample.brand;
    sample.s30->Silkscreen = std::make_unique<F_FREEHAND>();
    sample.s30->Silkscreen->AddShape()->AddPoint(1.0f, 2.0f);
    ValueLineReader reader(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    (void)ReadDefList(reader, *brand);
    for (int i = 0; i < brand->PartCount; ++i) {
        const L_PARTDEF& p = brand->Parts[i];
        if (p.CurveAngle < 0 || p.CurveAngle >= 1440)
            __builtin_trap();
    }
    return 0;
}
