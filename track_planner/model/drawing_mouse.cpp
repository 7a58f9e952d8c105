/*
 * Turns pointer events on the drawing and on the work area's corner handle into changes of the
 * document. A press is sorted in a fixed order: right-button measuring, icon placing while
 * IconMode is set, grabbing an existing icon, then selecting pieces. The press position is stored
 * in PressX and PressY, and the later steps of measuring, icon dragging and area resizing work
 * from the difference to it, so each needs its press first. The selection lives twice in the
 * circuit, as the range SelFirst..SelLast and as a Selected flag on each piece, and the range
 * selection here rewrites both.
 */
#include "model/drawing_mouse.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "model/drawing_mapping.h"
#include "model/planner_document.h"
#include "model/reversing.h"
#include "model/view_commands.h"

namespace {

// Icons keep this size on screen at every zoom, so in millimetres their side is IconPixels * Zoom.
constexpr int IconPixels = 32;

void clearPieceMarks(TCircuit& c) {
    for (int i = 1; i <= c.Count(); ++i) {
        c.Piece(i).Selected = 0;
        c.Piece(i).ReplaceMark = 0;
    }
}

void deselectIcons(TCircuit& c) {
    for (CircuitIcon& icon : c.Icons)
        icon.Selected = 0;
}

// Chicane pieces that a second click reverses the circuit on at once.
bool reversesAtOnce(int type) {
    return type == AdaptationChicane || type == StartingChicane || type == StraightChicane ||
           type == CurvedChicane;
}

bool swapsHalves(int type) {
    return type == StandardStraight || type == ChangeoverTrack || type == StartingChicane ||
           type == StraightChicane;
}

// The circuit the other way round, keeping the clicked piece selected.
void reverseAt(TCircuit& c) {
    ReverseCircuit(c);
    for (int i = 1; i <= c.Count(); ++i) {
        TTrack& p = c.Piece(i);
        if (!swapsHalves(p.TrackType))
            continue;
        std::swap(p.OuterHalfA, p.OuterHalfB);
        std::swap(p.InnerHalfA, p.InnerHalfB);
    }
    // Piece i of the old order stands at Count - i + 1 in the new one: of 10 pieces, the selected
    // 3 becomes 8.
    c.SelFirst = c.SelLast = c.Count() - c.SelFirst + 1;
    c.Relayout(0);
}

// Makes the count of pieces of `type` in the range even by taking in the
// nearest one before it, or failing that after it.
void keepPairWhole(TCircuit& c, int type) {
    int inside = 0;
    for (int i = c.SelFirst; i <= c.SelLast; ++i)
        inside += c.Piece(i).TrackType == type;
    if (inside % 2 == 0)
        return;
    // If only one half of a pair is in 4..6 and the nearest other piece of the type is 2, the
    // range becomes 2..6. With none on either side the range stays as it is.
    for (int i = c.SelFirst - 1; i >= 1; --i) {
        if (c.Piece(i).TrackType == type) {
            c.SelFirst = i;
            return;
        }
    }
    for (int i = c.SelLast + 1; i <= c.Count(); ++i) {
        if (c.Piece(i).TrackType == type) {
            c.SelLast = i;
            return;
        }
    }
}

// Clamping comes before the conversion, so a far too large value cannot overflow the int.
int clampInt(double value, double low, double high) {
    return int(std::clamp(value, low, high));
}

} // namespace

void KeepChicanePairsWhole(TCircuit& c) {
    keepPairWhole(c, StartingChicane);
    keepPairWhole(c, AdaptationChicane);
}

void DrawingMouse::Reset() {
    IconMode = false;
    Measuring = false;
}

PressResult DrawingMouse::Press(PlannerDocument& doc, MouseButton button, bool shift, QPoint px) {
    if (button == MouseButton::Right) {
        Measuring = true;
        // Start and end coincide at first, so MeasureTo reports nothing until the pointer has
        // moved away by more than one pixel.
        PressX = MeasureEndX = px.x();
        PressY = MeasureEndY = px.y();
        return {false, true, std::nullopt, std::nullopt, std::nullopt};
    }
    TCircuit& c = doc.Circuit;
    if (IconMode) {
        placeIcon(doc, px);
        return {};
    }
    deselectIcons(c);
    // Icons are tested before pieces, so an icon lying over the track takes the click. The slot
    // counts from 1, which lets 0 mean that no icon was hit.
    if (const int slot = iconAt(doc, px)) {
        c.Icons[size_t(slot - 1)].Selected = 1;
        clearPieceMarks(c);
        PressX = px.x();
        PressY = px.y();
        DraggedIcon = slot;
        return {true, true, std::nullopt, std::nullopt, std::nullopt};
    }
    PressResult result;
    if (shift && c.Count() > 0)
        selectRange(doc, px);
    else
        result = clickPiece(doc, px);
    if (c.SelFirst == 0)
        result.status = PositionText(c.Zoom, px.x(), px.y());
    return result;
}

