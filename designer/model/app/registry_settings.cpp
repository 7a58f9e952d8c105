#include "model/app/registry_settings.h"

#include "model/app/a_appl.h"
#include "model/app/settings_store.h"
#include "model/l_brand.h"

#include <cmath>

namespace {

void readSpacing(const SettingsStore& store, const QString& key, float& value) {
    double v = 0;
    // Zero, negative or endless spacings would stall the grid and the
    // snapping: keep the default instead.
    if (store.readReal(key, v) && std::isfinite(v) && v > 0 && v < 1e6)
        value = static_cast<float>(v);
}

} // namespace

bool ReadRegistrySettings(A_APPL& app, SettingsStore& store, RememberedSettings& remembered) {
    int freshInstall = 1;
    store.readInt("FreshInstall", freshInstall);
    store.writeInt("FreshInstall", 0);
    if (freshInstall != 0)
        return false;

    C_PLANDOR& design = app.DesignView;
    store.readBool("WizardStartup", app.WizardStartup);
    store.readBool("PrintMono", app.PrintMono);
    store.readBool("Metric", app.Metric);
    int state = 0;
    if (store.readInt("WindowState", state) && state >= 0 && state <= 2)
        remembered.WindowState = state;
    store.readString("Brand", remembered.Brand);
    store.readString("Room", remembered.Room);
    store.readBool("Ruler", design.Ruler);
    store.readBool("Filled", design.Filled);
    store.readBool("ShowPoints", design.ShowPoints);
    store.readBool("ShowPartCodes", design.ShowPartCodes);
    store.readBool("OutOfStock", design.OutOfStock);
    store.readString("LastUsedPath", app.LastUsedPath);
    for (int i = 0; i < 4; ++i)
        store.readString(QString("LastFile%1").arg(i + 1), app.LastFiles[i]);
    store.readBool("DesignGrid", design.Grid);
    readSpacing(store, "DesignXGrid", design.GridX);
    readSpacing(store, "DesignYGrid", design.GridY);
    store.readBool("RoomGrid", app.RoomView.Grid);
    readSpacing(store, "RoomXGrid", app.RoomView.GridX);
    readSpacing(store, "RoomYGrid", app.RoomView.GridY);
    store.readBool("DefineGrid", app.DefineView.Grid);
    readSpacing(store, "DefineXGrid", app.DefineView.GridX);
    readSpacing(store, "DefineYGrid", app.DefineView.GridY);
    return true;
}

void WriteRegistrySettings(const A_APPL& app, SettingsStore& store, int windowState) {
    const C_PLANDOR& design = app.DesignView;
    store.writeBool("PrintMono", app.PrintMono);
    store.writeBool("Metric", app.Metric);
    store.writeString("Brand", design.Design.ActiveBrand ? design.Design.ActiveBrand->Code : "");
    store.writeString("Room", app.RoomView.RoomFileName);
    store.writeInt("WindowState", windowState);
    store.writeBool("Ruler", design.Ruler);
    store.writeBool("Filled", design.Filled);
    store.writeBool("ShowPoints", design.ShowPoints);
    store.writeBool("ShowPartCodes", design.ShowPartCodes);
    store.writeBool("OutOfStock", design.OutOfStock);
    store.writeString("LastUsedPath", app.LastUsedPath);
    for (int i = 0; i < 4; ++i)
        store.writeString(QString("LastFile%1").arg(i + 1), app.LastFiles[i]);
    store.writeReal("DesignZoom", design.Zoom);
    store.writeBool("WizardStartup", app.WizardStartup);
    store.writeBool("DesignGrid", design.Grid);
    store.writeReal("DesignXGrid", design.GridX);
    store.writeReal("DesignYGrid", design.GridY);
    store.writeBool("RoomGrid", app.RoomView.Grid);
    store.writeReal("RoomXGrid", app.RoomView.GridX);
    store.writeReal("RoomYGrid", app.RoomView.GridY);
    store.writeBool("DefineGrid", app.DefineView.Grid);
    store.writeReal("DefineXGrid", app.DefineView.GridX);
    store.writeReal("DefineYGrid", app.DefineView.GridY);
}
