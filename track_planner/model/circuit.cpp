/*
 * Builds and edits a chain of pieces numbered from 1, in which each piece begins where the one
 * before it ends. Edits change the list, and Relayout then recomputes brands, places, outlines,
 * Closed and Bounds from the start point and the first piece's heading. The deleting and copying
 * methods leave that layout to their caller. Selection is held twice, as Selected flags on the
 * pieces and as the range SelFirst..SelLast, and the methods differ in which of the two they read.
 * Edits that can't be done come back as a refused EditResult carrying the message to show.
 */
#include "model/circuit.h"

#include "model/info_message.h"
#include "model/rounding.h"
#include "texts/text_table.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double TwoPi = 2 * std::numbers::pi;
constexpr double ClosedTolerance = 10.0; // mm, in x and in y separately
constexpr double FixedAngleTolerance = 0.01;
constexpr double FixedPlaceTolerance = 0.01;
constexpr int AreaMargin = 800;

// The brand of a piece inserted after `before`: an Adaptation Chicane
// adapts to the other brand (NINCO after a 156 mm piece), every other piece
// keeps its predecessor's.
bool nincoAfter(const TTrack& before, int trackType, int laneFactor) {
    if (trackType == AdaptationChicane)
        return before.Width == ScxWidth;
    return before.IsNinco(laneFactor);
}

std::uint8_t brandFlag(bool ninco) {
    return ninco ? BrandNinco : BrandScx;
}

EditResult refuseFull() {
    InfoMessage m;
    m.CaptionText = InfoTexts::Attention;
    SetOwnText(m, OwnText::CircuitFull);
    return EditResult::Refused(m);
}

} // namespace

// English wording of the same text that refuseFull puts into its message.
QString capacityMessage() {
    return OwnTextIn(LangEnglish, OwnText::CircuitFull);
}

// Bounds are in mm, so a tenth of the span gives centimetres: Left -100 and Right 2340 span 2440
// mm and read 244.
QString SizeText(const CircuitBounds& b) {
    // Subtracted as reals: far-off bounds may span more than an int holds.
    return QStringLiteral("%1 x %2 cm")
        .arg(rnd((double(b.Right) - b.Left) / 10.0))
        .arg(rnd((double(b.Bottom) - b.Top) / 10.0));
}

// Dividing by 200.0 keeps the fraction for rounding: x = 290 gives 1.45 and starts at 200, x = 310
// gives 1.55 and starts at 400.
TCircuit::TCircuit(int x, int y, int workWidth, int workHeight)
    : StartX(Round(x / 200.0) * 200.0), StartY(Round(y / 200.0) * 200.0), AreaWidth(workWidth),
      AreaHeight(workHeight) {
    // Spares regrowing the vector while pieces are added. Copying a circuit need not copy the
    // capacity, so don't hold a reference to a piece across an append.
    m_pieces.reserve(MaxPieces);
}

TTrack& TCircuit::Piece(int i) {
    assert(i >= 1 && i <= Count());
    return m_pieces[static_cast<size_t>(i - 1)];
}

const TTrack& TCircuit::Piece(int i) const {
    assert(i >= 1 && i <= Count());
    return m_pieces[static_cast<size_t>(i - 1)];
}

// Reads the flags on the pieces, not SelFirst; the two can differ.
int TCircuit::FirstSelected() const {
    for (int i = 1; i <= Count(); ++i)
        if (Piece(i).Selected)
            return i;
    return 0;
}

void TCircuit::ClampSelection() {
    // A range that starts past the last piece (left over from deletions) no
    // longer names any piece; one that runs past it keeps its valid part.
    if (SelFirst < 1 || SelLast < 1 || SelFirst > Count()) {
        SelFirst = SelLast = 0;
        return;
    }
    // With 5 pieces, 3..9 becomes 3..5, while 7..9 was emptied above. An inverted range such as
    // 4..2 collapses to 2..2.
    SelLast = std::min(SelLast, Count());
    SelFirst = std::min(SelFirst, SelLast);
}

