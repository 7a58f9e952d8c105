/*
 * Runs the edit commands on a small document and reads the outcome back from it. Pieces are
 * pressed in after the last one, selectOnly marks the ones to work on, and the command under test
 * changes doc.Circuit in place. The effect shows in the circuit with its Modified flag, in the
 * copy held by UndoCircuit, and in the returned value with its optional message. The setup
 * insertions mark the circuit as changed too, so tests that check Modified clear it just before
 * the command.
 */
#include "model/edit_commands.h"

#include <gtest/gtest.h>

#include "circuit_test_support.h"
#include "model/planner_document.h"

namespace {

// A document with the default work area, a circuit started in its middle.
PlannerDocument document() {
    PlannerDocument doc;
    doc.NewCircuits();
    doc.Circuit = TCircuit(1400, 1000, doc.WorkWidth, doc.WorkHeight);
    return doc;
}

// Presses an insert button with the last piece selected.
EditResult press(PlannerDocument& doc, const std::vector<InsertCall>& calls) {
    TCircuit& c = doc.Circuit;
    // An empty circuit has no last piece, so the first press goes out without a selection and is
    // still accepted. Once pieces exist, selecting the last one makes the insertion an append.
    if (c.Count() > 0)
        selectOnly(c, c.Count(), c.Count());
    return InsertPieces(doc, calls);
}

std::vector<int> types(const TCircuit& c) {
    std::vector<int> t;
    for (int i = 1; i <= c.Count(); ++i)
        t.push_back(c.Piece(i).TrackType);
    return t;
}

} // namespace

TEST(InsertCommands, EachButtonLaysItsPiecesAndTakesTheUndoCopy) {
    struct Case {
        std::vector<InsertCall> calls;
        std::vector<int> added;
        std::vector<int> mirrors;
    } cases[] = {
        {{{StandardStraight, 1}}, {0}, {1}},
        {{{HalfStraight, 1}}, {1}, {1}},
        {{{QuarterStraight, 1}}, {2}, {1}},
        {{{ChangeoverTrack, 1}}, {7}, {1}},
        {{{StartingStraight, 1}}, {9}, {1}},
        {{{AdaptationChicane, 1}, {AdaptationChicane, 1}}, {8, 8}, {1, 1}},
        {{{StartingChicane, 0}, {StartingChicane, 1}}, {10, 10}, {0, 1}},
        {{{StraightChicane, 0}}, {11}, {0}},
    };
    for (const Case& k : cases) {
        PlannerDocument doc = document();
        ASSERT_TRUE(press(doc, {{StandardStraight, 1}}));
        doc.Circuit.Modified = 0;
        ASSERT_TRUE(press(doc, k.calls));
        const TCircuit& c = doc.Circuit;
        ASSERT_EQ(c.Count(), 1 + int(k.added.size()));
        for (size_t j = 0; j < k.added.size(); ++j) {
            EXPECT_EQ(c.Piece(2 + int(j)).TrackType, k.added[j]);
            EXPECT_EQ(c.Piece(2 + int(j)).Mirror, k.mirrors[j]);
        }
        EXPECT_EQ(c.Modified, 1);
        // The copy dates from before the button's pieces went in, so it holds the lone straight. A
        // button that lays two pieces takes one copy for both; a copy between them would hold 2.
        EXPECT_EQ(doc.UndoCircuit.Count(), 1);
    }
}

TEST(InsertCommands, CurvesTurnByTheMouseButton) {
    for (std::uint8_t type : {InnerCurve, StandardCurve, OuterCurve, SuperOuterCurve}) {
        PlannerDocument doc = document();
        ASSERT_TRUE(InsertCurve(doc, type, CurveButton::Left));
        // InsertCurve is called without press, so the first curve has to be selected here for the
        // second to follow it.
        selectOnly(doc.Circuit, 1, 1);
        ASSERT_TRUE(InsertCurve(doc, type, CurveButton::Right));
        EXPECT_FALSE(InsertCurve(doc, type, CurveButton::Other));
        ASSERT_EQ(doc.Circuit.Count(), 2);
        EXPECT_EQ(doc.Circuit.Piece(1).Mirror, 1);
        EXPECT_EQ(doc.Circuit.Piece(2).Mirror, 0);
        EXPECT_EQ(doc.Circuit.Piece(2).TrackType, type);
    }
}

