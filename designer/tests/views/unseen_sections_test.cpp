#include "views_fixture.h"

#include "common/canvas.h"

#include <cmath>
#include <random>
#include <tuple>

// Leaving out the sections beside the canvas changes no pixel: random
// designs drawn at random zooms and pans, filled and in outline, with and
// without the leaving out.
TEST_F(ViewsTest, DrawingOnlyTheSectionsInViewChangesNoPixel) {
    std::mt19937 random(2024);
    TCanvas canvas(320, 240);
    C_PLANDOR& view = showDesignOn(canvas);
    for (int round = 0; round < 12; ++round) {
        design().Clear();
        for (int t = 0; t < 3; ++t) {
            T_TRACK* track = design().NewTrack();
            track->X = float(int(random() % 400) - 200);
            track->Y = float(int(random() % 400) - 200);
            track->Angle = int(random() % 1440);
            for (int s = 0; s < 40; ++s)
                append(track, random() % 3 ? "C90" : "S30", int(random() % 3), int(random() % 16));
        }
        view.SelectedTrack = &design().Tracks[1];
        view.SelectFirst = 3;
        view.SelectLast = 9;
        view.Zoom = 0.3f + float(random() % 60) / 10.0f;
        view.OffsetX = float(int(random() % 600) - 300);
        view.OffsetY = float(int(random() % 600) - 300);
        view.Filled = round % 2 == 0;
        QImage pictures[2];
        for (int skip = 0; skip < 2; ++skip) {
            app->DisplayList.SkipUnseen = skip == 1;
            app->RedrawActivePanel();
            canvas.flush();
            pictures[skip] = canvas.image()->copy();
        }
        EXPECT_EQ(pictures[0], pictures[1]) << "round " << round;
    }
}

// Nothing a section draws lies beyond its reach from its start or outside
// its bounding circle (borders, lanes and silkscreens included), so that
// leaving out what lies beside the canvas never leaves out a pixel:
// straights and curves of both hands with borders (a quarter turn and
// more), filled and in outline, a curve whose lanes lie further apart than
// its body is wide, interfaces widening and narrowing, and parts with a
// silkscreen like the start straight's (a text and a wide pen, mirrored on
// a right-hand curve, on a freeform part that draws nothing else) at two
// zooms.
TEST_F(ViewsTest, EverythingASectionDrawsLiesWithinItsReach) {
    L_PARTDEF* wide = brand->AddPart();
    wide->Code = "WL";
    wide->Type = PART_CURVE;
    wide->CurveAngle = 180;
    wide->CurveWidth = 10;
    wide->CurveInnerRadius = 30;
    wide->CurveOuterRadius = 40;
    wide->LaneDistance = 400;
    L_PARTDEF* bend = brand->AddPart();
    bend->Code = "C135";
    bend->Type = PART_CURVE;
    bend->CurveAngle = 540;
    bend->CurveWidth = 15;
    bend->CurveInnerRadius = 30;
    bend->CurveOuterRadius = 45;
    bend->LaneDistance = 7;
    bend->InnerBorderWidth = 4;
    bend->InnerBorderStep = 5;
    bend->OuterBorderWidth = 4;
    bend->OuterBorderStep = 7;
    L_PARTDEF* loop = brand->AddPart();
    *loop = *bend;
    loop->Code = "C270";
    loop->CurveAngle = 1080;
    for (const auto& [code, from, to] : {std::tuple{"IW", 10.0f, 30.0f}, {"IN", 30.0f, 6.0f}}) {
        L_PARTDEF* join = brand->AddPart();
        join->Code = code;
        join->Type = PART_INTERFACE;
        join->InterfaceWidth1 = from;
        join->InterfaceWidth2 = to;
        join->InterfaceLength = 25;
        join->LaneDistance = 12;
    }
    L_PARTDEF* start = brand->AddPart();
    start->Code = "START";
    start->Type = PART_FREEFORM;
    start->FreeformNextY = 30;
    L_PARTDEF* screened = brand->AddPart();
    *screened = *bend;
    screened->Code = "C135S";
    for (L_PARTDEF* p : {start, screened, part("S30")}) {
        p->Silkscreen = std::make_unique<F_FREEHAND>();
        addStartSilkscreen(*p->Silkscreen);
    }
    struct Case {
        const char* code;
        int status;
        int heading;
        float scale = 1;
    };
    const int borders = SECTION_INNERBORDER | SECTION_OUTERBORDER;
    const Case cases[] = {{"S30", borders, 0},
                          {"S30", borders, 500, 2.5f},
                          {"C90", SECTION_LEFT | borders, 300},
                          {"C90", SECTION_RIGHT | borders, 900},
                          {"WL", SECTION_LEFT, 0},
                          {"WL", SECTION_RIGHT, 1100},
                          {"C135", SECTION_LEFT | borders, 100},
                          {"C135", SECTION_RIGHT | borders, 1000},
                          {"C270", SECTION_LEFT | borders, 700},
                          {"IW", borders, 200},
                          {"IN", 0, 1300},
                          {"START", 0, 1000},
                          {"START", 0, 200, 0.3f},
                          {"C135S", SECTION_LEFT | borders, 1300, 2.5f},
                          {"C135S", SECTION_RIGHT | borders, 400}};
    TCanvas canvas(600, 600);
    for (const Case& c : cases) {
        for (bool filled : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.code << " at " << c.heading << " scale " << c.scale
                                            << ", filled " << filled);
            canvas.brush.color = clWhite;
            canvas.fillRect(0, 0, 600, 600);
            const T_SECTION section{0, std::uint8_t(c.status), part(c.code)};
            const T_DISPLAYITEM item{300, 300, c.heading, clBlack, &section};
            P_RENDER R;
            R.Scale = c.scale;
            R.Canvas = &canvas;
            R.Filled = filled;
            item.Draw(R);
            canvas.flush();
            const double reach = item.ScreenReach(c.scale, &canvas);
            const T_DISPLAYITEM::Bound bound = item.ScreenBound(c.scale, &canvas);
            double furthest = 0;
            double furthestFromCentre = 0;
            for (int y = 0; y < 600; ++y)
                for (int x = 0; x < 600; ++x)
                    if (canvas.pixel(x, y) != clWhite) {
                        furthest = std::max(furthest, std::hypot(x - 300.0, y - 300.0));
                        furthestFromCentre =
                            std::max(furthestFromCentre,
                                     std::hypot(x - 300.0 - bound.U, y - 300.0 - bound.V));
                    }
            EXPECT_GT(furthest, 0);
            EXPECT_LE(furthest, reach + 2);
            EXPECT_LE(furthestFromCentre, bound.R + 2);
            EXPECT_LT(bound.R, reach) << "tighter than the reach";
        }
    }
}

