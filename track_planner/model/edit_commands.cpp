/*
 * Carries out the editing commands on the document's circuit: inserting, deleting, borders,
 * barriers, terrain, clipboard, selection and centring. A typical command first finds its target,
 * either the clamped range SelFirst..SelLast or the first selected piece, and returns early when
 * there is none. Commands that can be undone then call KeepCircuit before touching the pieces, so
 * the undo copy holds the earlier state, and finally set Modified. Commands that move or exchange
 * pieces end with Relayout, and those that can refuse hand the window an EditResult, with or
 * without a message.
 */
#include "model/edit_commands.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/planner_document.h"
#include "model/view_commands.h"

namespace {

InfoMessage attention(int text) {
    InfoMessage m;
    m.CaptionText = InfoTexts::Attention;
    m.MessageText = text;
    return m;
}

InfoMessage capacityRefusal() {
    InfoMessage m;
    m.CaptionText = InfoTexts::Attention;
    SetOwnText(m, OwnText::CircuitFull);
    return m;
}

// The selected pieces SelFirst..SelLast within 1..Count, or nothing. A range
// never reaches a piece 0 or past the last piece.
struct PieceRange {
    int first = 0;
    int last = 0;
    // A single selected piece is not a range here, so commands that test this treat it by their
    // one-piece rules, such as toggling instead of setting.
    bool isRange() const { return first < last; }
};

// Clamps the circuit's own SelFirst and SelLast as a side effect, so a stale selection is
// corrected even when the command then does nothing.
std::optional<PieceRange> selectedRange(TCircuit& c) {
    c.ClampSelection();
    if (c.SelFirst < 1)
        return std::nullopt;
    return PieceRange{c.SelFirst, c.SelLast};
}

// Types with separate borders on their two halves. swapsHalves in drawing_mouse.cpp lists the same
// types and has to stay in step, or reversing would leave their halves on the wrong ends.
bool cyclesHalves(int type) {
    return type == StandardStraight || type == ChangeoverTrack || type == StartingChicane ||
           type == StraightChicane;
}

bool takesOuterBorder(int type) {
    return type != AdaptationChicane && type != StartingStraight;
}

// One side's three border flags of a piece.
struct SideFlags {
    std::uint8_t& full;
    std::uint8_t& halfA;
    std::uint8_t& halfB;
};

SideFlags sideOf(TTrack& p, BorderSide side) {
    if (side == BorderSide::Outer)
        return {p.OuterBorder, p.OuterHalfA, p.OuterHalfB};
    return {p.InnerBorder, p.InnerHalfA, p.InnerHalfB};
}

// Callers pass at most one true value: a side has a full border, one half, or none.
void setSide(TTrack& p, BorderSide side, bool full, bool a, bool b) {
    SideFlags f = sideOf(p, side);
    f.full = full;
    f.halfA = a;
    f.halfB = b;
}

// none, full, half A, half B, none.
void cycleSide(TTrack& p, BorderSide side) {
    SideFlags f = sideOf(p, side);
    if (f.full)
        setSide(p, side, false, true, false);
    else if (f.halfA)
        setSide(p, side, false, false, true);
    else if (f.halfB)
        setSide(p, side, false, false, false);
    else
        setSide(p, side, true, false, false);
}

// What the clipboard keeps of a piece: its kind, size, borders and barriers.
TTrack clipboardCopy(const TTrack& p) {
    TTrack copy = p;
    copy.X = copy.Y = copy.Angle = 0;
    // Fixed must not be copied, because at most one piece of a circuit may be fixed.
    copy.Selected = copy.ReplaceMark = copy.Fixed = 0;
    copy.Terrain = 0;
    return copy;
}

void clearSelection(TCircuit& c) {
    for (int i = 1; i <= c.Count(); ++i) {
        c.Piece(i).Selected = 0;
        c.Piece(i).ReplaceMark = 0;
    }
}

// The other half of a chicane pair at i, or 0 when there is none.
int chicanePartner(const TCircuit& c, int i) {
    if (c.Count() < 2)
        return 0;
    // The ends do not wrap round: piece 1 can only pair with 2, and the last piece only with the
    // one before it. The neighbour's type is not checked here, so the caller has to compare it.
    if (i == 1)
        return 2;
    if (i == c.Count())
        return i - 1;
    return c.Piece(i - 1).TrackType == c.Piece(i).TrackType ? i - 1 : i + 1;
}

// Rewrites all Selected flags first, so that DeleteSelected finds just the piece at index.
void deleteOnly(TCircuit& c, int index) {
    for (int i = 1; i <= c.Count(); ++i)
        c.Piece(i).Selected = i == index;
    c.DeleteSelected();
    c.Relayout(0);
}

EditResult deletePiece(PlannerDocument& doc) {
    TCircuit& c = doc.Circuit;
    const int i = c.FirstSelected();
    if (i == 0)
        return {};
    const int type = c.Piece(i).TrackType;
    // Each branch that deletes takes its own undo copy, so a refusal leaves the previous one in
    // place.
    if (type != AdaptationChicane && type != StartingChicane) {
        doc.KeepCircuit();
        c.DeleteSelected();
        c.Relayout(1);
    } else if (const int partner = chicanePartner(c, i); partner == 0) {
        // A lone half (left by a cut or a file) goes on its own.
        doc.KeepCircuit();
        deleteOnly(c, i);
    } else if (c.Piece(partner).TrackType == type) {
        doc.KeepCircuit();
        // The higher index goes first because removing a piece renumbers those after it: for
        // halves 4 and 5, removing 4 first would turn 5 into 4.
        deleteOnly(c, std::max(i, partner));
        deleteOnly(c, std::min(i, partner));
    } else {
        return EditResult::Refused(attention(ChicanePartnerText));
    }
    // Moves the range to the last piece that still carries a Selected flag, so range and flags
    // agree again after the renumbering. Without such a piece the old range is only clamped.
    for (int k = c.Count(); k >= 1; --k) {
        if (c.Piece(k).Selected) {
            c.SelFirst = c.SelLast = k;
            break;
        }
    }
    c.ClampSelection();
    c.Modified = 1;
    return {};
}

// Returns the slot counted from 1, so 0 can stand for no icon.
int firstSelectedIcon(const TCircuit& c) {
    for (int k = 0; k < MaxIcons; ++k)
        if (c.Icons[size_t(k)].Selected)
            return k + 1;
    return 0;
}

} // namespace