TEST(InsertCommands, RefusalsOutsideTheAreaWithoutSelectionAndPastCapacity) {
    PlannerDocument doc = document();
    press(doc, {{StandardStraight, 1}});
    // Far outside the work area: nothing, and no message.
    doc.Circuit.StartX = 9000;
    doc.Circuit.Relayout(0);
    EditResult r = press(doc, {{StandardStraight, 1}});
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.Message);
    EXPECT_EQ(doc.Circuit.Count(), 1);

    doc = document();
    press(doc, {{StandardStraight, 1}});
    selectOnly(doc.Circuit, 0, 0);
    // Called directly, because press would select the last piece again and hide the refusal.
    r = InsertPieces(doc, {{HalfStraight, 1}});
    ASSERT_TRUE(r.Message);
    EXPECT_EQ(r.Message->MessageText, InfoTexts::NoPieceSelected);

    // A pair at 299 pieces would pass 300: refused whole, with a message.
    doc = document();
    for (int i = 0; i < 299; ++i) // circles laid over each other, within the area
        doc.Circuit.AppendPiece(StandardCurve, 0, BrandNinco);
    doc.Circuit.Relayout(0);
    // 299 + 2 = 301 is too many, and the first half is not kept as piece 300. The single straight
    // pressed afterwards makes exactly 300, which is still allowed.
    r = press(doc, {{StartingChicane, 0}, {StartingChicane, 1}});
    ASSERT_TRUE(r.Message);
    EXPECT_EQ(r.Message->Plain, capacityMessage());
    EXPECT_EQ(doc.Circuit.Count(), 299);
    EXPECT_TRUE(press(doc, {{QuarterStraight, 1}}));
    EXPECT_EQ(doc.Circuit.Count(), 300);
}

TEST(UndoCommand, UndoTwiceIsRedoAndMarksTheCircuitChanged) {
    PlannerDocument doc = document();
    press(doc, {{StandardStraight, 1}});
    doc.Circuit.Modified = 0;
    // The command swaps Circuit and UndoCircuit. After the press they hold 1 and 0 pieces, after
    // the first undo 0 and 1, after the second 1 and 0 again.
    UndoCircuitChange(doc);
    EXPECT_EQ(doc.Circuit.Count(), 0);
    EXPECT_EQ(doc.Circuit.Modified, 1);
    UndoCircuitChange(doc);
    EXPECT_EQ(doc.Circuit.Count(), 1);
    EXPECT_EQ(doc.UndoCircuit.Count(), 0);
    // Laid out again after the swap: the outline is in place.
    EXPECT_NE(doc.Circuit.Piece(1).ScreenPoints[9], QPoint());
}

TEST(DeleteCommand, IconsRangesPiecesAndChicanePairs) {
    PlannerDocument doc = document();
    for (int t : {StandardStraight, StandardStraight, HalfStraight, StandardStraight})
        press(doc, {{std::uint8_t(t), 1}});
    // A selected icon goes first, alone.
    doc.Circuit.Icons[4] = {2, 100, 100, 1};
    selectOnly(doc.Circuit, 2, 3);
    // An icon and pieces 2 to 3 are selected together, and one call takes only the icon. The
    // second call finds no selected icon left and works on the range.
    ASSERT_TRUE(DeleteSelection(doc));
    EXPECT_EQ(doc.Circuit.Icons[4].Kind, 0);
    EXPECT_EQ(doc.Circuit.Count(), 4);
    // Then the range.
    ASSERT_TRUE(DeleteSelection(doc));
    EXPECT_EQ(types(doc.Circuit), (std::vector<int>{0, 0}));
    EXPECT_EQ(doc.UndoCircuit.Count(), 4);

    // Either half of a Starting Chicane pair at pieces 1 and 2 takes both.
    for (int half : {1, 2}) {
        // The chain is half, half, straight. The partner has to be found both after the selected
        // piece (half 1) and before it (half 2), and either way the straight alone remains.
        doc = document();
        press(doc, {{StartingChicane, 0}});
        press(doc, {{StartingChicane, 1}, {StandardStraight, 1}});
        selectOnly(doc.Circuit, half, half);
        ASSERT_TRUE(DeleteSelection(doc));
        EXPECT_EQ(types(doc.Circuit), (std::vector<int>{0})) << half;
    }

    // Adaptation halves apart: refused with text 198, nothing deleted.
    doc = document();
    press(doc, {{AdaptationChicane, 1}});
    press(doc, {{StandardStraight, 1}});
    press(doc, {{AdaptationChicane, 1}});
    // The halves are pieces 1 and 3 with a straight between them. Deleting piece 1 alone would
    // leave the other half behind, so the command refuses as a whole.
    selectOnly(doc.Circuit, 1, 1);
    const EditResult r = DeleteSelection(doc);
    ASSERT_TRUE(r.Message);
    EXPECT_EQ(r.Message->MessageText, ChicanePartnerText);
    EXPECT_EQ(doc.Circuit.Count(), 3);

    // A lone half has no partner: it goes on its own.
    doc = document();
    press(doc, {{StartingChicane, 0}});
    selectOnly(doc.Circuit, 1, 1);
    EXPECT_TRUE(DeleteSelection(doc));
    EXPECT_EQ(doc.Circuit.Count(), 0);
}

