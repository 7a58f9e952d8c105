// The sounds in the program's windows: the main window plays the timing's
// sounds and flushes them when a session starts; the settings dialog loads
// the slots at every apply and reports the files it cannot open.
#include "common/program_folder.h"
#include "race/session/session_flow.h"
#include "sound/recording_wave_device.h"
#include "ui/dialogs/dialog_prompts.h"
#include "ui/main/frm_main.h"
#include "ui/settings/frm_settings.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using Started = std::vector<std::pair<int, QString>>;

class SoundWiring : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        for (const char* name : {"start.wav", "lap.wav"}) {
            QFile f(dir.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    ProgramFolder dir;
    RaceSession session;
    DialogPrompts prompts = interactiveDialogPrompts();
};

} // namespace

TEST_F(SoundWiring, TheMainWindowPlaysTheTimingsSoundsAndASessionStartFlushesThem) {
    auto owned = std::make_unique<RecordingWaveDevice>();
    RecordingWaveDevice& device = *owned;
    TFrmMain main(session, prompts, nullptr, std::move(owned));
    std::array<QString, 8> files;
    files[3] = dir.filePath("lap.wav");
    main.sounds().LoadSoundEffects(files);
    main.sounds().setActive(true);

    TimingHost& host = main;
    host.playLaneSound(5);
    host.playLaneSound(1);
    host.playStartSound();
    EXPECT_EQ(device.started, (Started{{3, "lap.wav"}}));
    EXPECT_EQ(device.beeps, 1) << "the start slot is empty";

    // The start dialog's OK sets the lanes up: what played or waited is gone.
    SetupLanes(session, {});
    EXPECT_FALSE(device.isPlaying(3));
    device.reportLate(3);
    EXPECT_EQ(device.started.size(), 1u);
}

TEST_F(SoundWiring, EveryApplyLoadsTheSlotsAndABadFileKeepsTheRestOfTheSettings) {
    RecordingWaveDevice device;
    SoundEffects sounds(device);
    TFrmSettings dlg(session, prompts);
    dlg.setSoundEffects(&sounds);
    EXPECT_TRUE(dlg.SoundState->isHidden());
    dlg.FormShow();
    for (QLineEdit* edit : dlg.Sound)
        edit->clear();
    dlg.Sound[0]->setText("start.wav"); // a bare name: in the program directory
    dlg.Sound[2]->setText(dir.filePath("gone.wav"));
    dlg.Sound[3]->setText(dir.filePath("lap.wav"));
    dlg.Posn[0]->setText("9");
    ASSERT_TRUE(dlg.CmdOKClick(false));
    EXPECT_EQ(dlg.lastSoundErrors(),
              QStringList{"Failed to open wave file " + dir.filePath("gone.wav")});
    EXPECT_EQ(device.open[sounds.waveHandle(1)], "start.wav");
    EXPECT_EQ(sounds.waveHandle(3), 0);
    EXPECT_NE(sounds.waveHandle(4), 0);
    EXPECT_EQ(session.settings.points[0], "9") << "the settings after the sounds still apply";

    // Cleared in the settings: the slot drops its wave.
    dlg.Sound[3]->clear();
    ASSERT_TRUE(dlg.CmdOKClick(false));
    EXPECT_EQ(sounds.waveHandle(4), 0);
    EXPECT_EQ(device.freed.size(), 2u) << "the first apply's two waves are freed";
}

TEST_F(SoundWiring, TheSettingsSayWhyNothingCanBeHeard) {
    RecordingWaveDevice device;
    device.failureText = "No audio output: no device";
    SoundEffects sounds(device);
    TFrmSettings dlg(session, prompts);
    dlg.setSoundEffects(&sounds);
    EXPECT_FALSE(dlg.SoundState->isHidden());
    EXPECT_EQ(dlg.SoundState->text(), "No sound can be played (No audio output: no device).");
}