// Places the new piece at once from the last one's end point and end heading, or at the start
// point with heading 0. Selection, Modified, Closed and Bounds are left to the caller.
EditResult TCircuit::AppendPiece(std::uint8_t trackType, std::uint8_t mirror, std::uint8_t brand) {
    if (IsFull())
        return refuseFull();
    double x = StartX;
    double y = StartY;
    double angle = 0;
    if (Count() > 0) {
        const QPointF end = LastPiece().EndPoint();
        x = end.x();
        y = end.y();
        angle = LastPiece().EndHeading();
    }
    m_pieces.push_back(TTrack::Create(*this, trackType, x, y, angle, mirror, brand));
    return {};
}

EditResult TCircuit::AppendCopy(const TTrack& piece) {
    if (IsFull())
        return refuseFull();
    // The copy keeps its source's position and flags, Selected included, until the caller changes
    // them.
    m_pieces.push_back(piece);
    return {};
}

// Tries the cases in order: start an empty circuit, refuse without a selection, re-type a marked
// piece, insert after the selected one. Re-typing adds no piece, so it comes before the capacity
// check and works in a full circuit.
EditResult TCircuit::InsertPiece(std::uint8_t trackType, std::uint8_t mirror) {
    ClampSelection();
    // Reduces a range to its last piece, since FirstSelected would otherwise return the front of
    // it. With 3..5 selected, 3 and 4 lose their flags and the new piece goes in after 5.
    if (SelLast > 1) {
        for (int i = std::max(SelFirst, 1); i <= SelLast - 1; ++i) {
            Piece(i).Selected = 0;
            Piece(i).ReplaceMark = 0;
        }
    }
    SelFirst = SelLast;

    if (Count() == 0) {
        AppendPiece(trackType, mirror, DefaultBrand);
        // The first piece becomes the fixed one, which Relayout(1) later holds in place.
        Piece(1).Fixed = 1;
        Modified = 1;
        Bounds = GetBounds();
        return {};
    }

    const int s = FirstSelected();
    if (s == 0) {
        InfoMessage m;
        m.CaptionText = InfoTexts::Attention;
        m.MessageText = InfoTexts::NoPieceSelected;
        return EditResult::Refused(m);
    }

    TTrack& selected = Piece(s);
    if (selected.ReplaceMark) {
        // It takes the brand an insertion at its place gives (the first
        // piece keeps its own), as the file's reader will give it.
        selected.TrackType = trackType;
        selected.TakeBrand(s == 1 ? selected.IsNinco(LaneFactor)
                                  : nincoAfter(Piece(s - 1), trackType, LaneFactor),
                           LaneFactor);
        // These types carry no half borders, so those of the former type must go before the
        // layout.
        if (isCurveType(trackType) || trackType == AdaptationChicane) {
            selected.OuterHalfA = selected.OuterHalfB = 0;
            selected.InnerHalfA = selected.InnerHalfB = 0;
        }
        if (trackType == AdaptationChicane || trackType == StartingStraight) {
            selected.OuterBorder = 0;
            selected.OuterHalfA = selected.OuterHalfB = 0;
        }
        if (trackType == AdaptationChicane)
            selected.InnerBorder = 0;
        // The new type may have another length or turn, so the whole chain is laid again around
        // the fixed piece.
        Relayout(1);
        Modified = 1;
        Bounds = GetBounds();
        return {};
    }

    if (IsFull())
        return refuseFull();
    const int oldLast = Count();
    // The piece is added at the end but takes the brand it needs after the selected piece, its
    // final predecessor.
    AppendPiece(trackType, mirror, brandFlag(nincoAfter(selected, trackType, LaneFactor)));
    if (trackType != AdaptationChicane)
        Relayout(0);
    if (s != oldLast) {
        // With 6 pieces and s = 2, piece 7 moves to number 3 and the former 3..6 become 4..7. Only
        // then does the chain order hold for the second layout.
        movePiece(Count(), s + 1);
        Relayout(1);
    }
    // The selection passes to the new piece, so repeated insertions continue along the chain.
    Piece(s).Selected = 0;
    Piece(s + 1).Selected = 1;
    SelFirst = SelLast = s + 1;
    Modified = 1;
    Bounds = GetBounds();
    return {};
}

// Rotates just the stretch between the two numbers, so the other pieces keep their order. Moving 2
// to 5 shifts the former 3..5 down to 2..4.
void TCircuit::movePiece(int from, int to) {
    auto first = m_pieces.begin();
    if (from > to)
        std::rotate(first + (to - 1), first + (from - 1), first + from);
    else if (from < to)
        std::rotate(first + (from - 1), first + from, first + to);
}

