#include "common/testing/smoke_run.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// Starts the real executable offscreen and checks that its main window shows
// with the right caption and that it quits cleanly.
TEST(Smoke, MainWindowShowsCaptionAndQuits) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // No stock file there: the program starts in Spanish.
    QProcessEnvironment env;
    env.insert("VERAMO_DIR", folder.path());
    const SmokeRun run = runSmoke(SMOKE_EXE_PATH, {}, env);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(run.out).contains(
        QString::fromUtf8("caption: Veramo - Sin T\u00edtulo\n")))
        << run.out.toStdString();
}
