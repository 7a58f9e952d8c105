#pragma once

#include <QString>

class A_APPL;
class SettingsStore;

// What the settings hold besides the application object's own fields.
struct RememberedSettings {
    QString Brand;       // code of the brand last active
    QString Room;        // room file last used
    int WindowState = 0; // 0 normal, 1 minimised, 2 maximised
};

// Start-up: reads "FreshInstall" (missing counts as 1) and writes 0; only
// when it was 0 are the other values read, each missing value keeping its
// default. Returns whether the values were read (false on a first run).
// Grid spacings that are not positive finite numbers keep their defaults.
bool ReadRegistrySettings(A_APPL& app, SettingsStore& store, RememberedSettings& remembered);

// End of the run: every setting, in the order the program always wrote them.
void WriteRegistrySettings(const A_APPL& app, SettingsStore& store, int windowState);
