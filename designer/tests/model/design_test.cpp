/*
 * Builds tracks from a few sample parts and checks how T_DESIGN and T_TRACK edit, copy, measure
 * and count them. A track stores its start as X, Y and Angle, and StartPose(i) gives the place
 * reached after the sections before i, so StartPose(SectionCount) is the track's end. Since a
 * change in the middle would move all that lies behind it, the anchored edits may move the start
 * instead. An empty track still holds one section, whose part is the design's own placeholder.
 * Other sections point to parts of the library, which they share.
 */
#include "model/placeholder_part.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

namespace {

// The library is declared before the design and so destroyed after it, since the design's sections
// point to the library's parts.
struct DesignTest : ::testing::Test {
    SampleLibrary t;
    std::unique_ptr<T_DESIGN> design = std::make_unique<T_DESIGN>();
    void SetUp() override { design->ActiveBrand = t.brand; }

    // A new track holds only the placeholder, which the first append replaces, so n parts make n
    // sections. From 0, 0 with heading 0 the parts run 30 each along Y: section i starts at Y = 30
    // * i.
    T_TRACK* straights(int n) {
        T_TRACK* track = design->NewTrack();
        for (int i = 0; i < n; ++i)
            append(*track, t.s30);
        return track;
    }
};

// Positions allow for float rounding. Headings are whole quarter degrees, 1440 to a turn, and must
// match exactly.
void expectPose(const T_POSE& p, float x, float y, int heading) {
    EXPECT_NEAR(p.X, x, 1e-3);
    EXPECT_NEAR(p.Y, y, 1e-3);
    EXPECT_EQ(p.Heading, heading);
}

} // namespace

// An undo snapshot is a copy: its empty tracks must show its own placeholder,
// and a restored design its own again, never the copy's.
TEST_F(DesignTest, CopiesKeepTheirOwnPlaceholder) {
    SetPlaceholderForBrand(design->Placeholder, *t.brand);
    T_TRACK* empty = design->NewTrack();
    straights(2);
    // Copying the bare pointers would leave the snapshot's empty track pointing into the first
    // design. Only placeholder pointers are turned to the copy; s30 stays the shared library part.
    auto snapshot = std::make_unique<T_DESIGN>(*design);
    EXPECT_TRUE(snapshot->Tracks[0].IsEmpty());
    EXPECT_EQ(snapshot->Tracks[0].Sections[0].Part, &snapshot->Placeholder);
    EXPECT_EQ(snapshot->Tracks[1].Sections[1].Part, t.s30);

    // Clearing first means that what is checked below comes from the snapshot. The pointer in
    // empty stays usable, as the track slots lie inside the design and are filled again in place.
    design->Clear();
    *design = *snapshot;
    EXPECT_TRUE(empty->IsEmpty());
    EXPECT_EQ(empty->Sections[0].Part, &design->Placeholder);
    EXPECT_EQ(design->Tracks[1].SectionCount, 2);
    // The placeholder keeps the size of the design's brand.
    EXPECT_EQ(design->Placeholder.StraightWidth, t.brand->DefaultWidth);
    EXPECT_TRUE(design->Placeholder.IsPlaceholder);
    EXPECT_TRUE(design->NewTrack()->IsEmpty());
}

TEST_F(DesignTest, InsertingIntoAnEmptyTrackReplacesThePlaceholder) {
    for (bool after : {true, false}) {
        T_TRACK* track = design->NewTrack();
        ASSERT_TRUE(track->IsEmpty());
        // Both calls must hand back slot 0 and leave the count at 1; the caller then sets the part
        // of the section it was given.
        T_SECTION* s = after ? track->InsertAfter(&track->Sections[0])
                             : track->InsertBefore(&track->Sections[0]);
        ASSERT_EQ(s, &track->Sections[0]);
        s->Part = t.s30;
        EXPECT_EQ(track->SectionCount, 1);
        EXPECT_FALSE(track->IsEmpty());
    }
}

