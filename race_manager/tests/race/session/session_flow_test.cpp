/*
 * Drives a session through menu clicks, the space key and the end of a heat, and checks which
 * dialogs, output bytes and records follow and in what order. Scripted windows answer the dialogs
 * and note their names, a logging port notes each byte sent to the track outputs, and a manual
 * clock keeps ticks exact. The fixture connects these to one session and gives it settings, a
 * roster, results and a heat schedule. A test then sets the state by hand, calls a flow function
 * and compares the notes.
 */
#include "race/session/session_flow.h"

#include "platform/clock.h"
#include "platform/port_backend.h"
#include "race/driver_results.h"
#include "race/driver_roster.h"
#include "race/heat_schedule.h"
#include "timing/lane_data.h"
#include "timing/outputs.h"
#include "timing/poll_thread.h"
#include "timing/timing_host.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Remembers every byte written to the output port.
class LoggingPort : public PortIO {
public:
    // The log stays with the caller and must outlive the port, which keeps only the pointer.
    explicit LoggingPort(std::vector<int>* log) : m_log(log) {}
    quint8 in8(quint16) override { return 0x80; } // parallel port idle
    void out8(quint16, quint8 value) override { m_log->push_back(value); }
    QString description() const override { return "log"; }

private:
    std::vector<int>* m_log;
};

// Answers the session's dialogs from a script and records what was asked.
struct ScriptedWindows : SessionWindows {
    std::vector<std::string> asked;
    bool startAnswer = true;
    PauseChoice pauseAnswer = PauseChoice::Resume;
    bool finishAnswer = true;
    // Runs while the finish dialog would be open, after its name is noted and before it answers,
    // so a test can look at the session at that moment.
    std::function<void()> onFinish;
    std::function<void()> onStart;
    // Indexed by lane from 1; entry 0 is not a lane.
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
    void SetUp() override {
        s.timing.setPort(std::make_unique<LoggingPort>(&writes));
        s.timing.setHost(&host);
        s.windows = &windows;
        applySettings(false, 4, true);
        s.DriverRoster = QStringList{"Ann", "Bob", "Cid", "Dee"};
        // Needs the roster from the line above, since each name gets its record here.
        InitResults(s.results, s.DriverRoster);
        BuildHeatSchedule(s.heats, 4, [](int) { return 0; });
    }
    void applySettings(bool perLane, int lanes, bool lapCount) {
        XlqSettings settings;
        settings.multipleSignals = perLane;
        // The setting holds the number of lanes less one, so four lanes are stored as 3.
        settings.qtyLanes = lanes - 1;
        settings.lapMode = !lapCount;
        const auto r = xlqsettings::computeApplied(settings);
        ASSERT_TRUE(r.ok());
        s.applySettings(settings, r.values);
    }
    // Puts the session in the running state by hand: polling on, start tick taken and display
    // timer on, without going through dialogs or lights.
    void startTiming() {
        s.timing.PollPortThread().Resume();
        s.timing.RaceStartTick = s.timing.SessionTime();
        host.setDisplayTimerEnabled(true);
    }

    ManualClock clock{5000000};
    std::vector<int> writes;
    DisplayTimer host;
    ScriptedWindows windows;
    RaceSession s{&clock}; // last: it goes first, before what it points at
};

} // namespace

TEST_F(SessionFlow, StartDialogThenTrackPowerEvenWhenCancelled) {
    windows.startAnswer = false;
    Race1Click(s);
    EXPECT_EQ(s.timing.IsRace, 1);
    EXPECT_EQ(windows.asked, std::vector<std::string>{"start"});
    // With one shared signal, power is bit 0 alone, which gives 1.
    EXPECT_EQ(writes, std::vector<int>{1});

    applySettings(true, 6, true);
    writes.clear();
    Practice1Click(s);
    EXPECT_EQ(s.timing.IsRace, 0);
    // With a signal for each lane, six lanes set six bits: 2^6 - 1 = 63.
    EXPECT_EQ(writes, std::vector<int>{63});
}

