/*
 * Every command here works directly on the document's circuit. Moving and zooming set the new
 * values first and call Relayout afterwards, while ShiftCircuit leaves that call to its caller.
 * Zoom counts millimetres per pixel, so zooming in lowers it. The early returns come before any
 * change, so a refused command leaves Modified and the layout as they were. The text functions at
 * the end only format their arguments.
 */
#include "model/view_commands.h"

#include <algorithm>
#include <cmath>

#include "model/drawing_mapping.h"
#include "model/planner_document.h"

void ShiftCircuit(TCircuit& c, double dx, double dy) {
    c.StartX += dx;
    c.StartY += dy;
    for (CircuitIcon& icon : c.Icons) {
        // An entry of Kind 0 is not a placed icon, so its coordinates stay as they are.
        if (icon.Kind == 0)
            continue;
        icon.X += dx;
        icon.Y += dy;
    }
}

namespace {

void afterZoom(TCircuit& c) {
    c.Relayout(0);
    c.Modified = 1;
}

} // namespace

bool ZoomIn(PlannerDocument& doc) {
    TCircuit& c = doc.Circuit;
    if (doc.MinZoom >= c.Zoom)
        return false;
    // Zoom can be fractional after FitToWindow, so a full step could overshoot: with MinZoom 3, a
    // zoom of 3.4 ends at 3, not 2.4.
    c.Zoom = std::max(c.Zoom - 1, double(doc.MinZoom));
    afterZoom(c);
    return true;
}

bool ZoomOut(PlannerDocument& doc) {
    TCircuit& c = doc.Circuit;
    if (c.Zoom >= MaxZoom)
        return false;
    // From 19.5 the step ends at 20. A zoom that FitToWindow has set above 20 is refused by the
    // test above, not pulled back.
    c.Zoom = std::min(c.Zoom + 1, double(MaxZoom));
    afterZoom(c);
    return true;
}

void RotateCircuit(PlannerDocument& doc, double degrees) {
    doc.Circuit.Modified = 1;
    doc.Circuit.Rotate(degrees);
}

bool MoveCircuit(PlannerDocument& doc, MoveDirection direction) {
    TCircuit& c = doc.Circuit;
    const CircuitBounds b = c.GetBounds();
    const int grid = c.GridSize;
    double dx = 0;
    double dy = 0;
    switch (direction) {
    case MoveDirection::Up:
        if (b.Top <= 0)
            return false;
        // With Top 30 and a grid of 50 the shift is only -30, so the top edge lands exactly on 0.
        // The other directions shorten their last step likewise.
        dy = -(b.Top - grid < 0 ? b.Top : grid);
        break;
    case MoveDirection::Down:
        if (b.Bottom >= doc.WorkHeight)
            return false;
        dy = b.Bottom + grid > doc.WorkHeight ? doc.WorkHeight - b.Bottom : grid;
        break;
    case MoveDirection::Left:
        if (b.Left <= 0)
            return false;
        dx = -(b.Left - grid < 0 ? b.Left : grid);
        break;
    case MoveDirection::Right:
        if (b.Right >= doc.WorkWidth)
            return false;
        dx = b.Right > doc.WorkWidth - grid ? doc.WorkWidth - b.Right : grid;
        break;
    }
    c.Modified = 1;
    ShiftCircuit(c, dx, dy);
    c.Relayout(0);
    // Taken again because b still describes the position before the shift.
    c.Bounds = c.GetBounds();
    return true;
}

void FitToWindow(PlannerDocument& doc, QSize scrollBox, bool rulers) {
    const int frame = 4 + (rulers ? RulerSize : 0);
    // A window too small to show anything still gets a finite zoom.
    const double w = std::max(scrollBox.width() - frame, 1);
    const double h = std::max(scrollBox.height() - frame, 1);
    // The larger ratio wins so that both directions fit: 4000 x 2000 mm in 800 x 500 usable pixels
    // gives 5 and 4, hence 5 mm per pixel. Modified is not set here, unlike in the zoom steps.
    doc.Circuit.Zoom = std::max(doc.WorkWidth / w, doc.WorkHeight / h);
    doc.Circuit.Relayout(1);
}

void SwitchGrid(PlannerDocument& doc) {
    doc.Circuit.ShowGrid = doc.Circuit.ShowGrid ? 0 : 1;
    doc.Circuit.Modified = 1;
}

void SwitchColourCode(PlannerDocument& doc) {
    doc.Circuit.ShowColourCode = doc.Circuit.ShowColourCode ? 0 : 1;
    doc.Circuit.Modified = 1;
}

QString PositionText(double zoom, int x, int y) {
    const DrawingMapping m{zoom};
    return QStringLiteral("x = %1 cm; y = %2 cm").arg(m.ToCm(x)).arg(m.ToCm(y));
}

QString DistanceText(int language, double zoom, int dx, int dy) {
    const DrawingMapping m{zoom};
    // The length is taken in pixels and converted once, so an offset of 3 and 4 converts 5 pixels.
    return Text(language, 7) + u' ' + QString::number(m.ToCm(std::hypot(dx, dy))) +
           QStringLiteral(" cm");
}

QString CircuitStateText(int language, const TCircuit& c) {
    if (c.Closed)
        return Text(language, 120);
    return Text(language, c.Count() == 284 ? 122 : 121);
}

QString AreaSizeText(double zoom, int width, int height) {
    const DrawingMapping m{zoom};
    return QStringLiteral("%1 cm x %2 cm").arg(m.ToCm(width)).arg(m.ToCm(height));
}