TEST_F(DesignTest, PlainInsertAndDelete) {
    // Traced through, s30 c45 s30 becomes s30 lc c45 s30 and then c45 s30 lc c45 s30. An insert
    // moves the later sections up a slot, so a section pointer taken earlier may then show a
    // different section.
    T_TRACK* track = straights(3);
    track->Sections[1].Part = t.c45;
    T_SECTION* s = track->InsertAfter(&track->Sections[0]);
    ASSERT_EQ(s, &track->Sections[1]);
    s->Part = t.lc;
    EXPECT_EQ(track->SectionCount, 4);
    EXPECT_EQ(track->Sections[2].Part, t.c45);
    s = track->InsertBefore(&track->Sections[0]);
    ASSERT_EQ(s, &track->Sections[0]);
    s->Part = t.c45;
    EXPECT_EQ(track->Sections[2].Part, t.lc);
    EXPECT_EQ(track->SectionCount, 5);

    // Both ends belong to the range: 1 to 2 removes s30 and lc and leaves c45 c45 s30.
    EXPECT_TRUE(track->DeleteRange(1, 2));
    EXPECT_EQ(track->SectionCount, 3);
    EXPECT_EQ(track->Sections[1].Part, t.c45);

    // Ranges that do not lie within the track change nothing.
    EXPECT_FALSE(track->DeleteRange(-1, 0));
    // With three sections the last index is 2. A reversed range, or one that reaches 3, is refused
    // whole and not cut to fit.
    EXPECT_FALSE(track->DeleteRange(2, 1));
    EXPECT_FALSE(track->DeleteRange(0, 3));
    EXPECT_FALSE(track->AddHeight(0, 5, 1));
    EXPECT_EQ(track->SectionCount, 3);

    // A section of another track is not this track's.
    T_TRACK* other = straights(1);
    EXPECT_EQ(track->InsertAfter(&other->Sections[0]), nullptr);
    EXPECT_EQ(track->SectionCount, 3);

    // Deleting all sections does not free the track: it stays in use and gets the placeholder
    // back, with no height and no status bits.
    EXPECT_TRUE(track->DeleteRange(0, 2));
    EXPECT_TRUE(track->IsEmpty());
    EXPECT_TRUE(track->InUse);
    EXPECT_EQ(track->Sections[0].Height, 0);
    EXPECT_EQ(track->Sections[0].Status, 0);
}

TEST_F(DesignTest, FullTrackRefusesInsertsAndMovesNothing) {
    T_TRACK* track = straights(T_TRACK::MaxSections);
    // The check for room has to come before the start is moved, or a refused insert would still
    // shift the track away from this X.
    track->X = 5;
    const T_SECTION templ{0, 0, t.c45};
    EXPECT_EQ(track->InsertAfter(nullptr), nullptr);
    EXPECT_EQ(track->InsertBeforeAnchored(&track->Sections[0], templ), nullptr);
    EXPECT_EQ(track->InsertAfterAnchored(&track->Sections[0], templ), nullptr);
    EXPECT_EQ(track->SectionCount, T_TRACK::MaxSections);
    EXPECT_EQ(track->X, 5);
    EXPECT_EQ(track->Angle, 0);
}

TEST_F(DesignTest, AnchoredInsertBeforeTheFrontKeepsTheOldSections) {
    T_TRACK* track = straights(4);
    const T_SECTION templ{0, SECTION_RIGHT, t.c45};
    ASSERT_NE(track->InsertBeforeAnchored(&track->Sections[0], templ), nullptr);
    // The curve must end where the track began. With a centre line of radius 20 turned by 45
    // degrees, its start lies 20 * (1 - cos 45) = 5.858 aside and 20 * sin 45 = 14.142 back, and
    // heading 0 - 180 wraps to 1260.
    expectPose(track->StartPose(0), -5.858f, -14.142f, 1260);
    expectPose(track->StartPose(1), 0, 0, 0);
    expectPose(track->StartPose(5), 0, 120, 0);
}

