/*
 * Checks the values the window derives from a circuit when it refreshes: minimum zoom, start point
 * of an empty drawing, status texts, untitled names and tool button states. The helpers build a
 * laid-out row of straights, select one piece and read one button's decision. The tool tests
 * change the circuit first and then call ComputeToolStates again, because the returned map is a
 * snapshot that does not follow later edits.
 */
#include "model/refresh_logic.h"

#include <gtest/gtest.h>

#include <limits>

#include "model/circuit.h"
#include "model/lanes.h"
#include "texts/text_table.h"

namespace {

TCircuit straights(int n, std::uint8_t brand = BrandNinco) {
    TCircuit c(1600, 1000);
    for (int i = 0; i < n; ++i)
        c.AppendPiece(StandardStraight, 0, brand);
    c.Relayout(0);
    return c;
}

// Sets the flags on the pieces and the SelFirst/SelLast range together, so the two records of the
// selection agree. Other marks, such as ReplaceMark, are left as they were.
void select(TCircuit& c, int i) {
    for (int k = 1; k <= c.Count(); ++k)
        c.Piece(k).Selected = k == i;
    c.SelFirst = c.SelLast = i;
}

// A button can be enabled, disabled or undecided. An undecided one fails the test here and then
// reads as false, so EXPECT_FALSE(enabled(...)) cannot pass merely because a name is absent from
// the map.
bool enabled(const ToolStates& s, const char* name) {
    const auto it = s.find(name);
    EXPECT_TRUE(it != s.end() && it->second.enabled.has_value()) << name << " not decided";
    return it != s.end() && it->second.enabled.value_or(false);
}

const char* const kPlainInserts[] = {"ToolButton24", "ToolButton25", "ToolButton26",
                                     "ToolButton27", "ToolButton29", "ToolButton30",
                                     "ToolButton31", "ToolButton32", "ToolButton22"};
const char* const kChicanes[] = {"ToolButton28", "ToolButton45", "ToolButton46"};

} // namespace

TEST(MinZoom, FollowsTheWorkArea) {
    struct Case {
        int w, h, zoom;
    };
    // Zoom 3 is the floor, even for an empty area. Width and height count separately: 12000 x 8000
    // manages with 5, as 8000 x 8000 does, but a height of 12000 needs 6 at width 10000 and 7 at
    // width 12000.
    const Case cases[] = {{0, 0, 3},        {1000, 1000, 3},   {3000, 2000, 3},
                          {4000, 4000, 3},  {6000, 6000, 4},   {8000, 8000, 5},
                          {12000, 8000, 5}, {12000, 12000, 7}, {10000, 12000, 6}};
    for (const Case& c : cases)
        EXPECT_EQ(ComputeMinZoom(c.w, c.h), c.zoom) << c.w << " x " << c.h;
}

TEST(EmptyStart, GridPointAtOrBeforeTheVisibleCentre) {
    TCircuit c;
    // Zoom is the divisor from circuit units to pixels, so 3000 x 2000 becomes 600 x 400 px. Its
    // centre is (1500, 1000), and the default grid of 200 pulls that back to (1400, 1000).
    c.Zoom = 5;
    // The whole 600 x 400 px drawing is visible.
    EXPECT_EQ(EmptyStartPoint(c, 3000, 2000, QSize(900, 700), QPoint()), QPoint(1400, 1000));
    // Only part of it, scrolled: centre (150 + 100) * 5 = 1250 -> 1200.
    EXPECT_EQ(EmptyStartPoint(c, 3000, 2000, QSize(300, 700), QPoint(100, 0)), QPoint(1200, 1000));
    // 1500 and 1000 are both multiples of 250, so the centre itself is the grid point.
    c.GridSize = 250;
    EXPECT_EQ(EmptyStartPoint(c, 3000, 2000, QSize(900, 700), QPoint()), QPoint(1500, 1000));
    // A grid of 0 never divides.
    c.GridSize = 0;
    // The result equals that of the default grid of 200, so a zero grid size falls back to that
    // step.
    EXPECT_EQ(EmptyStartPoint(c, 3000, 2000, QSize(900, 700), QPoint()), QPoint(1400, 1000));
}

TEST(StatusTexts, EmptyAndOnePieceCircuits) {
    TCircuit empty;
    EXPECT_EQ(CircuitSizeText(empty), QStringLiteral("0 x 0 cm"));
    EXPECT_EQ(LaneLengthsText(empty), QStringLiteral("0 + 0 cm"));
    empty.LaneFactor = 2;
    // Every further lane is followed by one blank, so inner ones get two.
    EXPECT_EQ(LaneLengthsText(empty), QStringLiteral("0 + 0  + 0  + 0 cm"));
    // Single racing shows one total, even though the lane factor of 2 still stands for four lanes.
    empty.SingleRacing = 1;
    EXPECT_EQ(LaneLengthsText(empty), QStringLiteral("0 cm"));

    // One NINCO straight measures 400 x 180 mm, and the texts give centimetres.
    const TCircuit one = straights(1);
    EXPECT_EQ(CircuitSizeText(one), QStringLiteral("40 x 18 cm"));
    EXPECT_EQ(LaneLengthsText(one), QStringLiteral("40 + 40 cm"));
}

