#include "ui/main/xlq_windows.h"

#include "platform/port_backend.h"
#include "platform/simulated_track.h"
#include "race/settings/current_settings.h"
#include "timing/poll_thread.h"
#include "timing/settings_globals.h"
#include "ui/lights/frm_lights.h"
#include "ui/main/frm_main.h"
#include "ui/main/frm_pause.h"
#include "ui/settings/frm_settings.h"
#include "ui/sim/frm_sim_track.h"

XlqWindows::~XlqWindows() {
    delete simTrack;
    delete pause;
    delete lights;
    delete settings;
    delete main;
    FrmPause = nullptr;
    FrmLights = nullptr;
    FrmSettings = nullptr;
}

std::unique_ptr<XlqWindows> createXlqWindows() {
    auto w = std::make_unique<XlqWindows>();
    w->main = new TFrmMain;
    if (!w->main->portOpened())
        return w;

    w->settings = new TFrmSettings(w->main);
    FrmSettings = w->settings;
    w->settings->setLayoutTarget(w->main);

    w->lights = new TFrmLights;
    FrmLights = w->lights;
    w->pause = new TFrmPause(w->main);
    FrmPause = w->pause;

    if (auto* sim = dynamic_cast<SimulatedTrack*>(&currentPort())) {
        sim->setDriversGo([] { return PollingRunning(); });
        w->simTrack = new TFrmSimTrack(sim);
        QObject::connect(w->settings, &QDialog::finished, w->simTrack,
                         [w = w.get()] { w->simTrack->followSettings(); });
        QObject::connect(w->main, &TFrmMain::startedUp, w->simTrack, [w = w.get()] {
            w->simTrack->followSettings();
            w->simTrack->show();
        });
    }

    MainDialogs dialogs;
    dialogs.lights = [] {
        if (FrmLights)
            FrmLights->show();
    };
    w->main->setDialogs(dialogs);
    return w;
}