TEST_F(DesignTest, AnchoredInsertOnAnEmptyTrackEndsAtTheOldStart) {
    T_TRACK* track = design->NewTrack();
    track->X = 100;
    const T_SECTION templ{0, 0, t.s30};
    // There is no real section to name, so null is passed. The new part takes the placeholder's
    // slot, and the start moves back by its length of 30.
    ASSERT_NE(track->InsertBeforeAnchored(nullptr, templ), nullptr);
    EXPECT_EQ(track->SectionCount, 1);
    expectPose(track->StartPose(0), 100, -30, 0);
    expectPose(track->StartPose(1), 100, 0, 0);
}

TEST_F(DesignTest, AnchoredInsertAfterShiftsOnlyInTheFrontHalf) {
    const T_SECTION curve{0, SECTION_LEFT, t.c45};
    {
        // Front half of a long track: the far sections keep their places.
        T_TRACK* track = straights(6);
        const T_POSE end = track->StartPose(6);
        const T_POSE second = track->StartPose(1);
        // The curve goes in at index 1, so the old poses 1 and 6 are now found at 2 and 7. The
        // start has to turn as well as move for both to stay.
        ASSERT_NE(track->InsertAfterAnchored(&track->Sections[0], curve), nullptr);
        expectPose(track->StartPose(7), end.X, end.Y, end.Heading);
        expectPose(track->StartPose(2), second.X, second.Y, second.Heading);
        EXPECT_NE(track->X, 0.0f);
    }
    {
        // After the last section, or on a track of two, the start stays.
        T_TRACK* track = straights(6);
        track->InsertAfterAnchored(&track->Sections[5], curve);
        expectPose(track->StartPose(0), 0, 0, 0);
        T_TRACK* two = straights(2);
        two->InsertAfterAnchored(&two->Sections[0], curve);
        expectPose(two->StartPose(0), 0, 0, 0);
    }
}

// Where each anchored edit starts to move the track's start: the first
// position on either side of the boundary for each rule.
TEST_F(DesignTest, AnchoredEditsShiftUpToTheMiddle) {
    // With six sections, an insert after index 2 shifts the start and one after 3 does not; an
    // insert before 3 shifts it and one before 4 does not. For a deletion the last index decides:
    // 1 to 2 shifts, 2 to 3 does not. Deleting a sole section leaves the start alone.
    enum Op { After, Before, Delete };
    struct Case {
        Op op;
        int count;
        int first;
        int last;
        bool shifts;
    } cases[] = {
        {After, 6, 2, 2, true},   {After, 6, 3, 3, false},  {After, 3, 0, 0, true},
        {After, 3, 1, 1, false},  {Before, 6, 3, 3, true},  {Before, 6, 4, 4, false},
        {Before, 1, 0, 0, true},  {Before, 2, 1, 1, true},  {Before, 3, 2, 2, false},
        {Delete, 6, 2, 2, true},  {Delete, 6, 3, 3, false}, {Delete, 6, 1, 2, true},
        {Delete, 6, 2, 3, false}, {Delete, 1, 0, 0, false},
    };
    const T_SECTION templ{0, 0, t.s30};
    for (const Case& c : cases) {
        design->Clear();
        T_TRACK* track = straights(c.count);
        // The section after the edit keeps its place exactly when the start moves.
        const T_POSE far = track->StartPose(c.last + 1);
        switch (c.op) {
        case After:
            ASSERT_NE(track->InsertAfterAnchored(&track->Sections[c.first], templ), nullptr);
            break;
        case Before:
            ASSERT_NE(track->InsertBeforeAnchored(&track->Sections[c.first], templ), nullptr);
            break;
        case Delete:
            ASSERT_TRUE(track->DeleteRangeAnchored(c.first, c.last));
            break;
        }
        // An insert takes the section behind the edit from last + 1 to last + 2, and a deletion
        // brings it down to first. Inserting after index 2 of six puts the start at Y = -30, so
        // old section 3, now index 4, begins at -30 + 4 * 30 = 90 as before.
        const int movedFrom = c.op == Delete ? c.first : c.last + 2;
        const float sectionY = track->StartPose(movedFrom).Y;
        // The parts are all straight and lie along Y, so Y alone shows whether the start moved.
        EXPECT_EQ(track->Y != 0.0f, c.shifts) << c.op << " " << c.count << " " << c.first;
        if (c.shifts)
            EXPECT_NEAR(sectionY, far.Y, 1e-3) << c.op << " " << c.count << " " << c.first;
        else
            EXPECT_NEAR(track->Y, 0.0f, 1e-6);
    }
}

