/*
 * Checks the dialog that picks who drives in which lane before a race or a practice session.
 * Showing it counts the heat up and fills the lanes: a race with lane rotation takes them from the
 * heat schedule and locks them, otherwise the user chooses. OK passes the line-up to the onStart
 * callback, and Cancel takes the heat count back. The callback records each line-up, so the tests
 * can tell a start from a refusal.
 */
#include "ui/dialogs/dialog_test_support.h"

#include "common/colour.h"
#include "ui/dialogs/frm_start.h"

#include "common/readable_text.h"
#include "ui/dialogs/dialog_helpers.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

// Line-ups are arrays indexed by lane. Entry 0 is unused, entries 1 to 8 are the lanes, and the
// value 0 means no driver.
class StartDialog : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        dialog.onStart = [this](const std::array<int, MaxLanes + 1>& drivers) {
            started.push_back(drivers);
        };
    }
    // Sets the roster and builds a schedule to match, which has to happen before open(). The
    // chooser given to the schedule answers 0 each time, so the line-ups are the same on every
    // run.
    void useDrivers(int n) {
        s.DriverRoster.clear();
        for (int i = 1; i <= n; ++i)
            s.DriverRoster << QString("Driver %1").arg(i);
        BuildHeatSchedule(s.heats, n, [](int) { return 0; });
    }
    std::array<int, MaxLanes + 1> shown() const { return dialog.laneDrivers(); }
    // The kind of session is read when the dialog is shown, so IsRace is set first.
    void open(bool race) {
        s.timing.IsRace = race ? 1 : 0;
        dialog.show();
    }
    TFrmStart dialog{s, prompts};
    std::vector<std::array<int, MaxLanes + 1>> started;
};

// With rotation on, the lanes cannot be edited, and the heat selector is the way to another
// line-up.
TEST_F(StartDialog, RotatedRaceLocksTheHeatLineUp) {
    useDrivers(4);
    open(true);
    EXPECT_EQ(dialog.windowTitle(), "Start Heat 1 of 4");
    EXPECT_EQ(s.heats.EventCount, 1);
    EXPECT_FALSE(dialog.DriverSel[1]->isEnabled());
    EXPECT_TRUE(dialog.selHeat->isVisible());
    EXPECT_EQ(shown(), (std::array<int, 9>{0, 1, 2, 3, 4, 0, 0, 0, 0}));
    EXPECT_EQ(dialog.DriverSel[1]->currentText(), "Driver 1");
    EXPECT_EQ(dialog.DriverSel[5]->currentText(), "<None>");
    EXPECT_FALSE(dialog.DriverSel[5]->isVisible());

    dialog.CmdOKClick();
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], shown());

    // Heat 2 uses line-up row 3; the selector can pick another heat.
    open(true);
    EXPECT_EQ(dialog.windowTitle(), "Start Heat 2 of 4");
    EXPECT_EQ(shown(), (std::array<int, 9>{0, 4, 3, 2, 1, 0, 0, 0, 0}));
    // Picking a heat moves the session's counter, the title and the line-up together.
    dialog.selHeat->setValue(4);
    EXPECT_EQ(s.heats.CurrentHeat, 4);
    EXPECT_EQ(dialog.windowTitle(), "Start Heat 4 of 4");
    EXPECT_EQ(shown(), (std::array<int, 9>{0, 3, 1, 4, 2, 0, 0, 0, 0}));
}

// Opening a race adds one to the heat counter and Cancel takes it off again, so a cancelled heat
// is offered once more.
TEST_F(StartDialog, HeatCounterThroughCancelAndPractice) {
    useDrivers(5);
    open(true);
    dialog.CmdOKClick();
    open(true);
    dialog.CmdOKClick();
    open(true);
    EXPECT_EQ(dialog.windowTitle(), "Start Heat 3 of 5");
    dialog.cmdCancelClick();
    // Opening made it 3, and Cancel puts it back to the two heats that were started.
    EXPECT_EQ(s.heats.CurrentHeat, 2);
    open(true);
    EXPECT_EQ(dialog.windowTitle(), "Start Heat 3 of 5");
    dialog.reject(); // Escape cancels as well
    open(false);
    EXPECT_EQ(dialog.windowTitle(), "Start Practice Session");
    EXPECT_FALSE(dialog.selHeat->isVisible());
    EXPECT_TRUE(dialog.DriverSel[1]->isEnabled());
    dialog.cmdCancelClick();
    open(true);
    // The practice session in between has set the count back, so the race begins at heat 1 and not
    // at heat 3.
    EXPECT_EQ(dialog.windowTitle(), "Start Heat 1 of 5");
    // After the last heat a race starts again at heat 1.
    dialog.cmdCancelClick();
    // Counting on would give heat 6 of 5, so the count goes back to 1.
    s.heats.CurrentHeat = 5;
    open(true);
    EXPECT_EQ(dialog.windowTitle(), "Start Heat 1 of 5");
    EXPECT_EQ(shown()[1], s.heats.HeatTable.rows[1][0]);
}