EditResult InsertPieces(PlannerDocument& doc, const std::vector<InsertCall>& calls) {
    TCircuit& c = doc.Circuit;
    if (!c.FitsArea(doc.WorkWidth, doc.WorkHeight))
        return EditResult::Refused();
    const int s = c.FirstSelected();
    // A marked piece is exchanged by the first call instead of gaining a neighbour, so one piece
    // fewer is added. A full circuit of 300 can therefore still have a marked piece replaced by a
    // single call.
    const bool retype = c.Count() > 0 && s > 0 && c.Piece(s).ReplaceMark;
    const int added = int(calls.size()) - (retype ? 1 : 0);
    if (c.Count() + added > MaxPieces)
        return EditResult::Refused(capacityRefusal());
    // Taken after all checks above, so a refused insertion does not overwrite the undo copy.
    doc.KeepCircuit();
    EditResult result;
    // Stops at the first refusal and returns it; pieces laid by earlier calls stay in the circuit.
    for (const InsertCall& call : calls) {
        result = c.InsertPiece(call.TrackType, call.Mirror);
        if (!result)
            break;
    }
    c.Modified = 1;
    return result;
}

EditResult InsertCurve(PlannerDocument& doc, std::uint8_t trackType, CurveButton button) {
    if (button == CurveButton::Other) {
        if (!doc.Circuit.FitsArea(doc.WorkWidth, doc.WorkHeight))
            return EditResult::Refused();
        doc.KeepCircuit();
        doc.Circuit.Modified = 1;
        return EditResult::Refused();
    }
    return InsertPieces(doc, {{trackType, std::uint8_t(button == CurveButton::Left ? 1 : 0)}});
}