// A damaged file can place the drawing at the far end of the number range
// with a border rounding to the origin: the size is still a plain number.
TEST(StatusTexts, SizeOfABoundsSpanningTheWholeRange) {
    // The right edge rounds to 0 because -1e300 / 1e301 is only -0.1 pixel, while the left edge is
    // held at the smallest int. The width is then 2147483648, one more than an int can hold, so
    // the subtraction needs a wider type. Divided by 10 and rounded it gives 214748365.
    TCircuit c(0, 0);
    c.StartX = -1e300;
    c.Zoom = 1e301;
    c.DefaultOuterBorder = 1;
    c.AppendPiece(StandardCurve, 0, BrandNinco);
    c.Relayout(0);
    ASSERT_EQ(c.Bounds.Left, std::numeric_limits<int>::min());
    ASSERT_EQ(c.Bounds.Right, 0);
    EXPECT_TRUE(CircuitSizeText(c).startsWith(QStringLiteral("214748365 x ")))
        << CircuitSizeText(c).toStdString();
}

TEST(StatusTexts, LaneLengthsOfCurvesAndChangeovers) {
    TCircuit c(1600, 1000);
    c.AppendPiece(StandardCurve, 0, BrandNinco);
    c.Relayout(0);
    // The lanes run 45 mm inside each edge of the 180 mm track, at radii 286.5 and 376.5 mm. Times
    // the sweep of pi/4 that makes 225.0166 and 295.7024 mm.
    auto lanes = LaneLengths(c);
    EXPECT_NEAR(lanes[0], 225.0166, 1e-3);
    EXPECT_NEAR(lanes[1], 295.7024, 1e-3);
    // After a changeover the lanes of the pair swap their curve lengths.
    TCircuit s(1600, 1000);
    s.AppendPiece(ChangeoverTrack, 0, BrandNinco);
    s.AppendPiece(StandardCurve, 0, BrandNinco);
    s.Relayout(0);
    lanes = LaneLengths(s);
    EXPECT_NEAR(lanes[0], 410.0 + 295.7024, 1e-3);
    EXPECT_NEAR(lanes[1], 410.0 + 225.0166, 1e-3);
    // Lengths are rounded only after conversion to centimetres: 705.70 mm gives 70.57 and shows
    // 71, 635.02 mm gives 63.502 and shows 64.
    EXPECT_EQ(LaneLengthsText(s), QStringLiteral("71 + 64 cm"));
}

TEST(UntitledNames, CounterInTheLanguage) {
    EXPECT_EQ(UntitledName(LangEnglish, 1), QStringLiteral("Untitled 1"));
    EXPECT_EQ(UntitledName(LangSpanish, 12), QString::fromUtf8("Sin T\u00edtulo 12"));
}

TEST(ToolEnabling, EmptyCircuit) {
    const TCircuit c;
    const ToolStates s = ComputeToolStates(c, TCircuit(), 3);
    for (const char* name :
         {"ToolButton24", "ToolButton27", "ToolButton32", "ToolButton22", "ToolButton21"})
        EXPECT_TRUE(enabled(s, name)) << name;
    for (const char* name :
         {"ToolButton34", "ToolButton28", "ToolButton45", "ToolButton46", "Close1", "ToolButton6",
          "ToolButton59", "SelectAll1", "CopyTrack1", "CutTrack1", "PasteTrack1", "ToolButton42"})
        EXPECT_FALSE(enabled(s, name)) << name;
    // The zoom buttons keep their state while the circuit is empty.
    EXPECT_EQ(s.count("ToolButton8"), 0u);
    // Counts the entry instead of calling enabled(), which would fail the test for a button that
    // is deliberately left out.
    EXPECT_EQ(s.count("ToolButton10"), 0u);
    EXPECT_EQ(s.at("ToolButton18").checked, std::optional<bool>(true));
}

