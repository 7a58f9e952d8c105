#include "common/testing/smoke_run.h"

#include <gtest/gtest.h>

// Starts the real executable offscreen and checks that its main window shows
// with the right caption and that it quits cleanly.
TEST(Smoke, MainWindowShowsCaptionAndQuits) {
    const SmokeRun run = runSmoke(SMOKE_EXE_PATH);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("caption: XLQ 2001 v1.03"));
}
