#include "common/raster_batch.h"

#include "common/raster_lines.h"

#include <QRegion>
#include <algorithm>

namespace {

// Rows of one tile: at most 32, and a few tiles a thread even for a
// narrow band, down to 8 rows.
int tileRowsFor(int height) {
    return std::clamp(height / 16, 8, 32);
}
// Points kept before the batch is written: bounds its memory.
constexpr size_t MaxPoints = size_t(1) << 20;

} // namespace

void RasterBatch::Part::clear() {
    drawings.clear();
    points.clear();
    for (std::vector<int>& t : tiles)
        t.clear();
}

void RasterBatch::start(const QSize& size, const std::vector<QRect>& areas) {
    finishHandedOn();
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
            m_tiles.push_back(QRect(r.left(), y, r.width(), std::min(rows, r.bottom() + 1 - y)));
    }
    for (Part* part : {&m_kept, &m_handedOn}) {
        part->clear();
        part->tiles.resize(m_tiles.size());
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
    const int index = int(m_kept.drawings.size());
    bool reaches = false;
    for (const Area& a : m_areas) {
        const QRect& r = a.rect;
        if (right < r.left() || left > r.right() || bottom < r.top() || top > r.bottom())
            continue;
        const int from = a.firstTile + (std::max(top, r.top()) - r.top()) / a.tileRows;
        const int to = a.firstTile + (std::min(bottom, r.bottom()) - r.top()) / a.tileRows;
        for (int t = from; t <= to; ++t)
            m_kept.tiles[size_t(t)].push_back(index);
        reaches = true;
    }
    if (!reaches)
        return;
    Drawing d = drawing;
    d.first = int(m_kept.points.size());
    m_kept.points.insert(m_kept.points.end(), points, points + count);
    m_kept.drawings.push_back(d);
}

void RasterBatch::writeTiles(const Part& part, const PolygonFill::Rows& image) {
    PolygonFill filler;
    for (size_t k = m_nextTile++; k < m_tiles.size(); k = m_nextTile++) {
        const QRect& tile = m_tiles[k];
        for (int index : part.tiles[k]) {
            const Drawing& d = part.drawings[size_t(index)];
            const QPoint* points = part.points.data() + d.first;
            if (d.filled)
                filler.fill(image, points, d.count, d.fill, tile);
            if (d.outlined) {
                const QRgb colour = d.outline;
                walkPath(points, d.count, image.width, image.height, tile,
                         [&](int x, int y) { image.row(y)[x] = colour; });
            }
        }
    }
}

int RasterBatch::helpersFor(int wanted) const {
    return m_helped ? std::clamp(wanted, 0, RasterCrew::available()) : 0;
}

void RasterBatch::launch(Part& part, QImage& image, int helpers) {
    // The rows are taken here, with no part being written: taking them may
    // give the image pixels of its own.
    m_rows = PolygonFill::Rows::of(image);
    m_nextTile = 0;
    if (helpers > 0)
        m_crew.launch(helpers, [this, &part] { writeTiles(part, m_rows); });
    else
        writeTiles(part, m_rows);
}

void RasterBatch::finishHandedOn() {
    if (!m_writingHandedOn)
        return;
    // This thread takes the tiles no helper has taken yet, so that a helper
    // slow to wake holds nothing up.
    writeTiles(m_handedOn, m_rows);
    m_crew.wait();
    m_writingHandedOn = false;
    m_handedOn.clear();
}

void RasterBatch::writeAside(QImage& image) {
    if (m_kept.drawings.size() < size_t(ThreadedFrom) && m_kept.points.size() < MaxPoints)
        return;
    finishHandedOn();
    std::swap(m_kept, m_handedOn);
    m_kept.clear();
    const int helpers = helpersFor(int(m_tiles.size()));
    launch(m_handedOn, image, helpers);
    if (helpers == 0)
        m_handedOn.clear();
    else
        m_writingHandedOn = true;
}

void RasterBatch::write(QImage& image) {
    finishHandedOn();
    if (m_kept.drawings.empty())
        return;
    const int helpers =
        m_kept.drawings.size() < size_t(HelpedFrom) ? 0 : helpersFor(int(m_tiles.size()) - 1);
    launch(m_kept, image, helpers);
    if (helpers > 0) {
        writeTiles(m_kept, m_rows); // this thread too
        m_crew.wait();
    }
    m_kept.clear();
}
