#pragma once

#include <QPoint>
#include <algorithm>
#include <cstddef>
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

// The Bresenham walk over |dx| = adx and -|dy| = ndy, leaving out the end
// pixel: the cursor plots where it stands and steps along x or y. The axis
// along which the line is longer moves on every step (the error term
// guarantees it), so the walk counts its steps instead of looking for the
// end.
template <typename Cursor> void bresenhamSteps(int adx, int ndy, Cursor& cursor) {
    int err = adx + ndy;
    if (adx >= -ndy) {
        for (int n = adx; n > 0; --n) {
            cursor.plot();
            const int e2 = 2 * err;
            err += ndy;
            cursor.stepX();
            if (e2 <= adx) {
                err += adx;
                cursor.stepY();
            }
        }
    } else {
        for (int n = -ndy; n > 0; --n) {
            cursor.plot();
            const int e2 = 2 * err;
            if (e2 >= ndy) {
                err += ndy;
                cursor.stepX();
            }
            err += adx;
            cursor.stepY();
        }
    }
}

// Bresenham from (x0, y0) towards (x1, y1), leaving out the end pixel. When
// bounded, only pixels on a width x height image are handed on; a line with
// both ends on it needs no check per pixel.
template <bool Bounded, typename Plot>
void walkLine(int x0, int y0, int x1, int y1, int width, int height, Plot plot) {
    const unsigned w = unsigned(width);
    const unsigned h = unsigned(height);
    auto onImage = [&](int x, int y) { return unsigned(x) < w && unsigned(y) < h; };
    struct Cursor {
        int x, y, sx, sy;
        bool inside;
        decltype(onImage)& on;
        Plot& out;
        void plot() {
            if (inside || on(x, y))
                out(x, y);
        }
        void stepX() { x += sx; }
        void stepY() { y += sy; }
    } cursor{x0,
             y0,
             x0 < x1 ? 1 : -1,
             y0 < y1 ? 1 : -1,
             !Bounded || (onImage(x0, y0) && onImage(x1, y1)),
             onImage,
             plot};
    bresenhamSteps(std::abs(x1 - x0), -std::abs(y1 - y0), cursor);
}

// The pixels walkLine hands on for a line with both ends on the image,
// set to the colour through a pointer that steps along the rows (stride in
// pixels), which saves working out each pixel's place.
template <typename Pixel>
void setLinePixels(Pixel* bits, std::ptrdiff_t stride, int x0, int y0, int x1, int y1,
                   Pixel colour) {
    struct Cursor {
        Pixel* p;
        std::ptrdiff_t sx, sy;
        Pixel colour;
        void plot() { *p = colour; }
        void stepX() { p += sx; }
        void stepY() { p += sy; }
    } cursor{bits + std::ptrdiff_t(y0) * stride + x0, x0 < x1 ? 1 : -1, y0 < y1 ? stride : -stride,
             colour};
    bresenhamSteps(std::abs(x1 - x0), -std::abs(y1 - y0), cursor);
}

// Every pixel of the open path through the points that lies on a width x
// height image; lines whose rows miss the image are passed by. A line with
// both ends on the image goes to whole(x0, y0, x1, y1), which hands on the
// same pixels as walkLine.
template <typename Plot, typename Whole>
void walkPath(const QPoint* points, int count, int width, int height, Plot plot, Whole whole) {
    const unsigned w = unsigned(width);
    const unsigned h = unsigned(height);
    for (int i = 1; i < count; ++i) {
        int x0 = points[i - 1].x();
        int y0 = points[i - 1].y();
        int x1 = points[i].x();
        int y1 = points[i].y();
        if (unsigned(x0) < w && unsigned(y0) < h && unsigned(x1) < w && unsigned(y1) < h) {
            whole(x0, y0, x1, y1);
            continue;
        }
        if ((y0 < 0 && y1 < 0) || (y0 >= height && y1 >= height))
            continue;
        // Most lines lie near the image: no call for them.
        const bool near =
            withinMargin(x0, y0, width, height) && withinMargin(x1, y1, width, height);
        if (near || clipToMargin(x0, y0, x1, y1, width, height))
            walkLine<true>(x0, y0, x1, y1, width, height, plot);
    }
}

template <typename Plot>
void walkPath(const QPoint* points, int count, int width, int height, Plot plot) {
    walkPath(points, count, width, height, plot, [&](int x0, int y0, int x1, int y1) {
        walkLine<false>(x0, y0, x1, y1, width, height, plot);
    });
}
