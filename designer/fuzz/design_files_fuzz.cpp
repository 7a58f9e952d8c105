// Feeds arbitrary bytes to the design, older-design and room readers, then
// saves, reads back and draws what was read.
// Seeds: tests/fixtures/views
#include "common/canvas.h"
#include "common/testing/fuzz_files.h"
#include "files/design/design_file.h"
#include "model/app/a_appl.h"
#include "model/numeric.h"
#include "testsupport/sample_library.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

A_APPL* app = nullptr;

// The sample library, with the curve C90 the test fixtures' designs use.
void makeLibrary(L_DEFINITIONS& lib) {
    AddSampleC90(*AddSampleBrand(lib).brand);
}

void drawDesign(C_PLANDOR& view, TCanvas& canvas) {
    view.Canvas = &canvas;
    view.SetClientSize(canvas.width(), canvas.height());
    view.Grid = true;
    app->CurrentPanel = &view;
    app->RedrawActivePanel();
}

// The room view as the Room page shows it, rulers and grid on.
void drawRoom(C_ROOM& room, TCanvas& canvas) {
    room.Canvas = &canvas;
    room.SetClientSize(canvas.width(), canvas.height());
    room.Ruler = room.Grid = true;
    room.Shapes = &room.Outline;
    app->CurrentPanel = &room;
    app->RedrawActivePanel();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication guiApp(*argc, *argv);
    static std::unique_ptr<A_APPL> application = std::make_unique<A_APPL>();
    app = application.get();
    app->DesignView.Init();
    makeLibrary(app->Library);
    return 0;
}

namespace {

// What was read can be written and read again, whole and without a
// message, and drawn; every track read starts where a view can draw it.
void roundTrip(C_PLANDOR& view, const QString& output, TCanvas& canvas) {
    if (!view.Design.ActiveBrand)
        view.Design.ActiveBrand = &app->Library.Brands[0];
    view.Design.FileName = output;
    if (!SaveDesign(view).isEmpty())
        return; // the disk is full: nothing to read back
    const int sections = view.Design.SectionCount();
    const int shapes = view.Sketch.ShapeCount;
    if (!LoadDesign(view, app->Library).isEmpty() || view.Design.SectionCount() != sections ||
        view.Sketch.ShapeCount != shapes)
        __builtin_trap();
    for (const T_TRACK& t : view.Design.Tracks)
        if (t.InUse && !(isDrawableCoordinate(t.X) && isDrawableCoordinate(t.Y)))
            __builtin_trap();
    drawDesign(view, canvas);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString input = writeFuzzInput("input", data, size);
    if (input.isEmpty())
        return 0;
    const QString output = fuzzFilePath("output");
    C_PLANDOR& view = app->DesignView;
    static TCanvas canvas(96, 64);

    view.Design.ActiveBrand = &app->Library.Brands[0];
    view.Design.FileName = input;
    (void)LoadDesign(view, app->Library);
    roundTrip(view, output, canvas);

    view.Design.ActiveBrand = &app->Library.Brands[0];
    (void)ImportTr2(view, app->Library, input);
    roundTrip(view, output, canvas);

    C_ROOM& room = app->RoomView;
    (void)LoadRoom(room, input);
    drawRoom(room, canvas);
    room.RoomFileName = output;
    const int shapes = room.Outline.ShapeCount;
    if (SaveRoom(room).isEmpty() &&
        (!LoadRoom(room, output).isEmpty() || room.Outline.ShapeCount != shapes))
        __builtin_trap();
    drawRoom(room, canvas);
    return 0;
}
