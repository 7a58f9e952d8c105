// Processor use of the race manager per thread, from /proc: the real
// program's start-up and windows (the main window and the simulated-track
// window, on whatever display QT_QPA_PLATFORM names), first with no session,
// then during an untouched eight-lane practice on the simulated track at its
// own slow laps (6 to 8 s), then one at fast laps (0.5 to 1.2 s, set in the
// simulated-track window), where the window's thread has more to do. A bare
// loop that only sleeps to the polling thread's half-millisecond deadlines
// runs beside it all along: the floor of what such a thread costs here. Each
// practice ends with Space, as the race director ends it; the crossings the
// track made are held against those the timing counted, and the timing's
// interruptions (gaps it noted) are told.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" xlq2001_bench_program_cpu [--seconds 60]
//            [--idle-seconds 30] [--busy 0]
// Busy loops run at normal priority, one thread each.
#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <map>
#include <pthread.h>
#include <thread>
#include <vector>

#include "bench/floor_loop.h"
#include "bench/thread_use.h"
#include "platform/simulated_track.h"
#include "race/session/race_session.h"
#include "timing/lane_data.h"
#include "ui/dialogs/frm_results.h"
#include "ui/dialogs/frm_start.h"
#include "ui/main/frm_main.h"
#include "ui/main/xlq_start.h"
#include "ui/sim/frm_sim_track.h"

namespace {

struct Phase {
    std::map<int, ThreadUse> before, after;
    double seconds = 0;
    QString load;
};

// Per thread name: % of one core and wake-ups a second over the phase.
struct Figures {
    double percent = 0;
    double wakeUps = 0;
};

QString role(int tid, const QString& name) {
    if (tid == int(getpid()))
        return QStringLiteral("window (main thread)");
    return name;
}

std::map<QString, Figures> figures(const Phase& p) {
    std::map<QString, Figures> out;
    for (const auto& [tid, a] : p.after) {
        const auto b = p.before.find(tid);
        const double cpu = a.cpuSeconds - (b == p.before.end() ? 0.0 : b->second.cpuSeconds);
        const long long wakes = a.wakeUps - (b == p.before.end() ? 0 : b->second.wakeUps);
        if (a.name.startsWith(QStringLiteral("busy")))
            continue;
        Figures& f = out[role(tid, a.name)];
        f.percent += 100.0 * cpu / p.seconds;
        f.wakeUps += double(wakes) / p.seconds;
    }
    return out;
}

void writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(data);
}

// Answers the next modal window of type Dialog with `answer`, as soon as it
// is up.
template <typename Dialog> void answerNext(QObject* owner, std::function<void(Dialog*)> answer) {
    auto* timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        answer(dialog);
    });
    timer->start(20);
}

// What a practice left: the crossings the track made, those the timing
// counted, and the interruptions it noted.
struct Tally {
    long made = 0;
    long counted = 0;
    quint64 interruptions = 0;
};

// Practice through the menu, all eight lanes with a driver; true when it runs.
bool startPractice(TFrmMain& main) {
    answerNext<TFrmStart>(&main, [](TFrmStart* st) {
        for (int lane = 1; lane <= 8; ++lane)
            st->DriverSel[lane]->setCurrentIndex(lane);
        st->CmdOK->click();
    });
    main.Practice1Click();
    return main.session().timing.PollingRunning() && main.session().timing.settings.LaneCount == 8;
}

// Space ends the practice; the notice of its interruptions, when there were
// any, is confirmed, and its results window is closed once the tally is
// taken (the timing stopped, the track's power off).
Tally endPractice(TFrmMain& main, SimulatedTrack& sim) {
    Tally tally;
    bool resultsSeen = false;
    auto* answer = new QTimer(&main);
    QObject::connect(answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->accept();
        } else if (auto* results = qobject_cast<TFrmResults*>(modal); results && !resultsSeen) {
            resultsSeen = true;
            const TimingSession& t = main.session().timing;
            for (int lane = 1; lane <= MaxLanes; ++lane) {
                tally.made += sim.passes(lane);
                tally.counted += t.Lanes[lane].Laps + t.Lanes[lane].LapPending;
            }
            tally.interruptions = t.Interruptions.count();
            results->CmdClose->click();
        }
    });
    answer->start(20);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(&main, &space);
    delete answer;
    return tally;
}

