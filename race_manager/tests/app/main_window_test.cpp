#include "ui/main/frm_main.h"

#include "platform/port_backend.h"
#include "race/driver_roster.h"
#include "race/settings/current_settings.h"
#include "timing/lane_data.h"
#include "timing/lane_timing.h"
#include "timing/outputs.h"
#include "timing/poll_thread.h"
#include "timing/settings_globals.h"
#include "ui/main/lane_rows.h"
#include "ui/main/xlq_windows.h"
#include "ui/settings/frm_settings.h"

#include "app/modal_script.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        qputenv("XLQ_SETTINGS", dir.filePath("XLQ.ini").toUtf8());
        qputenv("XLQ_DIR", dir.path().toUtf8());
        qputenv("XLQ_PORT", "sim");
    }
    void TearDown() override {
        qunsetenv("XLQ_SETTINGS");
        qunsetenv("XLQ_DIR");
        qunsetenv("XLQ_PORT");
        installPort(nullptr);
    }
    static void press(QWidget* w, int key) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(MainWindow, CaptionMenusToolbarAndLaneRows) {
    TFrmMain main;
    EXPECT_EQ(main.windowTitle(), "XLQ 2001 v1.03");
    QStringList menu;
    for (QAction* a : main.menuBar()->actions())
        menu << a->text();
    EXPECT_EQ(menu, (QStringList{"&Practice", "&Race", "&Drivers", "&Settings", "Re&set",
                                 "R&esults", "E&xit"}));
    auto* tools = main.findChild<QToolBar*>();
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(tools->windowTitle(), "XLQ 2001 Toolbar");
    LanePanel* p = main.lanes();
    EXPECT_EQ(p->HP[2]->text(), " Name");
    EXPECT_EQ(p->Cell[8][1]->text(), "8");
    EXPECT_EQ(p->TimerPanel->text(), "00:00:00");
    EXPECT_FALSE(p->PenL[1]->isVisibleTo(p));
}

TEST_F(MainWindow, KeysTimeLanesOnlyWhileASessionRuns) {
    TFrmMain main;
    XlqSettings s;
    s.lapMode = false;
    s.qtyLanes = 3;
    const auto r = xlqsettings::computeApplied(s);
    setCurrentSettings(s);
    applyTimingGlobals(r.values);
    IsRace = 1;
    DriverRoster = QStringList{"Ann"};
    SetupLanes({0, 1, 0, 0, 0, 0, 0, 0, 0});
    WriteOutputByte(PowerOnByte());

    // Not timed: Space changes nothing (no pause, no output write).
    press(&main, Qt::Key_Space);
    EXPECT_EQ(OutputByte, 1);
    EXPECT_EQ(PauseStartTick, 0);

    press(&main, Qt::Key_1);
    EXPECT_EQ(Lanes[1].LapPending, 1);
    UpdateDispTimer();
    EXPECT_EQ(main.lanes()->Cell[1][3]->text(), "1");
    press(&main, Qt::Key_F1);
    EXPECT_EQ(Lanes[1].Laps, 0);
    EXPECT_EQ(main.lanes()->Cell[1][3]->text(), "0");
    DriverRoster.clear();
}

TEST_F(MainWindow, ToolbarExitSwitchesOffMenuExitLeavesOutputs) {
    TFrmMain main;
    WriteOutputByte(5);
    main.Exit1Click();
    EXPECT_EQ(OutputByte, 5);
    main.CmdExitClick();
    EXPECT_EQ(OutputByte, 0);
}

TEST_F(MainWindow, PortThatCannotOpenEndsTheProgram) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SLOTSUITE_SMOKE", "1");
    env.insert("XLQ_SETTINGS", dir.filePath("XLQ.ini"));
    env.insert("XLQ_PORT", "ppdev:" + dir.filePath("no-such-parport"));
    p.setProcessEnvironment(env);
    p.start(EXE_PATH, {});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_FALSE(p.readAllStandardOutput().contains("caption:"));
}

TEST(WindowOrder, AllWindowsExistAfterStartUp) {
    QTemporaryDir dir;
    qputenv("XLQ_SETTINGS", dir.filePath("XLQ.ini").toUtf8());
    qputenv("XLQ_PORT", "sim");
    auto w = createXlqWindows();
    ASSERT_TRUE(w->main->portOpened());
    EXPECT_NE(w->settings, nullptr);
    EXPECT_NE(w->drivers, nullptr);
    EXPECT_NE(w->finish, nullptr);
    EXPECT_NE(w->start, nullptr);
    EXPECT_NE(w->lights, nullptr);
    EXPECT_NE(w->results, nullptr);
    EXPECT_NE(w->pause, nullptr);
    EXPECT_NE(w->simTrack, nullptr) << "the simulated track brings its window";
    EXPECT_EQ(PollPortThread != nullptr, true);
    EXPECT_FALSE(PollingRunning()) << "the polling thread starts suspended";
    w.reset();
    installPort(nullptr);
    qunsetenv("XLQ_SETTINGS");
    qunsetenv("XLQ_PORT");
}

TEST(StartUp, StoredValuesThatCannotBeUsedAreReportedAndTheDefaultsRun) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("XLQ.ini");
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Track]\nShow%20Settings=0\nReset%20Delay=abc\nRace%20Length=7\n");
    }
    qputenv("XLQ_SETTINGS", ini.toUtf8());
    qputenv("XLQ_DIR", dir.path().toUtf8());
    qputenv("XLQ_PORT", "sim");
    ResetDelayMs = 0;
    QString shown;
    ModalScript script([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            shown = box->text();
            clickLater(box->buttons().first());
        }
    });
    auto w = createXlqWindows();
    bool started = false;
    QObject::connect(w->main, &TFrmMain::startedUp, [&] { started = true; });
    w->main->show();
    QElapsedTimer t;
    t.start();
    while (!started && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(started);
    EXPECT_TRUE(shown.contains("reset delay")) << shown.toStdString();
    EXPECT_EQ(ResetDelayMs, 5000) << "the defaults run";
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("abc")) << "nothing was written over the stored values";
    w.reset();
    installPort(nullptr);
    qunsetenv("XLQ_SETTINGS");
    qunsetenv("XLQ_DIR");
    qunsetenv("XLQ_PORT");
}

TEST_F(MainWindow, SizeFullScreenFillsTheScreenAtTheFirstShowing) {
    {
        QFile f(dir.filePath("XLQ.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Track]\nShow Settings=0\n[Display]\nSize Full Screen=1\n");
    }
    auto w = createXlqWindows();
    bool started = false;
    QObject::connect(w->main, &TFrmMain::startedUp, [&] { started = true; });
    w->main->show();
    QElapsedTimer t;
    t.start();
    while (!started && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(started);
    const QRect screen = w->main->screen()->geometry();
    // The window with its frame covers the screen edge to edge.
    const QRect frame = w->main->frameGeometry();
    EXPECT_EQ(frame.topLeft(), screen.topLeft());
    EXPECT_NEAR(frame.width(), screen.width(), 1);
    EXPECT_NEAR(frame.height(), screen.height(), 1);
    // The lanes grew with the screen, and the clock's digits still fit.
    LanePanel* p = w->main->lanes();
    EXPECT_GT(p->Cell[1][1]->height(), 40);
    EXPECT_LE(QFontMetrics(p->TimerPanel->font()).horizontalAdvance("00:00:00"),
              p->TimerPanel->width());
    w.reset();
}
