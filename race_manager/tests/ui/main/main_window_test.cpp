/*
 * Drives the main window and the program's start-up against settings files and ports made for each
 * test. Tests of a lone TFrmMain share the fixture's session: a key press or a direct call changes
 * the timing, UpdateDispTimer carries laps to the lane cells, and the labels are read back.
 * Start-up tests write XLQ.ini first, then create the windows, show the main one and turn the
 * event loop until startedUp. They compare the recorded box texts, the running settings and what
 * is left on disk. The port-failure tests run the whole program, as a child process or through
 * RunXlq.
 */
#include "ui/dialogs/dialog_prompts.h"
#include "ui/main/frm_main.h"

#include "common/settings_file.h"
#include "common/testing/smoke_run.h"
#include "race/driver_roster.h"
#include "race/session/session_flow.h"
#include "race/settings/settings_store.h"
#include "timing/lane_data.h"
#include "timing/lane_timing.h"
#include "timing/outputs.h"
#include "timing/poll_thread.h"
#include "timing/timing_host.h"
#include "ui/main/lane_rows.h"
#include "ui/main/xlq_start.h"
#include "ui/main/xlq_windows.h"
#include "ui/settings/frm_settings.h"

#include "common/recorded_prompts.h"
#include "ui/main/modal_script.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <utility>

namespace {

// Gives each test its own folder, settings path and simulated port through the environment. The
// variables must be set before windows are created or the program is run. A TFrmMain built in a
// test body is destroyed before the session and prompts it was given.
class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body, so no test runs with paths into a folder that
        // was never made.
        ASSERT_TRUE(dir.isValid());
        qputenv("XLQ_SETTINGS", dir.filePath("XLQ.ini").toUtf8());
        qputenv("XLQ_DIR", dir.path().toUtf8());
        qputenv("XLQ_PORT", "sim");
    }
    void TearDown() override {
        // The environment belongs to the whole process: left set, these would point a later test
        // at a folder that is deleted with this fixture.
        qunsetenv("XLQ_SETTINGS");
        qunsetenv("XLQ_DIR");
        qunsetenv("XLQ_PORT");
    }
    static void press(QWidget* w, int key) {
        // sendEvent delivers the key before it returns, and without the window having focus, so a
        // test can check the effect on the next line.
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // Applies the settings and sets up a session with Ann on lane 1.
    void annOnLaneOne(const XlqSettings& settings, int isRace) {
        // Applying takes two things, the settings as stored and the values computed from them,
        // such as a race length in milliseconds.
        const auto r = xlqsettings::computeApplied(settings);
        s.applySettings(settings, r.values);
        s.timing.IsRace = isRace;
        s.DriverRoster = QStringList{"Ann"};
        // The entries are indexed by lane, with index 0 unused. The 1 at index 1 stands for the
        // first name of the roster, so the roster has to be filled before this call.
        SetupLanes(s, {0, 1, 0, 0, 0, 0, 0, 0, 0});
    }
    // Declared first, so it is destroyed last and the folder outlives the session.
    QTemporaryDir dir;
    RaceSession s;
    DialogPrompts prompts = interactiveDialogPrompts();
};

// The start-up block takes a handful of turns of the event loop.
constexpr qint64 kStartUpTurns = 100000;

// Runs the start-up block of a fresh set of windows, answering every box
// and the settings dialog, when it comes up, with `settingsButton`; returns
// the texts of the boxes.
QStringList startUpAnswering(std::unique_ptr<XlqWindows>& w,
                             QPushButton* TFrmSettings::*settingsButton = nullptr) {
    // Shared, because the windows handed back through w outlive this call, and their prompts were
    // given this list.
    const auto shown = std::make_shared<QStringList>();
    ModalScript script([&](QWidget* modal) {
        auto* settings = qobject_cast<TFrmSettings*>(modal);
        // A modal window that gets no click here stays open until the watchdog ends the script. A
        // caller that passes no button therefore also checks that the settings dialog does not
        // come up.
        if (settings && settingsButton)
            clickLater(settings->*settingsButton);
    });
    EventLoopTurns turns;
    // The limit counts turns since the last answered window, not time, so a slow machine does not
    // fail the test.
    script.setWatchdog([&] { return turns.count(); }, kStartUpTurns);
    w = createXlqWindows({}, nullptr, recordedPrompts(shown));
    bool started = false;
    QObject::connect(w->main, &TFrmMain::startedUp, [&] { started = true; });
    w->main->show();
    // An ASSERT_ would need a function returning void. A stalled start-up is recorded as a failure
    // here, and the texts gathered so far are still returned.
    EXPECT_TRUE(script.runUntil([&] { return started; })) << script.failure().toStdString();
    return *shown;
}

} // namespace