EditResult DeleteSelection(PlannerDocument& doc) {
    TCircuit& c = doc.Circuit;
    if (const int icon = firstSelectedIcon(c)) {
        doc.KeepCircuit();
        c.Modified = 1;
        // The slot is overwritten in place, so the other icons keep their slot numbers.
        c.Icons[size_t(icon - 1)] = CircuitIcon{};
        return {};
    }
    // 17 pieces are the two loops of 8 that SelectAllPieces leaves out plus one piece between
    // them, which must stay. Icons are handled above and can still be deleted.
    if (c.SingleRacing && c.Count() == 17)
        return EditResult::Refused();
    const std::optional<PieceRange> r = selectedRange(c);
    // No partner check is made here; the shift-click selection has already widened its range with
    // KeepChicanePairsWhole.
    if (r && r->isRange()) {
        doc.KeepCircuit();
        c.DeleteRange();
        c.Relayout(0);
        c.Modified = 1;
        return {};
    }
    return deletePiece(doc);
}

void UndoCircuitChange(PlannerDocument& doc) {
    // Since this is a swap, calling it twice returns to the first state, which is how the same
    // command serves as redo.
    doc.SwitchCircuit();
    doc.Circuit.Relayout(0);
    doc.Circuit.Modified = 1;
}

void FlipOrientation(PlannerDocument& doc) {
    TCircuit& c = doc.Circuit;
    const std::optional<PieceRange> r = selectedRange(c);
    if (!r)
        return;
    doc.KeepCircuit();
    for (int i = r->first; i <= r->last; ++i) {
        TTrack& p = c.Piece(i);
        if (p.TrackType != StartingChicane)
            p.Mirror = p.Mirror ? 0 : 1;
    }
    c.Relayout(1);
    c.Modified = 1;
}

void FixSelected(PlannerDocument& doc) {
    TCircuit& c = doc.Circuit;
    const int s = c.FirstSelected();
    if (s == 0)
        return;
    // One pass both toggles piece s and frees all others, which keeps at most one piece fixed.
    for (int i = 1; i <= c.Count(); ++i)
        c.Piece(i).Fixed = i == s ? !c.Piece(i).Fixed : 0;
    c.Modified = 1;
}

std::optional<bool> ChangeBorder(PlannerDocument& doc, BorderSide side) {
    TCircuit& c = doc.Circuit;
    if (c.Count() == 0)
        return std::nullopt;
    auto qualifies = [side](const TTrack& p) {
        return side == BorderSide::Inner ? p.TrackType != AdaptationChicane
                                         : takesOuterBorder(p.TrackType);
    };
    const std::optional<PieceRange> r = selectedRange(c);
    // On a range the full border is set, not toggled, so mixed pieces end up alike, and the button
    // keeps its state.
    if (r && r->isRange()) {
        doc.KeepCircuit();
        for (int i = r->first; i <= r->last; ++i) {
            TTrack& p = c.Piece(i);
            if (!qualifies(p))
                continue;
            setSide(p, side, true, false, false);
            // A former half border must not stay drawn or bounded as a half.
            p.ComputeOutline(c);
        }
        c.Modified = 1;
        return std::nullopt;
    }
    // The loop returns at the first selected piece that can take the border, so just one piece
    // changes.
    for (int i = 1; i <= c.Count(); ++i) {
        TTrack& p = c.Piece(i);
        if (!p.Selected || !qualifies(p))
            continue;
        c.Modified = 1;
        if (cyclesHalves(p.TrackType)) {
            cycleSide(p, side);
            p.ComputeOutline(c);
        } else {
            SideFlags f = sideOf(p, side);
            f.full = f.full ? 0 : 1;
        }
        // Only a full border shows as pressed; a half border leaves the button up.
        const bool pressed = sideOf(p, side).full != 0;
        c.Relayout(0);
        return pressed;
    }
    // Reached when no selected piece can take this border, an Adaptation Chicane included. The
    // button then switches the circuit's default border.
    std::uint8_t& fallback =
        side == BorderSide::Outer ? c.DefaultOuterBorder : c.DefaultInnerBorder;
    fallback = fallback ? 0 : 1;
    return fallback != 0;
}

