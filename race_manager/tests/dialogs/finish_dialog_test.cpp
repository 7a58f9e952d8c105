/*
 * Checks how the finish dialog turns a finishing order into points and log entries. The fixture
 * puts four drivers on four lanes, and the dialog presets its rows from that order when shown. The
 * tests then call its handlers directly and look at the rows, the recorded prompts and the global
 * results.
 */
#include "dialog_test_support.h"

#include "ui/dialogs/dialog_helpers.h"
#include "ui/dialogs/frm_finish.h"

#include <QComboBox>

class FinishDialog : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        DriverRoster = {"Ann", "Bob", "Cy", "Dee"};
        InitResults();
        for (int lane = 1; lane <= 4; ++lane) {
            Lanes[lane].Driver = quint8(lane);
            Lanes[lane].Laps = 5;
        }
        // Lanes in finishing order: lane 3 carries driver 3, so Cy is first, then Ann, Dee and
        // Bob.
        SortList2 = {3, 1, 4, 2};
        EnteredDriver = {};
    }
    // Lanes count from 1 but the colours from 0: lane 3 reads laneColours[2].
    QColor laneColour(int lane) const { return colourFromBgr(inputs.laneColours[lane - 1]); }
    // Constructed before SetUp runs, so the roster and order can only reach it later, when it is
    // shown.
    TFrmFinish dialog;
};

TEST_F(FinishDialog, PresetOrderInLaneColours) {
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Race Positions");
    EXPECT_EQ(dialog.DriverSel[1]->currentText(), "Cy");
    EXPECT_EQ(dialog.DriverSel[2]->currentText(), "Ann");
    EXPECT_EQ(dialog.DriverSel[3]->currentText(), "Dee");
    EXPECT_EQ(dialog.DriverSel[4]->currentText(), "Bob");
    EXPECT_EQ(dialog.DriverSel[1]->itemText(0), "<None>");
    EXPECT_EQ(dialog.panelColour(1), laneColour(3));
    EXPECT_EQ(dialog.panelColour(4), laneColour(2));
    EXPECT_FALSE(dialog.DriverSel[5]->isVisible());
    dialog.hide();
    // The number of visible rows follows LaneCount at each showing, so the dialog is hidden and
    // shown again.
    LaneCount = 1;
    dialog.show();
    EXPECT_FALSE(dialog.DriverSel[2]->isVisible());
}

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

TEST_F(FinishDialog, OkAwardsPointsAndLogsEachPosition) {
    EventCount = 2;
    dialog.show();
    const size_t before = ResultLog.size();
    dialog.CmdOKClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(DriverResults[3].PointsTotal, 5);
    EXPECT_EQ(DriverResults[1].PointsTotal, 3);
    EXPECT_EQ(DriverResults[4].PointsTotal, 2);
    EXPECT_EQ(DriverResults[2].PointsTotal, 1);
    ASSERT_EQ(ResultLog.size(), before + 4);
    EXPECT_EQ(ResultLog[before].cells[1], "1st");
    EXPECT_EQ(ResultLog[before].cells[2], "Cy");
}

TEST_F(FinishDialog, DuplicateAndBadPointsAreRefusedBeforePaying) {
    dialog.show();
    // Item 0 is <None>, so an item's index is the driver number. Without the enter and exit calls
    // no swap follows, and Cy stays in rows 1 and 2.
    dialog.DriverSel[2]->setCurrentIndex(3); // Cy twice
    dialog.CmdOKClick();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(messages.size(), 1);

    dialog.DriverSel[2]->setCurrentIndex(1);
    // Index 6 lies beyond the four places being paid, yet a bad entry there still stops the
    // payout.
    inputs.points[6] = "x";
    dialog.CmdOKClick();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(errors.size(), 1);
    for (int d = 1; d <= 4; ++d)
        EXPECT_EQ(DriverResults[d].PointsTotal, 0);

    inputs.points[6] = "0";
    dialog.CmdOKClick();
    EXPECT_EQ(DriverResults[3].PointsTotal, 5); // paid once
}

TEST_F(FinishDialog, CancelAwardsNothing) {
    dialog.show();
    const size_t before = ResultLog.size();
    // The preset rows would pay Cy 5 points on OK, so the zero below comes from cancelling.
    dialog.reject();
    EXPECT_EQ(ResultLog.size(), before);
    EXPECT_EQ(DriverResults[3].PointsTotal, 0);
}