TEST_F(MainWindow, CaptionMenusToolbarAndLaneRows) {
    TFrmMain main(s, prompts);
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
    // The window is never shown, so isVisible() would be false for every child. isVisibleTo()
    // tells whether the marker itself is hidden within the panel.
    EXPECT_FALSE(p->PenL[1]->isVisibleTo(p));
}

TEST_F(MainWindow, KeysTimeLanesOnlyWhileASessionRuns) {
    TFrmMain main(s, prompts);
    XlqSettings settings;
    settings.lapMode = false;
    settings.qtyLanes = 3;
    annOnLaneOne(settings, 1);
    // Puts the output byte at 1, the value that must still be there after Space.
    WriteOutputByte(s.timing, PowerOnByte(s.timing.outputs));

    // Not timed: Space changes nothing (no pause, no output write).
    press(&main, Qt::Key_Space);
    EXPECT_EQ(s.timing.outputs.OutputByte, 1);
    EXPECT_EQ(s.timing.PauseStartTick, 0);

    press(&main, Qt::Key_1);
    // The key only marks a lap as pending. The count and the cell follow when UpdateDispTimer
    // runs.
    EXPECT_EQ(s.timing.Lanes[1].LapPending, 1);
    UpdateDispTimer(s.timing);
    EXPECT_EQ(main.lanes()->Cell[1][3]->text(), "1");
    // F1 takes the lap back at once: count and cell are both 0 again without another
    // UpdateDispTimer.
    press(&main, Qt::Key_F1);
    EXPECT_EQ(s.timing.Lanes[1].Laps, 0);
    EXPECT_EQ(main.lanes()->Cell[1][3]->text(), "0");
}

// A cell shows its text whole: no wider than the room inside its frame.
void expectWhole(const QLabel* cell, const QString& text) {
    EXPECT_EQ(cell->text(), text);
    // contentsRect() leaves out the frame, so a text that would run under the border fails as
    // well.
    EXPECT_LE(QFontMetrics(cell->font()).horizontalAdvance(text), cell->contentsRect().width())
        << cell->objectName().toStdString() << " \"" << text.toStdString() << "\" at "
        << cell->font().pixelSize() << " px";
}

TEST_F(MainWindow, LapCountsAndTimesShowWholeAtAnySize) {
    TFrmMain main(s, prompts);
    XlqSettings settings;
    settings.lapMode = false;
    settings.raceLength = 9999;
    settings.qtyLanes = 1;
    annOnLaneOne(settings, 0);
    LanePanel* p = main.lanes();
    // Taken before a long text is shown, as the reference for the last check of this test.
    const QFont rowFont = p->Cell[1][3]->font();

    // A long practice reaches lap 1200 through the timing.
    s.timing.Lanes[1].Laps = 1199;
    press(&main, Qt::Key_1);
    UpdateDispTimer(s.timing);
    expectWhole(p->Cell[1][int(LaneCell::Lap)], "1200");

    // The widest texts a session can give, at design size and at the sizes
    // the full-screen option gives on wide, tall and large screens.
    const struct {
        LaneCell cell;
        QString text;
    } widest[] = {{LaneCell::Lap, "9999"},
                  {LaneCell::Best, " 99.999"},
                  {LaneCell::Last, " 999.999"},
                  {LaneCell::Average, " 9999.999"}};
    // Row 2 lies beyond the one lane in use. Its texts are put in directly, and row 1 keeps the
    // 1200 from the timing.
    for (const auto& w : widest)
        main.setLaneCell(2, w.cell, w.text);
    // The texts are not set again inside the loops, so a change of face or scale alone must refit
    // what a cell already shows. Two faces at four scales with five cells each make 40 checks.
    for (const QString face : {"Arial", "DejaVu Serif"}) {
        main.SetupFonts(face, 0x800000, 2);
        // The uneven pairs matter most: at 1.2 x 2.5 the height grows about twice as much as the
        // width, so a font sized by height alone would overflow the cell.
        for (const auto& [sx, sy] : {std::pair{1.0, 1.0}, {3.0, 1.4}, {1.2, 2.5}, {2.5, 2.5}}) {
            SCOPED_TRACE(testing::Message()
                         << face.toStdString() << ", scale " << sx << " x " << sy);
            p->setScale(sx, sy);
            for (const auto& w : widest)
                expectWhole(p->Cell[2][int(w.cell)], w.text);
            expectWhole(p->Cell[1][int(LaneCell::Lap)], "1200");
        }
    }
    // A short text keeps the row's font.
    main.SetupFonts("Arial", 0x800000, 2);
    p->setScale(1.0, 1.0);
    main.setLaneCell(2, LaneCell::Lap, "7");
    EXPECT_EQ(p->Cell[2][int(LaneCell::Lap)]->font(), rowFont);
}

