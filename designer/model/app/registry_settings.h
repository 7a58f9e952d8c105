#pragma once

#include "model/app/recent_files.h"

#include <QString>

class A_APPL;
class SettingsStore;

// What the settings hold besides the application object's own fields.
struct RememberedSettings {
    QString Brand;       // code of the brand last active
    QString Room;        // room file last used
    int WindowState = 0; // 0 normal, 1 minimised, 2 maximised
};

// The grid switch and spacings of one view.
struct GridSettings {
    bool Grid = false;
    float GridX = 0;
    float GridY = 0;
};

// Every value the settings file holds, as plain values: what a run reads at
// its start and writes at its end, apart from the objects they belong to.
struct DesignerSettings {
    bool WizardStartup = false;
    bool PrintMono = false;
    bool Metric = false;
    bool Ruler = false;
    bool Filled = false;
    bool ShowPoints = false;
    bool ShowPartCodes = false;
    bool OutOfStock = false;
    QString LastUsedPath;
    RecentFiles LastFiles;
    double DesignZoom = 0; // written, never read back
    GridSettings DesignGrid;
    GridSettings RoomGrid;
    GridSettings DefineGrid;
    RememberedSettings Remembered;
};

// The application's values (Remembered is left as it is).
DesignerSettings SettingsOf(const A_APPL& app);
// Puts the values read into the application (all but DesignZoom and
// Remembered).
void ApplySettings(const DesignerSettings& settings, A_APPL& app);

// Start-up: reads "FreshInstall" (missing counts as 1) and writes 0; only
// when it was 0 are the other values read, each missing value keeping what
// settings held. Returns whether the values were read (false on a first
// run). Grid spacings that are not positive finite numbers are not taken,
// nor a window state other than 0, 1 or 2.
[[nodiscard]] bool ReadDesignerSettings(SettingsStore& store, DesignerSettings& settings);
// End of the run: every value, in the order the program always wrote them.
void WriteDesignerSettings(const DesignerSettings& settings, SettingsStore& store);

// The same for the application object: values missing from the file keep
// the application's and remembered's.
[[nodiscard]] bool ReadRegistrySettings(A_APPL& app, SettingsStore& store,
                                        RememberedSettings& remembered);
// The brand written is the design's active brand, the room the room view's.
void WriteRegistrySettings(const A_APPL& app, SettingsStore& store, int windowState);
