#include "model/views/pan_picture.h"

#include "model/f_freehand.h"
#include "model/views/c_plandor.h"
#include "model/views/t_displaylist.h"
#include "model/views/view_set.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The canvas cuts what reaches further beyond it than its own margin (2048
// pixels), and a cut drawing moved is not the drawing made at the new
// place. Whatever stays within this reach (a pen's width short of it) is
// never cut.
constexpr double kUncutReach = 1984.0;
// Pens and markers round a point or a section's reach.
constexpr double kPenMargin = 64.0;
// The ruler bands, lines included, which stay where they are; the grid
// keeps its dots out of them.
constexpr int kRulerBand = 9;

bool within(double screen, int size) {
    return screen >= -kUncutReach && screen <= size + kUncutReach;
}

// Whether every point of the shapes lies within the reach round the canvas
// when drawn from the origin, turned by nothing (as the design view draws
// its room and sketch).
bool shapesUncut(const F_FREEHAND& shapes, double originX, double originY, double zoom, int w,
                 int h) {
    for (int s = 0; s < std::min(shapes.ShapeCount, F_FREEHAND::MaxShapes); ++s) {
        const F_SHAPE& shape = shapes.ShapeList[size_t(s)];
        const double pen = std::max(shape.PenWidth, 1) + kPenMargin;
        for (int i = 0; i < std::clamp(shape.PointCount, 0, F_SHAPE::MaxPoints); ++i) {
            const double x = originX + zoom * shape.Points[size_t(i)].X;
            const double y = originY + zoom * shape.Points[size_t(i)].Y;
            if (!within(x - pen, w) || !within(x + pen, w) || !within(y - pen, h) ||
                !within(y + pen, h))
                return false;
        }
    }
    return true;
}

bool viewShapesUncut(const C_PLANDOR& view, double originX, double originY, int w, int h) {
    return (!view.Views ||
            shapesUncut(view.Views->RoomView.Outline, originX, originY, view.Zoom, w, h)) &&
           shapesUncut(view.Sketch, originX, originY, view.Zoom, w, h);
}

// Whether no section drawn on the canvas reaches that far beyond it: one
// is drawn when its start lies within its reach (and a pen) of the canvas.
bool sectionsUncut(const T_DISPLAYLIST& list, double zoom) {
    double reach = 0.0;
    for (int i = 0; i < list.Count; ++i) {
        const T_DISPLAYITEM& item = list.Items[size_t(i)];
        const double r = item.PlacedReach == T_DISPLAYITEM::NoReach ? item.ScreenReach(float(zoom))
                                                                    : double(item.PlacedReach);
        if (r < 0 || !std::isfinite(r))
            return false;
        reach = std::max(reach, r);
    }
    return 2.0 * reach + kPenMargin <= kUncutReach;
}

PanPicture::Grid gridOf(const C_PLANDOR& view) {
    PanPicture::Grid g;
    if (view.Grid) {
        view.GridDots(g.Xs, g.Ys);
        g.Cross = view.OriginCross();
    }
    return g;
}

// Whether the dots moved by d are the dots at the new place between lo and
// hi (where the picture is kept).
bool dotsMove(const std::vector<int>& before, const std::vector<int>& after, int d, int lo,
              int hi) {
    auto from = std::lower_bound(before.begin(), before.end(), lo - d);
    auto to = std::lower_bound(after.begin(), after.end(), lo);
    for (;;) {
        const bool endBefore = from == before.end() || *from + d >= hi;
        const bool endAfter = to == after.end() || *to >= hi;
        if (endBefore || endAfter)
            return endBefore && endAfter;
        if (*from + d != *to)
            return false;
        ++from;
        ++to;
    }
}

} // namespace

PanPicture::Key PanPicture::KeyOf(const C_PLANDOR& view, const T_DISPLAYLIST& list) {
    Key k;
    k.View = ViewPictureKey::Of(view, list);
    k.Shapes = view.Sketch.ShapeCount + (view.Views ? view.Views->RoomView.Outline.ShapeCount : 0);
    for (const T_TRACK& t : view.Design.Tracks)
        k.Tracks.insert(k.Tracks.end(),
                        {float(t.InUse), t.X, t.Y, float(t.Angle), float(t.SectionCount)});
    return k;
}