TEST(ToolEnabling, At285And300Pieces) {
    TCircuit c = straights(285);
    select(c, 285);
    ToolStates s = ComputeToolStates(c, TCircuit(), 3);
    for (const char* name : kPlainInserts)
        EXPECT_TRUE(enabled(s, name)) << name;
    EXPECT_TRUE(enabled(s, "ToolButton34"));
    EXPECT_FALSE(enabled(s, "ToolButton28")); // NINCO piece selected
    EXPECT_FALSE(enabled(s, "ToolButton59")) << "single racing needs room for its loops";
    EXPECT_TRUE(enabled(s, "Close1"));

    // Single racing is the tighter limit: 284 pieces still allow it and 285 do not, while the
    // plain inserts stay available at 285 and are off at 300.
    TCircuit room = straights(284);
    EXPECT_TRUE(enabled(ComputeToolStates(room, TCircuit(), 3), "ToolButton59"));

    TCircuit full = straights(300);
    // A piece is selected so that the buttons are off because of the count and not for want of a
    // selection.
    select(full, 1);
    s = ComputeToolStates(full, full, 3);
    for (const char* name : kPlainInserts)
        EXPECT_FALSE(enabled(s, name)) << name;
    for (const char* name : kChicanes)
        EXPECT_FALSE(enabled(s, name)) << name;
    EXPECT_FALSE(enabled(s, "ToolButton34"));
    EXPECT_FALSE(enabled(s, "ToolButton21"));
    // Pasting stays enabled at 300 pieces, unlike the insert buttons.
    EXPECT_TRUE(enabled(s, "PasteTrack1"));
    EXPECT_TRUE(enabled(s, "SelectAll1"));
}

TEST(ToolEnabling, ChicaneRules) {
    // SCX: straight, chicane start, chicane straight.
    TCircuit c(1600, 1000);
    c.DefaultBrand = BrandScx;
    c.AppendPiece(StandardStraight, 0, BrandScx);
    c.AppendPiece(StartingChicane, 0, BrandScx);
    c.AppendPiece(StraightChicane, 0, BrandScx);
    c.Relayout(0);

    ToolStates s = ComputeToolStates(c, TCircuit(), 3);
    for (const char* name : kChicanes)
        EXPECT_FALSE(enabled(s, name)) << "nothing selected: " << name;

    // After an ordinary straight a chicane can be started with ToolButton28 but not continued, so
    // ToolButton45 stays off.
    select(c, 1);
    s = ComputeToolStates(c, TCircuit(), 3);
    EXPECT_TRUE(enabled(s, "ToolButton28"));
    EXPECT_FALSE(enabled(s, "ToolButton45"));

    // The first of two chicane pieces: only the chicane tools and the
    // changeover remain.
    select(c, 2);
    s = ComputeToolStates(c, TCircuit(), 3);
    EXPECT_FALSE(enabled(s, "ToolButton28"));
    EXPECT_TRUE(enabled(s, "ToolButton45"));
    EXPECT_TRUE(enabled(s, "ToolButton46"));
    EXPECT_TRUE(enabled(s, "ToolButton27"));
    for (const char* name :
         {"ToolButton24", "ToolButton25", "ToolButton26", "ToolButton29", "ToolButton30",
          "ToolButton31", "ToolButton32", "ToolButton34", "ToolButton22"})
        EXPECT_FALSE(enabled(s, name)) << name;

    // The second (last) one lets a new chicane start.
    select(c, 3);
    s = ComputeToolStates(c, TCircuit(), 3);
    EXPECT_TRUE(enabled(s, "ToolButton28"));
    EXPECT_FALSE(enabled(s, "ToolButton45"));

    // A piece marked for replacement takes no chicane.
    select(c, 1);
    // Piece 1 allowed ToolButton28 earlier in this test, so the mark alone accounts for the
    // change.
    c.Piece(1).ReplaceMark = 1;
    s = ComputeToolStates(c, TCircuit(), 3);
    for (const char* name : kChicanes)
        EXPECT_FALSE(enabled(s, name)) << name;
}

TEST(ToolEnabling, LaneFactorZoomAndSwitches) {
    TCircuit c = straights(2);
    c.LaneFactor = 3;
    c.Zoom = 20;
    c.ShowColourCode = 1;
    c.ShowGrid = 0;
    c.TemplateFile = QStringLiteral("plan.bmp");
    c.ShowTemplate = 1;
    // The last argument equals the circuit's zoom of 20, and both zoom buttons are expected to be
    // off.
    const ToolStates s = ComputeToolStates(c, TCircuit(), 20);
    EXPECT_FALSE(enabled(s, "ToolButton32"));
    EXPECT_FALSE(enabled(s, "ToolButton34"));
    EXPECT_FALSE(enabled(s, "ToolButton31"));
    EXPECT_TRUE(enabled(s, "ToolButton30"));
    EXPECT_FALSE(enabled(s, "ToolButton8"));
    EXPECT_FALSE(enabled(s, "ToolButton10"));
    EXPECT_FALSE(enabled(s, "ToolButton59"));
    EXPECT_EQ(s.at("ToolButton5").checked, std::optional<bool>(true));
    EXPECT_EQ(s.at("ToolButton18").checked, std::optional<bool>(false));
    // The button is off for a default circuit, as EmptyCircuit shows. Here a template file is
    // named, and the pressed state goes with ShowTemplate.
    EXPECT_TRUE(enabled(s, "ToolButton42"));
    EXPECT_EQ(s.at("ToolButton42").checked, std::optional<bool>(true));
    // The grid and colour-code switches are only pressed, never disabled.
    EXPECT_FALSE(s.at("ToolButton5").enabled.has_value());
}
