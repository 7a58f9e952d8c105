#include "views_fixture.h"

#include "common/canvas.h"

namespace {

class PanelTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        P_PANEL& p = app->DesignView;
        p.Canvas = &canvas;
        p.SetClientSize(600, 400);
        p.Zoom = 2;
        p.ClearCanvas();
    }
    TColor at(int x, int y) {
        canvas.flush();
        return canvas.pixel(x, y);
    }
    TCanvas canvas{600, 400};
};

} // namespace

TEST_F(PanelTest, MetricRulerTicks) {
    app->DesignView.DrawRuler();
    // Long ticks (9 pixels) at the centre and every 200 pixels, short ones
    // (4 pixels) every 20 pixels.
    for (int x : {100, 300, 500}) {
        EXPECT_EQ(at(x, 0), clBlack) << x;
        EXPECT_EQ(at(x, 8), clBlack) << x;
    }
    for (int x : {280, 320, 340}) {
        EXPECT_EQ(at(x, 5), clBlack) << x;
        EXPECT_NE(at(x, 3), clBlack) << x;
    }
    EXPECT_NE(at(310, 5), clBlack);
    EXPECT_EQ(at(0, 200), clBlack);
    EXPECT_EQ(at(5, 180), clBlack);
    EXPECT_NE(at(3, 180), clBlack);
    EXPECT_EQ(at(301, 4), rgbColour(255, 255, 200));
}

TEST_F(PanelTest, GridDotsStayOutOfTheRulerBands) {
    P_PANEL& p = app->DesignView;
    p.GridX = p.GridY = 1; // a dot every 2 pixels
    p.DrawGrid();
    for (int i = 0; i < 8; ++i) {
        for (int x = 0; x < 600; ++x)
            ASSERT_EQ(at(x, i), clWhite) << x << "," << i;
        for (int y = 0; y < 400; ++y) {
            if (y < 198 || y > 203) {
                ASSERT_EQ(at(i, y), clWhite) << i << "," << y;
            }
        }
    }
    EXPECT_EQ(at(300 + 10, 200 + 10), clBlack);
    EXPECT_EQ(at(300 + 11, 200 + 10), clWhite);
    // The red cross at the origin.
    EXPECT_EQ(at(300, 198), clRed);
    EXPECT_EQ(at(300, 202), clRed);
    EXPECT_EQ(at(298, 200), clRed);
}

TEST_F(PanelTest, UnusableGridSpacingDrawsOnlyTheCross) {
    P_PANEL& p = app->DesignView;
    for (float g : {0.0f, -1.0f}) {
        p.GridX = p.GridY = g;
        p.DrawGrid();
    }
    EXPECT_EQ(at(310, 210), clWhite);
    EXPECT_EQ(at(300, 200), clRed);
}

TEST_F(PanelTest, PartViewIsCentredByItsMeasure) {
    C_DEFINE& v = app->DefineView;
    v.Canvas = &canvas;
    v.SetClientSize(600, 400);
    v.Zoom = 10;
    v.Render.Scale = 10;
    v.Render.Canvas = &canvas;
    v.CurrentPart = part("S30");
    v.Draw();
    EXPECT_EQ(v.OffsetX, -50);
    EXPECT_EQ(v.OffsetY, -150);
}

namespace {

// The grid dots written out as the loops over every row and column: a dot
// in the pixel where each multiple of the spacing from the origin falls.
std::vector<bool> plainGridDots(int w, int h, double sx, double sy, float offX, float offY) {
    std::vector<bool> columns(std::size_t(w), false), rows(std::size_t(h), false);
    for (int k = -3000; k <= 3000; ++k) {
        const double x = std::floor(w / 2 + double(offX) + sx * k);
        const double y = std::floor(h / 2 + double(offY) + sy * k);
        if (x >= 8 && x < w)
            columns[std::size_t(x)] = true;
        if (y >= 8 && y < h)
            rows[std::size_t(y)] = true;
    }
    std::vector<bool> dots(std::size_t(w) * h, false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            dots[std::size_t(y) * w + x] = rows[std::size_t(y)] && columns[std::size_t(x)];
    return dots;
}

} // namespace

TEST_F(PanelTest, GridMatchesThePlainLoopsForCoarseAndFineSpacings) {
    struct Case {
        float zoom, grid, offX, offY;
        bool metric;
    } cases[] = {{2.075f, 10, 0, 0, true},
                 {2.075f, 10, -137.5f, 61.25f, true},
                 {0.275f, 1, 33.3f, -12.0f, true},
                 {0.5f, 1, 7, 7, false},
                 {1.3f, 0.7f, -400, 250, true}};
    for (const Case& c : cases) {
        const int w = 160, h = 120;
        TCanvas small(w, h);
        P_PANEL& p = app->DesignView;
        app->Metric = c.metric;
        p.Canvas = &small;
        p.SetClientSize(w, h);
        p.Zoom = c.zoom;
        p.GridX = p.GridY = c.grid;
        p.OffsetX = c.offX;
        p.OffsetY = c.offY;
        p.ClearCanvas();
        p.DrawGrid();
        small.flush();
        // The spacing in pixels as a float, as the view works it out.
        const double step = double(c.grid * c.zoom) * (c.metric ? 1.0 : 2.54);
        const std::vector<bool> expected = plainGridDots(w, h, step, step, c.offX, c.offY);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const TColor got = small.pixel(x, y);
                if (got == clRed)
                    continue; // the origin cross
                ASSERT_EQ(got == clBlack, bool(expected[std::size_t(y) * w + x]))
                    << x << "," << y << " zoom " << c.zoom << " grid " << c.grid;
            }
    }
    app->Metric = true;
}

