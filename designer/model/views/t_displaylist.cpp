#include "model/views/t_displaylist.h"

#include "model/p_render.h"
#include "model/t_design.h"
#include "model/views/height_order.h"

#include <algorithm>

T_DISPLAYLIST::T_DISPLAYLIST() : Items(MaxItems) {}

void T_DISPLAYLIST::AddTrack(const P_RENDER& R, const T_TRACK& track) {
    float x = track.X * R.Scale + R.OriginX;
    float y = track.Y * R.Scale + R.OriginY;
    int heading = track.Angle;
    for (int i = 0; i < track.SectionCount && Count < MaxItems; ++i) {
        T_DISPLAYITEM& item = Items[Count++];
        item.X = x;
        item.Y = y;
        item.Heading = heading;
        item.Section = &track.Sections[i];
        const bool selected = &track == R.SelectedTrack && R.SelectFirst <= i && i <= R.SelectLast;
        item.Colour = selected ? R.HighlightColour : R.Colour;
        item.Advance(x, y, heading, R.Scale);
    }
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
    const std::vector<int> order = ExchangeSortOrder(heights);
    std::vector<T_DISPLAYITEM> sorted(Count);
    for (int i = 0; i < Count; ++i)
        sorted[i] = Items[order[i]];
    std::copy(sorted.begin(), sorted.end(), Items.begin());
}

void T_DISPLAYLIST::DrawAll(P_RENDER& R) const {
    for (int i = 0; i < Count; ++i)
        Items[i].Draw(R);
}

const T_DISPLAYITEM* T_DISPLAYLIST::HitTest(const P_RENDER& R, int x, int y) const {
    for (int n = Count - 1; n >= 0; --n)
        if (Items[n].HitTest(R, x, y) != HIT_NONE)
            return &Items[n];
    return nullptr;
}
