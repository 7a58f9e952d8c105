/*
 * Lays out a brand's parts as a scrolling column and keeps the drawn entries for hit tests and
 * recolouring. Paint empties the list, recounts the used parts, then adds rows, measuring each to
 * find where the next begins, and draws them all at the end. HitTest and DrawEntry work on the
 * list and render settings at hand, so they depend on an earlier Paint.
 */
#include "model/edit/part_selector.h"

#include "common/canvas.h"
#include "model/l_brand.h"
#include "model/numeric.h"
#include "model/t_design.h"

#include <algorithm>

PartSelector::PartSelector() = default;

TColor PartStockColour(const L_PARTDEF& part, bool outOfStock) {
    if (!outOfStock)
        return clBlack;
    // With a stock of 5, 6 used gives yellow, 5 black and 4 grey.
    if (part.Used > part.Stock)
        return clYellow;
    return part.Used == part.Stock ? clBlack : clGray;
}

int PartSelector::ScrollMax(const L_BRAND* brand) {
    // Never below 0, so the clamp in Paint has a valid range even for a brand without parts.
    return brand && brand->PartCount > 0 ? brand->PartCount - 1 : 0;
}

const T_DISPLAYITEM& PartSelector::addEntry(float x, float y, L_PARTDEF* part, std::uint8_t status,
                                            TColor colour) {
    const int k = PartSelectorList.Count;
    T_SECTION& s = PartSelectorTrack.Sections[k];
    s = T_SECTION{0, status, part};
    T_DISPLAYITEM& item = PartSelectorList.Items[k];
    item = T_DISPLAYITEM{x, y, 0, colour, &s};
    PartSelectorList.Count = k + 1;
    return item;
}

int PartSelector::lowest(const T_DISPLAYITEM& item) {
    // Draw only works out the bounds while this flag is set; left on, it would keep the later
    // DrawAll from painting.
    PartSelectorRender.MeasureOnly = true;
    item.Draw(PartSelectorRender);
    PartSelectorRender.MeasureOnly = false;
    return PartSelectorRender.BoundsBottom;
}

void PartSelector::Paint(L_BRAND* brand, const T_DESIGN& design, bool outOfStock) {
    P_RENDER& R = PartSelectorRender;
    PartSelectorList.Clear();
    if (!Canvas || !brand)
        return;
    R.Scale = brand->PartSelectorZoom;
    R.Filled = true;
    R.Printing = false;
    R.Canvas = Canvas;
    Canvas->brush.color = clWhite;
    Canvas->brush.style = TCanvas::bsSolid;
    Canvas->pen.color = clWhite;
    Canvas->pen.mode = TCanvas::pmCopy;
    Canvas->rectangle(0, 0, Width, Height);

    // The counts are kept in the parts themselves, so they start from zero or each paint would add
    // to the last.
    for (int i = 0; i < brand->PartCount; ++i)
        brand->Parts[i].Used = 0;
    design.CountUsedParts();

    const double s = std::max(double(brand->PartSelectorZoom), 1.2);
    const double gap = 3 * s;
    double y = 5;
    int i = std::clamp(ScrollPosition, 0, ScrollMax(brand));
    while (i < brand->PartCount) {
        L_PARTDEF* p = &brand->Parts[i];
        const bool curve = p->Type == PART_CURVE;
        // The row's last entry stands at o + 20: 50 for a part alone, 80 for the second of a pair
        // (the first is at 25), and 10 for a curve's left form (the right one is at 90).
        double o = 30;
        if (curve) {
            addEntry(90, float(y), p, SECTION_RIGHT, PartStockColour(*p, outOfStock));
            o = -10;
        }
        double lowA = -100;
        // Two parts share a row only if neither is a curve; otherwise lowA stays at -100 and lowB
        // decides the row's height.
        if (!curve && i < brand->PartCount - 1 && brand->Parts[i + 1].Type != PART_CURVE) {
            lowA = lowest(addEntry(25, float(y), p, 0, PartStockColour(*p, outOfStock))) + gap;
            ++i;
            p = &brand->Parts[i];
            o = 60;
        }
        const double lowB = lowest(addEntry(float(o + 20), float(y), p, curve ? SECTION_LEFT : 0,
                                            PartStockColour(*p, outOfStock))) +
                            gap;
        // A part that leaves no box when measured (a tiny curve, a freeform
        // part without forward length) still moves the next row down, so
        // that no row is drawn over an earlier one.
        y = std::max(truncInt(std::max(lowA, lowB)), truncInt(y + gap));
        // Tested after the row was added, so a row cut by the lower edge is still drawn.
        if (Height < lowB)
            break;
        ++i;
    }
    PartSelectorList.DrawAll(R);
}

const T_DISPLAYITEM* PartSelector::HitTest(int x, int y) const {
    return PartSelectorList.HitTest(PartSelectorRender, x, y);
}

void PartSelector::DrawEntry(const T_DISPLAYITEM& item, TColor colour) {
    if (!PartSelectorRender.Canvas)
        return;
    T_DISPLAYITEM coloured = item;
    coloured.Colour = colour;
    coloured.Draw(PartSelectorRender);
}
