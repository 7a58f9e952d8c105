#pragma once

#include "common/polygon_fill.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <vector>

// Thin solid outlines and filled polygons in copy mode, kept in the order
// they are drawn and then written into an image in one go, in horizontal
// tiles side by side on several threads. Each tile takes every drawing that
// reaches it, in order, and writes only its own pixels, so the picture is
// the one drawing them one after the other gives, on any number of threads.
// Only the pixels inside the clip areas are written.
class RasterBatch {
public:
    // Below this many drawings starting threads costs more than it saves.
    static constexpr int ThreadedFrom = 4096;

    // Starts a batch for an image of the given size that needs only the
    // pixels inside the areas.
    void start(const QSize& size, const std::vector<QRect>& areas);
    bool empty() const { return m_drawings.empty(); }
    // A polygon filled (when `filled`, by the even-odd rule) and outlined
    // (when `outlined`), closed.
    void polygon(const QPoint* points, int count, bool filled, QRgb fill, bool outlined,
                 QRgb outline);
    // An open path of thin lines through the points.
    void path(const QPoint* points, int count, QRgb colour);
    // Whether the batch has grown big enough to be written now.
    bool full() const;
    // Writes what is kept into the image (of the started size) and empties
    // the batch; the areas stay.
    void write(QImage& image);

private:
    struct Drawing {
        int first; // in m_points
        int count;
        bool filled;
        bool outlined;
        QRgb fill;
        QRgb outline;
    };
    // One of the disjoint areas, cut into tiles from firstTile on.
    struct Area {
        QRect rect;
        int firstTile;
        int tileRows;
    };
    struct Tile {
        QRect area;
        std::vector<int> drawings;
    };
    void add(const QPoint* points, int count, const Drawing& drawing);
    void writeTile(const PolygonFill::Rows& image, Tile& tile, PolygonFill& filler) const;

    QSize m_size;
    std::vector<Area> m_areas;
    std::vector<Tile> m_tiles;
    std::vector<Drawing> m_drawings;
    std::vector<QPoint> m_points;
    std::vector<QPoint> m_closed;
};