TEST(DeleteCommand, AShiftRangeFromNothingNeverDeletesAPieceTooMany) {
    PlannerDocument doc = document();
    for (int i = 0; i < 4; ++i)
        press(doc, {{StandardStraight, 1}});
    // A range from piece 0 is no range: only the first selected piece goes,
    // never three.
    selectOnly(doc.Circuit, 0, 2);
    DeleteSelection(doc);
    EXPECT_EQ(doc.Circuit.Count(), 3);
    // The range runs past the end of the three pieces left, so it covers piece 3 only and 2
    // remain.
    selectOnly(doc.Circuit, 3, 9);
    DeleteSelection(doc);
    EXPECT_EQ(doc.Circuit.Count(), 2);
}

TEST(BorderCommands, StraightsCycleHalvesCurvesToggleAndDefaultsFlip) {
    PlannerDocument doc = document();
    press(doc, {{StandardStraight, 1}});
    press(doc, {{StandardCurve, 1}});
    press(doc, {{StartingStraight, 1}});
    selectOnly(doc.Circuit, 1, 1);
    const TTrack& straight = doc.Circuit.Piece(1);
    // One step per press, starting without a border: full, half A, half B, none. The returned
    // value is true for the full border only, so a half border reads as not pressed.
    struct Step {
        int full, a, b;
        bool pressed;
    } steps[] = {{1, 0, 0, true}, {0, 1, 0, false}, {0, 0, 1, false}, {0, 0, 0, false}};
    for (const Step& s : steps) {
        EXPECT_EQ(ChangeBorder(doc, BorderSide::Outer), s.pressed);
        EXPECT_EQ(straight.OuterBorder, s.full);
        EXPECT_EQ(straight.OuterHalfA, s.a);
        EXPECT_EQ(straight.OuterHalfB, s.b);
    }
    selectOnly(doc.Circuit, 2, 2);
    EXPECT_EQ(ChangeBorder(doc, BorderSide::Inner), true);
    EXPECT_EQ(ChangeBorder(doc, BorderSide::Inner), false);
    EXPECT_EQ(doc.Circuit.Piece(2).InnerHalfA, 0);

    // Only a Starting Straight selected: the outer default flips instead.
    selectOnly(doc.Circuit, 3, 3);
    // The answer is now the state of DefaultOuterBorder; the selected piece itself stays without a
    // border.
    EXPECT_EQ(ChangeBorder(doc, BorderSide::Outer), true);
    EXPECT_EQ(doc.Circuit.DefaultOuterBorder, 1);
    EXPECT_EQ(doc.Circuit.Piece(3).OuterBorder, 0);
}

TEST(BorderCommands, RangeSetsFullBordersWithFreshPolygonsAndClearRemovesThem) {
    PlannerDocument doc = document();
    press(doc, {{StandardStraight, 1}});
    press(doc, {{StartingStraight, 1}});
    press(doc, {{StandardStraight, 1}});
    // The half border is set by hand and laid out, so that its outline can be kept for comparison.
    // After the command the outline must differ without another Relayout here, or the old half
    // would still be drawn.
    doc.Circuit.Piece(1).OuterHalfA = 1;
    doc.Circuit.Relayout(0);
    const ScreenOutline half = doc.Circuit.Piece(1).OuterBorderPoints;
    selectOnly(doc.Circuit, 1, 3);
    // A range has no single button state, so the answer is empty. Full borders are set, not
    // cycled: the half on piece 1 is replaced.
    EXPECT_EQ(ChangeBorder(doc, BorderSide::Outer), std::nullopt);
    EXPECT_EQ(doc.Circuit.Piece(1).OuterBorder, 1);
    EXPECT_EQ(doc.Circuit.Piece(1).OuterHalfA, 0);
    EXPECT_NE(doc.Circuit.Piece(1).OuterBorderPoints, half);
    EXPECT_EQ(doc.Circuit.Piece(2).OuterBorder, 0); // a Starting Straight takes none
    EXPECT_EQ(doc.Circuit.Piece(3).OuterBorder, 1);
    EXPECT_EQ(doc.UndoCircuit.Piece(1).OuterBorder, 0);

    ClearBorders(doc, BorderSide::Outer);
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(doc.Circuit.Piece(i).AnyOuterBorder()) << i;
}

