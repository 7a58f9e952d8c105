// Feeds arbitrary bytes to the template picture reader: it either reads a
// picture or says why not, never both and never neither.
// The seeds are small bitmaps with each kind of header, and a header that
// promises a picture too large to show.
// Seeds: tests/fixtures/pictures
#include "common/testing/fuzz_files.h"
#include "files/template_picture.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString input = writeFuzzInput("input.BMP", data, size);
    if (input.isEmpty())
        return 0;
    QImage picture;
    const QString error = ReadTemplatePicture(input, 2, picture);
    if (error.isEmpty() == picture.isNull())
        std::abort();
    return 0;
}