TEST_F(MainWindow, ToolbarExitSwitchesOffMenuExitLeavesOutputs) {
    TFrmMain main(s, prompts);
    WriteOutputByte(s.timing, 5);
    // The menu's exit has to come first: the toolbar's exit sets the byte to 0, after which
    // nothing would show that the menu left the 5 alone.
    main.Exit1Click();
    EXPECT_EQ(s.timing.outputs.OutputByte, 5);
    main.CmdExitClick();
    EXPECT_EQ(s.timing.outputs.OutputByte, 0);
}

// The program ends, and says why and what to change: the choice in force,
// which is XLQ_PORT when it is set (the settings file cannot help then).
TEST_F(MainWindow, PortThatCannotOpenEndsTheProgramNamingTheChoiceInForce) {
    const QString ini = dir.filePath("XLQ.ini");
    // The path lies in the test's own folder, where nothing of that name exists, so opening it
    // fails on any machine.
    const QString port = "ppdev:" + dir.filePath("no-such-parport");
    // One source of the port choice: the advice the program must print, and a phrase from the
    // other source's advice that must not appear.
    struct Case {
        const char* where;
        bool fromEnvironment;
        QString says;
        QString doesNotSay;
    };
    const Case cases[] = {
        {"XLQ_PORT", true,
         "The port access comes from XLQ_PORT=" + port +
             ", which wins over the settings file. To start on the simulated track, start "
             "the program with XLQ_PORT=sim, or without XLQ_PORT.",
         "Backend=sim"},
        {"settings file", false,
         "The port access comes from Backend=" + port + " in the [Interface] section of " + ini +
             ". To start on the simulated track, set Backend=sim there, or start the program "
             "with XLQ_PORT=sim.",
         "wins over"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        QProcessEnvironment env;
        env.insert("XLQ_SETTINGS", ini);
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // When XLQ_PORT is in force the file says sim, which would open. The failure then shows
        // that the environment won, not just that some port was bad.
        file.write(("[Interface]\nBackend=" + (c.fromEnvironment ? "sim" : port) + "\n").toUtf8());
        // Closing flushes the text to disk before the child process reads it.
        file.close();
        env.insert("XLQ_PORT", c.fromEnvironment ? port : QString()); // empty: not in force
        const SmokeRun run = runSmoke(SMOKE_EXE_PATH, {}, env);
        // The exit code and the output are only worth checking when the child has ended by itself.
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_FALSE(run.out.contains("caption:"));
        const QString said = QString::fromUtf8(run.err);
        EXPECT_TRUE(said.contains("cannot open " + dir.filePath("no-such-parport")))
            << said.toStdString();
        EXPECT_TRUE(said.contains(c.says)) << said.toStdString();
        EXPECT_FALSE(said.contains(c.doesNotSay)) << said.toStdString();
    }
}

// The start-up says why the port failed through the windows' error prompt,
// not a box of its own (one that comes up is closed and named); a quiet start
// says it only on the error output.
TEST_F(MainWindow, PortThatCannotOpenIsSaidThroughTheErrorPrompt) {
    const QString port = dir.filePath("no-such-parport");
    // Replaces the sim that SetUp put there. TearDown clears the variable again.
    qputenv("XLQ_PORT", ("ppdev:" + port).toUtf8());
    for (const bool quiet : {false, true}) {
        SCOPED_TRACE(quiet ? "quiet start" : "start with boxes");
        QStringList ownBoxes;
        // RunXlq blocks in this thread, so a box with its own event loop would hang the test. The
        // script notes its title and rejects it from inside that loop.
        ModalScript script([&](QWidget* modal) {
            ownBoxes << modal->windowTitle();
            QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
        });
        const auto shown = std::make_shared<QStringList>();
        XlqStart start;
        start.quiet = quiet;
        start.prompts = recordedPrompts(shown);
        // Both kinds of start end with 1; quiet only decides whether the error prompt is used.
        EXPECT_EQ(RunXlq(*qApp, {}, start), 1);
        EXPECT_TRUE(ownBoxes.isEmpty())
            << "a box of its own: " << ownBoxes.join(", ").toStdString();
        if (quiet) {
            EXPECT_EQ(*shown, QStringList());
            continue;
        }
        // Fatal, because first() below needs an entry to read.
        ASSERT_EQ(shown->size(), 1) << shown->join('\n').toStdString();
        const QString said = shown->first();
        EXPECT_TRUE(said.startsWith("Error, opening DLL\n\n")) << said.toStdString();
        EXPECT_TRUE(said.contains("cannot open " + port)) << said.toStdString();
        EXPECT_TRUE(said.contains("To start on the simulated track")) << said.toStdString();
    }
}

// Without the fixture, so the test sets and clears its own variables. It creates the windows but
// does not show them, so it sees the state before the start-up block.
TEST(WindowOrder, AllWindowsExistAfterStartUp) {
    QTemporaryDir dir;
    qputenv("XLQ_SETTINGS", dir.filePath("XLQ.ini").toUtf8());
    qputenv("XLQ_PORT", "sim");
    auto w = createXlqWindows();
    // Fatal, since the checks below are about a start whose port opened.
    ASSERT_TRUE(w->main->portOpened());
    EXPECT_NE(w->settings, nullptr);
    EXPECT_NE(w->drivers, nullptr);
    EXPECT_NE(w->finish, nullptr);
    EXPECT_NE(w->start, nullptr);
    EXPECT_NE(w->lights, nullptr);
    EXPECT_NE(w->results, nullptr);
    EXPECT_NE(w->pause, nullptr);
    EXPECT_NE(w->simTrack, nullptr) << "the simulated track brings its window";
    EXPECT_FALSE(w->session->timing.PollingRunning()) << "the polling thread starts suspended";
    // The windows go while the variables they were created under are still set.
    w.reset();
    qunsetenv("XLQ_SETTINGS");
    qunsetenv("XLQ_PORT");
}

TEST(StartUp, StoredValuesThatCannotBeUsedAreReportedAndTheDefaultsRun) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("XLQ.ini");
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // %20 is how a space in a key is written. Show Settings=0 keeps the settings dialog away,
        // and abc is the one value here that is not a number.
        f.write("[Track]\nShow%20Settings=0\nReset%20Delay=abc\nRace%20Length=7\n");
    }
    qputenv("XLQ_SETTINGS", ini.toUtf8());
    qputenv("XLQ_DIR", dir.path().toUtf8());
    qputenv("XLQ_PORT", "sim");
    std::unique_ptr<XlqWindows> w;
    const QString shown = startUpAnswering(w).join('\n');
    EXPECT_TRUE(shown.contains("reset delay")) << shown.toStdString();
    EXPECT_EQ(w->session->timing.settings.ResetDelayMs, 5000) << "the defaults run";
    // Read back from disk: the stored abc must survive, so the user's text is not lost to the
    // defaults.
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("abc")) << "nothing was written over the stored values";
    w.reset();
    qunsetenv("XLQ_SETTINGS");
    qunsetenv("XLQ_DIR");
    qunsetenv("XLQ_PORT");
}

