// Soak: the real polling thread on the simulated track with eight lanes for
// a set time, beside busy loops and a window thread that does what the
// program's does (the simulated-track window refreshing, the display tick,
// and stalls inside the track's lock, as when that thread is preempted
// there). Reports the crossings the track made, those the timing counted,
// the missed ones and the stamp error (stamp minus the true moment).
//
//   xlq2001_bench_timing_soak [--seconds 600] [--busy 16] [--stall-every 2000]
//                             [--stall 120]
// Busy loops run at normal priority, one thread each. QT_QPA_PLATFORM
// defaults to offscreen.
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

#include "bench/floor_loop.h"
#include "bench/thread_use.h"
#include "platform/clock.h"
#include "platform/simulated_track.h"
#include "race/session/race_session.h"
#include "testsupport/track_setup.h"
#include "timing/lane_data.h"
#include "timing/lane_timing.h"
#include "timing/outputs.h"
#include "timing/poll_thread.h"
#include "timing/timing_host.h"
#include "timing/timing_interruptions.h"
#include "ui/sim/frm_sim_track.h"

namespace {

constexpr int kLanes = 8;
constexpr qint64 kMatchMs = 100; // a stamp this late still belongs to its crossing

// Each crossing the display processes, with its stamp (the sounds come from
// the lap processing, one per crossing).
class StampHost : public TimingHost {
public:
    explicit StampHost(const TimingSession& t) : m_t(t) {}
    std::array<std::vector<qint64>, kLanes + 1> stamps;
    void playLaneSound(int lane) override { note(lane); }
    void playFastestLapSound(int lane) override { note(lane); }
    void playFinishSound(int lane) override { note(lane); }

private:
    void note(int lane) { stamps[lane].push_back(m_t.Lanes[lane].LastCrossing + m_t.TickOffset); }
    const TimingSession& m_t;
};

// The track as the polling thread sees it, noting the longest time between
// two of its reads and how many gaps were as long as a sensor pulse.
class GapWatch : public PortIO {
public:
    GapWatch(std::unique_ptr<SimulatedTrack> track, int pulseMs)
        : m_track(std::move(track)), m_pulseNs(qint64(pulseMs) * 1000000) {}
    quint8 in8(quint16 address) override { return m_track->in8(address); }
    std::optional<quint16> readInputWord(bool parallel, quint16 address) override {
        note(nowNs());
        return m_track->readInputWord(parallel, address);
    }
    void out8(quint16 address, quint8 value) override { m_track->out8(address, value); }
    QString description() const override { return m_track->description(); }
    void setSensorsActiveLow(bool low) override { m_track->setSensorsActiveLow(low); }
    SimulatedTrack* track() const { return m_track.get(); }
    void start() { m_last = 0; }
    std::atomic<qint64> longestNs{0};
    std::atomic<long> pulseGaps{0};

    static qint64 nowNs() {
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
    }
    void note(qint64 now) {
        if (m_last != 0) {
            const qint64 gap = now - m_last;
            if (gap > longestNs.load())
                longestNs = gap;
            if (gap >= m_pulseNs)
                ++pulseGaps;
        }
        m_last = now;
    }

private:
    std::unique_ptr<SimulatedTrack> m_track;
    qint64 m_pulseNs;
    qint64 m_last = 0;
};

struct Options {
    int seconds = 600;
    int busy = 16;
    int stallEveryMs = 2000;
    int stallMs = 120;
};

Options parse(const QApplication& app) {
    QCommandLineParser p;
    p.addHelpOption();
    p.addOption({"seconds", "how long the practice runs", "s", "600"});
    p.addOption({"busy", "busy loops beside it", "n", "16"});
    p.addOption({"stall-every", "the window thread stalls every this many ms", "ms", "2000"});
    p.addOption({"stall", "for this long, holding the track's lock", "ms", "120"});
    p.process(app);
    Options o;
    o.seconds = p.value("seconds").toInt();
    o.busy = p.value("busy").toInt();
    o.stallEveryMs = qMax(1, p.value("stall-every").toInt());
    o.stallMs = qMax(0, p.value("stall").toInt());
    return o;
}

qint64 percentile(std::vector<qint64> v, double q) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[size_t(q * double(v.size() - 1) + 0.5)];
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Options opt = parse(app);

    SteadyClock clock;
    RaceSession session(&clock);
    TimingSession& t = session.timing;
    StampHost host(t);
    t.setHost(&host);
    auto owned = std::make_unique<GapWatch>(std::make_unique<SimulatedTrack>(clock), 30);
    GapWatch* reads = owned.get();
    SimulatedTrack* sim = owned->track();
    t.setPort(std::move(owned));
    GapWatch floorReads(nullptr, 30);

    // An eight-lane practice: laps of 0.5 to 1.2 s, exact, sensor reset 0.3 s.
    setUpParallelTrack(t, {.lanes = kLanes, .resetDelayMs = 300});
    for (int lane = 1; lane <= kLanes; ++lane)
        sim->setLapTimeMs(lane, 500 + 100 * (lane - 1));
    sim->setJitterMs(0);
    sim->setKeepLogs(true); // the crossings made are the truth the stamps are held against