bool DrawingMouse::placeIcon(PlannerDocument& doc, QPoint px) {
    TCircuit& c = doc.Circuit;
    c.Modified = 1;
    doc.KeepCircuit();
    auto free = std::find_if(c.Icons.begin(), c.Icons.end(),
                             [](const CircuitIcon& icon) { return icon.Kind == 0; });
    if (free == c.Icons.end())
        return false;
    deselectIcons(c);
    // X and Y are the icon's top left corner, and half its size is taken off to centre it on the
    // pointer: at Zoom 5, pixel 100 gives (100 - 16) * 5 = 420 mm.
    const DrawingMapping m{c.Zoom};
    *free = CircuitIcon{IconKind >= 1 && IconKind <= MaxIconKind ? IconKind : 0,
                        m.ToMm(px.x() - IconPixels / 2), m.ToMm(px.y() - IconPixels / 2), 0};
    return true;
}

int DrawingMouse::iconAt(const PlannerDocument& doc, QPoint px) const {
    const TCircuit& c = doc.Circuit;
    // Runs from the highest slot down, so where icons overlap the higher slot is picked.
    for (int slot = MaxIcons; slot >= 1; --slot) {
        const CircuitIcon& icon = c.Icons[size_t(slot - 1)];
        if (icon.Kind == 0)
            continue;
        const double left = icon.X / c.Zoom;
        const double top = icon.Y / c.Zoom;
        if (left <= px.x() && px.x() <= left + IconPixels && top <= px.y() &&
            px.y() <= top + IconPixels)
            return slot;
    }
    return 0;
}

// A shift click on an end of the range trims it there, and one outside extends it: from 3..6, a
// click on 6 gives 3..5, on 3 gives 4..6, on 9 gives 3..9, and on 4 changes nothing. A click
// beside the track drops the range.
void DrawingMouse::selectRange(PlannerDocument& doc, QPoint px) {
    TCircuit& c = doc.Circuit;
    clearPieceMarks(c);
    const QPoint world = DrawingMapping{c.Zoom}.ToWorldMm(px);
    const int h = c.HitTest(world.x(), world.y());
    c.ClampSelection();
    if (c.SelFirst == 0) {
        // Nothing selected yet: the range starts with this piece.
        c.SelFirst = c.SelLast = h;
    } else if (h == 0) {
        c.SelFirst = c.SelLast = 0;
    } else if (h == c.SelLast) {
        c.SelLast = h - 1;
    } else if (h == c.SelFirst) {
        c.SelFirst = h + 1;
    } else if (h > c.SelLast) {
        c.SelLast = h;
    } else if (h < c.SelFirst) {
        c.SelFirst = h;
    }
    // Taking the only piece out leaves no range.
    if (c.SelLast < c.SelFirst || c.SelFirst < 1)
        c.SelFirst = c.SelLast = 0;
    // Runs after the trimming, so a chicane half just clicked off can be taken in again when its
    // partner is still inside.
    if (c.SelFirst > 0)
        KeepChicanePairsWhole(c);
    for (int i = 1; i <= c.Count(); ++i)
        c.Piece(i).Selected = c.SelFirst > 0 && i >= c.SelFirst && i <= c.SelLast;
}

PressResult DrawingMouse::clickPiece(PlannerDocument& doc, QPoint px) {
    TCircuit& c = doc.Circuit;
    // Must be read before the hit test and the new range, as it is what tells a second click on
    // the same piece from a first one.
    const int before = c.FirstSelected();
    const QPoint world = DrawingMapping{c.Zoom}.ToWorldMm(px);
    const int h = c.HitTest(world.x(), world.y());
    c.SelFirst = c.SelLast = h;
    PressResult result;
    if (before != 0 && before != h)
        c.Piece(before).ReplaceMark = 0;
    // The second click sets ReplaceMark, which makes InsertPieces count the piece as replaced; the
    // third clears it and reverses the circuit. Types in reversesAtOnce skip the marked step.
    if (h != 0 && h == before) {
        TTrack& p = c.Piece(h);
        if (!p.ReplaceMark && !reversesAtOnce(p.TrackType)) {
            p.ReplaceMark = 1;
        } else {
            p.ReplaceMark = 0;
            reverseAt(c);
        }
        return result;
    }
    // With no piece hit, the buttons show the default borders, which are what ChangeBorder toggles
    // when no piece is selected.
    if (h == 0) {
        result.outerBorderDown = c.DefaultOuterBorder != 0;
        result.innerBorderDown = c.DefaultInnerBorder != 0;
    } else {
        result.outerBorderDown = c.Piece(h).OuterBorder != 0;
        result.innerBorderDown = c.Piece(h).InnerBorder != 0;
    }
    return result;
}

