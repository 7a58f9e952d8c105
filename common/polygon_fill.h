#pragma once

#include <QImage>
#include <QPoint>

#include <algorithm>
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
    // on by `step` plus one more when the remainder runs out. Within a few
    // million pixels every part but the first numerator fits an int.
    struct Edge {
        int firstRow;
        int lastRow;
        int at;
        int rest; // at * d - rest is the numerator, 0 <= rest < d
        int d;
        int step;
        int extra;
        void start(int row, int x0, int y0, int x1, int y1);
        void advance() {
            // The numerator grows by 2 dx = step * d + extra.
            at += step;
            rest -= extra;
            if (rest < 0) {
                rest += d;
                ++at;
            }
        }
    };
    // The image's rows and the colour of the fill in hand.
    struct Rows {
        QRgb* bits = nullptr;
        qsizetype stride = 0; // in pixels
        int left = 0;
        int right = 0; // one past the last column
        QRgb colour = 0;
        // Pixels from `from` up to but not including `to` on row y, within
        // the image.
        void span(int y, int from, int to) const {
            from = std::max(from, left);
            to = std::min(to, right);
            if (from < to)
                std::fill(bits + y * stride + from, bits + y * stride + to, colour);
        }
    };
    // Adds the edge from a to b where it crosses one of the rows (none of
    // a horizontal edge).
    void addEdge(QPoint a, QPoint b, int firstRow, int lastRow);
    bool fillMonotone(const QPoint* points, int count, int firstRow, int lastRow);
    void fillAny(const QPoint* points, int count, int firstRow, int lastRow);

    Rows m_rows;
    std::vector<Edge> m_edges;
    std::vector<int> m_cuts;
};
