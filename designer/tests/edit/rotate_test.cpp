/*
 * Checks the turning of a track by vertical mouse movement, first the conversion from pixels to a
 * heading, then the whole gesture through the controller.
 */
#include "edit_fixture.h"

#include "model/edit/rotate_group.h"

TEST(Rotation, OneDegreePerPixelSnappingToTheQuarters) {
    struct Case {
        double above;
        int heading;
    };
    const Case cases[] = {
        {0, 720},   {2, 720},   {-2, 720},  {3, 720},   {4, 736},    {-10, 680},
        {178, 0},   {-178, 0},  {-500, 0},  {500, 0},   {-90, 360},  {-88, 360},
        {-94, 344}, {87, 1080}, {94, 1096}, {-177, 12}, {176, 1424},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RotationHeading(c.above), c.heading) << c.above;
}

TEST_F(EditTest, RotatingTheSelectedTrackFollowsThePointer) {
    T_TRACK* t = track(0, 0, {"S30", "S30"});
    view().SelectedTrack = t;
    redraw();
    edit->ArmForSelection(EditMode::emRotateStart);
    const int undo = view().UndoCount;
    press(400, 200);
    EXPECT_EQ(app->EditMode, EditMode::emRotate);
    moveTo(400, 210); // 10 pixels below the start (screen y 200)
    EXPECT_EQ(t->Angle, 680);
    moveTo(400, 198);
    EXPECT_EQ(t->Angle, 720);
    release(400, 198);
    EXPECT_EQ(app->EditMode, EditMode::emSelect);
    // Both moves together make one undo step.
    EXPECT_EQ(view().UndoCount, undo + 1);
    // Armed again, the right button leaves without rotating.
    edit->ArmForSelection(EditMode::emRotateStart);
    press(400, 100, mbRight);
    EXPECT_EQ(app->EditMode, EditMode::emSelect);
    EXPECT_EQ(t->Angle, 720);
}
