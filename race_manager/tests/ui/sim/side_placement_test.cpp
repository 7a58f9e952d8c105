#include "ui/sim/side_placement.h"

#include "common/program_folder.h"
#include "ui/main/frm_main.h"
#include "ui/main/lane_rows.h"
#include "ui/main/modal_script.h"
#include "ui/main/xlq_windows.h"
#include "ui/real_input.h"
#include "ui/settings/frm_settings.h"
#include "ui/sim/frm_sim_track.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

constexpr int TitleBar = 28, Border = 4, Bars = 56; // menu and tool bar
constexpr int PanelWidth = 632, PanelHeight = 394, NamesWidth = 262;

// The main window as it opens: its lane panel at its designed size, centred
// on the screen, or scaled so that the window fills the screen.
MainWindowParts mainWindow(const QRect& screen, bool fullScreen) {
    QSize panel(PanelWidth, PanelHeight);
    if (fullScreen)
        panel = screen.size() - QSize(2 * Border, TitleBar + Bars + Border);
    QRect frame(QPoint(), panel + QSize(2 * Border, TitleBar + Bars + Border));
    if (fullScreen)
        frame.moveTopLeft(screen.topLeft());
    else
        frame.moveCenter(screen.center());
    const int names = NamesWidth * panel.width() / PanelWidth;
    return {frame, frame.top() + TitleBar + Bars, frame.left() + Border + names};
}

enum Arrangement { Beside, Below, OverTheNames };

// The track may stand partly off the screen, but enough of its title bar
// shows to take hold of it.
bool canBeMoved(const QRect& track, const QRect& screen) {
    const QRect titleBar(track.topLeft(), QSize(track.width(), TitleBar));
    return (titleBar & screen).width() >= 200 && (titleBar & screen).height() == TitleBar;
}

// The shown track leaves the main window's bars and lap and time columns in
// sight, and all of it lies above the screen's bottom (lane 8 and the
// jitter box in reach).
void expectTrackInSight(const XlqWindows& w) {
    const TFrmMain& m = *w.main;
    MainWindowParts main;
    main.frame = m.frameGeometry();
    main.lanesTop = m.lanes()->mapToGlobal(QPoint(0, 0)).y();
    main.lapColumnsLeft = m.lanes()->HP[3]->mapToGlobal(QPoint(0, 0)).x();
    const QRect track = w.simTrack->frameGeometry();
    const QRect screen = m.screen()->availableGeometry();
    EXPECT_FALSE(track.intersects(main.bars()));
    EXPECT_FALSE(track.intersects(main.lapColumns()));
    EXPECT_TRUE(track.intersects(screen));
    EXPECT_LE(track.bottom(), screen.bottom());
}

} // namespace

// Whatever the screen, the main window keeps its menu and tool bars and its
// lap and time columns in sight.
TEST(SidePlacement, TheSimulatedTrackCoversNoBarAndNoLapOrTimeColumn) {
    struct Case {
        const char* screenName;
        QRect screen;
        bool fullScreen;
        int lanes;
        Arrangement arrangement;
    };
    const std::vector<Case> cases{
        {"1024 x 768", {0, 0, 1024, 768}, false, 8, OverTheNames},
        {"1024 x 768", {0, 0, 1024, 768}, false, 2, Below},
        {"1024 x 768 full screen", {0, 0, 1024, 768}, true, 8, OverTheNames},
        {"1280 x 720", {0, 0, 1280, 720}, false, 8, Beside},
        {"1280 x 720 full screen", {0, 0, 1280, 720}, true, 8, OverTheNames},
        {"1920 x 1080", {0, 0, 1920, 1080}, false, 8, Beside},
        {"1920 x 1080 beside a panel", {60, 0, 1860, 1080}, false, 8, Beside},
        {"1920 x 1080 full screen", {0, 0, 1920, 1080}, true, 8, OverTheNames},
        {"800 x 600", {0, 0, 800, 600}, false, 8, OverTheNames},
        {"1024 x 768 under a panel", {0, 30, 1024, 738}, false, 8, OverTheNames},
    };
    for (const Case& c : cases) {
        const std::string name = c.screenName + std::string(", ") + std::to_string(c.lanes);
        // The track's window: eight lanes take 442 pixels and a title bar.
        const QSize sim(576, TitleBar + 442 - (8 - c.lanes) * 36);
        const MainWindowParts before = mainWindow(c.screen, c.fullScreen);
        const SidePlacement p = placeBeside(before, sim, c.screen);
        MainWindowParts main = before;
        const QPoint moved = p.main - before.frame.topLeft();
        main.frame.translate(moved);
        main.lanesTop += moved.y();
        main.lapColumnsLeft += moved.x();
        const QRect track(p.sim, sim);
        EXPECT_FALSE(track.intersects(main.bars())) << name;
        EXPECT_FALSE(track.intersects(main.lapColumns())) << name;
        EXPECT_TRUE(c.screen.contains(main.frame)) << name;
        EXPECT_TRUE(canBeMoved(track, c.screen)) << name;
        EXPECT_LE(track.bottom(), c.screen.bottom()) << name;
        const Arrangement arrangement = !track.intersects(main.frame)
                                            ? (track.top() > main.frame.bottom() ? Below : Beside)
                                            : OverTheNames;
        EXPECT_EQ(arrangement, c.arrangement) << name;
    }
}

