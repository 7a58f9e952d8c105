// Processor use of the race manager per thread, from /proc: the real
// program's start-up and windows (the main window and the simulated-track
// window, on whatever display QT_QPA_PLATFORM names), first with no session,
// then during an untouched eight-lane practice on the simulated track. A bare
// loop that only sleeps to the polling thread's half-millisecond deadlines
// runs beside it all along: the floor of what such a thread costs here.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" xlq2001_bench_program_cpu [--seconds 60]
//            [--idle-seconds 30] [--busy 0]
// Busy loops run at normal priority, one thread each.
#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDateTime>
#include <QFile>
#include <QPushButton>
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
#include "race/session/race_session.h"
#include "ui/dialogs/frm_start.h"
#include "ui/main/frm_main.h"
#include "ui/main/xlq_start.h"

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

    Phase idle, practice;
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
    XlqStart start;
    start.quiet = true;
    start.shown = [&](TFrmMain& main) {
        // Settle, then no session; then an eight-lane practice, nobody touching it.
        QTimer::singleShot(3000, [&] {
            measure(idle, idleSeconds, [&] {
                auto* answer = new QTimer(&main);
                QObject::connect(answer, &QTimer::timeout, [answer] {
                    auto* st = qobject_cast<TFrmStart*>(QApplication::activeModalWidget());
                    if (!st)
                        return;
                    answer->stop();
                    for (int lane = 1; lane <= 8; ++lane)
                        st->DriverSel[lane]->setCurrentIndex(lane);
                    st->CmdOK->click();
                });
                answer->start(20);
                main.Practice1Click();
                answer->deleteLater();
                ok = main.session().timing.PollingRunning() &&
                     main.session().timing.settings.LaneCount == 8;
                if (!ok) {
                    std::fprintf(stderr, "the practice did not start on eight lanes\n");
                    QCoreApplication::exit(1);
                    return;
                }
                QTimer::singleShot(
                    3000, [&] { measure(practice, seconds, [&] { QCoreApplication::exit(0); }); });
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

    const auto a = figures(idle);
    const auto b = figures(practice);
    std::map<QString, bool> names;
    for (const auto& [n, f] : a)
        names[n] = true;
    for (const auto& [n, f] : b)
        names[n] = true;
    std::printf("busy loops %s, load average %s (no session) / %s (practice)\n",
                qPrintable(parser.value("busy")), qPrintable(idle.load), qPrintable(practice.load));
    std::printf("| thread | no session: %% of a core | wake-ups/s | practice: %% of a core | "
                "wake-ups/s |\n|---|---|---|---|---|\n");
    double totalA = 0, totalB = 0;
    for (const auto& [n, unused] : names) {
        const Figures fa = a.count(n) ? a.at(n) : Figures{};
        const Figures fb = b.count(n) ? b.at(n) : Figures{};
        std::printf("| %s | %.2f | %.0f | %.2f | %.0f |\n", qPrintable(n), fa.percent, fa.wakeUps,
                    fb.percent, fb.wakeUps);
        if (n != QStringLiteral("floor")) {
            totalA += fa.percent;
            totalB += fb.percent;
        }
    }
    std::printf("| program (all but floor) | %.2f | | %.2f | |\n", totalA, totalB);
    return 0;
}
