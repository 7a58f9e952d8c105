/*
 * Carries the designer's settings between the application object, a plain DesignerSettings value
 * and the settings store. Reading starts from the application's present values and overwrites
 * those the store supplies acceptably, so the present values serve as defaults. Writing takes a
 * fresh snapshot and stores it under the same key names. The FreshInstall flag decides whether
 * stored settings are used at all.
 */
#include "model/app/registry_settings.h"

#include "model/app/a_appl.h"
#include "model/app/settings_store.h"
#include "model/l_brand.h"

#include <cmath>

namespace {

// The value is checked as a double before it is narrowed to float. A stored 0 or -5 leaves the
// spacing as the caller set it.
void readSpacing(const SettingsStore& store, const QString& key, float& value) {
    double v = 0;
    // Zero, negative or endless spacings would stall the grid and the
    // snapping: keep the default instead.
    if (store.readReal(key, v) && std::isfinite(v) && v > 0 && v < 1e6)
        value = static_cast<float>(v);
}

// The view name is the key prefix: "Design" gives DesignGrid, DesignXGrid and DesignYGrid.
// writeGrid must build the same names.
void readGrid(const SettingsStore& store, const QString& view, GridSettings& grid) {
    store.readBool(view + "Grid", grid.Grid);
    readSpacing(store, view + "XGrid", grid.GridX);
    readSpacing(store, view + "YGrid", grid.GridY);
}

void writeGrid(SettingsStore& store, const QString& view, const GridSettings& grid) {
    store.writeBool(view + "Grid", grid.Grid);
    store.writeReal(view + "XGrid", grid.GridX);
    store.writeReal(view + "YGrid", grid.GridY);
}

GridSettings gridOf(const P_PANEL& view) {
    return {view.Grid, view.GridX, view.GridY};
}

void applyGrid(const GridSettings& grid, P_PANEL& view) {
    view.Grid = grid.Grid;
    view.GridX = grid.GridX;
    view.GridY = grid.GridY;
}

} // namespace

// Leaves Remembered at its defaults; the callers that need the brand, room and window state fill
// it in themselves.
DesignerSettings SettingsOf(const A_APPL& app) {
    const C_PLANDOR& design = app.DesignView;
    DesignerSettings s;
    s.WizardStartup = app.WizardStartup;
    s.PrintMono = app.PrintMono;
    s.Metric = app.Metric;
    s.Ruler = design.Ruler;
    s.Filled = design.Filled;
    s.ShowPoints = design.ShowPoints;
    s.ShowPartCodes = design.ShowPartCodes;
    s.OutOfStock = design.OutOfStock;
    s.LastUsedPath = app.LastUsedPath;
    s.LastFiles = app.LastFiles;
    s.DesignZoom = design.Zoom;
    s.DesignGrid = gridOf(design);
    s.RoomGrid = gridOf(app.RoomView);
    s.DefineGrid = gridOf(app.DefineView);
    return s;
}

// DesignZoom and Remembered are not applied here: the view keeps its present zoom, and
// ReadRegistrySettings hands Remembered back to its caller.
void ApplySettings(const DesignerSettings& s, A_APPL& app) {
    C_PLANDOR& design = app.DesignView;
    app.WizardStartup = s.WizardStartup;
    app.PrintMono = s.PrintMono;
    app.Metric = s.Metric;
    design.Ruler = s.Ruler;
    design.Filled = s.Filled;
    design.ShowPoints = s.ShowPoints;
    design.ShowPartCodes = s.ShowPartCodes;
    design.OutOfStock = s.OutOfStock;
    app.LastUsedPath = s.LastUsedPath;
    app.LastFiles = s.LastFiles;
    applyGrid(s.DesignGrid, design);
    applyGrid(s.RoomGrid, app.RoomView);
    applyGrid(s.DefineGrid, app.DefineView);
}

bool ReadDesignerSettings(SettingsStore& store, DesignerSettings& s) {
    // Starts at 1 so that a store without the flag counts as a first run. The flag is then written
    // as 0 before the test, so the next run reads its settings; on a first run s is returned
    // unchanged.
    int freshInstall = 1;
    store.readInt("FreshInstall", freshInstall);
    store.writeInt("FreshInstall", 0);
    if (freshInstall != 0)
        return false;

    store.readBool("WizardStartup", s.WizardStartup);
    store.readBool("PrintMono", s.PrintMono);
    store.readBool("Metric", s.Metric);
    // Read into a local so that an out-of-range number, such as 3, cannot replace the state
    // already in s.
    int state = 0;
    if (store.readInt("WindowState", state) && state >= 0 && state <= 2)
        s.Remembered.WindowState = state;
    store.readString("Brand", s.Remembered.Brand);
    store.readString("Room", s.Remembered.Room);
    store.readBool("Ruler", s.Ruler);
    store.readBool("Filled", s.Filled);
    store.readBool("ShowPoints", s.ShowPoints);
    store.readBool("ShowPartCodes", s.ShowPartCodes);
    store.readBool("OutOfStock", s.OutOfStock);
    store.readString("LastUsedPath", s.LastUsedPath);
    for (int i = 0; i < 4; ++i)
        store.readString(QString("LastFile%1").arg(i + 1), s.LastFiles[i]);
    readGrid(store, "Design", s.DesignGrid);
    readGrid(store, "Room", s.RoomGrid);
    readGrid(store, "Define", s.DefineGrid);
    return true;
}

// Keys must match those in ReadDesignerSettings, or a setting silently falls back to its default
// on the next run. FreshInstall is not written here, because reading has already cleared it.
void WriteDesignerSettings(const DesignerSettings& s, SettingsStore& store) {
    store.writeBool("PrintMono", s.PrintMono);
    store.writeBool("Metric", s.Metric);
    store.writeString("Brand", s.Remembered.Brand);
    store.writeString("Room", s.Remembered.Room);
    store.writeInt("WindowState", s.Remembered.WindowState);
    store.writeBool("Ruler", s.Ruler);
    store.writeBool("Filled", s.Filled);
    store.writeBool("ShowPoints", s.ShowPoints);
    store.writeBool("ShowPartCodes", s.ShowPartCodes);
    store.writeBool("OutOfStock", s.OutOfStock);
    store.writeString("LastUsedPath", s.LastUsedPath);
    for (int i = 0; i < 4; ++i)
        store.writeString(QString("LastFile%1").arg(i + 1), s.LastFiles[i]);
    store.writeReal("DesignZoom", s.DesignZoom);
    store.writeBool("WizardStartup", s.WizardStartup);
    writeGrid(store, "Design", s.DesignGrid);
    writeGrid(store, "Room", s.RoomGrid);
    writeGrid(store, "Define", s.DefineGrid);
}

bool ReadRegistrySettings(A_APPL& app, SettingsStore& store, RememberedSettings& remembered) {
    DesignerSettings s = SettingsOf(app);
    // Seeded from the caller, so that a brand or room the store does not supply keeps its earlier
    // value. On a first run both app and remembered stay as they were.
    s.Remembered = remembered;
    if (!ReadDesignerSettings(store, s))
        return false;
    ApplySettings(s, app);
    remembered = s.Remembered;
    return true;
}

void WriteRegistrySettings(const A_APPL& app, SettingsStore& store, int windowState) {
    DesignerSettings s = SettingsOf(app);
    // There may be no active brand, in which case an empty code is stored.
    const L_BRAND* brand = app.DesignView.Design.ActiveBrand;
    s.Remembered = {brand ? brand->Code : QString(), app.RoomView.RoomFileName, windowState};
    WriteDesignerSettings(s, store);
}
