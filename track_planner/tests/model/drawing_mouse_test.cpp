#include "model/drawing_mouse.h"

#include <gtest/gtest.h>

#include "circuit_test_support.h"
#include "model/planner_document.h"
#include "model/rounding.h"

namespace {

PlannerDocument chain(std::initializer_list<int> types) {
    PlannerDocument doc;
    doc.NewCircuits();
    doc.Circuit = TCircuit(400, 1000, doc.WorkWidth, doc.WorkHeight);
    doc.Circuit.DefaultBrand = BrandScx; // chicanes are SCX pieces
    buildChain(doc.Circuit, types, 1);
    doc.Circuit.Relayout(0);
    selectOnly(doc.Circuit, 0, 0);
    for (int i = 1; i <= doc.Circuit.Count(); ++i)
        doc.Circuit.Piece(i).ReplaceMark = 0;
    return doc;
}

// The pixel in the middle of piece i (the mean of its outline).
QPoint pixelOf(const TCircuit& c, int i) {
    const TTrack& p = c.Piece(i);
    QPointF sum;
    for (int k = 1; k <= OutlinePointCount; ++k)
        sum += p.WorldPoints[k];
    const QPointF mid = sum / OutlinePointCount;
    return QPoint(rnd(mid.x() / c.Zoom), rnd(mid.y() / c.Zoom));
}

struct Range {
    int first, last;
    bool operator==(const Range&) const = default;
};

Range rangeOf(const TCircuit& c) {
    return {c.SelFirst, c.SelLast};
}

} // namespace

TEST(DrawingMouse, ClickSelectsThenMarksThenReversesKeepingThePiece) {
    PlannerDocument doc = chain({StandardStraight, HalfStraight, QuarterStraight});
    DrawingMouse mouse;
    TCircuit& c = doc.Circuit;
    const QPoint half = pixelOf(c, 2);
    PressResult r = mouse.Press(doc, MouseButton::Left, false, half);
    EXPECT_EQ(rangeOf(c), (Range{2, 2}));
    EXPECT_EQ(c.Piece(2).ReplaceMark, 0);
    EXPECT_EQ(r.outerBorderDown, false);
    EXPECT_FALSE(r.status); // a piece is selected: no position

    mouse.Press(doc, MouseButton::Left, false, half);
    EXPECT_EQ(c.Piece(2).ReplaceMark, 1);

    c.Modified = 0;
    mouse.Press(doc, MouseButton::Left, false, half);
    EXPECT_EQ(c.Piece(2).ReplaceMark, 0);
    // Reversed: the half straight is still piece 2 of 3, the quarter first.
    EXPECT_EQ(c.Piece(1).TrackType, QuarterStraight);
    EXPECT_EQ(rangeOf(c), (Range{2, 2}));
    EXPECT_EQ(c.Piece(2).Selected, 1);
    EXPECT_EQ(c.Modified, 0);

    // A miss clears the selection and shows where the pointer is.
    r = mouse.Press(doc, MouseButton::Left, false, QPoint(5, 8));
    EXPECT_EQ(rangeOf(c), (Range{0, 0}));
    EXPECT_EQ(r.status, QStringLiteral("x = 2 cm; y = 4 cm"));
}

TEST(DrawingMouse, ASelectedChicaneReversesAtOnceAndHalvesSwap) {
    PlannerDocument doc = chain({StandardStraight, StraightChicane, StandardStraight});
    doc.Circuit.Piece(3).OuterHalfA = 1;
    doc.Circuit.Relayout(0);
    DrawingMouse mouse;
    const QPoint chicane = pixelOf(doc.Circuit, 2);
    mouse.Press(doc, MouseButton::Left, false, chicane);
    mouse.Press(doc, MouseButton::Left, false, chicane);
    EXPECT_EQ(doc.Circuit.Piece(2).ReplaceMark, 0);
    EXPECT_EQ(doc.Circuit.Piece(1).OuterHalfB, 1); // the former piece 3
    EXPECT_EQ(doc.Circuit.Piece(1).OuterHalfA, 0);
}

TEST(DrawingMouse, ShiftRangesGrowShrinkAndKeepChicanePairsWhole) {
    PlannerDocument doc = chain({StandardStraight, StandardStraight, StartingChicane,
                                 StartingChicane, StandardStraight, StandardStraight});
    DrawingMouse mouse;
    TCircuit& c = doc.Circuit;
    auto shiftClick = [&](int piece) {
        mouse.Press(doc, MouseButton::Left, true, pixelOf(c, piece));
        return rangeOf(c);
    };
    // Nothing selected: the range starts with the clicked piece.
    EXPECT_EQ(shiftClick(1), (Range{1, 1}));
    EXPECT_EQ(shiftClick(2), (Range{1, 2}));
    // A range ending inside the chicane pair takes in its partner.
    EXPECT_EQ(shiftClick(3), (Range{1, 4}));
    EXPECT_EQ(shiftClick(6), (Range{1, 6}));
    EXPECT_EQ(shiftClick(1), (Range{2, 6})); // the first piece leaves
    EXPECT_EQ(shiftClick(6), (Range{2, 5})); // the last piece leaves
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(c.Piece(i).Selected, i >= 2 && i <= 5) << i;
    // Shrinking to one chicane half grows back to the pair.
    mouse.Press(doc, MouseButton::Left, false, pixelOf(c, 4));
    EXPECT_EQ(shiftClick(5), (Range{3, 5}));
    // The only selected piece clicked again: no range at all.
    mouse.Press(doc, MouseButton::Left, false, pixelOf(c, 1));
    EXPECT_EQ(shiftClick(1), (Range{0, 0}));
    EXPECT_EQ(c.FirstSelected(), 0);
}