TEST_F(MainWindow, SettingsFileThatCannotBeWrittenAtStartUpIsReported) {
    const QString ini = dir.filePath("XLQ.ini");
    // 52 bytes, well over the 16 allowed below, so the file has to be written before the limit is
    // set.
    const QByteArray stored = "[Track]\nShow%20Settings=0\nLapMode=0\nRace%20Length=7\n";
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(stored);
    }
    // No file can grow past a few bytes, as on a full disk (also for root).
    struct sigaction ignore {};
    struct sigaction oldAction {};
    ignore.sa_handler = SIG_IGN;
    // Going past the limit raises SIGXFSZ, which ends the process by default. Ignored, it turns
    // into a failed write the program can report, so this has to come before the limit is lowered.
    sigaction(SIGXFSZ, &ignore, &oldAction);
    rlimit oldLimit{};
    getrlimit(RLIMIT_FSIZE, &oldLimit);
    rlimit tiny = oldLimit;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be set again
    // afterwards.
    tiny.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &tiny);
    std::unique_ptr<XlqWindows> w;
    const QStringList shown = startUpAnswering(w);
    // The limit is lifted before the signal's old action returns, and before the checks, so that
    // test output going to a file is not cut off.
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    sigaction(SIGXFSZ, &oldAction, nullptr);

    // The message names the temporary folder, since the new settings are first written to a copy
    // there. That is why the old file can stay whole.
    EXPECT_EQ(shown, QStringList{QString("The settings could not be saved in %1: no temporary copy "
                                         "could be written in %2.")
                                     .arg(ini, QDir::tempPath())})
        << "the settings dialog never opened, the failure is still said";
    // With LapMode=0 the 7 is used as it stands, while the default 5 becomes 5 * 60000 = 300000.
    EXPECT_EQ(w->session->timing.settings.RaceLength, 7) << "the stored settings run";
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), stored) << "the old file keeps its bytes";
}

