/*
 * Draws the markings that tell changeovers, chicanes and starting pieces from plain track.
 * Positions are given as a cross-section and a fraction of the width, computed in millimetres and
 * turned into pixels by the PieceFrame as the last step. One entry point draws thin line symbols
 * and the other filled shapes, each choosing by track type. The helpers share the canvas pen and
 * brush, so each sets the colours it needs before drawing, and what is painted later covers what
 * came before.
 */
#include "paint/piece_markings.h"

#include "common/canvas.h"
#include "model/rounding.h"
#include "paint/palette.h"
#include "paint/piece_geometry.h"

namespace {

using namespace PaintPalette;

QPointF lerp(QPointF a, QPointF b, double t) {
    return a + (b - a) * t;
}

void line(const PieceFrame& f, TCanvas& canvas, QPointF a, QPointF b) {
    canvas.line(f.pixel(a), f.pixel(b));
}

void polygon(const PieceFrame& f, TCanvas& canvas, std::initializer_list<QPointF> mm) {
    std::vector<QPoint> px;
    px.reserve(mm.size());
    for (const QPointF& p : mm)
        px.push_back(f.pixel(p));
    canvas.polygon(px);
}

// A strip between two fractions along the whole piece, through the nine
// cross-sections (so it follows a curve).
void stripPolygon(const PieceFrame& f, TCanvas& canvas, double f0, double f1) {
    // Runs forward along f0 and back along f1, so the 18 points form a closed band whose outline
    // does not cross itself.
    std::vector<QPoint> px;
    px.reserve(18);
    for (int k = 1; k <= 9; ++k)
        px.push_back(f.at(k, f0));
    for (int k = 9; k >= 1; --k)
        px.push_back(f.at(k, f1));
    canvas.polygon(px);
}

void startingStraight(const PieceFrame& f, TCanvas& canvas) {
    // Joins the midpoints of the two edges, so the dotted line crosses the track halfway along the
    // piece. The style goes back to solid because later painters use the same pen.
    const auto& p = f.track.WorldPoints;
    const int width = canvas.pen.width;
    canvas.pen.color = f.ninco ? White : Yellow;
    canvas.pen.style = TCanvas::psDot;
    line(f, canvas, (p[1] + p[9]) / 2, (p[18] + p[10]) / 2);
    canvas.pen.style = TCanvas::psSolid;
    canvas.pen.width = width;
}

// One triangular block of a starting chicane: tip, the base corner on the
// block's straight side, the other base corner.
void chicaneBlock(const PieceFrame& f, TCanvas& canvas, QPointF tip, QPointF base1, QPointF base2) {
    canvas.pen.color = MidGrey;
    canvas.brush.color = f.detail >= 5 ? White : Green;
    polygon(f, canvas, {tip, base1, base2});
    if (f.detail < 5)
        return;
    // Lines parallel to the base at 1/14 to 13/14 of the way from the tip, growing longer towards
    // the base.
    canvas.pen.color = Red;
    for (int k = 1; k <= 13; ++k)
        line(f, canvas, lerp(tip, base1, k / 14.0), lerp(tip, base2, k / 14.0));
    // Painted after the red lines so that it covers them on the straight side, from 30 % of the
    // way down to the middle of the base.
    canvas.pen.color = DarkGrey;
    canvas.brush.color = Green;
    polygon(f, canvas, {lerp(tip, base1, 0.3), base1, (base1 + base2) / 2});
}

void startingChicane(const PieceFrame& f, TCanvas& canvas) {
    const double l = f.laneFactor;
    // Mirror swaps the ends: the blocks start as a point at section 1 and widen towards section 9,
    // or the other way round.
    const int tipCs = f.track.Mirror == 0 ? 1 : 9;
    const int baseCs = f.track.Mirror == 0 ? 9 : 1;
    // Each pass draws one block counted from edge A and one counted from edge B, a quarter of a
    // lane pair wide at the base. With two pairs, j = 1 gives 0 to 0.125 and 1 to 0.875, j = 2
    // gives 0.5 to 0.625 and 0.5 to 0.375, so in the end each pair has a block on both sides.
    for (int j = 1; j <= f.laneFactor; ++j) {
        const double a0 = (j - 1) / l;
        const double a1 = (j - 1 + 0.25) / l;
        chicaneBlock(f, canvas, f.world(tipCs, a0), f.world(baseCs, a0), f.world(baseCs, a1));
        const double b0 = 1 - (j - 1) / l;
        const double b1 = 1 - (j - 0.75) / l;
        chicaneBlock(f, canvas, f.world(tipCs, b0), f.world(baseCs, b0), f.world(baseCs, b1));
    }
}

// A kerb strip along a chicane between fractions `edge` (the outer side)
// and `inner`; red cross lines and a green outer half at the top detail.
void chicaneStrip(const PieceFrame& f, TCanvas& canvas, double edge, double inner, bool curved) {
    canvas.pen.color = DarkGrey;
    canvas.brush.color = f.detail >= 5 ? White : Green;
    stripPolygon(f, canvas, edge, inner);
    if (f.detail < 5)
        return;
    canvas.pen.color = Red;
    // A curved strip takes its cross lines from the nine sections so that they follow the bend; a
    // straight one can interpolate between its ends and gets 13 evenly spaced lines.
    if (curved) {
        for (int k = 1; k <= 9; ++k)
            canvas.line(f.at(k, edge), f.at(k, inner));
    } else {
        for (int k = 1; k <= 13; ++k) {
            const double t = k / 14.0;
            line(f, canvas, lerp(f.world(1, edge), f.world(9, edge), t),
                 lerp(f.world(1, inner), f.world(9, inner), t));
        }
    }
    // Comes last because it has to hide the red lines on the half next to `edge`.
    canvas.pen.color = DarkGrey;
    canvas.brush.color = Green;
    stripPolygon(f, canvas, edge, (edge + inner) / 2);
}

void straightChicane(const PieceFrame& f, TCanvas& canvas) {
    const double l = f.laneFactor;
    // Two strips per lane pair, each a quarter of the pair wide, leaving the middle half free for
    // the slots. With two pairs, j = 1 gives 0 to 0.125 and 0.5 to 0.375.
    for (int j = 1; j <= f.laneFactor; ++j) {
        chicaneStrip(f, canvas, (j - 1) / l, (j - 1 + 0.25) / l, false);
        chicaneStrip(f, canvas, j / l, (j - 0.25) / l, false);
    }
}

void curvedChicane(const PieceFrame& f, TCanvas& canvas) {
    // Fixed quarters of the whole width; the lane factor plays no part here.
    chicaneStrip(f, canvas, 0.0, 0.25, true);
    chicaneStrip(f, canvas, 1.0, 0.75, true);
}

// Draws one triangle with its base a-b on the side of a lane pair and its apex c pointing into the
// pair. At detail 5 red lines join the base to the two slanted sides, worked inwards from both
// base corners.
void changeoverIsland(const PieceFrame& f, TCanvas& canvas, QPointF a, QPointF b, QPointF c) {
    canvas.pen.color = f.ninco ? Black : DarkGrey;
    canvas.brush.color = !f.ninco && f.detail == 4 ? Green : White;
    polygon(f, canvas, {a, b, c});
    if (f.detail >= 5) {
        // Halfway between the middle of the base and the apex, where the inner figure ends.
        const QPointF m = ((a + b) / 2 + c) / 2;
        canvas.pen.color = Red;
        if (f.ninco) {
            // The fourth line of each fan ends exactly at the apex (4 / 4), and the small tip at
            // 5/11 and 6/11 fills the gap left in the middle of the base.
            for (int k = 1; k <= 4; ++k) {
                line(f, canvas, lerp(a, b, k / 11.0), lerp(a, c, k / 4.0));
                line(f, canvas, lerp(b, a, k / 11.0), lerp(b, c, k / 4.0));
            }
            const QPoint tip[] = {f.pixel(lerp(a, b, 5 / 11.0)), f.pixel(m),
                                  f.pixel(lerp(a, b, 6 / 11.0))};
            canvas.polyline(tip, 3);
        } else {
            // Here the fifth line stops at 5 / 5.5 = 0.909 of the side, just short of the apex.
            for (int k = 1; k <= 5; ++k) {
                line(f, canvas, lerp(a, b, k / 11.0), lerp(a, c, k / 5.5));
                line(f, canvas, lerp(b, a, k / 11.0), lerp(b, c, k / 5.5));
            }
            // Drawn over the red lines, covering the middle of the base from 0.2 to 0.8.
            canvas.pen.color = DarkGrey;
            canvas.brush.color = Green;
            polygon(f, canvas, {lerp(a, b, 0.2), lerp(b, a, 0.2), m});
        }
    }
    canvas.pen.color = Black;
}

void changeover(const PieceFrame& f, TCanvas& canvas) {
    const double l = f.laneFactor;
    // Each lane pair gets an island from both of its sides, reaching a quarter of the pair inwards
    // at section 5. With two pairs, the first has bases at 0 and 0.5 and apexes at 0.125 and
    // 0.375. Neighbouring pairs share the base at 0.5, so their islands meet there.
    for (int j = 1; j <= f.laneFactor; ++j) {
        const double sa = (j - 1) / l;
        changeoverIsland(f, canvas, f.world(2, sa), f.world(8, sa), f.world(5, (j - 0.75) / l));
        const double sb = j / l;
        changeoverIsland(f, canvas, f.world(2, sb), f.world(8, sb), f.world(5, (j - 0.25) / l));
    }
}

} // namespace