// Laps of 0.5 to 1.2 s, exact, typed into the simulated-track window.
void fastLaps() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* track = qobject_cast<TFrmSimTrack*>(w)) {
            for (int lane = 1; lane <= 8; ++lane)
                track->lapTime[lane]->setValue(0.5 + 0.1 * (lane - 1));
            track->jitter->setValue(0);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir dir;
    QByteArray drivers;
    for (int i = 1; i <= 8; ++i)
        drivers += "Driver " + QByteArray::number(i) + "\r\n";
    writeFile(dir.filePath("drivers.dat"), drivers);
    writeFile(dir.filePath("xlq.ini"), "[Track]\nShow%20Settings=0\nLapMode=0\n"
                                       "Race%20Length=9999\nReset%20Delay=0.3\n"
                                       "[Interface]\nPort=0\nPort%20Address=$378\nBackend=sim\n"
                                       "[Display]\nQty%20Lanes=7\n");
    qputenv("XLQ_DIR", dir.path().toLocal8Bit());
    qputenv("XLQ_SETTINGS", dir.filePath("xlq.ini").toLocal8Bit());
    qputenv("XLQ_PORT", "sim");

    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"seconds", "measured seconds of the practice", "s", "60"});
    parser.addOption({"idle-seconds", "measured seconds with no session", "s", "30"});
    parser.addOption({"busy", "busy loops beside the program", "n", "0"});
    parser.process(app);
    const int seconds = parser.value("seconds").toInt();
    const int idleSeconds = parser.value("idle-seconds").toInt();

    std::atomic<bool> stop{false};
    std::thread floor([&stop] { floorLoop(stop); });
    std::vector<std::thread> busy;
    for (int i = 0; i < parser.value("busy").toInt(); ++i) {
        busy.emplace_back([&stop] {
            pthread_setname_np(pthread_self(), "busy");
            volatile unsigned long long n = 0;
            while (!stop.load(std::memory_order_relaxed))
                n = n + 1;
        });
    }

    Phase idle, slow, fast;
    Tally slowTally, fastTally;
    bool ok = false;
    const auto measure = [](Phase& p, int s, std::function<void()> then) {
        p.before = readThreadUse();
        const qint64 from = QDateTime::currentMSecsSinceEpoch();
        QTimer::singleShot(s * 1000, [&p, from, then] {
            p.after = readThreadUse();
            p.seconds = double(QDateTime::currentMSecsSinceEpoch() - from) / 1000.0;
            p.load = loadAverage();
            then();
        });
    };
    const auto failed = [](const char* what) {
        std::fprintf(stderr, "%s\n", what);
        QCoreApplication::exit(1);
    };
    XlqStart start;
    start.quiet = true;
    start.shown = [&](TFrmMain& main) {
        auto* sim = dynamic_cast<SimulatedTrack*>(&main.session().timing.port());
        if (!sim)
            return failed("not on the simulated track");
        // Settle, then no session; then an eight-lane practice at the track's
        // own laps, then one at fast laps, nobody touching either.
        QTimer::singleShot(3000, [&, sim] {
            measure(idle, idleSeconds, [&, sim] {
                if (!startPractice(main))
                    return failed("the practice did not start on eight lanes");
                QTimer::singleShot(3000, [&, sim] {
                    measure(slow, seconds, [&, sim] {
                        slowTally = endPractice(main, *sim);
                        fastLaps();
                        if (!startPractice(main))
                            return failed("the fast practice did not start on eight lanes");
                        QTimer::singleShot(3000, [&, sim] {
                            measure(fast, seconds, [&, sim] {
                                fastTally = endPractice(main, *sim);
                                ok = true;
                                QCoreApplication::exit(0);
                            });
                        });
                    });
                });
            });
        });
    };
    const int code = RunXlq(app, {}, start);
    stop = true;
    floor.join();
    for (std::thread& b : busy)
        b.join();
    if (code != 0 || !ok)
        return code != 0 ? code : 1;

    const Phase* phases[] = {&idle, &slow, &fast};
    std::map<QString, Figures> per[3];
    std::map<QString, bool> names;
    for (int i = 0; i < 3; ++i) {
        per[i] = figures(*phases[i]);
        for (const auto& [n, f] : per[i])
            names[n] = true;
    }
    std::printf("busy loops %s, load average %s (no session) / %s (slow laps) / %s (fast laps)\n",
                qPrintable(parser.value("busy")), qPrintable(idle.load), qPrintable(slow.load),
                qPrintable(fast.load));
    std::printf("| thread | no session: %% of a core | wake-ups/s | practice, 6-8 s laps: %% "
                "| wake-ups/s | practice, 0.5-1.2 s laps: %% | wake-ups/s |\n"
                "|---|---|---|---|---|---|---|\n");
    double total[3] = {0, 0, 0};
    for (const auto& [n, unused] : names) {
        std::printf("| %s", qPrintable(n));
        for (int i = 0; i < 3; ++i) {
            const Figures f = per[i].count(n) ? per[i].at(n) : Figures{};
            std::printf(" | %.2f | %.0f", f.percent, f.wakeUps);
            if (n != QStringLiteral("floor"))
                total[i] += f.percent;
        }
        std::printf(" |\n");
    }
    std::printf("| program (all but floor) | %.2f | | %.2f | | %.2f | |\n", total[0], total[1],
                total[2]);
    for (const auto& [name, t] :
         {std::pair{"6-8 s laps", slowTally}, {"0.5-1.2 s laps", fastTally}})
        std::printf("practice at %s: crossings made %ld, counted %ld, timing interruptions "
                    "noted %llu\n",
                    name, t.made, t.counted, static_cast<unsigned long long>(t.interruptions));
    return slowTally.made == slowTally.counted && fastTally.made == fastTally.counted ? 0 : 2;
}
