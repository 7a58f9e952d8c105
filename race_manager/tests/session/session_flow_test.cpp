/*
 * Runs races and practice sessions through the program's global functions and variables, with the
 * port, the dialogs and the display timer replaced by recorders. SetUp installs these before it
 * builds the drivers, results, heats and poll thread that the session code shares, and TearDown
 * takes them out again. A test then sets lanes and laps by hand, calls one entry point, and checks
 * the bytes written, the dialogs in the order asked and the recorded results. Time stands still on
 * the manual clock, so ticks can be compared exactly.
 */
#include "race/session/session_flow.h"

#include "platform/port_backend.h"
#include "race/driver_results.h"
#include "race/driver_roster.h"
#include "race/heat_schedule.h"
#include "race/settings/current_settings.h"
#include "timing/clock.h"
#include "timing/lane_data.h"
#include "timing/outputs.h"
#include "timing/poll_thread.h"
#include "timing/settings_globals.h"
#include "timing/timing_host.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Remembers every byte written to the output port.
class LoggingPort : public PortIO {
public:
    // The log is borrowed and has to outlive the port; in the fixture, TearDown removes the port
    // before the vector is destroyed.
    explicit LoggingPort(std::vector<int>* log) : m_log(log) {}
    quint8 in8(quint16) override { return 0x80; } // parallel port idle
    void out8(quint16, quint8 value) override { m_log->push_back(value); }
    QString description() const override { return "log"; }

private:
    std::vector<int>* m_log;
};

// Answers the session's dialogs from a script and records what was asked.
struct ScriptedWindows : SessionWindows {
    // One list for all dialogs, so a test can check their order as well as their number.
    std::vector<std::string> asked;
    bool startAnswer = true;
    PauseChoice pauseAnswer = PauseChoice::Resume;
    bool finishAnswer = true;
    // Runs while the dialog would be open, letting a test look at the globals at that very moment.
    std::function<void()> onFinish;
    std::function<void()> onStart;
    // Nine entries, so that lanes 1 to 8 index it directly; entry 0 is unused.
    std::array<QString, 9> names;

    bool showStartDialog() override {
        asked.push_back("start");
        if (onStart)
            onStart();
        return startAnswer;
    }
    PauseChoice showPauseDialog() override {
        asked.push_back("pause");
        return pauseAnswer;
    }
    bool showFinishDialog() override {
        asked.push_back("finish");
        if (onFinish)
            onFinish();
        return finishAnswer;
    }
    void showResults() override { asked.push_back("results"); }
    void showStartLights() override { asked.push_back("lights"); }
    void setDriverNameCell(int lane, const QString& text) override { names[lane] = text; }
};

struct DisplayTimer : TimingHost {
    bool enabled = false;
    void setDisplayTimerEnabled(bool on) override { enabled = on; }
};

class SessionFlow : public ::testing::Test {
protected:
    // The replacements go in first, because the later steps may already read the clock or write to
    // the port.
    void SetUp() override {
        setClock(&clock);
        installPort(std::make_unique<LoggingPort>(&writes));
        setTimingHost(&host);
        setSessionWindows(&windows);
        applySettings(false, 4, true);
        DriverRoster = QStringList{"Ann", "Bob", "Cid", "Dee"};
        InitResults();
        // The picker answers 0 each time, so the heat schedule is the same on every run.
        BuildHeatSchedule(4, [](int) { return 0; });
        CurrentHeat = 0;
        // The thread starts out suspended; tests that need running time call startTiming.
        PollPortThread = new xPollPortThread([] {});
    }
    void TearDown() override {
        // The thread goes before the port and the clock, so that it cannot use either after its
        // removal.
        delete PollPortThread;
        PollPortThread = nullptr;
        setSessionWindows(nullptr);
        setTimingHost(nullptr);
        installPort(nullptr);
        setClock(nullptr);
        DriverRoster.clear();
        // The output byte is global, and bits left in it would carry over into the next test.
        OutputByte = 0;
    }
    static void applySettings(bool perLane, int lanes, bool lapCount) {
        XlqSettings s;
        s.multipleSignals = perLane;
        // The setting is a list position, so four lanes are stored as 3.
        s.qtyLanes = lanes - 1;
        // lapMode on means a race by time, hence the negation for counting laps.
        s.lapMode = !lapCount;
        const auto r = xlqsettings::computeApplied(s);
        // A failed ASSERT returns from this helper alone; the calling test carries on with the old
        // settings.
        ASSERT_TRUE(r.ok());
        setCurrentSettings(s);
        applyTimingGlobals(r.values);
        SetOutputSettings();
    }
    // Puts the globals in the state of a running session without going through the start dialog
    // and the lights.
    void startTiming() {
        PollPortThread->Resume();
        RaceStartTick = SessionTime();
        host.setDisplayTimerEnabled(true);
    }

