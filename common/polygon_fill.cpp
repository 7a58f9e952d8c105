#include "common/polygon_fill.h"

#include "common/raster_lines.h"

#include <algorithm>

namespace {

// Rounding towards minus infinity for any signs, d > 0. Below 2^52 the
// quotient of the two doubles (each exact) is correctly rounded and lies at
// least 1/d from any whole number it is not, so its floor is exact; that
// is much quicker than a 64-bit integer division.
long long floorDiv(long long n, long long d) {
    constexpr long long exact = 1LL << 52;
    if (n > -exact && n < exact && d < exact) {
        const double q = double(n) / double(d);
        const auto t = static_cast<long long>(q); // towards zero
        return (q < 0 && double(t) != q) ? t - 1 : t;
    }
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
    const long long twoDy = 2 * dy;
    const long long twoDx = 2 * dx;
    // step = floor(dx / dy), with no division for a steep edge.
    long long s;
    if (dx >= 0)
        s = dx < dy ? 0 : floorDiv(dx, dy);
    else
        s = -dx <= dy ? -1 : floorDiv(dx, dy);
    const long long n = (2 * (static_cast<long long>(row) - y0) + 1) * dx - dy;
    long long q; // ceil(n / (2 dy))
    if (row == y0) {
        // n = dx - dy with dx = s dy + r, 0 <= r < dy: q is s / 2 for an
        // even s, else (s - 1) / 2 and one more unless r is 0.
        const long long r = dx - s * dy;
        q = s % 2 == 0 ? s / 2 : floorDiv(s, 2) + (r != 0 ? 1 : 0);
    } else {
        q = -floorDiv(-n, twoDy);
    }
    d = int(twoDy);
    at = int(x0 + q);
    rest = int(q * twoDy - n);
    step = int(s);
    extra = int(twoDx - s * twoDy);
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
    m_rows =
        Rows{reinterpret_cast<QRgb*>(image.bits()), image.bytesPerLine() / qsizetype(sizeof(QRgb)),
             within.left(), within.right() + 1, colour};
    if (!fillMonotone(points, count, firstRow, lastRow))
        fillAny(points, count, firstRow, lastRow);
}

void PolygonFill::addEdge(QPoint a, QPoint b, int firstRow, int lastRow) {
    if (a.y() > b.y())
        std::swap(a, b);
    Edge e;
    e.firstRow = std::max(a.y(), firstRow);
    e.lastRow = std::min(b.y() - 1, lastRow);
    if (e.firstRow > e.lastRow)
        return;
    e.start(e.firstRow, a.x(), a.y(), b.x(), b.y());
    m_edges.push_back(e);
}

// Most polygons (every convex one) go down from their top corner to their
// bottom corner one way round and come back up the other: each row then
// meets one edge of each side, walked side by side with no search or sort.
bool PolygonFill::fillMonotone(const QPoint* points, int count, int firstRow, int lastRow) {
    int top = 0;
    for (int i = 1; i < count; ++i)
        if (points[i].y() < points[top].y())
            top = i;
    // Down from the top corner forwards as far as the edges go down (or
    // level), then down from it backwards over the edges left: all of them
    // must go down too.
    m_edges.clear();
    int walked = 0;
    for (int i = top; walked < count; ++walked) {
        const int next = i + 1 == count ? 0 : i + 1;
        if (points[next].y() < points[i].y())
            break;
        addEdge(points[i], points[next], firstRow, lastRow);
        i = next;
    }
    const size_t downSide = m_edges.size();
    for (int i = top; walked < count; ++walked) {
        const int before = i == 0 ? count - 1 : i - 1;
        if (points[before].y() < points[i].y())
            return false;
        addEdge(points[i], points[before], firstRow, lastRow);
        i = before;
    }
    if (downSide == 0 || downSide == m_edges.size())
        return true; // no row's centre line crosses it
    Edge* a = m_edges.data();
    Edge* b = m_edges.data() + downSide;
    for (int y = firstRow; y <= lastRow; ++y) {
        while (a->lastRow < y)
            ++a;
        while (b->lastRow < y)
            ++b;
        const int ca = a->at;
        const int cb = b->at;
        a->advance();
        b->advance();
        m_rows.span(y, std::min(ca, cb), std::max(ca, cb));
    }
    return true;
}

void PolygonFill::fillAny(const QPoint* points, int count, int firstRow, int lastRow) {
    m_edges.clear();
    for (int i = 0; i < count; ++i)
        addEdge(points[i], points[(i + 1) % count], firstRow, lastRow);
    m_cuts.resize(m_edges.size());
    int* const cuts = m_cuts.data();
    for (int y = firstRow; y <= lastRow; ++y) {
        size_t n = 0;
        for (Edge& e : m_edges) {
            if (y < e.firstRow || y > e.lastRow)
                continue;
            cuts[n++] = e.at;
            e.advance();
        }
        // A few cuts a row: sorted in place, one value at a time (pairs
        // moved together wait for the stores just made).
        for (size_t k = 1; k < n; ++k) {
            const int cut = cuts[k];
            size_t j = k;
            for (; j > 0 && cut < cuts[j - 1]; --j)
                cuts[j] = cuts[j - 1];
            cuts[j] = cut;
        }
        for (size_t k = 0; k + 1 < n; k += 2)
            m_rows.span(y, cuts[k], cuts[k + 1]);
    }
}
