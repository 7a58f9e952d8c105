#include "common/raster_batch.h"

#include "common/raster_lines.h"

#include <QRegion>
#include <algorithm>
#include <atomic>
#include <thread>

namespace {

// Rows of one tile: at most 32, and a few tiles a thread even for a
// narrow band, down to 8 rows.
int tileRowsFor(int height) {
    return std::clamp(height / 16, 8, 32);
}
// Points kept before the batch is written: bounds its memory.
constexpr size_t MaxPoints = size_t(1) << 20;
constexpr unsigned MaxThreads = 8;

} // namespace

void RasterBatch::start(const QSize& size, const std::vector<QRect>& areas) {
    m_size = size;
    m_drawings.clear();
    m_points.clear();
    m_tiles.clear();
    m_areas.clear();
    // Overlapping areas would have their common pixels written twice.
    QRegion region;
    for (const QRect& a : areas)
        region += a & QRect(QPoint(0, 0), size);
    for (const QRect& r : region) {
        const int rows = tileRowsFor(r.height());
        m_areas.push_back(Area{r, int(m_tiles.size()), rows});
        for (int y = r.top(); y <= r.bottom(); y += rows)
            m_tiles.push_back(
                Tile{QRect(r.left(), y, r.width(), std::min(rows, r.bottom() + 1 - y)), {}});
    }
}

void RasterBatch::polygon(const QPoint* points, int count, bool filled, QRgb fill, bool outlined,
                          QRgb outline) {
    // Kept closed: the fill passes by the repeated corner.
    m_closed.assign(points, points + count);
    m_closed.push_back(points[0]);
    add(m_closed.data(), count + 1, Drawing{0, count + 1, filled, outlined, fill, outline});
}

void RasterBatch::path(const QPoint* points, int count, QRgb colour) {
    add(points, count, Drawing{0, count, false, true, 0, colour});
}

void RasterBatch::add(const QPoint* points, int count, const Drawing& drawing) {
    if (count < 2)
        return;
    const auto [left, top, right, bottom] = PointBox::of(points, count);
    // Lines far off the image are cut to the margin round it, which
    // stays outside it: what lies beyond never reaches a tile.
    const int index = int(m_drawings.size());
    bool reaches = false;
    for (const Area& a : m_areas) {
        const QRect& r = a.rect;
        if (right < r.left() || left > r.right() || bottom < r.top() || top > r.bottom())
            continue;
        const int from = a.firstTile + (std::max(top, r.top()) - r.top()) / a.tileRows;
        const int to = a.firstTile + (std::min(bottom, r.bottom()) - r.top()) / a.tileRows;
        for (int t = from; t <= to; ++t)
            m_tiles[size_t(t)].drawings.push_back(index);
        reaches = true;
    }
    if (!reaches)
        return;
    Drawing d = drawing;
    d.first = int(m_points.size());
    m_points.insert(m_points.end(), points, points + count);
    m_drawings.push_back(d);
}

bool RasterBatch::full() const {
    return m_points.size() >= MaxPoints;
}

void RasterBatch::writeTile(const PolygonFill::Rows& image, Tile& tile, PolygonFill& filler) const {
    for (int index : tile.drawings) {
        const Drawing& d = m_drawings[size_t(index)];
        const QPoint* points = m_points.data() + d.first;
        if (d.filled)
            filler.fill(image, points, d.count, d.fill, tile.area);
        if (d.outlined) {
            const QRgb colour = d.outline;
            walkPath(points, d.count, image.width, image.height, tile.area,
                     [&](int x, int y) { image.row(y)[x] = colour; });
        }
    }
    tile.drawings.clear();
}

void RasterBatch::write(QImage& image) {
    if (m_drawings.empty())
        return;
    const PolygonFill::Rows rows = PolygonFill::Rows::of(image);
    std::atomic<size_t> next{0};
    auto work = [&] {
        PolygonFill filler;
        for (size_t k = next++; k < m_tiles.size(); k = next++)
            writeTile(rows, m_tiles[k], filler);
    };
    const unsigned threads = m_drawings.size() < size_t(ThreadedFrom)
                                 ? 1
                                 : std::min({std::max(1u, std::thread::hardware_concurrency()),
                                             MaxThreads, unsigned(m_tiles.size())});
    std::vector<std::thread> helpers;
    for (unsigned i = 1; i < threads; ++i)
        helpers.emplace_back(work);
    work();
    for (std::thread& t : helpers)
        t.join();
    m_drawings.clear();
    m_points.clear();
}
