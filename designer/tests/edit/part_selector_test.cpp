/*
 * Drives the part selector column together with the design canvas beside it. Painting fills the
 * selector's display list, a mouse move over the column picks the entry under the pointer, and a
 * double click or a drag then uses that entry, so the tests keep to this order. A drag starts with
 * selector events and goes on with design canvas events. Pictures of both canvases are compared
 * before and after to show that highlights, previews and ghosts leave no trace.
 */
#include "edit_fixture.h"

#include "model/capacity_messages.h"
#include "model/l_brand.h"
#include "model/views/canvas_control.h"

namespace {

// The selector column 150 x 600 beside the design view. The test brand
// shows S30 alone at x 50 (rows from y 5) and the curve C90 twice.
class SelectorTest : public EditTest {
protected:
    void SetUp() override {
        EditTest::SetUp();
        PartSelector& s = edit->Selector;
        s.Canvas = &column;
        s.Width = 150;
        s.Height = 600;
        // Turns on the colouring by stock; with it off, entries are black whatever the stock.
        view().OutOfStock = true;
    }
    // A brand of the given parts, each a copy of a test part.
    L_BRAND* brandOf(std::initializer_list<const char*> codes) {
        L_BRAND* b = app->Library.AddBrand();
        b->Code = "MIX";
        b->PartSelectorZoom = 1;
        // The parts are copied by value, so a test may spoil one, such as by a zero curve angle,
        // without touching the fixture's part.
        for (const char* code : codes)
            *b->AddPart() = *part(code);
        return b;
    }
    void paint() { edit->PaintPartSelector(); }
    // A selected one-straight track down from (300, 155), drawn.
    T_TRACK* selectedStraight() {
        T_TRACK* t = track(0, -45, {"S30"});
        view().SelectedTrack = t;
        view().SelectFirst = view().SelectLast = 0;
        redraw();
        return t;
    }
    // Copies the image so that later drawing cannot change the picture kept for comparison.
    static QImage shot(TCanvas& c) {
        c.flush();
        return c.image()->copy();
    }
    void hover(int x, int y) { edit->PartSelectorMouseMove(at(x, y, mbLeft, 0)); }
    // Drags the S30 entry from the selector onto the design canvas.
    void dragPartTo(int x, int y) {
        paint();
        // The hover must come after the paint, which fills the list it searches, and before the
        // press, which takes the hovered entry.
        hover(55, 20);
        edit->PartSelectorMouseDown(at(55, 20, mbLeft, ssLeft));
        // Ten pixels across is past the host's threshold of 4, so the press becomes a drag.
        edit->PartSelectorMouseMove(at(65, 25, mbLeft, ssLeft));
        // A failure here leaves only this helper, not the test that called it.
        ASSERT_EQ(app->EditMode, EditMode::emDragPart);
        moveTo(x, y);
        release(x, y);
    }
    TCanvas column{150, 600};
};

} // namespace

TEST_F(SelectorTest, LayoutPairsStraightsAndShowsCurvesTwice) {
    design().ActiveBrand = brandOf({"C90", "S30", "S30", "S30", "C90"});
    paint();
    const T_DISPLAYLIST& list = edit->Selector.PartSelectorList;
    // Five parts give seven entries: each curve appears as a right and a left one (2 + 2), two
    // neighbouring straights share a row at x 25 and 80, and the third straight, followed by a
    // curve, stands alone at x 50.
    ASSERT_EQ(list.Count, 7);
    const float xs[] = {90, 10, 25, 80, 50, 90, 10};
    const int status[] = {SECTION_RIGHT, SECTION_LEFT, 0, 0, 0, SECTION_RIGHT, SECTION_LEFT};
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(list.Items[k].X, xs[k]) << k;
        EXPECT_EQ(list.Items[k].Section->Status, status[k]) << k;
    }
    EXPECT_EQ(list.Items[2].Y, list.Items[3].Y);
    EXPECT_LT(list.Items[0].Y, list.Items[2].Y);
    EXPECT_LT(list.Items[3].Y, list.Items[4].Y);
    EXPECT_EQ(PartSelector::ScrollMax(design().ActiveBrand), 4);
    // Scrolled to the fourth part, the layout starts there.
    edit->Selector.ScrollPosition = 3;
    paint();
    // From the fourth part on there remain one straight and one curve, hence 1 + 2 entries, and
    // the first row is back at the top.
    ASSERT_EQ(list.Count, 3);
    EXPECT_EQ(list.Items[0].X, 50);
    EXPECT_EQ(list.Items[0].Y, 5);
}