TEST(BarrierCommands, StraightsCycleCurvesToggleAndClearTakesTheOuterOnly) {
    PlannerDocument doc = document();
    press(doc, {{StandardStraight, 1}});
    press(doc, {{StandardCurve, 1}});
    press(doc, {{StartingStraight, 1}});
    selectOnly(doc.Circuit, 1, 1);
    const auto& barriers = doc.Circuit.Piece(1).CrashBarriers;
    using Pair = std::array<std::uint8_t, 2>; // inner, outer
    // Four presses count up in two bits with the outer barrier as the low one: outer, inner, both,
    // none.
    for (Pair expected : {Pair{0, 1}, Pair{1, 0}, Pair{1, 1}, Pair{0, 0}}) {
        ChangeBarriers(doc);
        EXPECT_EQ(barriers, expected);
    }
    selectOnly(doc.Circuit, 2, 2);
    ChangeBarriers(doc);
    EXPECT_EQ(doc.Circuit.Piece(2).CrashBarriers, (Pair{0, 1}));
    selectOnly(doc.Circuit, 3, 3);
    // A Starting Straight selected alone takes no barrier, although it does take the outer one as
    // part of the range below.
    ChangeBarriers(doc);
    EXPECT_EQ(doc.Circuit.Piece(3).CrashBarriers, (Pair{0, 0}));

    selectOnly(doc.Circuit, 1, 3);
    ChangeBarriers(doc);
    // The range sets the outer barrier and does not toggle it: piece 2 already had one and keeps
    // it.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(doc.Circuit.Piece(i).CrashBarriers[1], 1) << i;
    doc.Circuit.Piece(1).CrashBarriers[0] = 1;
    ClearBarriers(doc);
    EXPECT_EQ(doc.Circuit.Piece(1).CrashBarriers, (Pair{1, 0}));
}

TEST(ClipboardCommands, CopyAndPasteCarryBordersAndBarriersNotTerrain) {
    PlannerDocument doc = document();
    for (int i = 0; i < 3; ++i)
        press(doc, {{StandardStraight, 1}});
    TTrack& source = doc.Circuit.Piece(2);
    source.InnerBorder = 1;
    source.CrashBarriers = {1, 1};
    source.Terrain = 2;
    source.Fixed = 1;
    selectOnly(doc.Circuit, 2, 2);
    doc.Circuit.Modified = 0;
    CopyPieces(doc);
    EXPECT_EQ(doc.Circuit.Modified, 0);
    ASSERT_EQ(doc.TrackClipboard.Count(), 1);

    selectOnly(doc.Circuit, 3, 3);
    // The first paste lands after piece 3 as piece 4 and is selected, so the second follows it as
    // piece 5.
    ASSERT_TRUE(PastePieces(doc));
    ASSERT_TRUE(PastePieces(doc)); // the clipboard keeps its pieces
    ASSERT_EQ(doc.Circuit.Count(), 5);
    const TTrack& pasted = doc.Circuit.Piece(4);
    EXPECT_EQ(pasted.InnerBorder, 1);
    EXPECT_EQ(pasted.CrashBarriers, (std::array<std::uint8_t, 2>{1, 1}));
    EXPECT_EQ(pasted.Terrain, 0);
    EXPECT_EQ(pasted.Fixed, 0);
    EXPECT_EQ(doc.Circuit.SelFirst, 5); // the second paste, selected
    EXPECT_EQ(doc.Circuit.SelLast, 5);
    EXPECT_EQ(doc.Circuit.Modified, 1);
}

