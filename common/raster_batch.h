#pragma once

#include "common/polygon_fill.h"
#include "common/raster_crew.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <atomic>
#include <vector>

// Thin solid outlines and filled polygons in copy mode, kept in the order
// they are drawn and written into an image in horizontal tiles side by side
// on several threads (or on the drawing thread alone, when helpers are
// switched off). Each tile takes every drawing that reaches it, in
// order, and writes only its own pixels, so the picture is the one drawing
// them one after the other gives, on any number of threads. Only the pixels
// inside the clip areas are written. A big batch is written a part at a
// time while the next part is drawn, each part after the one before.
class RasterBatch {
public:
    // Drawings kept before they are handed to the helper threads.
    static constexpr int ThreadedFrom = 4096;
    // Below this many drawings the last part is written by the drawing
    // thread alone: waking the helpers would cost more.
    static constexpr int HelpedFrom = 256;

    // Starts a batch for an image of the given size that needs only the
    // pixels inside the areas.
    void start(const QSize& size, const std::vector<QRect>& areas);
    // A polygon filled (when `filled`, by the even-odd rule) and outlined
    // (when `outlined`), closed.
    void polygon(const QPoint* points, int count, bool filled, QRgb fill, bool outlined,
                 QRgb outline);
    // An open path of thin lines through the points.
    void path(const QPoint* points, int count, QRgb colour);
    // Hands what is kept to the helper threads when there is enough of it;
    // they write it into the image while more is drawn. The image (of the
    // started size) must not be touched until write().
    void writeAside(QImage& image);
    // Writes everything kept or handed on into the image and empties the
    // batch; the areas stay.
    void write(QImage& image);
    // Whether parts are written by helper threads besides the drawing
    // thread (the default); without, every part is written by the drawing
    // thread alone, to the same picture.
    void setHelped(bool helped) { m_helped = helped; }
    bool helped() const { return m_helped; }

private:
    struct Drawing {
        int first; // in the part's points
        int count;
        bool filled;
        bool outlined;
        QRgb fill;
        QRgb outline;
    };
    // Drawings in order, and for each tile the ones that reach it.
    struct Part {
        std::vector<Drawing> drawings;
        std::vector<QPoint> points;
        std::vector<std::vector<int>> tiles;
        void clear();
    };
    // One of the disjoint areas, cut into tiles from firstTile on.
    struct Area {
        QRect rect;
        int firstTile;
        int tileRows;
    };
    void add(const QPoint* points, int count, const Drawing& drawing);
    // How many helpers a part may have: at most `wanted`, none unhelped.
    int helpersFor(int wanted) const;
    // Starts writing the part on `helpers` threads (none: this one).
    void launch(Part& part, QImage& image, int helpers);
    void writeTiles(const Part& part, const PolygonFill::Rows& image);
    // Waits for the part handed on, writing what is left of it here.
    void finishHandedOn();

    std::vector<Area> m_areas;
    std::vector<QRect> m_tiles;
    Part m_kept;
    Part m_handedOn;
    std::vector<QPoint> m_closed;
    PolygonFill::Rows m_rows{};
    std::atomic<size_t> m_nextTile{0};
    bool m_writingHandedOn = false;
    bool m_helped = true;
    RasterCrew m_crew;
};