// The shown windows on the test platform's screen, windowed and full screen,
// with eight lanes.
TEST(SidePlacement, TheShownTrackLeavesTheBarsAndLapColumnsInSight) {
    for (bool fullScreen : {false, true}) {
        ProgramFolder dir;
        QFile ini(dir.filePath("XLQ.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QString("[Track]\nShow%20Settings=0\n[Display]\nQty%20Lanes=7\n"
                          "Size%20Full%20Screen=%1\n")
                      .arg(fullScreen ? 1 : 0)
                      .toUtf8());
        ini.close();
        std::unique_ptr<XlqWindows> w = createXlqWindows();
        ASSERT_TRUE(w->simTrack);
        w->main->setQuietStart(true);
        bool started = false;
        QObject::connect(w->main, &TFrmMain::startedUp, [&] { started = true; });
        w->main->show();
        while (!started)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        ASSERT_TRUE(w->simTrack->isVisible());
        ASSERT_TRUE(w->simTrack->position[8]->isVisible()) << "eight lanes";

        SCOPED_TRACE(fullScreen ? "full screen" : "windowed");
        expectTrackInSight(*w);
    }
}

// Started on four lanes, then eight chosen in the settings: the track grows
// and is placed again, still on the screen and clear of the bars and the
// lap and time columns.
TEST(SidePlacement, MoreLanesChosenInTheSettingsPlaceTheTrackAgain) {
    ProgramFolder dir;
    QFile ini(dir.filePath("XLQ.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Track]\nShow%20Settings=0\n[Display]\nQty%20Lanes=3\n");
    ini.close();
    std::unique_ptr<XlqWindows> w = createXlqWindows();
    ASSERT_TRUE(w->simTrack);
    w->main->setQuietStart(true);
    ModalScript script([](QWidget* modal) {
        if (auto* s = qobject_cast<TFrmSettings*>(modal)) {
            s->QtyLanes->setCurrentIndex(7);
            clickLater(s->OKBtn);
        }
    });
    EventLoopTurns turns;
    script.setWatchdog([&] { return turns.count(); }, 1000000);
    bool started = false;
    QObject::connect(w->main, &TFrmMain::startedUp, [&] { started = true; });
    w->main->show();
    ASSERT_TRUE(script.runUntil([&] { return started && w->simTrack->isVisible(); }));
    ASSERT_FALSE(w->simTrack->position[8]->isVisible()) << "four lanes";
    const int fourLanesHeight = w->simTrack->height();

    QMenuBar* bar = w->main->menuBar();
    realinput::click(bar, bar->actionGeometry(w->main->Settings1).center());
    ASSERT_TRUE(script.runUntil([&] { return w->simTrack->position[8]->isVisible(); }))
        << script.failure().toStdString();
    QCoreApplication::processEvents();
    ASSERT_GT(w->simTrack->height(), fourLanesHeight);
    expectTrackInSight(*w);
}
