/*
 * Creates the session, the main window, its dialogs and the separate lights window, then connects
 * them. createXlqWindows() stops after the main window when the port did not open, and the other
 * pointers stay null. The main window reaches the dialogs through callbacks that hold the plain
 * XlqWindows pointer, so the struct must live as long as they can be called. Where the port is a
 * SimulatedTrack, a track window is added and placed beside the main one once that has started up.
 */
#include "ui/main/xlq_windows.h"

#include "platform/simulated_track.h"
#include "race/session/session_flow.h"
#include "ui/dialogs/frm_drivers.h"
#include "ui/dialogs/frm_finish.h"
#include "ui/dialogs/frm_results.h"
#include "ui/dialogs/frm_start.h"
#include "ui/language/language_loaders.h"
#include "ui/lights/frm_lights.h"
#include "ui/main/frm_main.h"
#include "ui/main/frm_pause.h"
#include "ui/main/lane_rows.h"
#include "ui/main/xlq_folders.h"
#include "ui/settings/frm_settings.h"
#include "ui/sim/frm_sim_track.h"
#include "ui/sim/side_placement.h"

#include <QLabel>
#include <QScreen>

XlqWindows::XlqWindows(Clock* clock, DialogPrompts prompts)
    : session(std::make_unique<RaceSession>(clock)), prompts(std::move(prompts)) {}

XlqWindows::~XlqWindows() {
    // These two have no parent and are deleted by hand, before the main window that is their key
    // target. Null pointers after a failed port do no harm to delete. The session is a member, so
    // it goes only after this body and outlives the windows that use it.
    delete simTrack;
    delete lights;
    // The dialogs are children of the main window.
    delete main;
}

namespace {

MainWindowParts mainWindowParts(const TFrmMain& main) {
    const LanePanel* lanes = main.lanes();
    MainWindowParts parts;
    parts.frame = main.frameGeometry();
    parts.lanesTop = lanes->mapToGlobal(QPoint(0, 0)).y();
    // HP[3] is the header of the lap count; the positions are on the screen, as the frame's are.
    parts.lapColumnsLeft = lanes->HP[3]->mapToGlobal(QPoint(0, 0)).x();
    return parts;
}

void placeSimulatedTrack(XlqWindows* w) {
    // Its frame may not be known yet: take the main window's.
    const MainWindowParts main = mainWindowParts(*w->main);
    // What the window system adds around a window: a frame of 650 by 480 around 640 by 450 adds 10
    // by 30.
    const QSize frame = main.frame.size() - w->main->size();
    const SidePlacement place =
        placeBeside(main, w->simTrack->size() + frame, w->main->screen()->availableGeometry());
    w->main->move(place.main);
    w->simTrack->move(place.sim);
}

void wireSimulatedTrack(XlqWindows* w) {
    auto* sim = dynamic_cast<SimulatedTrack*>(&w->session->timing.port());
    // With another kind of port the cast gives null and there is no track window.
    if (!sim)
        return;
    // The drivers race while the timing runs: they wait on the grid during
    // the start lights, as people do, and stop when the session ends.
    TimingSession* timing = &w->session->timing;
    sim->setDriversGo([timing] { return timing->PollingRunning(); });
    w->simTrack = new TFrmSimTrack(sim, *w->session);
    w->simTrack->setKeyTarget(w->main);
    // finished comes for OK and Cancel alike.
    QObject::connect(w->settings, &QDialog::finished, w->simTrack,
                     [w] { w->simTrack->followSettings(); });
    QObject::connect(w->main, &TFrmMain::startedUp, w->simTrack, [w] {
        // The settings come first, because they can change the window's size, which the placing
        // then uses.
        w->simTrack->followSettings();
        placeSimulatedTrack(w);
        w->simTrack->show();
        // More lanes make it taller: placed again, or it grows off the screen.
        QObject::connect(w->simTrack, &TFrmSimTrack::sizeChanged, w->simTrack,
                         [w] { placeSimulatedTrack(w); });
    });
}

} // namespace

std::unique_ptr<XlqWindows> createXlqWindows(const QStringList& arguments, Clock* clock,
                                             DialogPrompts prompts) {
    // On the heap from the start: the callbacks below keep this address, and it stays the same
    // when the pointer is returned.
    auto w = std::make_unique<XlqWindows>(clock, std::move(prompts));
    const DialogPrompts& asks = w->prompts;
    RaceSession& session = *w->session;
    w->main = new TFrmMain(session, asks);
    if (!w->main->portOpened())
        return w;
    QString languageMessage;
    const LanguageFile language =
        LanguageFile::load(languageFilePath(arguments, xlqFolders()), &languageMessage);
    w->main->setLanguage(language, languageMessage);

    w->settings = new TFrmSettings(session, asks, w->main);
    w->settings->setLayoutTarget(w->main);
    w->settings->setSoundEffects(&w->main->sounds());
    LoadSettingsLanguage(*w->settings, language);
    w->drivers = new TFrmDrivers(session, asks, nullptr, w->main);
    LoadDriversLanguage(*w->drivers, language);
    LoadEditDriverLanguage(*w->drivers->editDriver(), language);
    w->finish = new TFrmFinish(session, asks, w->main);
    LoadFinishLanguage(*w->finish, language);
    w->start = new TFrmStart(session, asks, w->main);
    LoadStartLanguage(*w->start, language);
    w->lights = new TFrmLights(session.timing);
    // A window without a parent would otherwise count as one that keeps the program running after
    // the main window is closed.
    w->lights->setAttribute(Qt::WA_QuitOnClose, false);
    w->lights->setKeyTarget(w->main);
    w->results = new TFrmResults(session, asks, w->main);
    LoadResultsLanguage(*w->results, language);
    w->pause = w->main->pauseDialog();
    LoadPauseLanguage(*w->pause, language);

    w->start->onStart = [&session](const std::array<int, MaxLanes + 1>& drivers) {
        // The lanes get their drivers before the timing starts. The port is looked up at each
        // start and not kept, since confirming the settings can put another one in its place.
        SetupLanes(session, drivers);
        // On the simulated track the cars go back to the grid for each start.
        if (auto* sim = dynamic_cast<SimulatedTrack*>(&session.timing.port()))
            sim->resetCars();
        StartSessionTiming(session);
    };

    MainDialogs dialogs;
    XlqWindows* win = w.get();
    dialogs.settings = w->settings;
    // exec() waits until the dialog is closed, and only OK gives true. The lights below use
    // show(), which returns at once.
    dialogs.start = [win] { return win->start->exec() == QDialog::Accepted; };
    dialogs.finish = [win] { return win->finish->exec() == QDialog::Accepted; };
    dialogs.results = [win] { win->results->exec(); };
    dialogs.drivers = [win] { win->drivers->exec(); };
    dialogs.lights = [win] { win->lights->show(); };
    dialogs.firstDrivers = [win] { win->drivers->FormActivate(); };
    w->main->setDialogs(dialogs);

    // Needs the main window and the settings dialog, which it connects to.
    wireSimulatedTrack(win);
    return w;
}
