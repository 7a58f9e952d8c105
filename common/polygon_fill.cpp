#include "common/polygon_fill.h"

#include "common/raster_lines.h"

#include <algorithm>

namespace {

// Rounding towards minus infinity for any signs, d > 0.
long long floorDiv(long long n, long long d) {
    const long long q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

} // namespace

// The crossing on row y lies at x0 + (2 (y - y0) + 1) dx / (2 dy), the row's
// centre line; the first pixel whose centre is not left of it is
// ceil(crossing - 1/2) = x0 + ceil(((2 (y - y0) + 1) dx - dy) / (2 dy)).
void PolygonFill::Edge::start(int row, int x0, int y0, int x1, int y1) {
    const long long dx = x1 - x0;
    const long long dy = y1 - y0;
    d = 2 * dy;
    const long long n = (2 * (static_cast<long long>(row) - y0) + 1) * dx - dy;
    const long long q = -floorDiv(-n, d); // ceil(n / d)
    at = x0 + q;
    rest = q * d - n;
    step = floorDiv(2 * dx, d);
    extra = 2 * dx - step * d;
}

void PolygonFill::Edge::advance() {
    // The numerator grows by 2 dx = step * d + extra.
    at += step;
    rest -= extra;
    if (rest < 0) {
        rest += d;
        ++at;
    }
}

void PolygonFill::fill(QImage& image, const QPoint* points, int count, QRgb colour) {
    const QRect within = image.rect();
    if (count < 3 || within.isEmpty())
        return;
    const auto [left, top, right, bottom] = PointBox::of(points, count);
    // Row y samples y + 1/2: rows from the top corner up to the one before
    // the bottom corner.
    const int firstRow = std::max(top, within.top());
    const int lastRow = std::min(bottom - 1, within.bottom());
    if (firstRow > lastRow)
        return;
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    m_edges.clear();
    for (int i = 0; i < count; ++i) {
        QPoint a = points[i];
        QPoint b = points[(i + 1) % count];
        if (a.y() == b.y())
            continue;
        if (a.y() > b.y())
            std::swap(a, b);
        Edge e{};
        e.firstRow = std::max(a.y(), firstRow);
        e.lastRow = std::min(b.y() - 1, lastRow);
        if (e.firstRow > e.lastRow)
            continue;
        e.start(e.firstRow, a.x(), a.y(), b.x(), b.y());
        m_edges.push_back(e);
    }
    m_cuts.resize(m_edges.size());
    long long* const cuts = m_cuts.data();
    for (int y = firstRow; y <= lastRow; ++y) {
        size_t n = 0;
        for (Edge& e : m_edges) {
            if (y < e.firstRow || y > e.lastRow)
                continue;
            cuts[n++] = e.at;
            e.advance();
        }
        // A few cuts a row, mostly two: sorted in place, one value at a time
        // (pairs moved together wait for the stores just made).
        for (size_t k = 1; k < n; ++k) {
            const long long cut = cuts[k];
            size_t j = k;
            for (; j > 0 && cut < cuts[j - 1]; --j)
                cuts[j] = cuts[j - 1];
            cuts[j] = cut;
        }
        QRgb* const row = reinterpret_cast<QRgb*>(bits + y * stride);
        for (size_t k = 0; k + 1 < n; k += 2) {
            const long long from = std::max<long long>(cuts[k], within.left());
            const long long to = std::min<long long>(cuts[k + 1], within.right() + 1);
            if (from < to)
                std::fill(row + from, row + to, colour);
        }
    }
}
