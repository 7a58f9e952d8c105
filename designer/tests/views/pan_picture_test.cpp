#include "views_fixture.h"

#include "common/canvas.h"
#include "model/f_freehand.h"

#include <random>

namespace {

enum class Kept { Always, Never };

struct PanCase {
    const char* name;
    bool grid;      // the grid shown
    float zoom;     // or 0: a random zoom
    bool farLine;   // a sketch line reaching far beyond the canvas
    int silkscreen; // the straights and curves have a silkscreen: none (-1), an
                    // empty one (0), or one with shapes and a text (1)
    bool halfPixel; // pans by half a pixel
    Kept kept;      // the steps move the kept picture (but the far one)
};

} // namespace

// A pan moves the kept picture and draws what it uncovers: each step gives
// the pixels and the display list of a full redraw at the new place, on
// random designs of crossing tracks at random heights with borders, lanes
// and start markers (wide pens) over a room and a sketch, filled and in
// outline, with and without the rulers, at random zooms, by random steps
// (none, small, and more than the canvas), with the grid (its spacing a
// whole number of pixels or not) and silkscreens (mirrored on right-hand
// curves) too. What a move cannot give exactly is drawn in full.
TEST_F(ViewsTest, PanStepsOnTheKeptPictureMatchTheFullRedraw) {
    addMarkerPart();
    const PanCase cases[] = {
        {"tracks, room and sketch", false, 0, false, -1, false, Kept::Always},
        {"the grid at zoom 2", true, 2.0f, false, -1, false, Kept::Always},
        {"the grid at zoom 2.075", true, 2.075f, false, -1, false, Kept::Always},
        {"the grid at random zooms", true, 0, false, -1, false, Kept::Always},
        {"a sketch line far beyond the canvas", false, 0, true, -1, false, Kept::Never},
        {"parts with a silkscreen", false, 0, false, 1, false, Kept::Always},
        {"parts with an empty silkscreen", false, 0, false, 0, false, Kept::Always},
        {"pans by half a pixel", false, 0, false, -1, true, Kept::Never},
    };
    std::mt19937 random(4242);
    TCanvas canvas(320, 240);
    C_PLANDOR& view = showDesignOn(canvas);
    for (const PanCase& c : cases) {
        for (const char* code : {"S30", "C90"}) {
            L_PARTDEF* p = part(code);
            p->Silkscreen.reset();
            if (c.silkscreen >= 0)
                p->Silkscreen = std::make_unique<F_FREEHAND>();
            if (c.silkscreen > 0)
                addStartSilkscreen(*p->Silkscreen);
        }
        view.Grid = c.grid;
        for (int round = 0; round < 6; ++round) {
            SCOPED_TRACE(testing::Message() << c.name << ", round " << round);
            view.Zoom = c.zoom > 0 ? c.zoom : 0.5f + float(random() % 40) / 10.0f;
            view.OffsetX = float(int(random() % 200) - 100);
            view.OffsetY = float(int(random() % 200) - 100);
            view.Ruler = round % 3 != 2;
            view.Filled = round % 2 == 0;
            view.ShowPoints = round % 3 == 1;
            design().Clear();
            for (int t = 0; t < 4; ++t)
                addRandomTrack(random, t == 1);
            view.SelectedTrack = &design().Tracks[2];
            view.SelectFirst = 4;
            view.SelectLast = 9;
            app->RoomView.Outline.Clear();
            addShape(app->RoomView.Outline, SHAPE_FILLEDRECTANGLE, clYellow,
                     {{-60, -40}, {50, 45}});
            addShape(app->RoomView.Outline, SHAPE_ELLIPSE, clGreen, {{-20, -30}, {35, 10}});
            view.Sketch.Clear();
            addShape(view.Sketch, SHAPE_POLYGON, clRed, {{-30, 20}, {10, 60}, {40, 15}});
            addShape(view.Sketch, SHAPE_TEXT, clBlack, {{5, -5}})->Text = "Pit";
            if (c.farLine)
                addShape(view.Sketch, SHAPE_POLYLINE, clBlack, {{0, 0}, {3000, 900}});

            app->RedrawActivePanel();
            for (int step = 0; step < 6; ++step) {
                const bool far = step == 4;
                const int dx = far ? 400 : int(random() % 121) - 60;
                const int dy = step == 2 ? 0 : far ? -30 : int(random() % 121) - 60;
                view.PanBy(dx, dy);
                if (c.halfPixel)
                    view.OffsetX += 0.5f;
                const bool moved = app->RedrawMovedPanel();
                EXPECT_EQ(moved, c.kept == Kept::Always && !far) << "step " << step;
                canvas.flush();
                const QImage stepped = canvas.image()->copy();
                const std::vector<T_DISPLAYITEM> placed = itemsOf(app->DisplayList);

                app->RedrawActivePanel();
                canvas.flush();
                EXPECT_EQ(stepped, *canvas.image()) << "step " << step;
                EXPECT_TRUE(sameItems(app->DisplayList, placed)) << "step " << step;
            }
        }
    }
}

