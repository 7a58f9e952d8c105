/*
 * Checks TCanvas and the line walks partly by single pixels and partly by drawing the same thing
 * in two ways: fast line code against a plain walk, direct writes against the painter, a grid
 * against single dots, and layered drawing against drawing in order. Random drawings use fixed
 * seeds, so a failing case comes back on the next run. Before whole pictures are compared, the
 * canvas is flushed or destroyed. A DepthLayer is attached by pointer, told the order of each
 * drawing through current, and detached before it goes out of scope.
 */
#include "common/canvas.h"
#include "common/raster_lines.h"

#include <QBuffer>
#include <QImage>
#include <QPdfWriter>
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

namespace {

int countColour(TCanvas& c, TColor colour) {
    int n = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            n += c.pixel(x, y) == colour ? 1 : 0;
    return n;
}

} // namespace

// A diagonal step of one sets a single pixel, its start. The vertical line from 8 to 13 sets rows
// 8 to 12, which are 5.
TEST(TCanvas, LinesLeaveOutTheirEndPixel) {
    TCanvas c(20, 20);
    c.pen.color = clBlack;
    c.moveTo(5, 5);
    c.lineTo(6, 6); // the grid dot
    EXPECT_EQ(countColour(c, clBlack), 1);
    EXPECT_EQ(c.pixel(5, 5), clBlack);

    TCanvas cross(20, 20);
    cross.pen.color = clRed;
    cross.moveTo(10, 8);
    cross.lineTo(10, 13);
    EXPECT_EQ(countColour(cross, clRed), 5);
    EXPECT_EQ(cross.pixel(10, 13), clWhite);
}

