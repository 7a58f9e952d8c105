#include "model/views/p_panel.h"

#include "common/canvas.h"
#include "model/numeric.h"
#include "model/views/view_set.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr TColor kRulerColour = rgbColour(255, 255, 200);
// A spacing below this would ask for millions of ticks or dots.
constexpr double kSmallestSpacing = 1e-3;
// Far beyond any canvas, with room for a few pixels either way.
constexpr int kFarAway = 1 << 24;

bool usableSpacing(double a) {
    return std::isfinite(a) && a >= kSmallestSpacing;
}

} // namespace

void P_PANEL::Reset() {
    Control = nullptr;
    Canvas = nullptr;
    Zoom = 1.0f;
    OffsetX = OffsetY = 0.0f;
    ClientWidth = ClientHeight = 0;
    CentreX = CentreY = 0;
    Filled = true;
    Ruler = true;
    Grid = true;
    ShowPoints = false;
    OutOfStock = false;
    ShowPartCodes = false;
    GridX = GridY = 10.0f;
    Render.Reset();
    Shapes = nullptr;
    SelectedShape = nullptr;
    SelectedPoint = 0;
    ShapeBackup.Reset();
    Colour = clBlack;
    PenWidth = 1;
}

bool P_PANEL::Metric() const {
    return Views ? Views->Metric : true;
}

void P_PANEL::SetClientSize(int width, int height) {
    ClientWidth = width;
    ClientHeight = height;
    CentreX = width / 2;
    CentreY = height / 2;
}

void P_PANEL::PanBy(int dx, int dy) {
    OffsetX += float(dx);
    OffsetY += float(dy);
}

void P_PANEL::ZoomAt(float zoom, int x, int y) {
    const double worldX = WorldX(x);
    const double worldY = WorldY(y);
    Zoom = zoom;
    OffsetX = float(std::round(x - CentreX - worldX * zoom));
    OffsetY = float(std::round(y - CentreY - worldY * zoom));
}

int P_PANEL::WheelPanStep(int extent) {
    return std::max(1, extent / 10);
}

void P_PANEL::ClearCanvas() {
    if (!Canvas)
        return;
    Canvas->brush.color = clWhite;
    Canvas->brush.style = TCanvas::bsSolid;
    Canvas->pen.color = clWhite;
    Canvas->pen.mode = TCanvas::pmCopy;
    Canvas->rectangle(0, 0, ClientWidth, ClientHeight);
}

void P_PANEL::DrawRuler() {
    if (!Canvas)
        return;
    TCanvas& C = *Canvas;
    const int w = ClientWidth;
    const int h = ClientHeight;
    C.brush.color = kRulerColour;
    C.brush.style = TCanvas::bsSolid;
    C.pen.color = kRulerColour;
    C.rectangle(8, 0, w, 8);
    C.rectangle(0, 0, 8, h);
    C.pen.color = clBlack;
    C.moveTo(0, 8);
    C.lineTo(w, 8);
    C.moveTo(8, 0);
    C.lineTo(8, h);

    const double a = Metric() ? Zoom * 10.0 : Zoom * 30.48;
    if (!usableSpacing(a))
        return;
    // Left band: horizontal ticks; the long ones fall on every tenth tick.
    {
        const int n = truncInt(h * 0.5 / a + 10);
        const int q = truncInt(OffsetY / (10 * a));
        const double e = truncInt(OffsetY - q * 10.0 * a);
        for (int i = 0; i <= n; ++i) {
            const int len = i % 10 == 0 ? 9 : 4;
            const int y1 = truncInt(e + CentreY - a * i);
            if (y1 >= 8) {
                C.moveTo(8, y1);
                C.lineTo(8 - len, y1);
            }
            const int y2 = truncInt(e + CentreY + a * i);
            C.moveTo(8, y2);
            C.lineTo(8 - len, y2);
        }
    }
    // Top band: vertical ticks.
    {
        const int n = truncInt(w * 0.5 / a + 10);
        const int q = truncInt(OffsetX / (10 * a));
        const double e = truncInt(OffsetX - q * 10.0 * a);
        for (int i = 0; i <= n; ++i) {
            const int len = i % 10 == 0 ? 9 : 4;
            const int x1 = truncInt(e + CentreX - a * i);
            if (x1 >= 8) {
                C.moveTo(x1, 8);
                C.lineTo(x1, 8 - len);
            }
            const int x2 = truncInt(e + CentreX + a * i);
            C.moveTo(x2, 8);
            C.lineTo(x2, 8 - len);
        }
    }
}

