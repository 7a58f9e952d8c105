#include "common/canvas.h"
#include "common/polygon_fill.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

constexpr QRgb Ink = 0xFF102030u;
constexpr QRgb Paper = 0xFFFFFFFFu;

QImage blank(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Paper);
    return image;
}

// The filled pixels as rows of '#' and '.'.
std::vector<std::string> rowsOf(const QImage& image) {
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x)
            row += image.pixel(x, y) == Ink ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> filled(int w, int h, const std::vector<QPoint>& points) {
    QImage image = blank(w, h);
    PolygonFill fill;
    fill.fill(image, points.data(), int(points.size()), Ink);
    return rowsOf(image);
}

// A pixel is filled when its centre lies inside; a centre on an edge
// counts on the edge's right side, so shapes that share an edge share no
// pixel and leave none out.
TEST(PolygonFill, FillsThePixelsWhoseCentresLieInside) {
    struct Case {
        const char* name;
        std::vector<QPoint> points;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {"square", {{1, 1}, {4, 1}, {4, 3}, {1, 3}}, {"......", ".###..", ".###..", "......"}},
        {"triangle", {{0, 0}, {6, 0}, {0, 4}}, {"#####.", "####..", "##....", "#....."}},
        {"bow tie, even-odd",
         {{0, 0}, {6, 4}, {6, 0}, {0, 4}},
         {"#....#", "##..##", "##..##", "#....#"}},
        {"too flat for a centre",
         {{0, 1}, {6, 1}, {6, 1}},
         {"......", "......", "......", "......"}},
        {"partly off the image",
         {{-3, -3}, {3, -3}, {3, 2}, {-3, 2}},
         {"###...", "###...", "......", "......"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(filled(6, 4, c.points), c.rows) << c.name;
    // Two halves of a square along its diagonal: every pixel once.
    QImage image = blank(8, 8);
    const QPoint lower[] = {{0, 0}, {8, 8}, {0, 8}};
    const QPoint upper[] = {{0, 0}, {8, 0}, {8, 8}};
    PolygonFill fill;
    fill.fill(image, lower, 3, 0xFF000001u);
    fill.fill(image, upper, 3, 0xFF000002u);
    int first = 0;
    int second = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            first += image.pixel(x, y) == 0xFF000001u ? 1 : 0;
            second += image.pixel(x, y) == 0xFF000002u ? 1 : 0;
        }
    EXPECT_EQ(first + second, 64);
    EXPECT_EQ(first, 28) << "the diagonal's centres go to the half on its right";
}

// Every pixel filled is one whose centre lies inside by the even-odd rule,
// counted straight from the edges (a centre on an edge counts on its right
// side): polygons of any shape, steep and flat edges, corners far off the
// image and round the image's top.
TEST(PolygonFill, FillsWhatCountingTheCrossingsFills) {
    auto inside = [](const std::vector<QPoint>& points, int px, int py) {
        bool in = false;
        for (size_t i = 0; i < points.size(); ++i) {
            QPoint a = points[i];
            QPoint b = points[(i + 1) % points.size()];
            if (a.y() > b.y())
                std::swap(a, b);
            if (!(a.y() <= py && py < b.y()))
                continue;
            const long long dx = b.x() - a.x();
            const long long dy = b.y() - a.y();
            // Centre px + 1/2 not left of the crossing on the line y = py + 1/2.
            const __int128 centre = __int128(2 * px + 1) * dy;
            const __int128 crossing =
                __int128(2 * a.x()) * dy + __int128(2 * (py - a.y()) + 1) * dx;
            if (centre >= crossing)
                in = !in;
        }
        return in;
    };
    std::mt19937 random(5);
    PolygonFill fill;
    for (int round = 0; round < 600; ++round) {
        // Near the image, or reaching millions of pixels beyond it.
        const int spread = round % 5 == 0 ? 3000000 : 60;
        std::uniform_int_distribution<int> coord(-spread, spread);
        std::vector<QPoint> points;
        if (round % 2 == 0) {
            // A turned rectangle, as sections and their stripes are.
            const QPoint corner(coord(random) / 2 + 20, coord(random) / 2 + 15);
            const QPoint along(coord(random) / 3, coord(random) / 3);
            const QPoint across(-along.y() / 4, along.x() / 4);
            points = {corner, corner + along, corner + along + across, corner + across};
        } else {
            points.resize(size_t(3 + round % 7));
            for (QPoint& p : points)
                p = QPoint(coord(random) + 20, coord(random) + 15);
        }
        QImage image = blank(40, 30);
        fill.fill(image, points.data(), int(points.size()), Ink);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(image.pixel(x, y) == Ink, inside(points, x, y))
                    << "round " << round << " at " << x << "," << y;
    }
}

// The same polygon moved by whole pixels fills the same pixels moved,
// wherever the image cuts it.
TEST(PolygonFill, MovedFillsMatchTheWholeFill) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coord(-30, 90);
    std::uniform_int_distribution<int> move(-25, 25);
    PolygonFill fill;
    for (int round = 0; round < 200; ++round) {
        std::vector<QPoint> points(size_t(3 + round % 6));
        for (QPoint& p : points)
            p = QPoint(coord(random), coord(random));
        const QPoint by(move(random), move(random));
        std::vector<QPoint> moved = points;
        for (QPoint& p : moved)
            p += by;
        QImage whole = blank(60, 60);
        QImage shifted = blank(60, 60);
        fill.fill(whole, points.data(), int(points.size()), Ink);
        fill.fill(shifted, moved.data(), int(moved.size()), Ink);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x) {
                const QPoint there = QPoint(x, y) + by;
                if (shifted.rect().contains(there)) {
                    ASSERT_EQ(whole.pixel(x, y), shifted.pixel(there))
                        << round << " " << x << "," << y;
                }
            }
    }
}

} // namespace
