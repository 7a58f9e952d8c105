#pragma once

#include "model/t_displayitem.h"

#include <cstdint>
#include <vector>

class P_RENDER;
class T_DESIGN;
class T_TRACK;

// The placed sections of a view: rebuilt before every drawing of the design
// view, drawn lowest first and searched from the top for hits.
class T_DISPLAYLIST {
public:
    static constexpr int MaxItems = 64000; // 32 tracks of 2000 sections

    T_DISPLAYLIST();

    void Clear() {
        Count = 0;
        ++m_builds;
    }
    // One item per section, chained from the track's start pose.
    void AddTrack(const P_RENDER& R, const T_TRACK& track);
    // Every item placed from the render context's origin, as the list was
    // built but for the origin (a pan by whole pixels).
    void MoveOrigin(const P_RENDER& R);
    // Counts the builds and track moves: the same number, the same list
    // but for MoveOrigin.
    std::uint64_t Builds() const { return m_builds; }
    // Moves the track's items, at the given positions (one per section from
    // the first), to the track's present pose, as AddTrack would place them.
    void PlaceTrack(const P_RENDER& R, const T_TRACK& track, const std::vector<int>& positions);
    // Every track in use, in slot order.
    void AddDesign(const P_RENDER& R, const T_DESIGN& design);
    // Lowest height first, in exactly the order of the plain exchange sort.
    void SortByHeight();
    void DrawAll(P_RENDER& R) const;
    // Whether DrawAll draws item i (sections beside the canvas it leaves out).
    bool Shows(const P_RENDER& R, int i) const;
    // The same check for many items, the canvas looked at once. An area is
    // a box of pixels from (Left, Top) up to (Right, Bottom); an item is
    // drawn when it may reach one of them.
    struct Area {
        int Left = 0;
        int Top = 0;
        int Right = 0;
        int Bottom = 0;
    };
    struct Culling {
        bool Active = false;
        double Scale = 1.0;
        std::vector<Area> Areas; // the whole canvas, or the parts to draw
    };
    Culling CullingFor(const P_RENDER& R) const;
    bool Shows(const Culling& c, int i) const;
    // Draws, lowest first, the items that may reach one of the areas (all
    // of them where DrawAll would draw all).
    void DrawWithin(P_RENDER& R, const std::vector<Area>& areas) const;
    // The topmost item (last drawn) under the point, or none.
    const T_DISPLAYITEM* HitTest(const P_RENDER& R, int x, int y) const;

    int Count = 0;
    std::vector<T_DISPLAYITEM> Items; // MaxItems entries, the first Count in use
    // Leave out, when drawing on screen, what lies wholly beside the canvas.
    bool SkipUnseen = true;

private:
    std::uint64_t m_builds = 0;
    std::vector<T_DISPLAYITEM> m_sorted;
    std::vector<std::int8_t> m_sortedHeights; // of the last order worked out
    std::vector<int> m_order;
};