TEST_F(SelectorTest, PartWithoutABoxStillMovesTheNextRowDown) {
    L_BRAND* b = brandOf({"C90", "S30"});
    b->Parts[0].CurveAngle = 0; // measures to no box at all
    design().ActiveBrand = b;
    paint();
    const T_DISPLAYLIST& list = edit->Selector.PartSelectorList;
    // Entries 0 and 1 are the two hands of the curve; entry 2 is the straight below, which must
    // not land on top of them.
    ASSERT_EQ(list.Count, 3);
    EXPECT_GE(list.Items[2].Y, 5 + 3); // 5 plus a gap of 3 x 1.2
}

TEST_F(SelectorTest, ColoursFollowTheStockAndTheHintTellsWhatIsFree) {
    L_PARTDEF* s30 = part("S30");
    s30->Stock = 2;
    // Three sections in use, against which each stock below is measured: 2 is too few and yellow,
    // 3 is just used up and black, 5 leaves some free and is gray.
    T_TRACK* t = track(0, 0, {"S30", "S30", "S30"});
    (void)t;
    paint();
    EXPECT_EQ(edit->Selector.PartSelectorList.Items[0].Colour, clYellow);
    s30->Stock = 3;
    paint();
    EXPECT_EQ(edit->Selector.PartSelectorList.Items[0].Colour, clBlack);
    s30->Stock = 5;
    paint();
    EXPECT_EQ(edit->Selector.PartSelectorList.Items[0].Colour, clGray);
    view().OutOfStock = false;
    paint();
    EXPECT_EQ(edit->Selector.PartSelectorList.Items[0].Colour, clBlack);
    s30->Stock = 1;
    hover(55, 20);
    // Stock 1 less 3 in use gives -2; the number may go negative and is shown although the stock
    // colours are off.
    EXPECT_EQ(host.SelectorHint, "S30 - Straight 30 - Free: -2");
    hover(140, 590);
    EXPECT_EQ(host.SelectorHint, "");
}

TEST_F(SelectorTest, DoubleClickAddsAtTheNearerEnd) {
    T_TRACK* t = track(0, -75, {"C90", "C90", "C90", "C90", "C90"});
    redraw();
    struct Case {
        int selected;
        bool front;
    };
    for (const Case c : {Case{0, true}, Case{4, false}}) {
        // The first pass left six sections; cutting the count back to 5 drops the last one, so
        // that section 4 is the end again in the second pass.
        design().Tracks[0].SectionCount = 5;
        view().SelectedTrack = t;
        view().SelectFirst = view().SelectLast = c.selected;
        const T_POSE start = t->StartPose(0);
        const int undo = view().UndoCount;
        paint();
        hover(55, 20);
        EXPECT_TRUE(edit->PartSelectorDblClick());
        ASSERT_EQ(t->SectionCount, 6) << c.selected;
        const int k = c.front ? 0 : 5;
        EXPECT_EQ(t->Sections[k].Part, part("S30"));
        EXPECT_EQ(view().SelectFirst, k);
        // Selecting section 0 adds in front, which makes the old first section number 1; its start
        // must not move, so the track's own start has to.
        EXPECT_EQ(view().UndoCount, undo + 1);
        // The old sections keep their place.
        const T_POSE old = t->StartPose(c.front ? 1 : 0);
        EXPECT_NEAR(old.X, start.X, 1e-3);
        EXPECT_NEAR(old.Y, start.Y, 1e-3);
    }
    T_TRACK* empty = track(100, 0, {});
    view().SelectedTrack = empty;
    view().SelectFirst = view().SelectLast = 0;
    // No new hover is needed, as the entry under the pointer is still the one from the loop. A
    // track without sections has no nearer end and simply gets its first one.
    EXPECT_TRUE(edit->PartSelectorDblClick());
    EXPECT_EQ(empty->SectionCount, 1);
    EXPECT_EQ(empty->Sections[0].Part, part("S30"));
}

