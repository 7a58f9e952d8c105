// The real polling thread on the simulated track while the user-interface
// thread is idle, repainting or blocked: processor use, and the difference
// between each simulated crossing's true time and its stamp.
//
// Run by hand, e.g.  QT_QPA_PLATFORM=offscreen ./xlq2001_bench_timing_thread
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <sys/resource.h>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/simulated_track.h"
#include "testsupport/track_setup.h"
#include "timing/lane_data.h"
#include "timing/lane_timing.h"
#include "timing/outputs.h"
#include "timing/poll_thread.h"
#include "timing/timing_session.h"

namespace {

// A window that repaints itself. Light: eight rows of lane texts, as the
// main window shows them, without pause. Heavy: a full-screen gradient fill
// and a thousand shapes each time, without pause. Heavy60: the heavy picture
// sixty times a second, as an animation would.
enum class Load { Light = 0, Heavy = 1, Heavy60 = 2 };

class BusyWindow : public QWidget {
public:
    explicit BusyWindow(Load load)
        : m_heavy(load != Load::Light), m_continuous(load != Load::Heavy60) {
        resize(m_heavy ? QSize(1280, 1024) : QSize(640, 480));
        if (!m_continuous) {
            QObject::connect(&m_frames, &QTimer::timeout, this, [this] { update(); });
            m_frames.start(16);
        }
    }
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        ++paints;
        if (m_heavy) {
            QLinearGradient g(0, 0, width(), height());
            g.setColorAt(0, QColor(paints % 255, 40, 90));
            g.setColorAt(1, QColor(20, paints % 255, 200));
            p.fillRect(rect(), g);
            p.setRenderHint(QPainter::Antialiasing);
            for (int i = 0; i < 1000; ++i)
                p.drawEllipse(QPointF((i * 37 + paints) % width(), (i * 53) % height()), 12, 7);
        } else {
            p.fillRect(rect(), Qt::white);
            QFont font(QStringLiteral("Arial"));
            font.setPixelSize(24);
            font.setBold(true);
            p.setFont(font);
            for (int lane = 1; lane <= 8; ++lane) {
                p.drawText(10, lane * 50,
                           QStringLiteral("%1  Driver %1  %2  12.345  12.678  13.001")
                               .arg(lane)
                               .arg(paints % 100));
            }
        }
        if (m_continuous)
            update(); // again, at once
    }

private:
    bool m_heavy;
    bool m_continuous;
    QTimer m_frames;
};

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

double percentile(std::vector<qint64> values, double p) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t i = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
    return double(values[i]);
}

void runEventLoopFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A window thread that is blocked for `blockedMs`, then free for 50 ms, again
// and again (a long paint, a save, a dialog that opens slowly). It sleeps
// while blocked, so that the processor use measured is the timing's own.
class Blocker : public QObject {
public:
    explicit Blocker(int blockedMs) {
        QObject::connect(&m_timer, &QTimer::timeout, this, [blockedMs] {
            std::this_thread::sleep_for(std::chrono::milliseconds(blockedMs));
        });
        m_timer.start(50);
    }

private:
    QTimer m_timer;
};

// The simulated track, with the clock time of every status-register read
// kept: a pulse that no read fell into was lost to the machine (the polling
// thread was not run in time), not to the timing.
class LoggedPort : public PortIO {
public:
    LoggedPort(std::unique_ptr<SimulatedTrack> track, Clock& clock)
        : m_track(std::move(track)), m_clock(clock) {
        reads.reserve(1 << 16);
    }
    SimulatedTrack& track() { return *m_track; }
    quint8 in8(quint16 address) override { return m_track->in8(address); }
    std::optional<quint16> readInputWord(bool parallel, quint16 address) override {
        reads.push_back(m_clock.nowMs());
        return m_track->readInputWord(parallel, address);
    }
    void out8(quint16 address, quint8 value) override { m_track->out8(address, value); }
    QString description() const override { return m_track->description(); }
    void setSensorsActiveLow(bool activeLow) override { m_track->setSensorsActiveLow(activeLow); }

    // Only the polling thread reads; look after it was suspended.
    std::vector<qint64> reads;

private:
    std::unique_ptr<SimulatedTrack> m_track;
    Clock& m_clock;
};

// Records the stamp of every crossing the display tick processes.
class StampHost : public TimingHost {
public:
    explicit StampHost(TimingSession& timing) : m_timing(timing) {}
    std::vector<std::vector<qint64>> stamps = std::vector<std::vector<qint64>>(MaxLanes + 1);
    void repaintLaneRow(int lane) override {
        stamps[lane].push_back(m_timing.Lanes[lane].LastCrossing + m_timing.TickOffset);
    }

private:
    TimingSession& m_timing;
};

enum class Scenario { Idle = 0, Repainting = 1, Blocked = 2, Blocked1s = 3, Blocked3s = 4 };

int blockedMs(Scenario scenario) {
    switch (scenario) {
    case Scenario::Blocked:
        return 200;
    case Scenario::Blocked1s:
        return 1000;
    case Scenario::Blocked3s:
        return 3000;
    default:
        return 0;
    }
}