TEST_F(MainWindow, ASettingsFileWithJunkIsRewrittenAtStartUpWithoutAnError) {
    const QString ini = dir.filePath("XLQ.ini");
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Two kinds of junk after the good values: a line without a key that starts with a control
        // character, and a section header that is never closed.
        f.write("[Track]\nShow%20Settings=0\nLapMode=0\nRace%20Length=7\n\x01 no key "
                "here\n[unclosed\n");
    }
    std::unique_ptr<XlqWindows> w;
    const QStringList shown = startUpAnswering(w);
    EXPECT_TRUE(shown.isEmpty()) << shown.join('\n').toStdString();
    EXPECT_EQ(w->session->timing.settings.RaceLength, 7) << "the readable values run";
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray written = f.readAll();
    EXPECT_FALSE(written.contains("no key here")) << "the file was written";
    // The rewrite must carry the readable values over, not just drop the junk.
    EXPECT_TRUE(written.contains("Race%20Length=7"));
}

// A file far larger than any settings file is not read: the program starts
// on the defaults, says so once, and replaces the file only when the user
// saves the settings with OK.
TEST_F(MainWindow, AHugeSettingsFileIsLeftUnreadAndReplacedOnlyByOK) {
    const QString ini = dir.filePath("XLQ.ini");
    // One byte over the limit, so the test sits right at the boundary.
    const qint64 size = SettingsFile::MaxBytes + 1;
    const struct {
        // The button that answers the settings dialog, and whether the huge file must still be
        // there afterwards.
        QPushButton* TFrmSettings::*button;
        bool kept;
    } cases[] = {{&TFrmSettings::CancelBtn, true}, {&TFrmSettings::OKBtn, false}};
    for (const auto& c : cases) {
        {
            QFile f(ini);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // A valid start of a file: if it were read after all, the race length would come from
            // the 7 and not from the default.
            f.write("[Track]\nRace%20Length=7\n");
            ASSERT_TRUE(f.resize(size));
        }
        std::unique_ptr<XlqWindows> w;
        const QStringList shown = startUpAnswering(w, c.button);
        EXPECT_EQ(shown, QStringList{QString("%1 is too large (%2 bytes) to be a settings file.\n"
                                             "The default settings are used; the file is "
                                             "replaced when the settings are saved with OK.")
                                         .arg(ini)
                                         .arg(size)});
        EXPECT_EQ(w->session->timing.settings.RaceLength, 5 * 60000) << "the default five minutes";
        // The windows are gone before the file is looked at, so a write during their destruction
        // would be noticed too.
        w.reset();
        // The size stands for the content: a saved settings file is far smaller, so an equal size
        // means the file was not replaced.
        EXPECT_EQ(QFileInfo(ini).size() == size, c.kept);
        if (!c.kept) {
            // The file keeps the length in minutes, 5, where the running session holds 300000
            // milliseconds.
            EXPECT_EQ(xlqsettings::loadSettingsFile(ini).raceLength, 5) << "the settings saved";
        }
    }
}

