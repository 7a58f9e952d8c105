// What the race director sees of the timing while a session runs, through
// the real windows: the settings wait for the session's end (what the
// running session and its polling thread read does not change under them),
// an interrupted timing is said in the status bar and at the session's end,
// and a timing without real-time priority is said once at start-up.
#include "ui/main/modal_script.h"

#include "common/program_folder.h"
#include "common/recorded_prompts.h"
#include "common/stepped_timing.h"
#include "platform/simulated_track.h"
#include "race/session/race_session.h"
#include "timing/lane_timing.h"
#include "timing/poll_thread.h"
#include "timing/time_text.h"
#include "ui/dialogs/frm_results.h"
#include "ui/dialogs/frm_start.h"
#include "ui/main/frm_main.h"
#include "ui/main/xlq_windows.h"
#include "ui/real_input.h"
#include "ui/settings/frm_settings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The program on the simulated track with four drivers and lap-counted
// sessions on four lanes; every box answered through the prompts.
struct SessionProgram {
    ProgramFolder dir;
    std::shared_ptr<QStringList> shown = std::make_shared<QStringList>();
    std::unique_ptr<XlqWindows> w;
    int startShown = 0;
    int settingsShown = 0;
    int resultsShown = 0;
    // What the settings dialog is answered with when it shows.
    std::function<void(TFrmSettings*)> settings = [](TFrmSettings* s) { clickLater(s->CancelBtn); };

    explicit SessionProgram(Clock* clock = nullptr) {
        QFile drivers(dir.filePath("drivers.dat"));
        EXPECT_TRUE(drivers.open(QIODevice::WriteOnly));
        drivers.write("Ann\r\nBob\r\nCid\r\nDee\r\n");
        drivers.close();
        QFile ini(dir.filePath("XLQ.ini"));
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Track]\nShow%20Settings=0\nLapMode=0\nRace%20Length=9999\n"
                  "Reset%20Delay=0.3\n[Display]\nQty%20Lanes=3\n");
        ini.close();
        w = createXlqWindows({}, clock, recordedPrompts(shown));
        w->main->setQuietStart(true);
    }
    TFrmMain& main() const { return *w->main; }
    TimingSession& timing() const { return w->session->timing; }
    SimulatedTrack* track() const { return dynamic_cast<SimulatedTrack*>(&timing().port()); }

    void answer(QWidget* modal) {
        if (auto* st = qobject_cast<TFrmStart*>(modal)) {
            ++startShown;
            for (int lane = 1; lane <= 4; ++lane)
                st->DriverSel[lane]->setCurrentIndex(lane);
            clickLater(st->CmdOK);
        } else if (auto* s = qobject_cast<TFrmSettings*>(modal)) {
            ++settingsShown;
            settings(s);
        } else if (auto* r = qobject_cast<TFrmResults*>(modal)) {
            ++resultsShown;
            clickLater(r->CmdClose);
        }
    }

    // Shows the main window and runs its start-up.
    bool startUp(ModalScript& script) {
        bool started = false;
        QObject::connect(w->main, &TFrmMain::startedUp, [&] { started = true; });
        w->main->show();
        return script.runUntil([&] { return started; });
    }

    // The menu bar's Settings and the toolbar's, clicked where they show.
    void clickSettings(bool onToolbar) {
        if (onToolbar) {
            QToolBar* tools = main().findChild<QToolBar*>();
            realinput::click(tools->widgetForAction(main().cmdSettings));
        } else {
            QMenuBar* bar = main().menuBar();
            realinput::click(bar, bar->actionGeometry(main().Settings1).center());
        }
    }
};