// 2 ms pulses on 8 lanes from a script on the simulated track, laps of 0.4
// to 0.5 s, through the session's polling thread, sweep and display tick,
// while the window thread is idle, repaints the lane rows continuously, or is
// blocked in stretches of 200 ms, 1 s or 3 s. Each pulse's start against the
// stamp of the lap the display showed for it; the process's processor use
// (both threads) per second of timing.
void BM_CrossingStamps(benchmark::State& state) {
    const Scenario scenario = Scenario(state.range(0));
    const int runMs = int(state.range(1));
    TimingSession t;
    setUpParallelTrack(t, {.lanes = 8, .resetDelayMs = 200});
    auto owned =
        std::make_unique<LoggedPort>(std::make_unique<SimulatedTrack>(t.clock()), t.clock());
    LoggedPort* logged = owned.get();
    SimulatedTrack* sim = &logged->track();
    t.setPort(std::move(owned));
    for (int lane = 1; lane <= 8; ++lane)
        sim->setCarStopped(lane, true);
    sim->setGridGapMs(1000);
    sim->resetCars();
    giveLanesDrivers(t, MaxLanes);
    // Lane k every 400 + 12k ms (412 to 496 ms).
    const qint64 origin = t.clock().nowMs() + 200;
    std::vector<std::vector<qint64>> truth(MaxLanes + 1);
    for (int lane = 1; lane <= 8; ++lane)
        for (qint64 at = origin + 7 * lane; at < origin + runMs; at += 400 + 12 * lane) {
            sim->addPulse(at, lane, 2);
            truth[lane].push_back(at);
        }

    // The main window's display tick.
    StampHost host(t);
    t.setHost(&host);
    QTimer updateDisp;
    QObject::connect(&updateDisp, &QTimer::timeout, [&] { UpdateDispTimer(t); });
    updateDisp.start(100);
    const std::vector<std::vector<qint64>>& stamps = host.stamps;

    std::unique_ptr<BusyWindow> window;
    std::unique_ptr<Blocker> blocker;
    if (scenario == Scenario::Repainting) {
        window = std::make_unique<BusyWindow>(Load::Light);
        window->show();
    }

    for (auto _ : state) {
        const double cpu0 = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        t.PollPortThread().Resume();
        if (blockedMs(scenario) > 0)
            blocker = std::make_unique<Blocker>(blockedMs(scenario));
        runEventLoopFor(runMs + 500);
        blocker.reset();
        runEventLoopFor(300); // the last display ticks
        t.PollPortThread().Suspend();
        const double seconds = double(wall.nsecsElapsed()) * 1e-9;
        const double cpu = cpuSeconds() - cpu0;

        std::vector<qint64> errors;
        int missed = 0;
        int unread = 0;
        const std::vector<qint64>& reads = logged->reads;
        for (int lane = 1; lane <= 8; ++lane) {
            size_t s = 0;
            for (qint64 at : truth[lane]) {
                while (s < stamps[lane].size() && stamps[lane][s] < at - 1)
                    ++s;
                if (s < stamps[lane].size() && stamps[lane][s] - at < 100)
                    errors.push_back(stamps[lane][s++] - at);
                else
                    ++missed;
                // A read during the 2 ms pulse? (milliseconds: at or at + 1)
                const auto r = std::lower_bound(reads.begin(), reads.end(), at);
                if (r == reads.end() || *r > at + 1)
                    ++unread;
            }
        }
        state.counters["reads_per_s"] = double(t.PollPortThread().readCount()) / seconds;
        state.counters["cpu_percent"] = 100.0 * cpu / seconds;
        state.counters["crossings"] = double(errors.size());
        state.counters["missed"] = missed;
        // Pulses no read fell into (the machine held the polling thread back).
        state.counters["unread"] = unread;
        state.counters["err_median_ms"] = percentile(errors, 0.5);
        state.counters["err_p99_ms"] = percentile(errors, 0.99);
        state.counters["err_max_ms"] = percentile(errors, 1.0);
    }
}
BENCHMARK(BM_CrossingStamps)
    ->Args({0, 8000})
    ->Args({1, 8000})
    ->Args({2, 8000})
    ->Args({3, 12000})
    ->Args({4, 12000})
    ->ArgNames({"scenario", "ms"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// No window at all: the polling thread's own processor use while timing.
void BM_PollThreadIdleUi(benchmark::State& state) {
    TimingSession t;
    setUpParallelTrack(t, {.lanes = 8});
    t.setPort(std::make_unique<SimulatedTrack>(t.clock()));
    xPollPortThread& thread = t.PollPortThread();
    for (auto _ : state) {
        const double cpu0 = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        thread.Resume();
        runEventLoopFor(2000);
        thread.Suspend();
        const double seconds = double(wall.nsecsElapsed()) * 1e-9;
        state.counters["reads_per_s"] = double(thread.readCount()) / seconds;
        state.counters["sweeps_per_s"] = double(thread.sweepCount()) / seconds;
        state.counters["cpu_percent"] = 100.0 * (cpuSeconds() - cpu0) / seconds;
    }
}
BENCHMARK(BM_PollThreadIdleUi)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