// The line walks count their steps along the longer axis; they give the
// pixels of the textbook walk that looks for the end, every direction and
// slope, cut to the image or not, and written through a row pointer.
TEST(TCanvas, LineWalksGiveTheTextbookPixels) {
    // Steps until the end is reached and leaves the end out. err tracks how far the walk is off
    // the true line, and its double decides whether x, y or both move. From (0, 0) to (3, 1), dx
    // is 3, dy is -1 and err starts at 2: the first step moves x only, the second moves both, the
    // third x only, which gives (0, 0), (1, 0), (2, 1).
    auto textbook = [](int x0, int y0, int x1, int y1) {
        std::vector<QPoint> out;
        const int dx = std::abs(x1 - x0);
        const int dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1;
        const int sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        while (x0 != x1 || y0 != y1) {
            out.emplace_back(x0, y0);
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
        return out;
    };
    // A small image keeps the full search cheap, while starts from -2 and ends from -3 to two
    // beyond each size give lines that cross every border, as well as lines of no length.
    const int w = 14;
    const int h = 12;
    for (int x0 = -2; x0 < 5; ++x0)
        for (int y0 = -2; y0 < 4; ++y0)
            for (int x1 = -3; x1 <= w + 2; ++x1)
                for (int y1 = -3; y1 <= h + 2; ++y1) {
                    const std::vector<QPoint> expected = textbook(x0, y0, x1, y1);
                    std::vector<QPoint> walked;
                    walkLine<false>(x0, y0, x1, y1, 0, 0,
                                    [&](int x, int y) { walked.emplace_back(x, y); });
                    // The vectors are compared whole, so the order of the pixels must agree as
                    // well as the set of them.
                    ASSERT_EQ(walked, expected) << x0 << "," << y0 << " to " << x1 << "," << y1;
                    std::vector<QPoint> onImage;
                    for (const QPoint& p : expected)
                        if (p.x() >= 0 && p.x() < w && p.y() >= 0 && p.y() < h)
                            onImage.push_back(p);
                    walked.clear();
                    // Cut to w x h, the walk must give the same pixels as the full one with those
                    // outside dropped.
                    walkLine<true>(x0, y0, x1, y1, w, h,
                                   [&](int x, int y) { walked.emplace_back(x, y); });
                    ASSERT_EQ(walked, onImage) << x0 << "," << y0 << " to " << x1 << "," << y1;
                    // setLinePixels is told the row width but no height, so it gets only lines
                    // that stay on the image with both ends. The start needs no test of its own: a
                    // start outside is a pixel missing from onImage.
                    if (onImage.size() != expected.size() || x1 < 0 || x1 >= w || y1 < 0 || y1 >= h)
                        continue;
                    std::vector<quint32> rows(size_t(w * h), 0);
                    setLinePixels(rows.data(), w, x0, y0, x1, y1, quint32(1));
                    // With w of 14, pixel (3, 2) is entry 2 * 14 + 3 = 31.
                    std::vector<quint32> plotted(size_t(w * h), 0);
                    for (const QPoint& p : expected)
                        plotted[size_t(p.y() * w + p.x())] = 1;
                    ASSERT_EQ(rows, plotted) << x0 << "," << y0 << " to " << x1 << "," << y1;
                }
}

TEST(TCanvas, ExclusiveOrTwiceRestoresThePicture) {
    TCanvas c(60, 60);
    c.brush.color = rgbColour(10, 200, 30);
    c.rectangle(5, 5, 40, 40);
    // A deep copy, because the canvas goes on drawing into its own image.
    const QImage before = c.image()->copy();
    c.pen.mode = TCanvas::pmXor;
    c.pen.color = clYellow;
    // Keeps rectangle() from filling its inside, so just the outline is combined with the picture.
    c.brush.style = TCanvas::bsClear;
    for (int round = 0; round < 2; ++round) {
        c.moveTo(0, 0);
        c.lineTo(59, 45);
        const QPoint poly[4] = {{3, 50}, {50, 3}, {55, 55}, {3, 50}};
        c.polyline(poly, 4);
        c.rectangle(10, 10, 50, 30);
        // After the first round the picture must differ, or the final comparison would also pass
        // if nothing was drawn.
        if (round == 0) {
            c.flush();
            EXPECT_NE(*c.image(), before);
        }
    }
    c.flush();
    EXPECT_EQ(*c.image(), before);
    // The picture stays opaque.
    EXPECT_EQ(qAlpha(c.image()->pixel(20, 20)), 255);
}

TEST(TCanvas, NotModeInverts) {
    TCanvas c(10, 10);
    c.pen.mode = TCanvas::pmNot;
    c.moveTo(0, 2);
    c.lineTo(9, 2);
    EXPECT_EQ(c.pixel(4, 2), clBlack);
    c.moveTo(0, 2);
    c.lineTo(9, 2);
    EXPECT_EQ(c.pixel(4, 2), clWhite);
}

TEST(TCanvas, RectangleCoversUpToButNotIncludingTheSecondCorner) {
    TCanvas c(20, 20);
    c.pen.color = clRed;
    c.brush.color = clBlue;
    c.rectangle(2, 3, 8, 9);
    EXPECT_EQ(c.pixel(2, 3), clRed);
    EXPECT_EQ(c.pixel(7, 8), clRed);
    EXPECT_EQ(c.pixel(8, 8), clWhite);
    EXPECT_EQ(c.pixel(7, 9), clWhite);
    EXPECT_EQ(c.pixel(4, 5), clBlue);
}

TEST(TCanvas, TextIsAnchoredAtItsTopLeft) {
    TCanvas c(200, 100);
    c.font.size = 12;
    c.font.color = clBlack;
    c.brush.color = clYellow;
    c.textOut(50, 40, "Hg");
    // The opaque background starts exactly at the anchor.
    EXPECT_EQ(c.pixel(50, 40), clYellow);
    EXPECT_EQ(c.pixel(49, 40), clWhite);
    EXPECT_EQ(c.pixel(50, 39), clWhite);
    // Finds the first row with a black pixel. Without one, top stays 100 and fails the upper
    // bound, as long as the text is less than 60 pixels high.
    int top = 100;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (c.pixel(x, y) == clBlack)
                top = std::min(top, y);
    EXPECT_GE(top, 40);
    EXPECT_LT(top, 40 + c.textHeight("Hg"));
}

TEST(TCanvas, ColoursAreStoredRedInTheLowByte) {
    EXPECT_EQ(toQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(toQColor(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(fromQColor(QColor(1, 2, 3)), 0x030201u);
}

// Only 50 pixels of the first line, 32,000,000 long, can be seen, and they must stay on row 25.
// The second line runs down a column far to the left and must leave the canvas as it was.
TEST(TCanvas, LinesFarOffTheCanvasAreCutToIt) {
    TCanvas c(50, 50);
    c.pen.color = clBlack;
    c.moveTo(-16000000, 25);
    c.lineTo(16000000, 25);
    EXPECT_EQ(c.pixel(0, 25), clBlack);
    EXPECT_EQ(c.pixel(49, 25), clBlack);
    EXPECT_EQ(c.pixel(25, 24), clWhite);
    c.moveTo(-16000000, -16000000);
    c.lineTo(-16000000, 16000000); // never near the canvas
    EXPECT_EQ(c.pixel(0, 0), clWhite);
}

TEST(Canvas, ShapesFarOffTheCanvasFillWhatCanBeSeen) {
    TCanvas c(50, 50);
    c.pen.color = clNone;
    c.brush.color = clRed;
    // Below the diagonal through the canvas.
    const QPoint wedge[] = {{-16000000, -16000000}, {16000000, 16000000}, {-16000000, 16000000}};
    // Inside the wedge y is greater than x, so (40, 45) is red and (45, 40) stays white. Cutting
    // the shape to the canvas must not move its slanted edge.
    c.polygon(wedge, 3);
    EXPECT_EQ(c.pixel(0, 10), clRed);
    EXPECT_EQ(c.pixel(40, 45), clRed);
    EXPECT_EQ(c.pixel(10, 0), clWhite);
    EXPECT_EQ(c.pixel(45, 40), clWhite) << "the slope is kept";
    const QPoint away[] = {{-16000000, -16000000}, {-15000000, -16000000}, {-15000000, 0}};
    c.polygon(away, 3);
    c.brush.color = clBlue;
    c.rectangle(-16000000, -16000000, 16000000, 5);
    EXPECT_EQ(c.pixel(40, 4), clBlue);
    EXPECT_EQ(c.pixel(40, 5), clWhite);
}

namespace {

struct RandomLine {
    QPoint from;
    QPoint to;
    TColor colour;
};

// Lines with ends inside, beside and on the edges of a 60 x 50 canvas.
std::vector<RandomLine> randomLines(unsigned seed, int count) {
    std::mt19937 random(seed);
    // For a size of 60 the values run from -20 to 79, that is 0 to 99 less 20, so ends fall up to
    // 20 pixels outside on each side.
    auto coordinate = [&](int size) { return int(random() % unsigned(size + 40)) - 20; };
    std::vector<RandomLine> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back({{coordinate(60), coordinate(50)},
                         {coordinate(60), coordinate(50)},
                         rgbColour(int(random() % 256), int(random() % 256), int(random() % 256))});
    return lines;
}

void drawLine(TCanvas& c, const RandomLine& line) {
    c.pen.color = line.colour;
    c.moveTo(line.from.x(), line.from.y());
    c.lineTo(line.to.x(), line.to.y());
}

} // namespace

// Thin lines written straight into a 32-bit image cover the same pixels as
// those collected and handed to the painter on another image format.
TEST(TCanvas, LinesWrittenIntoTheImageMatchThePaintedOnes) {
    QImage painted(60, 50, QImage::Format_RGB888);
    painted.fill(Qt::white);
    TCanvas direct(60, 50);
    TCanvas other(&painted);
    const std::vector<RandomLine> lines = randomLines(11, 300);
    for (const RandomLine& line : lines) {
        drawLine(direct, line);
        drawLine(other, line);
    }
    QPoint poly[] = {{-5, 3}, {30, 30}, {64, 2}, {59, 49}, {0, 49}};
    direct.polyline(poly, 5);
    other.polyline(poly, 5);
    direct.flush();
    other.flush();
    // Image equality includes the format, so the painted picture is converted first.
    EXPECT_EQ(*direct.image(), painted.convertToFormat(QImage::Format_RGB32));
}

namespace {

using Drawing = std::function<void(TCanvas&)>;

// Random drawings of every kind a depth layer follows: thin lines, wide
// lines, outlined and filled polygons, rectangles, ellipses, filled boxes,
// text with and without a background, single pixels.
std::vector<Drawing> randomDrawings(unsigned seed, int count) {
    std::mt19937 random(seed);
    auto coordinate = [&](int size) { return int(random() % unsigned(size + 40)) - 20; };
    auto colour = [&] {
        return rgbColour(int(random() % 256), int(random() % 256), int(random() % 256));
    };
    std::vector<Drawing> drawings;
    for (int i = 0; i < count; ++i) {
        const QPoint a(coordinate(60), coordinate(50));
        const QPoint b(coordinate(60), coordinate(50));
        const QPoint c(coordinate(60), coordinate(50));
        const TColor pen = colour();
        const TColor brush = colour();
        const int width = random() % 3 == 0 ? 1 + int(random() % 4) : 1;
        const bool clear = random() % 4 == 0;
        // Captures by value, because the drawings run after the loop's variables are gone. Setting
        // pen and brush afresh makes a drawing look the same whatever ran before it, which the
        // depth test needs when it changes the order.
        auto setUp = [=](TCanvas& cv) {
            cv.pen.color = pen;
            cv.pen.width = width;
            cv.brush.color = brush;
            cv.brush.style = clear ? TCanvas::bsClear : TCanvas::bsSolid;
        };
        switch (random() % 8) {
        case 0:
        case 1:
            drawings.push_back([=](TCanvas& cv) {
                setUp(cv);
                cv.line(a, b);
            });
            break;
        case 2:
            drawings.push_back([=](TCanvas& cv) {
                setUp(cv);
                const QPoint points[3] = {a, b, c};
                cv.polygon(points, 3);
            });
            break;
        case 3:
            drawings.push_back([=](TCanvas& cv) {
                setUp(cv);
                cv.rectangle(a.x(), a.y(), b.x(), b.y());
            });
            break;
        case 4:
            drawings.push_back([=](TCanvas& cv) {
                setUp(cv);
                cv.ellipse(a.x(), a.y(), b.x(), b.y());
            });
            break;
        case 5:
            drawings.push_back([=](TCanvas& cv) {
                setUp(cv);
                cv.fillRect(a.x(), a.y(), b.x(), b.y());
            });
            break;
        case 6:
            drawings.push_back([=](TCanvas& cv) {
                setUp(cv);
                cv.font.color = pen;
                cv.textOut(a.x(), a.y(), QStringLiteral("Wg"));
            });
            break;
        default:
            drawings.push_back([=](TCanvas& cv) { cv.setPixel(a.x(), a.y(), pen); });
            break;
        }
    }
    return drawings;
}

} // namespace

// Drawing some drawings later onto the recorded picture of the others, each
// only where no later drawing covers it, gives the picture of all in order.
TEST(TCanvas, DepthLayerDrawsLaterDrawingsUnderTheKeptOnes) {
    const std::vector<Drawing> drawings = randomDrawings(23, 200);
    TCanvas all(60, 50);
    for (const Drawing& draw : drawings)
        draw(all);
    all.flush();

    TCanvas layered(60, 50);
    TCanvas::DepthLayer layer;
    layer.reset(60, 50);
    // The limits stay far above the 200 drawings here, since passing paintLimit marks the layer as
    // broken.
    layer.paintLimit = layer.areaLimit = 1000;
    layered.setDepthLayer(&layer);
    // Picks 3, 10, 17 and so on, and the whole run from 81 to 94, so that both lone drawings and
    // long runs of neighbours are held back.
    auto later = [](int i) { return i % 7 == 3 || (i > 80 && i < 95); };
    for (int pass = 0; pass < 2; ++pass) {
        // The first pass draws the kept drawings and records their order; the second draws the
        // others with test set, so drawing 3 comes after 4 yet stays under it where both cover a
        // pixel.
        layer.test = pass == 1;
        for (int i = 0; i < int(drawings.size()); ++i) {
            layer.current = i;
            if (later(i) == layer.test)
                drawings[size_t(i)](layered);
        }
    }
    // layer was declared after layered and is destroyed first, so the canvas must let go of its
    // pointer.
    layered.setDepthLayer(nullptr);
    layered.flush();
    EXPECT_FALSE(layer.broken);
    EXPECT_EQ(*layered.image(), *all.image());
}

// What the layer cannot follow marks it: drawings that combine with the
// picture, pictures, and more painted shapes than it takes.
TEST(TCanvas, DepthLayerIsBrokenByDrawingItCannotFollow) {
    const Drawing drawings[] = {
        [](TCanvas& c) {
            c.pen.mode = TCanvas::pmXor;
            c.line({0, 0}, {9, 5});
        },
        [](TCanvas& c) {
            c.pen.mode = TCanvas::pmNot;
            c.rectangle(2, 2, 9, 9);
        },
        [](TCanvas& c) { c.draw(1, 1, TCanvas::createImage(3, 3)); },
        [](TCanvas& c) {
            for (int i = 0; i < 3; ++i)
                c.ellipse(i, i, 8, 8);
        },
    };
    for (size_t i = 0; i < std::size(drawings); ++i) {
        TCanvas c(10, 10);
        TCanvas::DepthLayer layer;
        layer.reset(10, 10);
        // Three ellipses pass this limit of 2, while the line and rectangle drawn first must leave
        // the layer whole. That shows that the break comes from the drawing under test.
        layer.paintLimit = 2;
        c.setDepthLayer(&layer);
        c.line({0, 9}, {9, 0});
        c.rectangle(1, 1, 4, 4);
        EXPECT_FALSE(layer.broken) << i;
        drawings[i](c);
        EXPECT_TRUE(layer.broken) << i;
        c.setDepthLayer(nullptr);
    }
}

// Orders are kept in 16 bits: the highest one still draws over and under
// correctly, one beyond it cannot be kept and marks the layer.
TEST(TCanvas, DepthLayerKeepsOrdersUpToItsLimit) {
    const std::int32_t top = TCanvas::DepthLayer::MaxOrder;
    TCanvas c(10, 10);
    TCanvas::DepthLayer layer;
    layer.reset(10, 10);
    c.setDepthLayer(&layer);
    c.pen.color = clRed;
    layer.current = top;
    c.line({0, 5}, {9, 5});
    layer.test = true;
    c.pen.color = clBlue;
    layer.current = top - 1; // drawn before the red line: stays under it
    c.line({0, 5}, {9, 5});
    // Nothing was recorded on row 6, so here the blue line does show.
    c.line({0, 6}, {9, 6});
    EXPECT_FALSE(layer.broken);
    c.setDepthLayer(nullptr);
    EXPECT_EQ(c.pixel(4, 5), clRed);
    EXPECT_EQ(c.pixel(4, 6), clBlue);

    for (std::int32_t beyond : {top + 1, -1}) {
        layer.reset(10, 10);
        layer.current = beyond;
        c.setDepthLayer(&layer);
        c.line({0, 2}, {9, 2});
        EXPECT_TRUE(layer.broken) << beyond;
        // Cleared by hand so that rectangle() has to mark the layer by itself.
        layer.broken = false;
        c.rectangle(1, 1, 4, 4);
        EXPECT_TRUE(layer.broken) << beyond;
        c.setDepthLayer(nullptr);
    }
}

// A grid of dots is the same picture as setting each dot, on every image
// format, with dots beyond the image left out.
TEST(TCanvas, PixelGridSetsWhatEachSetPixelSets) {
    // The columns hold strays on both sides, a repeated 2 and the last column, 11, of an image 12
    // wide; the rows likewise run from -1 past the last row, 9, to 10.
    const std::vector<int> xs = {-3, 0, 2, 2, 7, 11, 12, 40};
    const std::vector<int> ys = {-1, 0, 5, 8, 9, 10};
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32,
                                  QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB16}) {
        for (TColor colour : {clBlack, TColor(0x123456)}) {
            QImage base = TCanvas::createImage(12, 10).convertToFormat(format);
            // (3, 3) is not on the grid, so this odd colour must survive.
            base.setPixel(3, 3, qRgb(1, 2, 3));
            QImage one = base.copy();
            QImage grid = base.copy();
            {
                TCanvas c(&one);
                for (int y : ys)
                    for (int x : xs)
                        c.setPixel(x, y, colour);
            }
            {
                TCanvas c(&grid);
                c.pixelGrid(xs, ys, colour);
            }
            EXPECT_EQ(grid, one) << format << " " << colour;
            // Rules out that both ways drew nothing.
            EXPECT_NE(grid, base) << format;
        }
    }
}

// Pictures reach a printer pixel for pixel: a photo-like picture, which the
// PDF writer would store as JPEG by default, is stored without loss.
TEST(TCanvas, PicturesOnAPrinterAreStoredWithoutLoss) {
    QImage picture(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
    QByteArray pdf;
    {
        // Writer and canvas are destroyed at the end of this block, which completes the file
        // before pdf is searched.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        TCanvas c(&writer);
        ASSERT_TRUE(c.begin());
        c.draw(10, 10, picture, clNone);
        c.stretchDraw(QRect(100, 10, 128, 96), picture, clNone);
    }
    // Without this check the next one would also pass on a file with no picture in it.
    EXPECT_TRUE(pdf.contains("/Subtype /Image"));
    EXPECT_FALSE(pdf.contains("/DCTDecode"));
}