void PanPicture::Keep(const Key& key, const C_PLANDOR& view, const T_DISPLAYLIST& list,
                      double originX, double originY, const QImage& image) {
    m_key = key;
    m_originX = originX;
    m_originY = originY;
    // Nothing is kept that a move could not give exactly.
    m_grid = gridOf(view);
    m_kept = key.View.Width == key.View.ClientWidth && key.View.Height == key.View.ClientHeight &&
             sectionsUncut(list, key.View.Zoom) &&
             viewShapesUncut(view, originX, originY, key.View.Width, key.View.Height);
    if (!m_kept)
        return;
    KeepCopy(m_picture, image);
}

bool PanPicture::Fits(const Key& key, const C_PLANDOR& view, double originX, double originY,
                      Move& move) const {
    if (!m_kept || !(key == m_key))
        return false;
    const double dx = originX - m_originX;
    const double dy = originY - m_originY;
    const int w = key.View.Width;
    const int h = key.View.Height;
    if (dx != std::floor(dx) || dy != std::floor(dy) || std::fabs(dx) >= w || std::fabs(dy) >= h ||
        !viewShapesUncut(view, originX, originY, w, h))
        return false;
    move.Dx = int(dx);
    move.Dy = int(dy);
    if (key.View.Grid) {
        // Where the picture is kept, clear of the bands drawn anew.
        move.Dots = gridOf(view);
        if (move.Dots.Cross != m_grid.Cross + QPoint(move.Dx, move.Dy) ||
            !dotsMove(m_grid.Xs, move.Dots.Xs, move.Dx, std::max(0, move.Dx) + kRulerBand,
                      std::min(w, w + move.Dx)) ||
            !dotsMove(m_grid.Ys, move.Dots.Ys, move.Dy, std::max(0, move.Dy) + kRulerBand,
                      std::min(h, h + move.Dy)))
            return false;
    }
    move.Uncovered.clear();
    if (move.Dx > 0)
        move.Uncovered.push_back(QRect(0, 0, move.Dx, h));
    else if (move.Dx < 0)
        move.Uncovered.push_back(QRect(w + move.Dx, 0, -move.Dx, h));
    if (move.Dy > 0)
        move.Uncovered.push_back(QRect(0, 0, w, move.Dy));
    else if (move.Dy < 0)
        move.Uncovered.push_back(QRect(0, h + move.Dy, w, -move.Dy));
    if (key.View.Ruler || key.View.Grid) {
        // The rulers where they stay, and where the move took them (the
        // grid leaves these bands empty).
        const QRect canvas(0, 0, w, h);
        for (const QRect& band :
             {QRect(0, 0, w, kRulerBand), QRect(0, 0, kRulerBand, h),
              QRect(0, move.Dy, w, kRulerBand), QRect(move.Dx, 0, kRulerBand, h)}) {
            const QRect part = band & canvas;
            if (!part.isEmpty())
                move.Uncovered.push_back(part);
        }
    }
    return true;
}

void PanPicture::MoveTo(const Move& move, double originX, double originY) {
    m_originX = originX;
    m_originY = originY;
    m_grid = move.Dots;
    const int w = m_picture.width();
    const int h = m_picture.height();
    const int dx = move.Dx;
    const int dy = move.Dy;
    const size_t rowBytes = size_t(w - std::abs(dx)) * sizeof(quint32);
    const int from = std::max(0, -dx);
    const int to = std::max(0, dx);
    // Shared with the view's image, the picture is moved while it is
    // copied into pixels of its own, in one pass.
    const bool shared = !m_picture.isDetached();
    QImage moved;
    if (shared) {
        moved = QImage(m_picture.size(), m_picture.format());
        moved.setDotsPerMeterX(m_picture.dotsPerMeterX());
        moved.setDotsPerMeterY(m_picture.dotsPerMeterY());
    }
    QImage& into = shared ? moved : m_picture;
    auto moveRow = [&](int target, int source) {
        const uchar* src = m_picture.constScanLine(source) + size_t(from) * sizeof(quint32);
        uchar* dst = into.scanLine(target) + size_t(to) * sizeof(quint32);
        std::memmove(dst, src, rowBytes);
    };
    // Rows in the order that reads each before it is written over.
    if (dy > 0) {
        for (int y = h - 1; y >= dy; --y)
            moveRow(y, y - dy);
    } else {
        for (int y = 0; y < h + dy; ++y)
            moveRow(y, y - dy);
    }
    if (shared)
        m_picture = moved;
}
