/*
 * Runs the editing commands (split, copy, insert, delete, raise, lower, mirror) on small tracks
 * and checks the resulting tracks, selected range, edit mode, messages and undo count. Tests build
 * a track, set the range directly on the view and then call the command, or arm a mode and click
 * on the canvas. The canvas point (300, 200) is world (0, 0), so the pixel offsets from it are the
 * expected world coordinates. Poses needed for comparison are taken before the command, as a split
 * moves the track it starts from.
 */
#include "edit_fixture.h"

#include "model/capacity_messages.h"

namespace {

class CommandsTest : public EditTest {
protected:
    // Ten right curves of 22.5 degrees from the origin, so that every
    // section starts at another heading.
    T_TRACK* curves() {
        // The turns add up to 225 degrees, short of a full turn, so no two sections share a
        // heading and a wrong start section shows up in the pose.
        T_TRACK* t = track(0, 0, {});
        for (int i = 0; i < 10; ++i)
            append(t, "C90", 0, SECTION_RIGHT);
        return t;
    }
    // Sets the range without a click, so no click cycling interferes. Both ends are counted from 0
    // and included: 2, 4 means three sections.
    void select(T_TRACK* t, int first, int last) {
        view().SelectedTrack = t;
        view().SelectFirst = first;
        view().SelectLast = last;
    }
    // Positions are compared with float tolerance, the heading exactly.
    static void expectPose(const T_TRACK& t, const T_POSE& p) {
        EXPECT_FLOAT_EQ(t.X, p.X);
        EXPECT_FLOAT_EQ(t.Y, p.Y);
        EXPECT_EQ(t.Angle, p.Heading);
    }
};

} // namespace

// Range 2..4 of ten cuts the track in three: sections 0..1 stay in s, 2..4 become the track at the
// click, and 5..9 become a tail that must start exactly where section 5 did.
TEST_F(CommandsTest, SplitLeavesTheRestInPlaceAndMovesTheRangeToTheClick) {
    T_TRACK* s = curves();
    const T_POSE p2 = s->StartPose(2);
    const T_POSE p5 = s->StartPose(5);
    select(s, 2, 4);
    edit->ArmForSelection(EditMode::emSplitTrack);
    click(350, 150); // world (50, -50)
    ASSERT_EQ(design().TrackCount(), 3);
    EXPECT_EQ(s->SectionCount, 2);
    EXPECT_FLOAT_EQ(s->X, 0);
    const T_TRACK& split = design().Tracks[1];
    const T_TRACK& tail = design().Tracks[2];
    EXPECT_EQ(tail.SectionCount, 5);
    expectPose(tail, p5);
    EXPECT_EQ(&split, view().SelectedTrack);
    EXPECT_EQ(split.SectionCount, 3);
    // Only the position comes from the click; the heading is the one section 2 had.
    expectPose(split, T_POSE{50, -50, p2.Heading});
    EXPECT_EQ(view().SelectFirst, 0);
    EXPECT_EQ(view().SelectLast, 2);
    EXPECT_EQ(app->EditMode, EditMode::emSelect);
}

// With nothing before the range no third track is needed: s itself keeps the seven remaining
// sections and its start moves to the old start of section 3. Splitting off a whole track leaves
// the source empty, still at its own start.
TEST_F(CommandsTest, SplitAtTheStartAndOfTheWholeTrack) {
    T_TRACK* s = curves();
    const T_POSE p3 = s->StartPose(3);
    select(s, 0, 2);
    EXPECT_TRUE(edit->SplitTrackAt(300, 200));
    EXPECT_EQ(s->SectionCount, 7);
    expectPose(*s, p3);
    EXPECT_EQ(design().TrackCount(), 2);

    T_TRACK* w = track(20, 30, {"S30", "S30"});
    select(w, 0, 1);
    EXPECT_TRUE(edit->SplitTrackAt(300, 200));
    EXPECT_TRUE(w->IsEmpty());
    expectPose(*w, T_POSE{20, 30, 0});
    EXPECT_EQ(view().SelectedTrack->SectionCount, 2);
}

TEST_F(CommandsTest, CopyOfAGroupRangeIsAPlainTrackAtTheClick) {
    T_TRACK* s = curves();
    s->Group = true;
    // A heading other than 0 on the source shows that the copy takes neither this one nor that of
    // section 3.
    s->Angle = 100;
    select(s, 3, 5);
    edit->ArmForSelection(EditMode::emCopyTrack);
    click(310, 190);
    T_TRACK* copy = view().SelectedTrack;
    ASSERT_NE(copy, s);
    EXPECT_FALSE(copy->Group);
    expectPose(*copy, T_POSE{10, -10, 0});
    EXPECT_EQ(copy->SectionCount, 3);
    EXPECT_EQ(s->SectionCount, 10);
    EXPECT_EQ(view().SelectLast, 2);
}

TEST_F(CommandsTest, InsertPutsAnEmptyTrackAtTheClickAndTheThirtyThirdIsRefused) {
    edit->SetEditMode(EditMode::emInsertTrack);
    click(250, 260);
    ASSERT_NE(view().SelectedTrack, nullptr);
    EXPECT_TRUE(view().SelectedTrack->IsEmpty());
    expectPose(*view().SelectedTrack, T_POSE{-50, 60, 0});
    // Takes up the remaining slots; NewTrack returns null once none is left.
    while (design().NewTrack()) {
    }
    for (EditMode mode : {EditMode::emInsertTrack, EditMode::emCopyTrack, EditMode::emSplitTrack}) {
        messages.clear();
        edit->SetEditMode(mode);
        click(100, 100);
        EXPECT_EQ(messages, QStringList{TracksFullMessage()}) << int(mode);
        EXPECT_EQ(app->EditMode, EditMode::emSelect);
    }
    EXPECT_EQ(TracksFullMessage(), "You cannot add any more tracks (max 32) !");
}