TEST_F(SessionFlow, SetupLanesGivesDriversNamesAndFinishesEmptyLanes) {
    // Laps and a driver left from an earlier heat, which the new set-up must clear even on lanes
    // that stay empty.
    s.timing.Lanes[3].Laps = 7;
    s.timing.Lanes[6].Driver = 2;
    // Entry k is the driver of lane k and entry 0 is not used.
    SetupLanes(s, {0, 2, 0, 4, 1, 0, 0, 0, 99});
    EXPECT_EQ(s.timing.Lanes[1].Driver, 2);
    EXPECT_EQ(s.timing.Lanes[1].Finished, 0);
    EXPECT_EQ(windows.names[1], " Bob");
    EXPECT_EQ(s.timing.Lanes[2].Driver, 0);
    // A lane without a driver is marked finished so that it does not count as still racing.
    EXPECT_EQ(s.timing.Lanes[2].Finished, 1);
    EXPECT_EQ(windows.names[2], "");
    EXPECT_EQ(s.timing.Lanes[3].Laps, 0);
    EXPECT_EQ(windows.names[4], " Ann");
    EXPECT_EQ(s.timing.Lanes[6].Driver, 0);
    EXPECT_EQ(s.timing.Lanes[8].Driver, 0) << "a number outside the roster gives no driver";
    EXPECT_EQ(s.timing.Lanes[8].Finished, 1);
}

TEST_F(SessionFlow, SpaceDoesNothingUnlessTimingRuns) {
    s.timing.IsRace = 1;
    // Polling has not been resumed, so the key is refused before it touches power, ticks or
    // dialogs.
    EXPECT_FALSE(PauseKey(s));
    EXPECT_TRUE(writes.empty());
    EXPECT_EQ(s.timing.PauseStartTick, 0);
    EXPECT_TRUE(windows.asked.empty());
}

TEST_F(SessionFlow, SpaceInARacePausesAndResumeRunsTheLights) {
    s.timing.IsRace = 1;
    SetupLanes(s, {0, 1, 2, 0, 0, 0, 0, 0, 0});
    startTiming();
    windows.pauseAnswer = SessionWindows::PauseChoice::Resume;
    EXPECT_TRUE(PauseKey(s));
    // The manual clock has not moved since the fixture set it, so the pause begins at that very
    // tick.
    EXPECT_EQ(s.timing.PauseStartTick, 5000000);
    EXPECT_TRUE(s.timing.PollPortThread().Suspended());
    EXPECT_FALSE(host.enabled);
    // 32 is bit 5 alone, so writing it also clears the power bit; the following 1 brings the power
    // back.
    EXPECT_EQ(writes, (std::vector<int>{32, 1})) << "red 5 alone, then power for the lights";
    EXPECT_EQ(windows.asked, (std::vector<std::string>{"pause", "lights"}));
}

TEST_F(SessionFlow, RaceCompletedRecordsTheHeatBeforeTheFinishDialog) {
    s.timing.IsRace = 1;
    s.heats.CurrentHeat = 1;
    SetupLanes(s, {0, 1, 2, 0, 0, 0, 0, 0, 0});
    startTiming();
    s.timing.Lanes[1].Laps = 3;
    s.timing.Lanes[1].LastCrossing = s.timing.RaceStartTick + 30000;
    s.timing.Lanes[2].Laps = 2;
    s.timing.Lanes[2].LastCrossing = s.timing.RaceStartTick + 25000;
    // Stays -1 if the finish dialog never opens, so that case fails too.
    int lapsSeenByFinish = -1;
    // Read inside the dialog, because a check after PauseKey could not tell whether the heat was
    // recorded before or after it.
    windows.onFinish = [&] { lapsSeenByFinish = s.results.DriverResults[1].Laps; };
    windows.pauseAnswer = SessionWindows::PauseChoice::Completed;
    windows.finishAnswer = false;
    PauseKey(s);
    EXPECT_EQ(lapsSeenByFinish, 3);
    EXPECT_EQ(s.results.DriverResults[2].Laps, 2);
    EXPECT_EQ(s.results.DriverResults[1].Heats, 1);
    EXPECT_EQ(s.results.SortList2, (std::vector<int>{1, 2}));
    EXPECT_EQ(windows.asked, (std::vector<std::string>{"pause", "finish", "results"}));
}

TEST_F(SessionFlow, SpaceInPracticeEndsItWithTheResults) {
    s.timing.IsRace = 0;
    SetupLanes(s, {0, 3, 0, 0, 0, 0, 0, 0, 0});
    startTiming();
    s.timing.Lanes[1].Laps = 5;
    PauseKey(s);
    // Driver 3 is on lane 1, so the lane's laps must land in record 3.
    EXPECT_EQ(s.results.DriverResults[3].Laps, 5);
    // The key that pauses a race ends a practice at once, with neither a pause nor a finish
    // dialog.
    EXPECT_EQ(windows.asked, std::vector<std::string>{"results"});
}