// A silkscreen without shapes draws nothing: the part keeps the reach and
// bounding circle it has without one, so that its sections beside the
// canvas are still left out. Shapes widen them by as far as their points
// go, and their pens and texts by pixels; a text with no canvas to measure
// it on makes them unknown. Its sections beside the canvas are left out.
TEST_F(ViewsTest, AnEmptySilkscreenKeepsThePartsReach) {
    L_PARTDEF* s30 = part("S30");
    const T_SECTION section{0, SECTION_INNERBORDER, s30};
    const T_DISPLAYITEM item{0, 0, 300, clBlack, &section};
    const double reach = item.Reach();
    const T_DISPLAYITEM::Bound bound = item.Extent();
    ASSERT_GT(reach, 0);

    s30->Silkscreen = std::make_unique<F_FREEHAND>();
    EXPECT_EQ(item.Reach(), reach);
    EXPECT_EQ(item.Extent().U, bound.U);
    EXPECT_EQ(item.Extent().V, bound.V);
    EXPECT_EQ(item.Extent().R, bound.R);
    TCanvas canvas(200, 150);
    showDesignOn(canvas);
    T_TRACK* far = design().NewTrack();
    far->X = 5000;
    append(far, "S30");
    app->RedrawActivePanel();
    EXPECT_FALSE(app->DisplayList.Shows(app->DesignView.Render, 0));

    addShape(*s30->Silkscreen, SHAPE_POLYLINE, clBlack, {{1, 2}, {-50, 130}});
    EXPECT_DOUBLE_EQ(item.Reach(), std::hypot(50.0, 130.0));
    EXPECT_GT(item.Extent().R, bound.R);
    EXPECT_EQ(item.ScreenReach(2.0f), 2 * item.Reach() + 1); // its pen
    app->RedrawActivePanel();
    EXPECT_FALSE(app->DisplayList.Shows(app->DesignView.Render, 0));

    F_SHAPE* text = addShape(*s30->Silkscreen, SHAPE_TEXT, clBlack, {{0, 0}});
    text->Text = "START";
    text->TextSize = 7;
    EXPECT_EQ(item.Reach(), std::hypot(50.0, 130.0));
    EXPECT_LT(item.ScreenReach(1.0f), 0);
    EXPECT_LT(item.ScreenBound(1.0f).R, 0);
    EXPECT_GT(item.ScreenReach(1.0f, &canvas), item.Reach() + 20);
    app->RedrawActivePanel();
    EXPECT_FALSE(app->DisplayList.Shows(app->DesignView.Render, 0));
}