TEST_F(DesignTest, AnchoredDeleteMovesTheStartOnlyOutsideTheGroup) {
    T_TRACK* track = straights(4);
    // The start moves on by 30, to where the second section began, so the other three keep their
    // places.
    EXPECT_TRUE(track->DeleteRangeAnchored(0, 0));
    expectPose(track->StartPose(0), 0, 30, 0);
    EXPECT_EQ(track->SectionCount, 3);

    // Back half: the start stays and the sections close up towards it.
    ASSERT_TRUE(track->DeleteRangeAnchored(2, 2));
    expectPose(track->StartPose(0), 0, 30, 0);

    T_TRACK* member = straights(4);
    member->Group = true;
    // For a track in a group the same deletion leaves the start where it was, and the remaining
    // sections close up to it.
    EXPECT_TRUE(member->DeleteRangeAnchored(0, 0));
    expectPose(member->StartPose(0), 0, 0, 0);

    EXPECT_FALSE(member->DeleteRangeAnchored(-1, 0));
}

TEST_F(DesignTest, AnchoredDeleteInTheMiddleWalksTheFrontForward) {
    T_TRACK* track = straights(2);
    append(*track, t.c45, SECTION_LEFT);
    for (int i = 0; i < 5; ++i)
        append(*track, t.s30);
    // Deleting index 1 lowers the later indexes by one, so the old poses 8 and 3 are compared with
    // the new 7 and 2. The curve keeps its place, and only the first straight slides forward.
    const T_POSE far = track->StartPose(8);
    const T_POSE afterCurve = track->StartPose(3);
    EXPECT_TRUE(track->DeleteRangeAnchored(1, 1));
    expectPose(track->StartPose(7), far.X, far.Y, far.Heading);
    // The first straight now ends where the deleted one ended.
    expectPose(track->StartPose(2), afterCurve.X, afterCurve.Y, afterCurve.Heading);
}

TEST_F(DesignTest, HeightsWrapAndFlipsSwapHands) {
    T_TRACK* track = straights(2);
    track->Sections[0].Height = 127;
    track->Changed = false;
    // Heights behave as signed 8-bit values: 127 + 1 wraps to -128 and the call still succeeds.
    EXPECT_TRUE(track->AddHeight(0, 1, 1));
    EXPECT_EQ(track->Sections[0].Height, -128);
    EXPECT_EQ(track->Sections[1].Height, 1);
    EXPECT_TRUE(track->Changed);

    // A flip exchanges the left and right bits and keeps the border bits. A section with neither
    // hand stays as it is.
    T_SECTION s{0, SECTION_LEFT | SECTION_INNERBORDER, t.c45};
    FlipSection(&s);
    EXPECT_EQ(s.Status, SECTION_RIGHT | SECTION_INNERBORDER);
    FlipSection(&s);
    EXPECT_EQ(s.Status, SECTION_LEFT | SECTION_INNERBORDER);
    s.Status = SECTION_OUTERBORDER;
    FlipSection(&s);
    EXPECT_EQ(s.Status, SECTION_OUTERBORDER);
}