TEST_F(SessionFlow, EndOfAHeatChainsTheNextUntilTheLastThenResults) {
    s.timing.IsRace = 1;
    s.heats.HeatCount = 4;
    s.heats.CurrentHeat = 2;
    SetupLanes(s, {0, 1, 2, 3, 4, 0, 0, 0, 0});
    startTiming();
    EndSession(s, false);
    EXPECT_TRUE(s.timing.PollPortThread().Suspended());
    // Only the first byte is compared, since starting the next heat may write more after the power
    // is cut.
    EXPECT_EQ(writes.front(), 0);
    EXPECT_FALSE(host.enabled);
    EXPECT_EQ(windows.asked, (std::vector<std::string>{"finish", "start"}));
    EXPECT_EQ(s.results.DriverResults[1].Heats, 1);
    EXPECT_EQ(s.results.DriverResults[1].DNF, true);

    windows.asked.clear();
    // The last of four heats: nothing is left to start, so the results follow.
    s.heats.CurrentHeat = 4;
    EndSession(s, false);
    EXPECT_EQ(windows.asked, (std::vector<std::string>{"finish", "results"}));

    windows.asked.clear();
    // Back to a heat with others after it, so that only the cancelled dialog can be what ends the
    // chain.
    s.heats.CurrentHeat = 1;
    windows.finishAnswer = false;
    EndSession(s, false);
    EXPECT_EQ(windows.asked, (std::vector<std::string>{"finish", "results"}))
        << "a cancelled finish dialog ends the chain";

    windows.asked.clear();
    s.timing.IsRace = 0;
    EndSession(s, false);
    EXPECT_EQ(windows.asked, std::vector<std::string>{"results"});
}

TEST_F(SessionFlow, ResetsAndToolbarExit) {
    s.timing.IsRace = 1;
    SetupLanes(s, {0, 1, 2, 0, 0, 0, 0, 0, 0});
    WriteOutputByte(s.timing, PowerOnByte(s.timing.outputs));
    startTiming();
    s.timing.Lanes[1].Laps = 4;
    // Forgets the power-on byte, so what the log holds later comes from the resets and the exit.
    writes.clear();
    s.heats.CurrentHeat = 2;
    CurrentHeat1Click(s);
    EXPECT_TRUE(s.timing.PollPortThread().Suspended());
    EXPECT_FALSE(host.enabled);
    EXPECT_EQ(s.timing.Lanes[1].Laps, 0);
    EXPECT_EQ(s.timing.Lanes[1].Driver, 1) << "the driver stays";
    EXPECT_TRUE(writes.empty()) << "the track stays powered";
    EXPECT_EQ(s.heats.CurrentHeat, 2);

    s.results.DriverResults[1].PointsTotal = 9;
    Results2Click(s);
    EXPECT_EQ(s.results.DriverResults[1].PointsTotal, 0);
    // Clearing the results removes the points but leaves the place in the heat schedule.
    EXPECT_EQ(s.heats.CurrentHeat, 2);

    SwitchOutputsOff(s);
    // A single 0 since the log was cleared also shows that neither reset wrote to the outputs.
    EXPECT_EQ(writes, std::vector<int>{0});
}

TEST_F(SessionFlow, StartDialogOkStartsLightsOrPracticeTiming) {
    s.timing.IsRace = 1;
    // Left over from an earlier session's pause; carried into the new one, these values would
    // disturb its timing.
    s.timing.TickOffset = 700;
    s.timing.PauseStartTick = 5;
    StartSessionTiming(s);
    EXPECT_EQ(windows.asked, std::vector<std::string>{"lights"});
    EXPECT_EQ(s.timing.TickOffset, 0);
    EXPECT_EQ(s.timing.PauseStartTick, 0);
    EXPECT_TRUE(s.timing.PollPortThread().Suspended()) << "the green light starts the timing";

    windows.asked.clear();
    s.timing.IsRace = 0;
    s.timing.TickOffset = 700;
    StartSessionTiming(s);
    EXPECT_TRUE(windows.asked.empty());
    EXPECT_FALSE(s.timing.PollPortThread().Suspended());
    // The start tick is the manual clock's own value, so the old offset of 700 has no part in it.
    EXPECT_EQ(s.timing.RaceStartTick, 5000000);
    EXPECT_EQ(s.timing.TickOffset, 0);
    EXPECT_TRUE(host.enabled);
}
