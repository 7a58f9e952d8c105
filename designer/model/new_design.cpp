/*
 * Takes free tracks from the design one at a time and sets each at its index times the default
 * width: width 10 puts three at X 0, 10 and 20. Without an active brand the width is 0 and they
 * coincide.
 */
#include "model/new_design.h"

#include "model/l_brand.h"
#include "model/t_design.h"

T_TRACK* MakeNewDesignTracks(T_DESIGN& design, int trackCount) {
    const float width = design.ActiveBrand ? design.ActiveBrand->DefaultWidth : 0.0f;
    T_TRACK* first = nullptr;
    for (int k = 0; k < trackCount; ++k) {
        T_TRACK* track = design.NewTrack();
        if (!track)
            break;
        track->X = k * width;
        track->Y = 0;
        track->Angle = 0;
        track->Group = trackCount > 1;
        if (!first)
            first = track;
    }
    return first;
}
