// Feeds arbitrary bytes to the settings reader as the INI file of an earlier
// run. What is read must be usable (a known window state, grid spacings the
// grid can draw), and what the end of the run writes from it must read back
// to the same settings: written once more, it is the same file.
// Seeds: tests/fixtures/settings
#include "common/testing/fuzz_files.h"
#include "model/app/a_appl.h"
#include "model/app/registry_settings.h"
#include "model/app/settings_store.h"

#include <QFile>
#include <QGuiApplication>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

// What a run starts from: the application object's values, taken once.
DesignerSettings startValues;

bool usable(const GridSettings& grid) {
    for (const float spacing : {grid.GridX, grid.GridY})
        if (!std::isfinite(spacing) || spacing <= 0 || spacing >= 1e6f)
            return false;
    return true;
}

// The settings file the end of a run writes, as bytes.
QByteArray written(const DesignerSettings& settings, const QString& path) {
    QFile::remove(path);
    {
        SettingsStore store(path);
        store.writeInt("FreshInstall", 0);
        WriteDesignerSettings(settings, store);
        if (!store.sync().isEmpty())
            __builtin_trap();
    }
    const auto bytes = readFuzzFile(path);
    if (!bytes)
        __builtin_trap();
    return *bytes;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    startValues = SettingsOf(*std::make_unique<A_APPL>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString input = writeFuzzInput("input.ini", data, size);
    if (input.isEmpty())
        return 0;
    DesignerSettings read = startValues;
    {
        SettingsStore store(input);
        (void)ReadDesignerSettings(store, read);
    }
    const int state = read.Remembered.WindowState;
    if (state < 0 || state > 2 || !usable(read.DesignGrid) || !usable(read.RoomGrid) ||
        !usable(read.DefineGrid))
        __builtin_trap();

    // The zoom is written but never read: the end of a run writes the one
    // its view holds.
    const QString output = fuzzFilePath("output.ini");
    const QByteArray first = written(read, output);
    DesignerSettings again = startValues;
    {
        SettingsStore store(output);
        if (!ReadDesignerSettings(store, again))
            __builtin_trap();
    }
    if (written(again, output) != first)
        __builtin_trap();
    return 0;
}