// A folder in the settings file's place cannot be replaced: the start-up
// says that settings changed with OK will not be kept, and OK then says why.
TEST_F(MainWindow, ASettingsFolderIsNeverPromisedToBeReplaced) {
    const QString ini = dir.filePath("XLQ.ini");
    // A folder at this path makes opening it as a file fail with the system's text "Is a
    // directory", which both messages quote.
    ASSERT_TRUE(QDir().mkdir(ini));
    std::unique_ptr<XlqWindows> w;
    const QStringList shown = startUpAnswering(w, &TFrmSettings::OKBtn);
    // Two boxes in order, the warning at start-up and then the refusal after OK. Joining them
    // checks the number, the order and the wording at once.
    EXPECT_EQ(shown.join("\n\n").toStdString(),
              (ini +
               " cannot be a settings file: Is a directory.\nThe default settings are "
               "used. Settings changed with OK cannot be saved in its place and hold only "
               "until the program ends.\n\nThe settings could not be saved in " +
               ini + ": Is a directory.")
                  .toStdString());
    EXPECT_EQ(w->session->timing.settings.RaceLength, 5 * 60000) << "the defaults run";
    EXPECT_TRUE(QFileInfo(ini).isDir());
}

TEST_F(MainWindow, SizeFullScreenFillsTheScreenAtTheFirstShowing) {
    {
        QFile f(dir.filePath("XLQ.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The keys have plain spaces here and %20 in the other start-up tests; both spellings have
        // to be understood.
        f.write("[Track]\nShow Settings=0\n[Display]\nSize Full Screen=1\n");
    }
    // No window should come up: one that does stays unanswered, and the
    // watchdog fails the test.
    ModalScript script([](QWidget*) {});
    EventLoopTurns turns;
    script.setWatchdog([&] { return turns.count(); }, kStartUpTurns);
    // No recording prompts are passed here, so an error box would be a real modal window, which
    // the script above would see.
    auto w = createXlqWindows();
    bool started = false;
    QObject::connect(w->main, &TFrmMain::startedUp, [&] { started = true; });
    w->main->show();
    ASSERT_TRUE(script.runUntil([&] { return started; })) << script.failure().toStdString();
    // The geometry of the whole screen, not only the part that desktop panels leave free.
    const QRect screen = w->main->screen()->geometry();
    // The window with its frame covers the screen edge to edge.
    const QRect frame = w->main->frameGeometry();
    EXPECT_EQ(frame.topLeft(), screen.topLeft());
    // The corner must match exactly; width and height may be one pixel off.
    EXPECT_NEAR(frame.width(), screen.width(), 1);
    EXPECT_NEAR(frame.height(), screen.height(), 1);
    // The lanes grew with the screen, and the clock's digits still fit.
    LanePanel* p = w->main->lanes();
    EXPECT_GT(p->Cell[1][1]->height(), 40);
    // The clock's font grows with the screen too, so its text is measured against the label after
    // scaling.
    EXPECT_LE(QFontMetrics(p->TimerPanel->font()).horizontalAdvance("00:00:00"),
              p->TimerPanel->width());
    // Ends the windows while started, which the connection above writes to, still exists.
    w.reset();
}