void TCircuit::RemovePieces(int first, int last) {
    last = std::min(last, Count());
    if (first < 1 || last < first)
        return;
    // Numbers from 1 become a half-open index range: pieces 3..5 are indexes 2, 3 and 4.
    m_pieces.erase(m_pieces.begin() + (first - 1), m_pieces.begin() + last);
}

EditResult TCircuit::InsertCopies(int after, const std::vector<TTrack>& pieces) {
    // Checked for the whole group beforehand, so a refusal leaves nothing half inserted.
    if (Count() + static_cast<int>(pieces.size()) > MaxPieces)
        return refuseFull();
    after = std::clamp(after, 0, Count());
    m_pieces.insert(m_pieces.begin() + after, pieces.begin(), pieces.end());
    return {};
}

// Works on SelFirst..SelLast and then selects one surviving piece near the gap. The caller does
// the layout and sets Modified.
void TCircuit::DeleteRange() {
    ClampSelection();
    if (SelFirst == 0)
        return;
    const int count = Count();
    // The range covers all but 16 pieces, the two loops of eight. With 24 pieces, 9..16 shrinks to
    // 10..16 and piece 9 stays. With 17 pieces, 9..9 becomes the inverted 10..9, which
    // RemovePieces ignores.
    if (SingleRacing && SelLast - SelFirst + 1 == count - 16)
        SelFirst = 10; // keep the piece after the first turn loop
    // The first surviving piece becomes piece 1, so the start point moves to it; otherwise the
    // next layout would pull the rest of the track to the old start.
    if (SelFirst == 1 && SelLast < count) {
        StartX = Piece(SelLast + 1).X;
        StartY = Piece(SelLast + 1).Y;
    }
    RemovePieces(SelFirst, std::min(SelLast, count));
    if (Count() < SelFirst)
        SelFirst -= 1;
    // In single racing the selection never lands inside a turn loop.
    if (SingleRacing) {
        // Pieces 1..8 and the last eight form the loops. With 24 pieces left, a selection at 17
        // steps back to 16.
        if (SelFirst == 1 && Count() >= 9)
            SelFirst = 9;
        else if (SelFirst == Count() - 7 && Count() - 8 >= 1)
            SelFirst = Count() - 8;
    }
    SelFirst = std::clamp(SelFirst, 0, Count());
    if (SelFirst > 0) {
        Piece(SelFirst).Selected = 1;
        Piece(SelFirst).ReplaceMark = 0;
    }
    SelLast = SelFirst;
}

// Goes by the Selected flags and flags a neighbour afterwards; SelFirst and SelLast are clamped
// but don't follow that neighbour. Deleting piece 1 selects nothing.
bool TCircuit::DeleteSelected() {
    const int s = FirstSelected();
    if (s == 0)
        return false;
    RemovePieces(s, s);
    int neighbour = 0;
    // Numbers here are those after the removal: 2 is the piece that followed the deleted one, and
    // 1 is taken when none followed.
    if (s == 2)
        neighbour = Count() > 1 ? 2 : (Count() == 1 ? 1 : 0);
    else if (s > 2)
        neighbour = s - 1;
    if (neighbour > 0 && !isSingleRacingType(Piece(neighbour).TrackType))
        Piece(neighbour).Selected = 1;
    Modified = 1;
    ClampSelection();
    return true;
}

// The brand rule of InsertPiece, piece by piece along the chain: a piece of
// the other brand's width takes the rule's brand and its dimensions.
void TCircuit::followInsertionBrands() {
    // Runs front to back because each piece is judged by its already corrected predecessor, so one
    // change of brand can carry on down the chain. Piece 1 keeps its brand.
    for (int i = 2; i <= Count(); ++i) {
        TTrack& piece = Piece(i);
        const bool ninco = nincoAfter(Piece(i - 1), piece.TrackType, LaneFactor);
        if (piece.Width != (ninco ? NincoWidth : ScxWidth) * LaneFactor)
            piece.TakeBrand(ninco, LaneFactor);
    }
}

