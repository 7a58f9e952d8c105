#include "edit_fixture.h"

TEST_F(EditTest, EveryModeShowsItsWordHelpAndCursor) {
    struct Case {
        int mode;
        const char* word;
        const char* help;
        ModeCursor cursor;
    };
    const Case cases[] = {
        {emSelect, "Select",
         "Click the left mouse button on an item to select or drag the item around",
         ModeCursor::Default},
        {emMove, "Move",
         "Hold the left mouse button to change the offset or click right mouse button to stop "
         "moving",
         ModeCursor::Mover},
        {emDragTrack, "Drag Track",
         "Move the mouse while holding the left mouse button to move the track",
         ModeCursor::DragTrack},
        {emDragPart, "Drag Part",
         "Move the mouse pointer onto the place where to add this track section",
         ModeCursor::DragPart},
        {emRotate, "Rotate", "Move the mouse up and down to rotate the selected track",
         ModeCursor::SizeNS},
        {emSplitTrack, "Split Track",
         "Left click on the spot where to insert the split part of the selected track",
         ModeCursor::Cross},
        {emJoinTrackStart, "Join Track Start",
         "Drag the track onto the first or last track section of a track you want join it with",
         ModeCursor::HandPoint},
        {emMovePoint, "Move Point", "Drag the point to his new position", ModeCursor::DragPart},
        {emDragShape, "Drag Shape", "Drag the shape to his new position", ModeCursor::DragTrack},
        {emStartPolyline, "Start Polyline",
         "Left click to add a point to the polyline, right click to stop finish the shape",
         ModeCursor::Cross},
        {emMeasurement, "Measurement", "Left click to measure again or right click to stop",
         ModeCursor::Cross},
    };
    for (const Case& c : cases) {
        host.Cursors.clear();
        edit->SetEditMode(c.mode);
        EXPECT_EQ(app->EditMode, c.mode);
        EXPECT_EQ(host.Word, c.word) << c.mode;
        EXPECT_EQ(host.Help, c.help) << c.mode;
        ASSERT_EQ(host.Cursors.size(), 1) << c.mode;
        EXPECT_EQ(host.Cursors[0], c.cursor) << c.mode;
    }
}

TEST_F(EditTest, ModeWithoutARowEmptiesThePanelsAndPopupKeepsTheCursor) {
    edit->SetEditMode(emSelect);
    host.Cursors.clear();
    edit->SetEditMode(22);
    EXPECT_EQ(app->EditMode, 22);
    EXPECT_EQ(host.Word, "");
    EXPECT_EQ(host.Help, "");
    EXPECT_TRUE(host.Cursors.isEmpty());
    edit->SetEditMode(emPopup);
    EXPECT_EQ(host.Word, "Popup");
    EXPECT_EQ(host.Help, "");
    ASSERT_EQ(host.Cursors.size(), 1);
    EXPECT_EQ(host.Cursors[0], ModeCursor::Unchanged);
}

TEST_F(EditTest, SelectEndsAMeasurement) {
    edit->State.MeasureActive = true;
    edit->SetEditMode(emMeasurement);
    EXPECT_TRUE(edit->State.MeasureActive);
    edit->SetEditMode(emSelect);
    EXPECT_FALSE(edit->State.MeasureActive);
}

TEST_F(EditTest, ToolsOnTheSelectedTrackNeedOne) {
    for (int mode : {emRotateStart, emCopyTrack, emSplitTrack}) {
        edit->SetEditMode(emSelect);
        view().SelectedTrack = nullptr;
        edit->ArmForSelection(mode);
        EXPECT_EQ(app->EditMode, emSelect) << mode;
        view().SelectedTrack = track(0, 0, {"S30"});
        edit->ArmForSelection(mode);
        EXPECT_EQ(app->EditMode, mode);
    }
}
