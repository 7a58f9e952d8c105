/*
 * Checks the dialog that confirms the finishing order after a race. Showing it fills one row for
 * each position from the order in the results, with the driver's name and the colour of the lane
 * he drove in. Choosing a driver who already stands in another row swaps the two, and OK checks
 * the rows and the points settings before it awards points and adds lines to the result log.
 */
#include "ui/dialogs/dialog_test_support.h"

#include "common/colour.h"
#include "common/readable_text.h"

#include "ui/dialogs/dialog_helpers.h"
#include "ui/dialogs/frm_finish.h"

#include <QComboBox>
#include <QLabel>

// Driver numbers equal lane numbers here, so one number names both. In the order 3, 1, 4, 2 no
// position equals its driver, which would show up a mix-up of the two.
class FinishDialog : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        s.DriverRoster = {"Ann", "Bob", "Cy", "Dee"};
        InitResults(s.results, s.DriverRoster);
        for (int lane = 1; lane <= 4; ++lane) {
            s.timing.Lanes[lane].Driver = quint8(lane);
            s.timing.Lanes[lane].Laps = 5;
        }
        // The finishing order by position: Cy first, Ann second, Dee third, Bob last.
        s.results.SortList2 = {3, 1, 4, 2};
        s.results.EnteredDriver = {};
    }
    // Lanes count from 1 but the colour settings count from 0.
    QColor laneColour(int lane) const { return toQColor(s.settings.laneColours[lane - 1]); }
    TFrmFinish dialog{s, prompts};
};

TEST_F(FinishDialog, PresetOrderInLaneColours) {
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Race Positions");
    EXPECT_EQ(dialog.DriverSel[1]->currentText(), "Cy");
    EXPECT_EQ(dialog.DriverSel[2]->currentText(), "Ann");
    EXPECT_EQ(dialog.DriverSel[3]->currentText(), "Dee");
    EXPECT_EQ(dialog.DriverSel[4]->currentText(), "Bob");
    // Entry 0 is "<None>", so the index of any other entry is the driver's number.
    EXPECT_EQ(dialog.DriverSel[1]->itemText(0), "<None>");
    EXPECT_EQ(dialog.panelColour(1), laneColour(3));
    EXPECT_EQ(dialog.panelColour(4), laneColour(2));
    EXPECT_FALSE(dialog.DriverSel[5]->isVisible());
    dialog.hide();
    // The lane count is read when the dialog is shown, so it has to be hidden and shown again for
    // the change to count.
    s.timing.settings.LaneCount = 1;
    dialog.show();
    EXPECT_FALSE(dialog.DriverSel[2]->isVisible());
}

// Enter comes before the change and Exit after it. Row 1 held Cy, so when it takes Ann, Cy goes to
// row 2, and both colours move with their drivers.
TEST_F(FinishDialog, SwapRowsAndRecolour) {
    dialog.show();
    dialog.DriverSelEnter(1);
    dialog.DriverSel[1]->setCurrentIndex(1); // Ann, who stands in row 2
    dialog.DriverSelExit(1);
    EXPECT_EQ(dialog.DriverSel[1]->currentText(), "Ann");
    EXPECT_EQ(dialog.DriverSel[2]->currentText(), "Cy");
    EXPECT_EQ(dialog.panelColour(1), laneColour(1));
    EXPECT_EQ(dialog.panelColour(2), laneColour(3));
}

// With the default settings the first four positions pay 5, 3, 2 and 1, here to drivers 3, 1, 4
// and 2.
TEST_F(FinishDialog, OkAwardsPointsAndLogsEachPosition) {
    s.heats.EventCount = 2;
    dialog.show();
    // Entries are counted from here, whatever the log held when the dialog was shown.
    const size_t before = s.results.ResultLog.size();
    dialog.CmdOKClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(s.results.DriverResults[3].PointsTotal, 5);
    EXPECT_EQ(s.results.DriverResults[1].PointsTotal, 3);
    EXPECT_EQ(s.results.DriverResults[4].PointsTotal, 2);
    EXPECT_EQ(s.results.DriverResults[2].PointsTotal, 1);
    ASSERT_EQ(s.results.ResultLog.size(), before + 4);
    EXPECT_EQ(s.results.ResultLog[before].cells[1], "1st");
    EXPECT_EQ(s.results.ResultLog[before].cells[2], "Cy");
}

// Both checks run before the first award. If points were paid row by row, a refusal halfway would
// leave some drivers paid, and the next OK would pay them again.
TEST_F(FinishDialog, DuplicateAndBadPointsAreRefusedBeforePaying) {
    dialog.show();
    dialog.DriverSel[2]->setCurrentIndex(3); // Cy twice
    dialog.CmdOKClick();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(messages.size(), 1);

    dialog.DriverSel[2]->setCurrentIndex(1);
    // Four drivers do not reach this entry of the points table, yet a text that is not a number
    // there still stops OK.
    s.settings.points[6] = "x";
    dialog.CmdOKClick();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(errors.size(), 1);
    for (int d = 1; d <= 4; ++d)
        EXPECT_EQ(s.results.DriverResults[d].PointsTotal, 0);

    s.settings.points[6] = "0";
    dialog.CmdOKClick();
    EXPECT_EQ(s.results.DriverResults[3].PointsTotal, 5); // paid once
}

TEST_F(FinishDialog, CancelAwardsNothing) {
    dialog.show();
    const size_t before = s.results.ResultLog.size();
    dialog.reject();
    EXPECT_EQ(s.results.ResultLog.size(), before);
    EXPECT_EQ(s.results.DriverResults[3].PointsTotal, 0);
}

// Uses a fifth lane as well, and measures each number as painted on its panel against the colour
// behind it.
TEST_F(FinishDialog, PositionNumbersReadOnTheLaneColours) {
    s.DriverRoster << "Eve";
    InitResults(s.results, s.DriverRoster);
    s.timing.settings.LaneCount = 5;
    s.timing.Lanes[5].Driver = 5;
    s.results.SortList2 = {5, 3, 1, 4, 2}; // blue, red, grey, white, yellow
    dialog.show();
    for (int p = 1; p <= 5; ++p) {
        QLabel* panel = dialog.PanelL[p];
        EXPECT_GE(textContrastInside(panel, panel->contentsRect(), dialog.panelColour(p)),
                  kReadableContrast)
            << "position " << p;
    }
}