TEST_F(DesignTest, LaneLengthsFollowLaneChangersAndLeftCurves) {
    // A straight adds 30 to both lanes, the changer 25 and 20, a right curve 18 and 25, a left one
    // 25 and 18. Behind a changer the lanes have swapped sides, so in c the left curve gives lane
    // 1 its 18 and the right curve its 25.
    T_TRACK* a = straights(1);
    append(*a, t.lc);
    T_TRACK* b = straights(1);
    append(*b, t.c45, SECTION_LEFT);
    T_TRACK* c = design->NewTrack();
    append(*c, t.lc);
    append(*c, t.c45, SECTION_LEFT);
    append(*c, t.c45);
    design->ComputeLaneLengths();
    EXPECT_FLOAT_EQ(a->Lane1Length, 55);
    EXPECT_FLOAT_EQ(a->Lane2Length, 50);
    EXPECT_FLOAT_EQ(b->Lane1Length, 55);
    EXPECT_FLOAT_EQ(b->Lane2Length, 48);
    // Parity starts afresh per track; swapped and left cancel each other.
    EXPECT_FLOAT_EQ(c->Lane1Length, 25 + 18 + 25);
    EXPECT_FLOAT_EQ(c->Lane2Length, 20 + 25 + 18);
}

TEST_F(DesignTest, TracksCountsAndChangedFlags) {
    T_TRACK* a = straights(2);
    T_TRACK* b = design->NewTrack();
    EXPECT_EQ(design->TrackCount(), 2);
    // The empty track's placeholder counts as a section: 2 + 1 = 3.
    EXPECT_EQ(design->SectionCount(), 3);
    EXPECT_EQ(design->FindTrackOf(&b->Sections[0]), b);
    EXPECT_EQ(design->FindTrackOf(&a->Sections[1]), a);
    design->SetChanged(false);
    EXPECT_FALSE(design->IsChanged());
    EXPECT_TRUE(design->DeleteTrack(b));
    // The design has to remember the deletion itself, as the remaining track was not touched.
    EXPECT_TRUE(design->IsChanged());
    EXPECT_EQ(design->TrackCount(), 1);
    EXPECT_EQ(design->NewTrack(), b); // the first free slot is reused

    // The count is taken once at the start, so the loop fills just the free slots and the next
    // request gets null.
    for (int i = design->TrackCount(); i < T_DESIGN::MaxTracks; ++i)
        ASSERT_NE(design->NewTrack(), nullptr);
    EXPECT_EQ(design->NewTrack(), nullptr);
    design->Clear();
    EXPECT_EQ(design->TrackCount(), 0);
    EXPECT_FALSE(design->IsChanged());
}

TEST_F(DesignTest, UsedCountsIncludeEverySection) {
    T_TRACK* a = straights(3);
    append(*a, t.c45);
    design->NewTrack();
    // The totals are kept in the library's parts, not in the design. The empty track adds to
    // neither of these two.
    t.s30->Used = 0;
    t.c45->Used = 0;
    design->CountUsedParts();
    EXPECT_EQ(t.s30->Used, 3);
    EXPECT_EQ(t.c45->Used, 1);
}

TEST_F(DesignTest, GroupHeadingPlacesTracksSideBySide) {
    T_TRACK* a = straights(1);
    T_TRACK* loose = straights(1);
    T_TRACK* b = straights(1);
    T_TRACK* c = straights(1);
    for (T_TRACK* t : {a, b, c})
        t->Group = true;
    a->X = 7;
    a->Y = 3;
    design->SetChanged(false);
    EXPECT_EQ(design->FirstGroupTrack(), a);
    // Setting one member's heading lines the group up beside its first track, which stays put: b
    // goes to 7 + 10 and c to 7 + 20. The loose track between them in the design takes no place in
    // the row.
    design->SetTrackAngle(b, 0);
    EXPECT_FLOAT_EQ(b->X, 17);
    EXPECT_FLOAT_EQ(c->X, 27);
    EXPECT_FLOAT_EQ(c->Y, 3);
    EXPECT_FLOAT_EQ(loose->X, 0);
    EXPECT_TRUE(b->Changed);
    EXPECT_FALSE(a->Changed);

    // Headings out of range are brought into a turn.
    design->SetTrackAngle(loose, 1440 + 360);
    // Whole turns of 1440 are taken off or added: 1800 - 1440 = 360, and below, -360 + 1440 =
    // 1080.
    EXPECT_EQ(loose->Angle, 360);
    design->SetTrackAngle(loose, -360);
    EXPECT_EQ(loose->Angle, 1080);
}