TEST_F(SelectorTest, DropsBeforeAfterAndOver) {
    // Three straights with inner borders down from (300, 155).
    T_TRACK* t = track(0, -45, {"S30", "S30", "S30"});
    for (int i = 0; i < 3; ++i)
        t->Sections[i].Status = SECTION_INNERBORDER;
    struct Case {
        int y;
        bool overwrite;
        int count;
        int index;
    };
    // The cases build on each other. Sections are 30 pixels long, at first from row 155 to 245, so
    // 160 is in the upper half of section 0. The new section in front takes rows 125 to 155; 240
    // is then in the lower half of section 3, and the append makes five. Row 200 now lies in
    // section 2, at 185 to 215.
    const Case cases[] = {
        {160, false, 4, 0}, // first half of section 0: in front
        {240, false, 5, 4}, // second half of the last: appended
        {200, true, 5, 2},  // over: replaced, the count stays
    };
    for (const Case& c : cases) {
        redraw();
        host.Overwrite = c.overwrite;
        const T_POSE oldStart = t->StartPose(0);
        const int undo = view().UndoCount;
        // Cleared so that the change mark found afterwards can only come from this drop.
        design().SetChanged(false);
        // Marks the slot the new section will take, even one past the current count, to prove that
        // the drop resets the height and does not inherit what was there.
        t->Sections[c.index].Height = 5;
        view().SelectedTrack = nullptr;
        const int updates = host.ToolButtonUpdates;
        dragPartTo(305, c.y);
        EXPECT_EQ(app->EditMode, EditMode::emSelect);
        ASSERT_EQ(t->SectionCount, c.count) << c.y;
        EXPECT_EQ(t->Sections[c.index].Part, part("S30")) << c.y;
        EXPECT_EQ(t->Sections[c.index].Height, 0);
        EXPECT_EQ(t->Sections[c.index].Status, 0); // the ghost's own status
        EXPECT_EQ(view().SelectedTrack, t);
        EXPECT_GT(host.ToolButtonUpdates, updates); // the track tools follow
        EXPECT_EQ(view().SelectFirst, c.index);
        EXPECT_EQ(view().UndoCount, undo + 1);
        EXPECT_TRUE(design().IsChanged());
        if (c.index == 0) { // the old sections stay in place
            EXPECT_NEAR(t->StartPose(1).X, oldStart.X, 1e-3);
            EXPECT_NEAR(t->StartPose(1).Y, oldStart.Y, 1e-3);
        }
    }
}

TEST_F(SelectorTest, DropOnAFullTrackIsRefusedAndReleaseOverTheSelectorAddsNothing) {
    T_TRACK* t = track(0, -45, {"S30", "S30", "S30"});
    redraw();
    edit->PartSelectorMouseDown(at(55, 20, mbLeft, ssLeft));
    paint();
    hover(55, 20);
    edit->PartSelectorMouseDown(at(55, 20, mbLeft, ssLeft));
    edit->PartSelectorMouseMove(at(65, 25, mbLeft, ssLeft));
    ASSERT_EQ(app->EditMode, EditMode::emDragPart);
    // Released over the column, the part has no target: the drag ends in select mode and the track
    // keeps its three sections.
    EXPECT_TRUE(edit->PartSelectorMouseUp(at(65, 25)));
    EXPECT_EQ(app->EditMode, EditMode::emSelect);
    EXPECT_EQ(t->SectionCount, 3);

    // Filled to the very limit, so even a single further section must be refused.
    while (t->SectionCount < T_TRACK::MaxSections)
        append(t, "S30");
    redraw();
    dragPartTo(305, 160);
    EXPECT_EQ(messages, QStringList{TrackSectionsFullMessage()});
    EXPECT_EQ(t->SectionCount, T_TRACK::MaxSections);
    // The target drawn red while the part was over it is black again.
    const QImage after = shot(canvas);
    int red = 0;
    // Counts pure red pixels over the whole canvas, since the highlight could be left anywhere
    // along the target.
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            red += after.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_EQ(red, 0);
}

