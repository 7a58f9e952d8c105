#pragma once

class T_DESIGN;
class T_TRACK;

// The tracks of a new design: `trackCount` tracks (one per lane pair) side
// by side from the origin at heading 0, one brand default width apart, and
// grouped when there is more than one. The design is expected empty; the
// first track made is returned (none when no slot was free).
T_TRACK* MakeNewDesignTracks(T_DESIGN& design, int trackCount);
