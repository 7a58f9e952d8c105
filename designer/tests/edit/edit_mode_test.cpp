/*
 * Feeds mode changes straight to the controller and checks what reaches the application and the
 * window. SetEditMode stores the mode in the application and passes its word, help text and cursor
 * to the recording host. ArmForSelection is the guarded way in, for tools that work on the
 * selected track. The fixture has already set the select mode once, so recorded cursors must be
 * cleared before they are counted.
 */
#include "edit_fixture.h"

TEST_F(EditTest, EveryModeShowsItsWordHelpAndCursor) {
    struct Case {
        EditMode mode;
        const char* word;
        const char* help;
        ModeCursor cursor;
    };
    const Case cases[] = {
        {EditMode::emSelect, "Select",
         "Click the left mouse button on an item to select or drag the item around",
         ModeCursor::Default},
        {EditMode::emMove, "Move",
         "Hold the left mouse button to change the offset or click right mouse button to stop "
         "moving",
         ModeCursor::Mover},
        {EditMode::emDragTrack, "Drag Track",
         "Move the mouse while holding the left mouse button to move the track",
         ModeCursor::DragTrack},
        {EditMode::emDragPart, "Drag Part",
         "Move the mouse pointer onto the place where to add this track section",
         ModeCursor::DragPart},
        {EditMode::emRotate, "Rotate", "Move the mouse up and down to rotate the selected track",
         ModeCursor::SizeNS},
        {EditMode::emSplitTrack, "Split Track",
         "Left click on the spot where to insert the split part of the selected track",
         ModeCursor::Cross},
        {EditMode::emJoinTrackStart, "Join Track Start",
         "Drag the track onto the first or last track section of a track you want join it with",
         ModeCursor::HandPoint},
        {EditMode::emMovePoint, "Move Point", "Drag the point to his new position",
         ModeCursor::DragPart},
        {EditMode::emDragShape, "Drag Shape", "Drag the shape to his new position",
         ModeCursor::DragTrack},
        {EditMode::emStartPolyline, "Start Polyline",
         "Left click to add a point to the polyline, right click to stop finish the shape",
         ModeCursor::Cross},
        {EditMode::emMeasurement, "Measurement",
         "Left click to measure again or right click to stop", ModeCursor::Cross},
    };
    for (const Case& c : cases) {
        // Cleared on each pass so that a size of 1 proves one cursor call per mode change, and
        // index 0 belongs to this mode.
        host.Cursors.clear();
        edit->SetEditMode(c.mode);
        EXPECT_EQ(app->EditMode, c.mode);
        EXPECT_EQ(host.Word, c.word) << int(c.mode);
        EXPECT_EQ(host.Help, c.help) << int(c.mode);
        ASSERT_EQ(host.Cursors.size(), 1) << int(c.mode);
        EXPECT_EQ(host.Cursors[0], c.cursor) << int(c.mode);
    }
}

TEST_F(EditTest, ModeWithoutARowEmptiesThePanelsAndPopupKeepsTheCursor) {
    edit->SetEditMode(EditMode::emSelect);
    host.Cursors.clear();
    // A value without texts of its own is still stored as the mode. Both texts are emptied, so
    // none linger from the previous mode, and the host gets no cursor call at all.
    edit->SetEditMode(EditMode(22));
    EXPECT_EQ(app->EditMode, EditMode(22));
    EXPECT_EQ(host.Word, "");
    EXPECT_EQ(host.Help, "");
    EXPECT_TRUE(host.Cursors.isEmpty());
    edit->SetEditMode(EditMode::emPopup);
    EXPECT_EQ(host.Word, "Popup");
    EXPECT_EQ(host.Help, "");
    ASSERT_EQ(host.Cursors.size(), 1);
    // The popup mode does make the cursor call, but with a value that says to leave the cursor
    // alone; this differs from the case above, where the list stays empty.
    EXPECT_EQ(host.Cursors[0], ModeCursor::Unchanged);
}

TEST_F(EditTest, SelectEndsAMeasurement) {
    edit->State.MeasureActive = true;
    edit->SetEditMode(EditMode::emMeasurement);
    // Entering the measurement mode keeps a running measurement; it is going back to select that
    // ends it.
    EXPECT_TRUE(edit->State.MeasureActive);
    edit->SetEditMode(EditMode::emSelect);
    EXPECT_FALSE(edit->State.MeasureActive);
}

TEST_F(EditTest, ToolsOnTheSelectedTrackNeedOne) {
    for (EditMode mode : {EditMode::emRotateStart, EditMode::emCopyTrack, EditMode::emSplitTrack}) {
        // Each pass starts from select with no track, because the previous pass left its tool
        // armed and its track selected; otherwise a refusal could not be told from a success.
        edit->SetEditMode(EditMode::emSelect);
        view().SelectedTrack = nullptr;
        edit->ArmForSelection(mode);
        EXPECT_EQ(app->EditMode, EditMode::emSelect) << int(mode);
        view().SelectedTrack = track(0, 0, {"S30"});
        edit->ArmForSelection(mode);
        EXPECT_EQ(app->EditMode, mode);
    }
}