namespace {

// The screen coordinates of one direction's grid dots kept where
// lo <= v < hi, in order: the pixel each multiple of the step from the
// origin falls in, origin + k * step for every whole k. The origin is split
// into its whole pixels and the part of one, which a pan by whole pixels
// leaves alone, so that such a pan moves every dot by as many pixels. Below
// one pixel per step the dots cover every pixel.
std::vector<int> gridCoordinates(double origin, double step, int lo, int hi) {
    std::vector<int> values;
    if (!std::isfinite(origin) || hi <= lo)
        return values;
    const double whole = std::floor(origin);
    const double part = origin - whole;
    if (step < 1) {
        for (int v = lo; v < hi; ++v)
            values.push_back(v);
        return values;
    }
    // One multiple before the first pixel and after the last; counted from
    // the first, so that a far origin cannot make the loop long.
    const double first = std::floor((lo - whole - part) / step) - 1;
    const int count = truncInt((hi - lo) / step) + 3;
    for (int i = 0; i <= count; ++i) {
        const double v = whole + std::floor(part + step * (first + i));
        if (v >= lo && v < hi && (values.empty() || int(v) > values.back()))
            values.push_back(int(v));
    }
    return values;
}

} // namespace

void P_PANEL::GridDots(std::vector<int>& xs, std::vector<int>& ys) const {
    xs.clear();
    ys.clear();
    double sx = GridX * Zoom;
    double sy = GridY * Zoom;
    if (!Metric()) {
        sx *= 2.54;
        sy *= 2.54;
    }
    if (!usableSpacing(sx) || !usableSpacing(sy))
        return;
    // Dots stay clear of the ruler bands, and those beyond the canvas
    // cannot be seen.
    xs = gridCoordinates(double(CentreX) + OffsetX, sx, 8, ClientWidth);
    ys = gridCoordinates(double(CentreY) + OffsetY, sy, 8, ClientHeight);
}

QPoint P_PANEL::OriginCross() const {
    // A cross panned far off the canvas is drawn where it is just as
    // invisible, so that its arms cannot overflow.
    return QPoint(std::clamp(truncInt(OriginX()), -kFarAway, kFarAway),
                  std::clamp(truncInt(OriginY()), -kFarAway, kFarAway));
}

void P_PANEL::DrawGrid() {
    if (!Canvas)
        return;
    TCanvas& C = *Canvas;
    C.pen.color = clBlack;
    C.pen.mode = TCanvas::pmCopy;
    std::vector<int> xs;
    std::vector<int> ys;
    GridDots(xs, ys);
    if (!xs.empty() && !ys.empty()) {
        if (C.image() != nullptr && C.pen.width <= 1) {
            C.pixelGrid(xs, ys, clBlack);
        } else {
            for (int y : ys) {
                for (int x : xs) {
                    C.moveTo(x, y);
                    C.lineTo(x + 1, y + 1);
                }
            }
        }
    }
    const QPoint cross = OriginCross();
    const int x = cross.x();
    const int y = cross.y();
    C.pen.color = clRed;
    C.moveTo(x, y - 2);
    C.lineTo(x, y + 3);
    C.moveTo(x - 2, y);
    C.lineTo(x + 3, y);
}
