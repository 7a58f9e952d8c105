/*
 * Draws a whole circuit as a stack of layers in which later ones cover earlier ones. Layers
 * carries the circuit, the canvas and the sizes through the steps and turns millimetres into
 * pixels by dividing by Zoom, so PaintCircuit refuses an unusable zoom before anything else.
 * Pieces are numbered from 1. Marks and end covers use ScreenPoints as they stand, so the circuit
 * has to be laid out for its current Zoom beforehand. PaintCircuitImage runs the same drawing into
 * a new image for the screen.
 */
#include "paint/circuit_paint.h"

#include "common/canvas.h"
#include "model/circuit.h"
#include "model/rounding.h"
#include "paint/palette.h"
#include "paint/piece_geometry.h"
#include "paint/track_paint.h"

#include <cmath>
#include <vector>

namespace {

using namespace PaintPalette;

constexpr Colour PrintGrid = 0x8F8F8F;
constexpr Colour CutoutGrey = 0xC0C0C0;
// A single-racing circuit holds two eight-piece turn loops and at least one
// piece between them.
constexpr int LoopPieces = 8;
// This makes 17: the loops are then pieces 1 to 8 and 10 to 17, with piece 9 between them.
constexpr int MinSingleRacingPieces = 2 * LoopPieces + 1;
// More grid lines than any work area (12000 mm at 1 mm steps) can need; a
// bound that also holds for absurd zooms.
constexpr int MaxGridLines = 12001;

bool usableZoom(double zoom) {
    // NaN, infinity, zero and negative values all fail here, so later divisions by the zoom are
    // well defined.
    return std::isfinite(zoom) && zoom > 0;
}

struct Layers {
    const TCircuit& c;
    TCanvas& canvas;
    int workWidth;
    int workHeight;
    bool printing;
    int w; // drawing size in pixels
    int h;

