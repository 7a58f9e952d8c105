#pragma once

#include <memory>

#include "platform/clock.h"
#include "platform/port_io.h"
#include "timing/lane_data.h"
#include "timing/outputs.h"
#include "timing/random_source.h"
#include "timing/timing_host.h"
#include "timing/timing_interruptions.h"
#include "timing/timing_settings.h"

class xPollPortThread;

// Everything the timing works on: the lanes and their lap lists, the session
// time base, the applied settings and the outputs, with the seams it runs
// on (clock, random source, port, the windows as TimingHost, the polling
// thread). One object per program, built where the windows are created;
// tests build their own on a manual clock.
class TimingSession {
public:
    // clock / random: nullptr uses the session's own steady clock and
    // standard source. The caller keeps ownership of what it passes.
    explicit TimingSession(Clock* clock = nullptr, RandomSource* random = nullptr);
    ~TimingSession();
    TimingSession(const TimingSession&) = delete;
    TimingSession& operator=(const TimingSession&) = delete;

    Clock& clock() const { return *m_clock; }
    RandomSource& random() const { return *m_random; }

    // The port in use: until one is set, reads give 0xFF and writes go nowhere.
    // Set while the polling thread is suspended.
    PortIO& port() const { return *m_port; }
    void setPort(std::unique_ptr<PortIO> port);
    // Gives the port its sensor polarity (the settings' "Invert Input"); while
    // the polling thread runs, at its next Resume.
    void applyInputPolarity();

    // The windows and sounds; nullptr puts back a host that does nothing.
    TimingHost& host() const { return *m_host; }
    void setHost(TimingHost* host);

    // The polling thread (created suspended).
    xPollPortThread& PollPortThread() const { return *m_pollThread; }
    // True while the polling thread is not suspended.
    bool PollingRunning() const;

    // The program's "tick count": milliseconds of the clock.
    qint64 TickCount() const { return m_clock->nowMs(); }
    // The session time now: tick count less the paused time.
    qint64 SessionTime() const { return TickCount() - TickOffset; }

    // One lane at a session start (see InitLaneForSession).
    void InitLaneForSession(int lane);

    LaneArray Lanes;
    LapListArray LapLists;
    qint64 TickOffset = 0;      // total time the session has spent paused
    qint64 RaceStartTick = 0;   // session time of the green light or practice start
    qint64 PauseStartTick = 0;  // raw tick count at the pause; 0 when not paused
    qint64 LatestGreenTick = 0; // session time of the latest green: penalties run from here
    quint8 IsRace = 0;          // the current or last session is a race (1) or a practice (0)

    TimingSettings settings;
    OutputState outputs;
    // Where the current session may have lost a crossing.
    TimingInterruptions Interruptions;

private:
    // What the polling thread reads with, handed over at each Resume while it
    // cannot read: the live settings may change at any time, this only then.
    struct PolledPort {
        PortIO* port = nullptr;
        bool parallel = false;
        quint16 address = 0;
    };
    void handOverToPolling();

    SteadyClock m_steadyClock;
    Clock* m_clock;
    StdRandomSource m_stdRandom{*m_clock};
    RandomSource* m_random;
    std::unique_ptr<PortIO> m_port;
    TimingHost m_silentHost;
    TimingHost* m_host = &m_silentHost;
    PolledPort m_polled;
    std::unique_ptr<xPollPortThread> m_pollThread;
};
