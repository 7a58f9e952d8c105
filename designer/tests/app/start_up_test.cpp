/*
 * Checks that command line arguments become one design name and that start-up leaves the design
 * page current, using a fresh application for each case.
 */
#include "model/app/start_up.h"

#include "model/app/a_appl.h"

#include <gtest/gtest.h>

#include <memory>

TEST(StartUp, CommandTailNamesTheDesignAndTheDesignPageIsCurrent) {
    struct Case {
        QStringList arguments;
        QString fileName;
        bool untitled;
    };
    const Case cases[] = {
        {{}, "untitled.tr3", true},
        {{"my", "layout.tr3"}, "my layout.tr3", false},
        {{"\"a b.tr3\""}, "\"a b.tr3\"", false},
    };
    for (const Case& c : cases) {
        auto app = std::make_unique<A_APPL>();
        // PrepareStartUp returns true only for the case without arguments; quotes in an argument
        // stay in the name.
        EXPECT_EQ(PrepareStartUp(*app, CommandTail(c.arguments)), c.untitled);
        EXPECT_EQ(app->DesignView.Design.FileName, c.fileName);
        EXPECT_EQ(app->CurrentTab, TAB_DESIGN);
        EXPECT_EQ(app->CurrentPanel, &app->DesignView);
        EXPECT_EQ(app->DesignView.Shapes, &app->DesignView.Sketch);
    }
}