// The kept picture is the view's own: a ghost drawn on the canvas by
// exclusive-or after the redraw is not moved along, and a track moved by a
// drag is not shown at its old place.
TEST_F(ViewsTest, APanTakesNoGhostOrOldTrackPlaceAlong) {
    TCanvas canvas(200, 160);
    C_PLANDOR& view = showDesignOn(canvas);
    view.Zoom = 2;
    view.Grid = false;
    T_TRACK* track = design().NewTrack();
    for (int s = 0; s < 6; ++s)
        append(track, "S30");
    app->RedrawActivePanel();
    canvas.pen.mode = TCanvas::pmXor;
    canvas.pen.color = clWhite;
    canvas.moveTo(20, 20);
    canvas.lineTo(180, 140);
    canvas.pen.mode = TCanvas::pmCopy;
    track->X += 7;
    view.PanBy(5, 3);
    EXPECT_FALSE(app->RedrawMovedPanel()); // the track moved: drawn in full
    canvas.flush();
    const QImage afterMove = canvas.image()->copy();
    app->RedrawActivePanel();
    canvas.flush();
    EXPECT_EQ(afterMove, *canvas.image());

    canvas.pen.mode = TCanvas::pmXor;
    canvas.moveTo(20, 20);
    canvas.lineTo(180, 140);
    canvas.pen.mode = TCanvas::pmCopy;
    view.PanBy(-4, 6);
    EXPECT_TRUE(app->RedrawMovedPanel());
    canvas.flush();
    const QImage panned = canvas.image()->copy();
    app->RedrawActivePanel();
    canvas.flush();
    EXPECT_EQ(panned, *canvas.image());
}

// A pan moves the display list of the kept picture along rather than build
// it again; a list built for something else since (a printout at another
// scale) is built anew. Pans in a row, with a printout between them, each
// compared afterwards with a full redraw at its place.
TEST_F(ViewsTest, PansInARowAndAfterAPrintoutMatchTheFullRedraw) {
    TCanvas canvas(200, 160);
    C_PLANDOR& view = showDesignOn(canvas);
    view.Zoom = 2;
    view.Grid = false;
    std::mt19937 random(99);
    for (int t = 0; t < 3; ++t)
        addRandomTrack(random, false);
    app->RedrawActivePanel();
    struct Step {
        float offsetX;
        float offsetY;
        QImage picture;
        std::vector<T_DISPLAYITEM> items;
    };
    std::vector<Step> steps;
    for (int step = 0; step < 6; ++step) {
        if (step == 3) {
            QImage page(400, 320, QImage::Format_RGB32);
            EXPECT_TRUE(view.Print(&page).isEmpty());
        }
        view.PanBy(7 - 3 * step, 2 * step - 5);
        EXPECT_TRUE(app->RedrawMovedPanel()) << "step " << step;
        canvas.flush();
        steps.push_back(
            Step{view.OffsetX, view.OffsetY, canvas.image()->copy(), itemsOf(app->DisplayList)});
    }
    for (size_t k = 0; k < steps.size(); ++k) {
        view.OffsetX = steps[k].offsetX;
        view.OffsetY = steps[k].offsetY;
        app->RedrawActivePanel();
        canvas.flush();
        EXPECT_EQ(steps[k].picture, *canvas.image()) << "step " << k;
        EXPECT_TRUE(sameItems(app->DisplayList, steps[k].items)) << "step " << k;
    }
}
