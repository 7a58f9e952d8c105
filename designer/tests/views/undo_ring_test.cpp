/*
 * Drives the design view's undo and redo through one track whose X tells which state is current.
 * Each edit changes the track first and then calls PushUndo, so a snapshot holds the state after
 * its edit, and ResetUndo supplies the state before the first. The view reports what is possible
 * through OnUndoStateChanged, which the fixture stores in two flags.
 */
#include "views_fixture.h"

namespace {

class UndoRingTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        view().OnUndoStateChanged = [this](bool u, bool r) {
            canUndo = u;
            canRedo = r;
        };
        track = design().NewTrack();
        // Comes after NewTrack, so that the oldest state already holds the track at x = 0.
        view().ResetUndo();
    }
    C_PLANDOR& view() { return app->DesignView; }
    // One edit: the track moves to x = step.
    void edit(int step) {
        track->X = static_cast<float>(step);
        track->Changed = true;
        view().PushUndo();
    }
    float x() const { return track->X; }

    // Read again after each Undo and Redo, so restoring a state must leave the track at the same
    // address.
    T_TRACK* track = nullptr;
    // Both flags start true, so finding them false proves that the view has called the handler.
    bool canUndo = true;
    bool canRedo = true;
};

} // namespace

TEST_F(UndoRingTest, ThreeEditsUndoneAndRedone) {
    EXPECT_FALSE(canUndo);
    EXPECT_FALSE(canRedo);
    for (int i = 1; i <= 3; ++i)
        edit(i);
    EXPECT_TRUE(canUndo);
    for (float expected : {2.0f, 1.0f, 0.0f}) {
        view().Undo();
        EXPECT_EQ(x(), expected);
    }
    EXPECT_FALSE(canUndo);
    EXPECT_TRUE(canRedo);
    view().Undo(); // nothing left
    EXPECT_EQ(x(), 0.0f);
    for (float expected : {1.0f, 2.0f, 3.0f}) {
        view().Redo();
        EXPECT_EQ(x(), expected);
    }
    EXPECT_FALSE(canRedo);
    view().Redo();
    EXPECT_EQ(x(), 3.0f);
}

TEST_F(UndoRingTest, RingKeepsNineStepsAfterTwelveEdits) {
    for (int i = 1; i <= 12; ++i)
        edit(i);
    // Ten states remain, x = 3 to 12, and nine steps back from 12 end at 3.
    for (int i = 0; i < 9; ++i)
        view().Undo();
    EXPECT_EQ(x(), 3.0f); // the state after the third edit
    EXPECT_FALSE(canUndo);
    view().Undo();
    EXPECT_EQ(x(), 3.0f);
}

TEST_F(UndoRingTest, EditAfterUndoDropsRedo) {
    for (int i = 1; i <= 4; ++i)
        edit(i);
    view().Undo();
    view().Undo();
    EXPECT_TRUE(canRedo);
    // The position is x = 2 here, so the new state 7 replaces 3 and 4 and has 2 before it.
    edit(7);
    EXPECT_FALSE(canRedo);
    view().Redo();
    EXPECT_EQ(x(), 7.0f);
    view().Undo();
    EXPECT_EQ(x(), 2.0f);
}

TEST_F(UndoRingTest, UndoRestoresNameAndChangedFlagsButNotTheSketch) {
    design().FileName = "before.tr3";
    design().SetChanged(false);
    // Makes the unchanged design named before.tr3 the state that Undo returns to.
    view().ResetUndo();
    edit(5);
    design().FileName = "after.tr3"; // a Save As
    design().SetChanged(false);
    F_SHAPE* shape = view().Sketch.AddShape();
    shape->Type = SHAPE_POLYLINE;
    view().SelectedTrack = track;
    view().Undo();
    EXPECT_EQ(design().FileName, "before.tr3");
    EXPECT_FALSE(design().IsChanged());
    EXPECT_EQ(view().Sketch.ShapeCount, 1);
    EXPECT_EQ(view().SelectedTrack, nullptr);
    view().Redo();
    EXPECT_EQ(design().FileName, "before.tr3"); // the snapshot was taken before the rename
    EXPECT_TRUE(design().IsChanged());
}
