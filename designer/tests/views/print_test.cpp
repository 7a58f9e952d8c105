/*
 * Prints the design view onto images and PDF files and checks where the ink lands, what Print
 * returns and what it leaves behind. The fixture gives the view a 600 x 400 client area at zoom 1
 * and a design of one straight. An empty string from Print means success, and the view's own
 * render context has to be back after success and failure alike.
 */
#include "views_fixture.h"

#include "common/canvas.h"

#include <QImage>
#include <QPdfWriter>

namespace {

class PrintTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        C_PLANDOR& v = app->DesignView;
        v.Canvas = &screen;
        v.Render.Canvas = &screen;
        // Scale and OriginX get values unlike those a page needs, so that a test can tell whether
        // Print put them back.
        v.Render.Scale = 3;
        v.Render.OriginX = 11;
        v.SetClientSize(600, 400);
        v.Zoom = 1;
        T_TRACK* t = design().NewTrack();
        append(t, "S30");
    }
    static bool dark(const QImage& page, int x, int y) { return qGray(page.pixel(x, y)) < 250; }
    TCanvas screen{600, 400};
};

} // namespace

TEST_F(PrintTest, PageShowsTheViewEnlargedByTheWholeRatio) {
    QImage page(4800, 6600, QImage::Format_RGB32);
    page.fill(Qt::white);
    EXPECT_EQ(app->DesignView.Print(&page), "");
    // Ratio min(8, 16) = 8: scale 7.84, the straight 10 x 30 cm from the
    // page centre covers 78.4 x 235.2 pixels.
    EXPECT_TRUE(dark(page, 2440, 3400));
    // From the centre (2400, 3300) these three lie 90 pixels right (past 78.4), 245 down (past
    // 235.2) and 10 left of the straight.
    EXPECT_FALSE(dark(page, 2490, 3400));
    EXPECT_FALSE(dark(page, 2440, 3545));
    EXPECT_FALSE(dark(page, 2390, 3400));
    // The screen's context is back.
    const P_RENDER& R = app->DesignView.Render;
    EXPECT_EQ(R.Canvas, &screen);
    EXPECT_EQ(R.Scale, 3.0f);
    EXPECT_EQ(R.OriginX, 11.0f);
    EXPECT_FALSE(R.Printing);
}

TEST_F(PrintTest, PageSmallerThanTheViewIsNotBlank) {
    QImage page(300, 200, QImage::Format_RGB32);
    page.fill(Qt::white);
    EXPECT_EQ(app->DesignView.Print(&page), "");
    // Ratio 0.5: the straight is 4.9 x 14.7 pixels at the centre.
    EXPECT_TRUE(dark(page, 152, 105));
    // With no client size there is no ratio to work out from the view.
    app->DesignView.SetClientSize(0, 0); // a vanished view prints at ratio 1
    page.fill(Qt::white);
    EXPECT_EQ(app->DesignView.Print(&page), "");
    EXPECT_TRUE(dark(page, 153, 110));
}

TEST_F(PrintTest, PrintsToAPdfFile) {
    const QString file = path("design.pdf");
    {
        // The writer's block ends before the file is read back, so that it has let go of the file
        // by then.
        QPdfWriter pdf(file);
        pdf.setResolution(300);
        pdf.setTitle("untitled.tr3 - Plandor 2000 V2.0a - TST");
        EXPECT_EQ(app->DesignView.Print(&pdf), "");
    }
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray data = f.readAll();
    EXPECT_TRUE(data.startsWith("%PDF"));
    EXPECT_GT(data.size(), 500);
}

TEST_F(PrintTest, AFileThatCannotBeWrittenIsReported) {
    // The second pass has nothing to draw, and the failure must be reported all the same.
    for (bool empty : {false, true}) {
        if (empty)
            design().Clear();
        QPdfWriter pdf(path("no-such-folder/design.pdf"));
        EXPECT_EQ(app->DesignView.Print(&pdf), "Cannot print the design !") << empty;
        EXPECT_EQ(app->DesignView.Render.Canvas, &screen);
    }
}

TEST_F(PrintTest, AnEmptyDesignPrintsAnEmptyPage) {
    design().Clear();
    const QString file = path("empty.pdf");
    {
        QPdfWriter pdf(file);
        EXPECT_EQ(app->DesignView.Print(&pdf), "");
    }
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
}
