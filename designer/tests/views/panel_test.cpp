#include "views_fixture.h"

#include "platform/canvas.h"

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
        for (int y = 0; y < 400; ++y)
            if (y < 198 || y > 203)
                ASSERT_EQ(at(i, y), clWhite) << i << "," << y;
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