    int p(double mm) const { return pixels(mm, c.Zoom); }
    QPoint pixel(QPointF mm) const { return {rnd(mm.x() / c.Zoom), rnd(mm.y() / c.Zoom)}; }
};

void board(const Layers& l) {
    const Colour colour = l.printing ? White : l.c.BoardColour;
    l.canvas.pen.color = NoColour;
    l.canvas.brush.color = colour;
    l.canvas.rectangle(0, 0, l.w, l.h);
    l.canvas.pen.color = colour;
}

bool templatePicture(const Layers& l, const QImage& picture) {
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return false;
    const double bw = picture.width();
    const double bh = picture.height();
    const double sx = l.w / bw;
    const double sy = l.h / bh;
    QSize size;
    // The smaller scale decides, so the picture keeps its proportions and fits whole. A 400 x 200
    // picture on an 800 x 600 drawing has scales 2 and 3 and becomes 800 x 400.
    if (sx > sy)
        size = QSize(rnd(bw * l.h / bh), l.h);
    else
        size = QSize(l.w, rnd(bh * l.w / bw));
    l.canvas.stretchDraw(QRect(QPoint(0, 0), size), picture, White);
    return true;
}

QString withoutFolder(const QString& path) {
    // Both separators count, whichever system the path came from. Without one, both searches give
    // -1 and the whole name is kept.
    const qsizetype cut = qMax(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return cut < 0 ? path : path.mid(cut + 1);
}

void caption(const Layers& l) {
    const QString text =
        withoutFolder(l.c.CircuitName) + QStringLiteral("  ") + SizeText(l.c.GetBounds());
    l.canvas.font.name = QStringLiteral("Arial");
    l.canvas.font.size = 14;
    l.canvas.font.color = Black;
    l.canvas.brush.color = NoColour;
    // The text starts ten pixels below the work area, outside the size that CircuitDrawingSize
    // returns.
    l.canvas.textOut(0, l.h + 10, text);
}

void grid(const Layers& l) {
    const TCircuit& c = l.c;
    TCanvas& canvas = l.canvas;
    canvas.pen.width = 1;
    // Taking 0x40 from each colour channel makes the lines darker than the board: 0xC0C0C0 gives
    // 0x808080. White boards and printouts use a fixed grey instead.
    canvas.pen.color = l.printing || c.BoardColour == White
                           ? PrintGrid
                           : Colour(c.BoardColour - 0x404040) & 0xFFFFFF;
    canvas.brush.color = White;
    const int right = l.printing ? l.w - 10 : l.w - 1;
    // Only the bottom and right edges are drawn here; the left and top ones come from the grid
    // lines with i = 0.
    canvas.moveTo(0, l.h - 1);
    canvas.lineTo(right, l.h - 1);
    canvas.lineTo(right, 0);

    // A grid size of zero or less (a damaged file) draws the frame only.
    const double g = c.GridSize / c.Zoom;
    if (!(g > 0) || !std::isfinite(g))
        return;
    const double maxX = l.workWidth / c.Zoom;
    // Each position is multiplied out from i, not summed up, so rounding errors do not grow. A 50
    // mm grid at zoom 3 gives x = 0, 17, 33, 50.
    for (int i = 0; i <= MaxGridLines && i * g <= maxX; ++i) {
        const int x = rnd(i * g);
        canvas.line({x, 0}, {x, l.h});
    }
    const double maxY = l.workHeight / c.Zoom;
    for (int i = 0; i <= MaxGridLines && i * g <= maxY; ++i) {
        const int y = rnd(i * g);
        canvas.line({0, y}, {l.w, y});
    }
}

// The island a turn loop leaves between its first and its eighth piece.
std::vector<QPoint> island(const Layers& l, int first) {
    const TTrack& a = l.c.Piece(first);
    const TTrack& b = l.c.Piece(first + LoopPieces - 1);
    std::vector<QPoint> pts;
    pts.reserve(12);
    // Six points come from each of the two pieces, 18 down to 13 and then 15 down to 10.
    // singleRacingIslands addresses the resulting 12 points by index, so their number and order
    // must not change.
    for (int k = 18; k >= 13; --k)
        pts.push_back(l.pixel(a.WorldPoints[k]));
    for (int k = 15; k >= 10; --k)
        pts.push_back(l.pixel(b.WorldPoints[k]));
    return pts;
}

bool hasIslands(const TCircuit& c) {
    if (!c.SingleRacing || c.Count() < MinSingleRacingPieces)
        return false;
    // These are the pieces whose points the island code reads: the first and last of each loop,
    // and the one before the second loop. For 17 pieces they are 1, 8, 9, 10 and 17. One out of
    // range drops the islands altogether.
    for (int i : {1, LoopPieces, c.Count() - LoopPieces, c.Count() - LoopPieces + 1, c.Count()})
        if (!withinDrawingRange(c.Piece(i)))
            return false;
    return true;
}

std::array<std::vector<QPoint>, 2> islands(const Layers& l) {
    return {island(l, 1), island(l, l.c.Count() - LoopPieces + 1)};
}

void shadows(const Layers& l, std::uint8_t mode) {
    for (int i = 1; i <= l.c.Count(); ++i)
        PaintShadow(l.c.Piece(i), l.c, l.canvas, mode);
    if (!hasIslands(l.c))
        return;
    const int d = l.p(15);
    // Each outline is copied, so only the shadow moves, to the left and down. It is filled with
    // the brush that is current after the last PaintShadow.
    for (std::vector<QPoint> pts : islands(l)) {
        for (QPoint& q : pts)
            q += QPoint(-d, d);
        l.canvas.polygon(pts);
    }
}

void endCover(const Layers& l, const TTrack& t, int from, int to) {
    l.canvas.pen.width = l.c.DetailLevel <= 1 ? 1 : l.p(10);
    l.canvas.pen.color = t.IsNinco(l.c.LaneFactor) ? Black : ScxGrey;
    l.canvas.line(t.ScreenPoints[from], t.ScreenPoints[to]);
}

void insertionMark(const Layers& l, const TTrack& t) {
    l.canvas.pen.color = Red;
    l.canvas.pen.width = 2;
    l.canvas.line(t.ScreenPoints[9], t.ScreenPoints[10]);
}

bool carriesMark(const TCircuit& c, int i) {
    const TTrack& t = c.Piece(i);
    return t.Selected && !t.ReplaceMark && i == c.SelLast;
}

void pieces(const Layers& l, std::uint8_t mode) {
    const TCircuit& c = l.c;
    const int count = c.Count();
    for (int i = 1; i <= count; ++i) {
        const TTrack& t = c.Piece(i);
        Paint(t, c, l.canvas, mode);
        // The previous piece is tested too, because its mark may be drawn in this pass.
        if (!withinDrawingRange(t) || (i > 1 && !withinDrawingRange(c.Piece(i - 1))))
            continue;
        // Points 1 and 18 close the start of the first piece, 9 and 10 the end of the last. A
        // circuit of a single open piece gets both covers.
        if (i == 1 && !c.Closed && !t.Selected)
            endCover(l, t, 1, 18);
        if (i == count && !c.Closed && !t.Selected)
            endCover(l, t, 9, 10);
        if (carriesMark(c, i))
            insertionMark(l, t);
        else if (i > 1 && carriesMark(c, i - 1))
            insertionMark(l, c.Piece(i - 1));
    }
}

QPoint midpoint(QPoint a, QPoint b) {
    return {rnd((double(a.x()) + b.x()) / 2.0), rnd((double(a.y()) + b.y()) / 2.0)};
}

void singleRacingIslands(const Layers& l) {
    const TCircuit& c = l.c;
    TCanvas& canvas = l.canvas;
    if (c.DetailLevel > 3) {
        for (const std::vector<QPoint>& q : islands(l)) {
            canvas.pen.color = Black;
            canvas.pen.width = 1;
            canvas.brush.color = White;
            canvas.polygon(q);
            if (c.DetailLevel < 5)
                continue;
            // q[0] is the first island point.
            canvas.pen.color = Red;
            for (int n = 0; n < 3; ++n) {
                // The two long sides of the island run in opposite directions, so the indexes go
                // up on one and down on the other. For n = 0 the line joins points 3 and 8 through
                // the middle between 2 and 9; for n = 2 it joins 5 and 6 through the middle
                // between 4 and 7.
                const QPoint chevron[] = {q[3 + n], midpoint(q[2 + n], q[9 - n]), q[8 - n]};
                canvas.polyline(chevron, 3);
            }
            canvas.pen.color = Black;
        }
    }
    // This is the piece between the loops that lies next to the second one, number 9 of 17.
    // hasIslands has already made sure that it exists and is in range.
    const TTrack& beforeLoop = c.Piece(c.Count() - LoopPieces);
    if (beforeLoop.Selected && !beforeLoop.ReplaceMark) {
        insertionMark(l, beforeLoop);
    } else if (c.DetailLevel > 2) {
        canvas.pen.color = White;
        canvas.pen.width = l.p(5);
        canvas.line(beforeLoop.ScreenPoints[9], beforeLoop.ScreenPoints[10]);
    }
}

void cutout(const Layers& l) {
    const AreaCutoutRect& cut = l.c.AreaCutout;
    l.canvas.pen.color = CutoutGrey;
    l.canvas.brush.color = CutoutGrey;
    if (cut.Shape != 1)
        return;
    // Values[0] is the width that remains at the right, not the width cut away: with a work width
    // of 4000, a value of 1500 and zoom 5, the grey area is 500 pixels wide.
    l.canvas.rectangle(0, 0, rnd((l.workWidth - cut.Values[0]) / l.c.Zoom),
                       rnd(cut.Values[1] / l.c.Zoom));
}

void icons(const Layers& l, const CircuitPictures& pictures) {
    for (const CircuitIcon& icon : l.c.Icons) {
        // Also keeps the index below inside the array. Kind 3 when selected gives 3 - 1 + 5 = 7.
        if (icon.Kind < 1 || icon.Kind > MaxIconKind)
            continue;
        const QImage& picture = pictures.icons[icon.Kind - 1 + (icon.Selected ? 5 : 0)];
        const int x = rnd(icon.X / l.c.Zoom);
        const int y = rnd(icon.Y / l.c.Zoom);
        // Widened first because the absolute value of the smallest int does not fit in an int.
        if (qAbs(qint64(x)) <= DrawingRange && qAbs(qint64(y)) <= DrawingRange)
            l.canvas.draw(x, y, picture);
    }
}

} // namespace

QSize CircuitDrawingSize(const TCircuit& circuit, int workWidth, int workHeight) {
    if (!usableZoom(circuit.Zoom))
        return {};
    return {rnd(workWidth / circuit.Zoom), rnd(workHeight / circuit.Zoom)};
}

CircuitPaintResult PaintCircuit(const TCircuit& c, TCanvas& canvas, int workWidth, int workHeight,
                                std::uint8_t mode, const CircuitPictures& pictures) {
    CircuitPaintResult result;
    if (!usableZoom(c.Zoom))
        return result;
    const QSize size = CircuitDrawingSize(c, workWidth, workHeight);
    const Layers l{c, canvas, workWidth, workHeight, mode != 0, size.width(), size.height()};

    board(l);
    if (c.ShowTemplate)
        result.templateMissing = !templatePicture(l, pictures.templateBitmap);
    if (l.printing)
        caption(l);
    canvas.draw(40, 40, pictures.emblem, White);
    if (c.ShowGrid == 1)
        grid(l);
    // Shadows of all pieces come before the first piece, so that no shadow falls on a neighbouring
    // piece.
    if (c.Count() > 0 && c.DetailLevel > 3)
        shadows(l, mode);
    pieces(l, mode);
    if (hasIslands(c))
        singleRacingIslands(l);
    cutout(l);
    icons(l, pictures);
    return result;
}

QImage PaintCircuitImage(const TCircuit& circuit, int workWidth, int workHeight,
                         const CircuitPictures& pictures, CircuitPaintResult* result) {
    const QSize size = CircuitDrawingSize(circuit, workWidth, workHeight);
    QImage image = TCanvas::createImage(size.width(), size.height());
    // The caller's result is left unwritten in this case.
    if (image.isNull())
        return image; // more pixels than memory allows: nothing to draw on
    TCanvas canvas(&image);
    const CircuitPaintResult r = PaintCircuit(circuit, canvas, workWidth, workHeight, 0, pictures);
    if (result)
        *result = r;
    return image;
}
