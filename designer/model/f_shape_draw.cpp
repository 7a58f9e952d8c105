/*
 * Turns a shape's centimetre points into screen points, then hit-tests or paints them. Both paths
 * place points through the same function, so a click is compared with the positions that
 * unmirrored drawing uses. Drawing first settles the colour and pen, then picks the canvas call by
 * Type and skips a shape whose point count does not suit that type. Optional point markers are
 * drawn last, on top of the shape.
 */
#include "model/f_shape.h"

#include "common/canvas.h"
#include "model/numeric.h"
#include "model/p_render.h"
#include "model/trig_tables.h"

#include <cstdlib>

namespace {

// Repeats the first corner at the end so that the polyline closes without filling. Needs 1 to 32
// corners, since the buffer holds one more than MaxPoints.
void closedOutline(TCanvas& cv, const QPoint* corners, int n) {
    QPoint closed[F_SHAPE::MaxPoints + 1];
    for (int i = 0; i < n; ++i)
        closed[i] = corners[i];
    closed[n] = corners[0];
    cv.polyline(closed, n + 1);
}

// A drawing's point (x, y) in centimetres on screen, placed by the render context.
QPoint placed(const P_RENDER& R, double x, double y, bool mirror) {
    // The mirror flips x before the rotation, so the flip is about the drawing's own axis and not
    // the screen's.
    if (mirror)
        x = -x;
    const double c = TrigCos(R.Rotation);
    const double s = TrigSin(R.Rotation);
    return QPoint(screenCoord(R.OriginX + double(R.Scale) * (x * c - y * s)),
                  screenCoord(R.OriginY + double(R.Scale) * (x * s + y * c)));
}

} // namespace

QPoint F_SHAPE::ScreenPoint(const P_RENDER& R, int i, bool mirror) const {
    return placed(R, Points[i].X, Points[i].Y, mirror);
}

int F_SHAPE::PointAt(const P_RENDER& R, int x, int y) const {
    const int n = std::min(PointCount, MaxPoints);
    for (int i = 0; i < n; ++i) {
        const QPoint p = ScreenPoint(R, i, false);
        // Widening to 64 bits before subtracting keeps far-off screen coordinates from overflowing
        // an int.
        if (std::llabs(qint64(p.x()) - x) <= 3 && std::llabs(qint64(p.y()) - y) <= 3)
            return i;
    }
    return -1;
}

void F_SHAPE::Draw(P_RENDER& R, bool mirror) const {
    DrawAs(R, mirror, Colour);
}

void F_SHAPE::DrawAs(P_RENDER& R, bool mirror, TColor colour) const {
    if (!R.Canvas)
        return;
    TCanvas& cv = *R.Canvas;
    // The clamp keeps the loops inside the screen array whatever count the shape carries.
    const int n = std::clamp(PointCount, 0, MaxPoints);
    // Screen points of the shape: 32 points and the closing point of a polygon.
    QPoint screen[F_SHAPE::MaxPoints + 1];
    for (int i = 0; i < n; ++i)
        screen[i] = ScreenPoint(R, i, mirror);

    // The highlight colour is chosen first, so the silver rule below applies to it as well.
    TColor c = (this == R.HighlightShape) ? R.HighlightColour : colour;
    if (c == clSilver && R.MonoPrint())
        c = R.Filled ? clWhite : clBlack;

    const int savedWidth = cv.pen.width;
    // On paper a width of 1 becomes 2; a width of 3 stays 3.
    cv.pen.width = (R.Printing && PenWidth == 1) ? 2 : PenWidth;
    cv.pen.color = c;
    cv.brush.color = c;
    cv.brush.style = TCanvas::bsSolid;

    // Rectangle corners, each placed like a point so that they turn with the frame.
    auto corners = [&](QPoint(&out)[4]) {
        const F_POINT& a = Points[0];
        const F_POINT& b = Points[1];
        // The corners run round the rectangle; another order would make its sides cross.
        out[0] = placed(R, a.X, a.Y, mirror);
        out[1] = placed(R, a.X, b.Y, mirror);
        out[2] = placed(R, b.X, b.Y, mirror);
        out[3] = placed(R, b.X, a.Y, mirror);
    };

    switch (Type) {
    case SHAPE_TEXT:
        if (n == 1) {
            cv.font.name = QStringLiteral("Arial");
            cv.font.size = TextSize;
            cv.font.color = c;
            cv.brush.style = TCanvas::bsClear;
            cv.textOut(screen[0].x(), screen[0].y(), Text);
            cv.brush.style = TCanvas::bsSolid;
        }
        break;
    case SHAPE_POLYLINE:
        if (n > 1)
            cv.polyline(screen, n);
        break;
    case SHAPE_POLYGON:
        if (n > 1) {
            if (R.Filled)
                cv.polygon(screen, n);
            else
                closedOutline(cv, screen, n);
        }
        break;
    case SHAPE_ELLIPSE:
        if (n == 2)
            cv.ellipse(screen[0].x(), screen[0].y(), screen[1].x(), screen[1].y());
        break;
    case SHAPE_RECTANGLE:
    case SHAPE_FILLEDRECTANGLE:
        if (n == 2) {
            QPoint box[4];
            corners(box);
            if (Type == SHAPE_FILLEDRECTANGLE && R.Filled)
                cv.polygon(box, 4);
            else
                closedOutline(cv, box, 4);
        }
        break;
    default:
        break;
    }
    cv.pen.width = savedWidth;

    if (R.ShowPoints) {
        cv.pen.color = clBlue;
        cv.pen.width = 1;
        for (int i = 0; i < n; ++i) {
            const QPoint& p = screen[i];
            // The square reaches 3 pixels each way, the same distance that PointAt accepts as a
            // hit.
            const QPoint square[4] = {{p.x() - 3, p.y() - 3},
                                      {p.x() + 3, p.y() - 3},
                                      {p.x() + 3, p.y() + 3},
                                      {p.x() - 3, p.y() + 3}};
            closedOutline(cv, square, 4);
        }
        cv.pen.width = savedWidth;
    }
}