TEST_F(SelectorTest, HoverPreviewIsErasedByTheNextMove) {
    selectedStraight();
    const QImage before = shot(canvas);
    paint();
    hover(55, 20);
    EXPECT_TRUE(edit->State.PreviewShown);
    EXPECT_NE(shot(canvas), before);
    // A move with no button held, to an empty spot far from the track; it must restore the earlier
    // picture exactly.
    moveTo(500, 350, 0);
    EXPECT_FALSE(edit->State.PreviewShown);
    EXPECT_EQ(shot(canvas), before);
}

TEST_F(SelectorTest, PreviewWipedByARedrawIsNotDrawnBack) {
    selectedStraight();
    paint();
    hover(55, 20);
    ASSERT_TRUE(edit->State.PreviewShown);
    redraw(); // an option switched from the keyboard, say
    const QImage clean = shot(canvas);
    // The redraw has already taken the preview off the canvas, so this move may only forget it;
    // drawing anything to undo it would make the picture differ from the clean one.
    moveTo(500, 350, 0);
    EXPECT_FALSE(edit->State.PreviewShown);
    EXPECT_EQ(shot(canvas), clean);
}

TEST_F(SelectorTest, LeavingTheSelectorTakesAwayTheHighlightHintAndPreview) {
    selectedStraight();
    const QImage design = shot(canvas);
    paint();
    const QImage selector = shot(column);
    hover(55, 20);
    ASSERT_TRUE(edit->State.PreviewShown);
    ASSERT_FALSE(host.SelectorHint.isEmpty());
    edit->PartSelectorMouseLeave();
    EXPECT_FALSE(edit->State.PreviewShown);
    EXPECT_EQ(edit->State.HoverItem, nullptr);
    EXPECT_EQ(host.SelectorHint, "");
    EXPECT_EQ(shot(canvas), design);
    EXPECT_EQ(shot(column), selector);

    // A press that may become a drag keeps its entry.
    hover(55, 20);
    edit->PartSelectorMouseDown(at(55, 20, mbLeft, ssLeft));
    edit->PartSelectorMouseLeave();
    // The entry has to outlive the leave, because the drag that may follow on the design canvas
    // still needs to know which part was pressed.
    EXPECT_NE(edit->State.HoverItem, nullptr);
}

namespace {

// The design canvas's control, counting the times it is told to show what
// was drawn.
struct CountingControl : CanvasControl {
    explicit CountingControl(TCanvas& c) : Canvas(c) {}
    TCanvas* canvas() override { return &Canvas; }
    int clientWidth() const override { return Canvas.width(); }
    int clientHeight() const override { return Canvas.height(); }
    void changed() override { ++Changes; }
    TCanvas& Canvas;
    int Changes = 0;
};

} // namespace

TEST_F(SelectorTest, GhostCarriedBackOverTheSelectorIsGoneFromTheDesignCanvas) {
    CountingControl control(canvas);
    view().Control = &control;
    T_TRACK* t = track(0, -45, {"S30"});
    redraw();
    const QImage before = shot(canvas);
    paint();
    hover(55, 20);
    edit->PartSelectorMouseDown(at(55, 20, mbLeft, ssLeft));
    edit->PartSelectorMouseMove(at(65, 25, mbLeft, ssLeft));
    moveTo(500, 300);
    ASSERT_NE(shot(canvas), before); // the ghost is on the design canvas
    // Reset after the ghost is drawn, so that only the notice for its removal is counted.
    control.Changes = 0;
    edit->PartSelectorMouseMove(at(60, 100, mbLeft, ssLeft));
    EXPECT_EQ(shot(canvas), before);
    EXPECT_GT(control.Changes, 0); // and the screen is told so
    EXPECT_TRUE(edit->PartSelectorMouseUp(at(60, 100)));
    EXPECT_EQ(app->EditMode, EditMode::emSelect);
    EXPECT_EQ(t->SectionCount, 1);
    // The control is local to this test while the view belongs to the fixture, so the pointer is
    // taken back before the control goes out of scope.
    view().Control = nullptr;
}
