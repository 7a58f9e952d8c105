#pragma once

#include <array>

class F_FREEHAND;

enum RoomShape { ROOM_NONE, ROOM_RECTANGLE, ROOM_L, ROOM_M, ROOM_T };

// What the new room wizard asks: the outline's shape, its sides A to F in
// metres (metric) or feet, the mirror or flip toggle and whether it is filled.
struct RoomTemplate {
    RoomShape Shape = ROOM_RECTANGLE;
    std::array<double, 6> Sides{}; // as typed
    bool Invert = false;
    bool Filled = true;
};

// Adds the template's outline to the room outline as one green shape of pen
// width 1, in centimetres around the middle of the A x B box (x to the right,
// y down). Adds nothing for ROOM_NONE; false when the outline is full.
[[nodiscard]] bool AddRoomOutline(F_FREEHAND& outline, const RoomTemplate& room, bool metric);