    // The window thread stalls inside the track's lock when asked to: the
    // drivers' signal is sampled under it.
    const std::thread::id windowThread = std::this_thread::get_id();
    std::atomic<bool> stallNow{false};
    sim->setDriversGo([&] {
        if (std::this_thread::get_id() == windowThread && stallNow.exchange(false))
            std::this_thread::sleep_for(std::chrono::milliseconds(opt.stallMs));
        return t.PollingRunning();
    });

    TFrmSimTrack window(sim, session);
    window.followSettings();
    window.show();

    std::atomic<bool> stopBusy{false};
    std::thread floor([&] { floorLoop(stopBusy, [&] { floorReads.note(GapWatch::nowNs()); }); });
    std::vector<std::thread> busy;
    for (int i = 0; i < opt.busy; ++i) {
        busy.emplace_back([&stopBusy] {
            volatile unsigned long long n = 0;
            while (!stopBusy.load(std::memory_order_relaxed))
                n = n + 1;
        });
    }

    // The practice starts as the start dialog's OK starts it.
    giveLanesDrivers(t, kLanes);
    sim->resetCars();
    sim->clearLogs();
    t.IsRace = 0;
    t.TickOffset = 0;
    t.PauseStartTick = 0;
    t.RaceStartTick = t.TickCount();
    const qint64 start = t.TickCount();
    reads->start();
    t.PollPortThread().Resume();
    WriteOutputByte(t, PowerOnByte(t.outputs));

    QTimer updateDisp;
    QObject::connect(&updateDisp, &QTimer::timeout, [&] { UpdateDispTimer(t); });
    updateDisp.start(100);
    QTimer stalls;
    QObject::connect(&stalls, &QTimer::timeout, [&] {
        stallNow = true;
        sim->look(); // takes the lock and stalls in it
    });
    if (opt.stallMs > 0)
        stalls.start(opt.stallEveryMs);

    const QString loadBefore = loadAverage();
    const auto useBefore = readThreadUse();
    QTimer::singleShot(opt.seconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    const auto useAfter = readThreadUse();
    const QString loadAfter = loadAverage();

    stalls.stop();
    updateDisp.stop();
    const qint64 end = t.TickCount();
    t.PollPortThread().Suspend();
    ProcessPendingLaps(t);
    stopBusy = true;
    for (std::thread& b : busy)
        b.join();
    floor.join();

    // Pair each crossing the track made with the first stamp after it.
    // A missed crossing inside an interruption the timing noted was said.
    const auto noted = [&t](qint64 at) {
        for (const TimingInterruption& i : t.Interruptions.list) {
            const qint64 from = t.RaceStartTick + t.TickOffset + i.at;
            if (at >= from && at <= from + i.lengthMs)
                return true;
        }
        return false;
    };
    long made = 0, counted = 0, missed = 0, missedUnsaid = 0, extra = 0;
    std::vector<qint64> errors;
    const auto& crossings = sim->crossings();
    for (int lane = 1; lane <= kLanes; ++lane) {
        std::vector<qint64> truth;
        for (const auto& c : crossings) {
            if (c.lane == lane && !c.jump && c.atMs >= start && c.atMs + kMatchMs < end)
                truth.push_back(c.atMs);
        }
        std::vector<qint64> stamps;
        for (qint64 s : host.stamps[lane]) {
            if (s >= start && s + kMatchMs < end + kMatchMs)
                stamps.push_back(s);
        }
        size_t j = 0;
        for (qint64 at : truth) {
            ++made;
            while (j < stamps.size() && stamps[j] < at) {
                ++extra;
                ++j;
            }
            if (j < stamps.size() && stamps[j] - at <= kMatchMs) {
                errors.push_back(stamps[j] - at);
                ++counted;
                ++j;
            } else {
                ++missed;
                if (!noted(at))
                    ++missedUnsaid;
            }
        }
    }

    double pollCpu = 0;
    for (const auto& [tid, u] : useAfter) {
        if (u.name == QStringLiteral("xlq-poll") && useBefore.count(tid))
            pollCpu = u.cpuSeconds - useBefore.at(tid).cpuSeconds;
    }
    const double seconds = double(end - start) / 1000.0;
    std::printf("| run | busy loops | load avg (start/end) | made | counted | missed | extra "
                "| stamp error p50 / p99 / max (ms) | reads/s | poll thread %% of a core "
                "| longest gap between reads, poll / bare loop (ms) | gaps of 30 ms or more, "
                "poll / bare loop |\n");
    std::printf("| %.0f s, stalls %d ms every %d ms | %d | %s / %s | %ld | %ld | %ld | %ld | "
                "%lld / %lld / %lld | %.0f | %.2f | %.1f / %.1f | %ld / %ld |\n",
                seconds, opt.stallMs, opt.stallEveryMs, opt.busy, qPrintable(loadBefore),
                qPrintable(loadAfter), made, counted, missed, extra, percentile(errors, 0.5),
                percentile(errors, 0.99), percentile(errors, 1.0),
                double(t.PollPortThread().readCount()) / seconds, 100.0 * pollCpu / seconds,
                double(reads->longestNs.load()) * 1e-6, double(floorReads.longestNs.load()) * 1e-6,
                reads->pulseGaps.load(), floorReads.pulseGaps.load());
    std::printf("timing interruptions noted: %llu; missed crossings outside them: %ld\n",
                static_cast<unsigned long long>(t.Interruptions.count()), missedUnsaid);
    return missed == 0 ? 0 : 1;
}