// A range in the middle needs two new tracks, one for the range and one for the tail. With 31 of
// 32 in use only one fits, so the split must fail as a whole.
TEST_F(CommandsTest, SplitWithRoomForOnlyOneMoreTrackIsRefusedAndLeavesNoCopy) {
    T_TRACK* s = curves();
    while (design().TrackCount() < T_DESIGN::MaxTracks - 1)
        ASSERT_NE(design().NewTrack(), nullptr);
    select(s, 2, 4);
    EXPECT_FALSE(edit->SplitTrackAt(300, 200));
    EXPECT_EQ(design().TrackCount(), T_DESIGN::MaxTracks - 1);
    EXPECT_EQ(s->SectionCount, 10);
}

TEST_F(CommandsTest, DeleteSelectionSelectsTheNeighbourOnTheLongerSide) {
    struct Case {
        int first, last, next;
        bool group;
    };
    // Range 0..1 has eight sections after it, so the next one, now 0, is selected; 7..9 has only
    // sections before it, so 6 is. The tie at 4..5 goes to the section after. In a group, 2..3
    // selects the section before although more follow. Deleting all ten still leaves one section.
    const Case cases[] = {
        {0, 1, 0, false}, {7, 9, 6, false}, {4, 5, 4, false}, {2, 3, 1, true}, {0, 9, 0, false},
    };
    for (const Case& c : cases) {
        design().Clear();
        T_TRACK* t = curves();
        t->Group = c.group;
        select(t, c.first, c.last);
        edit->DeleteSectionButtonClick();
        EXPECT_EQ(view().SelectFirst, c.next) << c.first << ".." << c.last;
        EXPECT_EQ(view().SelectLast, c.next);
        EXPECT_EQ(t->SectionCount, std::max(1, 10 - (c.last - c.first + 1)));
    }
}

TEST_F(CommandsTest, DeleteTrackRefusesGroupMembers) {
    T_TRACK* t = curves();
    t->Group = true;
    select(t, 0, 0);
    const EditResult refused = edit->DeleteTrackButtonClick();
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.Message, "You cannot delete a track which is member of a multi-lane group!");
    EXPECT_TRUE(t->InUse);
    t->Group = false;
    EXPECT_TRUE(edit->DeleteTrackButtonClick());
    // The deleted track can still be read through t, because its slot remains and only its InUse
    // flag is checked.
    EXPECT_FALSE(t->InUse);
    EXPECT_EQ(view().SelectedTrack, nullptr);
}

// One above 127 is -128 and one below -128 is 127. Section 2 lies outside the range and must keep
// its 0.
TEST_F(CommandsTest, RaiseAndLowerWrapTheEightBitHeight) {
    T_TRACK* t = track(0, 0, {"S30", "S30", "S30"});
    t->Sections[0].Height = 127;
    t->Sections[1].Height = -128;
    select(t, 0, 1);
    edit->RaiseTrackButtonClick();
    EXPECT_EQ(t->Sections[0].Height, -128);
    EXPECT_EQ(t->Sections[1].Height, -127);
    edit->LowerTrackButtonClick();
    EXPECT_EQ(t->Sections[0].Height, 127);
    EXPECT_EQ(t->Sections[1].Height, -128);
    edit->LowerTrackButtonClick();
    EXPECT_EQ(t->Sections[1].Height, 127);
    EXPECT_EQ(t->Sections[2].Height, 0);
}

TEST_F(CommandsTest, MirrorFlipsTheRangeAndMarksTheDesignChanged) {
    T_TRACK* t = curves();
    // Clears the flag after the track is built, so that the last check sees the effect of the
    // mirror alone.
    design().SetChanged(false);
    select(t, 1, 2);
    edit->MirrorButtonClick();
    EXPECT_EQ(t->Sections[0].Status, SECTION_RIGHT);
    EXPECT_EQ(t->Sections[1].Status, SECTION_LEFT);
    EXPECT_EQ(t->Sections[2].Status, SECTION_LEFT);
    EXPECT_TRUE(design().IsChanged());
}

// Every edit is one undo step; commands without a selected track do nothing.
TEST_F(CommandsTest, EachEditPushesOneUndoStep) {
    const std::function<void()> edits[] = {
        [&] { edit->MirrorButtonClick(); },
        [&] { edit->RaiseTrackButtonClick(); },
        [&] { edit->LowerTrackButtonClick(); },
        [&] { edit->DeleteSectionButtonClick(); },
        [&] { EXPECT_TRUE(edit->CopyTrackAt(100, 100)); },
        [&] { EXPECT_TRUE(edit->SplitTrackAt(100, 100)); },
        [&] { EXPECT_TRUE(edit->InsertTrackAt(100, 100)); },
        [&] { EXPECT_TRUE(edit->DeleteTrackButtonClick()); },
    };
    // Position in edits, compared with 6 below: a command put in before InsertTrackAt changes that
    // number.
    int k = 0;
    for (const auto& command : edits) {
        design().Clear();
        select(curves(), 2, 4);
        view().ResetUndo();
        command();
        EXPECT_EQ(view().UndoCount, 1) << k;
        view().SelectedTrack = nullptr;
        if (k != 6) { // inserting needs no selection
            // Copy, split and delete are expected to return success here too, although without a
            // selection they add no undo step.
            command();
            EXPECT_EQ(view().UndoCount, 1) << k;
        }
        ++k;
    }
}
