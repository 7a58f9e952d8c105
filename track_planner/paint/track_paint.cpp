/*
 * Paints a whole track piece, or its shadow, on a canvas. Both entry points first drop pieces with
 * out-of-range pixels, then build a PieceFrame and hand it to one helper per layer. The layers go
 * from the bottom up, and the detail level decides which of them are drawn. Body, end lines and
 * shadow use the piece's cached pixel outline, whereas slots, separators and colour marks are
 * computed from world points at the current zoom, so a stale outline would make them drift apart.
 * Pen and brush live in the canvas and pass from one layer to the next.
 */
#include "paint/track_paint.h"

#include "common/canvas.h"
#include "model/circuit.h"
#include "model/rounding.h"
#include "paint/border_paint.h"
#include "paint/palette.h"
#include "paint/piece_geometry.h"
#include "paint/piece_markings.h"

#include <array>
#include <cmath>

namespace {

using namespace PaintPalette;

// Shared by the body, the lane separators and the joint lines so that they match. Detail 1 uses a
// fixed single pixel; from 2 upwards the width is in millimetres and scales with the zoom.
int bodyPenWidth(const PieceFrame& f) {
    if (f.detail <= 1)
        return 1;
    return f.detail == 2 ? f.p(10) : f.p(5);
}

bool hasFourCornerBody(int type) {
    return type == StandardStraight || type == HalfStraight || type == QuarterStraight ||
           type == ChangeoverTrack || type == StraightChicane;
}

void paintBody(const PieceFrame& f, TCanvas& canvas) {
    const TTrack& t = f.track;
    canvas.pen.width = bodyPenWidth(f);
    if (f.selected) {
        canvas.pen.color = Blue;
        canvas.brush.color = Blue;
    } else if (f.detail >= 3) {
        // A width that is a whole multiple of 180 counts as black track: 360 gives 2.0, while 312
        // gives 1.73 and turns grey. Adaptation chicanes are black whatever their width.
        const double wholes = t.Width / 180.0;
        const bool black = wholes == std::floor(wholes) || t.TrackType == AdaptationChicane;
        canvas.pen.color = black ? Black : ScxGrey;
        canvas.brush.color = black ? Black : ScxGrey;
    } else {
        // Below detail 3 an unselected body is left unfilled and shows as an outline.
        canvas.brush.color = NoColour;
    }
    // Replaces just the fill, so the border line keeps its colour and a selected piece stays blue.
    // The range check matters because other terrain values give no colour and would wipe out the
    // fill chosen above.
    if (f.detail >= 3 && !f.selected && t.Terrain >= 1 && t.Terrain <= 3)
        canvas.brush.color = terrainColour(t.Terrain);
    const ScreenOutline& s = t.ScreenPoints;
    // Straight edges need just their ends: 1 and 9 on edge A, 10 and 18 on edge B. The other types
    // take all outline points, from element 1 on.
    if (hasFourCornerBody(t.TrackType)) {
        const QPoint corners[] = {s[1], s[9], s[10], s[18]};
        canvas.polygon(corners, 4);
    } else {
        canvas.polygon(s.data() + 1, OutlinePointCount);
    }
}

void paintLaneSeparators(const PieceFrame& f, TCanvas& canvas) {
    if (f.laneFactor <= 1)
        return;
    canvas.pen.color = f.detail >= 3 ? White : Black;
    canvas.pen.width = bodyPenWidth(f);
    const int type = f.track.TrackType;
    const double l = f.laneFactor;
    // Lines lie between lane pairs, not on the outer edges: three pairs give 1/3 and 2/3. Arcs are
    // drawn through all nine sections, the rest as one straight line from end to end.
    for (int i = 1; i < f.laneFactor; ++i) {
        if (isArcType(type)) {
            const std::vector<QPoint> pts = f.along(i / l);
            canvas.polyline(pts);
        } else {
            canvas.line(f.at(1, i / l), f.at(9, i / l));
        }
    }
}

void paintEndLines(const PieceFrame& f, TCanvas& canvas) {
    const ScreenOutline& s = f.track.ScreenPoints;
    canvas.pen.color = White;
    canvas.pen.width = f.p(5);
    // Section 1 joins points 1 and 18, section 9 joins points 9 and 10.
    canvas.line(s[1], s[18]);
    canvas.line(s[9], s[10]);
}

// Draws a line through (cross-section, fraction) pairs, for slots that change their place across
// the width along the piece.
void polylineAt(const PieceFrame& f, TCanvas& canvas,
                std::initializer_list<std::pair<int, double>> at) {
    std::vector<QPoint> pts;
    pts.reserve(at.size());
    for (const auto& [k, fr] : at)
        pts.push_back(f.at(k, fr));
    canvas.polyline(pts);
}

void paintSlots(const PieceFrame& f, TCanvas& canvas) {
    const TTrack& t = f.track;
    if (f.selected || f.detail >= 3) {
        canvas.pen.color = White;
        canvas.pen.width = f.p(10);
    } else {
        canvas.pen.color = Black;
        canvas.pen.width = f.p(5);
    }
    const int n = 2 * f.laneFactor;
    // Centre of lane s, counted from 1 at edge A, with two lanes per pair. One pair gives 0.25 and
    // 0.75; two pairs give 0.125, 0.375, 0.625 and 0.875.
    auto slot = [n](int s) { return (2.0 * s - 1) / (2.0 * n); };
    const double l = f.laneFactor;
    // 10 mm either side of a lane pair's centre.
    const double narrow = t.Width == 0 ? 0 : 10.0 / t.Width;
    switch (t.TrackType) {
    case StandardStraight:
    case HalfStraight:
    case QuarterStraight:
    case StartingStraight:
        for (int s = 1; s <= n; ++s)
            canvas.line(f.at(1, slot(s)), f.at(9, slot(s)));
        break;
    case StandardCurve:
    case InnerCurve:
    case OuterCurve:
    case SuperOuterCurve:
    case AdaptationChicane:
        for (int s = 1; s <= n; ++s) {
            const std::vector<QPoint> pts = f.along(slot(s));
            canvas.polyline(pts);
        }
        break;
    case ChangeoverTrack:
        // The two slots of a pair swap sides. They run straight between sections 1 and 2 and
        // between 8 and 9, so they meet the neighbouring pieces squarely, and cross in between.
        for (int j = 1; j <= f.laneFactor; ++j) {
            const double a = slot(2 * j - 1);
            const double b = slot(2 * j);
            polylineAt(f, canvas, {{1, a}, {2, a}, {8, b}, {9, b}});
            polylineAt(f, canvas, {{1, b}, {2, b}, {8, a}, {9, a}});
        }
        break;
    case StartingChicane:
        for (int j = 1; j <= f.laneFactor; ++j) {
            const double centre = (2 * j - 1) / (2 * l);
            // Side 0 is the slot nearer edge A. Each slot keeps its normal place at one end and
            // moves to within 10 mm of the pair's centre at the other; Mirror chooses the end,
            // matching the wide end of the blocks in startingChicane.
            for (int side = 0; side < 2; ++side) {
                const double own = slot(2 * j - 1 + side);
                const double near = side == 0 ? centre - narrow : centre + narrow;
                if (t.Mirror == 0)
                    polylineAt(f, canvas, {{1, own}, {2, own}, {8, near}, {9, near}});
                else
                    polylineAt(f, canvas, {{1, near}, {2, near}, {8, own}, {9, own}});
            }
        }
        break;
    case StraightChicane:
    case CurvedChicane:
        // Both slots stay close together along the whole piece. With one pair and a width of 180
        // they lie at 0.444 and 0.556, which is 20 mm apart.
        for (int j = 1; j <= f.laneFactor; ++j) {
            const double centre = (2 * j - 1) / (2 * l);
            for (const double fr : {centre - narrow, centre + narrow}) {
                if (t.TrackType == StraightChicane) {
                    canvas.line(f.at(1, fr), f.at(9, fr));
                } else {
                    const std::vector<QPoint> pts = f.along(fr);
                    canvas.polyline(pts);
                }
            }
        }
        break;
    case SingleRacingInnerCurve:
    case SingleRacingOuterCurve: {
        // A single slot along the middle, whatever the lane factor.
        const std::vector<QPoint> pts = f.along(0.5);
        canvas.polyline(pts);
        break;
    }
    default:
        break;
    }
}

// How far across the width the joint of two half-sweep catalogue curves
// reaches, from the outer edge; 0 where there is none.
double jointReach(int type, int lanes) {
    // The reach is the share of lane pairs that curveColourMarks treats as half-sweep. A standard
    // curve with three pairs covers standard, outer and super outer, so 2/3; an inner curve with
    // three pairs has just one such pair, so 1/3.
    switch (type) {
    case StandardCurve:
        return lanes == 2 ? 0.5 : lanes == 3 ? 2.0 / 3 : lanes == 4 ? 0.5 : 0;
    case InnerCurve:
        return lanes == 3 ? 1.0 / 3 : lanes == 4 ? 0.5 : 0;
    case OuterCurve:
    case SuperOuterCurve:
        return lanes == 4 ? 0.5 : 0;
    default:
        return 0;
    }
}

void paintJointLines(const PieceFrame& f, TCanvas& canvas) {
    // The exact comparison with 0 works because jointReach returns a literal 0 where there is no
    // joint.
    const double reach = jointReach(f.track.TrackType, f.laneFactor);
    if (f.laneFactor <= 1 || reach == 0)
        return;
    canvas.pen.color = f.detail >= 3 ? White : Black;
    canvas.pen.width = bodyPenWidth(f);
    // The line starts at the outer edge in the middle of the piece and runs inwards. With a reach
    // of 1/3 it covers 0 to 0.333 if edge A is outside, or 1 to 0.667 if edge B is.
    const double edge = f.outerIsEdgeA() ? 0.0 : 1.0;
    const double inner = f.outerIsEdgeA() ? reach : 1.0 - reach;
    canvas.line(f.at(5, edge), f.at(5, inner));
}

Colour codeColour(int type) {
    // Indexed by the track type's number, so the order of the entries must follow the type
    // constants. Types outside 0 to 6 get the green below.
    constexpr std::array<Colour, 7> colours{0xFF0000, 0xFFFF00, 0xFFFFFF, 0x00AAFF,
                                            0x00FFFF, 0x0000FF, 0x000080};
    return type >= 0 && type < int(colours.size()) ? colours[type] : 0x008000;
}

void colourMark(const PieceFrame& f, TCanvas& canvas, QPointF mm, Colour colour) {
    // A radius of 30 mm, but at least 3 pixels so that the mark stays visible when zoomed out:
    // zoom 5 gives 6, zoom 20 is raised to 3.
    const int r = qMax(3, rnd(30 / f.zoom));
    const double x = mm.x() / f.zoom;
    const double y = mm.y() / f.zoom;
    canvas.brush.color = colour;
    canvas.ellipse(rnd(x - r), rnd(y - r), rnd(x + r), rnd(y + r));
}

// Wide standard, inner and outer curves stand for one catalogue curve per
// lane pair, growing outwards from the piece's own size.
void curveColourMarks(const PieceFrame& f, TCanvas& canvas) {
    constexpr std::array<int, 4> sizes{InnerCurve, StandardCurve, OuterCurve, SuperOuterCurve};
    const int type = f.track.TrackType;
    // Position of the piece's own size in the list. The caller passes inner, standard and outer
    // curves, so the last case means an outer curve.
    const int first = type == InnerCurve ? 0 : type == StandardCurve ? 1 : 2;
    // Not enough larger sizes for all the lane pairs, such as a standard curve with four (1 + 4 >
    // 4): no marks are drawn, and the index below stays within the array.
    if (first + f.laneFactor > int(sizes.size()))
        return;
    const bool pieceIsHalfSweep = type == OuterCurve;
    const double l = f.laneFactor;
    for (int i = 1; i <= f.laneFactor; ++i) {
        const int catalogue = sizes[first + i - 1];
        const bool halfSweep = catalogue == OuterCurve || catalogue == SuperOuterCurve;
        // Counts from the inner edge, as the sizes grow outwards, and is then flipped if edge A is
        // outside. With two pairs, the innermost is at 0.25 from the inside, which becomes 0.75
        // when edge A is the outer one.
        const double fromInner = (2 * i - 1) / (2 * l);
        const double fr = f.outerIsEdgeA() ? 1.0 - fromInner : fromInner;
        // If piece and catalogue curve have the same sweep, one mark sits in the middle. Otherwise
        // two half-sweep curves make up the piece's length, and each gets its own mark, at
        // sections 3 and 7.
        if (halfSweep == pieceIsHalfSweep) {
            colourMark(f, canvas, f.world(5, fr), codeColour(catalogue));
        } else {
            colourMark(f, canvas, f.world(3, fr), codeColour(catalogue));
            colourMark(f, canvas, f.world(7, fr), codeColour(catalogue));
        }
    }
}

void paintColourCode(const PieceFrame& f, TCanvas& canvas) {
    canvas.pen.width = 1;
    // At the filled detail levels the marks have no outline; on the unfilled body a black one sets
    // them off.
    canvas.pen.color = f.detail >= 3 ? NoColour : Black;
    const int type = f.track.TrackType;
    const double l = f.laneFactor;
    switch (type) {
    case StandardCurve:
    case InnerCurve:
    case OuterCurve:
        curveColourMarks(f, canvas);
        break;
    case SuperOuterCurve:
    case SingleRacingInnerCurve:
    case SingleRacingOuterCurve:
        colourMark(f, canvas, f.world(5, 0.5), codeColour(type));
        break;
    default:
        // One mark in the centre of each lane pair, halfway along the piece.
        for (int j = 1; j <= f.laneFactor; ++j)
            colourMark(f, canvas, f.world(5, (2 * j - 1) / (2 * l)), codeColour(type));
        break;
    }
}

// Works on its own copy of the points, so the caller's outline stays where it is.
std::vector<QPoint> shifted(std::vector<QPoint> pts, QPoint by) {
    for (QPoint& p : pts)
        p += by;
    return pts;
}

void shadowOfSide(const PieceFrame& f, TCanvas& canvas, bool full, bool halfA, bool halfB,
                  const ScreenOutline& border, QPoint by) {
    std::vector<QPoint> pts;
    // A half border casts the shadow of the full polygon when ninco is set and of a wedge
    // otherwise. If both halves are set, the wedge for halfB is used. Without any border nothing
    // is drawn.
    if (full || (f.ninco && (halfA || halfB)))
        pts = borderPolygon(border);
    else if (halfB || halfA)
        pts = scxWedge(border, halfB);
    else
        return;
    pts = shifted(std::move(pts), by);
    canvas.polygon(pts);
}

} // namespace