std::optional<QString> DrawingMouse::MeasureTo(const PlannerDocument& doc, QPoint px) {
    // The comparison is with the last reported end, not the last event, so slow one-pixel steps
    // add up and are still reported.
    if (std::abs(px.x() - MeasureEndX) <= 1 && std::abs(px.y() - MeasureEndY) <= 1)
        return std::nullopt;
    MeasureEndX = px.x();
    MeasureEndY = px.y();
    return DistanceText(doc.Language, doc.Circuit.Zoom, px.x() - PressX, px.y() - PressY);
}

bool DrawingMouse::DragIconTo(PlannerDocument& doc, QPoint px) {
    TCircuit& c = doc.Circuit;
    if (DraggedIcon == 0 || (px.x() == PressX && px.y() == PressY))
        return false;
    CircuitIcon& icon = c.Icons[size_t(DraggedIcon - 1)];
    if (!icon.Selected)
        return false;
    const double size = IconPixels * c.Zoom;
    // At Zoom 5 an icon is 160 mm wide, so in an area of 2000 mm X stops at 1840. The lower bound
    // is applied last and wins if the area is smaller than the icon.
    icon.X = std::max(std::min(icon.X + (px.x() - PressX) * c.Zoom, doc.WorkWidth - size), 0.0);
    icon.Y = std::max(std::min(icon.Y + (px.y() - PressY) * c.Zoom, doc.WorkHeight - size), 0.0);
    // Moving the reference point along makes the next step add only the movement since this one.
    PressX = px.x();
    PressY = px.y();
    return true;
}

void DrawingMouse::EndDrag() {
    DraggedIcon = 0;
    DragArmed = Dragging = false;
}

void DrawingMouse::ArmDrag(QPoint px) {
    DragArmed = true;
    Dragging = false;
    DragOrigin = px;
}

bool DrawingMouse::DragStep(QPoint px) {
    // The distance is checked only until the drag begins, so moving back to the origin does not
    // stop it. An offset of 2 pixels is not enough, 3 is.
    if (DragArmed && !Dragging)
        Dragging = std::abs(px.x() - DragOrigin.x()) > 2 || std::abs(px.y() - DragOrigin.y()) > 2;
    return Dragging;
}

void DrawingMouse::HandlePress(QPoint px) {
    ResizingArea = true;
    PressX = px.x();
    PressY = px.y();
}

QSize DrawingMouse::HandleOutline(const PlannerDocument& doc, QPoint px, QSize drawing) const {
    const DrawingMapping m{doc.Circuit.Zoom};
    // The limits are converted to pixels at the current zoom: at Zoom 5, 1000..12000 mm becomes
    // 200..2400 pixels.
    auto side = [&](int pixels) {
        return clampInt(pixels, m.ToPixel(MinWorkSize), m.ToPixel(MaxWorkSize));
    };
    return {side(drawing.width() + px.x() - PressX), side(drawing.height() + px.y() - PressY)};
}

void DrawingMouse::HandleRelease(PlannerDocument& doc, QPoint px) {
    ResizingArea = false;
    doc.KeepCircuit();
    const DrawingMapping m{doc.Circuit.Zoom};
    // Adds the movement to the size in millimetres instead of converting the drawing's pixel size,
    // which would round: at Zoom 5, 2003 mm is drawn as 401 pixels, or 2005 mm, yet an unmoved
    // handle leaves 2003.
    auto side = [&](int work, int pixels) {
        return std::clamp(work + rnd(m.ToMm(pixels)), MinWorkSize, MaxWorkSize);
    };
    doc.WorkWidth = side(doc.WorkWidth, px.x() - PressX);
    doc.WorkHeight = side(doc.WorkHeight, px.y() - PressY);
}