    // Starts well away from zero, so a tick taken from the clock differs from one that was never
    // set.
    ManualClock clock{5000000};
    std::vector<int> writes;
    DisplayTimer host;
    ScriptedWindows windows;
};

} // namespace

TEST_F(SessionFlow, StartDialogThenTrackPowerEvenWhenCancelled) {
    windows.startAnswer = false;
    Race1Click();
    EXPECT_EQ(IsRace, 1);
    EXPECT_EQ(windows.asked, std::vector<std::string>{"start"});
    // With one signal for the whole track, power is bit 0 alone.
    EXPECT_EQ(writes, std::vector<int>{1});

    applySettings(true, 6, true);
    writes.clear();
    Practice1Click();
    EXPECT_EQ(IsRace, 0);
    // With a signal per lane, each of the six lanes has its own bit: 2^6 - 1 = 63.
    EXPECT_EQ(writes, std::vector<int>{63});
}

TEST_F(SessionFlow, SetupLanesGivesDriversNamesAndFinishesEmptyLanes) {
    // Leftovers of an earlier heat, which SetupLanes has to clear.
    Lanes[3].Laps = 7;
    Lanes[6].Driver = 2;
    // The position is the lane and the value the driver's number in the roster, counted from 1,
    // with 0 for an empty lane. Lane 1 gets driver 2, Bob, and lane 4 gets driver 1, Ann.
    SetupLanes({0, 2, 0, 4, 1, 0, 0, 0, 99});
    EXPECT_EQ(Lanes[1].Driver, 2);
    EXPECT_EQ(Lanes[1].Finished, 0);
    EXPECT_EQ(windows.names[1], " Bob");
    EXPECT_EQ(Lanes[2].Driver, 0);
    EXPECT_EQ(Lanes[2].Finished, 1);
    EXPECT_EQ(windows.names[2], "");
    EXPECT_EQ(Lanes[3].Laps, 0);
    EXPECT_EQ(windows.names[4], " Ann");
    EXPECT_EQ(Lanes[6].Driver, 0);
    EXPECT_EQ(Lanes[8].Driver, 0) << "a number outside the roster gives no driver";
    EXPECT_EQ(Lanes[8].Finished, 1);
}

TEST_F(SessionFlow, SpaceDoesNothingUnlessTimingRuns) {
    // IsRace alone is not enough: the poll thread is still suspended, so there is nothing to
    // pause.
    IsRace = 1;
    EXPECT_FALSE(PauseKey());
    EXPECT_TRUE(writes.empty());
    EXPECT_EQ(PauseStartTick, 0);
    EXPECT_TRUE(windows.asked.empty());
}

TEST_F(SessionFlow, SpaceInARacePausesAndResumeRunsTheLights) {
    IsRace = 1;
    SetupLanes({0, 1, 2, 0, 0, 0, 0, 0, 0});
    startTiming();
    windows.pauseAnswer = SessionWindows::PauseChoice::Resume;
    EXPECT_TRUE(PauseKey());
    EXPECT_EQ(PauseStartTick, 5000000);
    EXPECT_TRUE(PollPortThread->Suspended());
    EXPECT_FALSE(host.enabled);
    // 32 is bit 5 by itself; bit 0 is clear, so the track is without power while the pause dialog
    // is open.
    EXPECT_EQ(writes, (std::vector<int>{32, 1})) << "red 5 alone, then power for the lights";
    EXPECT_EQ(windows.asked, (std::vector<std::string>{"pause", "lights"}));
}

TEST_F(SessionFlow, RaceCompletedRecordsTheHeatBeforeTheFinishDialog) {
    IsRace = 1;
    CurrentHeat = 1;
    SetupLanes({0, 1, 2, 0, 0, 0, 0, 0, 0});
    startTiming();
    Lanes[1].Laps = 3;
    Lanes[1].LastCrossing = RaceStartTick + 30000;
    Lanes[2].Laps = 2;
    Lanes[2].LastCrossing = RaceStartTick + 25000;
    // No lap count can be -1, so the check also fails if the finish dialog is not shown.
    int lapsSeenByFinish = -1;
    windows.onFinish = [&] { lapsSeenByFinish = DriverResults[1].Laps; };
    windows.pauseAnswer = SessionWindows::PauseChoice::Completed;
    windows.finishAnswer = false;
    PauseKey();
    EXPECT_EQ(lapsSeenByFinish, 3);
    EXPECT_EQ(DriverResults[2].Laps, 2);
    EXPECT_EQ(DriverResults[1].Heats, 1);
    // Driver numbers in order of standing: 3 laps come before 2. The two drivers without a heat
    // are left out.
    EXPECT_EQ(SortList2, (std::vector<int>{1, 2}));
    EXPECT_EQ(windows.asked, (std::vector<std::string>{"pause", "finish", "results"}));
}