void Paint(const TTrack& track, const TCircuit& circuit, TCanvas& canvas, std::uint8_t mode) {
    Q_UNUSED(mode);
    if (!withinDrawingRange(track))
        return;
    const PieceFrame f(track, circuit);
    // Borders and barriers go first so that the body covers them where they overlap.
    paintBarriersAndBorders(f, canvas);
    paintBody(f, canvas);
    paintLaneSeparators(f, canvas);
    // Simple symbols stand in for the slots at detail 1; slots start at 2, end lines at 3 and the
    // filled markings at 4. The markings precede the slots, which must stay visible on top.
    if (f.detail <= 1)
        paintLaneSymbols(f, canvas);
    if (f.detail >= 4)
        paintTypeMarkings(f, canvas);
    if (f.detail >= 3)
        paintEndLines(f, canvas);
    if (f.detail >= 2)
        paintSlots(f, canvas);
    // Follows the slots and sets its own pen, so it does not depend on which layers ran before it.
    // The colour marks come after it and lie on top of everything else.
    paintJointLines(f, canvas);
    if (circuit.ShowColourCode)
        paintColourCode(f, canvas);
}

void PaintShadow(const TTrack& track, const TCircuit& circuit, TCanvas& canvas, std::uint8_t mode) {
    if (!withinDrawingRange(track))
        return;
    const PieceFrame f(track, circuit);
    const int d = f.p(15);
    // Pixel y grows downwards, so a positive d there moves the shadow down.
    const QPoint by(-d, d);
    const Colour c = shadowColour(circuit, mode);
    // Pen and brush share one colour, so overlapping parts of the shadow merge into a single
    // shape.
    canvas.pen.color = c;
    canvas.pen.width = 1;
    canvas.brush.color = c;

    const std::vector<QPoint> outline = shifted(borderPolygon(track.ScreenPoints), by);
    canvas.polygon(outline);
    // Element 1 is the outer barrier, as barrierLine is asked for the outer side. It is an open
    // line, so the pen is widened to make its shadow show.
    if (track.CrashBarriers[1]) {
        canvas.pen.width = 2;
        const std::vector<QPoint> barrier = shifted(barrierLine(f, true), by);
        canvas.polyline(barrier);
    }
    shadowOfSide(f, canvas, track.InnerBorder, track.InnerHalfA, track.InnerHalfB,
                 track.InnerBorderPoints, by);
    shadowOfSide(f, canvas, track.OuterBorder, track.OuterHalfA, track.OuterHalfB,
                 track.OuterBorderPoints, by);
}