// Needs at least one piece. The first piece's Angle is an input that is left as it is, so it sets
// the heading of the whole chain.
void TCircuit::chainFromStart() {
    TTrack& first = Piece(1);
    first.X = StartX;
    first.Y = StartY;
    first.ComputeOutline(*this);
    for (int i = 2; i <= Count(); ++i) {
        const TTrack& previous = Piece(i - 1);
        TTrack& piece = Piece(i);
        const QPointF end = previous.EndPoint();
        piece.X = end.x();
        piece.Y = end.y();
        piece.Angle = previous.EndHeading();
        piece.ComputeOutline(*this);
    }
}

void TCircuit::Relayout(std::uint8_t keepFixed) {
    followInsertionBrands();
    if (Count() > 0) {
        // Falls back to the last piece when none is fixed; the Fixed test below then skips the
        // correction.
        int k = Count();
        for (int i = 1; i <= Count(); ++i) {
            if (Piece(i).Fixed) {
                k = i;
                break;
            }
        }
        // Must be read before chainFromStart overwrites them.
        const double keptX = Piece(k).X;
        const double keptY = Piece(k).Y;
        const double keptAngle = Piece(k).Angle;
        chainFromStart();
        if (keepFixed && Piece(k).Fixed) {
            // Turning the first piece back by the error turns every later piece equally. The
            // heading goes first because turning also moves the fixed piece, while the shift below
            // leaves headings alone.
            const double turn = Piece(k).Angle - keptAngle;
            if (std::fabs(turn) > FixedAngleTolerance) {
                Piece(1).Angle -= turn;
                chainFromStart();
            }
            // Measured after any turn. If the piece stood at x = 1000 and now lands at 1200, dx is
            // 200 and the start moves back by 200.
            const double dx = Piece(k).X - keptX;
            const double dy = Piece(k).Y - keptY;
            if (std::fabs(dx) > FixedPlaceTolerance || std::fabs(dy) > FixedPlaceTolerance) {
                StartX = Piece(1).X - dx;
                StartY = Piece(1).Y - dy;
                chainFromStart();
            }
        }
    }
    // Both results read the outlines, so they come after the last chaining; an empty circuit gets
    // 0 and zero bounds.
    Closed = isClosed() ? 1 : 0;
    Bounds = GetBounds();
}

bool TCircuit::isClosed() const {
    if (Count() == 0)
        return false;
    const TTrack& first = Piece(1);
    const TTrack& last = LastPiece();
    auto near = [](QPointF a, QPointF b) {
        return std::fabs(a.x() - b.x()) < ClosedTolerance &&
               std::fabs(a.y() - b.y()) < ClosedTolerance;
    };
    // Two pairs of outline points must meet, each coordinate less than 10 mm apart: 9.9 passes, 10
    // does not.
    if (near(first.WorldPoints[1], last.WorldPoints[9]) &&
        near(first.WorldPoints[18], last.WorldPoints[10]))
        return true;
    // Single racing counts as closed by its last piece and length alone, wherever the ends lie.
    return SingleRacing && Count() >= 16 && last.TrackType == SingleRacingOuterCurve;
}

CircuitBounds TCircuit::GetBounds() const {
    CircuitBounds b;
    if (Count() == 0)
        return b;
    // Starts from a point of the track rather than from 0, which would stretch the bounds to the
    // origin.
    b.Left = b.Right = Round(Piece(1).X);
    b.Top = b.Bottom = Round(Piece(1).Y);
    auto take = [&b](int x, int y) {
        b.Left = std::min(b.Left, x);
        b.Right = std::max(b.Right, x);
        b.Top = std::min(b.Top, y);
        b.Bottom = std::max(b.Bottom, y);
    };
    // Border points are in pixels, so Zoom turns them into mm: 100 pixels at Zoom 5 is 500 mm.
    auto takeBorder = [&](const ScreenOutline& points) {
        for (int k = 1; k <= OutlinePointCount; ++k)
            take(Round(points[k].x() * Zoom), Round(points[k].y() * Zoom));
    };
    for (const TTrack& piece : m_pieces) {
        for (int k = 1; k <= OutlinePointCount; ++k)
            take(Round(piece.WorldPoints[k].x()), Round(piece.WorldPoints[k].y()));
        if (piece.AnyOuterBorder())
            takeBorder(piece.OuterBorderPoints);
        if (piece.AnyInnerBorder())
            takeBorder(piece.InnerBorderPoints);
    }
    return b;
}

