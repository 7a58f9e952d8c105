/*
 * Runs the built program as a separate process and judges it by exit code, output and error text
 * alone. Each test gives start() a library folder and perhaps arguments, and the folder travels in
 * PLANDOR_DIR. A caption line in the output shows that the main window came up, so its absence
 * counts as much as its presence.
 */
#include "common/testing/smoke_run.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Starts the real executable in smoke mode; it prints the caption once the
// main window shows and quits.
SmokeRun start(const QString& programDir, const QStringList& args = {}) {
    QProcessEnvironment env;
    // With an empty folder the variable stays out of env, which is how ShippedLibraryStarts runs.
    if (!programDir.isEmpty())
        env.insert("PLANDOR_DIR", programDir);
    const SmokeRun run = runSmoke(SMOKE_EXE_PATH, args, env);
    // Not fatal, so the caller still gets the run and can report its error text.
    EXPECT_TRUE(run.finished);
    return run;
}

QString fixtureLibrary() {
    return QString(FIXTURES_DIR) + "/views";
}

} // namespace

TEST(Smoke, MainWindowShowsCaptionAndQuits) {
    const SmokeRun run = start(fixtureLibrary());
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("caption: untitled.tr3 - Plandor 2000 V2.0a - TST"))
        << run.out.toStdString();
}

TEST(Smoke, ShippedLibraryStarts) {
    ASSERT_TRUE(QFile::exists(QString(DATA_DIR) + "/Plandor.df3"));
    const SmokeRun run = start(QString());
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The brand after the last dash is left open, as it depends on the shipped data.
    EXPECT_TRUE(run.out.contains("caption: untitled.tr3 - Plandor 2000 V2.0a - "));
    EXPECT_FALSE(run.err.contains("Error:")) << run.err.toStdString();
}

TEST(Smoke, MissingLibraryEndsWithItsMessage) {
    QTemporaryDir empty;
    const SmokeRun run = start(empty.path());
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains(("Error: Cannot load track definition file '" + empty.path() +
                                  "/Plandor.df3' ! \n\nEXIT PLANDOR!")
                                     .toUtf8()))
        << run.err.toStdString();
    EXPECT_FALSE(run.out.contains("caption:"));
}

TEST(Smoke, CommandLineDesignThatCannotBeRead) {
    const SmokeRun run = start(fixtureLibrary(), {"none.tr3"});
    // Unlike a missing library, an unreadable design does not end the program: the error is
    // reported and the caption still takes the name.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains("Error: Cannot open file none.tr3 ! No such file or directory"))
        << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("caption: none.tr3 - Plandor 2000 V2.0a - TST"));
}

TEST(Smoke, CommandLineDesignWithBlanksIsOnePath) {
    QTemporaryDir dir;
    const QString file = dir.path() + "/my oval.tr3";
    ASSERT_TRUE(QFile::copy(fixtureLibrary() + "/design.tr3", file));
    // The path arrives split at its blank; only joining both arguments with one blank names the
    // copied file.
    const SmokeRun run = start(fixtureLibrary(), {dir.path() + "/my", "oval.tr3"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(run.err.contains("Error:")) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("caption: my oval.tr3 - Plandor 2000 V2.0a - TST"));
}
