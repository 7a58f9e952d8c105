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

bool usable(const P_PANEL& view) {
    for (const float spacing : {view.GridX, view.GridY})
        if (!std::isfinite(spacing) || spacing <= 0 || spacing >= 1e6f)
            return false;
    return true;
}

// The settings file the end of a run writes, as bytes.
QByteArray written(const A_APPL& app, int windowState, const QString& path) {
    QFile::remove(path);
    {
        SettingsStore store(path);
        store.writeInt("FreshInstall", 0);
        WriteRegistrySettings(app, store, windowState);
        if (!store.sync())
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
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString input = writeFuzzInput("input.ini", data, size);
    if (input.isEmpty())
        return 0;
    auto app = std::make_unique<A_APPL>();
    RememberedSettings remembered;
    {
        SettingsStore store(input);
        ReadRegistrySettings(*app, store, remembered);
    }
    if (remembered.WindowState < 0 || remembered.WindowState > 2 || !usable(app->DesignView) ||
        !usable(app->RoomView) || !usable(app->DefineView))
        __builtin_trap();

    // The brand and the room are remembered for the window to apply; the
    // application object here has neither, so both write what it holds.
    const QString output = fuzzFilePath("output.ini");
    const QByteArray first = written(*app, remembered.WindowState, output);
    auto again = std::make_unique<A_APPL>();
    RememberedSettings rereadRemembered;
    {
        SettingsStore store(output);
        if (!ReadRegistrySettings(*again, store, rereadRemembered))
            __builtin_trap();
    }
    if (written(*again, rereadRemembered.WindowState, output) != first)
        __builtin_trap();
    return 0;
}