// Turns the start point and the first heading by the same angle, and the layout carries the rest
// of the chain along. An empty circuit returns early, icons unturned.
void TCircuit::Rotate(double degrees) {
    if (Count() == 0)
        return;
    const double a = degrees * Pi / 180;
    TTrack& first = Piece(1);
    double angle = first.Angle + a;
    // One turn is taken off or added, which suffices while the old angle and the step are each
    // within a full turn: 350 plus 30 degrees gives 20.
    if (angle > TwoPi)
        angle -= TwoPi;
    if (angle < -TwoPi)
        angle += TwoPi;
    // Snaps to the exact value so that rounding errors from repeated turns don't pile up at these
    // headings.
    if (std::fabs(angle) < 0.001)
        angle = 0;
    else if (std::fabs(angle - Pi) < 0.001)
        angle = Pi;
    else if (std::fabs(angle + Pi) < 0.001)
        angle = -Pi;
    first.Angle = angle;

    // Uses the bounds of the last layout, so they must be current; Relayout below replaces them.
    const QPointF c((double(Bounds.Left) + Bounds.Right) / 2,
                    (double(Bounds.Top) + Bounds.Bottom) / 2);
    auto turn = [&](QPointF p) {
        const double dx = p.x() - c.x();
        const double dy = p.y() - c.y();
        const double r = std::hypot(dx, dy);
        const double direction = std::atan2(dy, dx);
        return QPointF(c.x() + r * std::cos(direction + a), c.y() + r * std::sin(direction + a));
    };
    const QPointF origin = turn(QPointF(first.X, first.Y));
    first.X = origin.x();
    first.Y = origin.y();

    const double half = 16 * Zoom; // icons turn about their centre and stay upright
    for (CircuitIcon& icon : Icons) {
        if (icon.Kind == 0)
            continue;
        const QPointF centre = turn(QPointF(icon.X + half, icon.Y + half));
        icon.X = centre.x() - half;
        icon.Y = centre.y() - half;
    }
    // chainFromStart places piece 1 from StartX and StartY, so the turned origin has to be stored
    // there. Relayout gets 0 because holding the fixed piece would undo the turn.
    StartX = first.X;
    StartY = first.Y;
    Relayout(0);
}

// Clears all Selected flags first, so a miss deselects everything. SelFirst and SelLast stay
// untouched.
int TCircuit::HitTest(int x, int y) {
    if (Count() == 0)
        return 0;
    for (TTrack& piece : m_pieces)
        piece.Selected = 0;
    // Searches from the last piece back, so where pieces overlap the higher number wins.
    // Single-racing pieces are passed over and can't be picked.
    for (int i = Count(); i >= 1; --i) {
        TTrack& piece = Piece(i);
        if (!isSingleRacingType(piece.TrackType) && piece.ContainsPoint(QPoint(x, y))) {
            piece.Selected = 1;
            return i;
        }
    }
    return 0;
}

bool TCircuit::HasType(std::uint8_t trackType) const {
    return std::any_of(m_pieces.begin(), m_pieces.end(),
                       [trackType](const TTrack& p) { return p.TrackType == trackType; });
}

bool TCircuit::FitsArea(int workWidth, int workHeight) const {
    const CircuitBounds b = GetBounds();
    // For a 3000 mm wide area, x may run from -800 to 3800, both ends included.
    return b.Left >= -AreaMargin && b.Top >= -AreaMargin && b.Right <= workWidth + AreaMargin &&
           b.Bottom <= workHeight + AreaMargin;
}

EditResult TCircuit::CloseSingleRacing() {
    constexpr int LoopPieces = 8;
    // Room for all eight is checked up front, which is why the results of the later appends can be
    // ignored.
    if (Count() + LoopPieces > MaxPieces)
        return refuseFull();
    // A marked piece would be re-typed instead of followed by the loop.
    if (const int s = FirstSelected())
        Piece(s).ReplaceMark = 0;
    // Adds the first of the eight pieces; six inner curves and a closing outer curve follow. They
    // join the last piece of the chain, so the selected piece should be the last one.
    if (EditResult inserted = InsertPiece(SingleRacingOuterCurve, 1); !inserted)
        return inserted;
    LastPiece().Selected = 0;
    for (int i = 0; i < 6; ++i)
        AppendPiece(SingleRacingInnerCurve, 0, BrandNinco);
    AppendPiece(SingleRacingOuterCurve, 1, BrandNinco);
    return {};
}
