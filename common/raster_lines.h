#pragma once

#include <QPoint>
#include <algorithm>
#include <cstdlib>

// Thin lines as the canvas plots them into an image's pixels: Bresenham,
// leaving out the end pixel, with ends far off the image cut to a margin
// round it first. The pixels of a line depend only on its ends and the
// image's size.

// How far beyond the image drawing is kept: wider than any pen, small
// enough for the painter's fixed-point coordinates.
constexpr int FarMargin = 2048;

// The smallest and largest coordinates of one or more points.
struct PointBox {
    int left;
    int top;
    int right;
    int bottom;
    static PointBox of(const QPoint* points, int count) {
        PointBox b{points[0].x(), points[0].y(), points[0].x(), points[0].y()};
        for (int i = 1; i < count; ++i) {
            b.left = std::min(b.left, points[i].x());
            b.right = std::max(b.right, points[i].x());
            b.top = std::min(b.top, points[i].y());
            b.bottom = std::max(b.bottom, points[i].y());
        }
        return b;
    }
};

inline bool withinMargin(int x, int y, int width, int height) {
    return x >= -FarMargin && x - FarMargin <= width && y >= -FarMargin && y - FarMargin <= height;
}

// Cuts a line with an end far off a width x height image to the margin
// round it. False when nothing of the line comes near the image.
bool clipToMargin(int& x0, int& y0, int& x1, int& y1, int width, int height);

// Bresenham from (x0, y0) towards (x1, y1), leaving out the end pixel. When
// bounded, only pixels on a width x height image are handed on; a line with
// both ends on it needs no check per pixel.
template <bool Bounded, typename Plot>
void walkLine(int x0, int y0, int x1, int y1, int width, int height, Plot plot) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    const unsigned w = unsigned(width);
    const unsigned h = unsigned(height);
    auto onImage = [&](int x, int y) { return unsigned(x) < w && unsigned(y) < h; };
    const bool inside = !Bounded || (onImage(x0, y0) && onImage(x1, y1));
    int err = dx + dy;
    int x = x0;
    int y = y0;
    while (x != x1 || y != y1) {
        if (inside || onImage(x, y))
            plot(x, y);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// Every pixel of the open path through the points that lies on a width x
// height image; lines whose rows miss the image are passed by.
template <typename Plot>
void walkPath(const QPoint* points, int count, int width, int height, Plot plot) {
    for (int i = 1; i < count; ++i) {
        int x0 = points[i - 1].x();
        int y0 = points[i - 1].y();
        int x1 = points[i].x();
        int y1 = points[i].y();
        if ((y0 < 0 && y1 < 0) || (y0 >= height && y1 >= height))
            continue;
        // Most lines lie near the image: no call for them.
        const bool near =
            withinMargin(x0, y0, width, height) && withinMargin(x1, y1, width, height);
        if (near || clipToMargin(x0, y0, x1, y1, width, height))
            walkLine<true>(x0, y0, x1, y1, width, height, plot);
    }
}