TEST(DrawingMouse, IconsPlaceUpToFortyAndDragWithinTheArea) {
    PlannerDocument doc = chain({StandardStraight});
    DrawingMouse mouse;
    TCircuit& c = doc.Circuit;
    mouse.IconKind = 3;
    for (int i = 0; i < MaxIcons; ++i) {
        mouse.IconMode = true;
        mouse.Press(doc, MouseButton::Left, false, QPoint(100 + i, 50));
    }
    EXPECT_EQ(c.Icons[0].Kind, 3);
    EXPECT_EQ(c.Icons[0].X, (100 - 16) * c.Zoom);
    EXPECT_EQ(c.Icons[39].X, (139 - 16) * c.Zoom);
    // A 41st finds no slot: nothing changes but the undo copy.
    const auto before = c.Icons;
    mouse.IconMode = true;
    c.Modified = 0;
    mouse.Press(doc, MouseButton::Left, false, QPoint(500, 300));
    for (int i = 0; i < MaxIcons; ++i)
        EXPECT_EQ(c.Icons[size_t(i)].X, before[size_t(i)].X);

    // The topmost icon under the pointer (the highest slot) is picked.
    mouse.Reset();
    PressResult r = mouse.Press(doc, MouseButton::Left, false, QPoint(130, 40));
    EXPECT_TRUE(r.startDrag);
    EXPECT_EQ(mouse.DraggedIcon, 40);
    EXPECT_EQ(c.Icons[39].Selected, 1);
    EXPECT_FALSE(mouse.DragIconTo(doc, QPoint(130, 40)));
    EXPECT_TRUE(mouse.DragIconTo(doc, QPoint(140, 45)));
    EXPECT_EQ(c.Icons[39].X, (123 + 10) * c.Zoom);
    // Past the right and bottom edges it stops just inside; past the left at 0.
    mouse.DragIconTo(doc, QPoint(5000, 5000));
    EXPECT_EQ(c.Icons[39].X, doc.WorkWidth - 32 * c.Zoom);
    EXPECT_EQ(c.Icons[39].Y, doc.WorkHeight - 32 * c.Zoom);
    mouse.DragIconTo(doc, QPoint(-9000, -9000));
    EXPECT_EQ(c.Icons[39].X, 0);
    EXPECT_EQ(c.Icons[39].Y, 0);
}

TEST(DrawingMouse, RightDragMeasuresIgnoringOnePixelJitter) {
    PlannerDocument doc = chain({StandardStraight});
    doc.Language = LangEnglish;
    DrawingMouse mouse;
    const PressResult r = mouse.Press(doc, MouseButton::Right, false, QPoint(10, 10));
    EXPECT_TRUE(mouse.Measuring);
    EXPECT_TRUE(r.startDrag);
    EXPECT_FALSE(r.refresh);
    EXPECT_EQ(mouse.MeasureTo(doc, QPoint(11, 9)), std::nullopt);
    EXPECT_EQ(mouse.MeasureTo(doc, QPoint(40, 50)), QStringLiteral("Distance: 25 cm"));
    EXPECT_EQ(mouse.MeasureEndX, 40);
    mouse.Reset();
    EXPECT_FALSE(mouse.Measuring);
}

TEST(DrawingMouse, CornerHandleResizesWithinTheLimits) {
    PlannerDocument doc = chain({StandardStraight});
    DrawingMouse mouse;
    const QSize drawing(600, 400); // 3000 x 2000 at zoom 5
    mouse.HandlePress(QPoint(2, 2));
    EXPECT_TRUE(mouse.ResizingArea);
    EXPECT_EQ(mouse.HandleOutline(doc, QPoint(102, -498), drawing), QSize(700, 200));
    EXPECT_EQ(mouse.HandleOutline(doc, QPoint(9000, 9000), drawing), QSize(2400, 2400));
    mouse.HandleRelease(doc, QPoint(102, 9000));
    EXPECT_FALSE(mouse.ResizingArea);
    EXPECT_EQ(doc.WorkWidth, 3500);
    EXPECT_EQ(doc.WorkHeight, MaxWorkSize);
    EXPECT_EQ(doc.UndoCircuit.Count(), 1);
    mouse.HandlePress(QPoint(0, 0));
    mouse.HandleRelease(doc, QPoint(-9000, 0));
    EXPECT_EQ(doc.WorkWidth, MinWorkSize);
}
