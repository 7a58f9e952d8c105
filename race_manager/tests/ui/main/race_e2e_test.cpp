// A two-heat race of four drivers on four lanes on the simulated track,
// through the real windows: the settings at start-up (one refused value
// first), the start dialogs with lane rotation, the start lights, the finish
// dialogs and the results window with its three exports.
#include "ui/main/modal_script.h"

#include "common/recorded_prompts.h"
#include "common/stepped_timing.h"
#include "platform/simulated_track.h"
#include "race/driver_results.h"
#include "race/heat_schedule.h"
#include "race/result_log.h"
#include "race/session/race_session.h"
#include "timing/lane_data.h"
#include "timing/outputs.h"
#include "ui/dialogs/dialog_prompts.h"
#include "ui/dialogs/frm_finish.h"
#include "ui/dialogs/frm_results.h"
#include "ui/dialogs/frm_start.h"
#include "ui/lights/frm_lights.h"
#include "ui/main/frm_main.h"
#include "ui/main/xlq_windows.h"
#include "ui/settings/frm_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Lap times per lane in ms: heat 1 lane 1 fastest, heat 2 lane 4 fastest.
// Far enough apart that a busy machine cannot swap the finishing order.
constexpr int kHeat1Laps[5] = {0, 400, 500, 600, 700};
constexpr int kHeat2Laps[5] = {0, 700, 600, 500, 400};

struct RaceScript {
    QTemporaryDir dir;
    XlqWindows* w = nullptr;
    SimulatedTrack* sim = nullptr;
    int settingsShown = 0;
    // Every box's text, answered through the windows' prompts.
    std::shared_ptr<QStringList> messages = std::make_shared<QStringList>();
    int startShown = 0;
    int finishShown = 0;
    int resultsShown = 0;
    std::vector<QString> startCaptions;
    std::vector<int> outputAtFinish;
    bool done = false;

    QString path(const char* name) const { return dir.filePath(name); }

    void answer(QWidget* modal) {
        if (auto* s = qobject_cast<TFrmSettings*>(modal)) {
            settings(s);
        } else if (auto* st = qobject_cast<TFrmStart*>(modal)) {
            start(st);
        } else if (auto* f = qobject_cast<TFrmFinish*>(modal)) {
            ++finishShown;
            outputAtFinish.push_back(w->session->timing.outputs.OutputByte);
            clickLater(f->CmdOK);
        } else if (auto* r = qobject_cast<TFrmResults*>(modal)) {
            results(r);
        }
    }

    void settings(TFrmSettings* s) {
        ++settingsShown;
        s->LapMode->setChecked(false);
        s->RaceLen->setValue(3);
        s->QtyLanes->setCurrentIndex(3);
        s->FalseDelay->setText("1");
        // First a value the program cannot use: refused, the dialog stays.
        s->ResetDelay->setText(settingsShown == 1 ? "abc" : "0.2");
        clickLater(s->OKBtn);
        // Refused: the dialog stays open and is answered again.
        if (settingsShown == 1)
            QMetaObject::invokeMethod(
                s,
                [this, s] {
                    if (s->isVisible())
                        settings(s);
                },
                Qt::QueuedConnection);
    }

    void start(TFrmStart* st) {
        ++startShown;
        startCaptions.push_back(st->windowTitle());
        if (startShown == 3) { // heat 3: stop after two heats
            auto connection = std::make_shared<QMetaObject::Connection>();
            *connection = QObject::connect(st, &QDialog::finished, w->main, [this, connection] {
                QObject::disconnect(*connection);
                QTimer::singleShot(0, w->main, [this] { w->main->Results1->trigger(); });
            });
            clickLater(st->cmdCancel);
            return;
        }
        const int* laps = startShown == 1 ? kHeat1Laps : kHeat2Laps;
        for (int lane = 1; lane <= 4; ++lane)
            sim->setLapTimeMs(lane, laps[lane]);
        sim->resetCars();
        clickLater(st->CmdOK);
    }

