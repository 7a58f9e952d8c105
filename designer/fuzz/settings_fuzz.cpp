// Feeds arbitrary bytes to the settings reader as the INI file of an earlier
// run; whatever it holds, the values read can be written back and read again
// to the same application state.
// Seeds: tests/fixtures/settings
#include "model/app/a_appl.h"
#include "model/app/registry_settings.h"
#include "model/app/settings_store.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {
QTemporaryDir* dir = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    static QTemporaryDir tempDir;
    dir = &tempDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString input = dir->path() + "/input.ini";
    {
        QFile f(input);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    auto app = std::make_unique<A_APPL>();
    RememberedSettings remembered;
    {
        SettingsStore store(input);
        ReadRegistrySettings(*app, store, remembered);
    }
    const QString output = dir->path() + "/output.ini";
    QFile::remove(output);
    {
        SettingsStore store(output);
        store.writeInt("FreshInstall", 0); // an earlier run
        WriteRegistrySettings(*app, store, remembered.WindowState);
        if (!store.sync())
            std::abort();
    }
    auto again = std::make_unique<A_APPL>();
    RememberedSettings rereadRemembered;
    SettingsStore store(output);
    if (!ReadRegistrySettings(*again, store, rereadRemembered) ||
        rereadRemembered.WindowState != remembered.WindowState ||
        rereadRemembered.Brand != remembered.Brand || rereadRemembered.Room != remembered.Room ||
        again->LastUsedPath != app->LastUsedPath ||
        again->DesignView.GridX != app->DesignView.GridX ||
        again->RoomView.GridY != app->RoomView.GridY)
        std::abort();
    return 0;
}
