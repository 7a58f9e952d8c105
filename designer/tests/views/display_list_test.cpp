/*
 * Checks how a display list is built from tracks, ordered by height and searched for the section
 * under a point, and how the application's redraw calls treat the current view. The list tests
 * share app->DisplayList, so each one clears it before adding a track or the design. Adding comes
 * first, then sorting, then hit testing, because the sort settles which of several overlapping
 * sections counts as drawn last. The last two tests bypass the list and redraw onto a canvas of
 * their own.
 */
#include "views_fixture.h"

#include "common/canvas.h"
#include "testsupport/plain_exchange_sort.h"

#include <random>

namespace {

class DisplayListTest : public ViewsTest {
protected:
    // With scale 2 and origin 100,100, a design point lands at 100 plus twice its coordinate, so a
    // 30 unit straight covers 60 pixels.
    P_RENDER render() {
        P_RENDER R;
        R.Scale = 2;
        R.OriginX = 100;
        R.OriginY = 100;
        R.Colour = clBlack;
        R.HighlightColour = clBlue;
        return R;
    }
};

} // namespace

TEST_F(DisplayListTest, TrackIsChainedFromItsStartWithSelectionColours) {
    T_TRACK* t = design().NewTrack();
    for (int i = 0; i < 3; ++i)
        append(t, "S30");
    P_RENDER R = render();
    R.SelectedTrack = t;
    // The selection range includes both ends, so equal indices select one section, here the middle
    // one.
    R.SelectFirst = R.SelectLast = 1;
    T_DISPLAYLIST& list = app->DisplayList;
    list.Clear();
    list.AddTrack(R, *t);
    ASSERT_EQ(list.Count, 3);
    EXPECT_FLOAT_EQ(list.Items[0].X, 100);
    EXPECT_FLOAT_EQ(list.Items[0].Y, 100);
    // One straight further on: 100 + 30 * 2 = 160, then 220 for the next.
    EXPECT_FLOAT_EQ(list.Items[1].Y, 160);
    EXPECT_FLOAT_EQ(list.Items[2].Y, 220);
    EXPECT_EQ(list.Items[0].Colour, clBlack);
    EXPECT_EQ(list.Items[1].Colour, clBlue);
    EXPECT_EQ(list.Items[2].Section, &t->Sections[2]);
}

TEST_F(DisplayListTest, DesignAddsTracksInSlotOrderAndSortsLikeTheExchangeSort) {
    T_TRACK* a = design().NewTrack();
    T_TRACK* b = design().NewTrack();
    T_SECTION* first = append(a, "S30", 1);
    T_SECTION* second = append(a, "S30", 1);
    T_SECTION* low = append(b, "S30", 0);
    b->X = 200;
    P_RENDER R = render();
    T_DISPLAYLIST& list = app->DisplayList;
    list.Clear();
    list.AddDesign(R, design());
    ASSERT_EQ(list.Count, 3);
    list.SortByHeight();
    EXPECT_EQ(list.Items[0].Section, low);
    // Equal heights do not keep their slot order. From heights 1, 1, 0 the exchange sort swaps the
    // first item with the last, giving low, second, first; a stable sort would fail here.
    EXPECT_EQ(list.Items[1].Section, second);
    EXPECT_EQ(list.Items[2].Section, first);
}

// One list sorted again and again, with the heights changed in between, back
// to earlier ones, or kept while the sections change: each time the order of
// the plain exchange sort.
TEST_F(DisplayListTest, EverySortFollowsThePresentHeights) {
    T_TRACK* a = design().NewTrack();
    T_TRACK* b = design().NewTrack();
    for (int i = 0; i < 40; ++i)
        append(i % 3 ? a : b, "S30");
    // The fixed seed gives the same heights on every run.
    std::mt19937 random(5);
    auto randomHeights = [&] {
        std::vector<std::int8_t> h(40);
        // Just four heights over 40 sections make many ties, where the order depends on the
        // sorting method.
        for (auto& v : h)
            v = std::int8_t(random() % 4);
        return h;
    };
    const std::vector<std::int8_t> first = randomHeights();
    const std::vector<std::int8_t> second = randomHeights();
    P_RENDER R = render();
    T_DISPLAYLIST& list = app->DisplayList;
    // The same heights on the other track's sections last: other sections
    // stand where the last order put the earlier ones.
    for (int pass = 0; pass < 4; ++pass) {
        SCOPED_TRACE(pass);
        const std::vector<std::int8_t>& heights = pass == 1 ? second : first;
        if (pass == 3)
            std::swap(design().Tracks[0], design().Tracks[1]);
        list.Clear();
        list.AddDesign(R, design());
        ASSERT_EQ(list.Count, 40);
        std::vector<const T_SECTION*> unsorted;
        for (int i = 0; i < list.Count; ++i) {
            // Heights go by list position, not by section, and are set after the list is built, so
            // the sort has to use the sections' present values.
            const_cast<T_SECTION*>(list.Items[i].Section)->Height = heights[size_t(i)];
            unsorted.push_back(list.Items[i].Section);
        }
        list.SortByHeight();
        // order[i] is the unsorted position of the item that belongs at place i.
        const std::vector<int> order = plainExchangeSort(heights);
        for (int i = 0; i < list.Count; ++i)
            ASSERT_EQ(list.Items[i].Section, unsorted[size_t(order[size_t(i)])]) << i;
    }
}

TEST_F(DisplayListTest, HitFindsTheSectionDrawnLast) {
    T_TRACK* a = design().NewTrack();
    T_TRACK* b = design().NewTrack();
    T_SECTION* under = append(a, "S30", 0);
    T_SECTION* over = append(b, "S30", 2);
    P_RENDER R = render();
    T_DISPLAYLIST& list = app->DisplayList;
    list.Clear();
    list.AddDesign(R, design());
    list.SortByHeight();
    // Both tracks start at the origin, so this point, halfway along the 60 pixels, lies on both
    // sections.
    const T_DISPLAYITEM* hit = list.HitTest(R, 110, 130);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Section, over);
    b->X = 300; // move the upper one away
    // Items hold positions worked out when they were added, so a moved track shows up after a
    // rebuild.
    list.Clear();
    list.AddDesign(R, design());
    list.SortByHeight();
    hit = list.HitTest(R, 110, 130);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Section, under);
    EXPECT_EQ(list.HitTest(R, 5, 5), nullptr);
}

TEST_F(DisplayListTest, NoRedrawWithoutACurrentView) {
    TCanvas canvas(100, 100);
    app->DesignView.Canvas = &canvas;
    app->CurrentPanel = nullptr;
    app->RedrawActivePanel();
    app->DrawActivePanel();
    canvas.flush();
    for (int y = 0; y < 100; y += 7)
        for (int x = 0; x < 100; x += 7)
            ASSERT_EQ(canvas.pixel(x, y), clWhite);
}

TEST_F(DisplayListTest, OutlineRedrawLeavesTheViewFilled) {
    TCanvas canvas(200, 200);
    C_PLANDOR& v = app->DesignView;
    v.Canvas = &canvas;
    v.SetClientSize(200, 200);
    v.Filled = true;
    v.ShowPartCodes = true;
    app->CurrentPanel = &v;
    app->RedrawActivePanelOutline();
    EXPECT_TRUE(v.Render.Filled);
    // The outline redraw changes the render settings, not the view's own ShowPartCodes, which the
    // next full redraw copies back.
    EXPECT_FALSE(v.Render.ShowPartCodes);
    app->RedrawActivePanel();
    EXPECT_TRUE(v.Render.ShowPartCodes);
    EXPECT_EQ(v.Render.Scale, v.Zoom);
}