// The settings dialog cannot open while a practice runs, on the real polling
// thread (run under ThreadSanitizer too): the practice keeps the port and
// lanes it started with. Once it has ended, the settings apply to the next.
TEST(SessionSettings, TheSettingsWaitForThePracticeToEnd) {
    SessionProgram program;
    ModalScript script([&](QWidget* modal) { program.answer(modal); });
    EventLoopTurns turns;
    script.setWatchdog([&] { return turns.count(); }, 5000000);
    ASSERT_TRUE(program.startUp(script)) << script.failure().toStdString();
    TFrmMain& main = program.main();
    TimingSession& timing = program.timing();
    SimulatedTrack* sim = program.track();
    ASSERT_NE(sim, nullptr);
    for (int lane = 1; lane <= 8; ++lane)
        sim->setLapTimeMs(lane, 400 + 20 * lane);
    EXPECT_TRUE(main.Settings1->isEnabled());

    QTimer::singleShot(0, &main, [&] { main.Practice1->trigger(); });
    ASSERT_TRUE(script.runUntil([&] { return timing.Lanes[1].Laps >= 2; }))
        << script.failure().toStdString();
    ASSERT_TRUE(timing.PollingRunning());
    EXPECT_FALSE(main.Settings1->isEnabled());
    EXPECT_FALSE(main.cmdSettings->isEnabled());
    EXPECT_EQ(main.cmdSettings->toolTip(),
              "The settings can be changed when the session has ended.");
    const PortIO* port = &timing.port();
    program.settings = [](TFrmSettings* s) {
        s->QtyLanes->setCurrentIndex(7);
        s->InvInput->setChecked(true);
        clickLater(s->OKBtn);
    };
    for (bool onToolbar : {false, true}) {
        program.clickSettings(onToolbar);
        main.Settings1->trigger();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(program.settingsShown, 0);
    const int laps = timing.Lanes[4].Laps;
    ASSERT_TRUE(script.runUntil([&] { return timing.Lanes[4].Laps >= laps + 2; }))
        << script.failure().toStdString();
    EXPECT_EQ(&timing.port(), port);
    EXPECT_EQ(timing.settings.LaneCount, 4);
    EXPECT_EQ(timing.settings.InvertInput, 0);

    realinput::key(&main, Qt::Key_Space); // ends the practice: its results
    EXPECT_EQ(program.resultsShown, 1);
    EXPECT_FALSE(timing.PollingRunning());
    EXPECT_TRUE(main.Settings1->isEnabled());
    EXPECT_TRUE(main.cmdSettings->isEnabled());

    // Between sessions the settings apply, and the next practice reads with them.
    program.clickSettings(false);
    ASSERT_TRUE(script.runUntil([&] {
        return program.settingsShown == 1 && timing.settings.LaneCount == 8;
    })) << script.failure().toStdString();
    EXPECT_EQ(timing.settings.InvertInput, 1);
    QTimer::singleShot(0, &main, [&] { main.Practice1->trigger(); });
    ASSERT_TRUE(script.runUntil([&] {
        return program.startShown == 2 && timing.PollingRunning() && timing.Lanes[2].Laps >= 2;
    })) << script.failure().toStdString();
    EXPECT_TRUE(sim->sensorsActiveLow()) << "handed over at the start";
    realinput::key(&main, Qt::Key_Space);
    EXPECT_EQ(program.resultsShown, 2);
    // No box but the notice of the timing's interruptions, which a busy
    // machine may bring about.
    for (const QString& text : *program.shown)
        EXPECT_TRUE(text.startsWith("The timing was interrupted")) << text.toStdString();
}

// The machine does not run the polling thread for 151 ms of the session: the
// status bar says so at once, and the practice's end lists it before the
// results.
TEST(SessionSettings, AnInterruptedTimingIsSaidAtOnceAndAtTheEnd) {
    ManualClock clock(1000000);
    SessionProgram program(&clock);
    TimingSession& timing = program.timing();
    SteppedTiming stepped(clock, timing, [&] {
        if (program.main().UpdateDisp->isActive())
            UpdateDispTimer(timing);
    });
    ModalScript script([&](QWidget* modal) { program.answer(modal); });
    script.setWatchdog([&] { return clock.nowMs(); }, 600000);
    ASSERT_TRUE(program.startUp(script)) << script.failure().toStdString();
    TFrmMain& main = program.main();
    EXPECT_EQ(main.TimingNotice->text(), "");

    QTimer::singleShot(0, &main, [&] { main.Practice1->trigger(); });
    ASSERT_TRUE(script.runUntil([&] {
        return timing.PollingRunning() && timing.SessionTime() - timing.RaceStartTick >= 2000;
    })) << script.failure().toStdString();
    EXPECT_EQ(main.TimingNotice->text(), "");
    const qint64 at = timing.SessionTime() - timing.RaceStartTick;
    clock.advance(150);
    ASSERT_TRUE(script.runUntil([&] { return !main.TimingNotice->text().isEmpty(); }))
        << script.failure().toStdString();
    const QString said =
        "Timing interrupted at " + FormatLapTime(at) + " for 151 ms: a crossing then may be lost.";
    EXPECT_EQ(main.TimingNotice->text(), said);
    EXPECT_TRUE(main.TimingNotice->isVisible());

    realinput::key(&main, Qt::Key_Space);
    EXPECT_EQ(program.resultsShown, 1);
    ASSERT_EQ(program.shown->size(), 1);
    EXPECT_EQ(program.shown->first(),
              "The timing was interrupted once in this session (times from its start):\n"
              "  at " +
                  FormatLapTime(at) +
                  " for 151 ms\n"
                  "A crossing in such a moment may be lost: the lap across it then shows about "
                  "twice its usual time.");
}

// Refused the real-time priority, the start-up says it in the status bar,
// with no box to close; granted, it says nothing.
TEST(SessionSettings, ATimingWithoutRealTimePriorityIsSaidOnceAtStartUp) {
    for (const bool granted : {false, true}) {
        SCOPED_TRACE(granted ? "granted" : "refused");
        SessionProgram program;
        program.timing().PollPortThread().setPriorityRequest(granted ? +[] { return true; }
                                                                     : +[] { return false; });
        ModalScript script([&](QWidget* modal) { program.answer(modal); });
        EventLoopTurns turns;
        script.setWatchdog([&] { return turns.count(); }, 1000000);
        ASSERT_TRUE(program.startUp(script)) << script.failure().toStdString();
        QLabel* notice = program.main().RealTimeNotice;
        EXPECT_EQ(notice->isVisible(), !granted);
        if (!granted) {
            EXPECT_EQ(notice->text(), "Timing without real-time priority");
            EXPECT_TRUE(notice->toolTip().contains("\"Real-time timing\"")) << "where to read how";
        }
        EXPECT_EQ(*program.shown, QStringList()) << "no box";
    }
}

} // namespace
