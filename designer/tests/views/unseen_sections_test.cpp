#include "views_fixture.h"

#include "common/canvas.h"

#include <random>

// Leaving out the sections beside the canvas changes no pixel: random
// designs drawn at random zooms and pans, filled and in outline, with and
// without the leaving out.
TEST_F(ViewsTest, DrawingOnlyTheSectionsInViewChangesNoPixel) {
    std::mt19937 random(2024);
    C_PLANDOR& view = app->DesignView;
    TCanvas canvas(320, 240);
    view.Canvas = &canvas;
    view.SetClientSize(320, 240);
    view.Render.HighlightColour = clBlue;
    app->CurrentPanel = &view;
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
