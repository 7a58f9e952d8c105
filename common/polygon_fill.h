#pragma once

#include <QImage>
#include <QPoint>
#include <vector>

// Fills a polygon with integer corners straight into the rows of a 32-bit
// image, by the even-odd rule: a pixel is filled when its centre lies inside
// (a centre on an edge counts on the edge's right side). The test uses exact
// integer arithmetic, so the same polygon moved by whole pixels fills the
// same pixels moved, wherever the image cuts it. Corners must lie within a
// few million pixels of the image. The buffers are kept between calls.
class PolygonFill {
public:
    void fill(QImage& image, const QPoint* points, int count, QRgb colour);

private:
    // One edge that is not horizontal, from its top to its bottom corner:
    // on each row it crosses, the first pixel right of the crossing is
    // x + ceil(n / d), kept as the whole part `at` and a remainder, and moves
    // on by `step` plus one more when the remainder runs out.
    struct Edge {
        int firstRow;
        int lastRow;
        long long at;
        long long rest; // at * d - rest is the numerator, 0 <= rest < d
        long long d;
        long long step;
        long long extra;
        void start(int row, int x0, int y0, int x1, int y1);
        void advance();
    };
    std::vector<Edge> m_edges;
    std::vector<long long> m_cuts;
};