// A pan by whole pixels moves every dot by as many pixels, so that the
// picture of a pan can be moved with its grid: spacings of a fraction of a
// pixel (10 cm at the zoom 2.075 of a dense design, inches, a fractional
// pan read from a file), many steps in both directions, across the places
// where a grid placed from the pan's phase jumped.
TEST_F(PanelTest, AWholePixelPanMovesEveryGridDot) {
    struct Case {
        float zoom, grid, offset;
        bool metric;
        int step;
    } cases[] = {{2.075f, 10, 0, true, 72},
                 {2.075f, 10, 0, true, -37},
                 {0.83f, 3, 11.5f, false, 19},
                 {3.3f, 0.45f, -250.25f, true, 5}};
    P_PANEL& p = app->DesignView;
    for (const Case& c : cases) {
        app->Metric = c.metric;
        p.Zoom = c.zoom;
        p.GridX = p.GridY = c.grid;
        p.OffsetX = c.offset;
        p.OffsetY = -c.offset;
        std::vector<int> xs, ys;
        p.GridDots(xs, ys);
        for (int n = 0; n < 24; ++n) {
            SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << ", step " << n);
            const int d = c.step;
            p.PanBy(d, -d);
            std::vector<int> movedXs, movedYs;
            p.GridDots(movedXs, movedYs);
            // The dots the picture keeps, moved, are the dots at the new
            // place there.
            auto kept = [](const std::vector<int>& v, int shift, int lo, int hi) {
                std::vector<int> out;
                for (int x : v)
                    if (x + shift >= lo && x + shift < hi)
                        out.push_back(x + shift);
                return out;
            };
            EXPECT_EQ(kept(xs, d, 8 + std::max(0, d), 600 + std::min(0, d)),
                      kept(movedXs, 0, 8 + std::max(0, d), 600 + std::min(0, d)));
            EXPECT_EQ(kept(ys, -d, 8 + std::max(0, -d), 400 + std::min(0, -d)),
                      kept(movedYs, 0, 8 + std::max(0, -d), 400 + std::min(0, -d)));
            xs = movedXs;
            ys = movedYs;
        }
    }
    app->Metric = true;
}

TEST_F(PanelTest, FarPanStillDrawsTheBands) {
    // A pan read from a file can be anything; the tick and dot phases must
    // not overflow.
    P_PANEL& p = app->DesignView;
    for (float offset : {1e14f, -1e14f, 3e38f}) {
        p.OffsetX = p.OffsetY = offset;
        p.ClearCanvas();
        p.DrawRuler();
        p.DrawGrid();
        EXPECT_EQ(at(20, 3), rgbColour(255, 255, 200)) << offset;
        EXPECT_EQ(at(20, 8), clBlack) << offset;
    }
}

// Every tool and painter maps through the view's one mapping: world
// centimetres to pixels through centre, pan and zoom, and back.
TEST_F(PanelTest, ScreenAndWorldMapBothWays) {
    P_PANEL& p = app->DesignView;
    p.OffsetX = 30;
    p.OffsetY = -20;
    p.Zoom = 2.5f;
    EXPECT_FLOAT_EQ(p.OriginX(), 330);
    EXPECT_FLOAT_EQ(p.OriginY(), 180);
    EXPECT_FLOAT_EQ(p.ScreenX(10), 355);
    EXPECT_FLOAT_EQ(p.ScreenY(-4), 170);
    EXPECT_FLOAT_EQ(p.WorldX(355), 10);
    EXPECT_FLOAT_EQ(p.WorldY(170), -4);
    EXPECT_FLOAT_EQ(p.WorldX(p.OriginX()), 0);
}