void ClearBorders(PlannerDocument& doc, BorderSide side) {
    TCircuit& c = doc.Circuit;
    const std::optional<PieceRange> r = selectedRange(c);
    if (c.Count() == 0 || !r)
        return;
    doc.KeepCircuit();
    for (int i = r->first; i <= r->last; ++i) {
        setSide(c.Piece(i), side, false, false, false);
        c.Piece(i).ComputeOutline(c);
    }
    c.Modified = 1;
}

void ChangeBarriers(PlannerDocument& doc) {
    TCircuit& c = doc.Circuit;
    const std::optional<PieceRange> r = selectedRange(c);
    if (r && r->isRange()) {
        doc.KeepCircuit();
        c.Modified = 1;
        // Index 1 is the outer barrier and index 0 the inner one; a range sets the outer barrier
        // whatever the type.
        for (int i = r->first; i <= r->last; ++i)
            c.Piece(i).CrashBarriers[1] = 1;
        return;
    }
    const int s = c.FirstSelected();
    if (s == 0)
        return;
    TTrack& p = c.Piece(s);
    std::uint8_t& inner = p.CrashBarriers[0];
    std::uint8_t& outer = p.CrashBarriers[1];
    const int t = p.TrackType;
    if (isCurveType(t)) {
        doc.KeepCircuit();
        outer = outer ? 0 : 1;
        c.Modified = 1;
    } else if (t == StandardStraight || t == HalfStraight || t == QuarterStraight ||
               t == ChangeoverTrack || t == StraightChicane) {
        doc.KeepCircuit();
        // none, outer, inner, both, none.
        const bool nextInner = outer != inner;
        const bool nextOuter = !outer;
        inner = nextInner;
        outer = nextOuter;
        c.Modified = 1;
    }
}

void ClearBarriers(PlannerDocument& doc) {
    TCircuit& c = doc.Circuit;
    const std::optional<PieceRange> r = selectedRange(c);
    if (!r)
        return;
    doc.KeepCircuit();
    // Inner barriers set on single straights by ChangeBarriers stay.
    for (int i = r->first; i <= r->last; ++i)
        c.Piece(i).CrashBarriers[1] = 0;
    c.Modified = 1;
}

bool SetTerrain(PlannerDocument& doc, std::uint8_t terrain) {
    const int s = doc.Circuit.FirstSelected();
    if (s == 0)
        return false;
    doc.KeepCircuit();
    doc.Circuit.Modified = 1;
    doc.Circuit.Piece(s).Terrain = terrain;
    return true;
}

void CopyPieces(PlannerDocument& doc) {
    TCircuit& c = doc.Circuit;
    const std::optional<PieceRange> r = selectedRange(c);
    if (!r)
        return;
    TCircuit& clip = doc.TrackClipboard;
    // The start point is kept so that a paste into an empty circuit begins where the copied
    // circuit did.
    clip.StartX = c.StartX;
    clip.StartY = c.StartY;
    clip.RemovePieces(1, clip.Count());
    std::vector<TTrack> pieces;
    for (int i = r->first; i <= r->last; ++i)
        pieces.push_back(clipboardCopy(c.Piece(i)));
    clip.InsertCopies(0, pieces);
}