TEST_F(SessionFlow, SpaceInPracticeEndsItWithTheResults) {
    IsRace = 0;
    // Driver 3 sits in lane 1; the results below are found by driver number, not by lane.
    SetupLanes({0, 3, 0, 0, 0, 0, 0, 0, 0});
    startTiming();
    Lanes[1].Laps = 5;
    PauseKey();
    EXPECT_EQ(DriverResults[3].Laps, 5);
    EXPECT_EQ(windows.asked, std::vector<std::string>{"results"});
}

TEST_F(SessionFlow, EndOfAHeatChainsTheNextUntilTheLastThenResults) {
    IsRace = 1;
    HeatCount = 4;
    CurrentHeat = 2;
    SetupLanes({0, 1, 2, 3, 4, 0, 0, 0, 0});
    startTiming();
    EndSession(false);
    EXPECT_TRUE(PollPortThread->Suspended());
    // Looks at the first write because the start dialog for the next heat may add others; the
    // power has to go off before that.
    EXPECT_EQ(writes.front(), 0);
    EXPECT_FALSE(host.enabled);
    EXPECT_EQ(windows.asked, (std::vector<std::string>{"finish", "start"}));
    EXPECT_EQ(DriverResults[1].Heats, 1);
    // The lane had not finished when the heat was ended, so the heat counts for the driver and is
    // marked DNF as well.
    EXPECT_EQ(DriverResults[1].DNF, true);

    windows.asked.clear();
    // The last heat, equal to HeatCount, so no start dialog follows.
    CurrentHeat = 4;
    EndSession(false);
    EXPECT_EQ(windows.asked, (std::vector<std::string>{"finish", "results"}));

    windows.asked.clear();
    CurrentHeat = 1;
    windows.finishAnswer = false;
    EndSession(false);
    EXPECT_EQ(windows.asked, (std::vector<std::string>{"finish", "results"}))
        << "a cancelled finish dialog ends the chain";

    windows.asked.clear();
    // Practice has no finish dialog and goes straight to the results.
    IsRace = 0;
    EndSession(false);
    EXPECT_EQ(windows.asked, std::vector<std::string>{"results"});
}

TEST_F(SessionFlow, ResetsAndToolbarExit) {
    IsRace = 1;
    SetupLanes({0, 1, 2, 0, 0, 0, 0, 0, 0});
    // Power goes on before the log is cleared, so the empty log below shows that the reset did not
    // switch it off.
    WriteOutputByte(PowerOnByte());
    startTiming();
    Lanes[1].Laps = 4;
    writes.clear();
    CurrentHeat = 2;
    CurrentHeat1Click();
    EXPECT_TRUE(PollPortThread->Suspended());
    EXPECT_FALSE(host.enabled);
    EXPECT_EQ(Lanes[1].Laps, 0);
    EXPECT_EQ(Lanes[1].Driver, 1) << "the driver stays";
    EXPECT_TRUE(writes.empty()) << "the track stays powered";
    EXPECT_EQ(CurrentHeat, 2);

    DriverResults[1].PointsTotal = 9;
    Results2Click();
    EXPECT_EQ(DriverResults[1].PointsTotal, 0);
    EXPECT_EQ(CurrentHeat, 2);

    SwitchOutputsOff();
    EXPECT_EQ(writes, std::vector<int>{0});
}

TEST_F(SessionFlow, StartDialogOkStartsLightsOrPracticeTiming) {
    IsRace = 1;
    // Values as an earlier pause would leave them; a new session has to clear both, or its times
    // would be shifted.
    TickOffset = 700;
    PauseStartTick = 5;
    StartSessionTiming();
    EXPECT_EQ(windows.asked, std::vector<std::string>{"lights"});
    EXPECT_EQ(TickOffset, 0);
    EXPECT_EQ(PauseStartTick, 0);
    // The scripted lights just record the call and give no green, so the thread stays suspended.
    EXPECT_TRUE(PollPortThread->Suspended()) << "the green light starts the timing";

    windows.asked.clear();
    IsRace = 0;
    TickOffset = 700;
    StartSessionTiming();
    EXPECT_TRUE(windows.asked.empty());
    EXPECT_FALSE(PollPortThread->Suspended());
    // Practice has no lights to wait for, so the start tick is the clock's value at the call.
    EXPECT_EQ(RaceStartTick, 5000000);
    EXPECT_EQ(TickOffset, 0);
    EXPECT_TRUE(host.enabled);
}
