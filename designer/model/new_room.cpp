#include "model/new_room.h"

#include "model/f_freehand.h"
#include "model/numeric.h"

#include <utility>
#include <vector>

namespace {

// A corner in centimetres; the outlines close by repeating the first corner.
using Corner = std::pair<double, double>;

} // namespace

bool AddRoomOutline(F_FREEHAND& outline, const RoomTemplate& room, bool metric) {
    if (room.Shape == ROOM_NONE)
        return true;
    const double unit = metric ? 100.0 : 30.48;
    std::array<float, 6> side{};
    for (size_t i = 0; i < side.size(); ++i)
        side[i] = toFloat(room.Sides[i] * unit);
    double A = side[0], B = side[1], C = side[2], D = side[3], E = side[4], F = side[5];

    F_SHAPE* shape = outline.AddShape();
    if (!shape)
        return false;
    shape->Colour = clGreen;
    shape->PenWidth = 1;
    shape->Type = room.Filled ? SHAPE_POLYGON : SHAPE_POLYLINE;
    std::vector<Corner> corners;
    switch (room.Shape) {
    case ROOM_RECTANGLE:
        shape->Type = room.Filled ? SHAPE_FILLEDRECTANGLE : SHAPE_RECTANGLE;
        corners = {{-A * 0.5, -B * 0.5}, {A * 0.5, B * 0.5}};
        break;
    case ROOM_L:
        // A band of depth D along the top and a leg of width C down the left
        // side; mirrored, the leg runs down the right side.
        if (room.Invert) {
            A = -A;
            C = -C;
        }
        corners = {{-A * 0.5, -B * 0.5},         {-A * 0.5, B * 0.5},     {-A * 0.5 + C, B * 0.5},
                   {-A * 0.5 + C, -B * 0.5 + D}, {A * 0.5, -B * 0.5 + D}, {A * 0.5, -B * 0.5},
                   {-A * 0.5, -B * 0.5}};
        break;
    case ROOM_M:
        // A band of depth E along the top with legs of widths C and D down
        // both sides; flipped, upside down.
        if (room.Invert) {
            B = -B;
            E = -E;
        }
        corners = {{-A * 0.5, -B * 0.5},
                   {-A * 0.5, B * 0.5},
                   {-A * 0.5 + C, B * 0.5},
                   {-A * 0.5 + C, -B * 0.5 + E},
                   {-A * 0.5 + (A - D), -B * 0.5 + E},
                   {-A * 0.5 + (A - D), B * 0.5},
                   {A * 0.5, B * 0.5},
                   {A * 0.5, -B * 0.5},
                   {-A * 0.5, -B * 0.5}};
        break;
    case ROOM_T:
        // A band along the top, E deep left of the stem and F deep right of
        // it, and a stem of width D starting C from the left reaching down to
        // the full depth; flipped, upside down.
        if (room.Invert) {
            B = -B;
            E = -E;
            F = -F;
        }
        corners = {
            {-A * 0.5, -B * 0.5},    {-A * 0.5, -B * 0.5 + E},    {-A * 0.5 + C, -B * 0.5 + E},
            {-A * 0.5 + C, B * 0.5}, {-A * 0.5 + C + D, B * 0.5}, {-A * 0.5 + C + D, -B * 0.5 + F},
            {A * 0.5, -B * 0.5 + F}, {A * 0.5, -B * 0.5},         {-A * 0.5, -B * 0.5}};
        break;
    case ROOM_NONE:
        break;
    }
    for (const Corner& c : corners)
        shape->AddPoint(float(c.first), float(c.second));
    return true;
}
