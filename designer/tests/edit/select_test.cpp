#include "edit_fixture.h"

#include "model/edit/select_group.h"

namespace {

// Ten straights of 30 cm down the screen from (300, 50): section k spans
// pixel rows 50 + 30k .. 80 + 30k at columns 300..310.
class SelectTest : public EditTest {
protected:
    void SetUp() override {
        EditTest::SetUp();
        t = track(0, -150, {"S30", "S30", "S30", "S30", "S30", "S30", "S30", "S30", "S30", "S30"});
        redraw();
    }
    void clickSection(int k) { click(305, 60 + 30 * k); }
    std::pair<int, int> range() const {
        return {app->DesignView.SelectFirst, app->DesignView.SelectLast};
    }
    T_TRACK* t = nullptr;
};

} // namespace

TEST_F(SelectTest, RepeatedClicksCycleThroughTheRanges) {
    clickSection(3);
    EXPECT_EQ(view().SelectedTrack, t);
    EXPECT_EQ(range(), std::make_pair(3, 3));
    const std::pair<int, int> cycle[] = {{0, 9}, {3, 9}, {0, 3}, {3, 3}};
    for (const auto& expected : cycle) {
        clickSection(3);
        EXPECT_EQ(range(), expected);
    }
    // An end section toggles between itself and the whole track.
    clickSection(9);
    clickSection(9);
    EXPECT_EQ(range(), std::make_pair(3, 9));
    EXPECT_EQ(app->EditMode, EditMode::emSelect);
}

TEST_F(SelectTest, ClicksOutsideTheRangeGrowItAndEmptyCanvasDropsIt) {
    struct Case {
        int first, last, click, newFirst, newLast;
    };
    const Case cases[] = {
        {4, 6, 2, 2, 6}, // before: grows backwards
        {4, 6, 8, 4, 8}, // after: grows forwards
        {3, 7, 5, 3, 7}, // inside, touching neither end: unchanged
        {0, 9, 0, 0, 0}, // the whole track, first clicked: the first alone
    };
    for (const Case& c : cases) {
        view().SelectedTrack = t;
        view().SelectFirst = c.first;
        view().SelectLast = c.last;
        clickSection(c.click);
        EXPECT_EQ(range(), std::make_pair(c.newFirst, c.newLast)) << c.first << ".." << c.last;
    }
    const int updates = host.ToolButtonUpdates;
    click(500, 300);
    EXPECT_EQ(view().SelectedTrack, nullptr);
    EXPECT_EQ(host.ToolButtonUpdates, updates + 1);
}

TEST_F(SelectTest, DragMovesTheTrackAndPushesOneUndoStep) {
    clickSection(2);
    clickSection(2); // the whole track
    const int undo = view().UndoCount;
    press(305, 125);
    moveTo(307, 126); // within the threshold: still a click
    EXPECT_EQ(app->EditMode, EditMode::emSelect);
    moveTo(345, 105);
    EXPECT_EQ(app->EditMode, EditMode::emDragTrack);
    EXPECT_EQ(host.Word, "Drag Track");
    EXPECT_FLOAT_EQ(t->X, 40);
    EXPECT_FLOAT_EQ(t->Y, -170);
    // A detected drag collapses the selection to the pressed section.
    EXPECT_EQ(range(), std::make_pair(2, 2));
    release(345, 105);
    EXPECT_EQ(app->EditMode, EditMode::emSelect);
    EXPECT_EQ(view().UndoCount, undo + 1);
    EXPECT_TRUE(t->Changed);
}

TEST_F(SelectTest, DraggingAGroupMemberMovesTheGroupFromItsFirstTrack) {
    t->Group = true;
    T_TRACK* second = track(10, -150, {"S30"});
    second->Group = true;
    redraw();
    const int undo = view().UndoCount;
    drag(315, 60, 335, 80); // on the second track
    EXPECT_EQ(view().SelectedTrack, second);
    EXPECT_FLOAT_EQ(t->X, 20);
    EXPECT_FLOAT_EQ(t->Y, -130);
    EXPECT_FLOAT_EQ(second->X, 30); // lined up one default width beside it
    EXPECT_FLOAT_EQ(second->Y, -130);
    EXPECT_EQ(view().UndoCount, undo + 1);
}

TEST_F(SelectTest, RightButtonShowsTheLaneLengthsWhileHeld) {
    click(305, 60); // select, so that the popup can be seen not to change it
    for (bool metric : {true, false}) {
        app->Metric = metric;
        press(305, 60, mbRight);
        EXPECT_TRUE(host.PopupShown);
        EXPECT_EQ(app->EditMode, EditMode::emPopup);
        // Ten straights of 30 cm: 300 cm in either lane.
        EXPECT_EQ(host.Travel1, metric ? "3.00 m" : "9.84 ft");
        EXPECT_EQ(host.Travel2, metric ? "3.00 m" : "9.84 ft");
        release(305, 60, mbRight);
        EXPECT_FALSE(host.PopupShown);
        EXPECT_EQ(app->EditMode, EditMode::emSelect);
    }
    EXPECT_EQ(range(), std::make_pair(0, 0));
    press(500, 300, mbRight); // nothing there: no popup
    EXPECT_FALSE(host.PopupShown);
}

TEST_F(SelectTest, HintNamesThePartHeightAndHand) {
    t->Sections[1].Height = -3;
    t->Sections[1].Status = SECTION_LEFT | SECTION_RIGHT;
    moveTo(305, 95, 0);
    EXPECT_EQ(host.CanvasHint, "S30 - Straight 30 - -3 R");
    moveTo(305, 65, 0);
    EXPECT_EQ(host.CanvasHint, "S30 - Straight 30 - 0 ");
    moveTo(500, 300, 0);
    EXPECT_EQ(host.CanvasHint, "");
}

TEST_F(SelectTest, PanMovesTheViewUntilTheRightButton) {
    edit->SetEditMode(EditMode::emMoveStart);
    const int undo = view().UndoCount;
    press(100, 100);
    EXPECT_EQ(app->EditMode, EditMode::emMove);
    moveTo(130, 80);
    EXPECT_FLOAT_EQ(view().OffsetX, 30);
    EXPECT_FLOAT_EQ(view().OffsetY, -20);
    release(130, 80);
    // The tool stays armed, and even a pan is one undo step.
    EXPECT_EQ(app->EditMode, EditMode::emMoveStart);
    EXPECT_EQ(view().UndoCount, undo + 1);
    press(100, 100, mbRight);
    EXPECT_EQ(app->EditMode, EditMode::emSelect);
}
