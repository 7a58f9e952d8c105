#include "ui/sim/side_placement.h"

#include <gtest/gtest.h>

// The main window keeps its laps and times visible: the columns right of the
// lane numbers and names (from 262 of its 632 pixels) are never covered by
// the simulated track.
TEST(SidePlacement, TheSimulatedTrackCoversNoLapOrTimeColumn) {
    struct Case {
        const char* screenName;
        QRect screen;
        bool sideBySide, below;
    };
    const QSize mainSize(648, 520);
    const QSize sim(560, 380);
    const std::vector<Case> cases{
        {"1400 x 1000", {0, 0, 1400, 1000}, true, false},
        {"1920 x 1080 beside a panel", {60, 0, 1860, 1080}, true, false},
        {"1024 x 1000", {0, 0, 1024, 1000}, false, true},
        {"1024 x 768", {0, 0, 1024, 768}, false, false},
    };
    for (const Case& c : cases) {
        // The main window starts centred on the screen.
        QRect main(QPoint(), mainSize);
        main.moveCenter(c.screen.center());
        const SidePlacement p = placeBeside(main, sim, c.screen);
        const QRect movedMain(p.main, mainSize);
        const QRect track(p.sim, sim);
        const QRect lapAndTime = movedMain.adjusted(movedMain.width() * 262 / 632, 0, 0, 0);
        EXPECT_FALSE(track.intersects(lapAndTime)) << c.screenName;
        EXPECT_TRUE(c.screen.contains(movedMain)) << c.screenName;
        EXPECT_TRUE(c.screen.contains(track)) << c.screenName;
        EXPECT_EQ(!track.intersects(movedMain) && track.top() == movedMain.top(), c.sideBySide)
            << c.screenName;
        EXPECT_EQ(track.top() > movedMain.bottom(), c.below) << c.screenName;
    }
}