    void results(TFrmResults* r) {
        ++resultsShown;
        if (resultsShown == 1) {
            r->PageControl->setCurrentIndex(0);
            w->prompts.saveFileName = [this](QWidget*, const FileChoice&) {
                return path("overall.csv");
            };
            QTimer::singleShot(0, r, [r] { r->CmdSaveAsClick(); });
        } else if (resultsShown == 2) {
            r->PageControl->setCurrentIndex(2);
            w->prompts.saveFileName = [this](QWidget*, const FileChoice&) {
                return path("laps.csv");
            };
            QTimer::singleShot(0, r, [r] { r->CmdSaveAsClick(); });
        } else {
            r->PageControl->setCurrentIndex(2);
            r->LaneSel->setCurrentIndex(0);
            w->prompts.saveFileName = [this](QWidget*, const FileChoice&) {
                return path("lane1.txt");
            };
            QTimer::singleShot(0, r, [this, r] {
                r->cmdORSClick();
                done = true;
            });
        }
        if (resultsShown < 3) {
            // The next showing once this one has closed, not after a guessed time.
            auto connection = std::make_shared<QMetaObject::Connection>();
            *connection = QObject::connect(r, &QDialog::finished, w->main, [this, connection] {
                QObject::disconnect(*connection);
                QTimer::singleShot(0, w->main, [this] { w->main->Results1->trigger(); });
            });
        }
    }
};

} // namespace