void CutPieces(PlannerDocument& doc) {
    TCircuit& c = doc.Circuit;
    const std::optional<PieceRange> r = selectedRange(c);
    if (!r)
        return;
    c.Modified = 1;
    doc.KeepCircuit();
    // Has to come before the removal, since it reads the same range from the circuit.
    CopyPieces(doc);
    c.RemovePieces(r->first, r->last);
    // The old numbers would now point at the pieces that moved up, so the selection is dropped.
    c.SelFirst = c.SelLast = 0;
    c.Relayout(0);
}

EditResult PastePieces(PlannerDocument& doc) {
    TCircuit& c = doc.Circuit;
    const TCircuit& clip = doc.TrackClipboard;
    if (clip.Count() == 0)
        return EditResult::Refused();
    // A circuit with pieces needs a selection to say where the paste goes; an empty one does not.
    const std::optional<PieceRange> r = selectedRange(c);
    if (c.Count() > 0 && !r)
        return EditResult::Refused();
    // Only the first clipboard piece and the first selected piece are compared, so each stands for
    // the width of its whole set.
    if (c.Count() > 0 && clip.Piece(1).Width != c.Piece(r->first).Width)
        return EditResult::Refused(attention(WidthMismatchText));
    if (c.Count() + clip.Count() > MaxPieces)
        return EditResult::Refused(capacityRefusal());
    c.Modified = 1;
    doc.KeepCircuit();
    // With 2..5 selected and 3 pieces on the clipboard, the new ones become 6..8 and the selection
    // moves to them. In an empty circuit they start at 1.
    const int after = r ? r->last : 0;
    if (c.Count() == 0) {
        c.StartX = clip.StartX;
        c.StartY = clip.StartY;
    }
    std::vector<TTrack> pieces;
    for (int i = 1; i <= clip.Count(); ++i)
        pieces.push_back(clipboardCopy(clip.Piece(i)));
    c.InsertCopies(after, pieces);
    // Old flags and replace marks must go first, or the earlier selection would stay flagged
    // beside the pasted pieces.
    clearSelection(c);
    c.SelFirst = after + 1;
    c.SelLast = after + clip.Count();
    for (int i = c.SelFirst; i <= c.SelLast; ++i)
        c.Piece(i).Selected = 1;
    c.Relayout(0);
    return {};
}

void SelectAllPieces(PlannerDocument& doc) {
    TCircuit& c = doc.Circuit;
    if (c.Count() == 0)
        return;
    int first = 1;
    int last = c.Count();
    // The first 8 and last 8 pieces are left out: of 20 pieces, 9..12 are selected. With 16 or
    // fewer nothing lies between them and the selection is not changed.
    if (c.SingleRacing) {
        if (c.Count() <= 16)
            return;
        first = 9;
        last = c.Count() - 8;
    }
    for (int i = first; i <= last; ++i) {
        c.Piece(i).Selected = 1;
        c.Piece(i).ReplaceMark = 0;
    }
    c.SelFirst = first;
    c.SelLast = last;
}

void SwitchTemplate(PlannerDocument& doc) {
    doc.Circuit.ShowTemplate = doc.Circuit.ShowTemplate ? 0 : 1;
    doc.Circuit.Modified = 1;
}

void CentreCircuit(PlannerDocument& doc) {
    TCircuit& c = doc.Circuit;
    c.Modified = 1;
    const CircuitBounds b = c.GetBounds();
    // Offsets below 1 mm are dropped, so centring a circuit that is already centred does not nudge
    // it.
    auto shift = [](double d) { return std::fabs(d) < 1 ? 0.0 : d; };
    // The distance from the present left edge to the one that leaves equal margins: for a width of
    // 2000 and bounds 100..900, (2000 + 100 - 900) / 2 - 100 = 500, which gives 600..1400.
    const double dx = shift((double(doc.WorkWidth) + b.Left - b.Right) / 2 - b.Left);
    const double dy = shift((double(doc.WorkHeight) + b.Top - b.Bottom) / 2 - b.Top);
    ShiftCircuit(c, dx, dy);
    c.Relayout(0);
}
