#include "model/views/t_displaylist.h"

#include "model/l_partdef.h"
#include "model/p_render.h"
#include "model/t_design.h"
#include "model/trig_tables.h"
#include "model/views/height_order.h"

#include "common/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

T_DISPLAYLIST::T_DISPLAYLIST() : Items(MaxItems) {}

namespace {

// The items of a track chain from its start pose: each starts where the one
// before ends. itemAt(i) gives the item of section i. The chain is worked
// out from the origin, which is added last: the same chain at every pan.
template <typename ItemAt>
void chainTrack(const P_RENDER& R, const T_TRACK& track, int count, ItemAt itemAt) {
    float x = track.X * R.Scale;
    float y = track.Y * R.Scale;
    int heading = track.Angle;
    // Neighbours are mostly of the same part: its reach is worked out once.
    const L_PARTDEF* reachPart = nullptr;
    float reach = T_DISPLAYITEM::NoReach;
    int margin = 0;
    T_DISPLAYITEM::Bound bound;
    int boundHand = -1;
    const std::array<float, FullTurn>& cosines = CosTable();
    const std::array<float, FullTurn>& sines = SinTable();
    for (int i = 0; i < count; ++i) {
        T_DISPLAYITEM& item = itemAt(i);
        item.FromOriginX = x;
        item.FromOriginY = y;
        item.X = R.OriginX + double(x);
        item.Y = R.OriginY + double(y);
        item.Heading = heading;
        item.Section = &track.Sections[i];
        // A curve's hand and the silkscreen's mirror.
        const int hand = item.Section->Status & (SECTION_LEFT | SECTION_RIGHT);
        if (item.Section->Part != reachPart || !reachPart || hand != boundHand) {
            reachPart = item.Section->Part;
            boundHand = hand;
            margin = item.Margin(R.Canvas);
            reach = float(item.ScreenReach(R.Scale, margin));
            bound = item.Extent();
        }
        item.PlacedReach = reach;
        const size_t h = size_t(NormalizeHeading(heading));
        const T_DISPLAYITEM::Bound placed = bound.OnScreen(R.Scale, cosines[h], sines[h]);
        item.PlacedBoundX = placed.U;
        item.PlacedBoundY = placed.V;
        item.PlacedBoundR = float(T_DISPLAYITEM::Widened(placed.R, margin));
        const bool selected = &track == R.SelectedTrack && R.SelectFirst <= i && i <= R.SelectLast;
        item.Colour = selected ? R.HighlightColour : R.Colour;
        item.Advance(x, y, heading, R.Scale);
    }
}

} // namespace

void T_DISPLAYLIST::AddTrack(const P_RENDER& R, const T_TRACK& track) {
    const int count = std::min(track.SectionCount, MaxItems - Count);
    chainTrack(R, track, count, [this](int) -> T_DISPLAYITEM& { return Items[Count++]; });
}

void T_DISPLAYLIST::MoveOrigin(const P_RENDER& R) {
    for (int i = 0; i < Count; ++i) {
        T_DISPLAYITEM& item = Items[size_t(i)];
        item.X = R.OriginX + double(item.FromOriginX);
        item.Y = R.OriginY + double(item.FromOriginY);
    }
}

void T_DISPLAYLIST::PlaceTrack(const P_RENDER& R, const T_TRACK& track,
                               const std::vector<int>& positions) {
    ++m_builds;
    chainTrack(R, track, int(positions.size()),
               [&](int i) -> T_DISPLAYITEM& { return Items[positions[i]]; });
}

void T_DISPLAYLIST::AddDesign(const P_RENDER& R, const T_DESIGN& design) {
    for (const T_TRACK& track : design.Tracks)
        if (track.InUse)
            AddTrack(R, track);
}