TEST(ClipboardCommands, CutThenPasteAndTheRefusals) {
    PlannerDocument doc = document();
    for (int t : {StandardStraight, HalfStraight, QuarterStraight, StandardStraight})
        press(doc, {{std::uint8_t(t), 1}});
    selectOnly(doc.Circuit, 2, 3);
    CutPieces(doc);
    EXPECT_EQ(types(doc.Circuit), (std::vector<int>{0, 0}));
    // Cutting leaves nothing selected, so a place to paste has to be selected again before
    // PastePieces.
    EXPECT_EQ(doc.Circuit.SelFirst, 0);
    EXPECT_EQ(doc.UndoCircuit.Count(), 4);
    selectOnly(doc.Circuit, 1, 1);
    ASSERT_TRUE(PastePieces(doc));
    EXPECT_EQ(types(doc.Circuit), (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(doc.Circuit.SelLast, 3);

    // NINCO pieces after an SCX piece: another width.
    PlannerDocument scx = document();
    scx.Circuit.DefaultBrand = BrandScx;
    press(scx, {{StandardStraight, 1}});
    scx.TrackClipboard = doc.TrackClipboard;
    selectOnly(scx.Circuit, 1, 1);
    EditResult r = PastePieces(scx);
    ASSERT_TRUE(r.Message);
    EXPECT_EQ(r.Message->MessageText, WidthMismatchText);
    EXPECT_EQ(r.Message->CaptionText, InfoTexts::Attention);
    EXPECT_EQ(scx.Circuit.Count(), 1);

    // Past 300 pieces: refused with a message.
    for (int i = doc.Circuit.Count(); i < 299; ++i)
        doc.Circuit.AppendPiece(QuarterStraight, 0, BrandNinco);
    selectOnly(doc.Circuit, 1, 1);
    // The clipboard still holds two pieces, and 299 + 2 = 301 passes the limit, so neither is
    // pasted.
    r = PastePieces(doc);
    ASSERT_TRUE(r.Message);
    EXPECT_EQ(r.Message->Plain, capacityMessage());
    EXPECT_EQ(doc.Circuit.Count(), 299);
}

TEST(SelectionCommands, SelectAllLeavesTheTurnLoopsOut) {
    PlannerDocument doc = document();
    for (int i = 0; i < 40; ++i)
        doc.Circuit.AppendPiece(QuarterStraight, 0, BrandNinco);
    SelectAllPieces(doc);
    EXPECT_EQ(doc.Circuit.SelFirst, 1);
    EXPECT_EQ(doc.Circuit.SelLast, 40);
    selectOnly(doc.Circuit, 0, 0);
    // With single racing on, eight pieces at each end count as turn loops: 40 pieces leave 9 to
    // 32. Only the flag is set and the pieces are plain straights, so the loops are told by
    // position, not by type.
    doc.Circuit.SingleRacing = 1;
    SelectAllPieces(doc);
    EXPECT_EQ(doc.Circuit.SelFirst, 9);
    EXPECT_EQ(doc.Circuit.SelLast, 32);
    EXPECT_EQ(doc.Circuit.Piece(8).Selected, 0);
    EXPECT_EQ(doc.Circuit.Piece(9).Selected, 1);
    EXPECT_EQ(doc.Circuit.Piece(33).Selected, 0);
}

TEST(PieceCommands, OrientationFixTerrainTemplateAndCentre) {
    PlannerDocument doc = document();
    press(doc, {{StandardCurve, 1}});
    press(doc, {{StartingChicane, 0}, {StartingChicane, 1}});
    selectOnly(doc.Circuit, 1, 3);
    // Only the curve's Mirror flips, from 1 to 0. Flipping the chicane halves as well would
    // exchange their sides.
    FlipOrientation(doc);
    EXPECT_EQ(doc.Circuit.Piece(1).Mirror, 0);
    EXPECT_EQ(doc.Circuit.Piece(2).Mirror, 0); // chicanes keep their side
    EXPECT_EQ(doc.Circuit.Piece(3).Mirror, 1);

    selectOnly(doc.Circuit, 2, 2);
    FixSelected(doc);
    EXPECT_EQ(doc.Circuit.Piece(1).Fixed, 0);
    EXPECT_EQ(doc.Circuit.Piece(2).Fixed, 1);
    FixSelected(doc);
    EXPECT_EQ(doc.Circuit.Piece(2).Fixed, 0);

    EXPECT_TRUE(SetTerrain(doc, 3));
    EXPECT_EQ(doc.Circuit.Piece(2).Terrain, 3);
    selectOnly(doc.Circuit, 0, 0);
    EXPECT_FALSE(SetTerrain(doc, 1));

    SwitchTemplate(doc);
    EXPECT_EQ(doc.Circuit.ShowTemplate, 1);

    doc.Circuit.Icons[0] = {1, 100, 100, 0};
    const CircuitBounds before = doc.Circuit.GetBounds();
    CentreCircuit(doc);
    const CircuitBounds after = doc.Circuit.GetBounds();
    // Centred means equal margins, Left = WorkWidth - Right, so the two edges add up to the width.
    // In a width of 3000, edges at 1000 and 2000 would do.
    EXPECT_NEAR(after.Left + after.Right, doc.WorkWidth, 1);
    EXPECT_NEAR(after.Top + after.Bottom, doc.WorkHeight, 1);
    // The icon started at X 100 and has to move as far as the circuit, or it would lose its place
    // beside the track.
    EXPECT_NEAR(doc.Circuit.Icons[0].X - 100, after.Left - before.Left, 1);
}
