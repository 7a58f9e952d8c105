// Feeds arbitrary bytes to the freehand block reader, then writes, reads
// back and draws what was read, plain and as a part's silkscreen on a
// section.
// Seeds: tests/fixtures/views
#include "common/canvas.h"
#include "files/freehand_block.h"
#include "files/value_lines.h"
#include "model/f_freehand.h"
#include "model/l_partdef.h"
#include "model/p_render.h"
#include "model/t_displayitem.h"
#include "model/t_section.h"

#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ValueLineReader reader(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    L_PARTDEF part;
    part.Type = PART_FREEFORM;
    part.Silkscreen = std::make_unique<F_FREEHAND>();
    (void)ReadFreehandBlock(*part.Silkscreen, reader);
    ValueLineWriter writer;
    WriteFreehandBlock(*part.Silkscreen, writer);
    // What was read is written so that it reads back whole, without a message.
    ValueLineReader again(writer.data());
    auto copy = std::make_unique<F_FREEHAND>();
    if (!ReadFreehandBlock(*copy, again).isEmpty() || again.stopped() ||
        copy->ShapeCount != part.Silkscreen->ShapeCount)
        __builtin_trap();
    again.expectEnd();
    if (again.stopped())
        __builtin_trap();

    static TCanvas canvas(64, 64);
    P_RENDER R;
    R.Canvas = &canvas;
    R.ShowPoints = true;
    R.OriginX = 32;
    R.OriginY = 32;
    part.Silkscreen->DrawAll(R);
    const T_SECTION section{0, SECTION_RIGHT, &part};
    T_DISPLAYITEM item;
    item.Section = &section;
    item.Heading = 1439;
    item.Draw(R);
    part.Silkscreen->FindShapeAtPoint(R, 10, 10);
    return 0;
}