void T_DISPLAYLIST::SortByHeight() {
    std::vector<std::int8_t> heights(Count);
    for (int i = 0; i < Count; ++i)
        heights[i] = Items[i].Section ? Items[i].Section->Height : 0;
    // The usual flat design is in order already: nothing to move.
    if (std::is_sorted(heights.begin(), heights.end()))
        return;
    // The order depends on the heights alone: a redraw of a design whose
    // heights did not change (any move or drag) takes the last one.
    if (heights != m_sortedHeights) {
        m_order = ExchangeSortOrder(heights);
        m_sortedHeights = std::move(heights);
    }
    // Sorted into a second list kept for the next time: a fresh one on every
    // redraw costs more than the copying.
    m_sorted.resize(Items.size());
    for (int i = 0; i < Count; ++i)
        m_sorted[i] = Items[m_order[i]];
    Items.swap(m_sorted);
}

namespace {

// Pixels that a pen or rounding may add round a section's drawing.
constexpr double kPenMargin = 8.0;

// Whether the circle misses every area.
bool misses(double x, double y, double r, const std::vector<T_DISPLAYLIST::Area>& areas) {
    for (const T_DISPLAYLIST::Area& a : areas)
        if (!(x + r < a.Left || y + r < a.Top || x - r > a.Right || y - r > a.Bottom))
            return false;
    return true;
}

// Whether the item certainly draws nothing in any of the areas: its reach
// round the start misses them, or else its tighter bounding circle does.
bool beside(const T_DISPLAYITEM& item, double scale,
            const std::vector<T_DISPLAYLIST::Area>& areas) {
    const double reach = item.PlacedReach == T_DISPLAYITEM::NoReach ? item.ScreenReach(float(scale))
                                                                    : double(item.PlacedReach);
    if (reach < 0 || !std::isfinite(reach))
        return false;
    if (misses(item.X, item.Y, reach + kPenMargin, areas))
        return true;
    const T_DISPLAYITEM::Bound bound =
        item.PlacedBoundR == T_DISPLAYITEM::NoReach
            ? item.ScreenBound(float(scale))
            : T_DISPLAYITEM::Bound{item.PlacedBoundX, item.PlacedBoundY, item.PlacedBoundR};
    const double x = item.X + double(bound.U);
    const double y = item.Y + double(bound.V);
    return bound.R >= 0 && std::isfinite(x) && std::isfinite(y) && std::isfinite(bound.R) &&
           misses(x, y, double(bound.R) + kPenMargin, areas);
}

} // namespace

T_DISPLAYLIST::Culling T_DISPLAYLIST::CullingFor(const P_RENDER& R) const {
    // On screen, sections wholly beside the canvas are left out: they would
    // draw no pixel. Printing, part codes and measuring draw everything.
    const QImage* image = R.Canvas ? R.Canvas->image() : nullptr;
    Culling c;
    c.Active = SkipUnseen && image && !R.Printing && !R.ShowPartCodes && !R.MeasureOnly;
    if (c.Active) {
        c.Areas.push_back(Area{0, 0, image->width(), image->height()});
        c.Scale = R.Scale;
    }
    return c;
}

bool T_DISPLAYLIST::Shows(const Culling& c, int i) const {
    return !c.Active || !beside(Items[i], c.Scale, c.Areas);
}

void T_DISPLAYLIST::DrawWithin(P_RENDER& R, const std::vector<Area>& areas) const {
    Culling culling = CullingFor(R);
    if (culling.Active)
        culling.Areas = areas;
    for (int i = 0; i < Count; ++i)
        if (Shows(culling, i))
            Items[i].Draw(R);
}

bool T_DISPLAYLIST::Shows(const P_RENDER& R, int i) const {
    return Shows(CullingFor(R), i);
}

void T_DISPLAYLIST::DrawAll(P_RENDER& R) const {
    const Culling culling = CullingFor(R);
    for (int i = 0; i < Count; ++i)
        if (Shows(culling, i))
            Items[i].Draw(R);
}

const T_DISPLAYITEM* T_DISPLAYLIST::HitTest(const P_RENDER& R, int x, int y) const {
    for (int n = Count - 1; n >= 0; --n)
        if (Items[n].HitTest(R, x, y) != HIT_NONE)
            return &Items[n];
    return nullptr;
}
