#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ProgramRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Starts the real executable offscreen with a fresh home; the smoke hook
// prints the caption once the main window shows and quits.
ProgramRun start(const QString& programDir, const QStringList& args = {}) {
    QTemporaryDir home;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SDL_AUDIODRIVER", "dummy");
    env.insert("SLOTSUITE_SMOKE", "1");
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    env.insert("XDG_DATA_HOME", home.path() + "/data");
    if (!programDir.isEmpty())
        env.insert("PLANDOR_DIR", programDir);
    p.setProcessEnvironment(env);
    p.start(EXE_PATH, args);
    ProgramRun run;
    if (!p.waitForFinished(60000))
        return run;
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    run.exitCode = p.exitCode();
    run.out = p.readAllStandardOutput();
    run.err = p.readAllStandardError();
    return run;
}

QString fixtureLibrary() {
    return QString(FIXTURES_DIR) + "/views";
}

} // namespace

TEST(Smoke, MainWindowShowsCaptionAndQuits) {
    const ProgramRun run = start(fixtureLibrary());
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("caption: untitled.tr3 - Plandor 2000 V2.0a - TST"))
        << run.out.toStdString();
}

TEST(Smoke, ShippedLibraryStarts) {
    ASSERT_TRUE(QFile::exists(QString(DATA_DIR) + "/Plandor.df3"));
    const ProgramRun run = start(QString());
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("caption: untitled.tr3 - Plandor 2000 V2.0a - "));
    EXPECT_FALSE(run.err.contains("Error:")) << run.err.toStdString();
}

TEST(Smoke, MissingLibraryEndsWithItsMessage) {
    QTemporaryDir empty;
    const ProgramRun run = start(empty.path());
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains(("Error: Cannot load track definition file '" + empty.path() +
                                  "/Plandor.df3' ! \n\nEXIT PLANDOR!")
                                     .toUtf8()))
        << run.err.toStdString();
    EXPECT_FALSE(run.out.contains("caption:"));
}

TEST(Smoke, CommandLineDesignThatCannotBeRead) {
    const ProgramRun run = start(fixtureLibrary(), {"none.tr3"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains("Error: Cannot open file none.tr3 !")) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("caption: none.tr3 - Plandor 2000 V2.0a - TST"));
}

TEST(Smoke, CommandLineDesignWithBlanksIsOnePath) {
    QTemporaryDir dir;
    const QString file = dir.path() + "/my oval.tr3";
    ASSERT_TRUE(QFile::copy(fixtureLibrary() + "/design.tr3", file));
    const ProgramRun run = start(fixtureLibrary(), {dir.path() + "/my", "oval.tr3"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(run.err.contains("Error:")) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("caption: my oval.tr3 - Plandor 2000 V2.0a - TST"));
}