void paintLaneSymbols(const PieceFrame& f, TCanvas& canvas) {
    const double l = f.laneFactor;
    switch (f.track.TrackType) {
    case ChangeoverTrack:
        // Two diagonals per lane pair, from corner to corner, form a cross.
        for (int j = 1; j <= f.laneFactor; ++j) {
            canvas.line(f.at(1, (j - 1) / l), f.at(9, j / l));
            canvas.line(f.at(9, (j - 1) / l), f.at(1, j / l));
        }
        break;
    case StraightChicane:
        // The middle of each lane pair: 0.25 and 0.75 with two pairs.
        for (int j = 1; j <= f.laneFactor; ++j)
            canvas.line(f.at(1, (2 * j - 1) / (2 * l)), f.at(9, (2 * j - 1) / (2 * l)));
        break;
    case StartingChicane: {
        // The end where the block tips lie in startingChicane; the lines run from both sides of
        // the pair there to its centre at the other end, forming a V.
        const int wide = f.track.Mirror == 0 ? 1 : 9;
        const int narrow = f.track.Mirror == 0 ? 9 : 1;
        for (int j = 1; j <= f.laneFactor; ++j) {
            const QPoint centre = f.at(narrow, (2 * j - 1) / (2 * l));
            canvas.line(f.at(wide, (j - 1) / l), centre);
            canvas.line(f.at(wide, j / l), centre);
        }
        break;
    }
    case CurvedChicane: {
        const std::vector<QPoint> middle = f.along(0.5);
        canvas.polyline(middle);
        break;
    }
    default:
        break;
    }
}

void paintTypeMarkings(const PieceFrame& f, TCanvas& canvas) {
    // The body and separators may have left a pen several pixels wide, which would blot out the
    // fine lines.
    canvas.pen.width = 1;
    switch (f.track.TrackType) {
    case StartingStraight:
        startingStraight(f, canvas);
        break;
    case StartingChicane:
        startingChicane(f, canvas);
        break;
    case StraightChicane:
        straightChicane(f, canvas);
        break;
    case CurvedChicane:
        curvedChicane(f, canvas);
        break;
    case ChangeoverTrack:
        changeover(f, canvas);
        break;
    default:
        break;
    }
}