TEST(RaceEndToEnd, TwoHeatsOfFourDriversOnTheSimulatedTrack) {
    // However the test ends, the windows go first and the next test finds
    // none of this one's settings.
    struct Cleanup {
        ~Cleanup() {
            qunsetenv("XLQ_DIR");
            qunsetenv("XLQ_SETTINGS");
            qunsetenv("XLQ_PORT");
        }
    } cleanup;
    RaceScript script;
    ASSERT_TRUE(script.dir.isValid());
    {
        QFile drivers(script.path("drivers.dat"));
        ASSERT_TRUE(drivers.open(QIODevice::WriteOnly));
        drivers.write("Dee\r\nBob\r\nAnn\r\nCid\r\n");
    }
    qputenv("XLQ_DIR", script.dir.path().toUtf8());
    qputenv("XLQ_SETTINGS", script.path("XLQ.ini").toUtf8());
    qputenv("XLQ_PORT", "sim");

    // The whole race on a manual clock: the laps are exact however busy the
    // machine is.
    ManualClock clock(1000000);
    auto windows = createXlqWindows({}, &clock, recordedPrompts(script.messages));
    script.w = windows.get();
    ASSERT_TRUE(windows->main->portOpened());
    RaceSession& session = *windows->session;
    SteppedTiming timing(clock, session.timing, [&] {
        if (windows->main->UpdateDisp->isActive())
            UpdateDispTimer(session.timing);
    });
    script.sim = dynamic_cast<SimulatedTrack*>(&session.timing.port());
    ASSERT_NE(script.sim, nullptr);
    script.sim->setGridGapMs(100);
    script.sim->setJitterMs(0); // exact laps, so the finishing order is known
    // The start lights keep their own timers: at this scale every step takes
    // a millisecond. The cars wait on the grid until the green, so the lights
    // only delay the start, never a lap.
    windows->lights->setTimeScale(0.001);

    ModalScript modal([&](QWidget* w) { script.answer(w); });
    QObject::connect(windows->main, &TFrmMain::startedUp, windows->main, [&] {
        // A fixed first line-up: heat 1 puts driver k on lane k.
        BuildHeatSchedule(session.heats, 4, [](int) { return 0; });
        QTimer::singleShot(0, windows->main, [&] { windows->main->Race1->trigger(); });
    });
    // A heat (start lights and three laps) takes a few seconds of the test
    // clock; a window that does not come for ten minutes of it never will.
    modal.setWatchdog([&] { return clock.nowMs(); }, 600000);
    windows->main->show();
    ASSERT_TRUE(modal.runUntil([&] { return script.done; }))
        << modal.failure().toStdString() << "; start dialogs " << script.startShown
        << ", finish dialogs " << script.finishShown << ", results " << script.resultsShown;

    // The refused reset delay gave a message and was never stored.
    EXPECT_EQ(script.settingsShown, 2);
    EXPECT_EQ(script.messages->size(), 1) << script.messages->join('\n').toStdString();
    EXPECT_FALSE(readFile(script.path("XLQ.ini")).contains("abc"));
    EXPECT_TRUE(readFile(script.path("XLQ.ini")).contains("\nReset%20Delay=0.2\n"));

    EXPECT_EQ(script.startCaptions, (std::vector<QString>{"Start Heat 1 of 4", "Start Heat 2 of 4",
                                                          "Start Heat 3 of 4"}));
    EXPECT_EQ(script.finishShown, 2);
    EXPECT_EQ(script.outputAtFinish, (std::vector<int>{0, 0})) << "power off at each end";

    // Drivers sorted: Ann 1, Bob 2, Cid 3, Dee 4. Heat 1 line-up 1,2,3,4 with
    // lane 1 fastest; heat 2 line-up 4,3,2,1 with lane 4 fastest.
    EXPECT_EQ(session.results.DriverResults[1].Name, "Ann");
    EXPECT_EQ(session.results.DriverResults[1].PointsTotal, 10);
    EXPECT_EQ(session.results.DriverResults[2].PointsTotal, 6);
    EXPECT_EQ(session.results.DriverResults[3].PointsTotal, 4);
    EXPECT_EQ(session.results.DriverResults[4].PointsTotal, 2);
    for (int d = 1; d <= 4; ++d) {
        EXPECT_EQ(session.results.DriverResults[d].Laps, 6) << d;
        EXPECT_EQ(session.results.DriverResults[d].Heats, 2) << d;
        EXPECT_FALSE(session.results.DriverResults[d].DNF) << d;
    }
    EXPECT_EQ(session.results.ResultLog.size(), 8u);

    const QList<QByteArray> overall = readFile(script.path("overall.csv")).split('\n');
    ASSERT_EQ(overall.size(), 6) << "header, four drivers, nothing after the last CR LF";
    EXPECT_EQ(overall[0], "\"Posn\",\"Name\",\"Laps\",\"Time\",\"F.Lap\",\"A.Lap\",\"Heats\","
                          "\"Points\"\r");
    const char* byTime[] = {"Ann", "Bob", "Cid", "Dee"};
    for (int i = 1; i <= 4; ++i) {
        const QList<QByteArray> f = overall[i].split(',');
        ASSERT_EQ(f.size(), 8) << overall[i].toStdString();
        EXPECT_EQ(f[0], QByteArray::number(i));
        EXPECT_EQ(f[1], QByteArray("\"") + byTime[i - 1] + "\"");
        EXPECT_EQ(f[2], "6");
        EXPECT_EQ(f[6], "2");
    }
    EXPECT_TRUE(overall[1].endsWith(",10\r"));
    EXPECT_TRUE(overall[4].endsWith(",2\r"));

    const QList<QByteArray> laps = readFile(script.path("laps.csv")).split('\n');
    ASSERT_EQ(laps.size(), 5) << "header and three laps";
    EXPECT_EQ(laps[0], "\"Lap\",\"Lane 1\",\"Lane 2\",\"Lane 3\",\"Lane 4\",\"Lane 5\",\"Lane 6\","
                       "\"Lane 7\",\"Lane 8\"\r");
    for (int r = 1; r <= 3; ++r) {
        const QList<QByteArray> cells = laps[r].chopped(1).split(',');
        ASSERT_EQ(cells.size(), 9) << laps[r].toStdString();
        EXPECT_EQ(cells[0], QByteArray::number(r));
        for (int lane = 1; lane <= 4; ++lane) {
            EXPECT_TRUE(cells[lane].startsWith(' ')) << laps[r].toStdString();
            EXPECT_NEAR(cells[lane].toDouble(), kHeat2Laps[lane] / 1000.0, 0.05)
                << laps[r].toStdString();
        }
        EXPECT_TRUE(laps[r].endsWith(",,,,\r")) << laps[r].toStdString();
    }

    const QList<QByteArray> ors = readFile(script.path("lane1.txt")).split('\n');
    ASSERT_EQ(ors.size(), 4) << "three laps of lane 1";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ors[i].size(), 79) << ors[i].toStdString();
        EXPECT_TRUE(ors[i].startsWith("XLQ 2001")) << ors[i].toStdString();
        EXPECT_EQ(ors[i].mid(28, 10), "Dee       ");
    }
}
