#include "paint/ruler_paint.h"

#include <gtest/gtest.h>

namespace {

bool black(const QImage& img, int x, int y) {
    return img.pixel(x, y) == qRgb(0, 0, 0);
}

bool labelColoured(const QImage& img, QRect area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.valid(x, y) && img.pixel(x, y) == qRgb(0, 0, 0x80))
                return true;
    return false;
}

} // namespace

TEST(RulerPaint, HorizontalTicksEveryTenthMetreAndMetreLabels) {
    // Zoom 5: 100 mm is 20 pixels, shifted 16 pixels past the other ruler.
    const QImage r = PaintHorizontalRuler(600, 5);
    ASSERT_EQ(r.size(), QSize(600, 16));
    for (int x = 0; x < 600; x += 37)
        EXPECT_TRUE(black(r, x, 15)) << x;
    EXPECT_TRUE(black(r, 36, 11));                         // 100 mm
    EXPECT_FALSE(black(r, 36, 8));                         // short tick
    EXPECT_TRUE(black(r, 116, 6));                         // 500 mm: long tick
    EXPECT_FALSE(black(r, 46, 12));                        // between ticks
    EXPECT_TRUE(labelColoured(r, QRect(210, 0, 12, 10)));  // "1" at 1000 mm
    EXPECT_FALSE(labelColoured(r, QRect(120, 0, 40, 10))); // no label at 500 mm
}

TEST(RulerPaint, VerticalTicksAndTheMarkerErasesItself) {
    QImage r = PaintVerticalRuler(400, 10);
    ASSERT_EQ(r.size(), QSize(16, 400));
    EXPECT_TRUE(black(r, 15, 200));
    EXPECT_TRUE(black(r, 12, 10)); // 100 mm at zoom 10
    EXPECT_TRUE(black(r, 7, 50));  // 500 mm
    EXPECT_TRUE(labelColoured(r, QRect(0, 94, 16, 14)));
    const QImage clean = r;
    MarkVerticalRuler(r, 33);
    EXPECT_NE(r, clean);
    EXPECT_EQ(r.pixel(5, 33), qRgb(255, 0, 0));
    MarkVerticalRuler(r, 33);
    EXPECT_EQ(r, clean);
    // No zoom: a blank ruler, nothing divided.
    EXPECT_FALSE(PaintHorizontalRuler(100, 0).isNull());
}
