/*
 * Checks what a TCanvas leaves in a QImage by drawing a few shapes and comparing single pixels on,
 * inside and just outside their edges. Drawing happens in an inner block, so the closing checks
 * see the image after the canvas is destroyed. Colours are plain numbers with red in the low byte,
 * so 0x0000FF is red and 0xFF0000 is blue.
 */
#include "common/canvas.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using Colour = TColor;

Colour at(const QImage& image, int x, int y) {
    return TCanvas::pixel(image, x, y);
}

TEST(TCanvas, ColoursAreBlueGreenRed) {
    EXPECT_EQ(toQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(toQColor(0xFF0000), QColor(0, 0, 255));
    // Read from the top byte down this is blue 0x6E, green 0xA5, red 0xD3, the reverse of QColor's
    // arguments.
    EXPECT_EQ(toQColor(0x6EA5D3), QColor(0xD3, 0xA5, 0x6E));
    EXPECT_EQ(fromQRgb(qRgb(0xD3, 0xA5, 0x6E)), 0x6EA5D3u);
}

TEST(TCanvas, PolygonFillsWithBrushAndOutlinesWithPen) {
    QImage image = TCanvas::createImage(20, 20);
    {
        TCanvas canvas(&image);
        canvas.pen.color = 0x0000FF;
        canvas.brush.color = 0x008000;
        const QPoint square[] = {{2, 2}, {15, 2}, {15, 15}, {2, 15}};
        canvas.polygon(square, 4);
    }
    EXPECT_EQ(at(image, 8, 8), 0x008000u);
    EXPECT_EQ(at(image, 2, 8), 0x0000FFu);
    EXPECT_EQ(at(image, 8, 15), 0x0000FFu);
    EXPECT_EQ(at(image, 1, 1), clWhite);
}

// clNone switches off the pen or the brush alone. The first square is green right up to column 2,
// the second adds only a red outline from 4 to 12, and the last line, with no pen, leaves row 18
// white.
TEST(TCanvas, NoColourDrawsNothing) {
    QImage image = TCanvas::createImage(20, 20);
    {
        TCanvas canvas(&image);
        canvas.brush.color = 0x008000;
        canvas.pen.color = clNone;
        const QPoint square[] = {{2, 2}, {15, 2}, {15, 15}, {2, 15}};
        canvas.polygon(square, 4);
        canvas.brush.color = clNone;
        canvas.pen.color = 0x0000FF;
        const QPoint other[] = {{4, 4}, {12, 4}, {12, 12}, {4, 12}};
        canvas.polygon(other, 4);
        canvas.pen.color = clNone;
        canvas.line({0, 18}, {19, 18});
    }
    EXPECT_EQ(at(image, 2, 8), 0x008000u) << "no pen: the fill reaches the edge";
    EXPECT_EQ(at(image, 4, 8), 0x0000FFu);
    EXPECT_EQ(at(image, 8, 8), 0x008000u) << "no brush: the inside stays";
    EXPECT_EQ(at(image, 10, 18), clWhite);
}

// From 2 to 10 the last pixel set is 9, and 10 stays white.
TEST(TCanvas, ThinLinesStopBeforeTheirEnd) {
    QImage image = TCanvas::createImage(20, 5);
    {
        TCanvas canvas(&image);
        canvas.line({2, 2}, {10, 2});
    }
    EXPECT_EQ(at(image, 2, 2), clBlack);
    EXPECT_EQ(at(image, 9, 2), clBlack);
    EXPECT_EQ(at(image, 10, 2), clWhite);
}

TEST(TCanvas, WidePenCoversItsWidth) {
    QImage image = TCanvas::createImage(30, 30);
    {
        TCanvas canvas(&image);
        canvas.pen.width = 5;
        canvas.line({5, 15}, {25, 15});
    }
    // Width 5 around row 15 reaches two rows to each side, 13 to 17.
    for (int y = 13; y <= 17; ++y)
        EXPECT_EQ(at(image, 15, y), clBlack) << y;
    EXPECT_EQ(at(image, 15, 11), clWhite);
    EXPECT_EQ(at(image, 15, 19), clWhite);
}

// Pen widths come from files, the largest and smallest an int holds too:
// every shape draws without overflow, a huge pen as a thin one or covering
// what it passes over.
TEST(TCanvas, PensOfAnyWidthDraw) {
    for (const int width : {INT_MAX, INT_MIN, 1 << 24}) {
        QImage image = TCanvas::createImage(30, 30);
        {
            TCanvas canvas(&image);
            canvas.pen.width = width;
            canvas.brush.color = clNone;
            const QPoint path[] = {{5, 15}, {25, 15}, {25, 25}};
            canvas.line(path[0], path[1]);
            canvas.polyline(path, 3);
            canvas.polygon(path, 3);
            canvas.rectangle(2, 2, 12, 12);
            canvas.ellipse(16, 2, 28, 12);
        }
        // Pixel (15, 15) lies in the middle of the first line, so it must be black whether the pen
        // is drawn thin or covers the whole picture.
        EXPECT_EQ(at(image, 15, 15), clBlack) << width;
    }
}

TEST(TCanvas, RectangleAndEllipseLeaveOutRightAndBottomEdge) {
    QImage image = TCanvas::createImage(30, 30);
    {
        TCanvas canvas(&image);
        canvas.pen.color = clNone;
        canvas.brush.color = 0x00FF00;
        canvas.rectangle(0, 0, 10, 10);
        canvas.pen.color = 0x0000FF;
        canvas.brush.color = 0xFF0000;
        // The box covers columns 14 to 25: the outline touches 14, and column 26 stays white.
        canvas.ellipse(14, 14, 26, 26);
    }
    EXPECT_EQ(at(image, 0, 0), 0x00FF00u);
    EXPECT_EQ(at(image, 9, 9), 0x00FF00u);
    EXPECT_EQ(at(image, 10, 9), clWhite);
    EXPECT_EQ(at(image, 9, 10), clWhite);
    EXPECT_EQ(at(image, 20, 20), 0xFF0000u);
    EXPECT_EQ(at(image, 14, 20), 0x0000FFu);
    EXPECT_EQ(at(image, 26, 20), clWhite);
    EXPECT_EQ(at(image, 15, 15), clWhite) << "the corner of the box is outside";
}

// Applying the same colour by exclusive or a second time cancels the first, so even the odd pixel
// at (5, 5) comes back. The check between the two lines makes sure that the first one changed
// something.
TEST(TCanvas, XorTwiceRestoresThePicture) {
    QImage image = TCanvas::createImage(20, 20);
    image.setPixel(5, 5, qRgb(10, 200, 30));
    const QImage before = image.copy();
    {
        TCanvas canvas(&image);
        canvas.pen.mode = TCanvas::pmXor;
        canvas.pen.color = 0x00FFFF;
        canvas.brush.color = clNone;
        canvas.line({0, 5}, {19, 5});
        EXPECT_NE(TCanvas::pixel(image, 3, 5), clWhite);
        canvas.line({0, 5}, {19, 5});
    }
    EXPECT_EQ(image, before);
}

TEST(TCanvas, NotModeInvertsUnderThePen) {
    QImage image = TCanvas::createImage(10, 10);
    {
        TCanvas canvas(&image);
        canvas.pen.mode = TCanvas::pmNot;
        // No pen colour is set: the mode inverts what is there, here white into black.
        canvas.line({0, 3}, {9, 3});
    }
    EXPECT_EQ(at(image, 4, 3), clBlack);
}

TEST(TCanvas, PicturesKeepTheirTransparentColourOut) {
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(1, 1, qRgb(255, 0, 0));
    QImage image = TCanvas::createImage(20, 20);
    image.fill(qRgb(0, 0, 255));
    {
        TCanvas canvas(&image);
        canvas.draw(2, 2, picture, clWhite);
        // Doubles the picture: its red pixel (1, 1) lands on 12 and 13 in both directions, from 10
        // + 1 * 2 onwards, while its white pixel (0, 0) leaves (11, 11) blue.
        canvas.stretchDraw(QRect(10, 10, 8, 8), picture, clWhite);
        canvas.draw(0, 16, picture);
        canvas.draw(0, 0, QImage());
    }
    EXPECT_EQ(at(image, 3, 3), 0x0000FFu);
    EXPECT_EQ(at(image, 2, 2), 0xFF0000u) << "white is see-through";
    EXPECT_EQ(at(image, 12, 12), 0x0000FFu);
    EXPECT_EQ(at(image, 13, 13), 0x0000FFu);
    EXPECT_EQ(at(image, 11, 11), 0xFF0000u);
    EXPECT_EQ(at(image, 0, 16), clWhite) << "without a key colour white is drawn";
}

TEST(TCanvas, TextIsDrawnInTheFontColourWithoutBackground) {
    QImage image = TCanvas::createImage(200, 40);
    {
        TCanvas canvas(&image);
        canvas.brush.color = clNone;
        canvas.font.size = 14;
        canvas.font.color = 0x0000FF;
        canvas.textOut(2, 2, QStringLiteral("HHHH"));
        EXPECT_GT(canvas.textWidth(QStringLiteral("HHHH")), 20);
    }
    int red = 0;
    int other = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Each pixel must be either the font colour or the untouched white; smoothed edges
            // would show up as blends in other. The lower bound on red keeps an empty picture from
            // passing.
            const Colour c = at(image, x, y);
            red += c == 0x0000FF;
            other += c != 0x0000FF && c != clWhite;
        }
    }
    EXPECT_GT(red, 20);
    EXPECT_EQ(other, 0) << "text is not smoothed";
}

} // namespace