// Without rotation the title names no heat and the lanes are free to edit, but the heat counter
// still goes up.
TEST_F(StartDialog, RaceWithoutRotationCountsHeats) {
    useDrivers(3);
    s.settings.laneRotation = false;
    open(true);
    EXPECT_EQ(dialog.windowTitle(), "Start Race Session");
    EXPECT_EQ(s.heats.CurrentHeat, 1);
    EXPECT_TRUE(dialog.DriverSel[1]->isEnabled());
    EXPECT_FALSE(dialog.selHeat->isVisible());
}

// Driver 2 is chosen for lanes 1 and 3. OK refuses with a beep and a message, and starts nothing
// until the lanes differ.
TEST_F(StartDialog, DuplicateDriverIsRefused) {
    useDrivers(3);
    open(false);
    dialog.DriverSel[1]->setCurrentIndex(2);
    dialog.DriverSel[3]->setCurrentIndex(2);
    dialog.CmdOKClick();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(messages, QStringList{"You have selected the same driver\nin more than one lane!"});
    EXPECT_TRUE(started.empty());
    dialog.DriverSel[3]->setCurrentIndex(3);
    dialog.CmdOKClick();
    ASSERT_EQ(started.size(), 1u);
    // Lanes 2 and 4 have no driver, and an empty lane does not stop the start.
    EXPECT_EQ(started[0], (std::array<int, 9>{0, 2, 0, 3, 0, 0, 0, 0, 0}));
}

// At least one lane in use needs a driver. OK without one does nothing and shows no message.
TEST_F(StartDialog, NoDriverInUsedLanesKeepsDialogOpen) {
    useDrivers(2);
    open(false);
    dialog.CmdOKClick();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(messages.isEmpty());
    // A driver beyond the lanes chosen in the settings does not count.
    s.settings.qtyLanes = 1;
    // Lane 3 exists on the dialog, which shows four lanes, but lies above the one lane chosen in
    // the settings.
    dialog.DriverSel[3]->setCurrentIndex(1);
    dialog.CmdOKClick();
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(StartDialog, NoDriversAndMoreLanesThanDrivers) {
    // Rotation on and an empty roster: no line-up, no crash, OK stays open.
    s.timing.settings.LaneCount = 8;
    open(true);
    // The one entry is "<None>".
    EXPECT_EQ(dialog.DriverSel[1]->count(), 1);
    EXPECT_EQ(shown(), (std::array<int, 9>{}));
    dialog.CmdOKClick();
    EXPECT_TRUE(dialog.isVisible());
    dialog.cmdCancelClick();
    // With no heats to run, opening and cancelling leave the counter at 0.
    EXPECT_EQ(s.heats.CurrentHeat, 0);

    // Three drivers on eight lanes: the extra lanes have no driver.
    useDrivers(3);
    open(true);
    EXPECT_EQ(shown(), (std::array<int, 9>{0, 1, 2, 3, 0, 0, 0, 0, 0}));
}

// The dialog keeps its choices from one opening to the next. Lanes 5 to 8 are cleared once the
// count falls to four, or their hidden drivers would be passed on with the line-up.
TEST_F(StartDialog, LanesAboveTheLaneCountAreEmptied) {
    useDrivers(8);
    s.timing.settings.LaneCount = 8;
    open(false);
    for (int lane = 1; lane <= 8; ++lane)
        dialog.DriverSel[lane]->setCurrentIndex(lane);
    dialog.CmdOKClick();
    s.timing.settings.LaneCount = 4;
    open(false);
    EXPECT_EQ(shown(), (std::array<int, 9>{0, 1, 2, 3, 4, 0, 0, 0, 0}));
}

// The title is built from the session's words each time, on opening as well as when the selector
// moves.
TEST_F(StartDialog, TheHeatSelectorKeepsTheLanguagesWords) {
    useDrivers(4);
    s.texts.HeatWord = "Manga";
    s.texts.OfWord = "de";
    open(true);
    EXPECT_EQ(dialog.windowTitle(), "Manga 1 de 4");
    dialog.selHeat->setValue(3);
    EXPECT_EQ(dialog.windowTitle(), "Manga 3 de 4");
    dialog.cmdCancelClick();
    s.texts.OfWord.clear();
    open(true);
    // The heat is 3 again, since Cancel took the selected 3 back to 2 and opening added one. The
    // two spaces stay around the empty word.
    EXPECT_EQ(dialog.windowTitle(), "Manga 3  4") << "an empty \"of\" word leaves its place";
}

TEST_F(StartDialog, EveryLaneNumberReadsOnItsLaneColour) {
    useDrivers(8);
    s.timing.settings.LaneCount = 8;
    open(false);
    for (int lane = 1; lane <= 8; ++lane) {
        QLabel* panel = dialog.PanelL[lane];
        const QColor colour = toQColor(s.settings.laneColours[lane - 1]);
        // Checked first, because the contrast is measured against this colour and would mean
        // nothing on another background.
        ASSERT_EQ(panel->palette().color(QPalette::Window), colour);
        EXPECT_GE(textContrastInside(panel, panel->contentsRect(), colour), kReadableContrast)
            << "lane " << lane;
    }
}