namespace {

struct DragCase {
    const char* name;
    bool group;      // two tracks move together
    int markerTrack; // the track starting with a start marker (painted shapes), or -1
    int paintLimit;  // painted shapes the picture takes per step
    bool kept;       // later steps draw on the kept picture
};

} // namespace

// The steps of a track drag draw the moving tracks onto the kept picture of
// the others: each step gives the pixels and the display list of a full
// outline redraw, on random designs whose tracks cross at random heights,
// with start markers (drawn by the painter) still or moving. Beyond the
// painted shapes the picture takes, every step is drawn in full.
TEST_F(ViewsTest, DragStepsOnTheKeptPictureMatchTheFullRedraw) {
    addMarkerPart();
    const DragCase cases[] = {
        {"one track", false, -1, 256, true},
        {"a group", true, -1, 256, true},
        {"a still marker", false, 3, 256, true},
        {"a moving marker", false, 1, 256, true},
        {"more painted shapes than taken", false, 3, 2, false},
    };
    std::mt19937 random(77);
    C_PLANDOR& view = app->DesignView;
    TCanvas canvas(320, 240);
    TCanvas full(320, 240);
    view.SetClientSize(320, 240);
    view.Render.HighlightColour = clBlue;
    app->CurrentPanel = &view;
    for (const DragCase& c : cases) {
        view.Drag.PaintLimit = c.paintLimit;
        for (int round = 0; round < 6; ++round) {
            SCOPED_TRACE(testing::Message() << c.name << ", round " << round);
            view.Zoom = 0.5f + float(random() % 40) / 10.0f;
            view.OffsetX = float(int(random() % 200) - 100);
            view.OffsetY = float(int(random() % 200) - 100);
            design().Clear();
            for (int t = 0; t < 4; ++t) {
                T_TRACK* track = addRandomTrack(random, t == c.markerTrack);
                if (t == c.markerTrack) {
                    // In the middle of the canvas, so that it is drawn.
                    track->X = view.WorldX(160);
                    track->Y = view.WorldY(120);
                }
            }
            design().Tracks[1].Group = design().Tracks[2].Group = c.group;
            view.SelectedTrack = &design().Tracks[1];
            view.SelectFirst = 2;
            view.SelectLast = 6;
            std::vector<const T_TRACK*> moving = {&design().Tracks[1]};
            if (c.group)
                moving.push_back(&design().Tracks[2]);
            for (int step = 0; step < 4; ++step) {
                for (const T_TRACK* t : moving) {
                    T_TRACK& track = design().Tracks[size_t(t - design().Tracks.data())];
                    track.X += float(int(random() % 61) - 30) / 2.0f;
                    track.Y += float(int(random() % 61) - 30) / 2.0f;
                }
                view.Canvas = &canvas;
                app->RedrawTrackDrag(moving);
                canvas.flush();
                const QImage stepped = canvas.image()->copy();
                const std::vector<T_DISPLAYITEM> placed = itemsOf(app->DisplayList);
                // The next step draws on the kept picture (as outlines).
                view.Render.Filled = false;
                EXPECT_EQ(view.Drag.Ready(DragPicture::KeyOf(view, app->DisplayList, moving)),
                          c.kept)
                    << "step " << step;

                // The full outline redraw on a canvas of its own (which
                // keeps the picture of the drag).
                view.Canvas = view.Render.Canvas = &full;
                view.Redraw();
                full.flush();
                view.Render.Filled = view.Filled;
                view.Render.Canvas = &canvas;
                EXPECT_EQ(stepped, *full.image()) << "step " << step;
                EXPECT_TRUE(sameItems(app->DisplayList, placed)) << "step " << step;
            }
        }
    }
}
